// The "Multi CTe" sheet of the "Integração" page as a user works it: its switch governs and
// clears the sheet, and a category reserved to some users is theirs alone, searched or typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Works the Multi CTe sheet over a row that starts with the switch on, API 41, branch F01 and
// category 51, and checks who may use a category and what the switch clears. Categories are seeded
// to cover the three outcomes: 51 is active and free, 52 is active but granted to DIRETORIA alone,
// 53 is inactive. Steps go to user first, then Altera and Verify follow, and the saved columns are
// read last. Some tests close without saving and judge only what the form shows.
constexpr const char* kDadosMultiCte = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, ATIVAR_INTEGRACAO_MULTI_CTE, ID_INTEGRACAO_API_MULTI_CTE, CODIGO_FILIAL_INTEG_MULTI_CTE, MULTICTE_CATEGORIA) VALUES (1, 1, 1, 1, 41, 'F01', 51);
INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME) VALUES (41, 'Multi CT-e');
INSERT INTO "VORDA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, UTILIZA_PERMISSAO_USUARIO) VALUES
  (51, 'CT-e recebido', 1, 0), (52, 'CT-e da diretoria', 1, 1), (53, 'CT-e desativado', 0, 0);
INSERT INTO "VORDA_MAT.CATEGORIA_ENTRADA_USUARIO" (SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO) VALUES (52, 'DIRETORIA');
)";

// Prepara with an empty text leaves the seeded row as it is; a test that needs another start calls
// it again before adding its steps.
class MultiCte : public test::EditorTeste {
protected:
    MultiCte() : EditorTeste(kDadosMultiCte) { Prepara({}); }
    void NaFolha() { user.SelectTab("PageControl1", "tabRoteirizacao").SelectTab("PageControl8", "tabMultiCTe"); }
};

TEST_F(MultiCte, AReservedCategoryIsRefusedTypedAsItIsLeftOutOfTheSearch)
{
    NaFolha();
    user.Click("btnCategoriaCTeComplementar");
    // One of the three seeded categories is left in the list: 52 is reserved to another user and
    // 53 is inactive.
    user.Do(
        "is offered the active categories it may use",
        [](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"CT-e recebido"})); }, "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    // The message is announced before the typing, though it comes only when the next step tries to
    // leave the edit with 52 in it.
    user.ExpectBox("Categoria CTe Complementar não encontrada, por favor, verifique", ui::mrOk);
    user.Type("dbeCategoriaCTeComplementar", "52");
    user.Do("the reserved category is refused and keeps the user in the edit", [](ui::Form& f) {
        try {
            // The refusal arrives as EAbort from SetFocus and is caught here so that the focus can
            // be checked in the same step.
            f.Find<ui::Control>("edtCodigoFilialIntegracaoMultiCTe").SetFocus();
        } catch (const app::EAbort&) {}
        EXPECT_TRUE(f.Find<ui::Control>("dbeCategoriaCTeComplementar").Focused());
        // The refused 52 is still in the edit. Selecting it lets the 51 typed next replace it
        // rather than be joined to it.
        f.Find<ui::DBEdit>("dbeCategoriaCTeComplementar").SelectAll();
    });
    user.Type("dbeCategoriaCTeComplementar", "51").Focus("edtCodigoFilialIntegracaoMultiCTe");
    // The cost object button asks for the accounting account first, so with none given it answers
    // with this message.
    user.ExpectBox("Informe o campo \"Conta Contábil\".", ui::mrOk);
    user.Click("sbObjetoCustoMultiCteDistribuicaoFinanceira");
    user.Do("the free category is taken", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBText>("txtCategoriaCTeComplementar").Caption(), "CT-e recebido");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(MultiCte, SwitchingItOffClearsTheSheetAndItsControls)
{
    NaFolha();
    user.Check("ckbAtivarIntegracaoMultiCTe", false);
    user.Do("every column is Null and every control disabled", [](ui::Form& f) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        // The two description columns are checked with the stored ones, so that no name is left
        // showing for a key that is gone.
        for (const char* c : {"ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE",
                              "CODIGO_FILIAL_INTEG_MULTI_CTE", "MULTICTE_CATEGORIA", "DESCR_CATEGORIA_CTE"})
            EXPECT_TRUE(linha.FieldByName(c).IsNull()) << c;
        for (const char* c :
             {"edtAPIIntegracaoMultiCTe", "btnCategoriaCTe", "sbObjetoCustoMultiCteDistribuicaoFinanceira"})
            EXPECT_FALSE(f.Find<ui::Control>(c).Enabled()) << c;
    });
    // Switching on again enables the controls but does not bring back the values: clearing is
    // final within the edit, and the category 51 must be entered anew.
    user.Check("ckbAtivarIntegracaoMultiCTe");
    user.Do("on again: enabled, still empty", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("edtAPIIntegracaoMultiCTe").Enabled());
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("MULTICTE_CATEGORIA").IsNull());
    });
    // The box is switched off once more so that the save is made in the cleared state.
    user.Check("ckbAtivarIntegracaoMultiCTe", false).Click("B_Grava");
    Altera();
    user.Verify();
    // Joining a Null with text gives Null in SQL, so each column is replaced by a word of its own
    // before they are joined; two cleared columns read as nulonulo.
    EXPECT_EQ(NaBase("SELECT IFNULL(ID_INTEGRACAO_API_MULTI_CTE, 'nulo') || IFNULL(MULTICTE_CATEGORIA, 'nulo') FROM "
                     "\"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
              "nulonulo");
}

// A row whose switch is off but which still holds Multi CT-e values loses them when it is shown.
TEST_F(MultiCte, ARowShownWithTheSwitchOffLosesItsValues)
{
    // Turns off just the switch and leaves 41, F01 and 51 in the row, a state the sheet itself
    // does not produce.
    Prepara("ATIVAR_INTEGRACAO_MULTI_CTE = 0");
    NaFolha();
    user.Do("the columns are cleared by the show itself", [](ui::Form&) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        for (const char* c : {"ID_INTEGRACAO_API_MULTI_CTE", "CODIGO_FILIAL_INTEG_MULTI_CTE", "MULTICTE_CATEGORIA"})
            EXPECT_TRUE(linha.FieldByName(c).IsNull()) << c;
    });
    // Nothing was typed or chosen, so this also shows that the clearing done on opening is written
    // by an ordinary save.
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT IFNULL(CODIGO_FILIAL_INTEG_MULTI_CTE, 'nulo') FROM \"VORDA_VEN.PARAMETROS\" WHERE "
                     "CODIGO_EMPRESA = 1"),
              "nulo");
}

}  // namespace
