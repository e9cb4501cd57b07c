// The Fundeinfra, invoice-import, DANFE and volume sheets of the "Faturamento" page as a user
// works them: the fund's codes follow its switch, the group marks and the volume products are
// written at once, and the DANFE text takes its variables where the caret is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Family 3 has no warehouse, so its group (3, 1) is stored but not listed on the marks sheet: four
// groups in the table, three in the grid. Read by family and group, the marks start as 1, 0, 0, 0.
// Product 2 starts with its volume flag set and product 1 without. The PARAMETROS row gives no
// DANFE text, so the memo starts empty, while the log row holds an earlier text for the same
// company.
constexpr const char* kDadosFaturamentoDanfe = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, GERAR_CONTRIBUICAO_FUNDEINFRA, TIPO_IMPOSTO_FUNDEINFRA, FORNECEDOR_FUNDEINFRA, EMPRESA_LOCAL_FUNDEINFRA, GERA_ESTOQUE_IMPORTACAO_NOTA) VALUES (1, 1, 1, 1, 3, 8, 1, 1);
INSERT INTO "VORDA_FIS.TIPO_IMPOSTO" (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (3, 'Fundeinfra GO');
INSERT INTO "VORDA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (8, 'Secretaria da Fazenda');
INSERT INTO "VORDA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (41, 'Expedição', 1);
INSERT INTO "VORDA_MAT.FAMILIA" (CODIGO_FAMILIA, NOME, CODIGO_ALMOXARIFADO) VALUES (1, 'Carnes', 41), (2, 'Laticínios', 41), (3, 'Sem almoxarifado', NULL);
INSERT INTO "VORDA_MAT.GRUPO" (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA) VALUES
  (1, 1, 'Bovinos', 1), (1, 2, 'Suínos', 0), (2, 1, 'Queijos', 0), (3, 1, 'Avulsos', 0);
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA) VALUES (1, '10010', 'Caixa de picanha', 0), (2, '10020', 'Caixa de lombo', 1);
INSERT INTO "VORDA.PARAMETRO_LOG" (NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, USUARIO, DATA_ALTERACAO, VALOR_ATUAL) VALUES
  ('VORDA_VEN.PARAMETROS', 'DADOS_ADICIONAIS_DANFE', 'CODIGO_EMPRESA: 1', 'ANA', 46000, 'Texto anterior');
)";

class FaturamentoDanfe : public test::EditorTeste {
protected:
    // The flag goes on to the base so that a derived fixture can open the same data for reading.
    // Prepara({}) runs here, so a test that needs other starting values calls Prepara again with
    // column assignments before its first step.
    explicit FaturamentoDanfe(bool somenteLeitura = false) : EditorTeste(kDadosFaturamentoDanfe, somenteLeitura)
    {
        Prepara({});
    }
    // The sheets lie two levels deep: the outer page has to be chosen before the inner control can
    // be turned to the sheet named in the argument.
    void Folha(const char* folha) { user.SelectTab("PageControl1", "TabSheet5").SelectTab("PageControl4", folha); }
    // The substitution variable chosen in the search dialog.
    void EscolheVariavel(const char* variavel)
    {
        // F3 inside the memo opens the search. The step after it is directed to that dialog by the
        // form name in its last argument, not to the editor.
        user.Key("mmDados", ui::VK_F3);
        user.Do(
            "chooses the variable",
            [variavel](ui::Form& f) {
                // The row is found by its "Campo" value in the dialog's own dataset, so the choice
                // does not depend on the order of the list. If the variable is missing,
                // ASSERT_TRUE leaves the lambda and B_OK is not pressed.
                db::DataSet& linhas = *frame_parametros::F_PesquisaGlobalXE->cdsMain;
                ASSERT_TRUE(linhas.Locate("Campo", db::Variant::String(variavel)));
                f.Find<ui::Control>("B_OK").Click();
            },
            "F_PesquisaGlobalXE");
    }
};

// One chosen variable writes two markers with a blank between them. The caret is then placed by
// searching the whole text for its first closing marker, not by counting from the place of
// insertion, which is why the test inserts the pair twice.
TEST_F(FaturamentoDanfe, TheConsumerPassageComesAsAPairWithTheCaretBeforeTheFirstClosingMarker)
{
    Prepara("GERAR_CONTRIBUICAO_FUNDEINFRA = 0, GERA_ESTOQUE_IMPORTACAO_NOTA = 0");
    Folha("tsDadosAdicionaisDanfe");
    EscolheVariavel("<trecho_observacoes_consumidor_final>");
    // The opening marker has 32 characters and the blank is the 33rd, so position 33 lies right
    // before the closing marker, where the user would type the passage.
    user.Do("sees the pair, the caret after its blank", [](ui::Form& f) {
        auto& memo = f.Find<ui::DBMemo>("mmDados");
        EXPECT_EQ(memo.Text(), "<inicio_trecho_consumidor_final> <final_trecho_consumidor_final>");
        EXPECT_EQ(memo.SelStart(), 33);
        // The caret goes to the end, position 64, so that the second pair is appended and does not
        // land inside the first.
        memo.SetSelStart(static_cast<int>(memo.Text().size()));
    });
    EscolheVariavel("<trecho_observacoes_consumidor_final>");
    // The second pair begins at 64, and its own closing marker at 97. The expected 33 shows that
    // the first closing marker of the text decides.
    user.Do("a second pair leaves the caret before the text's first closing marker", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBMemo>("mmDados").SelStart(), 33);
        // With the caret at 0 the next variable has to land in front of both pairs, which the
        // stored text confirms below.
        f.Find<ui::DBMemo>("mmDados").SetSelStart(0);
    });
    EscolheVariavel("<numero_pedido>");
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Insertions are joined without a separator: the order number stands first, then the two pairs
    // directly after one another, each with its inner blank.
    EXPECT_EQ(
        NaBase("SELECT DADOS_ADICIONAIS_DANFE FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
        "<numero_pedido><inicio_trecho_consumidor_final> <final_trecho_consumidor_final><inicio_trecho_consumidor_"
        "final> <final_trecho_consumidor_final>");
}

// The marks are exercised in two sessions on the same database: first inverted under a filter,
// then all selected without one. Each time the group without a warehouse has to keep its 0.
TEST_F(FaturamentoDanfe, TheGroupMarksChangeOnlyTheShownRowsAtOnce)
{
    Folha("TabSheet23");
    user.Do("sees the groups of families with a warehouse",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::GridTableView>("cxGrid1DBTableView1").DisplayRowCount(), 3); });
    // The filter leaves the two groups of family 1 in view. Inverting turns their 1 and 0 into 0
    // and 1, while the group of family 2, listed but filtered out, keeps its 0.
    user.FilterColumn("cxGrid1", "Famíla", {"1"});
    user.Click("b_InverterSelecaoEtqOV");
    // The dataset may refuse the new row by raising EAbort, which is swallowed here. What counts
    // is the state afterwards: it has to be Browse, with no insertion left pending.
    user.Do("no row can be added", [](ui::Form&) {
        try {
            F_ParametrosVendaDetalhe->Q_GeraSaidaEstoque->Append();
        } catch (const app::EAbort&) {}
        EXPECT_EQ(F_ParametrosVendaDetalhe->Q_GeraSaidaEstoque->State(), db::DataSetState::Browse);
    });
    user.CloseForm();  // "No": the marks stay
    Altera();
    user.Verify();
    // The inner query sorts by family and group, so the digits stand for groups (1,1), (1,2),
    // (2,1) and (3,1). From 1000 the inverted pair gives 0100.
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(BAIXA_ESTOQUE_IMPORTACAO_NOTA, '') FROM (SELECT * FROM \"VORDA_MAT.GRUPO\" "
                     "ORDER BY CODIGO_FAMILIA, CODIGO_GRUPO)"),
              "0100");
    // A fresh session starts from the marks left by the first one, this time with no filter set on
    // the grid.
    Prepara({});
    Folha("TabSheet23");
    user.Click("b_SelecionarTodosEtqOV");
    // The stock output is switched off after the groups are marked. That closes the controls but
    // takes back none of the marks, as the final query shows.
    user.Check("DBCheckBox63", false);
    user.Do("without the stock output the warehouse, movement and grid are disabled", [](ui::Form& f) {
        for (const char* c : {"DBEdit93", "DBEdit94", "SpeedButton42", "SpeedButton43", "pnlEtqOV", "cxGrid1"})
            EXPECT_FALSE(f.Find<ui::Control>(c).Enabled()) << c;
    });
    user.CloseForm();
    Altera();
    user.Verify();
    // All three listed groups are now 1. The last digit belongs to the group whose family has no
    // warehouse, which "select all" does not reach.
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(BAIXA_ESTOQUE_IMPORTACAO_NOTA, '') FROM (SELECT * FROM \"VORDA_MAT.GRUPO\" "
                     "ORDER BY CODIGO_FAMILIA, CODIGO_GRUPO)"),
              "1110");
}

// The add search and the sheet's grid are two sides of one flag, ASSUME_VOLUME_NOTA: a product is
// offered while it is 0 and listed once it is 1. Both changes are kept although the form is closed
// without B_Grava.
TEST_F(FaturamentoDanfe, AVolumeProductLeavesTheAddSearchAndComesBackWhenRemoved)
{
    Folha("tsVolumeProduto");
    user.Click("btnAdicionaVolume");
    user.Do(
        "is offered the products not flagged",
        [](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"1"})); }, "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees both",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::QueryComponent>("Q_VolumeProduto").RecordCount(), 2); });
    // Rows count from 0, so this is the second one, the product just added. The answer to the
    // question is announced before the click, because the box opens while the click is being
    // handled.
    user.SelectRow("cxVolumeProduto", 1).ExpectBox("Deseja excluir o registro?", ui::mrYes).Click("btnExcluirVolume");
    user.CloseForm();
    Altera();
    user.Verify();
    // Product 1 went from 0 to 1 and back to 0, and product 2 kept its 1, so the flags read 01.
    EXPECT_EQ(
        NaBase("SELECT GROUP_CONCAT(ASSUME_VOLUME_NOTA, '') FROM (SELECT * FROM \"VORDA_VEN.PRODUTO\" ORDER BY 1)"),
        "01");
}

// The switch governs three codes. Turning it off empties them and closes the supplier's edit and
// button, so after it is turned on again the supplier has to be typed anew, and the code is
// checked when the edit is left.
TEST_F(FaturamentoDanfe, TheFundsCodesFollowItsSwitch)
{
    Folha("tbsFundeinfra");
    user.Do("sees the descriptions of the stored codes", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::Label>("lblDescricaoFornecedor").Caption(), "Secretaria da Fazenda");
        EXPECT_EQ(f.Find<ui::Label>("lblDescricaoImpostoFundeinfra").Caption(), "Fundeinfra GO");
    });
    user.Check("cbkGerarFundeinfra", false);
    // The columns themselves must be Null, not just hidden behind disabled edits, and the
    // supplier's description has to go along with its code.
    user.Do("the codes are emptied and greyed", [](ui::Form& f) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        for (const char* c : {"TIPO_IMPOSTO_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "EMPRESA_LOCAL_FUNDEINFRA"})
            EXPECT_TRUE(linha.FieldByName(c).IsNull()) << c;
        EXPECT_EQ(f.Find<ui::Label>("lblDescricaoFornecedor").Caption(), "");
        EXPECT_FALSE(f.Find<ui::Control>("dbeFornecedor").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("btnFornecedorFundeinfra").Enabled());
    });
    user.Check("cbkGerarFundeinfra");
    user.ExpectBox("Fornecedor não encontrado. por favor, verifique!", ui::mrOk);
    user.Type("dbeFornecedor", "99");
    // The check runs as the focus leaves, so the step provokes it by focusing another edit. The
    // refusal arrives as EAbort, and the focus must still be in the supplier's edit.
    user.Do("an unknown supplier is refused", [](ui::Form& f) {
        try {
            f.Find<ui::Control>("dbePrefixoDocumento").SetFocus();
        } catch (const app::EAbort&) {}
        EXPECT_TRUE(f.Find<ui::Control>("dbeFornecedor").Focused());
        // The refused 99 is selected so that the next typing replaces it and is not added to it.
        f.Find<ui::DBEdit>("dbeFornecedor").SelectAll();
    });
    user.Type("dbeFornecedor", "8").Focus("dbePrefixoDocumento");
    user.Do("a known one shows its name", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::Label>("lblDescricaoFornecedor").Caption(), "Secretaria da Fazenda");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// The memo starts empty, so the text seen at the end can come only from the log row. B_Grava of
// the history window hands the selected version to the editor's memo, and the editor is then
// closed without saving.
TEST_F(FaturamentoDanfe, TheHistoryGivesTheWholeTextBack)
{
    Folha("tsDadosAdicionaisDanfe");
    user.Click("b_modificaDanfe");
    user.SelectRow("F_ParametrosVendaDetalheHistoricoDadosAdicionais.cxGrid1", 0)
        .Click("F_ParametrosVendaDetalheHistoricoDadosAdicionais.B_Grava");
    user.Do("the memo has the old text",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::DBMemo>("mmDados").Text(), "Texto anterior"); });
    user.CloseForm();
    Altera();
    user.Verify();
}

class FaturamentoDanfeSemDireito : public FaturamentoDanfe {
protected:
    // The true is somenteLeitura: the same data and preparation, with the editor opened for
    // reading.
    FaturamentoDanfeSemDireito() : FaturamentoDanfe(true) {}
};

// Disabled buttons are not enough to keep the data unchanged, so the handlers are called directly.
// Each has to hold back by itself when the editor is only for reading.
TEST_F(FaturamentoDanfeSemDireito, TheHistoryCopiesNothingIntoAnEditorOnlyForReading)
{
    user.Do("opens the history past its disabled button, and returns a version", [](ui::Form& f) {
        auto& b = f.Find<ui::SpeedButton>("b_modificaDanfe");
        // Calling the handler with its own button as the sender skips the enabled check that a
        // user's click would meet.
        b.OnClick(&b);
    });
    user.Do(
        "returns the version",
        [](ui::Form& f) {
            auto& b = f.Find<ui::SpeedButton>("B_Grava");
            b.OnClick(&b);
        },
        "F_ParametrosVendaDetalheHistoricoDadosAdicionais");
    user.Do("the memo is as it was", [](ui::Form& f) { EXPECT_EQ(f.Find<ui::DBMemo>("mmDados").Text(), ""); });
    user.Do("reaches the volume and group buttons too", [](ui::Form& f) {
        for (const char* botao : {"btnAdicionaVolume", "b_SelecionarTodosEtqOV"}) {
            auto& b = f.Find<ui::SpeedButton>(botao);
            b.OnClick(&b);
        }
    });
    user.Click("B_Sair");
    Altera();
    user.Verify();
    // These are the seeded marks: "select all" would have given 1110 had its handler written
    // anything.
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(BAIXA_ESTOQUE_IMPORTACAO_NOTA, '') FROM (SELECT * FROM \"VORDA_MAT.GRUPO\" "
                     "ORDER BY CODIGO_FAMILIA, CODIGO_GRUPO)"),
              "1000");
}

}  // namespace
