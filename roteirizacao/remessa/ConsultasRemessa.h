#pragma once
#include <string>
#include <string_view>

#include "platform/db/Query.h"

// The statements of the route-planning form's remittance queries, read by the PathFind and
// Roadnet writers. The selected orders are those under key 1 of VORDA.CLAUSULA_IN, the vehicles
// those under key 2, the product families and groups of the initial load those under keys 3 and 4.
// Every value reaches them as a bound parameter.
namespace vorda::roteirizacao::consultas {

// :CODIGO_EMPRESA. One record per distinct customer address of the selected orders.
const std::string& RemessaCliente();
// :CODIGO_EMPRESA, :DATA_FATURAMENTO_INICIAL, :DATA_FATURAMENTO_FINAL. The customers of the
// company's orders of the period, one record per delivery place.
const std::string& CargaInicialCliente();
// :CODIGO_EMPRESA. The active products of the selected orders.
const std::string& RemessaProduto();
// No parameter. The active products of the chosen families and groups.
const std::string& CargaInicialProduto();
// :CODIGO_EMPRESA. The selected orders with their totals, one row per order, by customer, number
// and order.
const std::string& RemessaPedido();
// :CODIGO_EMPRESA. The items of the selected orders, their orders in RemessaPedido's order, then by
// product and item: read forward beside the orders.
const std::string& RemessaItensPedido();
// No parameter. The chosen active vehicles.
const std::string& RemessaVeiculo();

// The statement that counts the rows of `sql` with the same parameters, for the writers' progress
// bar: for the order and product statements the count of their groups alone, without the values
// each row formats; for any other the count of its rows.
std::string Contagem(std::string_view sql);

// Gives a query one of these statements (on the library's database "Data_Base").
void Define(db::Query& consulta, const std::string& sql);

}  // namespace vorda::roteirizacao::consultas
