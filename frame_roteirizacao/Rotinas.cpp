#include "frame_roteirizacao/Rotinas.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <iterator>

namespace vorda::frame_roteirizacao {
namespace {

struct Acento {
    char32_t de;
    char para;
};

// Each accented letter and the plain letter it becomes; letters not listed (ê, î, û, ÿ ...) stay
// as they are, because the partners' files have always carried them so.
constexpr Acento kAcentos[] = {
    {U'á', 'a'}, {U'à', 'a'}, {U'ã', 'a'}, {U'â', 'a'}, {U'ä', 'a'}, {U'Á', 'A'}, {U'À', 'A'}, {U'Ã', 'A'},
    {U'Â', 'A'}, {U'Ä', 'A'}, {U'é', 'e'}, {U'è', 'e'}, {U'É', 'E'}, {U'È', 'E'}, {U'í', 'i'}, {U'ì', 'i'},
    {U'Í', 'I'}, {U'Ì', 'I'}, {U'ó', 'o'}, {U'ò', 'o'}, {U'ö', 'o'}, {U'õ', 'o'}, {U'ô', 'o'}, {U'Ó', 'O'},
    {U'Ò', 'O'}, {U'Ö', 'O'}, {U'Õ', 'O'}, {U'Ô', 'O'}, {U'ú', 'u'}, {U'ù', 'u'}, {U'ü', 'u'}, {U'Ú', 'u'},
    {U'Ù', 'u'}, {U'Ü', 'u'}, {U'ç', 'c'}, {U'Ç', 'C'}, {U'ñ', 'n'}, {U'Ñ', 'N'},
};

// The symbols dropped on request. Letters, digits, blank, point, hyphen, slash, backslash and
// apostrophe are not among them.
constexpr std::u32string_view kSimbolos = U"<>!@#$%¨&*()_+={}[]?;:,|*\"~^´`¨æÆø£Øƒªº¿®½¼ßµþýÝ";

char32_t SemAcento(char32_t c)
{
    const auto it = std::find_if(std::begin(kAcentos), std::end(kAcentos), [c](const Acento& a) { return a.de == c; });
    return it == std::end(kAcentos) ? c : static_cast<char32_t>(it->para);
}

bool EhSimbolo(char32_t c)
{
    return kSimbolos.find(c) != std::u32string_view::npos;
}

}  // namespace

std::string ApenasDigitos(std::string_view texto)
{
    // A digit is one byte in UTF-8 and no byte of another character looks like one.
    std::string digitos;
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(digitos), [](char c) { return c >= '0' && c <= '9'; });
    return digitos;
}

std::string RemoverAcentos(std::string_view texto, bool removerSimbolos)
{
    // The replacements give plain letters only, none of them a symbol, so one pass per character
    // gives what replacing letter by letter and then removing symbol by symbol would.
    std::string resultado;
    const text::CodePoints caracteres(texto);
    for (auto it = caracteres.begin(); it != caracteres.end(); ++it) {
        if (!it.Valid()) {
            resultado.append(it.Bytes());  // a damaged byte is no letter and no symbol: kept
            continue;
        }
        const char32_t c = SemAcento(*it);
        if (!(removerSimbolos && EhSimbolo(c))) text::AppendCodePoint(resultado, c);
    }
    return resultado;
}

std::string Espacos(int quantidade)
{
    return std::string(static_cast<std::size_t>(std::max(quantidade, 0)), ' ');
}

std::string TrocarCaractere(std::string_view texto, char32_t de, char32_t para)
{
    std::string resultado;
    const text::CodePoints caracteres(texto);
    for (auto it = caracteres.begin(); it != caracteres.end(); ++it) {
        if (it.Valid() && *it == de)
            text::AppendCodePoint(resultado, para);
        else
            resultado.append(it.Bytes());
    }
    return resultado;
}

db::Variant Nvl(const db::Variant& valor, const db::Variant& padrao)
{
    return valor.IsNull() ? padrao : valor;
}

}  // namespace vorda::frame_roteirizacao
