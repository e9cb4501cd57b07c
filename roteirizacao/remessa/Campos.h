#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/text/RecordLayout.h"

// The field formatter of the remittance files: CompletarCampo, the layout fields built from it and
// the separator of the delimited files.
namespace vorda::roteirizacao {

// The value trimmed of blanks and control characters at both ends, then: mode 'A' blanks
// appended up to the width (text), mode 'N' zeros put in front of the whole text up to the width
// (number, sign and decimal point included: -5.00 in 7 gives 00-5.00), any other mode no padding;
// with `cortar`, cut to its first `largura` characters.
std::string CompletarCampo(std::string_view texto, char modo, int largura, bool cortar);

// Layout fields formatted as CompletarCampo formats them (always cut). `converte` runs before
// the trimming.
using Conversao = std::function<std::string(std::string_view)>;
text::Field CampoA(std::string nome, std::size_t largura, Conversao converte = {});
text::Field CampoN(std::string nome, std::size_t largura, Conversao converte = {});
// Fillers: blanks passed in mode 'A' stay blanks, in mode 'N' they become zeros.
text::Field BrancosA(std::size_t largura);
text::Field ZerosN(std::size_t largura);
// A field of a delimited record: the column as it stands, through `converte` when given.
text::Field Coluna(std::string nome, Conversao converte = {});
// A constant written as it stands.
text::Field Literal(std::string texto);

// The accent and symbol removal of the customer fields.
std::string SemAcentosNemSimbolos(std::string_view texto);

// The separator of the delimited files and what a separator inside a value becomes.
inline constexpr char kSeparador = ';';
inline constexpr char kSubstitutoDoSeparador = ',';

}  // namespace vorda::roteirizacao
