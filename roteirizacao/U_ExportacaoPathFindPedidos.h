#pragma once
#include <string>

#include "platform/db/Query.h"
#include "platform/text/RecordLayout.h"

// The PathFind order file REMESSA_PEDIDO: one line per order, its 118-character order part
// followed by a 68-character part per item.
namespace vorda::roteirizacao {

class ContextoDaRemessa;

const text::RecordLayout& LayoutPedido();
const text::RecordLayout& LayoutItemPedido();

// Writes the file from `pedidos` (qryRemessaPedido) and `itens`
// (qryRemessaItensPedido, read once for every order); `arquivo` receives the
// file's full name, which the orders sent record.
void ExportarPedidosPathFind(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                             db::Query& pedidos, db::Query& itens, std::string& arquivo);

}  // namespace vorda::roteirizacao
