#pragma once
#include <string>

#include "platform/db/Query.h"

// The Roadnet customer file REMESSA_CLIENTE: the PathFind customer record, with the latitude and
// longitude written with a decimal comma.
namespace vorda::roteirizacao {

class ContextoDaRemessa;

// Writes the file from `consulta` (qryRemessaCliente or Q_CargaIinicialCliente, given
// :CODIGO_EMPRESA) into `pasta`; `arquivo` receives the file's full name.
void ExportarClientesRoadnet(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                             db::Query& consulta, std::string& arquivo);

}  // namespace vorda::roteirizacao
