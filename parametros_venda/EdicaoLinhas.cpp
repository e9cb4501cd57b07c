/*
 * Small helpers for dataset rows: a state test, a guarded switch to edit mode and a number-to-text
 * conversion.
 */
#include "parametros_venda/EdicaoLinhas.h"

namespace vorda::parametros_venda {

bool Editando(const db::DataSet& linha)
{
    return linha.State() == db::DataSetState::Edit || linha.State() == db::DataSetState::Insert;
}

void EmEdicao(db::DataSet& linha)
{
    if (!Editando(linha)) linha.Edit();
}

std::string Inteiro(double valor)
{
    // The cast cuts towards zero: 12.9 gives "12".
    return std::to_string(static_cast<long long>(valor));
}

}  // namespace vorda::parametros_venda
