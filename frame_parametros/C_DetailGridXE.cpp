/*
 * Runs the modal editing of one record of a query that the caller hands in: new, change, delete or
 * consult. The entry calls store that query in MainTable, which the later steps share, and those
 * that write read the user's rights again first. A save goes from a button or the closing question
 * through Grava to GravaNaSuaVez, which does the work in one transaction. Without the update right
 * the form turns read-only when activated, and SavedObjects keeps the earlier states until
 * DesfazSomenteLeitura puts them back.
 */
#include "frame_parametros/C_DetailGridXE.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "frame_parametros/Formularios.h"
#include "frame_parametros/RotinasHostXE.h"
#include "platform/app/FailureAdvice.h"
#include "platform/base/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/LockWait.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::frame_parametros {

namespace {

// How the read-only mode stops a component from writing.
enum class Bloqueio {
    Desabilita,      // buttons, menu items, check boxes, choices: they act at once
    SomenteLeitura,  // edits, combo boxes, data grids: still readable
    SemEdicao,       // table views of the grid control
    SemBotoes,       // rows of a vertical grid: their buttons act at once
};

// The first matching group wins. No value means that the read-only mode leaves the component
// alone, as with a vertical grid row that has no buttons. A new kind of block also needs its case
// in Trava and in EntraSomenteLeitura.
std::optional<Bloqueio> BloqueioDe(ui::Component& c)
{
    if (dynamic_cast<ui::SpeedButton*>(&c) || dynamic_cast<ui::Button*>(&c) || dynamic_cast<ui::MenuItem*>(&c) ||
        dynamic_cast<ui::CheckBox*>(&c) || dynamic_cast<ui::RadioButton*>(&c) || dynamic_cast<ui::RadioGroup*>(&c))
        return Bloqueio::Desabilita;
    if (dynamic_cast<ui::CustomEdit*>(&c) || dynamic_cast<ui::ComboBox*>(&c) || dynamic_cast<ui::DBGrid*>(&c) ||
        dynamic_cast<ui::DBLookupComboBox*>(&c) || dynamic_cast<ui::DBVerticalGrid*>(&c))
        return Bloqueio::SomenteLeitura;
    if (dynamic_cast<ui::GridTableView*>(&c)) return Bloqueio::SemEdicao;
    if (auto* linha = dynamic_cast<ui::VerticalGridRow*>(&c); linha && linha->ButtonCount() > 0)
        return Bloqueio::SemBotoes;
    return std::nullopt;
}

// The enabled states of a vertical grid row's buttons.
std::vector<bool> BotoesDe(ui::Component& c)
{
    // Stays empty for a component that is not such a row, so one form of saved record fits them
    // all.
    std::vector<bool> botoes;
    if (auto* linha = dynamic_cast<ui::VerticalGridRow*>(&c))
        for (int i = 0; i < linha->ButtonCount(); ++i) botoes.push_back(linha->ButtonEnabled(i));
    return botoes;
}

// Stops at the shorter of the two counts: with three buttons and two saved states, the third
// button keeps its present state.
void PoeBotoes(ui::Component& c, const std::vector<bool>& botoes)
{
    if (auto* linha = dynamic_cast<ui::VerticalGridRow*>(&c))
        for (int i = 0; i < linha->ButtonCount() && i < static_cast<int>(botoes.size()); ++i)
            linha->SetButtonEnabled(i, botoes[static_cast<std::size_t>(i)]);
}

// A component that is neither menu item nor control counts as enabled; Habilita does nothing for
// it, so the saved value has no effect on restoring.
bool Habilitado(ui::Component& c)
{
    if (auto* item = dynamic_cast<ui::MenuItem*>(&c)) return item->Enabled();
    if (auto* controle = dynamic_cast<ui::Control*>(&c)) return controle->Enabled();
    return true;
}

void Habilita(ui::Component& c, bool habilitado)
{
    if (auto* item = dynamic_cast<ui::MenuItem*>(&c))
        item->SetEnabled(habilitado);
    else if (auto* controle = dynamic_cast<ui::Control*>(&c))
        controle->SetEnabled(habilitado);
}

// A table view is asked through Editing, the opposite sense: Editing false reads as read-only
// true. PoeSomenteLeitura turns it round again, so a saved value goes back unchanged.
bool SomenteLeitura(ui::Component& c)
{
    if (auto* vista = dynamic_cast<ui::GridTableView*>(&c)) return !vista->Editing();
    if (auto* controle = dynamic_cast<ui::Control*>(&c)) return controle->ReadOnly();
    return false;
}

void PoeSomenteLeitura(ui::Component& c, bool somenteLeitura)
{
    if (auto* vista = dynamic_cast<ui::GridTableView*>(&c))
        vista->SetEditing(!somenteLeitura);
    else if (auto* controle = dynamic_cast<ui::Control*>(&c))
        controle->SetReadOnly(somenteLeitura);
}

// Holds (or releases) a component in its read-only state, so that an enabling routine that runs
// later cannot open a way to write.
void Trava(ui::Component& c, Bloqueio bloqueio, bool travado)
{
    // Holds just the property that this kind of block uses. It does not set the state itself: the
    // caller does that before locking and after releasing.
    switch (bloqueio) {
        case Bloqueio::Desabilita:
            if (auto* item = dynamic_cast<ui::MenuItem*>(&c))
                item->LockEnabled(travado);
            else if (auto* controle = dynamic_cast<ui::Control*>(&c))
                controle->LockEnabled(travado);
            break;
        case Bloqueio::SomenteLeitura:
            if (auto* controle = dynamic_cast<ui::Control*>(&c)) controle->LockReadOnly(travado);
            break;
        case Bloqueio::SemEdicao:
            if (auto* vista = dynamic_cast<ui::GridTableView*>(&c)) vista->LockEditing(travado);
            break;
        case Bloqueio::SemBotoes:
            if (auto* linha = dynamic_cast<ui::VerticalGridRow*>(&c)) linha->LockButtons(travado);
            break;
    }
}

// These are the states with a record still open, to be posted or cancelled.
bool Editando(const db::DataSet& tabela)
{
    return tabela.State() == db::DataSetState::Edit || tabela.State() == db::DataSetState::Insert;
}

}  // namespace

// The quoted names are data apart from the C++ identifiers: renaming a member does not change its
// string.
void TCF_DetailGridXE::Publish(ui::Publisher& p)
{
    TCF_Global_FormXE::Publish(p);
    p.Resource(Formulario("C_DetailGridXE.form"));
    p.Handler("B_NovoClick", &TCF_DetailGridXE::B_NovoClick);
    p.Handler("B_GravaClick", &TCF_DetailGridXE::B_GravaClick);
    p.Handler("B_SairClick", &TCF_DetailGridXE::B_SairClick);
    p.Handler("Novo1Click", &TCF_DetailGridXE::Novo1Click);
    p.Handler("Grava1Click", &TCF_DetailGridXE::Grava1Click);
    p.Handler("Sair1Click", &TCF_DetailGridXE::Sair1Click);
    p.Handler("FormCreate", &TCF_DetailGridXE::FormCreate);
    p.Handler("FormShow", &TCF_DetailGridXE::FormShow);
    p.Handler("FormActivate", &TCF_DetailGridXE::FormActivate);
    p.Handler("FormClose", &TCF_DetailGridXE::FormClose);
    p.Handler("FormKeyPress", &TCF_DetailGridXE::FormKeyPress);
    p.Handler("CliqueTitulo", &TCF_DetailGridXE::CliqueTitulo);
    p.Field("B_Novo", &TCF_DetailGridXE::B_Novo);
    p.Field("B_Grava", &TCF_DetailGridXE::B_Grava);
    p.Field("B_Sair", &TCF_DetailGridXE::B_Sair);
    p.Field("Detail_PopupMenu", &TCF_DetailGridXE::Detail_PopupMenu);
    p.Field("Novo1", &TCF_DetailGridXE::Novo1);
    p.Field("Grava1", &TCF_DetailGridXE::Grava1);
    p.Field("Sair1", &TCF_DetailGridXE::Sair1);
    p.Field("Child_PopupMenu", &TCF_DetailGridXE::Child_PopupMenu);
    p.Field("Adiciona1", &TCF_DetailGridXE::Adiciona1);
    p.Field("Modifica1", &TCF_DetailGridXE::Modifica1);
    p.Field("Exclui1", &TCF_DetailGridXE::Exclui1);
}

// ---- Entry calls

void TCF_DetailGridXE::LeDireitos()
{
    // The flags are negative: true means that the right is withheld. They are read at each writing
    // entry call because the same form object can serve several runs.
    const DireitosDoUsuario direitos = LeDireitosDoUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

// Returns only when the right is not withheld, so callers place it before their first change. The
// verb completes the sentence: "incluir" gives "Usuário sem permissão para incluir registros."
void TCF_DetailGridXE::RecusaSemDireito(bool retido, const char* acao)
{
    if (!retido) return;
    ui::MessageDlg(std::string("Usuário sem permissão para ") + acao + " registros.", ui::mtWarning, ui::mbOK);
    app::Abort();
}

void TCF_DetailGridXE::CancelaRegistroPendente()
{
    // Cancel drops the record being edited, whereas Cancela drops the query's cached updates.
    if (MainTable && Editando(*MainTable)) MainTable->Cancel();
}

// The editor's modal run; whatever ends it, an insert or edit the user left pending is cancelled.
void TCF_DetailGridXE::MostraCancelandoPendente()
{
    try {
        ShowModal();
    } catch (...) {
        CancelaRegistroPendente();
        throw;
    }
    CancelaRegistroPendente();
}

void TCF_DetailGridXE::NovoRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    LeDireitos();
    RecusaSemDireito(NO_Insert, "incluir");
    // An earlier AlteraRegistro may have left the form read-only. This comes after LeDireitos
    // because it also sets the new-record buttons from NO_Insert.
    DesfazSomenteLeitura();
    Novo();
    MostraCancelandoPendente();
}

void TCF_DetailGridXE::AlteraRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    LeDireitos();
    // An earlier read-only run moved the show handler into the first saved entry. Without this
    // step EntraSomenteLeitura would clear that entry and save an empty handler in its place.
    if (!OnShow && !SavedObjects.empty()) OnShow = SavedObjects.front().OnShow;
    // Saving and then starting a new record needs the insert right too.
    B_Novo->SetEnabled(!NO_Insert);
    Novo1->SetEnabled(!NO_Insert);
    // Only asks for the read-only mode; FormActivate carries it out once the form is up.
    SaveObjectsNow = NO_Update;
    // A dialog whose resource binds no activation handler still opens read-only.
    if (!OnActivate) OnActivate = [this](ui::Component* Sender) { FormActivate(Sender); };
    // The record enters edit even without the update right; the locked components hold off typing,
    // and the pending edit is cancelled when the dialog ends.
    Altera();
    MostraCancelandoPendente();
}

void TCF_DetailGridXE::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult Retorno)
{
    // Without the question, the Retorno that the caller passed is the answer, and only mrYes
    // deletes.
    if (Pergunta) Retorno = ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, ui::mbYesNo);
    if (Retorno != ui::mrYes) return;
    MainTable = &MTable;
    // The list decides whether delete is offered; the host's right is enforced here as well.
    LeDireitos();
    RecusaSemDireito(NO_Delete, "excluir");
    auto transacao = db::Transaction::BeginOrTakeOver(BancoDoRegistro());
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        // The rollback undoes the database side; this drops the deletion still pending in the
        // query, so that memory and database agree again.
        Cancela();
        throw;
    }
    // Comes after the database commit, because the cached updates are what Cancela needs if a step
    // fails.
    MainTable->CommitUpdates();
}

void TCF_DetailGridXE::ConsultaRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    // Consulting neither edits nor reads the rights; it only disables the ways to save or start a
    // record. Their states are kept because the form may be used again for editing.
    ui::Component* const consulta[] = {B_Grava, B_Novo, Grava1, Novo1};
    bool estados[std::size(consulta)];
    for (std::size_t i = 0; i < std::size(consulta); ++i) {
        estados[i] = Habilitado(*consulta[i]);
        Habilita(*consulta[i], false);
    }
    const auto restaura = [&] {
        for (std::size_t i = 0; i < std::size(consulta); ++i) Habilita(*consulta[i], estados[i]);
    };
    try {
        ShowModal();
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

// ---- Record operations

db::Database& TCF_DetailGridXE::BancoDoRegistro() const
{
    // Throws on a missing record or database instead of following a null pointer; the form's name
    // in the text tells which dialog was used wrongly.
    if (!MainTable) throw std::logic_error(Name() + ": no record to work on");
    db::Database* banco = MainTable->GetDatabase();
    if (!banco) throw std::logic_error(Name() + ": the record's query has no database");
    return *banco;
}

void TCF_DetailGridXE::Novo()
{
    MainTable->Insert();
}

void TCF_DetailGridXE::Altera()
{
    MainTable->Edit();
}

void TCF_DetailGridXE::Grava()
{
    try {
        GravaNaSuaVez();
    } catch (const std::exception& e) {
        // Other failures pass on with their own type. Only a message that tells of a lock is
        // replaced by a DbError with advice added, and by then the rollback has already happened.
        if (!db::TellsOfALock(e.what())) throw;
        throw db::DbError(app::WithFailureAdvice(e.what(), BancoDoRegistro().FileName()));
    }
}

void TCF_DetailGridXE::GravaNaSuaVez()
{
    // The save itself holds the rights, whatever a handler may have enabled on the form.
    RecusaSemDireito(NO_Update && MainTable && MainTable->State() == db::DataSetState::Edit, "alterar");
    RecusaSemDireito(NO_Insert && MainTable && MainTable->State() == db::DataSetState::Insert, "incluir");
    // The save waits its turn behind the other users' writes and then holds the write lock, so
    // that no step finds it taken between its reads and its writes.
    auto transacao = db::Transaction::BeginOrTakeOver(BancoDoRegistro());
    // A box of the rules that waits for the person before the save has written lets the lock go,
    // and the save takes it again, waiting its turn, before the steps after the answer read.
    const ui::BeforeThePersonIsAsked largaTrava([&transacao] { transacao.LetGoWhileThePersonIsAsked(); });
    try {
        // The record may already be posted with its updates still cached; then only the applying
        // remains.
        if (Editando(*MainTable)) MainTable->Post();
        MainTable->ApplyUpdates();
        // Runs inside the transaction, so a failure in the details also undoes the main record.
        GravaDetalhes();
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        // Puts the record back in edit after the rollback, so that the user can correct it and
        // save again.
        Altera();
        throw;
    }
    // Reached only after a successful commit; before it, the cached updates are still needed for
    // another attempt.
    MainTable->CommitUpdates();
    DetalhesGravados();
}

void TCF_DetailGridXE::Cancela()
{
    MainTable->CancelUpdates();
}

void TCF_DetailGridXE::ExecutaOnExit()
{
    ui::Control* focado = ActiveControl();
    auto* edicao = dynamic_cast<ui::DBEdit*>(focado);
    ui::NotifyEvent aoSair;
    // The handler is taken off the control so that dropping the focus below does not run it too;
    // it is then called once by hand.
    if (edicao) std::swap(aoSair, edicao->OnExit);
    // Runs on success and on failure alike. An exception from the exit handler still goes on to
    // the caller, which stops the save before it starts.
    const auto restaura = [&] {
        if (edicao) edicao->OnExit = aoSair;
        if (focado && focado->CanFocus()) focado->SetFocus();
    };
    try {
        SetActiveControl(nullptr);
        if (aoSair) aoSair(edicao);
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

// ---- Handlers

void TCF_DetailGridXE::B_NovoClick(ui::Component*)
{
    // The order matters: if the exit handler or the save throws, no new record is started over the
    // unsaved one.
    ExecutaOnExit();
    Grava();
    Novo();
    // The form is already visible, so its show handler is called by hand to prepare it for the new
    // record.
    if (OnShow) OnShow(B_Novo);
}

void TCF_DetailGridXE::B_GravaClick(ui::Component*)
{
    ExecutaOnExit();
    Grava();
    // Reached only when the save did not throw; a failed save leaves the form open.
    Close();
}

void TCF_DetailGridXE::B_SairClick(ui::Component*)
{
    // Saves nothing here; the question about changed data belongs to FormClose.
    Close();
}

void TCF_DetailGridXE::Novo1Click(ui::Component*)
{
    // Goes through the button, so that menu and button share one handler.
    B_Novo->Click();
}

void TCF_DetailGridXE::Grava1Click(ui::Component*)
{
    B_Grava->Click();
}

void TCF_DetailGridXE::Sair1Click(ui::Component*)
{
    B_Sair->Click();
}

void TCF_DetailGridXE::FormCreate(ui::Component*)
{
    // Remembers the control that is active at creation; FormShow returns to it on later runs, when
    // the focus may have been left elsewhere.
    FirstTabField = ActiveControl();
}

void TCF_DetailGridXE::FormShow(ui::Component*)
{
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TCF_DetailGridXE::FormActivate(ui::Component*)
{
    // Acts once per request. A later activation must not enter again, since it would save the
    // locked states as if they were the original ones.
    if (!SaveObjectsNow) return;
    EntraSomenteLeitura();
    SaveObjectsNow = false;
}

void TCF_DetailGridXE::EntraSomenteLeitura()
{
    SavedObjects.clear();
    TSavedObject formulario;
    formulario.SavedObject = this;
    formulario.SavedClass = ClassName();
    // Entry 0 stands for the form itself and carries its show handler, which stays detached during
    // the read-only mode.
    formulario.OnShow = std::move(OnShow);
    OnShow = nullptr;
    SavedObjects.push_back(std::move(formulario));
    for (ui::Component* c : Components()) {
        const std::optional<Bloqueio> bloqueio = BloqueioDe(*c);
        // The exit button and its menu item stay usable, so the user can leave the form.
        if (!bloqueio || c == B_Sair || c == Sair1) continue;
        // Taken before the changes below, since these are the values that DesfazSomenteLeitura
        // writes back.
        SavedObjects.push_back({c, c->ClassName(), Habilitado(*c), SomenteLeitura(*c), BotoesDe(*c), {}});
        switch (*bloqueio) {
            case Bloqueio::Desabilita:
                Habilita(*c, false);
                break;
            case Bloqueio::SemBotoes:
                // Builds one false for each button: a row with three buttons gets three.
                PoeBotoes(*c, std::vector<bool>(BotoesDe(*c).size(), false));
                break;
            case Bloqueio::SomenteLeitura:
            case Bloqueio::SemEdicao:
                PoeSomenteLeitura(*c, true);
                break;
        }
        Trava(*c, *bloqueio, true);
    }
}

void TCF_DetailGridXE::DesfazSomenteLeitura()
{
    if (!SavedObjects.empty()) {
        OnShow = SavedObjects.front().OnShow;
        // Starts at 1 because entry 0 is the form, whose handler was put back above.
        for (std::size_t i = 1; i < SavedObjects.size(); ++i) {
            const TSavedObject& salvo = SavedObjects[i];
            // Released before the states are written back, as the lock exists to hold the
            // component against such changes.
            if (const std::optional<Bloqueio> bloqueio = BloqueioDe(*salvo.SavedObject))
                Trava(*salvo.SavedObject, *bloqueio, false);
            // Each setter ignores component types it does not handle, so the entry is written back
            // without asking which state had been changed.
            Habilita(*salvo.SavedObject, salvo.Enabled);
            PoeSomenteLeitura(*salvo.SavedObject, salvo.ReadOnly);
            PoeBotoes(*salvo.SavedObject, salvo.Buttons);
        }
    }
    SavedObjects.clear();
    SaveObjectsNow = false;
    // Done last and even with nothing saved: the states just restored may date from before the
    // present rights were read.
    B_Novo->SetEnabled(!NO_Insert);
    Novo1->SetEnabled(!NO_Insert);
}

void TCF_DetailGridXE::FormClose(ui::Component*, ui::CloseAction& Action)
{
    // With no record, or without the update right, the form closes without a question.
    if (!MainTable || NO_Update) return;
    // Comes before the test for changes, so that what the exit handler writes to the record is
    // counted.
    if (Editando(*MainTable)) ExecutaOnExit();
    // The question is asked only for a query with cached updates that has something pending or a
    // changed record.
    if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || RegistroAlterado(MainTable))) return;
    switch (ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::mtConfirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            try {
                // A refused check keeps the form open and saves nothing.
                if (GravacaoPermitida())
                    Grava();
                else
                    Action = ui::CloseAction::None;
            } catch (...) {
                // A check that ended in the silent abort, or a save that failed and rolled back:
                // the form stays open, in edit, and the user is told.
                Action = ui::CloseAction::None;
                ui::TheScreen().HandleException(*this, std::current_exception());
            }
            break;
        case ui::mrNo:
            // Drops the cached updates and leaves Action as it was, so the closing goes on.
            Cancela();
            break;
        default:
            Action = ui::CloseAction::None;
            break;
    }
}

void TCF_DetailGridXE::FormKeyPress(ui::Component* Sender, char32_t& Key)
{
    // Enter also reaches the grid control's cells and multi-line text untouched.
    if (Key == U'\r' && (dynamic_cast<ui::GridControl*>(ActiveControl()) || dynamic_cast<ui::Memo*>(ActiveControl())))
        return;
    TCF_Global_FormXE::FormKeyPress(Sender, Key);
}

void TCF_DetailGridXE::CliqueTitulo(ui::DBGridColumn* Column)
{
    ui::CursorScope ampulheta(ui::Cursor::HourGlass);
    auto* consulta = dynamic_cast<db::Query*>(Column->Grid()->DataSet());
    if (!consulta) return;
    int marca = -1;
    // Does not stop at the first match: the last line with the marker counts, and marca stays -1
    // without one.
    for (std::size_t i = 0; i < consulta->SQL.Count(); ++i)
        if (consulta->SQL[i].find("/* Clausula ORDER BY */") != std::string::npos) marca = static_cast<int>(i);
    text::Strings linhas;
    linhas.Assign(consulta->SQL);
    if (marca > 0) {
        while (static_cast<int>(linhas.Count()) > marca) linhas.Delete(linhas.Count() - 1);
    } else {
        linhas.Add("/* Clausula WHERE */");
    }
    linhas.Add("/* Clausula ORDER BY */");
    std::string campo;
    // Doubles the quotes inside the name, as a quoted SQL identifier requires: A"B becomes "A""B".
    for (char c : Column->FieldName()) campo += c == '"' ? std::string("\"\"") : std::string(1, c);
    linhas.Add("ORDER BY \"" + campo + "\"");
    consulta->SQL.Assign(linhas);
    consulta->Open();
}

}  // namespace vorda::frame_parametros
