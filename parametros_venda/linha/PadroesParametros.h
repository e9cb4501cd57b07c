#pragma once
#include <vector>

#include "platform/db/Variant.h"
#include "platform/db/datasets/DataSet.h"

// The starting values of a new company row, set by name (ignoring case) in this order; every
// other column stays null. A null here clears the column.
namespace vorda::parametros_venda {

struct Padrao {
    const char* coluna;
    db::Variant valor;
};

const std::vector<Padrao>& PadroesDaLinhaNova();
void AplicaPadroes(db::DataSet& DataSet);

}  // namespace vorda::parametros_venda
