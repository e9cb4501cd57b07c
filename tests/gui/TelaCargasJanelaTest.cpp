// The host's load screen in `vorda-host gui` on the demo database: the chosen company's loads
// listed, and the trip-monitoring window opened on one through the monitoring library's export,
// modal, with its load and operations panels, as the ERP's load screen opens it.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include "host/DemoDatabase.h"
#include "host/HostSession.h"
#include "host/gui/HostWindow.h"
#include "host/gui/LoadScreen.h"
#include "support/TestHost.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

// Drives the host's load screen through scripted steps: a test queues them on the driver, some
// with a condition to wait for, and Play runs them. Both fixtures put a demo database in a
// temporary folder of their own, open a session on that file and show the host window over it.
// They differ in the session's user, the host's own or the read-only account. Steps reach widgets
// by object name and look the screen up again through ShownLoadScreen, and what must hold once the
// screen is closed is checked after Play.
constexpr const char* kMonitoramento = "F_IntegracaoMonitoramentoViagens";

// Null when no modal widget is active, and also when the active one is another window, such as the
// monitoring window over the load screen. The waiting conditions therefore test it before calling
// isVisible.
gui::LoadScreen* ShownLoadScreen()
{
    return dynamic_cast<gui::LoadScreen*>(QApplication::activeModalWidget());
}

class TelaCargasJanela : public ::testing::Test, public GuiFixture {
protected:
    TelaCargasJanela() { window.show(); }
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    ~TelaCargasJanela() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    static gui::LoadScreen* Screen() { return ShownLoadScreen(); }
    // Finds the text anywhere in the whole log, so it proves neither how often a line came nor in
    // what order.
    bool Logged(const std::string& line) const { return window.LogText().contains(QString::fromStdString(line)); }

    // The order of these members matters: the host needs the folder, the session the host's user,
    // and the window the session. They are destroyed in reverse, so the folder outlives what was
    // opened in it.
    TempDir dir;
    TestHost host{TestHost::Demo, (dir / "demo.db").string()};
    host::HostSession session{(dir / "demo.db").string(), host.User()};
    gui::HostWindow window{session, (dir / "demo.db").string()};
};

TEST_F(TelaCargasJanela, TheLoadScreenListsACompanysLoadsAndOpensTheMonitoringWindowOnOne)
{
    driver.Then("the load screen's entry", [&] { Click(window.findChild<QPushButton*>("loads")); });
    driver.When(
        "the load screen", [] { return Screen() != nullptr && Screen()->isVisible(); },
        [&] {
            auto* empresas = Screen()->findChild<QComboBox*>("empresa");
            // A failed ASSERT returns from this lambda only, not from the test body.
            ASSERT_NE(empresas, nullptr);
            // Each provider's company of the demo, with its load.
            QStringList nomes;
            for (int i = 0; i < empresas->count(); ++i) nomes << empresas->itemText(i);
            // The names are joined so that a provider is found whichever company carries it, and
            // the order of the list does not matter.
            for (const char* provedor : {"(PathFind)", "(Ravex)", "(ApisulLog)", "(Trafegus)"})
                EXPECT_TRUE(nomes.join('|').contains(provedor)) << provedor << " in " << nomes.join('|').toStdString();
            Screen()->ShowCompany(1);
            auto* cargas = Screen()->findChild<QTableWidget*>("romaneios");
            // Asserted before the cells are read, because item(0, 0) is null in a table without
            // rows.
            ASSERT_EQ(Screen()->LoadCount(), 1);
            EXPECT_EQ(cargas->item(0, 0)->text(), "1");
            EXPECT_EQ(cargas->horizontalHeaderItem(3)->text(), QStringLiteral("Situação do monitoramento"));
            EXPECT_TRUE(Screen()->LibraryLoaded());
            QApplication::processEvents();
            Screen()->grab().save(gui::ToQt((ScreenshotDir() / "vorda-host-cargas.png").string()));
            Click(Screen()->findChild<QPushButton*>("monitoramento"));
        });
    driver.When("the monitoring window on the load", Shown(kMonitoramento), [&] {
        EXPECT_TRUE(Window(kMonitoramento)->isModal());
        // The title must name the provider of company 1, the one chosen in the step before.
        EXPECT_EQ(Window(kMonitoramento)->windowTitle().toStdString().find("PathFind") != std::string::npos, true)
            << Window(kMonitoramento)->windowTitle().toStdString();
        for (const char* painel : {"pnlRomaneio", "pnlOperacoes"})
            EXPECT_TRUE(Widget(kMonitoramento, painel)->isVisible());
        for (const char* botao : {"btn_Envia", "btnCorrige", "btnCancela"})
            EXPECT_TRUE(Button(kMonitoramento, botao)->isVisible()) << botao;
        Screenshot(kMonitoramento, "F_IntegracaoMonitoramentoViagens-carga");
        Window(kMonitoramento)->close();
    });
    driver.When(
        "the screen again",
        [&] {
            // The screen becomes the active modal widget again only after the form is gone. The
            // log line is awaited too, as it tells that the export ended with ok.
            return Window(kMonitoramento) == nullptr && Screen() != nullptr &&
                   Logged("Ex_F_IntegracaoMonitoramentoViagens(1, 1): ok");
        },
        [&] { Click(Screen()->findChild<QPushButton*>("fechar")); });
    driver.Play();
    EXPECT_TRUE(Logged("DBSync (monitoramento): ok")) << window.LogText().toStdString();
    EXPECT_TRUE(Logged("LibExit (monitoramento): ok")) << window.LogText().toStdString();
    EXPECT_EQ(ui::TheScreen().FindForm(kMonitoramento), nullptr);
}

// The monitoring state reads as what it means for the company's provider, its number kept; Ravex,
// which keeps no state, shows whether its invoiced trip was sent.
TEST_F(TelaCargasJanela, TheMonitoringStateSaysWhatItMeansForTheCompanysProvider)
{
    // The cases run in order on one database, so a value set by one stays until another overwrites
    // it. NULL reads as state 0 for company 1, and a number the provider does not define, such as
    // 5, is still shown.
    const struct {
        // The load must be the one its company lists, since the UPDATE goes by load and the check
        // reads row 0 of the company's table.
        int company, load;
        // An SQL assignment pasted as it is after SET, so a text value brings its own quotes.
        const char* set;
        const char* shown;
    } cases[] = {
        {1, 1, "STATUS_MONITORAMENTO = NULL", "0 — sem viagem (ou liberação revertida)"},
        {1, 1, "STATUS_MONITORAMENTO = 2", "2 — liberação solicitada"},
        {1, 1, "STATUS_MONITORAMENTO = 5", "5 — situação que PathFind não define"},
        {7, 3, "STATUS_MONITORAMENTO = 1", "1 — viagem agendada"},
        {7, 3, "STATUS_MONITORAMENTO = 3", "3 — viagem cancelada"},
        {6, 2, "STATUS_MONITORAMENTO = 7", "7 — SMP inserido"},
        {6, 2, "STATUS_MONITORAMENTO = 0", "0 — sem SMP (ou SMP liberado)"},
        {5, 4, "ID_VIAGEM_MONITORAMENTO = NULL", "sem viagem faturada"},
        {5, 4, "ID_VIAGEM_MONITORAMENTO = 'VF-9'", "viagem faturada enviada (VF-9)"},
    };
    driver.Then("the load screen's entry", [&] { Click(window.findChild<QPushButton*>("loads")); });
    driver.When(
        "the load screen", [] { return Screen() != nullptr && Screen()->isVisible(); },
        [&] {
            auto* cargas = Screen()->findChild<QTableWidget*>("romaneios");
            for (const auto& c : cases) {
                SCOPED_TRACE(c.set);
                // For {7, 3, "STATUS_MONITORAMENTO = 1"} this sets state 1 where
                // SEQUENCIAL_ROMANEIO is 3, and the cell must then read "1 — viagem agendada".
                host.Exec(std::string("UPDATE \"VORDA_VEN.ROMANEIO\" SET ") + c.set +
                          " WHERE SEQUENCIAL_ROMANEIO = " + std::to_string(c.load));
                // Must follow the UPDATE, and must read the loads again even when the company is
                // the one already shown, as in the first three cases.
                Screen()->ShowCompany(c.company);
                ASSERT_EQ(Screen()->LoadCount(), 1);
                EXPECT_EQ(cargas->item(0, 3)->text().toStdString(), c.shown);
            }
            Click(Screen()->findChild<QPushButton*>("fechar"));
        });
    driver.Play();
}

// The screen lists only the companies whose loads the user may work with: for the demo's
// read-only account, which may work with company 1 alone, company 1's.
class TelaCargasDoConsulta : public ::testing::Test, public GuiFixture {
protected:
    TelaCargasDoConsulta() { window.show(); }

    TempDir dir;
    TestHost host{TestHost::Demo, (dir / "demo.db").string()};
    // The account comes from the demo's constant instead of host.User(), and it decides which
    // companies the combo box offers.
    host::HostSession session{(dir / "demo.db").string(), host::kDemoReadOnlyUser};
    gui::HostWindow window{session, (dir / "demo.db").string()};
};

TEST_F(TelaCargasDoConsulta, TheLoadScreenListsOnlyTheCompaniesTheUserMayWorkWith)
{
    driver.Then("the load screen's entry", [&] { Click(window.findChild<QPushButton*>("loads")); });
    driver.When(
        "the load screen", [] { return ShownLoadScreen() != nullptr && ShownLoadScreen()->isVisible(); },
        [&] {
            auto* empresas = ShownLoadScreen()->findChild<QComboBox*>("empresa");
            ASSERT_NE(empresas, nullptr);
            QStringList nomes;
            for (int i = 0; i < empresas->count(); ++i) nomes << empresas->itemText(i);
            // Compares the whole joined list: a second company would add a "|" and its name, and
            // an empty list would give an empty text, so either fails.
            EXPECT_EQ(nomes.join('|').toStdString(), "1 — Vorda Alimentos Ltda (PathFind)");
            Click(ShownLoadScreen()->findChild<QPushButton*>("fechar"));
        });
    driver.Play();
    // Checked here because this fixture has no destructor that does it.
    EXPECT_TRUE(user.Failures().empty()) << user.Failures().front();
}

}  // namespace
}  // namespace vorda::test
