#pragma once
// What the editor's pages share when they write values into their rows.
#include <string>

namespace vorda::parametros_venda {

// A number's whole part as text, the way the pages write codes and counts into their fields.
std::string Inteiro(double valor);

}  // namespace vorda::parametros_venda
