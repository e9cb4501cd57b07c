/*
 * Exercises the global search dialog through a scripted user. Each test queues the keystrokes,
 * clicks and checks first; the steps run while Open() shows the form, and Verify() then confirms
 * that the script was carried out. Steps that read the grid store what they see in local
 * variables, which are compared after Open() has returned. The form is a global that the fixture
 * creates and frees around each test, so a statement or filter set by one test does not reach the
 * next.
 */
#include "frame_roteirizacao/C_PesquisaGlobal.h"

#include <gtest/gtest.h>

#include "frame_roteirizacao/Aplicacao.h"
#include "tests/frame_roteirizacao/pesquisa/Pesquisa.h"

namespace vorda::frame_roteirizacao {
namespace {

using test::Coluna;
using Codigos = std::vector<std::string>;

// The caller's side: its statement with the :WordSearch parameter, the result column and the
// search mode.
class PesquisaGlobal : public ::testing::Test, public test::PesquisaFixture {
protected:
    PesquisaGlobal()
    {
        Application().CreateForm(F_PesquisaGlobal);
        Prepara(
            "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA\nWHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch");
    }
    ~PesquisaGlobal() override { Application().FreeInOrder(F_PesquisaGlobal); }

    // Plays the calling code's part and must run before Open(). ResultField counts from 1, so 2
    // makes Open() return RAZAO_SOCIAL. It also turns WordSearch on, so a test that wants other
    // settings has to assign them after this call.
    static void Prepara(const std::string& sql)
    {
        F_PesquisaGlobal->Query->SQL.SetText(sql);
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
    }
    // Queues a step that copies the codes in the order the grid shows them at that point of the
    // script. The target is captured by reference and filled during Open(), so it must outlive
    // that call and is still empty before it.
    void AnotaCodigos(Codigos& destino)
    {
        user.Do("note the codes",
                [&destino](ui::Form&) { destino = Coluna(*F_PesquisaGlobal->DBGrid1, "CODIGO_EMPRESA"); });
    }
};

struct CasoModo {
    const char* radio;
    const char* texto;
    Codigos esperados;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the failing case in its
// output.
void PrintTo(const CasoModo& caso, std::ostream* os)
{
    *os << caso.radio << " \"" << caso.texto << "\"";
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PesquisaGlobalModos : public PesquisaGlobal, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(PesquisaGlobalModos, SearchesWithTheModesWildcardsAndTheTextBound)
{
    Codigos todos, vistos;
    AnotaCodigos(todos);
    user.Check(GetParam().radio).Type("Word_Search", GetParam().texto).Key("Word_Search", ui::VK_RETURN);
    AnotaCodigos(vistos);
    user.Click("B_Cancela");
    EXPECT_TRUE(F_PesquisaGlobal->Open().IsNull());
    user.Verify();
    EXPECT_EQ(todos, (Codigos{"1", "2", "3", "4", "5"}));  // the empty box shows every row
    EXPECT_EQ(vistos, GetParam().esperados);
}

// Row 2 is "Comércio Dois ltda", so "ltda" finds it in the RadioFinalizado mode and finds nothing
// in the RadioIniciado mode. The last two cases contain quotes: "o'b" must match as plain text,
// and the SQL fragment must match no row because the text is bound as a value.
INSTANTIATE_TEST_SUITE_P(
    PesquisaGlobal, PesquisaGlobalModos,
    ::testing::Values(CasoModo{"RadioConteudo", "três", {"3"}}, CasoModo{"RadioConteudo", " ção ", {"5"}},
                      CasoModo{"RadioIniciado", "empresa", {"1", "3"}}, CasoModo{"RadioIniciado", "ltda", {}},
                      CasoModo{"RadioFinalizado", "ltda", {"2"}}, CasoModo{"RadioConteudo", "o'b", {"4"}},
                      CasoModo{"RadioConteudo", "%' OR 1=1 --", {}}));

TEST_F(PesquisaGlobal, OkReturnsTheResultColumnAndEveryColumnCancelKeepsThePreviousRow)
{
    // F3 starts the search just as Return does in the other tests, and Return in the grid then
    // accepts the current row.
    user.Type("Word_Search", "dois").Key("Word_Search", ui::VK_F3).Key("DBGrid1", ui::VK_RETURN);
    EXPECT_EQ(F_PesquisaGlobal->Open().AsString(), "Comércio Dois ltda");
    ASSERT_EQ(F_PesquisaGlobal->Results.size(), 2u);
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1).AsString(), "2");
    EXPECT_EQ(F_PesquisaGlobal->GetResults(2).AsString(), "Comércio Dois ltda");

    user.Do("the box starts empty", [](ui::Form&) { EXPECT_EQ(F_PesquisaGlobal->Word_Search->Text(), ""); });
    // Moves to another row before cancelling, so the old result can survive only if Escape leaves
    // Results alone. Open() itself returns Null, while GetResults(1) still gives "2" from the
    // first call.
    user.SelectRow("DBGrid1", 4).Key("DBGrid1", ui::VK_ESCAPE);
    EXPECT_TRUE(F_PesquisaGlobal->Open().IsNull());
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1).AsString(), "2");
    user.Verify();
}

TEST_F(PesquisaGlobal, WithoutWordSearchThePanelIsHidden)
{
    Prepara("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA");
    F_PesquisaGlobal->WordSearch = false;
    F_PesquisaGlobal->ResultField = 1;
    user.Do("look", [](ui::Form&) {
        EXPECT_FALSE(F_PesquisaGlobal->Panel1->Visible());
        EXPECT_FALSE(F_PesquisaGlobal->Pesquisar1->Enabled());
    });
    // Rows count from 0 here: row 2 is the third one, code 3. With ResultField at 1, Open()
    // returns the code instead of the name.
    user.DblClickRow("DBGrid1", 2);
    EXPECT_EQ(F_PesquisaGlobal->Open().AsString(), "3");
    user.Verify();
}

TEST_F(PesquisaGlobal, TitleClicksToggleTheOrderAndKeepTheFilter)
{
    Codigos subindo, descendo, deNovo, porCodigo;
    user.Type("Word_Search", "o").Key("Word_Search", ui::VK_RETURN);  // 2, 4, 5
    user.ClickTitle("DBGrid1", "RAZAO_SOCIAL");
    AnotaCodigos(subindo);
    user.ClickTitle("DBGrid1", "RAZAO_SOCIAL");
    AnotaCodigos(descendo);
    user.ClickTitle("DBGrid1", "RAZAO_SOCIAL");
    AnotaCodigos(deNovo);
    user.ClickTitle("DBGrid1", "CODIGO_EMPRESA");
    AnotaCodigos(porCodigo);
    user.Click("B_Cancela");
    F_PesquisaGlobal->Open();
    user.Verify();
    // The first click sorts ascending, the second descending, the third ascending again, and a
    // click on another column starts ascending. Codes 1 and 3 stay absent throughout, which shows
    // that sorting keeps the typed filter.
    EXPECT_EQ(subindo, (Codigos{"5", "2", "4"}));
    EXPECT_EQ(descendo, (Codigos{"4", "2", "5"}));
    EXPECT_EQ(deNovo, subindo);
    EXPECT_EQ(porCodigo, (Codigos{"2", "4", "5"}));
}

TEST_F(PesquisaGlobal, AnOrderThatCannotRunSaysErroNoFiltroAndKeepsTheStatement)
{
    // "where" inside a column's alias cuts the statement in the wrong place.
    Prepara("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL SOMEWHERE_ELSE FROM VORDA_FIS.EMPRESA");
    F_PesquisaGlobal->WordSearch = false;
    std::string antes;
    Codigos depois;
    user.Do("note the statement", [&antes](ui::Form&) { antes = F_PesquisaGlobal->Query->SQL.Text(); });
    // The box must be announced before the click that raises it.
    user.ExpectBox("Erro no filtro!", ui::mrOk);
    user.ClickTitle("DBGrid1", "CODIGO_EMPRESA");
    // Captured by reference because antes is filled by an earlier step of the same script; a copy
    // taken here would still be the empty string.
    user.Do("the statement is back", [&antes](ui::Form&) { EXPECT_EQ(F_PesquisaGlobal->Query->SQL.Text(), antes); });
    AnotaCodigos(depois);
    user.Click("B_Cancela");
    F_PesquisaGlobal->Open();
    user.Verify();
    EXPECT_EQ(user.Boxes().at(0).request.kind, ui::mtError);
    EXPECT_EQ(depois, (Codigos{"1", "2", "3", "4", "5"}));
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
