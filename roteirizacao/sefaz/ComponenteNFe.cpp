/*
 * Queries a state's taxpayer registry over SOAP and hands back the registry's answer as XML text.
 * LoadConfig reads the addresses of one environment from the ini file, and the setters supply the
 * certificate, its password and the time limit. ConsultarCadastro needs both the configuration and
 * a certificate path; it checks them before it builds the envelope, posts it to the state's
 * address and cuts the answer out of the reply. ArquivoConfiguracaoNFe only names the ini file and
 * does not look whether it exists.
 */
#include "roteirizacao/sefaz/ComponenteNFe.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/app/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"

namespace vorda::roteirizacao {
namespace {

// A registry that does not take the connection in this time is not there.
constexpr std::chrono::milliseconds kTempoConexao{5000};

constexpr const char* kNsSoap = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* kNsServico = "http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4";
constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kAcao = "http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4/consultaCadastro";

std::string Maiusculas(std::string texto)
{
    // The cast keeps bytes above 127 from reaching toupper as negative values, which is undefined
    // behaviour.
    for (char& c : texto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return texto;
}

// The names are in upper case because LeConfiguracaoNFe stores the sections that way; "Producao"
// here would match nothing.
std::string_view SecaoDoAmbiente(int ambiente)
{
    return ambiente == 1 ? "PRODUCAO" : "HOMOLOGACAO";
}

// The retConsCad element of a SOAP reply as text, or the body as it stands.
std::string RetornoDoRegistro(const std::string& corpo)
{
    pugi::xml_document documento;
    if (!documento.load_buffer(corpo.data(), corpo.size())) return corpo;
    pugi::xml_node retorno = documento.find_node([](pugi::xml_node n) {
        // The prefix is chosen by the server, so only the part after the colon is compared:
        // "ns2:retConsCad" matches too.
        std::string_view nome(n.name());
        const auto p = nome.find(':');
        return n.type() == pugi::node_element &&
               (p == std::string_view::npos ? nome : nome.substr(p + 1)) == "retConsCad";
    });
    if (!retorno) return corpo;
    std::ostringstream texto;
    retorno.print(texto, "", pugi::format_raw);
    return texto.str();
}

}  // namespace

// All sections are collected first and the environment is chosen at the end, so [NFe] may stand
// before or after the address sections.
ConfiguracaoNFe LeConfiguracaoNFe(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo);
    if (!entrada) throw std::runtime_error("Não foi possível ler " + arquivo.string());
    struct Lido {
        std::string ambiente, caFile;
        std::map<std::string, std::map<std::string, std::string>> secoes;
    } lido;
    std::string secao, linha;
    for (int numero = 1; std::getline(entrada, linha); ++numero) {
        const std::string texto(text::Trim(linha));
        if (texto.empty() || texto[0] == ';' || texto[0] == '#') continue;
        if (texto.front() == '[' && texto.back() == ']') {
            secao = Maiusculas(std::string(text::Trim(std::string_view(texto).substr(1, texto.size() - 2))));
            continue;
        }
        // Only the first '=' separates, so an address may carry more of them in its query.
        const auto igual = texto.find('=');
        if (igual == std::string::npos)
            throw std::runtime_error(arquivo.filename().string() + ", linha " + std::to_string(numero) +
                                     ": esperado nome=valor");
        std::string nome = Maiusculas(std::string(text::Trim(std::string_view(texto).substr(0, igual))));
        std::string valor(text::Trim(std::string_view(texto).substr(igual + 1)));
        // A trailing comment needs a space before its ';': "2   ; 1 production" becomes "2", while
        // a ';' inside an address stays part of the value.
        if (const auto comentario = valor.find(" ;"); comentario != std::string::npos)
            valor = std::string(text::Trim(std::string_view(valor).substr(0, comentario)));
        // A section that appears twice is merged, and the last value given for a name wins.
        lido.secoes[secao][std::move(nome)] = std::move(valor);
    }
    ConfiguracaoNFe configuracao;
    // Indexing creates an empty section when [NFe] is missing, so the look-ups below find nothing
    // and the defaults stay. The reference survives the indexing further down, since inserting
    // into a std::map moves no element.
    const auto& geral = lido.secoes["NFE"];
    if (auto a = geral.find("AMBIENTE"); a != geral.end() && !a->second.empty()) {
        if (a->second != "1" && a->second != "2")
            throw std::runtime_error(arquivo.filename().string() +
                                     ": Ambiente deve ser 1 (produção) ou 2 (homologação)");
        configuracao.ambiente = a->second == "1" ? 1 : 2;
    }
    if (auto ca = geral.find("CAFILE"); ca != geral.end()) configuracao.caFile = ca->second;
    configuracao.enderecos = lido.secoes[std::string(SecaoDoAmbiente(configuracao.ambiente))];
    return configuracao;
}

// `tipoDocumento` becomes the name of the element that holds the document, as in <CNPJ>...</CNPJ>,
// so it must be a valid XML name; ConsultarCadastro admits just three. The values are set as text
// nodes, so pugixml escapes characters such as '&' on saving.
std::string EnvelopeConsultaCadastro(const std::string& documento, const std::string& tipoDocumento,
                                     const std::string& uf)
{
    pugi::xml_document xml;
    auto declaracao = xml.append_child(pugi::node_declaration);
    declaracao.append_attribute("version") = "1.0";
    declaracao.append_attribute("encoding") = "utf-8";
    auto envelope = xml.append_child("soap12:Envelope");
    envelope.append_attribute("xmlns:soap12") = kNsSoap;
    auto dados = envelope.append_child("soap12:Body").append_child("nfeDadosMsg");
    dados.append_attribute("xmlns") = kNsServico;
    auto consulta = dados.append_child("ConsCad");
    // A second default namespace: ConsCad and what it holds belong to the NF-e schema, while
    // nfeDadosMsg around it belongs to the web service.
    consulta.append_attribute("xmlns") = kNsNFe;
    consulta.append_attribute("versao") = "2.00";
    auto informacoes = consulta.append_child("infCons");
    informacoes.append_child("xServ").text() = "CONS-CAD";
    informacoes.append_child("UF").text() = uf.c_str();
    informacoes.append_child(tipoDocumento.c_str()).text() = documento.c_str();
    std::ostringstream texto;
    xml.save(texto, "", pugi::format_raw);
    return texto.str();
}

void TspdNFe::LoadConfig(const std::filesystem::path& arquivo)
{
    configuracao_ = LeConfiguracaoNFe(arquivo);
    // Reached only when the file was read without an error; a failed reload throws before the
    // assignment and leaves the earlier settings in use.
    configurado_ = true;
}

// The checks run from the argument to the configuration to the certificate, and no request leaves
// before all have passed. The state is the argument `uf`, in any letter case, since the addresses
// are keyed in upper case: "go" finds GO.
std::string TspdNFe::ConsultarCadastro(const std::string& documento, const std::string& tipoDocumento,
                                       const std::string& uf)
{
    if (tipoDocumento != "CNPJ" && tipoDocumento != "CPF" && tipoDocumento != "IE")
        throw std::invalid_argument("Tipo de documento inválido: " + tipoDocumento);
    if (!configurado_) throw std::runtime_error("Componente NF-e não configurado: nfeConfig.ini não encontrado");
    const auto endereco = configuracao_.enderecos.find(Maiusculas(uf));
    if (endereco == configuracao_.enderecos.end() || endereco->second.empty())
        throw std::runtime_error("nfeConfig.ini não tem o endereço da consulta de cadastro da UF " + uf +
                                 " no ambiente de " + (configuracao_.ambiente == 1 ? "produção" : "homologação"));
    if (certificado_.empty()) throw std::runtime_error("Certificado digital da empresa não configurado");
    net::HttpRequest pedido;
    pedido.method = net::Method::Post;
    pedido.url = endereco->second;
    // SOAP 1.2 carries the action as a parameter of the content type, where SOAP 1.1 had a
    // SOAPAction header of its own.
    pedido.headers.Add("Content-Type", std::string("application/soap+xml; charset=utf-8; action=\"") + kAcao + "\"");
    pedido.body = EnvelopeConsultaCadastro(documento, tipoDocumento, uf);
    pedido.clientCertificate = net::ClientCertificate{certificado_, senha_};
    pedido.caFile = configuracao_.caFile;
    // With the default 12 seconds the connection gets 5; with a limit of 3 seconds it gets 3, as
    // it may not outlast the whole call.
    pedido.connectTimeout = std::min(tempo_, kTempoConexao);
    pedido.readTimeout = tempo_;
    pedido.totalTimeout = tempo_;
    // 1 << 20 is 1,048,576 bytes, the limit set on the reply's body.
    pedido.maxResponseBytes = 1u << 20;
    net::HttpResponse resposta;
    try {
        resposta = net::HttpClient().Send(pedido);
    } catch (const net::NetError& erro) {
        // Only a certificate that cannot be opened gets a message of its own, with the path but
        // not the password; other network errors go on to the caller with their type unchanged.
        if (erro.Kind() == net::NetErrorKind::ClientCertificate)
            throw std::runtime_error("Não foi possível abrir o certificado digital da empresa (" + certificado_ +
                                     "): arquivo ou senha inválidos");
        throw;
    }
    if (resposta.status < 200 || resposta.status > 299)
        throw std::runtime_error("O serviço de consulta de cadastro da SEFAZ respondeu com o código HTTP " +
                                 std::to_string(resposta.status));
    return RetornoDoRegistro(resposta.body);
}

std::filesystem::path ArquivoConfiguracaoNFe()
{
    if (auto arquivo = app::SettingIfSet("VORDA_NFE_CONFIG")) return *arquivo;
    std::error_code erro;
    // On Linux this link leads to the running executable. The error_code form does not throw when
    // the link cannot be read, and the current directory is used instead.
    const auto programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    return (erro ? std::filesystem::current_path() : programa.parent_path()) / "nfeConfig.ini";
}

}  // namespace vorda::roteirizacao
