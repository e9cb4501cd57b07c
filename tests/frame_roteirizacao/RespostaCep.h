#pragma once
// The postal-code service's answer, as the maker's server writes it, for the fakes of the
// service that the tests run on the loopback address.
#include <array>
#include <string>
#include <vector>

namespace vorda::test {

using Endereco = std::array<std::string, 6>;  // cod_munic, cep, endereco, uf, nome_munic, bairro

// The answer to an operation ("ConsultaCep", "ConsultaEndereco"): an encoded array of CepStruct,
// led by a nil item when `itemNulo`.
inline std::string RespostaCep(const std::string& operacao, const std::vector<Endereco>& enderecos,
                               bool itemNulo = false)
{
    static constexpr std::array<const char*, 6> kCampos{"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"};
    std::string itens = itemNulo ? R"(<item xsi:nil="true"/>)" : "";
    for (const auto& e : enderecos) {
        itens += R"(<item xsi:type="n3:CepStruct">)";
        for (std::size_t i = 0; i < kCampos.size(); ++i)
            itens += std::string("<") + kCampos[i] + R"( xsi:type="xsd:string">)" + e[i] + "</" + kCampos[i] + ">";
        itens += "</item>";
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?><env:Envelope xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
           R"( xmlns:env="http://schemas.xmlsoap.org/soap/envelope/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
           R"(<env:Body><n1:)" +
           operacao +
           R"(Response env:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/")"
           R"( xmlns:n1="urn:U_SDM-ISDMCep"><return xmlns:n2="http://schemas.xmlsoap.org/soap/encoding/" xsi:type="n2:Array")"
           R"( n2:arrayType="n3:CepStruct[)" +
           std::to_string(enderecos.size() + (itemNulo ? 1 : 0)) + R"(]" xmlns:n3="urn:ActionWebService">)" + itens +
           "</return></n1:" + operacao + "Response></env:Body></env:Envelope>";
}

}  // namespace vorda::test
