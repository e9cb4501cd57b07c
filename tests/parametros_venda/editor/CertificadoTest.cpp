// The "Certificado Inspeção Sanitária" page: the print settings round-trip, a remark of a new
// company saves the company's row first, and the pop-up items follow their buttons.
#include <gtest/gtest.h>

#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Menus.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Company 1 is the sole row here, so a query without a WHERE clause returns one value until a test
// saves another company.
constexpr const char* kDadosCertificado = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
)";

class Certificado : public test::EditorTeste {
protected:
    Certificado() : EditorTeste(kDadosCertificado) { Prepara({}); }
};

TEST_F(Certificado, ThePrintSettingsRoundTripThroughGravaAndAltera)
{
    user.SelectTab("PageControl1", "TabSheet10");
    user.Type("DBEdit65", "A1").Type("DBEdit66", "4").Type("DBEdit67", "3").Check("DBCheckBox48").Check("DBCheckBox53");
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Joining the five columns with slashes puts them all in one comparison: the typed A1, 4 and 3
    // come first, then 1 for each of the two ticked boxes.
    EXPECT_EQ(NaBase("SELECT SERIE_CERTIFICADO || '/' || GRAUS_CERTIFICADO || '/' || VIAS_CERTIFICADO || '/' || "
                     "INFORMAR_NUMERO_SIF || '/' || IMP_DT_PROD_VAL_TP_CONSERVACAO FROM \"VORDA_VEN.PARAMETROS\""),
              "A1/4/3/1/1");
}

TEST_F(Certificado, ARemarkOfANewCompanySavesTheCompanysRowFirst)
{
    // Company 2 is absent from the seed, and the row gets values for the same three columns that
    // the seed's INSERT fills.
    user.Do("picks company 2", [](ui::Form&) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        linha.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
        linha.FieldByName("CODIGO_BAIXA_CANCELAMENTO_NOTA").SetAsInteger(1);
        linha.FieldByName("CODIGO_INSTRUCAO_CANCELAMENTO").SetAsInteger(1);
    });
    user.SelectTab("PageControl1", "TabSheet10").Click("b_AdicionaObs");
    user.Do(
        "finds the company saved",
        [this](ui::Form&) {
            // The count is read while the remark's form is open and before its B_Grava is clicked,
            // so the row found here comes from the add button's own save.
            EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 2"), "1");
        },
        "F_ParametrosVendaDetalheCertificadoInspecao");
    user.Type("DBMemo1", "Inspecionado").Click("B_Grava");
    user.Do("sees the remark listed", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::QueryComponent>("Q_Certificado_Inspecao").RecordCount(), 1);
        // Edit rather than insert state shows that the company's row is already stored and the
        // editor carries on with that same row.
        EXPECT_EQ(F_ParametrosVenda->MainTable->State(), db::DataSetState::Edit);
    });
    user.CloseForm();
    Novo();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT CODIGO_EMPRESA || ' ' || OBSERVACAO_GERAL FROM \"VORDA_VEN.PARAMETROS_OBS_CERTIFICADO\""),
              "2 Inspecionado");
}

TEST_F(Certificado, APopUpItemActsOnlyWhileItsButtonIsEnabled)
{
    user.SelectTab("PageControl1", "TabSheet10");
    user.Do("disables the add button and picks its item", [](ui::Form& f) {
        f.Find<ui::SpeedButton>("b_AdicionaObs").SetEnabled(false);
        // The item is clicked directly, bypassing the button, so the final count of 0 depends on
        // the item heeding the disabled state set one line earlier.
        f.Find<ui::MenuItem>("MenuItem1").Click();
    });
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_OBS_CERTIFICADO\""), "0");
}

}  // namespace
