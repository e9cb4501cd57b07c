#pragma once
// The description look-ups that members of several pages share: one row each, so that a table's
// description and key are written once however many code edits name them.
#include "parametros_venda/paginas/CamposPesquisa.h"

namespace vorda::parametros_venda::buscas {

inline const BuscaDescricao kEmpresa{"VORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", ""};
inline const BuscaDescricao kFornecedor{"VORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", ""};
inline const BuscaDescricao kAlmoxarifado{"vorda_mat.v_almoxarifado", "Nome", "Codigo_Almoxarifado", ""};
inline const BuscaDescricao kEmpenho{"VORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", ""};
inline const BuscaDescricao kObjetoCusto{"VORDA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", ""};
inline const BuscaDescricao kEspecieCobranca{"VORDA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", ""};
inline const BuscaDescricao kEspecieDoTitulo{"VORDA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", ""};
inline const BuscaDescricao kIndice{"VORDA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", ""};
inline const BuscaDescricao kIntegracaoApi{"VORDA_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API", ""};
// The auto texts of the sales notifications (process 7).
inline const BuscaDescricao kAutoTextoDeVendas{"VORDA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO",
                                               "ID_PROCESSO_NOTIFICACAO = 7"};

}  // namespace vorda::parametros_venda::buscas
