// The "Crédito e Cobrança" page: the greatest accumulation and exposure jobs with their
// companies and reprocessing dialogs, who may delete collection comments, and the due-date
// reminder.
#include <functional>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheAbas.h"
#include "parametros_venda/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"
#include "parametros_venda/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"
#include "parametros_venda/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"
#include "parametros_venda/UsuariosDaEmpresa.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// Shared by the add and the delete button of the collection users, so both work on the same query.
// The search lists only open accounts whose default tablespace is USERS.
const UsuariosDaEmpresa kUsuariosDaCobranca{
    .consulta = "QParametroUsuarioCobranca",
    .pesquisa =
        "SELECT USERNAME \"Usuário\" FROM DBA_USERS U WHERE U.ACCOUNT_STATUS = 'OPEN' AND U.DEFAULT_TABLESPACE = "
        "'USERS' ",
    .nomeiaEmpresa = false,
    .operador = 2,
    .pergunta = "Você tem certeza que deseja excluir o registro?",
    .iconeDaPergunta = ui::mtConfirmation,
};

// Reads the box on screen, not the column behind it, so a click handler gets the state the user
// has just set.
bool Marcado(T& e, const char* caixa)
{
    return e.Controle<ui::DBCheckBox>(caixa).Checked();
}

// Finds the controls by their form names; renaming one in the form means changing the lists passed
// here too.
void Habilita(T& e, std::initializer_list<const char*> controles, bool habilitado)
{
    for (const char* nome : controles) e.Controle<ui::Control>(nome).SetEnabled(habilitado);
}

// Called on a click and also from ChavesDoCredito, so the companies button, the reprocessing
// button and the hour follow the box both while editing and when the stored value is loaded.
void validarBotaoMaiorAcumulo(T& e)
{
    Habilita(e, {"btn_Empresas", "btn_Reprocessar", "edtHrExec"}, Marcado(e, "chkAtivarAcumulo"));
}

void MaiorExposicao(T& e)
{
    Habilita(e, {"btn_EmpresasMEC", "btn_ReprocessarMEC", "edtHrExecMEC"}, Marcado(e, "chkAtivarAcumuloMEC"));
}

// A dialog of the application's for one task: created into its unit's instance (unless the
// caller did), prepared, shown, released also when showing fails.
template <class Dialogo>
void MostraDialogo(Dialogo*& instancia, const std::function<void()>& prepara = {})
{
    // The instance is taken by reference: a null one is created here, while one the caller has
    // already created and set up is used as it is.
    if (!instancia) frame_parametros::Application().CreateForm(instancia);
    try {
        // Preparation runs inside the try, so a query that fails to open releases the dialog just
        // as a failed ShowModal does.
        if (prepara) prepara();
        instancia->ShowModal();
    } catch (...) {
        ui::FreeAndNil(instancia);
        throw;
    }
    // Clearing the pointer as well as freeing the form makes the next click create a new dialog
    // instead of reusing a released one.
    ui::FreeAndNil(instancia);
}

// The reminder's template: 0 or none leaves no description; an unknown one is refused with its
// code kept.
bool AutoTextoDoLembrete(EditorDePesquisa& editor, const CampoPesquisa& m)
{
    db::DataSet& linha = *editor.MainTable;
    const db::Field& codigo = linha.FieldByName(m.coluna);
    // Puts the row into edit mode only when it is not there yet, then writes the description
    // column; a null value empties it.
    const auto descreve = [&linha, &m](const db::Variant& valor) {
        if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
        linha.FieldByName(m.colunaDescricao).SetValue(valor);
    };
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        descreve(db::Variant());
        return true;
    }
    // The condition is part of the lookup, so a code that exists under another notification
    // process counts as unknown. Code 7 stored with process 2, for example, gives null, an empty
    // description, the warning and false.
    const db::Variant nome =
        frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, m.busca.condicao, codigo.Value());
    // Written before the result is tested, so an unknown code also removes the description left by
    // the previous one.
    descreve(nome);
    if (!nome.IsNull()) return true;
    ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
    return false;
}

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaCredito()
{
    CampoPesquisa autoTexto;
    autoTexto.edicao = "edtAutoTextoLembrete";
    autoTexto.coluna = "ID_AUTO_TEXTO";
    autoTexto.botao = "btnAutoTextoLembrete";
    // This search and the lookup in busca both demand ID_PROCESSO_NOTIFICACAO = 1. Change them
    // together, or the dialog could offer a template that AutoTextoDoLembrete then refuses.
    autoTexto.pesquisa =
        "SELECT /*PRG #4087*/ ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",                          "
        " "
        "ATXT.ASSUNTO \"Assunto\"                       FROM VORDA.AUTO_TEXTO ATXT                       WHERE "
        "ATXT.ID_PROCESSO_NOTIFICACAO = 1            ORDER BY ATXT.ID_AUTO_TEXTO ASC                  ";
    autoTexto.colunaBusca = 2;
    autoTexto.f3Guardado = true;
    autoTexto.saida = SaidaPesquisa::Q;
    autoTexto.busca = {"VORDA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 1"};
    autoTexto.colunaDescricao = "desc_auto_texto_titulo";
    autoTexto.mensagem = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.";
    // AutoTextoDoLembrete takes its column, lookup, description column and message from this same
    // record, so those values have to be filled in for it to work.
    autoTexto.propria = AutoTextoDoLembrete;
    return {autoTexto};
}

std::vector<CampoHora> CamposHoraCredito()
{
    return {
        {"edtHrExec", "DESC_HR_EXECUCAO_MAC", "HR_EXECUCAO_MAIOR_ACUMULO", {}},
        {"edtHrExecMEC", "DESC_HR_EXECUCAO_MEC", "HR_EXECUCAO_MAIOR_EXPOSICAO", {}},
        {"edtHoraLembreteTitulo", "DESC_HORA_NOTIF_LEMBRETE_TIT", "HORA_NOTIFICACAO_LEMBRETE_TIT", {}},
    };
}

void PublicaCredito(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("chkAtivarAcumuloClick",
                                     [](T& e, ui::Component*) { validarBotaoMaiorAcumulo(e); });
    p.DataHandler<T, ui::Component*>("chkAtivarAcumuloMECClick", [](T& e, ui::Component*) { MaiorExposicao(e); });
    p.DataHandler<T, ui::Component*>("btn_EmpresasClick", [](T& e, ui::Component*) {
        // Created here and not in MostraDialogo because SomenteLeitura has to be set first, from
        // the editor's NO_Update. MostraDialogo then finds the instance present and skips its own
        // creation; the reference stays valid during the preparation, which runs before the
        // release.
        auto& dialogo = *frame_parametros::Application().CreateForm(F_ParametrosVendaDetalheParticipaCreditoCobranca);
        dialogo.SomenteLeitura = e.NO_Update;
        MostraDialogo(F_ParametrosVendaDetalheParticipaCreditoCobranca,
                      [&dialogo] { dialogo.Q_EmpresaFilial->Open(); });
    });
    p.DataHandler<T, ui::Component*>("btn_ReprocessarClick", [](T&, ui::Component*) {
        MostraDialogo(F_ParametrosVendaDetalheReprocessarMaiorAcumulo);
    });
    p.DataHandler<T, ui::Component*>("btn_ReprocessarMECClick", [](T&, ui::Component*) {
        MostraDialogo(F_ParametrosVendaDetalheReprocessarMaiorExposicao);
    });
    p.DataHandler<T, ui::Component*>("DBPermiteOutroExcluirClick", [](T& e, ui::Component*) {
        // Enables the same two buttons as HabilitaUsuariosDaCobranca, but from the box on screen,
        // since the click may not have reached the stored value yet.
        Habilita(e, {"btn_Add_Usuario", "btn_Del_Usuario"}, Marcado(e, "DBPermiteOutroExcluir"));
    });
    p.DataHandler<T, ui::Component*>("btn_Add_UsuarioClick",
                                     [](T& e, ui::Component*) { AdicionaUsuario(e, kUsuariosDaCobranca); });
    p.DataHandler<T, ui::Component*>("btn_Del_UsuarioClick",
                                     [](T& e, ui::Component*) { ExcluiUsuario(e, kUsuariosDaCobranca); });
    p.DataHandler<T, ui::Component*>("chkJobClick", [](T& e, ui::Component*) { HabilitaLembrete(e); });
}

void ChavesDoCredito(TF_ParametrosVendaDetalhe& e)
{
    // Only a stored 1 checks the box; another value clears it. The box must be set before
    // validarBotaoMaiorAcumulo runs, because that function reads the box and not the row.
    e.Controle<ui::DBCheckBox>("chkAtivarAcumulo").SetChecked(e.Chave("PROCESSA_MAIOR_ACUMULO") == 1);
    validarBotaoMaiorAcumulo(e);
}

void HabilitaUsuariosDaCobranca(TF_ParametrosVendaDetalhe& e)
{
    // Works from the row's stored value, so it does not depend on the check box having been
    // loaded.
    Habilita(e, {"btn_Add_Usuario", "btn_Del_Usuario"}, e.Chave("BO_PERMITE_OUTROS_EXCLUIR") == 1);
}

void HabilitaLembrete(TF_ParametrosVendaDetalhe& e)
{
    // Also the handler of chkJobClick, so loading and clicking give the same result.
    const bool liga = Marcado(e, "chkJob");
    Habilita(e, {"edtHoraLembreteTitulo", "edtAutoTextoLembrete", "btnAutoTextoLembrete"}, liga);
    // The two edits also change colour, to the button-face grey when the reminder is off; the
    // search button is only disabled.
    for (const char* edicao : {"edtHoraLembreteTitulo", "edtAutoTextoLembrete"})
        e.Controle<ui::Control>(edicao).SetColor(liga ? ui::colors::Window : ui::colors::BtnFace);
}

}  // namespace vorda::parametros_venda
