#pragma once
#include <string>

#include "platform/db/Query.h"
#include "platform/text/RecordLayout.h"

// The Roadnet order files: "Pedido", one ';'-separated line per order, and "Produto", one line
// per item of those orders, numbered across the whole file.
namespace vorda::roteirizacao {

class ContextoDaRemessa;

const text::RecordLayout& LayoutPedidoRoadnet();
const text::RecordLayout& LayoutItemRoadnet();

// Writes both files from `pedidos` (qryRemessaPedido) and `itens`
// (qryRemessaItensPedido, read once for every order); `arquivo` receives the order file's full name.
void ExportarPedidosRoadnet(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                            db::Query& pedidos, db::Query& itens, std::string& arquivo);

}  // namespace vorda::roteirizacao
