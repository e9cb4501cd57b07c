// The "Importação Nota Saída (Genérica)" sheet of the "Faturamento" page: whether importing
// outgoing invoices takes the goods out of stock, from which warehouse and by which movement, and
// which product groups it takes out (a mark of the group for every company, written at once).
#include <string>

#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

void SaidaDoEstoque(T& e, bool gera)
{
    for (const char* edicao : {"DBEdit93", "DBEdit94"}) {
        auto& campo = e.Controle<ui::DBEdit>(edicao);
        campo.SetEnabled(gera);
        campo.SetColor(gera ? ui::colors::Window : ui::colors::Menu);
    }
    for (const char* controle : {"SpeedButton42", "SpeedButton43", "pnlEtqOV", "cxGrid1"})
        e.Controle<ui::Control>(controle).SetEnabled(gera);
}

enum class Marcacao { Todas, Nenhuma, Inverte };

// Only the rows the grid shows (its filters and groups decide) change, one update per group
// whose mark changes.
void MarcaGrupos(T& e, Marcacao como)
{
    if (e.NO_Update) return;
    auto& vista = e.Controle<ui::GridTableView>("cxGrid1DBTableView1");
    vista.FullExpand();
    db::DataSet& grupos = *e.Q_GeraSaidaEstoque;
    if (!grupos.Active()) return;
    for (const auto linha : vista.ShownBookmarks()) {
        grupos.GotoBookmark(linha);
        const bool marcado = grupos.FieldByName("BAIXA_ESTOQUE_IMPORTACAO_NOTA").AsString() == "1";
        bool novo = marcado;
        if (como == Marcacao::Todas) novo = true;
        if (como == Marcacao::Nenhuma) novo = false;
        if (como == Marcacao::Inverte) novo = !marcado;
        if (novo == marcado && como != Marcacao::Inverte) continue;
        grupos.Edit();
        grupos.FieldByName("BAIXA_ESTOQUE_IMPORTACAO_NOTA").SetAsInteger(novo ? 1 : 0);
        grupos.Post();
    }
}

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaImportacaoNota()
{
    const CampoPesquisa almoxarifado{
        .edicao = "DBEdit93",
        .coluna = "ALMOXARIFADO_ESTOQUE_NOTA",
        .botao = "SpeedButton42",
        .pesquisa =
            " SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\"    FROM vorda_mat.v_almoxarifado a   "
            "WHERE "
            "a.codigo_empresa = ",
        .colunaBusca = 2,
        .saida = SaidaPesquisa::Existente,
        .busca = buscas::kAlmoxarifado,
        .colunaDescricao = "NOME_ALMOXARIFADO_ESTOQUE_NOTA",
        .mensagem = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
        .icone = ui::mtError,
        .limpaCodigo = true,
    };
    const CampoPesquisa movimentacao{
        .edicao = "DBEdit94",
        .coluna = "TIPO_MOVIMENTACAO_IMPORTACAO",
        .botao = "SpeedButton43",
        .pesquisa =
            " SELECT m.codigo_tipo_movimentacao \"Código\", m.descricao \"Descrição\", m.operacao \"Operação\"    FROM "
            "VORDA_MAT.TIPO_MOVIMENTACAO M    WHERE M.OPERACAO = 'S'",
        .colunaBusca = 2,
        .saida = SaidaPesquisa::Descricao,
        .busca = {"vorda_mat.tipo_movimentacao", "descricao", "codigo_tipo_movimentacao", ""},
        .colunaDescricao = "DESCRICAO_TIPO_MOV_IMPORTACAO",
    };
    return {almoxarifado, movimentacao};
}

void PublicaImportacaoNota(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("DBCheckBox63Click", [](T& e, ui::Component*) {
        if (e.MainTable) SaidaDoEstoque(e, e.Controle<ui::DBCheckBox>("DBCheckBox63").Checked());
    });
    p.DataHandler<T, ui::Component*>("b_SelecionarTodosEtqOVClick",
                                     [](T& e, ui::Component*) { MarcaGrupos(e, Marcacao::Todas); });
    p.DataHandler<T, ui::Component*>("b_DesmarcarTodosEtqOvClick",
                                     [](T& e, ui::Component*) { MarcaGrupos(e, Marcacao::Nenhuma); });
    p.DataHandler<T, ui::Component*>("b_InverterSelecaoEtqOVClick",
                                     [](T& e, ui::Component*) { MarcaGrupos(e, Marcacao::Inverte); });
    p.DataHandler<T, ui::Component*>("cxGrid1Exit", [](T& e, ui::Component*) { e.GravaSaidaDeEstoque(); });
    // The groups are the host's: the grid adds none.
    p.DataHandler<T, db::DataSet&>("Q_GeraSaidaEstoqueBeforeInsert", [](T&, db::DataSet&) { app::Abort(); });
    // Each mark reaches the group at once; without the update right the change is undone.
    p.DataHandler<T, db::DataSet&>("Q_GeraSaidaEstoqueAfterPost", [](T& e, db::DataSet& d) {
        if (e.NO_Update) {
            d.CancelUpdates();
            return;
        }
        d.ApplyUpdates();
        d.CommitUpdates();
    });
}

// Show step 24: the stock output's controls follow the row's switch.
void MostraSaidaDoEstoque(TF_ParametrosVendaDetalhe& e)
{
    SaidaDoEstoque(
        e, e.Chave("GERA_ESTOQUE_IMPORTACAO_NOTA") == 1 && e.Controle<ui::DBCheckBox>("DBCheckBox63").Checked());
}

// The groups are read again each time their sheet becomes the active one.
void AtualizaGruposSaidaEstoque(TF_ParametrosVendaDetalhe& e)
{
    auto& pagina = e.Controle<ui::PageControl>("PageControl4");
    if (pagina.ActivePage() != &e.Controle<ui::TabSheet>("TabSheet23")) return;
    e.Q_GeraSaidaEstoque->Close();
    e.Q_GeraSaidaEstoque->Open();
}

PaginaDoEditor PaginaImportacaoNota()
{
    return {.nome = "Importação Nota Saída (Genérica)",
            .pesquisas = CamposPesquisaImportacaoNota(),
            .publica = PublicaImportacaoNota,
            .passos = {{24, 1, MostraSaidaDoEstoque}}};
}

}  // namespace vorda::parametros_venda
