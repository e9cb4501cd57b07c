/*
 * Drives the report search dialog, which takes its input from a parameter object and returns a
 * list of texts, or nothing when cancelled or failed. Each test fills the parameters, queues the
 * scripted user's steps and calls Open, which plays them and resets the parameters. Two statements
 * cover the two uses: one with a SEL column for marking several rows, the other with an ATIVO
 * column filtered by the situation boxes.
 */
#include "frame_roteirizacao/C_PesquisaGlobal5Report.h"

#include <gtest/gtest.h>

#include "frame_roteirizacao/Aplicacao.h"
#include "tests/frame_roteirizacao/pesquisa/Pesquisa.h"

namespace vorda::frame_roteirizacao {
namespace {

using test::Coluna;
using Textos = std::vector<std::string>;

// SEL is a constant 0, so the rows start unmarked and a mark lives only in the dialog's own rows,
// with no table column behind it.
constexpr const char* kSqlSelecao = "SELECT 0 SEL, CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA";
constexpr const char* kSqlSituacao = "SELECT CODIGO, NOME, ATIVO FROM VORDA_VEN.TESTE_SITUACAO";

// Adds a small situation table to the five companies and wraps access to the global form. The form
// is created before a test touches its parameters and freed in the destructor body, while the
// library and the scripted user still exist.
class PesquisaGlobal5Report : public ::testing::Test, public test::PesquisaFixture {
protected:
    PesquisaGlobal5Report()
    {
        Application().CreateForm(F_PesquisaGlobal5Report);
        lib.host.Exec("CREATE TABLE \"VORDA_VEN.TESTE_SITUACAO\" (CODIGO NUMBER, NOME VARCHAR2(20), ATIVO NUMBER)");
        // Alfa (1) and Gama (3) are active, Beta (2) and Delta (4) inactive; the expected rows
        // below rest on this split.
        lib.host.Exec(
            "INSERT INTO \"VORDA_VEN.TESTE_SITUACAO\" VALUES (1, 'Alfa', 1), (2, 'Beta', 0), (3, 'Gama', 1), "
            "(4, 'Delta', 0)");
    }
    ~PesquisaGlobal5Report() override { Application().FreeInOrder(F_PesquisaGlobal5Report); }

    // Open takes no arguments, so the parameters must be set before it. It resets them on return,
    // so a second Open would need them set again.
    static TParametrosPesquisa& Parametros() { return F_PesquisaGlobal5Report->parametrosPesquisa; }
    static ui::GridTableView& Vista() { return *F_PesquisaGlobal5Report->cxGrid1DBTableView1; }
    // The step runs inside Open, after this method has returned. The field name is therefore
    // copied into the lambda, while the destination is held by reference and must outlive Open.
    void Anota(Textos& destino, const std::string& campo)
    {
        user.Do("note the rows", [&destino, campo](ui::Form&) { destino = Coluna(Vista(), campo); });
    }
    // Must run before Open. It leaves ResultField alone, so a test that wants one field per marked
    // row sets that itself.
    static void MultiplaSelecao()
    {
        Parametros().Sql = kSqlSelecao;
        Parametros().utilizaMultiplasSelecao = true;
        Parametros().DefaultOperator = db::Variant::Integer(3);  // "Contendo"
    }
};

TEST_F(PesquisaGlobal5Report, MarkedRowsReturnTheirResultFieldAndNeverReachTheDatabase)
{
    MultiplaSelecao();
    Parametros().ResultField = db::Variant::Integer(1);  // the first field after SEL
    user.Do("look", [](ui::Form&) {
        EXPECT_TRUE(F_PesquisaGlobal5Report->pnlMultiplasSelecao->Visible());
        EXPECT_FALSE(F_PesquisaGlobal5Report->pnlAtivo->Visible());
        EXPECT_TRUE(F_PesquisaGlobal5Report->grdColunSelecionado->Visible());
        EXPECT_EQ(F_PesquisaGlobal5Report->grdColunSelecionado->FieldName(), "SEL");
        EXPECT_EQ(F_PesquisaGlobal5Report->grdColunSelecionado->Caption(), "");
        EXPECT_EQ(F_PesquisaGlobal5Report->ComboBox1->Items(), (text::Strings{"CODIGO_EMPRESA", "RAZAO_SOCIAL"}));
        EXPECT_EQ(F_PesquisaGlobal5Report->ComboBox1->Text(), "RAZAO_SOCIAL");
        EXPECT_EQ(Vista().VisibleColumns().size(), 3u);  // the check column and two data columns
    });
    // Rows are counted from 0, so these are companies 1 and 3. Position 1 in ResultField skips SEL
    // and means CODIGO_EMPRESA, which gives "1" and "3".
    user.ToggleCheck("cxGrid1", 0, "grdColunSelecionado").ToggleCheck("cxGrid1", 2, "grdColunSelecionado");
    user.Click("B_OK");
    const auto resultado = F_PesquisaGlobal5Report->Open();
    user.Verify();
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(resultado.has_value());
    EXPECT_EQ(*resultado, (Textos{"1", "3"}));
    EXPECT_EQ(lib.host.Text("SELECT COUNT(*) FROM \"VORDA_FIS.EMPRESA\""), "5");
    // The parameters are reset for the next caller.
    EXPECT_EQ(Parametros().Sql, "");
    EXPECT_FALSE(Parametros().utilizaMultiplasSelecao);
    EXPECT_EQ(Parametros().DefaultField.AsInteger(), 2);
}

TEST_F(PesquisaGlobal5Report, SelectAllClearAndInvertWalkTheShownRows)
{
    MultiplaSelecao();
    Parametros().ResultField = db::Variant::Integer(2);
    Textos todos, nenhum, invertidos;
    // Two matching rows keep the dialog open; a single match would be taken at once and the
    // buttons could not be tried.
    user.Type("Word_Search", "EMPRESA").Key("Word_Search", ui::VK_RETURN);  // rows 1 and 3
    user.Click("btnSelecionarTodos");
    Anota(todos, "SEL");
    user.Click("btnDesmarcarTodos");
    Anota(nenhum, "SEL");
    // Starting from 0 and 0, the tick on the second row gives 0 and 1, and inverting gives 1 and
    // 0. Only the first row stays marked, so OK returns its field 2, "Empresa Um".
    user.ToggleCheck("cxGrid1", 1, "grdColunSelecionado").Click("btnInverterSelecao");
    Anota(invertidos, "SEL");
    user.Click("B_OK");
    const auto resultado = F_PesquisaGlobal5Report->Open();
    user.Verify();
    EXPECT_EQ(todos, (Textos{"1", "1"}));
    EXPECT_EQ(nenhum, (Textos{"0", "0"}));
    EXPECT_EQ(invertidos, (Textos{"1", "0"}));
    ASSERT_TRUE(resultado.has_value());
    EXPECT_EQ(*resultado, Textos{"Empresa Um"});
}

TEST_F(PesquisaGlobal5Report, ADoubleClickMarksTheRowAndConfirms)
{
    MultiplaSelecao();
    Parametros().ResultField = db::Variant::Integer(1);
    // Row 4 (company 5) is ticked first, then the double click marks row 1 (company 2) and
    // confirms. The result is "2", "5": it follows the grid's order, not the order of marking.
    user.ToggleCheck("cxGrid1", 4, "grdColunSelecionado").DblClickRow("cxGrid1", 1);
    const auto resultado = F_PesquisaGlobal5Report->Open();
    user.Verify();
    ASSERT_TRUE(resultado.has_value());
    EXPECT_EQ(*resultado, (Textos{"2", "5"}));
}

TEST_F(PesquisaGlobal5Report, ASingleRowIsTakenWholeAtOnce)
{
    MultiplaSelecao();
    // Only "Ação Logística" contains this text, so the search itself ends the dialog without a
    // tick or OK. No ResultField is set, and the row comes back with all three fields, its SEL
    // still 0.
    user.Type("Word_Search", "ção").Key("Word_Search", ui::VK_RETURN);
    const auto resultado = F_PesquisaGlobal5Report->Open();
    user.Verify();
    ASSERT_TRUE(resultado.has_value());
    EXPECT_EQ(*resultado, (Textos{"0", "5", "Ação Logística"}));
}

TEST_F(PesquisaGlobal5Report, TheSituationBoxesFilterTheActiveFlag)
{
    // Multiple selection is not switched on here, so the check column stays hidden and the
    // situation panel takes its place.
    Parametros().Sql = kSqlSituacao;  // its ATIVO column is found without being named
    Parametros().DefaultField = db::Variant::Integer(2);
    Textos aoAbrir, ambos;
    user.Do("look", [](ui::Form&) {
        EXPECT_TRUE(F_PesquisaGlobal5Report->pnlAtivo->Visible());
        EXPECT_TRUE(F_PesquisaGlobal5Report->chkAtivos->Checked());
        EXPECT_FALSE(F_PesquisaGlobal5Report->chkInativos->Checked());
        EXPECT_FALSE(F_PesquisaGlobal5Report->grdColunSelecionado->Visible());
        EXPECT_EQ(F_PesquisaGlobal5Report->grdAtivo->FieldName(), "ATIVO");
        EXPECT_EQ(F_PesquisaGlobal5Report->ComboBox1->Items(), (text::Strings{"CODIGO", "NOME"}));
        EXPECT_EQ(F_PesquisaGlobal5Report->ComboBox2->Text(), "Contendo");  // the reset operator
    });
    Anota(aoAbrir, "CODIGO");
    user.Check("chkInativos");
    Anota(ambos, "CODIGO");
    user.Check("chkAtivos", false);  // only the inactive ones: Beta and Delta
    // With only inactive rows allowed, "bet" matches Beta alone, which is taken at once. No OK
    // step is queued for that reason.
    user.Type("Word_Search", "bet").Key("Word_Search", ui::VK_RETURN);
    const auto resultado = F_PesquisaGlobal5Report->Open();
    user.Verify();
    // The dialog opens with only the active box ticked, which hides Beta and Delta. Ticking the
    // inactive box as well brings them in without a new search by the user.
    EXPECT_EQ(aoAbrir, (Textos{"1", "3"}));
    EXPECT_EQ(ambos, (Textos{"1", "2", "3", "4"}));
    ASSERT_TRUE(resultado.has_value());
    EXPECT_EQ(*resultado, (Textos{"2", "Beta", "0"}));
}

TEST_F(PesquisaGlobal5Report, NeitherSituationStopsTheSearchWithAMessage)
{
    Parametros().Sql = kSqlSituacao;
    Textos depois;
    // Queued before the click that raises it. The inactive box starts unticked, so unticking the
    // active one leaves neither.
    user.ExpectBox("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", ui::mrOk);
    user.Check("chkAtivos", false);
    Anota(depois, "CODIGO");
    user.Click("B_Cancela");
    EXPECT_FALSE(F_PesquisaGlobal5Report->Open().has_value());
    user.Verify();
    EXPECT_EQ(user.Boxes().at(0).request.kind, ui::mtInformation);
    EXPECT_EQ(depois, (Textos{"1", "3"}));  // the rows stay as they were
}

TEST_F(PesquisaGlobal5Report, InactiveRowsAreDrawnInRedAndTheCurrentRowHighlighted)
{
    Parametros().Sql = kSqlSituacao;
    // Ticking the inactive box puts the four rows in the grid, so display rows 0, 1 and 2 are
    // Alfa, Beta and Gama. Row 0 is made current, because its highlight colours replace the normal
    // ones.
    user.Check("chkInativos").SelectRow("cxGrid1", 0);
    user.Do("draw", [](ui::Form&) {
        ui::GridColumn& nome = *Vista().ColumnByField("NOME");
        const ui::GridCellDraw atual = Vista().DrawCell(0, nome);
        EXPECT_EQ(atual.fontColor, ui::colors::White);
        EXPECT_EQ(atual.brushColor, ui::Color::Rgb(10, 36, 106));
        EXPECT_EQ(Vista().DrawCell(1, nome).fontColor, ui::colors::Red);    // Beta
        EXPECT_EQ(Vista().DrawCell(2, nome).fontColor, ui::colors::Black);  // Gama
    });
    user.Click("B_Cancela");
    F_PesquisaGlobal5Report->Open();
    user.Verify();
}

TEST_F(PesquisaGlobal5Report, AFailureInsideOpenIsShownAndReturnsNothing)
{
    // The table does not exist, so opening the query fails. The only scripted step is the OK on
    // the error box: Open must return by itself, with an empty result instead of an exception.
    Parametros().Sql = "SELECT CODIGO, NOME FROM VORDA_VEN.TABELA_QUE_NAO_EXISTE";
    user.ExpectBoxContaining("TABELA_QUE_NAO_EXISTE", ui::mrOk);
    EXPECT_FALSE(F_PesquisaGlobal5Report->Open().has_value());
    user.Verify();
    // The parameters are reset on the failing path too, so the bad statement does not stay for the
    // next caller.
    EXPECT_EQ(Parametros().Sql, "");
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
