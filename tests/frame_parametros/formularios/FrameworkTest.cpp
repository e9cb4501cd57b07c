/*
 * Runs the list and editor forms against a database file, playing a user's clicks and keys, and
 * checks what reaches the tables, what the editor shows and what each account may do. Steps are
 * queued on the scripted user and played by RunPending or by a modal loop, so the steps for an
 * editor are queued before the call that opens it. Checks on an open editor sit in Do steps, which
 * run inside that loop. Results are read through the host's own session, separate from the
 * library's connection. The last test needs no form and covers the update flags of dataset fields.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/formularios/FormulariosTeste.h"
#include "host/Accounts.h"
#include "platform/base/Abort.h"
#include "platform/db/DbError.h"
#include "platform/db/datasets/MemTable.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/UserInput.h"

using namespace vorda;
using frame_parametros::TCF_Global_FormXE;
using test::TF_EditorTeste;
using test::TF_ListaTeste;

namespace {

constexpr const char* kPergunta = "Dados alterados. Deseja gravar o registro?";

struct Conta {
    const char* nome;
    host::Rights direitos;
};
// A true flag withholds the right. The order is insert, update, delete, as the three accounts
// show.
constexpr Conta kSemInclusao{"SEM_INCLUSAO", {true, false, false}};
constexpr Conta kSemAlteracao{"SEM_ALTERACAO", {false, true, false}};
constexpr Conta kSemExclusao{"SEM_EXCLUSAO", {false, false, true}};

class FrameworkXE : public ::testing::Test {
protected:
    // The library is not connected yet: tables and accounts are prepared through the host, and
    // Abre connects later under the account a test chooses.
    FrameworkXE()
    {
        lib.host.Exec(test::kTabelasDeTeste);
        for (const Conta& conta : {kSemInclusao, kSemAlteracao, kSemExclusao})
            host::CreateAccount(lib.host.db(),
                                {conta.nome, test::kTestPassword, conta.direitos, true, {}, test::kTestIterations});
    }
    ~FrameworkXE() override
    {
        // The list goes before the members are destroyed, since its query uses the connection that
        // lib holds. It is null when no list is open.
        if (lista) lib.app.FreeInOrder(lista);
    }

    // The list as a user of that account sees it, open on the test table.
    void Abre(const char* usuario = test::kTestUser)
    {
        // The connection comes first: its account decides which rights the forms find, and the
        // list's query opens on it.
        lib.Conecta("1", usuario, test::kTestPassword);
        lib.app.CreateForm(lista);
        lista->MainTable->Open();
        lista->Show();
    }
    // A failed ASSERT leaves only this helper, not the calling test; the test is marked as failed
    // and goes on.
    void VaiPara(int id) { ASSERT_TRUE(lista->MainTable->Locate("ID", db::Variant::Integer(id))); }
    // The host's session sees only what the library has committed, so a save still inside its
    // transaction would not show here.
    std::string Valor(const std::string& sql) const { return lib.host.Text(sql); }
    std::string NomeDe(int id) const
    {
        // A missing row gives an empty string, which the delete test relies on.
        return Valor("SELECT NOME FROM \"VORDA_VEN.TESTE_CADASTRO\" WHERE ID = " + std::to_string(id));
    }
    std::string Historico() const
    {
        // Joins the lines with a bar, as in "gravado Davi|gravado Eva"; an empty table gives an
        // empty string.
        return Valor("SELECT group_concat(TEXTO, '|') FROM \"VORDA_VEN.TESTE_HISTORICO\"");
    }
    // The editor of the running action, checked by a step of the user inside its modal loop.
    TF_EditorTeste& Editor() const { return *lista->editor; }

    // Declared first and so destroyed last, after the scripted user has gone out of scope.
    test::BibliotecaXE lib;
    ui::ScriptedUser user;
    ui::ScopedUser escopo{user};
    TF_ListaTeste* lista = nullptr;
};

TEST_F(FrameworkXE, NewEditAndDeleteWriteThroughTheEditor)
{
    Abre();
    // The click on btnNovo opens the editor's modal loop, and the steps behind it are played in
    // there. The typed "7,5" uses the decimal comma; the table holds 7.5.
    user.Click("btnNovo").Type("edId", "3").Type("edNome", "Caio").Type("edValor", "7,5").Click("B_Grava");
    user.RunPending();
    EXPECT_EQ(NomeDe(3), "Caio");
    EXPECT_EQ(Valor("SELECT VALOR FROM \"VORDA_VEN.TESTE_CADASTRO\" WHERE ID = 3"), "7.5");
    EXPECT_EQ(Historico(), "gravado Caio");
    // The cached change has been applied as well as posted, so nothing is left waiting in memory.
    EXPECT_FALSE(lista->MainTable->UpdatesPending());
    EXPECT_EQ(lista->editor, nullptr) << "the list releases its editor";

    VaiPara(1);
    user.Click("btnAltera").Type("edNome", "Ana Maria").Click("B_Grava");
    user.RunPending();
    EXPECT_EQ(NomeDe(1), "Ana Maria");

    VaiPara(2);
    // An expected box is queued ahead of the click that raises it. The answer No leaves record 2
    // alone and Yes deletes it, so of the records 1, 2 and 3 two remain.
    user.ExpectBox("Deseja excluir registro?", ui::mrNo).Click("btnExclui");
    user.ExpectBox("Deseja excluir registro?", ui::mrYes).Click("btnExclui");
    user.RunPending();
    EXPECT_EQ(Valor("SELECT count(*) FROM \"VORDA_VEN.TESTE_CADASTRO\""), "2");
    EXPECT_EQ(NomeDe(2), "");
    EXPECT_EQ(lista->MainTable->RecordCount(), 2);
    user.Verify();
}

TEST_F(FrameworkXE, AFailingSaveRollsBackWholeAndLeavesTheEditorInEdit)
{
    Abre();
    VaiPara(1);
    // The table's CHECK wants VALOR >= 0, so -1 passes the form and fails in the database, after
    // the history line has been inserted. An empty history afterwards shows that the rollback
    // covers both writes.
    user.Click("btnAltera").Type("edNome", "Ana Paula").Type("edValor", "-1");
    user.ExpectBoxContaining("CHECK constraint failed", ui::mrOk).Click("B_Grava");
    // Runs with the editor still in its modal loop, between the failed save and the next try.
    user.Do("finds the editor still open with the values typed", [this](ui::Form& form) {
        EXPECT_EQ(form.Name(), "F_EditorTeste");
        EXPECT_EQ(lista->MainTable->State(), db::DataSetState::Edit);
        EXPECT_EQ(lista->MainTable->FieldByName("NOME").AsString(), "Ana Paula");
        EXPECT_EQ(lista->MainTable->FieldByName("VALOR").AsFloat(), -1.0);
        EXPECT_EQ(Editor().edValor->Text(), "-1");
        EXPECT_EQ(NomeDe(1), "Ana") << "the row was written";
        EXPECT_EQ(Historico(), "") << "the history of the failed save stayed";
    });
    // Only the value is typed again; the name from the failed try is still in the record and is
    // saved with it.
    user.Type("edValor", "3").Click("B_Grava");
    user.RunPending();
    EXPECT_EQ(NomeDe(1), "Ana Paula");
    EXPECT_EQ(Valor("SELECT VALOR FROM \"VORDA_VEN.TESTE_CADASTRO\" WHERE ID = 1"), "3");
    EXPECT_EQ(Historico(), "gravado Ana Paula");
    user.Verify();
}

// A save that its rules refuse with a box before it writes holds no lock over the database while
// the box waits for the person: another session writes meanwhile. The record stays in edit.
TEST_F(FrameworkXE, ARefusalsBoxHoldsNoLockOverTheOtherSessions)
{
    Abre();
    VaiPara(1);
    // Keeps this text if the rule below never meets the box, so the final check tells a missing
    // box from a blocked write.
    std::string outraSessao = "no box";
    // The rule is asked while the box is up, the moment at which a lock would hurt. An empty
    // result leaves other boxes to the usual expectations.
    user.SetBoxRule([&](const ui::MessageBoxRequest& caixa) -> std::optional<ui::ModalResult> {
        if (caixa.text != test::kRecusa) return std::nullopt;
        sqlite3* outra = nullptr;  // waits for no lock
        sqlite3_open((lib.dir / "host.db").string().c_str(), &outra);
        // BEGIN IMMEDIATE asks for the write lock at once. With no busy timeout set, SQLite
        // reports a lock held elsewhere immediately instead of waiting; the ROLLBACK gives the
        // lock back.
        const int rc = sqlite3_exec(outra, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr);
        // The message belongs to the connection, so it is copied before the close.
        outraSessao = rc == SQLITE_OK ? "writes" : sqlite3_errmsg(outra);
        sqlite3_close(outra);
        return ui::mrOk;
    });
    user.Click("btnAltera").Type("edNome", test::kNomeRecusado).Click("B_Grava");
    user.Do("finds the editor still open with the name typed", [this](ui::Form& form) {
        EXPECT_EQ(form.Name(), "F_EditorTeste");
        EXPECT_EQ(lista->MainTable->State(), db::DataSetState::Edit);
    });
    user.Type("edNome", "Ana Paula").Click("B_Grava");
    user.RunPending();
    EXPECT_EQ(outraSessao, "writes");
    EXPECT_EQ(NomeDe(1), "Ana Paula");
    EXPECT_EQ(Historico(), "gravado Ana Paula");
    user.Verify();
}

TEST_F(FrameworkXE, ClosingWithChangesAsksAndCancelKeepsTheEditorOpen)
{
    Abre();
    VaiPara(1);
    user.Click("btnAltera").Type("edNome", "Zé");
    // Cancel keeps the modal loop running with the typed name still in the record.
    user.ExpectBox(kPergunta, ui::mrCancel).CloseForm();
    user.Do("is still editing", [this](ui::Form& form) {
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(lista->MainTable->FieldByName("NOME").AsString(), "Zé");
    });
    // No closes and drops the edit: the table and the list's own record both read "Ana" again, and
    // no cached update remains.
    user.ExpectBox(kPergunta, ui::mrNo).CloseForm();
    user.RunPending();
    EXPECT_EQ(NomeDe(1), "Ana");
    EXPECT_EQ(lista->MainTable->FieldByName("NOME").AsString(), "Ana");
    EXPECT_FALSE(lista->MainTable->UpdatesPending());

    user.Click("btnAltera").Type("edNome", "Zé");
    // Yes saves through the same path as the save button, then closes.
    user.ExpectBox(kPergunta, ui::mrYes).CloseForm();
    user.RunPending();
    EXPECT_EQ(NomeDe(1), "Zé");
    user.Verify();
    // Stops the test before an empty list would be indexed.
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_EQ(user.Boxes()[0].request.kind, ui::mtConfirmation);
    EXPECT_EQ(user.Boxes()[0].request.buttons, (std::vector<ui::ModalResult>{ui::mrYes, ui::mrNo, ui::mrCancel}));
}

TEST_F(FrameworkXE, ClosingWithoutChangesAsksNothing)
{
    Abre();
    VaiPara(2);
    // The name typed equals the stored one, so what counts as a change is a different value, not
    // the mere typing.
    user.Click("btnAltera").Type("edNome", "Bia").CloseForm();
    user.RunPending();
    user.Verify();
    EXPECT_TRUE(user.Boxes().empty());
}

TEST_F(FrameworkXE, NovoSavesTheRecordAndStartsTheNextInTheSameForm)
{
    Abre();
    user.Click("btnNovo").Type("edId", "4").Type("edNome", "Davi").Click("B_Novo");
    // Reached in the same editor object and the same modal loop. The show handler has run once for
    // the opening and once for the new record, hence 2.
    user.Do("starts the next record", [this](ui::Form&) {
        EXPECT_EQ(NomeDe(4), "Davi");
        EXPECT_EQ(lista->MainTable->State(), db::DataSetState::Insert);
        EXPECT_EQ(Editor().mostrado, 2) << "the show handler prepares the new record";
    });
    user.Type("edId", "5").Type("edNome", "Eva").Click("B_Grava");
    user.RunPending();
    EXPECT_EQ(NomeDe(5), "Eva");
    EXPECT_EQ(Historico(), "gravado Davi|gravado Eva");
    user.Verify();
}

TEST_F(FrameworkXE, WithoutTheUpdateRightNothingOnTheEditorCanWrite)
{
    Abre(kSemAlteracao.nome);
    VaiPara(1);
    user.Click("btnAltera");
    user.Do("sees a read-only editor", [this](ui::Form&) {
        TF_EditorTeste& e = Editor();
        // B_Novo is locked too, since it saves the current record before it starts the next. The
        // list mixes control classes, so it holds the common base and casts back to Control to
        // read the enabled state.
        for (ui::Component* bloqueado :
             std::initializer_list<ui::Component*>{e.B_Novo, e.B_Grava, e.cbAtivo, e.btnMarcaTodos})
            EXPECT_FALSE(dynamic_cast<ui::Control*>(bloqueado)->Enabled()) << bloqueado->Name();
        for (ui::MenuItem* item : {e.Novo1, e.Grava1, e.Adiciona1, e.Modifica1, e.Exclui1})
            EXPECT_FALSE(item->Enabled()) << item->Name();
        // The ways out stay open, or the user could not leave the editor.
        EXPECT_TRUE(e.B_Sair->Enabled());
        EXPECT_TRUE(e.Sair1->Enabled());
        for (ui::Control* leitura :
             std::initializer_list<ui::Control*>{e.edId, e.edNome, e.edValor, e.mmNota, e.gradeDetalhe, e.vgDados})
            EXPECT_TRUE(leitura->ReadOnly()) << leitura->Name();
        EXPECT_FALSE(e.rowNome->CanEdit());
        EXPECT_FALSE(e.rowNome->ButtonEnabled(0)) << "a row button writes at once";
        EXPECT_FALSE(e.tvDetalhe->Editing()) << "a check column posts at once";
        // Types straight into the control instead of queueing a step, so the result can be checked
        // on the next line.
        ui::input::Type(*e.edNome, "Outro");
        EXPECT_EQ(e.edNome->Text(), "Ana");
    });
    user.CloseForm();
    user.RunPending();
    user.Verify();
    EXPECT_TRUE(user.Boxes().empty()) << "closing a read-only editor asks nothing";
    EXPECT_EQ(NomeDe(1), "Ana");
    EXPECT_FALSE(lista->MainTable->UpdatesPending());
}

// An enabling routine that runs after the read-only mode cannot open a way to write: the locked
// controls stay locked, and the save itself holds the right. (The test editor binds no activation
// handler: the read-only mode reaches such a dialog too.)
TEST_F(FrameworkXE, WithoutTheUpdateRightLaterEnablingUnlocksNothing)
{
    Abre(kSemAlteracao.nome);
    VaiPara(1);
    user.Click("btnAltera");
    user.Do("a handler re-enables the editor's controls", [this](ui::Form&) {
        TF_EditorTeste& e = Editor();
        // These calls ask for what a careless handler might; the checks after them read back that
        // each request had no effect.
        e.B_Grava->SetEnabled(true);
        e.Grava1->SetEnabled(true);
        e.cbAtivo->SetEnabled(true);
        e.edNome->SetReadOnly(false);
        e.tvDetalhe->SetEditing(true);
        e.rowNome->SetButtonEnabled(0, true);
        EXPECT_FALSE(e.B_Grava->Enabled());
        EXPECT_FALSE(e.Grava1->Enabled());
        EXPECT_FALSE(e.cbAtivo->Enabled());
        EXPECT_TRUE(e.edNome->ReadOnly());
        EXPECT_FALSE(e.tvDetalhe->Editing());
        EXPECT_FALSE(e.rowNome->ButtonEnabled(0));
        ui::input::Type(*e.edNome, "Outro");
        EXPECT_EQ(e.edNome->Text(), "Ana");
    });
    user.Do("a handler changes the record and saves", [this](ui::Form&) {
        // The lock covers the controls, not the dataset, so code can still change the field. The
        // save has to refuse by itself, and it does so with a box and EAbort.
        lista->MainTable->FieldByName("NOME").SetAsString("Outra");
        EXPECT_THROW(Editor().Grava(), app::EAbort);
    });
    // Queued before RunPending starts, so the answer is ready when Grava in the step above raises
    // the box.
    user.ExpectBox("Usuário sem permissão para alterar registros.", ui::mrOk);
    user.Do("is still in the editor", [](ui::Form& f) { EXPECT_EQ(f.Name(), "F_EditorTeste"); });
    user.CloseForm();
    user.RunPending();
    user.Verify();
    EXPECT_EQ(NomeDe(1), "Ana");
    EXPECT_EQ(Historico(), "") << "no save rule ran";
}

TEST_F(FrameworkXE, TheReadOnlyModeIsUndoneByTheNextNewRecord)
{
    Abre(kSemAlteracao.nome);
    VaiPara(1);
    // Created by the test and not by a list button, so that one editor object lives through both
    // actions.
    TF_EditorTeste* editor = lib.app.CreateOwned<TF_EditorTeste>();
    // AlteraRegistro blocks until the editor closes, so the step that closes it has to be queued
    // beforehand.
    user.CloseForm();
    editor->AlteraRegistro(*lista->MainTable);
    // The lock outlasts the closed dialog; it is the next NovoRegistro that must lift it. This
    // account may insert, only the update right is withheld.
    ASSERT_FALSE(editor->B_Grava->Enabled());
    user.Do("can write again", [editor](ui::Form&) {
        EXPECT_TRUE(editor->B_Grava->Enabled());
        EXPECT_FALSE(editor->edNome->ReadOnly());
        EXPECT_TRUE(editor->cbAtivo->Enabled());
        EXPECT_TRUE(editor->rowNome->ButtonEnabled(0));
        EXPECT_TRUE(editor->tvDetalhe->Editing());
        EXPECT_FALSE(editor->vgDados->ReadOnly());
    });
    user.Type("edId", "9").Type("edNome", "Ivo").Click("B_Grava");
    editor->NovoRegistro(*lista->MainTable);
    user.Verify();
    EXPECT_EQ(NomeDe(9), "Ivo");
    ui::Free(editor);
}

TEST_F(FrameworkXE, EachWithheldRightBlocksItsAction)
{
    struct Caso {
        Conta conta;
        // The expected enabled state of the list's new and delete controls; editing stays open to
        // both accounts.
        bool novo, exclui;
    };
    for (const Caso& caso : {Caso{kSemInclusao, false, true}, Caso{kSemExclusao, true, false}}) {
        SCOPED_TRACE(caso.conta.nome);
        Abre(caso.conta.nome);
        VaiPara(1);
        EXPECT_EQ(lista->btnNovo->Enabled(), caso.novo);
        EXPECT_EQ(lista->Novo1->Enabled(), caso.novo);
        EXPECT_EQ(lista->btnExclui->Enabled(), caso.exclui);
        EXPECT_EQ(lista->Exclui1->Enabled(), caso.exclui);
        EXPECT_TRUE(lista->btnAltera->Enabled());

        // Called past the list, the editor refuses as well.
        TF_EditorTeste* editor = lib.app.CreateOwned<TF_EditorTeste>();
        if (!caso.novo) {
            user.ExpectBox("Usuário sem permissão para incluir registros.", ui::mrOk);
            // The right is checked before the dataset is touched, so it stays in Browse and is not
            // left in Insert.
            EXPECT_THROW(editor->NovoRegistro(*lista->MainTable), app::EAbort);
            EXPECT_EQ(lista->MainTable->State(), db::DataSetState::Browse);
            // Editing is allowed here, but B_Novo would go on to an insert and is therefore
            // disabled.
            user.Do("cannot save and start a new record",
                    [editor](ui::Form&) { EXPECT_FALSE(editor->B_Novo->Enabled()); });
            user.CloseForm();
            editor->AlteraRegistro(*lista->MainTable);
        }
        if (!caso.exclui) {
            user.ExpectBox("Usuário sem permissão para excluir registros.", ui::mrOk);
            // The question is skipped and Yes is passed as its answer, so only the missing right
            // can stop the deletion.
            EXPECT_THROW(editor->ExcluiRegistro(*lista->MainTable, false, ui::mrYes), app::EAbort);
        }
        ui::Free(editor);
        EXPECT_EQ(Valor("SELECT count(*) FROM \"VORDA_VEN.TESTE_CADASTRO\""), "2");
        user.Verify();
        // Clears the way for the next account: the list is freed while its connection is still
        // open, then the connection closes so that Abre can log in again.
        lib.app.FreeInOrder(lista);
        lib.Conexao().Close();
    }
}

TEST_F(FrameworkXE, ListButtonsFollowTheCurrentRecord)
{
    // With no current record, edit, delete and print have nothing to work on; only the new button
    // stays enabled.
    lib.host.Exec("DELETE FROM \"VORDA_VEN.TESTE_CADASTRO\"");
    Abre();
    EXPECT_TRUE(lista->btnNovo->Enabled());
    for (ui::SpeedButton* b : {lista->btnAltera, lista->btnExclui, lista->btnImprime})
        EXPECT_FALSE(b->Enabled()) << b->Name();
    for (ui::MenuItem* m : {lista->Altera1, lista->Exclui1, lista->Imprime1}) EXPECT_FALSE(m->Enabled()) << m->Name();
    EXPECT_FALSE(lista->Localizar->Visible());
    EXPECT_FALSE(lista->LimparFiltro->Visible());

    lib.host.Exec("INSERT INTO \"VORDA_VEN.TESTE_CADASTRO\" (ID, NOME) VALUES (7, 'Gil')");
    // Set before the reopening, because the list works out its buttons when the table opens. The
    // reopening is also what brings in the row inserted by the host.
    lista->notDelete = true;
    lista->MainTable->Close();
    lista->MainTable->Open();
    EXPECT_TRUE(lista->btnAltera->Enabled());
    EXPECT_TRUE(lista->btnImprime->Enabled());
    EXPECT_FALSE(lista->btnExclui->Enabled()) << "the descendant withholds delete";
}

TEST_F(FrameworkXE, ConsultaRegistroShowsTheRecordWithoutSaving)
{
    Abre();
    VaiPara(1);
    TF_EditorTeste* editor = lib.app.CreateOwned<TF_EditorTeste>();
    // Queued first, since ConsultaRegistro runs the modal loop and returns after the close.
    user.Do("cannot save", [editor](ui::Form&) {
        EXPECT_FALSE(editor->B_Grava->Enabled());
        EXPECT_FALSE(editor->B_Novo->Enabled());
        EXPECT_FALSE(editor->Grava1->Enabled());
        EXPECT_FALSE(editor->Novo1->Enabled());
    });
    user.CloseForm();
    editor->ConsultaRegistro(*lista->MainTable);
    // The lock of a consultation ends with the call, unlike the one set for a missing update
    // right.
    EXPECT_TRUE(editor->B_Grava->Enabled());
    EXPECT_TRUE(editor->Novo1->Enabled());
    EXPECT_EQ(lista->MainTable->State(), db::DataSetState::Browse);

    // No box appears: with the question switched off, the last argument serves as the answer.
    editor->ExcluiRegistro(*lista->MainTable, false, ui::mrNo);
    EXPECT_EQ(NomeDe(1), "Ana") << "delete without the answer Yes does nothing";
    user.Verify();
    ui::Free(editor);
}

TEST_F(FrameworkXE, EnterMovesOnExceptInMultiLineTextAndGrids)
{
    Abre();
    VaiPara(1);
    user.Click("btnAltera");
    user.Key("edNome", ui::VK_RETURN);
    user.Do("is in the next field", [this](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), Editor().edValor); });
    user.Type("mmNota", "a").Key("mmNota", ui::VK_RETURN);
    user.Do("has a new line", [this](ui::Form& f) {
        EXPECT_EQ(f.ActiveControl(), Editor().mmNota);
        EXPECT_NE(Editor().mmNota->Text().find('\n'), std::string::npos);
    });
    // Done in a step because the editor and its query exist only while the action runs.
    user.Do("opens the detail", [this](ui::Form&) { Editor().qryDetalhe->Open(); });
    user.Focus("gradeDetalhe");
    // The grid has three columns, so from index 0 the selection goes to 1, to 2 and back to 0,
    // while the focus stays in the grid.
    for (int i = 0; i < 3; ++i) user.Key("gradeDetalhe", ui::VK_RETURN);
    user.Do("is back on the first column", [this](ui::Form& f) {
        EXPECT_EQ(f.ActiveControl(), Editor().gradeDetalhe);
        EXPECT_EQ(Editor().gradeDetalhe->SelectedIndex(), 0);
    });
    user.CloseForm();
    user.RunPending();
    user.Verify();
}

TEST_F(FrameworkXE, ATitleClickOrdersTheGridByThatColumn)
{
    Abre();
    TF_EditorTeste* editor = lib.app.CreateOwned<TF_EditorTeste>();
    db::Query& detalhe = *editor->qryDetalhe;
    detalhe.Open();
    // Ordered by A, the row with "a" comes first, which is ID 2 although it was inserted second.
    editor->CliqueTitulo(editor->gradeDetalhe->ColumnByField("A"));
    EXPECT_EQ(detalhe.SQL.Text(),
              "SELECT ID, A, B FROM VORDA_VEN.TESTE_DETALHE\r\n/* Clausula WHERE */\r\n"
              "/* Clausula ORDER BY */\r\nORDER BY \"A\"\r\n");
    EXPECT_EQ(detalhe.FieldByName("ID").AsInteger(), 2);
    // A second click replaces the ORDER BY line and does not add another. ID 2 leads here too,
    // with "x" before "y", so it is the statement text that proves the change of column.
    editor->CliqueTitulo(editor->gradeDetalhe->ColumnByField("B"));
    EXPECT_EQ(detalhe.SQL.Text(),
              "SELECT ID, A, B FROM VORDA_VEN.TESTE_DETALHE\r\n/* Clausula WHERE */\r\n"
              "/* Clausula ORDER BY */\r\nORDER BY \"B\"\r\n");
    EXPECT_EQ(detalhe.FieldByName("ID").AsInteger(), 2);

    // A statement without the marker lines: the click adds both before it writes the order.
    detalhe.SQL.Clear();
    detalhe.SQL.Add("SELECT ID, A, B FROM VORDA_VEN.TESTE_DETALHE");
    detalhe.Open();
    editor->CliqueTitulo(editor->gradeDetalhe->ColumnByField("ID"));
    EXPECT_EQ(detalhe.SQL.Text(),
              "SELECT ID, A, B FROM VORDA_VEN.TESTE_DETALHE\r\n/* Clausula WHERE */\r\n"
              "/* Clausula ORDER BY */\r\nORDER BY \"ID\"\r\n");
    ui::Free(editor);
}

TEST(FlagsDosCampos, SetFlagKeyAndSetFlagFieldGiveTheUpdateFlags)
{
    using db::ProviderFlag;
    db::MemTable tabela;
    // The last argument makes the field required; EMPRESA and NOME are, so a later step can show
    // the mark being removed.
    tabela.AddFieldDef("EMPRESA", db::FieldType::Integer, 0, true);
    tabela.AddFieldDef("SEQUENCIA", db::FieldType::Integer);
    tabela.AddFieldDef("NOME", db::FieldType::String, 20, true);
    tabela.AddFieldDef("DESCRICAO", db::FieldType::String, 20);
    tabela.Open();
    // Gives this field one flag that SetFlagKey has to remove from non-key fields, InWhere, and
    // one that it has to keep, Hidden.
    tabela.FieldByName("DESCRICAO").Flags = ProviderFlag::InWhere | ProviderFlag::Hidden;

    // Names match in any letter case. The listed fields get the full key flags; the others lose
    // InWhere, so rows are found by the key alone.
    TCF_Global_FormXE::SetFlagKey(tabela, {"empresa", "SEQUENCIA"});
    const ProviderFlag chave = ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey;
    EXPECT_EQ(tabela.FieldByName("EMPRESA").Flags, chave);
    EXPECT_EQ(tabela.FieldByName("SEQUENCIA").Flags, chave);
    EXPECT_EQ(tabela.FieldByName("NOME").Flags, ProviderFlag::InUpdate);
    EXPECT_EQ(tabela.FieldByName("DESCRICAO").Flags, ProviderFlag::Hidden);

    // Setting None also takes away Required, so a field that is not written cannot block a post by
    // being empty.
    TCF_Global_FormXE::SetFlagField(tabela, {"NOME", "EMPRESA"}, ProviderFlag::None);
    EXPECT_EQ(tabela.FieldByName("NOME").Flags, ProviderFlag::None);
    EXPECT_FALSE(tabela.FieldByName("NOME").Required);
    EXPECT_FALSE(tabela.FieldByName("EMPRESA").Required);
    // An unknown name throws instead of being skipped, so a misspelt field shows up at once.
    EXPECT_THROW(TCF_Global_FormXE::SetFlagField(tabela, {"NAO_EXISTE"}, ProviderFlag::None), db::DbError);

    // A list of names, as a wide row's description columns come: any case, each field once.
    const std::vector<std::string> lista{"descricao", "Sequencia"};
    // The list form sets the given flags in place of the old ones: DESCRICAO loses Hidden and
    // SEQUENCIA its key flags, while NOME, not listed, keeps None.
    TCF_Global_FormXE::SetFlagField(tabela, lista, ProviderFlag::InWhere);
    EXPECT_EQ(tabela.FieldByName("DESCRICAO").Flags, ProviderFlag::InWhere);
    EXPECT_EQ(tabela.FieldByName("SEQUENCIA").Flags, ProviderFlag::InWhere);
    EXPECT_EQ(tabela.FieldByName("NOME").Flags, ProviderFlag::None);
    const std::vector<std::string> comFalta{"NOME", "NAO_EXISTE"};
    EXPECT_THROW(TCF_Global_FormXE::SetFlagField(tabela, comFalta, ProviderFlag::None), db::DbError);
}

}  // namespace
