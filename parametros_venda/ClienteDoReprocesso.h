#pragma once
// The customer and the run of the two reprocessing dialogs (greatest accumulation, greatest
// exposure): the same customer box, search and label, the same waiting panel and the same
// anonymous block on the library's connection.
#include <functional>
#include <string>

#include "platform/ui/Types.h"

namespace vorda::db {
class Query;
}
namespace vorda::frame_parametros {
class TCF_Single_FormXE;
}

namespace vorda::parametros_venda {

using DialogoDeReprocesso = frame_parametros::TCF_Single_FormXE;

// F3 in the customer box searches.
void ClienteKeyDown(DialogoDeReprocesso& dialogo, ui::Word& Key);
// The search over the customers (by name, containing); a chosen code goes into the box and is
// shown at once.
void ClienteClick(DialogoDeReprocesso& dialogo);
// 0 is every customer ("<Todos>"); another code shows the customer's trade name.
void ClienteExit(DialogoDeReprocesso& dialogo);
// The customer of the box: 0 for every customer.
double ClienteEscolhido(DialogoDeReprocesso& dialogo);
// Runs the block with the customer and the dates its caller binds, with the waiting panel shown
// meanwhile, and tells the user it is done.
void Reprocessa(DialogoDeReprocesso& dialogo, const std::string& bloco, const std::function<void(db::Query&)>& binds);
// Today by the workstation's clock, as the date the user types.
double HojeLocal();

}  // namespace vorda::parametros_venda
