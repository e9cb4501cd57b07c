// The look-up dialogs of both libraries in windows, driven as their scripted tests drive them,
// through the widgets.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/C_PesquisaGlobal7.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "frame_roteirizacao/C_PesquisaGlobal.h"
#include "frame_roteirizacao/C_PesquisaGlobal2.h"
#include "frame_roteirizacao/C_PesquisaGlobal5.h"
#include "frame_roteirizacao/C_PesquisaGlobal5Report.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

using Codigos = std::vector<std::string>;
// Column order matters to the calls below: Open with 2 as its first number returns RAZAO_SOCIAL
// and with 1 it returns CODIGO_EMPRESA, so positions count from one.
constexpr const char* kSqlEmpresas = "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, UF FROM VORDA_FIS.EMPRESA";
// The grid is later expected to show codes 1 to 5, so codes 1 to 3 are already in the table and
// these rows must not reuse them. The doubled quote is SQL's escape and stores O'Brien with a
// single one, the row that the quote search relies on.
constexpr const char* kMaisEmpresas =
    "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
    "(4, 'O''Brien Transportes', 'RJ'), (5, 'Ação Logística', 'BA')";

// The routing library's dialogs over its data module, companies 1 to 5.
class JanelaPesquisaRoteirizacao : public ::testing::Test, public GuiFixture {
protected:
    JanelaPesquisaRoteirizacao() { lib.host.Exec(kMaisEmpresas); }
    // The message after the expectation is evaluated only when it fails, so front() is not called
    // on an empty list.
    ~JanelaPesquisaRoteirizacao() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    // The report dialog is the exception to the default name: its grid is cxGrid1.
    QTableView* Grade(const char* form, const char* grid = "DBGrid1") const { return Table(Widget(form, grid)); }

    // As a member of the derived class it is built after the GuiFixture base and destroyed before
    // it.
    Biblioteca lib;
};

// The steps are queued first and run by Play, whose action stays inside Open until a step closes
// the dialog. The lambdas capture locals by reference, so those locals must outlive the call to
// Play.
TEST_F(JanelaPesquisaRoteirizacao, PesquisaGlobalSearchesByTheTypedTextAndEnterOnTheGridTakesTheRow)
{
    using frame_roteirizacao::F_PesquisaGlobal;
    frame_roteirizacao::Application().CreateForm(F_PesquisaGlobal);
    // Here the caller's SQL holds the :WordSearch parameter itself, and it compares an upper-cased
    // column, so the test also covers that três typed in lower case finds Empresa Três.
    F_PesquisaGlobal->Query->SQL.SetText(
        "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA\nWHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    Codigos todos, vistos;
    driver.When("the dialog", Shown("F_PesquisaGlobal"), [&] {
        // Read before anything is typed, to show that the dialog opens with the full list.
        todos = ColumnTexts(Grade("F_PesquisaGlobal"), "CODIGO_EMPRESA");
        Screenshot("F_PesquisaGlobal");
        Click(Widget("F_PesquisaGlobal", "RadioConteudo"));
        TypeInto(Widget("F_PesquisaGlobal", "Word_Search"), "três");
        QTest::keyClick(Widget("F_PesquisaGlobal", "Word_Search"), Qt::Key_Return);  // Localizar (Enter)
    });
    driver.Then("the rows found", [&] {
        // Reading the grid is a step of its own so that it follows the search started by Enter.
        vistos = ColumnTexts(Grade("F_PesquisaGlobal"), "CODIGO_EMPRESA");
        QTest::keyClick(Grade("F_PesquisaGlobal"), Qt::Key_Return);  // OK (Enter)
    });
    db::Variant resultado;
    driver.Play([&] { resultado = F_PesquisaGlobal->Open(); });
    EXPECT_EQ(todos, (Codigos{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(vistos, Codigos{"3"});
    EXPECT_EQ(resultado.AsString(), "Empresa Três");
    // The other columns of the chosen row can still be asked for after the dialog has closed, so
    // the form must not be freed before this.
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1).AsString(), "3");
    // The form variable lives in the library's namespace, not in the fixture, so the test itself
    // has to release the form it created.
    frame_roteirizacao::Application().FreeInOrder(F_PesquisaGlobal);
}

TEST_F(JanelaPesquisaRoteirizacao, PesquisaGlobal2SearchesWithItsButtonAndEscCancels)
{
    using frame_roteirizacao::F_PesquisaGlobal2;
    frame_roteirizacao::Application().CreateForm(F_PesquisaGlobal2);
    Codigos vistos;
    driver.When("the dialog", Shown("F_PesquisaGlobal2"), [&] {
        // The same Open arguments preselect Contendo here but Iniciado in PesquisaGlobal5, so the
        // operator number 1 does not carry over between the two dialogs.
        EXPECT_EQ(Widget<QComboBox>("F_PesquisaGlobal2", "ComboBox2")->currentText(), "Contendo");
        TypeInto(Widget("F_PesquisaGlobal2", "Word_Search"), "três");
        Click(Widget("F_PesquisaGlobal2", "B_Pesquisa"));
    });
    driver.Then("the rows found", [&] {
        vistos = ColumnTexts(Grade("F_PesquisaGlobal2"), "CODIGO_EMPRESA");
        QTest::keyClick(Grade("F_PesquisaGlobal2"), Qt::Key_Return);
    });
    db::Variant resultado;
    driver.Play([&] { resultado = F_PesquisaGlobal2->Open(kSqlEmpresas, 2, 2, 1, frame_roteirizacao::pgWordSearch); });
    EXPECT_EQ(vistos, Codigos{"3"});
    EXPECT_EQ(resultado.AsString(), "Empresa Três");

    // The same form is opened a second time. Since resultado still holds Empresa Três, the null
    // expected afterwards shows that cancelling gives its own answer and does not repeat the last
    // one.
    driver.When("the dialog again", Shown("F_PesquisaGlobal2"),
                [&] { QTest::keyClick(Widget("F_PesquisaGlobal2", "Word_Search"), Qt::Key_Escape); });
    driver.Play([&] { resultado = F_PesquisaGlobal2->Open(kSqlEmpresas, 2, 2, 1, frame_roteirizacao::pgWordSearch); });
    EXPECT_TRUE(resultado.IsNull());
    frame_roteirizacao::Application().FreeInOrder(F_PesquisaGlobal2);
}

TEST_F(JanelaPesquisaRoteirizacao, PesquisaGlobal5ByColumnOperatorAndCaseThenADoubleClickConfirms)
{
    using frame_roteirizacao::F_PesquisaGlobal5;
    frame_roteirizacao::Application().CreateForm(F_PesquisaGlobal5);
    Codigos vistos;
    driver.When("the dialog", Shown("F_PesquisaGlobal5"), [&] {
        auto* coluna = Widget<QComboBox>("F_PesquisaGlobal5", "ComboBox1");
        auto* operador = Widget<QComboBox>("F_PesquisaGlobal5", "ComboBox2");
        EXPECT_EQ(coluna->currentText(), "RAZAO_SOCIAL");
        EXPECT_EQ(operador->currentText(), "Iniciado");
        EXPECT_FALSE(Widget("F_PesquisaGlobal5", "B_Localiza")->isEnabled()) << "no text yet";
        // Qt sends activated when a user picks an entry and not when code sets the index, so the
        // test emits the signal itself, with the index that findText returns.
        emit operador->activated(operador->findText("Contendo"));
        Click(Widget("F_PesquisaGlobal5", "RadioMinuscula"));
        // The text is in capitals while the lower-case option is on; rows 1 and 3 must be found
        // all the same.
        TypeInto(Widget("F_PesquisaGlobal5", "Word_Search"), "EMPRESA");
        EXPECT_TRUE(Widget("F_PesquisaGlobal5", "B_Localiza")->isEnabled()) << "the button follows the text";
        // The key goes to the operator list and not to the text box, which shows that F3 searches
        // wherever the focus is among these controls.
        QTest::keyClick(Widget("F_PesquisaGlobal5", "ComboBox2"), Qt::Key_F3);  // Localizar (F3)
    });
    driver.Then("the rows found", [&] {
        vistos = ColumnTexts(Grade("F_PesquisaGlobal5"), "CODIGO_EMPRESA");
        Screenshot("F_PesquisaGlobal5");
        // Rows count from zero: the rows found are 1 and 3, so row 1 is company 3 and its name is
        // what Open returns. The last argument makes it a double click.
        ClickCell(Grade("F_PesquisaGlobal5"), 1, 1, true);
    });
    db::Variant resultado;
    driver.Play([&] { resultado = F_PesquisaGlobal5->Open(kSqlEmpresas, 2, 2, 1, frame_roteirizacao::pgWordSearch); });
    EXPECT_EQ(vistos, (Codigos{"1", "3"}));
    EXPECT_EQ(resultado.AsString(), "Empresa Três");
    frame_roteirizacao::Application().FreeInOrder(F_PesquisaGlobal5);
}

TEST_F(JanelaPesquisaRoteirizacao, PesquisaGlobal5ReportReturnsTheRowsMarkedInItsCheckColumn)
{
    using frame_roteirizacao::F_PesquisaGlobal5Report;
    frame_roteirizacao::Application().CreateForm(F_PesquisaGlobal5Report);
    auto& parametros = F_PesquisaGlobal5Report->parametrosPesquisa;
    parametros.Sql = "SELECT 0 SEL, CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA";
    parametros.utilizaMultiplasSelecao = true;
    parametros.DefaultOperator = db::Variant::Integer(3);
    // With SEL selected in front, position 1 means CODIGO_EMPRESA, as the result of codes 1 and 3
    // shows.
    parametros.ResultField = db::Variant::Integer(1);
    driver.When("the dialog", Shown("F_PesquisaGlobal5Report"), [&] {
        QTableView* grade = Grade("F_PesquisaGlobal5Report", "cxGrid1");
        // An ASSERT inside a lambda leaves just that lambda. It stands before the clicks because
        // they need rows 0 and 2 to exist.
        ASSERT_EQ(grade->model()->rowCount(), 5);
        EXPECT_TRUE(Widget("F_PesquisaGlobal5Report", "pnlMultiplasSelecao")->isVisible());
        EXPECT_FALSE(Widget("F_PesquisaGlobal5Report", "pnlAtivo")->isVisible());
        // Rows 0 and 2 hold companies 1 and 3. Row 1 between them stays unmarked, so the result
        // also proves that unmarked rows are left out.
        ClickCell(grade, 0, 0);
        ClickCell(grade, 2, 0);
        EXPECT_EQ(grade->model()->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        Screenshot("F_PesquisaGlobal5Report");
        Click(Widget("F_PesquisaGlobal5Report", "B_OK"));
    });
    std::optional<std::vector<std::string>> resultado;
    driver.Play([&] { resultado = F_PesquisaGlobal5Report->Open(); });
    // Checked with ASSERT because the next line dereferences the optional.
    ASSERT_TRUE(resultado.has_value());
    EXPECT_EQ(*resultado, (std::vector<std::string>{"1", "3"}));
    frame_roteirizacao::Application().FreeInOrder(F_PesquisaGlobal5Report);
}

// The parameters library's dialogs over its own session.
class JanelaPesquisaParametros : public ::testing::Test, public GuiFixture {
protected:
    JanelaPesquisaParametros()
    {
        // The rows are inserted through the host before the library opens its session, which the
        // routing fixture has no need to do.
        lib.host.Exec(kMaisEmpresas);
        lib.Conecta("1");
    }
    ~JanelaPesquisaParametros() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    BibliotecaXE lib;
};

TEST_F(JanelaPesquisaParametros, PesquisaGlobalXEAndPesquisaGlobal7TakeASingleRowFound)
{
    using frame_parametros::F_PesquisaGlobal7;
    using frame_parametros::F_PesquisaGlobalXE;
    lib.app.CreateForm(F_PesquisaGlobalXE);
    lib.app.CreateForm(F_PesquisaGlobal7);
    // There is no step for the grid: when the search finds exactly one row the dialog takes it and
    // closes, so Open returns straight after Enter.
    driver.When("the dialog", Shown("F_PesquisaGlobalXE"), [&] {
        auto* operador = Widget<QComboBox>("F_PesquisaGlobalXE", "ComboBox2");
        emit operador->activated(operador->findText("Contendo"));
        TypeInto(Widget("F_PesquisaGlobalXE", "Word_Search"), "o'b");
        Screenshot("F_PesquisaGlobalXE");
        QTest::keyClick(Widget("F_PesquisaGlobalXE", "Word_Search"), Qt::Key_Return);
    });
    db::Variant resultado;
    driver.Play([&] { resultado = F_PesquisaGlobalXE->Open(kSqlEmpresas, 2, 2, 1, frame_parametros::pgWordSearch); });
    EXPECT_EQ(resultado.AsString(), "O'Brien Transportes") << "the quote taken literally, the one row taken";

    driver.When("the second class", Shown("F_PesquisaGlobal7"), [&] {
        TypeInto(Widget("F_PesquisaGlobal7", "Word_Search"), "dois");
        QTest::keyClick(Widget("F_PesquisaGlobal7", "Word_Search"), Qt::Key_Return);
    });
    // Column 1 is the result this time, so the answer is the company's code, read as a number,
    // although the search is by name.
    driver.Play([&] { resultado = F_PesquisaGlobal7->Open(kSqlEmpresas, 1, 2, 3, frame_parametros::pgWordSearch); });
    EXPECT_EQ(resultado.AsInteger(), 2);
    lib.app.FreeInOrder(F_PesquisaGlobalXE, F_PesquisaGlobal7);
}

}  // namespace
}  // namespace vorda::test
