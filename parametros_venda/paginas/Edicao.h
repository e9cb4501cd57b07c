#pragma once
// The editor's pages ask the same of a dataset before they touch it: whether a row of it is being
// changed. (To put a row into edit they call Edit, which leaves a row already edited or inserted
// as it is.)
namespace vorda::db {
class DataSet;
}

namespace vorda::parametros_venda {

// True while the dataset's current row is edited or inserted.
bool Editando(const db::DataSet& d);

}  // namespace vorda::parametros_venda
