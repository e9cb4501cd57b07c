/*
 * Gathers the rows of all the pages into the single table that the frame walks. Each page function
 * is called once, while the table is being built, and callers get a reference to that same table.
 */
#include "parametros_venda/paginas/Paginas.h"

namespace vorda::parametros_venda {

// The pages in the order of the editor's tabs, one row a page.
const std::vector<PaginaDoEditor>& PaginasDoEditor()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PaginaDoEditor> paginas = {
        PaginaGerais(),         PaginaEstoque(),          PaginaPedido(),
        PaginaPedidoHorarios(), PaginaDataEntrega(),      PaginaFaturamentoNotas(),
        PaginaNotaEletronica(), PaginaFundeinfra(),       PaginaImportacaoNota(),
        PaginaDanfe(),          PaginaFreteFaturamento(), PaginaFaturamento(),
        PaginaFrete(),          PaginaExpedicao(),        PaginaRecepcao(),
        PaginaIcms(),           PaginaCreditoCobranca(),  PaginaAnaliseCredito(),
        PaginaAlcadas(),        PaginaCertificado(),      PaginaDevolucao(),
        PaginaIntegracao(),     PaginaSafeTraceSefaz(),   PaginaPreCadastro(),
        PaginaMultiCte(),
    };
    return paginas;
}

}  // namespace vorda::parametros_venda
