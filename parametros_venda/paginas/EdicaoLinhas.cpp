/*
 * Drops the fraction by truncating toward zero: 12.9 gives "12".
 */
#include "parametros_venda/paginas/EdicaoLinhas.h"

namespace vorda::parametros_venda {

std::string Inteiro(double valor)
{
    return std::to_string(static_cast<long long>(valor));
}

}  // namespace vorda::parametros_venda
