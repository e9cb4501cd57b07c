#pragma once
#include <string>

#include "platform/db/Query.h"
#include "platform/text/RecordLayout.h"

// The PathFind product file REMESSA_PRODUTO: one 153-character record per product row.
namespace vorda::roteirizacao {

class ContextoDaRemessa;

const text::RecordLayout& LayoutProdutos();

// Writes the file from `consulta`: qryRemessaProduto of a remittance (given :CODIGO_EMPRESA), or
// with `cargaInicial` qryCargaInicialProduto (no parameter; success is announced).
void ExportarProdutosPathFind(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                              bool cargaInicial, db::Query& consulta);

}  // namespace vorda::roteirizacao
