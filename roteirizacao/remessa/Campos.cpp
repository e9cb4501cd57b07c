/*
 * Builds the fields of the record files in two families: fixed-width ones, filled with blanks on
 * the right or zeros on the left, and ones that carry their text as it stands. The fillers are
 * fixed-width fields with a literal in place of a column.
 */
#include "roteirizacao/remessa/Campos.h"

#include <utility>

#include "frame_roteirizacao/Rotinas.h"
#include "platform/text/Utf8.h"

namespace vorda::roteirizacao {

namespace {

std::string Aparado(std::string_view texto)
{
    return std::string(text::Trim(texto));
}

}  // namespace

std::string CompletarCampo(std::string_view texto, char modo, int largura, bool cortar)
{
    // A negative width counts as 0, so with `cortar` the result is empty.
    const std::size_t largo = largura > 0 ? static_cast<std::size_t>(largura) : 0;
    std::string campo = Aparado(texto);
    if (modo == 'A') campo = text::PadRight(campo, largo, U' ');
    if (modo == 'N') campo = text::PadLeft(campo, largo, U'0');
    // The cut keeps the front, even of numbers: 123 in width 2 gives 12.
    if (cortar) campo = std::string(text::Left(campo, largo));
    return campo;
}

text::Field CampoA(std::string nome, std::size_t largura, Conversao converte)
{
    return {std::move(nome), largura, U' ', text::Align::Left, std::move(converte), {}, true};
}

text::Field CampoN(std::string nome, std::size_t largura, Conversao converte)
{
    return {std::move(nome), largura, U'0', text::Align::Right, std::move(converte), {}, true};
}

text::Field BrancosA(std::size_t largura)
{
    text::Field campo = CampoA({}, largura);
    campo.literal = std::string(largura, ' ');
    return campo;
}

text::Field ZerosN(std::size_t largura)
{
    text::Field campo = CampoN({}, largura);
    // Blanks suffice: trimmed to nothing, they leave the whole width to the zero fill.
    campo.literal = std::string(largura, ' ');
    return campo;
}

text::Field Coluna(std::string nome, Conversao converte)
{
    return {std::move(nome), 0, U' ', text::Align::Left, std::move(converte), {}, false};
}

text::Field Literal(std::string texto)
{
    // Measured before `texto` is moved from.
    const std::size_t largura = text::Length(texto);
    return {{}, largura, U' ', text::Align::Left, {}, std::move(texto), false};
}

std::string SemAcentosNemSimbolos(std::string_view texto)
{
    return frame_roteirizacao::RemoverAcentos(texto, true);
}

}  // namespace vorda::roteirizacao
