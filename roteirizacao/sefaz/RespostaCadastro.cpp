/*
 * Reads a registry reply, or the error text that came in its place, into plain strings.
 * LeRespostaCadastro first looks for the exception words, then parses the XML, and then reads each
 * infCad block with LeBloco. Look-ups go by local name through Primeiro and yield an empty text
 * when the tag is absent. Failure shows in the flags of the result, so excecao and legivel must be
 * looked at before the other fields.
 */
#include "roteirizacao/sefaz/RespostaCadastro.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>

#include "platform/text/Utf8.h"

namespace vorda::roteirizacao {
namespace {

// The tag's name without its namespace prefix: a manager or a registry may qualify the names.
std::string_view NomeLocal(const char* nome)
{
    std::string_view n(nome);
    const auto doisPontos = n.find(':');
    return doisPontos == std::string_view::npos ? n : n.substr(doisPontos + 1);
}

// The first element of that name below `raiz`, in document order (the walk is not recursive:
// a deeply nested reply costs no stack).
pugi::xml_node Primeiro(pugi::xml_node raiz, std::string_view nome)
{
    return raiz.find_node(
        [nome](pugi::xml_node n) { return n.type() == pugi::node_element && NomeLocal(n.name()) == nome; });
}

// The search goes to any depth below `raiz`, so its starting point decides whose value is found.
// An absent element is a null node, whose text is "".
std::string Texto(pugi::xml_node raiz, std::string_view nome)
{
    return Primeiro(raiz, nome).text().get();
}

// The HTML names of the Latin-1 characters U+00A0 to U+00FF, in order. A manager may write a
// name's letters so; the XML reader leaves them as they stand.
constexpr std::array<std::string_view, 96> kEntidadesLatin1{
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Replaces the listed names in one pass and leaves everything else as it is. The place in the
// table gives the character: "ccedil" is at index 71, and 0xA0 + 71 = 0xE7, "ç". An '&' that opens
// no listed name is copied alone and the scan goes on with the next character, so "A & B; C" comes
// out unchanged.
std::string DecodificaEntidades(std::string_view texto)
{
    std::string decodificado;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '&') {
            const auto fim = texto.find(';', i + 1);
            // The longest names in the table have six letters, which makes fim - i equal to 7; the
            // bound spares a table search when the ';' is far off.
            if (fim != std::string_view::npos && fim - i <= 8) {
                const auto nome = texto.substr(i + 1, fim - i - 1);
                const auto achado = std::find(kEntidadesLatin1.begin(), kEntidadesLatin1.end(), nome);
                if (achado != kEntidadesLatin1.end()) {
                    text::AppendCodePoint(decodificado,
                                          static_cast<char32_t>(0xA0 + (achado - kEntidadesLatin1.begin())));
                    // Stops on the ';', which the loop's own increment then passes.
                    i = fim;
                    continue;
                }
            }
        }
        decodificado += texto[i];
    }
    return decodificado;
}

std::string TextoDecodificado(pugi::xml_node raiz, std::string_view nome)
{
    return DecodificaEntidades(Texto(raiz, nome));
}

// Free texts (names, street, district, city) have their entities decoded; codes and numbers are
// taken as they stand. All searches start at this block, so a tag missing here is not filled from
// another registration.
BlocoCadastro LeBloco(pugi::xml_node bloco)
{
    BlocoCadastro b;
    b.cSit = Texto(bloco, "cSit");
    b.xNome = TextoDecodificado(bloco, "xNome");
    b.xFant = TextoDecodificado(bloco, "xFant");
    b.CNPJ = Texto(bloco, "CNPJ");
    b.IE = Texto(bloco, "IE");
    b.UF = Texto(bloco, "UF");
    b.xRegApur = Texto(bloco, "xRegApur");
    b.CNAE = Texto(bloco, "CNAE");
    b.xLgr = TextoDecodificado(bloco, "xLgr");
    b.nro = Texto(bloco, "nro");
    b.xCpl = TextoDecodificado(bloco, "xCpl");
    b.xBairro = TextoDecodificado(bloco, "xBairro");
    b.cMun = Texto(bloco, "cMun");
    b.xMun = TextoDecodificado(bloco, "xMun");
    b.CEP = Texto(bloco, "CEP");
    // The flags tell a tag that is absent from one that is empty, since both give an empty text
    // above.
    b.temEndereco = static_cast<bool>(Primeiro(bloco, "ender"));
    b.temMunicipio = static_cast<bool>(Primeiro(bloco, "xMun"));
    b.temCodigoMunicipio = static_cast<bool>(Primeiro(bloco, "cMun"));
    return b;
}

}  // namespace

// At each position a listed word is skipped whole, else one character is copied:
// "EXCEPTION|Falha;" gives "Falha". What is already copied is not looked at again, so a word
// formed by joining the remains would stay.
std::string LimpaExcecao(std::string_view resposta)
{
    static constexpr std::string_view kPalavras[] = {"EspdManNFeException", "EXCEPTION", "|", ";"};
    std::string limpo;
    for (std::size_t i = 0; i < resposta.size();) {
        const auto palavra = std::find_if(std::begin(kPalavras), std::end(kPalavras), [&](std::string_view p) {
            return vorda::text::StartsWithIgnoringAsciiCase(resposta.substr(i), p);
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
    // Tested before any parsing, so even well-formed XML that holds one of these words counts as
    // an exception. Unlike the cleaning, this search minds the letter case.
    if (resposta.find("EXCEPTION") != std::string_view::npos ||
        resposta.find("EspdManNFeException") != std::string_view::npos) {
        lida.excecao = true;
        lida.motivoExcecao = LimpaExcecao(resposta);
        return lida;
    }
    pugi::xml_document documento;
    if (!documento.load_buffer(resposta.data(), resposta.size(), pugi::parse_default, pugi::encoding_auto)) return lida;
    if (!documento.document_element()) return lida;
    // From here on the reply counts as readable, even when it holds no cStat and no infCad.
    lida.legivel = true;
    // The search starts at the document, so the first cStat at any depth is taken.
    lida.cStat = Texto(documento, "cStat");
    lida.xMotivo = Texto(documento, "xMotivo");
    // The first block is searched for at any depth, the others only among its following siblings;
    // other elements between them are stepped over. An infCad under a different parent is not
    // read.
    for (pugi::xml_node bloco = Primeiro(documento, "infCad"); bloco;) {
        lida.blocos.push_back(LeBloco(bloco));
        pugi::xml_node proximo = bloco.next_sibling();
        while (proximo && NomeLocal(proximo.name()) != "infCad") proximo = proximo.next_sibling();
        bloco = proximo;
    }
    return lida;
}

}  // namespace vorda::roteirizacao
