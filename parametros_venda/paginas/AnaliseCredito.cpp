// The credit-analysis sheet of the "Crédito e Cobrança" page: who may ask for and approve credit
// limits in the company, whether approvals go through the bands, and the copy of these rules to
// the company's group.
#include <string>

#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "parametros_venda/paginas/UsuariosDaEmpresa.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// The search text stops right after "CODIGO_EMPRESA = " and the parenthesis that closes NOT EXISTS
// stands apart, leaving room for the company's code between them: for company 3 the end reads "=
// 3) ". The two pieces must be changed together.
const UsuariosDaEmpresa kUsuariosDoCredito{
    .consulta = "Q_AnaliseCredito",
    .sequencia = "VORDA_VEN.SQ_PERMISSAO_ANALISE_CREDITO",
    .chave = "ID_PERMISSAO_CREDITO",
    .pesquisa =
        "SELECT U.USERNAME \"Usuário\" FROM ALL_USERS U , VORDA_RH.FUNCIONARIO F   WHERE  U.USERNAME = "
        "F.USERNAME   AND NOT EXISTS (SELECT 1 FROM VORDA_VEN.PERMISSAO_ANALISE_CREDITO AC                   "
        "WHERE AC.USUARIO = U.USERNAME                   AND   AC.CODIGO_EMPRESA = ",
    .depoisDaEmpresa = ") ",
    .repetido = "Usuário Já Selecionado, Selecione Outro!",
};

// The nine controls that follow the credit-analysis switch.
constexpr const char* kControlesDaAnalise[] = {
    "btnAdicionaAnaliseCredito",
    "btnExcluiAnaliseCredito",
    "gridAnaliseCredito",
    "RG_AlcadaParaAprovacao",
    "RG_DesbloqueioManualInadimplentes",
    "RG_DesbloqueioManualInativos",
    "Grid_Alcadas",
    "Grid_UsuarioAutorizados",
    "SpB_CopiarRegrasAnaliseCredito",
};

// The switch itself is not in the list, so it stays usable to turn the analysis on again. A
// control that should follow it has only to be added by name.
void HabilitaAnalise(T& e, bool ativa)
{
    for (const char* nome : kControlesDaAnalise) e.Controle<ui::Control>(nome).SetEnabled(ativa);
}

// The bands show only where approvals go through them; the approve column otherwise.
void ExibeAlcadasAprovacao(T& e, int Exibe)
{
    auto& painel = e.Controle<ui::Panel>("Pn_AlcadaParaAprovacao");
    painel.SetVisible(Exibe == 1);
    e.Controle<ui::GridColumn>("colAprovarCredito").SetVisible(!painel.Visible());
    // The bands are closed in either case: showing them reads them afresh, and hiding them leaves
    // them closed. Closing also closes the users of the band through the bands' after-close
    // handler.
    e.Qr_Alcada_Limite_Credito->Close();
    if (painel.Visible()) e.Qr_Alcada_Limite_Credito->Open();
}

void AplicaAnaliseCredito(db::DataSet& d)
{
    d.ApplyUpdates();
    d.CommitUpdates();
}

// The company's credit rules go to every company of its head-office group through the host.
void CopiaRegrasAnaliseCredito(T& e)
{
    db::Query& usuarios = *e.Q_AnaliseCredito;
    db::Query& faixas = *e.Qr_Alcada_Limite_Credito;
    db::Query& usuariosDaFaixa = *e.Qr_Alcada_Limite_Credito_Usuario;
    // A closed list counts as empty, as the bands are while their panel is hidden.
    const auto vazia = [](db::Query& q) { return !q.Active() || q.IsEmpty(); };
    // One list with rows is enough to go on; the warning comes only when all three have none.
    if (vazia(usuarios) && vazia(faixas) && vazia(usuariosDaFaixa)) {
        ui::MessageDlg("Não existe parametrização para ser copiada.", ui::mtWarning, ui::mbOK);
        return;
    }
    // The copy runs in the database and cannot see edits still held by the form, so the company
    // row is saved first and then put back into edit.
    if (Editando(*e.MainTable)) {
        e.Grava();
        e.MainTable->Edit();
    }
    for (db::Query* lista : {&usuarios, &faixas, &usuariosDaFaixa})
        if (Editando(*lista)) {
            // Posting fires the list's after-post handler, which writes the row to the database;
            // the list then returns to edit for the user.
            lista->Post();
            lista->Edit();
        }
    // The pending edits have been saved by now, so answering no skips only the copy.
    if (ui::MessageDlg("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?",
                       ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    try {
        db::Query copia(e.MainTable->GetDatabase());
        // The block commits by itself, so a completed copy is permanent and cannot be undone by
        // cancelling the edit in the form. An error in the procedure leaves the block before its
        // COMMIT.
        copia.SQL.Add(
            "BEGIN "
            "VORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,:P_ALCADA_APROVAR_"
            "AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,:P_APROVAR_DESBLOQ_INADIMPLENTE); COMMIT; END;");
        copia.ParamByName("P_CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
        copia.ParamByName("P_ALCADA_APROVAR_AVFINANCEIRA")
            .SetAsInteger(static_cast<int>(e.Chave("ALCADA_APROVAR_AVFINANCEIRA")));
        copia.ParamByName("P_APROVAR_DESBLOQUEIO_INATIVOS")
            .SetAsInteger(static_cast<int>(e.Chave("APROVAR_DESBLOQUEIO_INATIVOS")));
        copia.ParamByName("P_APROVAR_DESBLOQ_INADIMPLENTE")
            .SetAsInteger(static_cast<int>(e.Chave("APROVAR_DESBLOQ_INADIMPLENTE")));
        copia.ExecSQL();
    } catch (const std::exception& falha) {
        // The database's own message is shown, and the return keeps the success message from
        // following it.
        ui::MessageDlg(std::string("Erro ao realizar a copia.\r") + falha.what(), ui::mtError, ui::mbOK);
        return;
    }
    ui::MessageDlg("Copia realizada com sucesso", ui::mtInformation, ui::mbOK);
}

// The record editor's delete, on the credit list for once; the editor keeps its own row.
void ExcluiUsuarioDoCredito(T& e)
{
    if (e.NO_Update || e.Q_AnaliseCredito->IsEmpty()) return;
    // The editor's row is kept aside because the delete works through MainTable, which the rest of
    // the editor expects to be the company row.
    db::Query* linha = e.MainTable;
    try {
        e.ExcluiRegistro(*e.Q_AnaliseCredito, true);
    } catch (...) {
        // The row is restored on this path too, since a refused or failed delete leaves by
        // exception; the exception then goes on to the caller.
        e.MainTable = linha;
        throw;
    }
    e.MainTable = linha;
}

}  // namespace

void PublicaAnaliseCredito(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("EvAtivaAnaliseCreditoChange", [](T& e, ui::Component*) {
        auto& paginas = e.Controle<ui::PageControl>("pgCreditoCobranca");
        // The event acts only when the credit sheet is the active one, so the bands are not read
        // while another sheet is shown.
        if (paginas.ActivePage() != &e.Controle<ui::TabSheet>("tsAnaliseCredito")) return;
        ExibeAlcadasAprovacao(e, static_cast<int>(e.Chave("ALCADA_APROVAR_AVFINANCEIRA")));
        HabilitaAnalise(e, e.Chave("ATIVAR_CONTROLE_ANALI_CREDITO") == 1);
    });
    p.DataHandler<T, ui::Component*>("chkAtivarControleAnaliseClick", [](T& e, ui::Component*) {
        // The state comes from the check box itself, so the controls follow the click without
        // waiting for the row's column.
        HabilitaAnalise(e, e.Controle<ui::DBCheckBox>("chkAtivarControleAnaliseCredito").Checked());
    });
    // The bands follow the choice once the editor drives its row (not while the form is read).
    p.DataHandler<T, ui::Component*>("RG_AlcadaParaAprovacaoClick", [](T& e, ui::Component*) {
        if (!e.MainTable) return;
        // The first option, index 0, means approval through the bands and becomes 1. Any other
        // index, including -1 for no choice, becomes 0 and hides them.
        ExibeAlcadasAprovacao(e, e.Controle<ui::DBRadioGroup>("RG_AlcadaParaAprovacao").ItemIndex() == 0 ? 1 : 0);
    });
    p.DataHandler<T, ui::Component*>("btnAdicionaAnaliseCreditoClick",
                                     [](T& e, ui::Component*) { AdicionaUsuario(e, kUsuariosDoCredito); });
    p.DataHandler<T, ui::Component*>("EvExcluirAnaliseCredityoClick",
                                     [](T& e, ui::Component*) { ExcluiUsuarioDoCredito(e); });
    p.DataHandler<T, db::DataSet&>("Q_AnaliseCreditoNewRecord", [](T& e, db::DataSet& d) {
        NovoUsuario(e, kUsuariosDoCredito);
        // Both permissions start at 0, so adding a user grants nothing until one of them is
        // marked.
        d.FieldByName("SOLICITAR_CREDITO").SetAsInteger(0);
        d.FieldByName("APROVAR_CREDITO").SetAsInteger(0);
    });
    p.DataHandler<T, db::DataSet&>("Q_AnaliseCreditoAfterPost", [](T&, db::DataSet& d) { AplicaAnaliseCredito(d); });
    p.DataHandler<T, ui::Component*>("SpB_CopiarRegrasAnaliseCreditoClick",
                                     [](T& e, ui::Component*) { CopiaRegrasAnaliseCredito(e); });
}

PaginaDoEditor PaginaAnaliseCredito()
{
    return {.nome = "Análise Crédito", .publica = PublicaAnaliseCredito};
}

}  // namespace vorda::parametros_venda
