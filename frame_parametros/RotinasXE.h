#pragma once
#include <string_view>

// Numbers and clock times typed as text in the parameter maintenance. Neither routine raises.
namespace vorda::frame_parametros {

// A number written with thousand separators ("1.234,56") under the current format settings; the
// default when the text is not a number (empty, letters, two decimal separators).
double TextoParaNumero(std::string_view texto, double padrao = 0);

// A clock time "HH:MM" as the fraction of a day under which the host stores times: hours from
// characters 1-2, minutes from characters 4-5, with no range test; 0 when either does not convert.
double HoraParaFracaoDia(std::string_view texto);

}  // namespace vorda::frame_parametros
