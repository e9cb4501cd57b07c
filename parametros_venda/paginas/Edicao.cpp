/*
 * Compares the dataset's state with Edit and Insert; any other state yields false.
 */
#include "parametros_venda/paginas/Edicao.h"

#include "platform/db/datasets/DataSet.h"

namespace vorda::parametros_venda {

bool Editando(const db::DataSet& d)
{
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace vorda::parametros_venda
