#pragma once
// Steps that the editor's pages share on the rows of their datasets.
#include <string>

#include "platform/db/DataSet.h"

namespace vorda::parametros_venda {

// Whether the row is being edited or inserted.
bool Editando(const db::DataSet& linha);
// Puts the row in edit mode unless it is being edited or inserted already.
void EmEdicao(db::DataSet& linha);
// A number's whole part as text, the way the pages write codes and counts into their fields.
std::string Inteiro(double valor);

}  // namespace vorda::parametros_venda
