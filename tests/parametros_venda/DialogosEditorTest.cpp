// The parameter editor's four dialogs, created with the editor over the company list in this
// process and driven by the scripted user against a host database: the agent-type permission
// record, the certificate remark record, the additional-data history and the suppliers per state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "host/Accounts.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheAgente.h"
#include "parametros_venda/U_ParametrosVendaDetalheCertificadoInspecao.h"
#include "parametros_venda/U_ParametrosVendaDetalheFornecedorUF.h"
#include "parametros_venda/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "platform/base/Abort.h"
#include "platform/ui/ScriptedUser.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// The rows are chosen so that each supplier rule has a case. Suppliers 501 and 502 share GO, so
// adding one takes the state from the other; 503 already holds SP for company 1; 504 belongs to
// the inactive entity 604; 505 is alone in PR. Row 91 gives company 2 the same state and supplier
// that the test later adds and deletes for company 1. Company 2's NULL text leaves it without a
// version in the history.
constexpr const char* kDados = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, DADOS_ADICIONAIS_DANFE) VALUES (1, 'Texto atual'), (2, NULL);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA) VALUES (601, 'Alfa', 1), (602, 'Beta', 1), (603, 'Gama', 1),
  (604, 'Delta', 0), (605, 'Épsilon', 1);
INSERT INTO "VORDA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, UF) VALUES
  (501, 'Alfa Carnes', 601, 'GO'), (502, 'Beta Carnes', 602, 'GO'), (503, 'Gama Carnes', 603, 'SP'),
  (504, 'Delta Carnes', 604, 'MG'), (505, 'Épsilon Carnes', 605, 'PR');
INSERT INTO "VORDA_VEN.PARAMETROS_FORNECEDOR_UF" (ID_PARAMETROS_FORNECEDOR_UF, CODIGO_EMPRESA, UF, CODIGO_FORNECEDOR) VALUES
  (90, 1, 'SP', 503), (91, 2, 'GO', 501);
)";

// Each test starts with the list form shown and one editor over it, both freed again in the
// destructor. Tests script the user's steps first and then call the method that shows the dialog;
// Verify() afterwards checks the script against what happened.
class DialogosEditor : public ::testing::Test {
protected:
    // The rows are in the database before the library connects and the forms are created. The list
    // form comes before the editor because it is the editor's owner and supplies its MainTable.
    DialogosEditor()
    {
        lib.host.Exec(kDados);
        lib.Conecta("1");
        lib.app.CreateForm(frame_parametros::F_PesquisaGlobalXE);
        lib.app.CreateForm(F_ParametrosVenda);
        F_ParametrosVenda->Show();
        editor = ui::Create<TF_ParametrosVendaDetalhe>(F_ParametrosVenda, &F_ParametrosVendaDetalhe);
        // The editor works on the list's own dataset rather than a copy, so a value set through
        // the editor is pending in the list's current row.
        editor->MainTable = F_ParametrosVenda->MainTable;
        // A standing answer for one question only: changed data is not saved. Any other box gets
        // nullopt here, so a test has to announce it with ExpectBox.
        user.SetBoxRule([](const ui::MessageBoxRequest& caixa) -> std::optional<ui::ModalResult> {
            if (caixa.text == "Dados alterados. Deseja gravar o registro?") return ui::mrNo;
            return std::nullopt;
        });
    }
    ~DialogosEditor() override
    {
        // The editor goes before the list form that owns it. The pointer may already be null here,
        // because the first test frees the editor itself.
        ui::FreeAndNil(editor);
        lib.app.FreeInOrder(F_ParametrosVenda, frame_parametros::F_PesquisaGlobalXE);
    }

    // Reads through the host database and not through a form's dataset, so edits that were never
    // written do not show.
    std::string NaBase(const std::string& sql) const { return lib.host.Text(sql); }
    // The first column of every row the search dialog offers.
    static std::vector<std::string> Oferecidos()
    {
        std::vector<std::string> codigos;
        db::DataSet& linhas = *frame_parametros::F_PesquisaGlobalXE->cdsMain;
        // This moves the cursor of the dataset the search dialog itself uses, hence the First()
        // afterwards: the user's next step finds the dialog on its first row again.
        for (linhas.First(); !linhas.Eof(); linhas.Next()) codigos.push_back(linhas.Fields(0).AsString());
        linhas.First();
        return codigos;
    }
    // Opens one of the editor's lists for company 1. The parameter's name is passed in because the
    // queries call it differently, and the query is closed first so that the new value takes
    // effect on opening.
    void Abre(db::Query& consulta, const char* parametro)
    {
        consulta.Close();
        consulta.ParamByName(parametro).SetAsFloat(1);
        consulta.Open();
    }

    // Declaration order matters: members are destroyed in reverse, so the scripted user's scope
    // ends before the user, and both end before the library and its host database. The forms are
    // gone by then, freed in the destructor's body.
    test::BibliotecaXE lib;
    ui::ScriptedUser user;
    ui::ScopedUser escopo{user};
    // A plain pointer to a form owned by F_ParametrosVenda; a test that frees it must also null
    // it, or the destructor would free it twice.
    TF_ParametrosVendaDetalhe* editor = nullptr;
};

TEST_F(DialogosEditor, TheEditorCreatesItsDialogsBoundToItsOwnListsAndFreesThem)
{
    // A second editor under the same owner while the first still exists (one released but not yet
    // freed): each one's dialogs edit that editor's lists.
    TF_ParametrosVendaDetalhe* segundo = ui::Create<TF_ParametrosVendaDetalhe>(F_ParametrosVenda);
    for (TF_ParametrosVendaDetalhe* e : {editor, segundo}) {
        SCOPED_TRACE(e->Name());
        // These are ASSERTs because the lines below dereference the dialogs.
        ASSERT_NE(e->F_ParametrosVendaDetalheAgente, nullptr);
        ASSERT_NE(e->F_ParametrosVendaDetalheCertificadoInspecao, nullptr);
        ASSERT_NE(e->F_ParametrosVendaDetalheHistoricoDadosAdicionais, nullptr);
        ASSERT_NE(e->F_ParametrosVendaDetalheFornecedorUF, nullptr);
        EXPECT_EQ(e->F_ParametrosVendaDetalheAgente->Owner(), e);
        EXPECT_EQ(e->F_ParametrosVendaDetalheFornecedorUF->Owner(), e);
        // Comparing with e's own data source is what tells the two editors apart: a dialog bound
        // by a shared name or global could end up on the other editor's list and fail here.
        EXPECT_EQ(e->F_ParametrosVendaDetalheAgente->DBEdit1->DataSource(), e->DS_Permissao_Agente);
        EXPECT_EQ(e->F_ParametrosVendaDetalheCertificadoInspecao->DBMemo2->DataSource(), e->DS_Certificado_Inspecao);
    }
    EXPECT_NE(segundo->Name(), editor->Name());
    ui::Free(segundo);
    // FreeAndNil, unlike the Free above, clears the fixture's pointer for the destructor. With
    // both editors gone, the search by name below must find none of their dialogs, which shows
    // that they went with their owner.
    ui::FreeAndNil(editor);
    for (const char* nome :
         {"F_ParametrosVendaDetalheAgente", "F_ParametrosVendaDetalheCertificadoInspecao",
          "F_ParametrosVendaDetalheHistoricoDadosAdicionais", "F_ParametrosVendaDetalheFornecedorUF"})
        EXPECT_EQ(ui::TheScreen().FindForm(nome), nullptr) << nome;
}

// Runs the dialog twice on the same dataset, first to insert a permission and then to alter it,
// and compares the stored row after each.
TEST_F(DialogosEditor, AnAgentPermissionNamesAnAccountOfTheRoleAndItsAgentTypes)
{
    // SEM_PAPEL gets an account but no role, and VENDAS gets both. The search must therefore leave
    // out SEM_PAPEL and offer VENDAS beside TESTE, which this test does not create.
    host::CreateAccount(lib.host.db(), {"SEM_PAPEL", "outra-senha", {}, true, {}, test::kTestIterations});
    host::CreateAccount(lib.host.db(), {"VENDAS", "outra-senha", {}, true, {}, test::kTestIterations});
    host::GrantRole(lib.host.db(), "VORDA_USER", "VENDAS");
    db::Query& permissoes = *editor->Q_Permissao_Agente;
    Abre(permissoes, "id_parametro");
    TF_ParametrosVendaDetalheAgente& dialogo = *editor->F_ParametrosVendaDetalheAgente;

    user.Click("b_usuario");
    user.Do(
        "is offered the accounts that hold the role",
        [](ui::Form&) {
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"TESTE", "VENDAS"}));
        },
        "F_PesquisaGlobalXE");
    // Rows count from 0, so row 1 of TESTE, VENDAS is VENDAS.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 1).Click("F_PesquisaGlobalXE.B_OK");
    user.Check("DBCheckBox2").Check("DBCheckBox3").Click("B_Grava");
    dialogo.NovoRegistro(permissoes);
    user.Verify();
    // The digits read: record 1, parameter 1, user VENDAS, then GERENTE 0, SUPERVISOR 1, VENDEDOR
    // 1, DEMONSTRADOR 0. The two ones come from DBCheckBox2 and DBCheckBox3; the boxes left alone
    // are stored as 0, since a NULL would make the whole concatenation NULL.
    EXPECT_EQ(NaBase("SELECT ID_PERMISSAO_TIPO_AGENTE || ID_PARAMETRO || USUARIO || GERENTE || SUPERVISOR || "
                     "VENDEDOR || DEMONSTRADOR FROM \"VORDA_VEN.PERMISSAO_TIPO_AGENTE\""),
              "11VENDAS0110");
    // Read from the list without reopening it, so the descriptions must already follow the saved
    // flags: 1 shows as Sim and 0 as Não.
    EXPECT_EQ(permissoes.FieldByName("descricao_supervisor").AsString(), "Sim");
    EXPECT_EQ(permissoes.FieldByName("descricao_gerente").AsString(), "Não");

    // F3 searches too; a cancelled search keeps the user.
    user.Key("DBEdit1", ui::VK_F3).Click("F_PesquisaGlobalXE.B_Cancela");
    // Unticking one box and ticking another turns SUPERVISOR 1 into 0 and DEMONSTRADOR 0 into 1,
    // hence VENDAS01 below.
    user.Check("DBCheckBox2", false).Check("DBCheckBox8").Click("B_Grava");
    dialogo.AlteraRegistro(permissoes);
    user.Verify();
    EXPECT_EQ(NaBase("SELECT USUARIO || SUPERVISOR || DEMONSTRADOR FROM \"VORDA_VEN.PERMISSAO_TIPO_AGENTE\""),
              "VENDAS01");
}

// The body is edited whole (only the list shows its first 250 characters), so changing the
// general remark of a long body keeps the body as it was.
TEST_F(DialogosEditor, ACertificateRemarkStartsOnTheGeneralTextAndKeepsTheWholeBody)
{
    // The 300 characters exceed the 250 of the list's excerpt, so a save that wrote the excerpt
    // back would show as a shorter body. The row is inserted before the list is opened so that it
    // is loaded with it.
    lib.host.Exec("INSERT INTO \"VORDA_VEN.PARAMETROS_OBS_CERTIFICADO\" VALUES (7, 1, 'Antiga', '" +
                  std::string(300, 'x') + "')");
    db::Query& observacoes = *editor->Q_Certificado_Inspecao;
    Abre(observacoes, "CODIGO_EMPRESA");
    EXPECT_EQ(observacoes.FieldByName("OBSERVACAO_CORPO").AsString().size(), 300u) << "the body is read whole";
    EXPECT_EQ(observacoes.FieldByName("OBSERVACAO_CORPO_RESUMO").AsString().size(), 250u) << "the list shows 250";
    TF_ParametrosVendaDetalheCertificadoInspecao& dialogo = *editor->F_ParametrosVendaDetalheCertificadoInspecao;

    user.Do("starts in the general remark", [](ui::Form& form) { EXPECT_EQ(form.ActiveControl()->Name(), "DBMemo1"); });
    // The new body is also longer than 250, which checks the insert path for the same cut. The new
    // record is expected under key 1 although row 7 exists, so its key is not the highest one plus
    // one.
    user.Type("DBMemo1", "Produto inspecionado").Type("DBMemo2", std::string(260, 'y')).Click("B_Grava");
    dialogo.NovoRegistro(observacoes);
    user.Verify();
    EXPECT_EQ(NaBase("SELECT CODIGO_EMPRESA || ' ' || OBSERVACAO_GERAL || ' ' || LENGTH(OBSERVACAO_CORPO) FROM "
                     "\"VORDA_VEN.PARAMETROS_OBS_CERTIFICADO\" WHERE ID_PARAMETROS_OBS_CERTIFICADO = 1"),
              "1 Produto inspecionado 260");

    // AlteraRegistro edits the row the dataset stands on, and the insert above may have left it on
    // the new one.
    ASSERT_TRUE(observacoes.Locate("ID_PARAMETROS_OBS_CERTIFICADO", db::Variant::Integer(7)));
    // Typing adds to the text already in the memo: Antiga becomes Antiga revista. DBMemo2 is not
    // touched, so its 300 characters must come back unchanged.
    user.Type("DBMemo1", " revista").Click("B_Grava");
    dialogo.AlteraRegistro(observacoes);
    user.Verify();
    EXPECT_EQ(NaBase("SELECT OBSERVACAO_GERAL || ' ' || LENGTH(OBSERVACAO_CORPO) FROM "
                     "\"VORDA_VEN.PARAMETROS_OBS_CERTIFICADO\" WHERE ID_PARAMETROS_OBS_CERTIFICADO = 7"),
              "Antiga revista 300")
        << "the long body is not cut";
}

TEST_F(DialogosEditor, TheHistoryReturnsTheWholeChosenVersionToTheMemoAndWritesNothing)
{
    // Each text the row is given is a version in the host's change log, with who wrote it.
    lib.host.Exec("UPDATE \"VORDA.PARAMETRO_LOG\" SET DATA_ALTERACAO = 40001");
    // The entries logged so far have just been set to date 40001, so the one this update logs
    // keeps its own, later date and becomes the newest version.
    lib.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET DADOS_ADICIONAIS_DANFE = 'Texto novo' WHERE CODIGO_EMPRESA = 1");
    // The first entry comes from the seed's insert, which had no earlier value; COALESCE shows
    // that NULL as a dash, since it would otherwise blank the whole entry.
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(COALESCE(VALOR_ANTERIOR, '-') || '>' || VALOR_ATUAL || ' ' || USUARIO, '; ') "
                     "FROM \"VORDA.PARAMETRO_LOG\" WHERE CHAVE_TABELA = 'CODIGO_EMPRESA: 1'"),
              "->Texto atual TESTE; Texto atual>Texto novo TESTE");
    // Written to the log by hand with date 40000, the oldest of the three, so it lands in the last
    // row, and long enough to reveal a shortened text.
    const std::string longo(300, 'v');
    lib.host.Exec(
        "INSERT INTO \"VORDA.PARAMETRO_LOG\" (NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, VALOR_ATUAL, USUARIO, "
        "DATA_ALTERACAO) VALUES ('VORDA_VEN.PARAMETROS', 'DADOS_ADICIONAIS_DANFE', 'CODIGO_EMPRESA: 1', '" +
        longo + "', 'ANTIGO', 40000)");
    TF_ParametrosVendaDetalheHistoricoDadosAdicionais& dialogo =
        *editor->F_ParametrosVendaDetalheHistoricoDadosAdicionais;
    // Loads the history of one company and runs the dialog on it. The user's steps must be
    // scripted before the call, because ShowModal does not return until the dialog is closed.
    const auto mostra = [&](const char* empresa) {
        dialogo.Q_historico->Close();
        dialogo.Q_historico->ParamByName("EMPRESA").SetAsString(empresa);
        dialogo.Q_historico->Open();
        dialogo.ShowModal();
        user.Verify();
    };
    user.Do("sees the newest version first", [&](ui::Form&) {
        EXPECT_EQ(dialogo.cxGrid1DBTableView1->CellText(0, dialogo.Find<ui::GridColumn>("cxGrid1DBTableView1VERSAO")),
                  "Texto novo");
        EXPECT_FALSE(dialogo.B_Novo->Visible());
        EXPECT_EQ(dialogo.B_Grava->Caption(), "&Retornar Observação para o Valor Selecionado");
    });
    // Newest first gives Texto novo in row 0, Texto atual (40001) in row 1 and the long text
    // (40000) in row 2. The double click both chooses the version and closes the dialog.
    user.DblClickRow("cxGrid1DBTableView1", 2);
    mostra("1");
    EXPECT_EQ(editor->mmDados->Text(), longo) << "the whole logged text, not the grid's excerpt";
    EXPECT_EQ(editor->MainTable->FieldByName("DADOS_ADICIONAIS_DANFE").AsString(), longo);
    // The chosen text is so far only a pending edit of the list's row; the database keeps the
    // current one until the editor saves.
    EXPECT_EQ(NaBase("SELECT DADOS_ADICIONAIS_DANFE FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
              "Texto novo");

    // The button is pressed with an empty grid, as company 2 has no logged version. The memo,
    // still holding the long text from the first run, must then be emptied.
    user.Click("B_Grava");
    mostra("2");
    EXPECT_EQ(editor->mmDados->Text(), "") << "no version: an empty text";
    // Drops the pending edit that the dialog left in the list's row before the forms are freed.
    editor->MainTable->Cancel();
}

// One long session: the steps up to B_Sair are scripted first and carried out inside the single
// ShowModal, so the checks in the Do steps see the state in the middle of the dialog's work. The
// posting rules are then tested directly on its dataset.
TEST_F(DialogosEditor, SuppliersPerStateOfferOnlyFreeStatesAndActiveSuppliers)
{
    TF_ParametrosVendaDetalheFornecedorUF& dialogo = *editor->F_ParametrosVendaDetalheFornecedorUF;
    // Gives company 1's rows as state and supplier joined, ordered by state, such as GO501 SP503.
    // It reads the database, so a row shows only once it is written.
    const auto linhas = [this] {
        return NaBase(
            "SELECT GROUP_CONCAT(UF || CODIGO_FORNECEDOR, ' ') FROM (SELECT * FROM "
            "\"VORDA_VEN.PARAMETROS_FORNECEDOR_UF\" WHERE CODIGO_EMPRESA = 1 ORDER BY UF)");
    };
    user.Do("sees the company's suppliers without print buttons", [&](ui::Form&) {
        // One row, because row 91 belongs to company 2.
        EXPECT_EQ(dialogo.Q_parametros_uf->RecordCount(), 1);
        EXPECT_FALSE(dialogo.B_Visualiza->Visible());
        EXPECT_FALSE(dialogo.B_Imprime->Visible());
    });
    user.Click("btnAdiciona");
    user.Do(
        "is offered neither the configured supplier nor another of its state",
        [](ui::Form&) {
            // SP is taken, which removes 503. The inactive 504 is still offered; it is refused
            // only when chosen.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"501", "502", "504", "505"}));
        },
        "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("has the row written at once", [&](ui::Form&) { EXPECT_EQ(linhas(), "GO501 SP503"); });
    user.Click("btnAdiciona");
    user.Do(
        "is no longer offered the state's other supplier",
        [](ui::Form&) {
            // Adding 501 took GO, so 502 disappears along with it. Row 0 is now the inactive 504,
            // which the next step picks.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"504", "505"}));
        },
        "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0)
        .ExpectBox("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   ui::mrOk)
        .Click("F_PesquisaGlobalXE.B_OK");
    user.Do("has no row of the inactive supplier", [&](ui::Form&) {
        EXPECT_EQ(linhas(), "GO501 SP503");
        // A refused supplier must not leave a half-made insert open, or the deletion that follows
        // would start from a dataset still in insert state.
        EXPECT_EQ(dialogo.Q_parametros_uf->State(), db::DataSetState::Browse);
    });
    // Row 0 is GO501, the one just added. Answering No first shows that the question really
    // decides, before the same row is deleted with Yes.
    user.SelectRow("cxGrid1DBTableView1", 0).ExpectBox("Deseja Realmente excluir este fornecedor?", ui::mrNo);
    user.Click("btnExcluir");
    user.Do("keeps the row after No", [&](ui::Form&) { EXPECT_EQ(linhas(), "GO501 SP503"); });
    user.ExpectBox("Deseja Realmente excluir este fornecedor?", ui::mrYes).Click("btnExcluir");
    user.Do("has it deleted after Yes", [&](ui::Form&) { EXPECT_EQ(linhas(), "SP503"); });
    // Closes the dialog and so lets ShowModal return.
    user.Click("B_Sair");
    dialogo.ShowModal();
    user.Verify();
    // Company 2's row holds the same GO and 501 as the deleted one, so a delete that ignored the
    // company would have removed it too.
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_FORNECEDOR_UF\" WHERE CODIGO_EMPRESA = 2"), "1");
    // A row whose state is taken, or that is not its supplier's, is refused before it is posted.
    db::Query& lista = *dialogo.Q_parametros_uf;
    struct Caso {
        const char* uf;
        double fornecedor;
        const char* mensagem;
    };
    // The first case breaks both rules, since SP is held by 503 and 502 is from GO; the message
    // expected shows that the taken state is checked first. In the second, RS is free, so only the
    // mismatch with 505's PR is left to refuse it.
    const Caso casos[] = {
        {"SP", 502, "Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!"},
        {"RS", 505, "UF escolhida RS é diferente da UF PR do Fornecedor! Por Favor Verifique!"},
    };
    for (const Caso& c : casos) {
        user.ExpectBox(c.mensagem, ui::mrOk);
        lista.Insert();
        lista.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(c.fornecedor);
        lista.FieldByName("UF").SetAsString(c.uf);
        // The refusal shows its box and then aborts the Post, leaving the insert pending; Cancel
        // removes it so that the next case can start its own.
        EXPECT_THROW(lista.Post(), app::EAbort) << c.uf;
        lista.Cancel();
    }
    user.Verify();
    EXPECT_EQ(linhas(), "SP503");
}

}  // namespace
