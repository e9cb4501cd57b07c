#pragma once

struct sqlite3;

namespace vorda::host {

// Package PKG_ROMANEIO of the loads, on a connection:
//   "VORDA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS"(load): numbers the load's orders 1, 2, ...
//     in the loading order their latest route return gave them (ties and orders without one after,
//     by order number) and gives each the matching delivery order: the same with cross-docking,
//     the reverse without.
//   "VORDA_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS"(return): undoes an imported route return: its
//     loads (those it created and those holding its orders), their trip expenses, the orders'
//     links, then the return's rows. A return whose loads were invoiced or shipped stays, with the
//     reason written into its INCONSISTENCIAS. Runs in the caller's transaction.
void RegisterPkgRomaneio(sqlite3* db);

}  // namespace vorda::host
