#pragma once
// The electronic-invoice document service: the interface InvoiceCareServicesSoap (document style)
// whose two operations answer with named text types. The unit registers them with the SOAP runtime
// when the library loads; nothing calls the service.
#include <cstdint>
#include <string>

#include "contratos_cargas/RegistroContratos.h"

namespace vorda::contratos_cargas {

// A text under a type name of its own.
template <class Tag>
struct TextoNomeado {
    std::string texto;
    bool operator==(const TextoNomeado&) const = default;
};
using ObterDadosNFeResult = TextoNomeado<struct ObterDadosNFeResultTag>;
using ObterListagemNFeResult = TextoNomeado<struct ObterListagemNFeResultTag>;

class InvoiceCareServicesSoap {
public:
    static constexpr std::string_view kInterfaceName = "InvoiceCareServicesSoap";
    static constexpr std::string_view kGuid = "{FD8528D2-28B5-6B58-DB7B-2B480F856475}";

    virtual ~InvoiceCareServicesSoap() = default;
    virtual ObterDadosNFeResult ObterDadosNFe(const std::string& userName, const std::string& Password,
                                              const std::string& chaveNFe) = 0;
    virtual ObterListagemNFeResult ObterListagemNFe(const std::string& userName, const std::string& Password,
                                                    std::int32_t tipoNfe, const std::string& PeriodoMesAno) = 0;
};

}  // namespace vorda::contratos_cargas

namespace vorda::soap {
template <class Tag>
struct SimpleType<contratos_cargas::TextoNomeado<Tag>> {
    static constexpr std::string_view kName = "string";
    static std::string ToXS(const contratos_cargas::TextoNomeado<Tag>& v) { return v.texto; }
    static contratos_cargas::TextoNomeado<Tag> FromXS(std::string text) { return {std::move(text)}; }
};
}  // namespace vorda::soap
