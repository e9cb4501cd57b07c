/*
 * Reads the reply of a customer registry look-up into a RespostaCadastro. There are three results:
 * an exception text, with `excecao` set and the cleaned reason; a reply that is not XML, returned
 * without `legivel`; or a readable reply with its status, its reason and one block for each infCad
 * found. Tags are matched by local name at any depth, and a missing tag reads as an empty text.
 */
#include "roteirizacao/RespostaCadastro.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

namespace vorda::roteirizacao {
namespace {

// The tag's name without its namespace prefix: a manager or a registry may qualify the names.
std::string_view NomeLocal(const char* nome)
{
    std::string_view n(nome);
    const auto doisPontos = n.find(':');
    // "ns2:infCad" gives "infCad"; a name without a colon is returned whole.
    return doisPontos == std::string_view::npos ? n : n.substr(doisPontos + 1);
}

// The first element of that name below `raiz`, in document order (the walk is not recursive:
// a deeply nested reply costs no stack).
pugi::xml_node Primeiro(pugi::xml_node raiz, std::string_view nome)
{
    return raiz.find_node([nome](pugi::xml_node n) { return n.type() == pugi::node_element && NomeLocal(n.name()) == nome; });
}

// When nothing is found the node is null, and pugixml reads a null node's text as "", so callers
// need no check.
std::string Texto(pugi::xml_node raiz, std::string_view nome)
{
    return Primeiro(raiz, nome).text().get();
}

BlocoCadastro LeBloco(pugi::xml_node bloco)
{
    BlocoCadastro b;
    b.cSit = Texto(bloco, "cSit");
    b.xNome = Texto(bloco, "xNome");
    b.xFant = Texto(bloco, "xFant");
    b.CNPJ = Texto(bloco, "CNPJ");
    b.IE = Texto(bloco, "IE");
    b.UF = Texto(bloco, "UF");
    b.xRegApur = Texto(bloco, "xRegApur");
    b.CNAE = Texto(bloco, "CNAE");
    b.xLgr = Texto(bloco, "xLgr");
    b.nro = Texto(bloco, "nro");
    b.xCpl = Texto(bloco, "xCpl");
    b.xBairro = Texto(bloco, "xBairro");
    b.cMun = Texto(bloco, "cMun");
    b.xMun = Texto(bloco, "xMun");
    b.CEP = Texto(bloco, "CEP");
    // A missing tag and an empty one both read as "", so these flags keep the difference.
    b.temEndereco = static_cast<bool>(Primeiro(bloco, "ender"));
    b.temMunicipio = static_cast<bool>(Primeiro(bloco, "xMun"));
    b.temCodigoMunicipio = static_cast<bool>(Primeiro(bloco, "cMun"));
    return b;
}

bool IgualSemCaixa(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which the bytes of accented letters are
               // where char is signed; hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Takes the marker words out wherever they stand, in any case:
// "EXCEPTION|EspdManNFeException;Timeout" gives "Timeout". Near the end substr returns a shorter
// piece, whose length then fails the comparison.
std::string LimpaExcecao(std::string_view resposta)
{
    static constexpr std::string_view kPalavras[] = {"EspdManNFeException", "EXCEPTION", "|", ";"};
    std::string limpo;
    for (std::size_t i = 0; i < resposta.size();) {
        const auto palavra = std::find_if(std::begin(kPalavras), std::end(kPalavras), [&](std::string_view p) {
            return IgualSemCaixa(resposta.substr(i, p.size()), p);
        });
        if (palavra != std::end(kPalavras)) {
            i += palavra->size();
            continue;
        }
        limpo += resposta[i++];
    }
    return limpo;
}

RespostaCadastro LeRespostaCadastro(std::string_view resposta)
{
    RespostaCadastro lida;
    // Looked for before parsing, and in this exact spelling, though LimpaExcecao ignores case.
    // Either word anywhere in the reply makes it an exception.
    if (resposta.find("EXCEPTION") != std::string_view::npos ||
        resposta.find("EspdManNFeException") != std::string_view::npos) {
        lida.excecao = true;
        lida.motivoExcecao = LimpaExcecao(resposta);
        return lida;
    }
    pugi::xml_document documento;
    if (!documento.load_buffer(resposta.data(), resposta.size(), pugi::parse_default, pugi::encoding_auto)) return lida;
    if (!documento.document_element()) return lida;
    lida.legivel = true;
    lida.cStat = Texto(documento, "cStat");
    lida.xMotivo = Texto(documento, "xMotivo");
    // The first infCad is searched at any depth, the others just among its following siblings:
    // infCad, another tag, infCad gives two blocks.
    for (pugi::xml_node bloco = Primeiro(documento, "infCad"); bloco;) {
        lida.blocos.push_back(LeBloco(bloco));
        pugi::xml_node proximo = bloco.next_sibling();
        while (proximo && NomeLocal(proximo.name()) != "infCad") proximo = proximo.next_sibling();
        bloco = proximo;
    }
    return lida;
}

}  // namespace vorda::roteirizacao
