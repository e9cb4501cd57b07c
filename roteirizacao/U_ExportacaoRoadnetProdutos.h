#pragma once
#include <string>

#include "platform/db/Query.h"
#include "platform/text/RecordLayout.h"

// The Roadnet product file REMESSA_PRODUTO: per product, its code and description, each followed
// by ';', as the query gives them.
namespace vorda::roteirizacao {

class ContextoDaRemessa;

const text::RecordLayout& LayoutProdutosRoadnet();

// Writes the file from `consulta`: qryCargaInicialProduto with `cargaInicial` (no parameter),
// else a query given :CODIGO_EMPRESA.
void ExportarProdutosRoadnet(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                             bool cargaInicial, db::Query& consulta);

}  // namespace vorda::roteirizacao
