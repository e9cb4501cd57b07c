// The "Pedido" page's order times: the job that cancels orders never added to a load, with its
// hour and the agents' own numbers of days, and the daily window in which orders may be typed,
// with the users exempt from it.
#include <cmath>
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "parametros_venda/paginas/Paginas.h"
#include "parametros_venda/paginas/UsuariosDaEmpresa.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// Reads the tick from the check box on screen rather than from the row's column, so the callers
// below follow what the user sees at that moment.
bool MarcadoPedidoHorarios(T& e, const char* caixa)
{
    return e.Controle<ui::DBCheckBox>(caixa).Checked();
}

// Finds one of the form's queries by its component name and returns it by reference, so closing or
// opening it here acts on the form's own list.
db::Query& Lista(T& e, const char* nome)
{
    return e.Controle<ui::QueryComponent>(nome);
}

// Describes the agents' exception list to the shared helpers AdicionaUsuario, NovoUsuario and
// ExcluiUsuario. The search is cut in two around the company's code: the first half ends at
// "codigo_empresa = " and depoisDaEmpresa closes the subquery and orders the result. Its "not
// exists" leaves out agents the company already has in the list, so the same agent is not offered
// twice.
const UsuariosDaEmpresa kExcecoesPorAgente{
    .consulta = "Q_ExcecaoPorAgenteVendas",
    .sequencia = "VORDA_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN",
    .chave = "ID_PARAMETROS_EXCECAO_AGT_CAN",
    .pesquisa =
        " select r.codigo_representante \"Código\" ,                                         "
        "r.nome_fantasia \"Nome\"                                                from "
        "vorda_fin.representante r, vorda_ven.v_entidade e                    where not exists (select 1  "
        "                                                                  from "
        "vorda_ven.parametros_excecao_agente_can p                            where r.codigo_representante  "
        "= p.codigo_representante                       and codigo_empresa = ",
    .depoisDaEmpresa = " )    and r.id_entidade = e.id_entidade   order by r.codigo_representante  ",
    .colunaBusca = 2,
    .pergunta = "Deseja excluir registro?",
    .iconeDaPergunta = ui::mtConfirmation,
    .coluna = "CODIGO_REPRESENTANTE",
    .completa =
        [](db::Query& lista, const db::Variant& agente) {
            // The name comes from the agents' register by the agent's code, so the row can show it
            // beside the code.
            lista.FieldByName("NOME_FANTASIA")
                .SetValue(frame_parametros::Busca("VORDA_FIN.REPRESENTANTE", "NOME_FANTASIA", "CODIGO_REPRESENTANTE",
                                                  "", agente));
        },
};

// The job's hour must be a time of day.
void ValidaHoraDoCancelamento(EditorDeHora&, const CampoHora&, const std::string& texto)
{
    // Reads two characters as a number: in "18:45", position 0 gives 18 and position 3 gives 45.
    // Characters that are not a number, such as blanks, count as 0.
    const auto parte = [&texto](std::size_t inicio) {
        try {
            return std::stoi(texto.substr(inicio, 2));
        } catch (const std::exception&) {
            return 0;
        }
    };
    // A text shorter than "hh:mm" passes here, because the field's own refusal note deals with an
    // unfinished hour. The length is tested first, so both parts are read from a text long enough
    // to hold them. "23:59" passes, while "24:00" and "12:60" go on to the warning.
    if (texto.size() < 5 || (parte(0) <= 23 && parte(3) <= 59)) return;
    ui::MessageDlg(kHoraInvalida, ui::mtWarning, ui::mbOK);
    // The abort stops the action in progress, so the refused hour goes no further.
    app::Abort();
}

// Makes the job's fields follow its check box. It serves both as the click handler and, through
// CancelamentoDaLinha, as a page step, which is why the sender is not used.
void chkCancelarAutPedidosClick(T& e, ui::Component*)
{
    const bool cancela = MarcadoPedidoHorarios(e, "chkCancelarAutPedidos");
    // The two edits also change colour, so that a disabled one looks like part of the form's
    // background. The group and its buttons below need just the enabling.
    for (const char* edicao : {"edtHorarioCancelamentoPedido", "edtDiasCancelamento"}) {
        auto& controle = e.Controle<ui::Control>(edicao);
        controle.SetEnabled(cancela);
        controle.SetColor(cancela ? ui::colors::Window : ui::colors::BtnFace);
    }
    for (const char* controle : {"grbExcecaoAgentes", "btnAdicionarExcecaoAgente", "btnExcluirExcecaoAgente"})
        e.Controle<ui::Control>(controle).SetEnabled(cancela);
}

// Each post of an agent's number of days is written at once.
void GravaExcecaoDoAgente(T& e, db::DataSet& lista)
{
    // The handler receives the general data set type, but the cached update calls belong to the
    // query. A data set of another type would raise std::bad_cast here.
    auto& consulta = dynamic_cast<db::Query&>(lista);
    // When the form may not update, the post that has just happened is thrown away from the cache
    // instead of reaching the database.
    if (e.NO_Update) {
        consulta.CancelUpdates();
        return;
    }
    if (!consulta.UpdatesPending()) return;
    // The order matters: the pending changes are applied first, and the cache is committed only
    // once that has succeeded. An exception in the first call skips the second.
    consulta.ApplyUpdates();
    consulta.CommitUpdates();
}

// The time of day of a date-time value.
double HoraDoDia(const db::Field& campo)
{
    const double valor = campo.AsFloat();
    // Taking away the whole part drops the date: 3.75 and 10.75 both give 0.75. Hours stored with
    // different dates can therefore be compared with each other.
    return valor - std::floor(valor);
}

// Shows the message and then aborts, so a caller's next check runs only when the previous one
// passed.
void Recusa(const char* mensagem, ui::MsgDlgType icone)
{
    ui::MessageDlg(mensagem, icone, ui::mbOK);
    app::Abort();
}

// Under the order-hours rule an exempt user's window must be a real window.
void Q_ExcecoesUsuarioPedidosBeforePost(T& e, db::DataSet& excecao)
{
    // With the rule switched off the window is not checked, and an exception may be posted with
    // empty hours.
    if (!MarcadoPedidoHorarios(e, "dbchkAtivaHorario")) return;
    const db::Field& inicial = excecao.FieldByName("HORARIO_INICIAL");
    const db::Field& final = excecao.FieldByName("HORARIO_FINAL");
    // Both empty checks come before the comparisons, since an empty hour has no time of day to
    // compare.
    if (inicial.IsNull())
        Recusa(
            "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por "
            "favor verifique!",
            ui::mtWarning);
    if (final.IsNull())
        Recusa(
            "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por "
            "favor verifique!",
            ui::mtWarning);
    // The window must lie within one day. From 22:00 to 06:00 the fractions are about 0.917 and
    // 0.25, so it is refused.
    if (HoraDoDia(final) < HoraDoDia(inicial))
        Recusa("Hora inicial não pode ser maior que hora final. Por favor verifique!", ui::mtError);
    if (HoraDoDia(final) == HoraDoDia(inicial))
        Recusa("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!", ui::mtError);
}

// Selects which of the dialog's three calls ExcecaoDeHorario makes.
enum class Acao { Novo, Altera, Exclui };

// One action of the exception dialog, created for it and freed afterwards; the list is read
// again whatever the dialog did.
void ExcecaoDeHorario(T& e, Acao acao)
{
    if (e.NO_Update) return;
    db::Query& lista = Lista(e, "Q_ExcecoesUsuarioPedidos");
    // Changing and deleting need a current row, so they do nothing on a closed or empty list.
    // Adding goes on, as it may create the first exception.
    if (acao != Acao::Novo && (!lista.Active() || lista.IsEmpty())) return;
    // A main row still being inserted is saved before an exception is added to it, and then put
    // back into edit so the user can carry on typing.
    if (acao == Acao::Novo && e.MainTable->State() == db::DataSetState::Insert) {
        e.Grava();
        e.MainTable->Edit();
    }
    auto* dialogo = ui::Create<TF_ParametrosVendaDetalheExcecoesHorario>(&e);
    // Shared by the normal and the failing path. It captures the dialog's pointer by reference, so
    // the caller's variable is set to null when the dialog is freed.
    const auto reabre = [&] {
        ui::FreeAndNil(dialogo);
        lista.Close();
        lista.Open();
    };
    try {
        if (acao == Acao::Novo) dialogo->NovoRegistro(lista);
        if (acao == Acao::Altera) dialogo->AlteraRegistro(lista);
        if (acao == Acao::Exclui) dialogo->ExcluiRegistro(lista, true);
    } catch (...) {
        reabre();
        // The exception is passed on after the cleanup, so an abort or a database error still
        // reaches the form.
        throw;
    }
    reabre();
}

}  // namespace

// Enables the hours, the exceptions' buttons and their grid from the rule's check box. It runs on
// the box's click and as a page step.
void HabilitaHorarioPedidos(TF_ParametrosVendaDetalhe& e)
{
    const bool ativa = MarcadoPedidoHorarios(e, "dbchkAtivaHorario");
    for (const char* controle : {"cxdbedtHoraInicial", "cxdbedtHoraFinal", "btnAdicionarHorarioPedido",
                                 "btnExcluirHorarioPedido", "btnAtualizaHorarioPedido", "cxgExcecoes"})
        e.Controle<ui::Control>(controle).SetEnabled(ativa);
}

// Gives the click handler the signature a page step needs, so loading a row and clicking the box
// share one rule.
void CancelamentoDaLinha(TF_ParametrosVendaDetalhe& e)
{
    chkCancelarAutPedidosClick(e, nullptr);
}

void ReabreExcecoesDeHorario(TF_ParametrosVendaDetalhe& e)
{
    for (const char* nome : {"Q_ExcecoesUsuarioPedidos", "Q_ExcecoesUsuarioDataEntrega"}) {
        db::Query& lista = Lista(e, nome);
        // Closing first makes the opening run the query again. For the orders' list this also
        // fires its BeforeOpen handler, which sets the company's code anew.
        lista.Close();
        lista.Open();
    }
}

std::vector<CampoHora> CamposHoraPedido()
{
    return {
        {"edtHorarioCancelamentoPedido", "DESC_HR_EXECUCAO_CANCEL_PED", "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
         ValidaHoraDoCancelamento},
    };
}

void PublicaPedidoHorarios(ui::Publisher& p)
{
    // Handlers are registered under text names, so a renamed function still needs its old name
    // here for the form to find it.
    p.DataHandler<T, ui::Component*>("chkCancelarAutPedidosClick", chkCancelarAutPedidosClick);
    p.DataHandler<T, db::DataSet&>("Q_ExcecaoPorAgenteVendasAfterInsert", [](T& e, db::DataSet& d) {
        NovoUsuario(e, kExcecoesPorAgente);
        // A new agent exception starts at 0 days, set after NovoUsuario has prepared the row.
        d.FieldByName("DIAS_CANCELAMENTO").SetAsInteger(0);
    });
    p.DataHandler<T, db::DataSet&>("Q_ExcecaoPorAgenteVendasAfterPost", GravaExcecaoDoAgente);
    p.DataHandler<T, ui::Component*>("btnAdicionarExcecaoAgenteClick",
                                     [](T& e, ui::Component*) { AdicionaUsuario(e, kExcecoesPorAgente); });
    p.DataHandler<T, ui::Component*>("btnExcluirExcecaoAgenteClick",
                                     [](T& e, ui::Component*) { ExcluiUsuario(e, kExcecoesPorAgente); });
    p.DataHandler<T, ui::Component*>("dbchkAtivaHorarioClick", [](T& e, ui::Component*) { HabilitaHorarioPedidos(e); });
    p.DataHandler<T, db::DataSet&>("Q_ExcecoesUsuarioPedidosBeforeOpen", [](T& e, db::DataSet& d) {
        dynamic_cast<db::Query&>(d).ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    });
    p.DataHandler<T, db::DataSet&>("Q_ExcecoesUsuarioPedidosAfterInsert", [](T& e, db::DataSet& d) {
        // The key is drawn from the sequence and the company filled in at insertion, before the
        // user types, so the row has both by the time it is posted.
        d.FieldByName("ID_USUARIO_EXCECAO_HORARIO")
            .SetAsFloat(frame_parametros::ProximoSequencial("VORDA_VEN.SQ_USUARIO_EXCECAO_HORARIO"));
        d.FieldByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    });
    p.DataHandler<T, db::DataSet&>("Q_ExcecoesUsuarioPedidosBeforePost", Q_ExcecoesUsuarioPedidosBeforePost);
    p.DataHandler<T, ui::Component*>("btnAdicionarHorarioPedidoClick",
                                     [](T& e, ui::Component*) { ExcecaoDeHorario(e, Acao::Novo); });
    p.DataHandler<T, ui::Component*>("btnAtualizaHorarioPedidoClick",
                                     [](T& e, ui::Component*) { ExcecaoDeHorario(e, Acao::Altera); });
    p.DataHandler<T, ui::Component*>("btnExcluirHorarioPedidoClick",
                                     [](T& e, ui::Component*) { ExcecaoDeHorario(e, Acao::Exclui); });
}

// Puts the page together for the editor: its hour field, its handlers and its steps. Among the
// steps numbered 35, the fields are enabled by the one with 1 and the lists read again by the one
// with 2.
PaginaDoEditor PaginaPedidoHorarios()
{
    return {
        .nome = "Cancelamento Pedido, Horário Digitação",
        .horas = CamposHoraPedido(),
        .publica = PublicaPedidoHorarios,
        .passos = {{32, 1, CancelamentoDaLinha}, {35, 1, HabilitaHorarioPedidos}, {35, 2, ReabreExcecoesDeHorario}},
        // The job's hour refuses an unfinished hour, when it is left, with its own message too.
        .aoCriar = [](T& e) { e.Controle<ui::DBEdit>("edtHorarioCancelamentoPedido").SetRefusalNote(kHoraInvalida); }};
}

}  // namespace vorda::parametros_venda
