// The approval bands of the credit-analysis sheet: value bands shared by every company, each with
// the users authorised to approve or endorse within it. Both lists are written at once.
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// "S" once a band user was refused, so that confirming the same value again is not checked again.
std::string ValidacaoUsuarioFalhou = "N";

// Blanks alone count as empty, so a cell holding only spaces is refused just like a null.
bool Vazio(const db::Field& campo)
{
    return campo.IsNull() || text::Trim(campo.AsString()).empty();
}

// Control does not come back from here, so the callers' checks need no return after a refusal. Any
// state that has to record the refusal must be set before the call, as ValidaUsuarioAlcada does
// with its flag.
[[noreturn]] void Recusa(const std::string& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    app::Abort();
}

// Without the update right neither list changes, whatever reaches it past its disabled grid.
void ExigeAlteracao(T& e)
{
    if (e.NO_Update) app::Abort();
}

// The lists hold their changes until this runs: ApplyUpdates sends them to the database and
// CommitUpdates then clears them from the pending set, so the two calls must keep this order.
void AplicaAlcadas(db::DataSet& d)
{
    d.ApplyUpdates();
    d.CommitUpdates();
}

// A band or band user posted while the company row is edited saves the row first, so that the
// row's rules may refuse the post.
void GravaLinhaPrimeiro(T& e)
{
    // Only the Edit state triggers the save; while the row is browsed or being inserted, the post
    // goes on without it.
    if (e.MainTable->State() != db::DataSetState::Edit) return;
    e.Grava();
    // The row goes back into edit after the save, so the user can carry on changing it.
    e.MainTable->Edit();
}

// The two lists as datasets (the query components are components too).
db::DataSet& Faixas(T& e)
{
    return *e.Qr_Alcada_Limite_Credito;
}

db::DataSet& UsuariosDaFaixa(T& e)
{
    return *e.Qr_Alcada_Limite_Credito_Usuario;
}

// Active is tested first, so a closed list counts as having no band and is not asked for its rows.
bool TemFaixa(T& e)
{
    return Faixas(e).Active() && !Faixas(e).IsEmpty();
}

// Null when there is no current band. Passed as the parameter of an SQL equality, a null matches
// no row, so the users' list then opens empty.
db::Variant FaixaAtual(T& e)
{
    return TemFaixa(e) ? Faixas(e).FieldByName("ID_ALCADA_LIMITE_CREDITO").Value() : db::Variant();
}

// Removal of a row of either list after the question, written at once, then the list read again.
void ExcluiDaLista(db::DataSet& lista)
{
    if (ui::MessageDlg("Deseja excluir registro?", ui::mtWarning, ui::mbYesNo) != ui::mrYes) return;
    lista.Delete();
    // The deletion is still only pending at this point and has to be written before Close. For the
    // bands, closing and reopening also fires their own handlers, which close the users' list and
    // the operations and fill them again.
    AplicaAlcadas(lista);
    lista.Close();
    lista.Open();
}

// ---- Bands

// The limits count on both sides: a band that touches another overlaps it; a band never
// collides with itself.
bool ExisteSobreposicaoFaixaAlcada(T& e, db::DataSet& faixa)
{
    db::Query consulta(e.MainTable->GetDatabase());
    // The first pair of tests asks whether a new limit falls inside a stored band, the second
    // whether a stored limit falls inside the new one. With 100 to 200 stored, 200 to 300 is
    // caught by the first pair because BETWEEN includes the ends. 50 to 300 has neither end inside
    // and is caught only by the second, since 100 lies between 50 and 300. 201 to 300 passes.
    for (const char* linha :
         {"select id_alcada_limite_credito", ",    valor_inicial", ",    valor_final",
          " from vorda_ven.alcada_limite_credito",
          " where ((:valor_inicial between valor_inicial and valor_final or :valor_final between valor_inicial and "
          "valor_final)",
          "     or (valor_inicial between :valor_inicial and :valor_final or valor_final between :valor_inicial and "
          ":valor_final))",
          "   and id_alcada_limite_credito <> :id_alcada_limite_credito"})
        consulta.SQL.Add(linha);
    consulta.ParamByName("valor_inicial").SetAsFloat(faixa.FieldByName("VALOR_INICIAL").AsFloat());
    consulta.ParamByName("valor_final").SetAsFloat(faixa.FieldByName("VALOR_FINAL").AsFloat());
    // A new band already has its key here, taken from the sequence by the after-insert handler.
    // For an edited band the key leaves its own stored row out of the search.
    consulta.ParamByName("id_alcada_limite_credito")
        .SetAsFloat(faixa.FieldByName("ID_ALCADA_LIMITE_CREDITO").AsFloat());
    consulta.Open();
    return !consulta.IsEmpty();
}

// Runs before a band is posted, and each refusal aborts that post. The order matters: the
// comparison and the overlap query need both limits filled in, and the company row is saved last
// so that a refused band does not cause a save.
void FaixaAntesDeGravar(T& e, db::DataSet& faixa)
{
    ExigeAlteracao(e);
    const db::Field& inicial = faixa.FieldByName("VALOR_INICIAL");
    const db::Field& final_ = faixa.FieldByName("VALOR_FINAL");
    if (Vazio(inicial)) Recusa("Atenção! É obrigatório informar o Valor Inicial da Alçada.");
    if (Vazio(final_)) Recusa("Atenção! É obrigatório informar o Valor Final da Alçada.");
    // Equal limits are accepted: 500 to 500 passes, 500 to 499 is refused.
    if (inicial.AsFloat() > final_.AsFloat())
        Recusa("Atenção! O Valor Final [ " + final_.AsString() + " ] não pode ser Menor que Valor Inicial [ " +
               inicial.AsString() + " ].");
    if (ExisteSobreposicaoFaixaAlcada(e, faixa))
        Recusa("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!");
    GravaLinhaPrimeiro(e);
}

// A band that still has users stays.
void ExcluiFaixa(T& e)
{
    ExigeAlteracao(e);
    db::DataSet& usuarios = UsuariosDaFaixa(e);
    // The test looks at the loaded users' list, which follows the current band through the
    // after-scroll handler.
    if (usuarios.Active() && !usuarios.IsEmpty()) Recusa("Existe Usuários Autorizados Cadastrado para essa faixa.");
    if (TemFaixa(e)) ExcluiDaLista(Faixas(e));
}

// The operations a band user may have: approval or endorsement.
void AbreOperacoes(T& e)
{
    auto& operacoes = e.Controle<ui::MemTableComponent>("QR_TipoOperacao");
    // The table is filled by hand, so a second call while it is open would append the same two
    // operations again. The bands' after-close handler closes it, and the next opening fills it
    // anew.
    if (operacoes.Active()) return;
    operacoes.Open();
    operacoes.AppendRecord({db::Variant::String("A"), db::Variant::String("Aprovação")});
    operacoes.AppendRecord({db::Variant::String("V"), db::Variant::String("Visto")});
}

void FaixasAbertas(T& e, db::DataSet& faixas)
{
    // This changes only how the limits are shown; the stored values keep their own precision.
    for (const char* coluna : {"VALOR_INICIAL", "VALOR_FINAL"})
        faixas.FieldByName(coluna).DisplayFormat = "##,###,##0.00";
    AbreOperacoes(e);
}

// Each band shows its own users.
void ReabreUsuariosDaFaixa(T& e, db::DataSet& faixas)
{
    // While the bands' controls are disabled, code may be moving through the rows, and the users
    // are not read again at each step.
    if (faixas.ControlsDisabled()) return;
    // Open has no effect on a list that is already open, so it is closed first. The reopening runs
    // the before-open handler, which passes the key of the band now current.
    UsuariosDaFaixa(e).Close();
    UsuariosDaFaixa(e).Open();
}

// ---- Users of a band

// An existing database user with an employee record, listed once per band.
void ValidaUsuarioAlcada(T& e, const std::string& Usuario)
{
    // An empty name passes here because the before-post handler refuses it with its own message.
    if (Usuario.empty()) return;
    db::Query usuario(e.MainTable->GetDatabase());
    for (const char* linha :
         {"select u.username  ", "   ,   f.nome     ", "  from all_users u           ", "   ,  vorda_rh.funcionario f ",
          "  where u.username        = f.username ", "    and f.username        is not null ",
          "    and upper(f.username) = upper(:username) "})
        usuario.SQL.Add(linha);
    usuario.ParamByName("username").SetAsString(Usuario);
    usuario.Open();
    if (usuario.IsEmpty()) {
        // The flag is set before the refusal because Recusa does not return.
        ValidacaoUsuarioFalhou = "S";
        Recusa("Usuário não cadastrado!");
    }
    db::DataSet& usuarios = UsuariosDaFaixa(e);
    db::Query repetido(e.MainTable->GetDatabase());
    for (const char* linha : {"select usuario                                           ",
                              "  from vorda_ven.alcada_limite_credito_usuario           ",
                              "  where upper(usuario)                = upper(:usuario)  ",
                              "    and id_alcada_limite_credito      =:id_alcada_limite_credito  ",
                              "    and id_alcada_limite_credito_usuar<>:id_alcada_limite_credito_usuar  "})
        repetido.SQL.Add(linha);
    repetido.ParamByName("usuario").SetAsString(Usuario);
    repetido.ParamByName("id_alcada_limite_credito").SetValue(FaixaAtual(e));
    // The row's own key is left out, so posting an edited user again does not find itself as a
    // duplicate. A new row has its key from UsuarioInserido by then.
    repetido.ParamByName("id_alcada_limite_credito_usuar")
        .SetValue(usuarios.FieldByName("ID_ALCADA_LIMITE_CREDITO_USUAR").Value());
    repetido.Open();
    if (repetido.IsEmpty()) return;
    ValidacaoUsuarioFalhou = "S";
    db::DataSet& faixa = Faixas(e);
    Recusa("Usuário " + Usuario + " já cadastrado para a faixa " + faixa.FieldByName("VALOR_INICIAL").AsString() +
           " a " + faixa.FieldByName("VALOR_FINAL").AsString() + "!");
}

// A user of the current band chosen in the search dialog (only those not in it yet).
void AdicionaUsuarioAlcada(T& e)
{
    ExigeAlteracao(e);
    db::DataSet& usuarios = UsuariosDaFaixa(e);
    // Inserting before the search matters: the before-insert handler posts a band still being
    // inserted, and the after-insert one fills the key, the band and the default operation. A row
    // already in edit or insert is used as it is.
    if (usuarios.State() == db::DataSetState::Browse) usuarios.Insert();
    const db::Variant escolhido = frame_parametros::F_PesquisaGlobalXE->Open(
        "select u.username \"Usuário\"     ,   f.nome \"Nome\"           from all_users u              ,  "
        "vorda_rh.funcionario f   where u.username = f.username     and f.username  is not null     and not exists "
        "(select 1                                   from vorda_ven.alcada_limite_credito_usuario                  "
        "     where usuario= f.username                                             and id_alcada_limite_credito "
        "=" +
            FaixaAtual(e).AsString() + " ) ",
        1, 1, 1, frame_parametros::pgWordSearch);
    // Leaving the search without a choice drops the row opened above, so no user row without a
    // name stays in the list.
    if (escolhido.IsNull()) {
        usuarios.Cancel();
        return;
    }
    usuarios.FieldByName("USUARIO").SetValue(escolhido);
    // The post goes through UsuarioAntesDeGravar, so the chosen user meets the same checks as a
    // typed one, and the after-post handler writes it.
    usuarios.Post();
}

void NovoUsuarioDaFaixa(T& e)
{
    ExigeAlteracao(e);
    // A band still being inserted is posted, and so written, before it gets its first user. If its
    // limits are refused, the abort stops the new user row as well.
    if (Faixas(e).State() == db::DataSetState::Insert) Faixas(e).Post();
}

void UsuarioInserido(T& e, db::DataSet& usuarios)
{
    usuarios.FieldByName("ID_ALCADA_LIMITE_CREDITO_USUAR")
        .SetAsFloat(frame_parametros::ProximoSequencial("VORDA_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR"));
    // Approval is the starting operation; the user may change it in the grid.
    usuarios.FieldByName("OPERACAO").SetAsString("A");
    usuarios.FieldByName("ID_ALCADA_LIMITE_CREDITO").SetValue(FaixaAtual(e));
    ValidacaoUsuarioFalhou = "N";
}

// The user is checked here as well as in the cell because rows also arrive from the search dialog
// and from the operation column. The company row is saved only after all the checks have passed.
void UsuarioAntesDeGravar(T& e, db::DataSet& usuarios)
{
    ExigeAlteracao(e);
    if (Vazio(usuarios.FieldByName("USUARIO"))) Recusa("Atenção! É obrigatório informar o Usuário.");
    if (Vazio(usuarios.FieldByName("OPERACAO"))) Recusa("Atenção! É obrigatório informar a Operação.");
    ValidaUsuarioAlcada(e, usuarios.FieldByName("USUARIO").AsString());
    GravaLinhaPrimeiro(e);
}

// Typing into the user cell edits the row; a new value is checked again.
void UsuarioDigitado(T& e)
{
    ValidacaoUsuarioFalhou = "N";
    db::DataSet& usuarios = UsuariosDaFaixa(e);
    // Only a browsed row needs this; one being inserted or edited keeps its state.
    if (usuarios.State() == db::DataSetState::Browse) usuarios.Edit();
}

// A user typed into the cell is checked (whatever its case) and the row posted.
void ValidaCelulaUsuario(T& e, db::Variant& valor)
{
    db::DataSet& usuarios = UsuariosDaFaixa(e);
    // After an unknown name is refused the flag is "S", so confirming the unchanged cell returns
    // here without a second message. Typing again sets it to "N" and the next confirmation is
    // checked.
    if (ValidacaoUsuarioFalhou != "N" || !Editando(usuarios)) return;
    const std::string digitado = valor.IsNull() ? std::string() : valor.AsString();
    if (!digitado.empty()) ValidaUsuarioAlcada(e, digitado);
    if (Vazio(usuarios.FieldByName("USUARIO"))) usuarios.FieldByName("USUARIO").SetAsString(digitado);
    // The post runs the before-post checks, so the user is looked up once more there.
    usuarios.Post();
}

}  // namespace

// Ties the functions above to the form's events by name. Opening or scrolling the bands reloads
// the users, inserting fills the keys, the before-post handlers check and the after-post ones
// write.
void PublicaAlcadas(ui::Publisher& p)
{
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_CreditoAfterInsert", [](T&, db::DataSet& d) {
        d.FieldByName("ID_ALCADA_LIMITE_CREDITO")
            .SetAsFloat(frame_parametros::ProximoSequencial("VORDA_VEN.SQ_ALCADA_LIMITE_CREDITO"));
    });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_CreditoBeforePost",
                                   [](T& e, db::DataSet& d) { FaixaAntesDeGravar(e, d); });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_CreditoAfterPost", [](T&, db::DataSet& d) { AplicaAlcadas(d); });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_CreditoAfterOpen",
                                   [](T& e, db::DataSet& d) { FaixasAbertas(e, d); });
    // The users' list and the operations depend on the bands and are closed along with them.
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_CreditoAfterClose", [](T& e, db::DataSet&) {
        UsuariosDaFaixa(e).Close();
        e.Controle<ui::MemTableComponent>("QR_TipoOperacao").Close();
    });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_CreditoAfterScroll",
                                   [](T& e, db::DataSet& d) { ReabreUsuariosDaFaixa(e, d); });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_Credito_UsuarioBeforeOpen", [](T& e, db::DataSet& d) {
        // The parameter is set at every opening, so whoever reopens the list gets the current
        // band's users. The cast throws if the dataset is not a query.
        dynamic_cast<db::Query&>(d).ParamByName("id_alcada_limite_credito").SetValue(FaixaAtual(e));
    });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_Credito_UsuarioBeforeInsert",
                                   [](T& e, db::DataSet&) { NovoUsuarioDaFaixa(e); });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_Credito_UsuarioAfterInsert",
                                   [](T& e, db::DataSet& d) { UsuarioInserido(e, d); });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_Credito_UsuarioBeforePost",
                                   [](T& e, db::DataSet& d) { UsuarioAntesDeGravar(e, d); });
    p.DataHandler<T, db::DataSet&>("Qr_Alcada_Limite_Credito_UsuarioAfterPost", [](T&, db::DataSet& d) {
        AplicaAlcadas(d);
        ValidacaoUsuarioFalhou = "N";
    });
    // The bands' pop-up menu.
    p.DataHandler<T, ui::Component*>("miAdicionaAlcadaClick", [](T& e, ui::Component*) {
        ExigeAlteracao(e);
        Faixas(e).Insert();
    });
    p.DataHandler<T, ui::Component*>("miModificaAlcadaClick", [](T& e, ui::Component*) {
        ExigeAlteracao(e);
        if (TemFaixa(e)) Faixas(e).Edit();
    });
    p.DataHandler<T, ui::Component*>("miExcluiAlcadaClick", [](T& e, ui::Component*) { ExcluiFaixa(e); });
    // The band users' pop-up menu and the user cell.
    p.DataHandler<T, ui::Component*>("miAdicionaUsuarioAlcadaClick", [](T& e, ui::Component*) {
        ExigeAlteracao(e);
        if (!TemFaixa(e)) Recusa("Atenção! Não existe faixa de Alçada Cadastrado.");
        AdicionaUsuarioAlcada(e);
    });
    p.DataHandler<T, ui::Component*>("miExcluiUsuarioAlcadaClick", [](T& e, ui::Component*) {
        ExigeAlteracao(e);
        db::DataSet& usuarios = UsuariosDaFaixa(e);
        if (usuarios.Active() && !usuarios.IsEmpty()) ExcluiDaLista(usuarios);
    });
    p.DataHandler<T, ui::Component*, int>("Grid_UsuarioAutorizadosDBTableView1USUARIOPropertiesButtonClick",
                                          [](T& e, ui::Component*, int) { AdicionaUsuarioAlcada(e); });
    p.DataHandler<T, ui::Component*>("Grid_UsuarioAutorizadosDBTableView1USUARIOPropertiesChange",
                                     [](T& e, ui::Component*) { UsuarioDigitado(e); });
    p.DataHandler<T, ui::Component*, db::Variant&, std::string&, bool&>(
        "Grid_UsuarioAutorizadosDBTableView1USUARIOPropertiesValidate",
        [](T& e, ui::Component*, db::Variant& valor, std::string&, bool&) { ValidaCelulaUsuario(e, valor); });
    p.DataHandler<T, ui::Component*>("Grid_UsuarioAutorizadosDBTableView1OPERACAOPropertiesCloseUp",
                                     [](T& e, ui::Component*) {
                                         db::DataSet& usuarios = UsuariosDaFaixa(e);
                                         // Choosing an operation posts the row at once; if it has
                                         // no user yet, the before-post check refuses it.
                                         if (Editando(usuarios)) usuarios.Post();
                                     });
}

PaginaDoEditor PaginaAlcadas()
{
    return {.nome = "Análise Crédito: alçadas", .publica = PublicaAlcadas};
}

}  // namespace vorda::parametros_venda
