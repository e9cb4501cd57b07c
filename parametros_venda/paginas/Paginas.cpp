#include "parametros_venda/paginas/Paginas.h"

namespace vorda::parametros_venda {

// The pages in the order of the editor's tabs, one row a page: the row Gerais is the page whose
// body file (Gerais.cpp) defines `PaginaDoEditor PaginaGerais()`. A new page is its body file and
// its row here; the row both declares the page's function and puts the page in the table.
#define VORDA_PAGINAS_DO_EDITOR(PAGINA) \
    PAGINA(Gerais)                      \
    PAGINA(Estoque)                     \
    PAGINA(Pedido)                      \
    PAGINA(PedidoHorarios)              \
    PAGINA(DataEntrega)                 \
    PAGINA(FaturamentoNotas)            \
    PAGINA(NotaEletronica)              \
    PAGINA(Fundeinfra)                  \
    PAGINA(ImportacaoNota)              \
    PAGINA(Danfe)                       \
    PAGINA(FreteFaturamento)            \
    PAGINA(Faturamento)                 \
    PAGINA(Frete)                       \
    PAGINA(Expedicao)                   \
    PAGINA(Recepcao)                    \
    PAGINA(Icms)                        \
    PAGINA(CreditoCobranca)             \
    PAGINA(AnaliseCredito)              \
    PAGINA(Alcadas)                     \
    PAGINA(Certificado)                 \
    PAGINA(Devolucao)                   \
    PAGINA(Integracao)                  \
    PAGINA(SafeTraceSefaz)              \
    PAGINA(PreCadastro)                 \
    PAGINA(MultiCte)

#define VORDA_DECLARA_PAGINA(nome) PaginaDoEditor Pagina##nome();
VORDA_PAGINAS_DO_EDITOR(VORDA_DECLARA_PAGINA)
#undef VORDA_DECLARA_PAGINA

const std::vector<PaginaDoEditor>& PaginasDoEditor()
{
#define VORDA_LINHA_DA_PAGINA(nome) Pagina##nome(),
    static const std::vector<PaginaDoEditor> paginas = {VORDA_PAGINAS_DO_EDITOR(VORDA_LINHA_DA_PAGINA)};
#undef VORDA_LINHA_DA_PAGINA
    return paginas;
}

#undef VORDA_PAGINAS_DO_EDITOR

}  // namespace vorda::parametros_venda
