#pragma once

struct sqlite3;

namespace vorda::host {

// Package PKG_ROMANEIO of the loads, on a connection:
//   "VORDA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS"(load): numbers the load's orders 1, 2, ...
//     in the loading order their latest route return gave them (ties and orders without one after,
//     by order number) and gives each the matching delivery order: the same with cross-docking,
//     the reverse without.
//   "VORDA_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS"(return): undoes an imported route return, exactly
//     what its import made: the loads it created (ID_RETORNO_ROTEIRIZADOR) with their trip
//     expenses, the order columns its import wrote given back the values the return recorded
//     (RETORNO_ROTEIRIZADOR_ALTERACAO), the refusal rows that carry it, then the return's rows. A
//     return made before imports recorded their changes (no LAYOUT_IMPORTACAO) is undone from
//     its name and the company's parameters: those columns nulled, the refusals of its loads. A
//     return whose loads were invoiced, shipped or are being shipped, whose loading has begun, or
//     that gained or lost an order by hand stays, with the reason (naming the load) written into
//     its INCONSISTENCIAS. Runs in the caller's transaction.
void RegisterPkgRomaneio(sqlite3* db);

}  // namespace vorda::host
