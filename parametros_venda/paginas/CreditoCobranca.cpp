// The "Crédito e Cobrança" page: the greatest accumulation and exposure jobs with their
// companies and reprocessing dialogs, who may delete collection comments, and the due-date
// reminder.
#include <functional>
#include <string_view>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"
#include "parametros_venda/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"
#include "parametros_venda/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "parametros_venda/paginas/UsuariosDaEmpresa.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

// Used before they are defined below.
void HabilitaLembrete(TF_ParametrosVendaDetalhe& editor);

namespace {

using T = TF_ParametrosVendaDetalhe;

// Both user buttons of PublicaCredito pass this one object, so adding and deleting work from the
// same settings. The search offers only database accounts that are open and have USERS as their
// default tablespace.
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

// Asks the box on screen and not the row, so a click handler acts on what the user sees. Steps
// that need the row's own value go through e.Chave instead.
bool MarcadoCreditoCobranca(T& e, const char* caixa)
{
    return e.Controle<ui::DBCheckBox>(caixa).Checked();
}

// The names are looked up as plain ui::Control, which lets edits, buttons and check boxes share
// one list.
void Habilita(T& e, std::initializer_list<const char*> controles, bool habilitado)
{
    for (const char* nome : controles) e.Controle<ui::Control>(nome).SetEnabled(habilitado);
}

// Reads the box, so whoever sets the box from the row must do so before calling this, as
// ChavesDoCredito does.
void validarBotaoMaiorAcumulo(T& e)
{
    Habilita(e, {"btn_Empresas", "btn_Reprocessar", "edtHrExec"}, MarcadoCreditoCobranca(e, "chkAtivarAcumulo"));
}

// The same rule for the exposure job, with its own box and controls, run when that box is clicked.
void MaiorExposicao(T& e)
{
    Habilita(e, {"btn_EmpresasMEC", "btn_ReprocessarMEC", "edtHrExecMEC"},
             MarcadoCreditoCobranca(e, "chkAtivarAcumuloMEC"));
}

// A dialog of the application's for one task: created into its unit's instance (unless the
// caller did), prepared, shown, released also when showing fails.
template <class Dialogo>
void MostraDialogo(Dialogo*& instancia, const std::function<void()>& prepara = {})
{
    // The parameter is a reference to the unit's own pointer, so FreeAndNil below resets that
    // pointer too and the next click builds a fresh dialog. An instance the caller has already
    // created is used as it is.
    if (!instancia) frame_parametros::Application().CreateForm(instancia);
    try {
        // Kept inside the try so that a failure while preparing, such as a query that does not
        // open, releases the dialog as well.
        if (prepara) prepara();
        instancia->ShowModal();
    } catch (...) {
        ui::FreeAndNil(instancia);
        throw;
    }
    ui::FreeAndNil(instancia);
}

// The reminder's template: 0 or none leaves no description; an unknown one is refused with its
// code kept.
bool AutoTextoDoLembrete(EditorDePesquisa& editor, const CampoPesquisa& m)
{
    db::DataSet& linha = *editor.MainTable;
    const db::Field& codigo = linha.FieldByName(m.coluna);
    // Puts the row into edit only when it is neither in edit nor being inserted, and then writes
    // the description column, Null included.
    const auto descreve = [&linha, &m](const db::Variant& valor) {
        if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
        linha.FieldByName(m.colunaDescricao).SetValue(valor);
    };
    // An empty or zero code is a valid choice of no template: it is accepted without a query.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        descreve(db::Variant());
        return true;
    }
    const db::Variant nome =
        frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, m.busca.condicao, codigo.Value());
    // Written before the result is tested, so an unknown code also wipes the description of the
    // previous one.
    descreve(nome);
    if (!nome.IsNull()) return true;
    ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
    // PesquisaExit turns this false into an Abort, which skips the member's next step.
    return false;
}

// A switch of the blocking sheet and the controls it frees or locks: on, the first list is
// enabled and the second disabled (they wait for their own switch); off, the third is disabled.
struct Chave {
    // The published name, which need not be the box's name plus "Click":
    // chkAtivarBloqueioInadimplenciaClick belongs to the box chkAtivarBloqueioPorInadimplencia.
    const char* handler;
    const char* caixa;
    std::vector<const char*> ligados;
    // Empty for a switch that has no further switch below it, such as
    // chkAlterarSituacaoInatividade.
    std::vector<const char*> travadosAoLigar;
    // For chkAtivarBloqueioInatividade this is both lists above together, so switching it off also
    // locks DBEdit56 and btnSituacaoInativo, whatever their own switch says.
    std::vector<const char*> travadosAoDesligar;
};

// Lists the switches in two levels: one that turns a blocking or unblocking job on, and one that
// frees the customer situation the job may set. The table is built at the first call and lives
// until the program ends, which the handlers of PublicaBloqueio rely on because they keep
// references to its rows.
const std::vector<Chave>& ChavesDoBloqueioTabela()
{
    static const std::vector<Chave> chaves = {
        {"chkAtivarBloqueioInadimplenciaClick",
         "chkAtivarBloqueioPorInadimplencia",
         {"dbChkBloqueioEmRede", "DBEdit103", "DBEdit101", "edtHoraInadimplencia", "chkAlterarSituacaoInadimplencia",
          "chkExecutaBloqueioDiasUteis", "edtRotinaInadimplencia"},
         {"DBEdit3", "B_Situacao"},
         {"dbChkBloqueioEmRede", "chkAlterarSituacaoInadimplencia", "chkExecutaBloqueioDiasUteis", "DBEdit103",
          "DBEdit101", "edtHoraInadimplencia", "edtRotinaInadimplencia"}},
        {"chkAlteraSituacaoInadimplenciaClick",
         "chkAlterarSituacaoInadimplencia",
         {"DBEdit3", "B_Situacao"},
         {},
         {"DBEdit3", "B_Situacao"}},
        {"chkAtivarBloqueioInatividadeClick",
         "chkAtivarBloqueioInatividade",
         {"chkAlterarSituacaoInatividade", "edtHoraInatividade", "edtUltimaCompraRealizada", "edtQtdDiasDesbloqueado"},
         {"DBEdit56", "btnSituacaoInativo"},
         {"chkAlterarSituacaoInatividade", "edtHoraInatividade", "edtUltimaCompraRealizada", "edtQtdDiasDesbloqueado",
          "DBEdit56", "btnSituacaoInativo"}},
        {"chkAlterarSituacaoInatividadeClick",
         "chkAlterarSituacaoInatividade",
         {"DBEdit56", "btnSituacaoInativo"},
         {},
         {"DBEdit56", "btnSituacaoInativo"}},
        {"chkDesbloqueioIndadimplenciaClick",
         "chkDesbloqueioPorInadimplencia",
         {"DBCheckBox10", "DBEdit7", "chkAlterarSituacaoDesbloqueio"},
         {"DBEdit8", "SpeedButton2"},
         {"DBCheckBox10", "DBEdit7", "chkAlterarSituacaoDesbloqueio", "DBEdit8", "SpeedButton2"}},
        {"chkAlterarSituacaoDesbloqueioClick",
         "chkAlterarSituacaoDesbloqueio",
         {"DBEdit8", "SpeedButton2"},
         {},
         {"DBEdit8", "SpeedButton2"}},
    };
    return chaves;
}

// Touches only the names in the lists of the branch taken; other controls keep their state. With
// chkAtivarBloqueioInatividade on, four controls are enabled while DBEdit56 and btnSituacaoInativo
// are disabled, until the handler of chkAlterarSituacaoInatividade frees them.
void AplicaChave(T& e, const Chave& c)
{
    if (MarcadoCreditoCobranca(e, c.caixa)) {
        for (const char* nome : c.ligados) e.Controle<ui::Control>(nome).SetEnabled(true);
        for (const char* nome : c.travadosAoLigar) e.Controle<ui::Control>(nome).SetEnabled(false);
    } else {
        for (const char* nome : c.travadosAoDesligar) e.Controle<ui::Control>(nome).SetEnabled(false);
    }
}

constexpr const char* kRotinaDeInadimplencia = "VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA";

// The delinquency job runs the host's default procedure unless another is named.
void RotinaPadrao(T& e)
{
    auto& rotina = e.Controle<ui::DBEdit>("edtRotinaInadimplencia");
    // A procedure already named is kept; only an empty edit is filled.
    if (!rotina.Text().empty()) return;
    rotina.SetText(kRotinaDeInadimplencia);
    // The text goes on to the row only while the row is in edit or insert; otherwise the default
    // is merely shown in the edit.
    if (e.MainTable &&
        (e.MainTable->State() == db::DataSetState::Edit || e.MainTable->State() == db::DataSetState::Insert))
        rotina.UpdateRecord();
}

// Serves both the click on the box and the step PontualidadeDaLinha. The colour goes with the
// enabled state, so a locked hour has the grey of the button face and a free one the window
// colour.
void Pontualidade(T& e)
{
    const bool liga = MarcadoCreditoCobranca(e, "chkAtivarControlePontualidade");
    auto& hora = e.Controle<ui::Control>("edtHoraPontualidade");
    hora.SetEnabled(liga);
    hora.SetColor(liga ? ui::colors::Window : ui::colors::BtnFace);
}

// Hides the box instead of disabling it. The click handler passes the state of DBCheckBox10, and
// MostraValidacaoEmRede passes the row's DESBLOQUEIO_REDE.
void ValidacaoDeTitulosEmRede(T& e, bool visivel)
{
    e.Controle<ui::Control>("DBChkValidarExistenciaTitulosVencidos").SetVisible(visivel);
}

// The description look-up that several members of this page share.
const BuscaDescricao kSituacaoDoCliente{"vorda_fin.situacao_cliente", "descricao", "codigo_situacao", ""};

}  // namespace

// The first column, the code, is the one a search returns by default; the members below preselect
// column 2, the description, for searching. The statement does not end in "=", so no company is
// added to it.
constexpr const char* kSituacoesDoCliente =
    "SELECT codigo_situacao \"Código\", descricao \"Descrição\"  FROM vorda_fin.situacao_cliente";

// The members differ only in their controls and columns. They keep the default Descricao variant,
// so an unknown situation is not refused: its description becomes Null. The edits and buttons of
// the first three are also named in ChavesDoBloqueioTabela, and a control renamed here has to be
// renamed there.
std::vector<CampoPesquisa> CamposPesquisaBloqueio()
{
    return {
        CampoPesquisa{.edicao = "DBEdit3",
                      .coluna = "CODIGO_SITUACAO",
                      .botao = "B_Situacao",
                      .pesquisa = kSituacoesDoCliente,
                      .colunaBusca = 2,
                      .busca = kSituacaoDoCliente,
                      .colunaDescricao = "descricao_situacao"},
        CampoPesquisa{.edicao = "DBEdit8",
                      .coluna = "CODIGO_SITUACAO_DESBLOQUEIO",
                      .botao = "SpeedButton2",
                      .pesquisa = kSituacoesDoCliente,
                      .colunaBusca = 2,
                      .busca = kSituacaoDoCliente,
                      .colunaDescricao = "descricao_situacao_desbloqueio"},
        CampoPesquisa{.edicao = "DBEdit56",
                      .coluna = "CODIGO_SITUACAO_INATIVO",
                      .botao = "btnSituacaoInativo",
                      .pesquisa = kSituacoesDoCliente,
                      .colunaBusca = 2,
                      .busca = kSituacaoDoCliente,
                      .colunaDescricao = "descricao_situacao_inativo"},
        CampoPesquisa{.edicao = "DBEdit83",
                      .coluna = "COD_SIT_CLI_PRECAD",
                      .botao = "btn_sitcliprecad",
                      .pesquisa = kSituacoesDoCliente,
                      .colunaBusca = 2,
                      .busca = kSituacaoDoCliente,
                      .colunaDescricao = "desc_sit_cli_precad"},
    };
}

// Each row gives the edit, its text column, its numeric column and the member's check, in that
// order. The check is empty, so HoraExit converts the cleaned text straight away.
std::vector<CampoHora> CamposHoraBloqueio()
{
    return {
        {"edtHoraPontualidade", "DESC_HR_EXECUCAO_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE", {}},
        {"edtHoraInadimplencia", "DESC_HR_EXECUCAO_INADIMPLE", "HORA_BLOQUEIO_INADIMPLENCIA", {}},
        {"edtHoraInatividade", "DESC_HR_EXECUCAO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE", {}},
    };
}

void PublicaBloqueio(ui::Publisher& p)
{
    // The reference captured here stays valid because the table is static; a table built for this
    // call alone would leave the handlers with dangling references.
    for (const Chave& c : ChavesDoBloqueioTabela())
        p.DataHandler<T, ui::Component*>(c.handler, [&c](T& e, ui::Component*) {
            // The names are compared through string_view because == on two const char* would
            // compare addresses. RotinaPadrao does not ask for the box's state, so an empty
            // procedure name is filled in when the switch goes off as well as on.
            if (std::string_view(c.caixa) == "chkAtivarBloqueioPorInadimplencia") RotinaPadrao(e);
            AplicaChave(e, c);
        });
    p.DataHandler<T, ui::Component*>("chkAtivarControlePontualidadeClick",
                                     [](T& e, ui::Component*) { Pontualidade(e); });
    p.DataHandler<T, ui::Component*>("DBCheckBox10Click", [](T& e, ui::Component*) {
        ValidacaoDeTitulosEmRede(e, MarcadoCreditoCobranca(e, "DBCheckBox10"));
    });
    // Entering the edit while it is empty brings the default back, so a user who cleared the name
    // finds it again on the next visit.
    p.DataHandler<T, ui::Component*>("edtRotinaInadimplenciaEnter", [](T& e, ui::Component*) { RotinaPadrao(e); });
}

// The two blocking switches take the row's state again, after the handlers of the show.
void ChavesDoBloqueio(TF_ParametrosVendaDetalhe& e)
{
    // Listed twice among the page's steps, so it must give the same result when repeated; it does,
    // since it depends on the row's values alone.
    e.Controle<ui::DBCheckBox>("chkAtivarBloqueioPorInadimplencia")
        .SetChecked(e.Chave("PROCESSA_BLOQUEIO_AUTOMATICO") == 1);
    e.Controle<ui::DBCheckBox>("chkAtivarBloqueioInatividade")
        .SetChecked(e.Chave("PROCESSA_BLOQUEIO_INATIVIDADE") == 1);
}

void OutrosControlesDoBloqueio(TF_ParametrosVendaDetalhe& e)
{
    e.Controle<ui::DBCheckBox>("DBCheckBox4").SetChecked(e.Chave("bloqueio_cliente_altera") == 1);
}

// Takes the row's value and not the box, so it does not matter whether DBCheckBox10 has been
// refreshed yet.
void MostraValidacaoEmRede(TF_ParametrosVendaDetalhe& e)
{
    ValidacaoDeTitulosEmRede(e, e.Chave("DESBLOQUEIO_REDE") == 1);
}

// Works from the box as it stands, so the box must already show the row's value when this step
// runs.
void PontualidadeDaLinha(TF_ParametrosVendaDetalhe& e)
{
    Pontualidade(e);
}

std::vector<CampoPesquisa> CamposPesquisaCredito()
{
    // The condition in busca repeats the one in the search statement, ID_PROCESSO_NOTIFICACAO = 1,
    // so a typed code is held to the same templates that the dialog offers; change both together.
    // The message is shown by AutoTextoDoLembrete itself, as PesquisaExit shows none for the
    // Propria variant.
    const CampoPesquisa autoTexto{
        .edicao = "edtAutoTextoLembrete",
        .coluna = "ID_AUTO_TEXTO",
        .botao = "btnAutoTextoLembrete",
        .pesquisa =
            "SELECT /*PRG #4087*/ ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",                      "
            "    "
            " "
            "ATXT.ASSUNTO \"Assunto\"                       FROM VORDA.AUTO_TEXTO ATXT                       WHERE "
            "ATXT.ID_PROCESSO_NOTIFICACAO = 1            ORDER BY ATXT.ID_AUTO_TEXTO ASC                  ",
        .colunaBusca = 2,
        .f3Guardado = true,
        .saida = SaidaPesquisa::Propria,
        .busca = {"VORDA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 1"},
        .colunaDescricao = "desc_auto_texto_titulo",
        .mensagem = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.",
        .propria = AutoTextoDoLembrete,
    };
    return {autoTexto};
}

// These edits are also enabled and disabled by name, in validarBotaoMaiorAcumulo, MaiorExposicao
// and HabilitaLembrete.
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
        // Created here and not in MostraDialogo because the read-only flag has to be set on the
        // instance first; MostraDialogo then finds the pointer filled and creates no second one.
        auto& dialogo = *frame_parametros::Application().CreateForm(F_ParametrosVendaDetalheParticipaCreditoCobranca);
        dialogo.SomenteLeitura = e.NO_Update;
        // The query is opened as the preparation step, so the dialog is released if opening it
        // fails.
        MostraDialogo(F_ParametrosVendaDetalheParticipaCreditoCobranca,
                      [&dialogo] { dialogo.Q_EmpresaFilial->Open(); });
    });
    p.DataHandler<T, ui::Component*>("btn_ReprocessarClick", [](T&, ui::Component*) {
        MostraDialogo(F_ParametrosVendaDetalheReprocessarMaiorAcumulo);
    });
    p.DataHandler<T, ui::Component*>("btn_ReprocessarMECClick", [](T&, ui::Component*) {
        MostraDialogo(F_ParametrosVendaDetalheReprocessarMaiorExposicao);
    });
    // While the page is in use the box decides; when the row is shown, HabilitaUsuariosDaCobranca
    // sets the same buttons from the row.
    p.DataHandler<T, ui::Component*>("DBPermiteOutroExcluirClick", [](T& e, ui::Component*) {
        Habilita(e, {"btn_Add_Usuario", "btn_Del_Usuario"}, MarcadoCreditoCobranca(e, "DBPermiteOutroExcluir"));
    });
    p.DataHandler<T, ui::Component*>("btn_Add_UsuarioClick",
                                     [](T& e, ui::Component*) { AdicionaUsuario(e, kUsuariosDaCobranca); });
    p.DataHandler<T, ui::Component*>("btn_Del_UsuarioClick",
                                     [](T& e, ui::Component*) { ExcluiUsuario(e, kUsuariosDaCobranca); });
    p.DataHandler<T, ui::Component*>("chkJobClick", [](T& e, ui::Component*) { HabilitaLembrete(e); });
}

// The greatest-accumulation switch takes the row's state explicitly, with its controls.
void ChavesDoCredito(TF_ParametrosVendaDetalhe& e)
{
    // The box is set before the call below, which reads it to enable or lock the job's controls.
    e.Controle<ui::DBCheckBox>("chkAtivarAcumulo").SetChecked(e.Chave("PROCESSA_MAIOR_ACUMULO") == 1);
    validarBotaoMaiorAcumulo(e);
}

void HabilitaUsuariosDaCobranca(TF_ParametrosVendaDetalhe& e)
{
    Habilita(e, {"btn_Add_Usuario", "btn_Del_Usuario"}, e.Chave("BO_PERMITE_OUTROS_EXCLUIR") == 1);
}

// Runs both as a step of the page and on each click of chkJob, and takes the box's state in both
// cases. It is declared near the top because PublicaCredito uses it before this point.
void HabilitaLembrete(TF_ParametrosVendaDetalhe& e)
{
    const bool liga = MarcadoCreditoCobranca(e, "chkJob");
    Habilita(e, {"edtHoraLembreteTitulo", "edtAutoTextoLembrete", "btnAutoTextoLembrete"}, liga);
    // Only the two edits change colour; the button shows its state through being enabled or not.
    for (const char* edicao : {"edtHoraLembreteTitulo", "edtAutoTextoLembrete"})
        e.Controle<ui::Control>(edicao).SetColor(liga ? ui::colors::Window : ui::colors::BtnFace);
}

// The blocking sheet's members and then the other sheets'.
template <class M>
std::vector<M> DoBloqueioEDoCredito(std::vector<M> bloqueio, const std::vector<M>& credito)
{
    // The first list arrives by value, so the second is appended to a local copy and the blocking
    // sheet's members stay in front. The template serves both the look-up and the hour members.
    bloqueio.insert(bloqueio.end(), credito.begin(), credito.end());
    return bloqueio;
}

// Puts the page together from its two halves. The look-up and hour members are handed over as
// data: the publica function below binds only the click and enter handlers, not the exit and key
// handlers of those members. ChavesDoBloqueio stands among the steps twice, the second time as the
// last entry, so that the blocking switches take the row's values once more.
PaginaDoEditor PaginaCreditoCobranca()
{
    return {.nome = "Crédito e Cobrança",
            .pesquisas = DoBloqueioEDoCredito(CamposPesquisaBloqueio(), CamposPesquisaCredito()),
            .horas = DoBloqueioEDoCredito(CamposHoraBloqueio(), CamposHoraCredito()),
            .publica =
                [](ui::Publisher& p) {
                    PublicaBloqueio(p);
                    PublicaCredito(p);
                },
            .passos = {{4, 1, ChavesDoCredito},
                       {4, 2, ChavesDoBloqueio},
                       {14, 1, HabilitaUsuariosDaCobranca},
                       {15, 1, OutrosControlesDoBloqueio},
                       {22, 1, MostraValidacaoEmRede},
                       {30, 2, HabilitaLembrete},
                       {33, 2, PontualidadeDaLinha},
                       {45, 1, ChavesDoBloqueio}}};
}

}  // namespace vorda::parametros_venda
