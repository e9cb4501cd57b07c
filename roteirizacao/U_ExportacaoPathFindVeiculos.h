#pragma once
#include <string>

#include "platform/db/Query.h"
#include "platform/text/RecordLayout.h"

// The PathFind vehicle file REMESSA_VEICULO: one 71-character record per chosen vehicle.
namespace vorda::roteirizacao {

class ContextoDaRemessa;

const text::RecordLayout& LayoutVeiculos();

// Writes the file from `consulta` (qryRemessaVeiculo, no parameter; the company is not used).
void ExportarVeiculosPathFind(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                              db::Query& consulta);

}  // namespace vorda::roteirizacao
