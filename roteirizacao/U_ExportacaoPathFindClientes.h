#pragma once
#include <string>

#include "platform/db/Query.h"
#include "platform/text/RecordLayout.h"
#include "roteirizacao/remessa/Campos.h"

// The PathFind customer file REMESSA_CLIENTE: one 237-character record per row of the customer
// query (the customers of the selected orders, or of the initial load).
namespace vorda::roteirizacao {

class ContextoDaRemessa;

// The customer record, position by position; `coordenada` turns the latitude and longitude
// before they are formatted (the Roadnet file writes them with a decimal comma).
text::RecordLayout LayoutClientes(Conversao coordenada = {});

// Writes the file from `consulta` (qryRemessaCliente or Q_CargaIinicialCliente, given
// :CODIGO_EMPRESA) into `pasta`; `arquivo` receives the file's full name.
void ExportarClientesPathFind(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                              db::Query& consulta, std::string& arquivo);

}  // namespace vorda::roteirizacao
