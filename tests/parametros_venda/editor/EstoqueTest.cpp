// The "Estoque" page as a user works it: its settings round-trip, the negative balance needs the
// reserved stock, and the categories that consume the quota are flags written at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Plays a user's work on the stock page against one company row and three order categories, then
// compares the result with what the database holds. The steps are recorded first and run once
// Altera opens the editor, since no editor exists before that call, so checks on stored columns
// have to follow Altera and user.Verify. The seed has the reserved stock and the negative balance
// both at 1, which makes switching them off a visible change, and category 1 alone consuming the
// quota.
constexpr const char* kDadosEstoque = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, UTILIZA_ESTOQUE_RESERVADO, SALDO_ESTOQUE_PEDIDO) VALUES (1, 1, 1, 1, 1);
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, UTILIZA_COTA_ESTOQUE) VALUES (1, 'Venda', 1), (2, 'Bonificação', 0), (3, 'Troca', 0);
)";

class Estoque : public test::EditorTeste {
protected:
    // Empty braces carry no assignments, so Prepara updates nothing and only reopens the list and
    // stands on company 1, the row Altera edits.
    Estoque() : EditorTeste(kDadosEstoque) { Prepara({}); }
    std::string Categorias() const
    {
        // GROUP_CONCAT over no rows gives null, which IFNULL turns into an empty text; straight
        // after the seed the result is "1".
        return NaBase(
            "SELECT IFNULL(GROUP_CONCAT(SEQUENCIAL_CATEGORIA_PEDIDO), '') FROM (SELECT * FROM "
            "\"VORDA_VEN.CATEGORIA_PEDIDO\" WHERE UTILIZA_COTA_ESTOQUE = 1 ORDER BY 1)");
    }
};

TEST_F(Estoque, TheSettingsRoundTripAndTheNegativeBalanceNeedsTheReservedStock)
{
    user.SelectTab("PageControl1", "tabEstoqueCentralizado");
    user.Choose("rgOrigem", "Submeter Aprovação").Choose("rgSegmentarCota", "Região de Venda");
    user.Choose("rgValidarCota", "Cota do Dia").Check("ckbDeduzirPedidosEmCarteiraCotaDia");
    user.Choose("cxDBRadioGroup7", "da Empresa Destino").Check("ckbDescontarCotaQtdReservada");
    // The script never touches the negative balance itself: unticking the reserved stock has to
    // take it from the seeded 1 to 0.
    user.Check("ckbUtilizaEstoqueReservado", false);
    user.Do("the negative balance is cleared and disabled, the warehouse slots hidden", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::DBCheckBox>("DBCheckBoxEstoqueNegativo").Checked());
        EXPECT_FALSE(f.Find<ui::Control>("DBCheckBoxEstoqueNegativo").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("edtAlmoxarifadoProduto10").Showing());
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Eight one-character columns joined in the order of the steps: 2, R, D, 1, D and 1 for the
    // choices and ticks, then 0 for the reserved stock and 0 for the balance cleared with it.
    EXPECT_EQ(Coluna("MODO_ESTOQUE_COMERCIAL || COTA_ESTOQUE_SEGMENTAR || TIPO_VALIDACAO_COTA || "
                     "DEDUZIR_PED_CARTEIRA_COTA_DIA || TRANSFERENCIA_PEDIDO_COTA || FIFO_DESCONTAR_QTD_RESERVADA || "
                     "UTILIZA_ESTOQUE_RESERVADO || SALDO_ESTOQUE_PEDIDO"),
              "2RD1D100");
}

TEST_F(Estoque, ACategoryAddedLeavesTheSearchAndARemovalAsksFirst)
{
    user.SelectTab("PageControl1", "tabEstoqueCentralizado")
        .SelectTab("pgCotaEstoqueComercial", "tabCategoriasHabilitadas");
    user.Click("btnAddCH");
    user.Do(
        "is offered the categories not consuming the quota",
        [](ui::Form&) {
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"2", "3"}));
        },
        "F_PesquisaGlobalXE");
    // Row 1 of the offered 2 and 3 is category 3, so the grid then lists 1 and 3.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 1).Click("F_PesquisaGlobalXE.B_OK");
    user.SelectRow("gridCategoriasHabilitadas", 0).ExpectBox("Deseja excluir registro?", ui::mrNo).Click("btnDeleteCH");
    user.Do("both listed",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::QueryComponent>("QryCategoriasHabilitadas").RecordCount(), 2); });
    // Row 0 is category 1 again, kept by the "no" above and removed by this "yes".
    user.SelectRow("gridCategoriasHabilitadas", 0)
        .ExpectBox("Deseja excluir registro?", ui::mrYes)
        .Click("btnDeleteCH");
    // Closed without B_Grava, yet the flags are stored: 1 was removed and 3 added, which leaves
    // "3".
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Categorias(), "3");
}

// The quota's "Quantidade Sob Consulta" edits share the general tab's carrier exit: leaving one
// while the company's carrier is inactive shows the carrier's message and keeps the user there.
TEST_F(Estoque, LeavingTheQuantityOnRequestChecksTheCompanysCarrier)
{
    lib.host.Exec(R"(
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (42, 4102, 'Parada', 0);
INSERT INTO "VORDA_VEN.TRANSPORTADORA" (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (42, 'Transportes Parados', 42);
)");
    Prepara("SEQUENCIAL_TRANSPORTADORA = 42");
    user.SelectTab("PageControl1", "tabEstoqueCentralizado");
    user.ExpectBoxContaining("Essa Transportadora (Guia Parametros Gerais) encontra-se inativada", ui::mrOk);
    user.Type("edtQtdeConsultaInicial", "10");
    user.Do("leaves the quantity", [](ui::Form& f) {
        // The refused exit raises EAbort; catching it here lets the step go on to check where the
        // focus stayed.
        try {
            f.Find<ui::Control>("edtQtdeSobConsultaFinal").SetFocus();
        } catch (const app::EAbort&) {}
        EXPECT_TRUE(f.Find<ui::Control>("edtQtdeConsultaInicial").Focused());
        // Takes the inactive carrier off the row in edit, so that a later exit, as when the form
        // closes, has none to report beyond the one expected box.
        F_ParametrosVenda->MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA").Clear();
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
