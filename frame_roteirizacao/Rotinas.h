#pragma once
#include <string>
#include <string_view>

#include "platform/db/Variant.h"

// Text cleaning for outside systems (file writers, imports, registration look-ups). They touch no
// database and no state. Text is UTF-8 and every rule works on characters, not bytes.
namespace vorda::frame_roteirizacao {

// The digits 0 to 9 of the text, in order.
std::string ApenasDigitos(std::string_view texto);

// The accented letters of the routing partners' fixed list replaced by plain letters (the capital
// U with an accent becomes a small u, as those partners have always received it); with
// removerSimbolos, the symbols of the list dropped as well. Other characters stay.
std::string RemoverAcentos(std::string_view texto, bool removerSimbolos);

// `quantidade` blanks (none for 0 or less).
std::string Espacos(int quantidade);

// The text with every character `de` replaced by `para`; the length in characters is kept.
std::string TrocarCaractere(std::string_view texto, char32_t de, char32_t para);

// `valor` unless it is Null, else `padrao`.
db::Variant Nvl(const db::Variant& valor, const db::Variant& padrao);

}  // namespace vorda::frame_roteirizacao
