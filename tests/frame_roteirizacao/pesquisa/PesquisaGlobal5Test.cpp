/*
 * Drives the search dialog through its real controls, with steps queued before Open and played
 * while it is shown. A table of cases covers operators and case modes; single tests cover opening,
 * keys, title clicks and a failing search. Two behaviours shape the scripts: a search that finds
 * exactly one row closes the dialog with that row, while none or several leave it open until a
 * later step ends it. Open returns one field of the chosen row, or null on cancel.
 */
#include "frame_roteirizacao/C_PesquisaGlobal5.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "frame_roteirizacao/Aplicacao.h"
#include "tests/frame_roteirizacao/pesquisa/Pesquisa.h"

namespace vorda::frame_roteirizacao {
namespace {

using test::Coluna;
using test::kSqlEmpresas;
using Codigos = std::vector<std::string>;

// The form is a global variable, created for each test and freed in the destructor body, before
// the library and the scripted user are destroyed.
class PesquisaGlobal5 : public ::testing::Test, public test::PesquisaFixture {
protected:
    PesquisaGlobal5() { Application().CreateForm(F_PesquisaGlobal5); }
    ~PesquisaGlobal5() override { Application().FreeInOrder(F_PesquisaGlobal5); }

    ui::DBGrid& Grade() { return *F_PesquisaGlobal5->DBGrid1; }
    // Records the codes the grid shows.
    void AnotaCodigos(Codigos& destino)
    {
        // Copies the column while the dialog is open, since the query is closed when Open returns.
        // The destination is held by reference and must live until then.
        user.Do("note the codes", [this, &destino](ui::Form&) { destino = Coluna(Grade(), "CODIGO_EMPRESA"); });
    }
    // Returns field 1, CODIGO_EMPRESA, and starts the panel on field 2, RAZAO_SOCIAL, with
    // operator 1, "Iniciado". Steps must be queued before the call, which blocks until the dialog
    // closes.
    db::Variant Abre(const std::string& sql = kSqlEmpresas)
    {
        return F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    }
};

// ---- Every operator and case mode, through the panel's controls; the typed text is bound.

struct CasoPesquisa {
    // The first two texts are the entries to choose in ComboBox1 and ComboBox2, spelled as the
    // dialog lists them.
    const char* coluna;
    const char* operador;
    const char* caixa;  // the radio button
    const char* texto;
    Codigos esperados;  // in the table's order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoPesquisa. Without it a failing case would be shown as raw bytes.
void PrintTo(const CasoPesquisa& caso, std::ostream* os)
{
    *os << caso.coluna << " " << caso.operador << " " << caso.caixa << " \"" << caso.texto << "\"";
}

// Joins the plain fixture with the parameter source, so each case runs on its own form and
// database.
class PesquisaGlobal5Operadores : public PesquisaGlobal5, public ::testing::WithParamInterface<CasoPesquisa> {};

TEST_P(PesquisaGlobal5Operadores, FindsTheRowsOfTheOperatorAndCaseMode)
{
    const CasoPesquisa& caso = GetParam();
    // The choices only set the controls; Enter in the text box runs the search.
    user.Choose("ComboBox1", caso.coluna).Choose("ComboBox2", caso.operador).Check(caso.caixa);
    user.Type("Word_Search", caso.texto).Key("Word_Search", ui::VK_RETURN);
    Codigos vistos;
    // The script depends on the expected count and must be complete before Open. For one row the
    // dialog closes itself, and a queued note or cancel would have no dialog to act on.
    if (caso.esperados.size() != 1) {
        // Several rows (or none) keep the dialog open on them.
        AnotaCodigos(vistos);
        user.Click("B_Cancela");
    }
    const db::Variant resultado = Abre();
    user.Verify();
    if (caso.esperados.size() == 1) {
        // Exactly one row is taken at once, as if OK had been pressed.
        EXPECT_EQ(resultado.AsString(), caso.esperados.front());
    } else {
        EXPECT_TRUE(resultado.IsNull());
        EXPECT_EQ(vistos, caso.esperados);
    }
    // No case may raise an error box, including those with quotes in the text and those comparing
    // a number with typed text.
    EXPECT_TRUE(user.Boxes().empty());
}

// Cases come in pairs to separate the modes: "LTDA" finds "Comércio Dois ltda" when both sides are
// upper-cased, but nothing in the identical mode, because the name is stored with "ltda". "  um  "
// still finds "Empresa Um", so the blanks around the text do not count. An empty list means the
// dialog stays open on no rows.
INSTANTIATE_TEST_SUITE_P(
    PesquisaGlobal5, PesquisaGlobal5Operadores,
    ::testing::Values(CasoPesquisa{"RAZAO_SOCIAL", "Iniciado", "RadioMaiuscula", "empresa", {"1", "3"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Iniciado", "RadioMinuscula", "EMPRESA", {"1", "3"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Iniciado", "RadioIdentico", "empresa", {}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Finalizado", "RadioMaiuscula", "LTDA", {"2"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Finalizado", "RadioIdentico", "LTDA", {}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Contendo", "RadioMaiuscula", "  um  ", {"1"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Contendo", "RadioIdentico", "Um", {"1"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Contendo", "RadioIdentico", "um", {}},
                      // Accented letters map the same way on both sides.
                      CasoPesquisa{"RAZAO_SOCIAL", "Contendo", "RadioMaiuscula", "ção", {"5"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Contendo", "RadioMinuscula", "TRÊS", {"3"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Contendo", "RadioMaiuscula", "GÍST", {"5"}},
                      // A quote is a character of the value, not of the statement.
                      CasoPesquisa{"RAZAO_SOCIAL", "Contendo", "RadioMaiuscula", "o'b", {"4"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "Contendo", "RadioMaiuscula", "x' OR '1'='1", {}},
                      CasoPesquisa{"RAZAO_SOCIAL", "=", "RadioMaiuscula", "empresa um", {"1"}},
                      CasoPesquisa{"RAZAO_SOCIAL", "=", "RadioIdentico", "empresa um", {}},
                      CasoPesquisa{"UF", "<>", "RadioMinuscula", "GO", {"2", "3", "4", "5"}},
                      // On a numeric column the database converts the typed text to a number.
                      CasoPesquisa{"CODIGO_EMPRESA", "=", "RadioIdentico", "3", {"3"}},
                      CasoPesquisa{"CODIGO_EMPRESA", "<", "RadioIdentico", "3", {"1", "2"}},
                      CasoPesquisa{"CODIGO_EMPRESA", "<=", "RadioIdentico", "3", {"1", "2", "3"}},
                      CasoPesquisa{"CODIGO_EMPRESA", ">", "RadioIdentico", "3", {"4", "5"}},
                      CasoPesquisa{"CODIGO_EMPRESA", ">=", "RadioIdentico", "4", {"4", "5"}},
                      CasoPesquisa{"CODIGO_EMPRESA", "<>", "RadioIdentico", "1", {"2", "3", "4", "5"}}));

// ---- Opening, results and keys

TEST_F(PesquisaGlobal5, OpensOnEveryRowWithThePanelPreparedAndReturnsTheConfirmedRow)
{
    Codigos vistos;
    // The lambda checks the state before any key is pressed, so it has to be the first step
    // queued.
    user.Do("look at the panel", [this, &vistos](ui::Form& form) {
        EXPECT_EQ(&form, F_PesquisaGlobal5);
        EXPECT_EQ(form.Caption(), "Pesquisa ");
        EXPECT_EQ(form.ActiveControl(), F_PesquisaGlobal5->Word_Search);
        EXPECT_TRUE(F_PesquisaGlobal5->Panel1->Visible());
        EXPECT_FALSE(F_PesquisaGlobal5->BotaoPesquisa->Enabled());  // no text yet
        EXPECT_EQ(F_PesquisaGlobal5->ComboBox1->Items(), (text::Strings{"CODIGO_EMPRESA", "RAZAO_SOCIAL", "UF"}));
        EXPECT_EQ(F_PesquisaGlobal5->ComboBox1->Text(), "RAZAO_SOCIAL");  // DefaultField 2
        EXPECT_EQ(F_PesquisaGlobal5->ComboBox2->Text(), "Iniciado");      // DefaultOperator 1
        EXPECT_TRUE(F_PesquisaGlobal5->RadioMaiuscula->Checked());
        vistos = Coluna(Grade(), "CODIGO_EMPRESA");
    });
    // Typing alone enables the button but does not search. All five rows are still there, and row
    // 2, counted from 0, is "Empresa Três".
    user.Type("Word_Search", "e");
    user.Do("the button follows the text", [](ui::Form&) { EXPECT_TRUE(F_PesquisaGlobal5->BotaoPesquisa->Enabled()); });
    user.SelectRow("DBGrid1", 2);
    user.Key("DBGrid1", ui::VK_RETURN);  // Enter in the grid: OK
    const db::Variant resultado = F_PesquisaGlobal5->Open(kSqlEmpresas, 2, 2, 1, pgWordSearch);
    user.Verify();
    EXPECT_EQ(vistos, (Codigos{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(resultado.AsString(), "Empresa Três");
    EXPECT_FALSE(F_PesquisaGlobal5->Query->Active());  // closed once the dialog returns
}

TEST_F(PesquisaGlobal5, CancelCloseBoxAndEscReturnNull)
{
    // One step is queued for each Open and used up by it. The same form is shown three times, so
    // closing it by any of these ways must leave it ready to open again.
    user.Click("B_Cancela");
    EXPECT_TRUE(Abre().IsNull());
    user.CloseForm();
    EXPECT_TRUE(Abre().IsNull());
    user.Key("Word_Search", ui::VK_ESCAPE);
    EXPECT_TRUE(Abre().IsNull());
    user.Verify();
}

TEST_F(PesquisaGlobal5, F3SearchesAndDoubleClickConfirms)
{
    // F3 is pressed in the operator box, so the shortcut does not depend on the text box having
    // the focus.
    user.Choose("ComboBox2", "Contendo").Type("Word_Search", "EMPRESA").Key("ComboBox2", ui::VK_F3);
    Codigos vistos;
    AnotaCodigos(vistos);
    // Row 1 is counted among the filtered rows 1 and 3, so the double click returns "3", not
    // company 2.
    user.DblClickRow("DBGrid1", 1);
    const db::Variant resultado = Abre();
    user.Verify();
    EXPECT_EQ(vistos, (Codigos{"1", "3"}));
    EXPECT_EQ(resultado.AsString(), "3");
}

TEST_F(PesquisaGlobal5, EnterInAnEmptyBoxSearchesAndMovesToTheGrid)
{
    // "Contendo" with nothing typed matches every row whose column is not null.
    user.Choose("ComboBox2", "Contendo").Key("Word_Search", ui::VK_RETURN);
    Codigos vistos;
    AnotaCodigos(vistos);
    user.Do("the grid has the focus",
            [](ui::Form& form) { EXPECT_EQ(form.ActiveControl(), F_PesquisaGlobal5->DBGrid1); });
    // No control is named, so the key goes to the one holding the focus, the grid, where Enter
    // confirms the current row.
    user.Key("", ui::VK_RETURN);
    const db::Variant resultado = Abre();
    user.Verify();
    EXPECT_EQ(vistos, (Codigos{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(resultado.AsString(), "1");  // the search put the current row back on the first
}

TEST_F(PesquisaGlobal5, TheSingleModeHidesThePanelAndFocusesTheGrid)
{
    user.Do("look", [](ui::Form& form) {
        EXPECT_FALSE(F_PesquisaGlobal5->Panel1->Visible());
        EXPECT_FALSE(F_PesquisaGlobal5->BotaoPesquisa->Visible());
        EXPECT_FALSE(F_PesquisaGlobal5->Pesquisar1->Enabled());
        EXPECT_EQ(form.ActiveControl(), F_PesquisaGlobal5->DBGrid1);
    });
    user.Key("DBGrid1", ui::VK_F3);  // no search in this mode
    // F3 must neither search nor close the dialog. Down then moves from the first row to the
    // second, and field 2 of that row is the result.
    user.Key("DBGrid1", ui::VK_DOWN).Key("DBGrid1", ui::VK_RETURN);
    const db::Variant resultado = F_PesquisaGlobal5->Open(kSqlEmpresas, 2, 1, 1, pgSingle);
    user.Verify();
    EXPECT_EQ(resultado.AsString(), "Comércio Dois ltda");
}

TEST_F(PesquisaGlobal5, TheOrderFieldSortsTheFirstOpening)
{
    Codigos vistos;
    AnotaCodigos(vistos);
    user.Click("B_Cancela");
    // The order field is passed with blanks around it and still has to sort by name. The panel's
    // default field is 1 here, so the order does not come from it.
    F_PesquisaGlobal5->Open(kSqlEmpresas, 1, 1, 1, pgWordSearch, " RAZAO_SOCIAL ");
    user.Verify();
    EXPECT_EQ(vistos, (Codigos{"5", "2", "3", "1", "4"}));
}

TEST_F(PesquisaGlobal5, ARowidColumnIsNeitherListedNorShown)
{
    user.Do("look", [this](ui::Form&) {
        EXPECT_EQ(F_PesquisaGlobal5->ComboBox1->Items(), (text::Strings{"CODIGO_EMPRESA", "RAZAO_SOCIAL"}));
        EXPECT_EQ(F_PesquisaGlobal5->ComboBox1->Text(), "RAZAO_SOCIAL");  // DefaultField 2 counted with ROWID
        // The column exists in the grid but is hidden. The ASSERT leaves the lambda before the
        // pointer is used if it is null.
        ASSERT_NE(Grade().ColumnByField("ROWID"), nullptr);
        EXPECT_FALSE(Grade().ColumnByField("ROWID")->Visible());
        EXPECT_TRUE(Grade().ColumnByField("CODIGO_EMPRESA")->Visible());
    });
    user.Click("B_Cancela");
    // Positions count the selected fields with ROWID included: ROWID is 1, CODIGO_EMPRESA 2 and
    // RAZAO_SOCIAL 3. The default field 3 therefore selects the second entry of a box that lists
    // only two.
    F_PesquisaGlobal5->Open("SELECT ROWID, CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA", 2, 3, 1, pgWordSearch);
    user.Verify();
}

// ---- Title clicks

TEST_F(PesquisaGlobal5, TitleClicksSortAscendingAndKeepTheFilter)
{
    // Four snapshots, taken after each change in turn: sort by UF, the same title again, a search,
    // and a sort by name. They are compared only after Open, when the whole script has run.
    Codigos porUf, outraVez, filtrados, porNome;
    user.ClickTitle("DBGrid1", "UF");
    AnotaCodigos(porUf);
    user.ClickTitle("DBGrid1", "UF");  // no toggling
    AnotaCodigos(outraVez);
    // "o" occurs in companies 2, 4 and 5 but in neither "Empresa" name. The search must keep the
    // UF order, and the later title click must keep these three rows.
    user.Choose("ComboBox2", "Contendo").Type("Word_Search", "o").Key("Word_Search", ui::VK_RETURN);
    AnotaCodigos(filtrados);
    user.ClickTitle("DBGrid1", "RAZAO_SOCIAL");
    AnotaCodigos(porNome);
    user.Click("B_Cancela");
    Abre();
    user.Verify();
    EXPECT_EQ(porUf, (Codigos{"5", "1", "3", "4", "2"}));  // BA GO MG RJ SP
    EXPECT_EQ(outraVez, porUf);
    EXPECT_EQ(filtrados, (Codigos{"5", "4", "2"}));  // still ordered by UF: BA RJ SP
    EXPECT_EQ(porNome, (Codigos{"5", "2", "4"}));    // Ação, Comércio, O'Brien
}

// ---- Failures

TEST_F(PesquisaGlobal5, AFailingSearchReachesTheErrorHandlerAndKeepsThePreviousRows)
{
    // Both variables are shared with the lambdas by reference: the first step stores the statement
    // that the later one compares with.
    std::string antes;
    Codigos depois;
    // This has to run inside the dialog, when the opening statement has already been accepted and
    // its length is known. The limit leaves 10 bytes to spare, too few for the condition the
    // search adds, so SQLite itself refuses the longer statement.
    user.Do("let the database refuse statements longer than the current one", [this, &antes](ui::Form&) {
        antes = F_PesquisaGlobal5->Query->SQL.Text();
        sqlite3_limit(lib.host.db(), SQLITE_LIMIT_SQL_LENGTH, static_cast<int>(antes.size()) + 10);
    });
    user.ExpectBoxContaining("statement too long", ui::mrOk);
    user.Type("Word_Search", "empresa").Key("Word_Search", ui::VK_RETURN);
    user.Do("the dialog is still open on the previous statement", [this, &antes, &depois](ui::Form&) {
        // The limit belongs to the connection, so it is raised again before anything else has to
        // run a statement on it.
        sqlite3_limit(lib.host.db(), SQLITE_LIMIT_SQL_LENGTH, 1000000);
        // After the failure the query holds its former text again, and the grid still shows the
        // five rows of that statement, not an empty result.
        EXPECT_EQ(F_PesquisaGlobal5->Query->SQL.Text(), antes);
        depois = Coluna(Grade(), "CODIGO_EMPRESA");
    });
    user.Click("B_Cancela");
    EXPECT_TRUE(Abre().IsNull());
    user.Verify();
    EXPECT_EQ(depois, (Codigos{"1", "2", "3", "4", "5"}));
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
