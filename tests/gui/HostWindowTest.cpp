// The host's window of `vorda-host gui`: both plug-ins loaded through their real exports, their
// forms opened by the form exports (modal and modeless) and closed by the person.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include <sqlite3.h>

#include "host/HostSession.h"
#include "host/SessionState.h"
#include "host/gui/HostWindow.h"
#include "platform/app/FailureAdvice.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "support/TestHost.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

constexpr const char* kRotaHostWindow = "F_IntegracaoPedidosRoteirizacao";
constexpr const char* kParametros = "F_ParametrosVenda";

// What the process writes to its error output while it lives.
class ErrorOutput {
public:
    ErrorOutput() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~ErrorOutput() { std::cerr.rdbuf(previous_); }
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

class JanelaDoHost : public ::testing::Test, public GuiFixture {
protected:
    JanelaDoHost()
    {
        setenv("VORDA_ROLE_PASSWORD", kTestRolePassword, 1);
        host.Exec(
            "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
            "(1, 'Empresa Um', 'GO'), (3, 'Empresa Três', 'MG')");
        window.show();
    }
    ~JanelaDoHost() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    QPushButton* Entry(const char* name) const { return window.findChild<QPushButton*>(name); }
    bool Logged(const std::string& line) const { return window.LogText().contains(QString::fromStdString(line)); }

    TempDir dir;
    TestHost host{TestHost::Schema, (dir / "host.db").string()};
    host::HostSession session{(dir / "host.db").string(), kTestUser};
    gui::HostWindow window{session, (dir / "host.db").string()};
};

TEST_F(JanelaDoHost, TheRoutingPluginsFormOpensModallyAndModelesslyThroughItsExport)
{
    EXPECT_FALSE(Entry("routingModal")->isEnabled()) << "nothing to show before the plug-in is loaded";
    Click(Entry("loadRouting"));
    ASSERT_TRUE(Logged("DBSync: ok")) << window.LogText().toStdString();
    EXPECT_TRUE(window.RoutingLoaded());

    driver.Then("the modal entry", [&] { Click(Entry("routingModal")); });
    driver.When("the route-planning form", Shown(kRotaHostWindow), [&] {
        EXPECT_EQ(Window(kRotaHostWindow)->windowTitle(), "Integração Roteirização");
        EXPECT_TRUE(Window(kRotaHostWindow)->isModal());
        Screenshot(kRotaHostWindow);
        Window(kRotaHostWindow)->close();
    });
    driver.When(
        "the export returned", [&] { return Logged("Ex_F_IntegracaoPedidosRoteirizacao(1): ok"); }, [] {});
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the form again", Shown(kRotaHostWindow), [&] {
        EXPECT_FALSE(Window(kRotaHostWindow)->isModal());
        EXPECT_TRUE(Logged("Ex_F_IntegracaoPedidosRoteirizacao(0): ok")) << "the export returned with the form open";
        Window(kRotaHostWindow)->close();
    });
    driver.When(
        "closed", [&] { return Window(kRotaHostWindow) == nullptr; }, [&] { Click(Entry("unloadRouting")); });
    driver.Play();
    EXPECT_TRUE(Logged("LibExit (roteirização): ok")) << window.LogText().toStdString();
    EXPECT_FALSE(window.RoutingLoaded());
    EXPECT_EQ(ui::TheScreen().FindForm(kRotaHostWindow), nullptr) << "the plug-in's forms went with it";
}

// Another program writing to the database while the routing plug-in is loaded: DBSync cannot hand
// the session over; the window says so and stays as it was, and a retry once the other program is
// done succeeds.
TEST_F(JanelaDoHost, ADBSyncOnALockedDatabaseLeavesTheWindowAsItWas)
{
    const std::string arquivo = (dir / "host.db").string();
    sqlite3* outro = nullptr;
    ASSERT_EQ(sqlite3_open(arquivo.c_str(), &outro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<std::string> caixas;
    // Every box of the failure is read and closed: the plug-in's own, if it shows one, then the window's.
    driver.Then("the load entry", [&] { Click(Entry("loadRouting")); });
    std::function<void()> fecha;
    fecha = [&] {
        caixas.push_back(MessageBox()->text().toStdString());
        const bool daJanela = caixas.back().find("(" + arquivo + ")") != std::string::npos;
        Answer("mrOk");
        if (!daJanela) driver.When("the next box", BoxShown(), fecha);
    };
    driver.When("the failure's box", BoxShown(), fecha);
    driver.Play();
    ASSERT_FALSE(caixas.empty());
    const std::string& conselho = caixas.back();
    EXPECT_NE(conselho.find("a base está em uso por outro programa"), std::string::npos) << conselho;
    EXPECT_NE(conselho.find(arquivo), std::string::npos) << conselho;
    // The person reads the advice in Portuguese first; the engine's English words come after it.
    for (const std::string& caixa : caixas) {
        if (caixa.find("database is locked") != std::string::npos) {
            EXPECT_EQ(caixa.rfind("Não foi possível gravar: a base está em uso", 0), 0u) << caixa;
        }
    }
    EXPECT_TRUE(Logged("DBSync: falhou")) << window.LogText().toStdString();
    EXPECT_TRUE(Logged("a base está em uso por outro programa (" + arquivo + ")")) << window.LogText().toStdString();
    EXPECT_FALSE(window.RoutingLoaded());
    for (const char* entry : {"routingModal", "routingModeless", "unloadRouting"})
        EXPECT_FALSE(Entry(entry)->isEnabled()) << entry;
    EXPECT_TRUE(Entry("loadRouting")->isEnabled()) << "the person may retry";

    sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outro);
    Click(Entry("loadRouting"));
    EXPECT_TRUE(Logged("DBSync: ok")) << window.LogText().toStdString();
    EXPECT_TRUE(Entry("routingModeless")->isEnabled());
    Click(Entry("unloadRouting"));
}

// A box about a failure that has advice opens with the advice, in Portuguese, and keeps the
// engine's words after it as detail; any other box is left as it is.
TEST(ConselhoDeFalha, TheAdviceComesBeforeTheEnginesWords)
{
    const std::string travada = app::WithFailureAdvice("database is locked", "base.db");
    EXPECT_EQ(travada.rfind("Não foi possível gravar: a base está em uso por outro programa (base.db)", 0), 0u)
        << travada;
    EXPECT_TRUE(travada.ends_with("\n\ndatabase is locked")) << travada;
    EXPECT_EQ(app::WithFailureAdvice(travada, "base.db"), travada) << "advice given once";
    EXPECT_EQ(app::WithFailureAdvice("Informe o cliente.", "base.db"), "Informe o cliente.");
}

// Counts the paints of a widget while it lives.
class Paints : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// Another program keeps the database locked for a while: a statement of the window's thread waits
// for it, and the window repaints meanwhile instead of staying frozen, unpainted, until the lock is
// gone.
TEST_F(JanelaDoHost, TheWindowRepaintsWhileAStatementWaitsForAnotherProgramsLock)
{
    sqlite3* outro = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "host.db").string().c_str(), &outro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread libera([outro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        sqlite3_exec(outro, "COMMIT", nullptr, nullptr, nullptr);
    });
    QApplication::processEvents();
    Paints pinturas(window);
    QTimer pede;  // the window system asks for a paint every 50 ms, as an uncovered window does
    QObject::connect(&pede, &QTimer::timeout, &window, [this] { window.update(); });
    pede.start(50);
    const int rc =
        sqlite3_exec(session.Handle(), "UPDATE \"VORDA_FIS.EMPRESA\" SET UF = UF", nullptr, nullptr, nullptr);
    const int durante = pinturas.Count();
    libera.join();
    sqlite3_close(outro);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(session.Handle());
    EXPECT_GE(durante, 4) << "paints of the window while its statement waited 1.2 s for the lock";
}

// The list shows the companies that have a parameter row (here both), whichever the session's
// company is.
TEST_F(JanelaDoHost, TheParametersPluginGetsItsSessionItsCompanyAndShowsItsForm)
{
    host.Exec("INSERT INTO \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA) VALUES (1), (3)");
    Click(Entry("loadParameters"));
    ASSERT_TRUE(Logged("DBSyncXE: ok")) << window.LogText().toStdString();
    auto* empresas = window.findChild<QComboBox*>("company");
    ASSERT_EQ(empresas->count(), 2) << "the companies the user may work with";
    EXPECT_EQ(empresas->itemText(1).toStdString(), "03 — Empresa Três");
    empresas->setCurrentIndex(1);
    Click(Entry("setCompany"));
    EXPECT_TRUE(Logged("SetEmpresa(3): ok")) << window.LogText().toStdString();

    driver.Then("the modal entry", [&] { Click(Entry("parametersModal")); });
    driver.When("the parameters form", Shown(kParametros), [&] {
        EXPECT_EQ(Window(kParametros)->windowTitle(), "Parâmetros Módulo de Vendas");
        EXPECT_EQ(ColumnTexts(Table(Widget(kParametros, "cxGridParametros")), "Razão Social"),
                  (std::vector<std::string>{"Empresa Um", "Empresa Três"}));
        Screenshot(kParametros);
        Window(kParametros)->close();
    });
    driver.When(
        "the export returned", [&] { return Logged("Ex_F_ParametrosVenda(1): ok"); }, [] {});
    driver.Play();
    Click(Entry("unloadParameters"));
    EXPECT_TRUE(Logged("LibExit (parâmetros): ok")) << window.LogText().toStdString();
    window.grab().save(gui::ToQt((ScreenshotDir() / "vorda-host.png").string()));
}

// The title names the file and the program once, as the window system shows it (Qt appends the
// application's name to a title that does not end with it already).
TEST_F(JanelaDoHost, TheTitleNamesTheFileAndTheProgramOnce)
{
    const QString titulo = window.windowTitle();
    EXPECT_EQ(titulo.toStdString(), (dir / "host.db").string() + " — vorda-host");
    EXPECT_EQ(titulo.count("vorda-host"), 1) << titulo.toStdString();
}

// The company list is as wide as its longest name: the demo's longest companies show whole.
TEST_F(JanelaDoHost, TheCompanyListShowsItsLongestNameWhole)
{
    host.Exec("UPDATE \"VORDA_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'Vorda Armazéns Gerais Ltda' WHERE CODIGO_EMPRESA = 3");
    host.Exec("UPDATE \"VORDA_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'Vorda Alimentos Ltda' WHERE CODIGO_EMPRESA = 1");
    host.Exec("INSERT INTO \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA) VALUES (1), (3)");
    Click(Entry("loadParameters"));
    ASSERT_TRUE(Logged("DBSyncXE: ok")) << window.LogText().toStdString();
    auto* empresas = window.findChild<QComboBox*>("company");
    ASSERT_EQ(empresas->count(), 2);
    QApplication::processEvents();
    for (int i = 0; i < empresas->count(); ++i) {
        empresas->setCurrentIndex(i);
        QStyleOptionComboBox opcao;
        opcao.initFrom(empresas);
        opcao.currentText = empresas->currentText();
        const QRect campo =
            empresas->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, empresas);
        EXPECT_GE(campo.width(), empresas->fontMetrics().horizontalAdvance(empresas->currentText()))
            << empresas->currentText().toStdString();
    }
    Click(Entry("unloadParameters"));
}

// The role's password field stands whole in its row of buttons, showing what it asks for.
TEST_F(JanelaDoHost, TheRolePasswordFieldShowsWhatItAsksFor)
{
    QApplication::processEvents();
    auto* senha = window.findChild<QLineEdit*>("rolePassword");
    ASSERT_NE(senha, nullptr);
    EXPECT_GE(senha->width(), senha->fontMetrics().horizontalAdvance(senha->placeholderText()));
}

// Without the role's password DBSyncXE fails: the plug-in's entries stay disabled, and the person
// types the password and tries again.
TEST_F(JanelaDoHost, AFailedDBSyncXEKeepsTheEntriesDisabledUntilARetrySucceeds)
{
    unsetenv("VORDA_ROLE_PASSWORD");
    auto errors = std::make_unique<ErrorOutput>();
    driver.Then("the load entry", [&] { Click(Entry("loadParameters")); });
    driver.When("the plug-in's error box", BoxShown(), [&] {
        EXPECT_TRUE(MessageBox()->text().contains("VORDA_ROLE_PASSWORD")) << MessageBox()->text().toStdString();
        Answer("mrOk");
    });
    const std::string file = (dir / "host.db").string();
    const std::string remedy =
        "defina VORDA_ROLE_PASSWORD com a senha que o init-demo mostrou (ou recebeu) quando "
        "criou " +
        file +
        "; se ninguém mais a tiver, dê ao papel uma senha nova com vorda-host "
        "role-password " +
        file + ".";
    // The window's advice, in the window's language: what to type or set.
    driver.When("the window's advice", BoxShown(), [&] {
        EXPECT_EQ(MessageBox()->text().toStdString(),
                  "A sessão do plug-in de parâmetros não abriu. A senha do papel VORDA_USER não foi dada, e o plug-in "
                  "de parâmetros precisa dela para abrir a sua sessão (VORDA_ROLE_PASSWORD não está definida no "
                  "ambiente). Digite-a no campo \"Senha do papel VORDA_USER\", ou " +
                      remedy);
        Answer("mrOk");
    });
    driver.Play();
    ASSERT_TRUE(Logged("DBSyncXE: falhou")) << window.LogText().toStdString();
    EXPECT_FALSE(window.ParametersConnected());
    for (const char* entry : {"setCompany", "parametersModal", "parametersModeless"})
        EXPECT_FALSE(Entry(entry)->isEnabled()) << entry;
    EXPECT_FALSE(window.findChild<QComboBox*>("company")->isEnabled());
    EXPECT_TRUE(Entry("loadParameters")->isEnabled()) << "the person may retry";
    EXPECT_FALSE(window.LogText().contains(kTestRolePassword));
    EXPECT_EQ(errors->Text(),
              "vorda-host gui: VORDA_ROLE_PASSWORD is not set in the environment, and the parameters plug-in needs it "
              "for the role VORDA_USER: set VORDA_ROLE_PASSWORD to the role's password that init-demo printed (or was "
              "given) when it created " +
                  (dir / "host.db").string() + ", or give the role a new one with vorda-host role-password " +
                  (dir / "host.db").string() + "\n");
    errors.reset();

    // A wrong password typed into the field: the box shows the plug-in's error, the error output
    // says where the password came from.
    auto* senha = window.findChild<QLineEdit*>("rolePassword");
    senha->setText("ERRADA");
    errors = std::make_unique<ErrorOutput>();
    driver.Then("the load entry", [&] { Click(Entry("loadParameters")); });
    driver.When("the role's refusal", BoxShown(), [&] {
        EXPECT_TRUE(MessageBox()->text().contains("ORA-01979")) << MessageBox()->text().toStdString();
        Answer("mrOk");
    });
    driver.When("the window's advice", BoxShown(), [&] {
        EXPECT_EQ(MessageBox()->text().toStdString(),
                  "A sessão do plug-in de parâmetros não abriu. O papel VORDA_USER recusou a senha digitada no campo "
                  "\"Senha do papel VORDA_USER\". Digite a senha que o init-demo mostrou (ou recebeu) quando criou " +
                      file + "; se ninguém mais a tiver, dê ao papel uma senha nova com vorda-host role-password " +
                      file + ".");
        Answer("mrOk");
    });
    driver.Play();
    EXPECT_NE(errors->Text().find("vorda-host gui: the role VORDA_USER refused the password typed into the window's "
                                  "role password field"),
              std::string::npos)
        << errors->Text();
    errors.reset();
    EXPECT_FALSE(window.ParametersConnected());

    // Tried again with the field empty: the typed password was that try's alone, and the setting
    // is still missing.
    EXPECT_EQ(std::getenv("VORDA_ROLE_PASSWORD"), nullptr) << "the typed password is no setting";
    driver.Then("the load entry", [&] { Click(Entry("loadParameters")); });
    driver.When("the plug-in's error box", BoxShown(), [&] { Answer("mrOk"); });
    driver.When("the window's advice", BoxShown(), [&] {
        EXPECT_TRUE(MessageBox()->text().contains("VORDA_ROLE_PASSWORD não está definida no ambiente"))
            << MessageBox()->text().toStdString();
        Answer("mrOk");
    });
    driver.Play();
    EXPECT_FALSE(window.ParametersConnected());

    senha->setText(kTestRolePassword);
    Click(Entry("loadParameters"));
    ASSERT_TRUE(Logged("DBSyncXE: ok")) << window.LogText().toStdString();
    EXPECT_TRUE(senha->text().isEmpty()) << "the password does not stay in the field";
    for (const char* entry : {"setCompany", "parametersModal", "parametersModeless", "unloadParameters"})
        EXPECT_TRUE(Entry(entry)->isEnabled()) << entry;
    EXPECT_FALSE(Entry("loadParameters")->isEnabled());
    EXPECT_EQ(window.findChild<QComboBox*>("company")->count(), 2);
    Click(Entry("unloadParameters"));
    EXPECT_TRUE(Logged("LibExit (parâmetros): ok")) << window.LogText().toStdString();
}

// A role password typed into the field goes to that load of the parameters plug-in, and to the
// plug-in's later connections while it stays loaded; the installer's setting stays as it was, and a
// load with the field empty uses the setting again. A typed text the role could never have is
// refused by the window before any load.
TEST_F(JanelaDoHost, ATypedRolePasswordServesThatLoadAndItsReconnectsAndReplacesNoSetting)
{
    setenv("VORDA_ROLE_PASSWORD", "SENHADOINSTALADOR0ERRADA", 1);
    auto* senha = window.findChild<QLineEdit*>("rolePassword");
    senha->setText("errada-1");
    driver.Then("the load entry", [&] { Click(Entry("loadParameters")); });
    driver.When("the window's refusal", BoxShown(), [&] {
        EXPECT_EQ(MessageBox()->text().toStdString(),
                  "A senha digitada no campo \"Senha do papel VORDA_USER\" contém caracteres que não são letras ou "
                  "dígitos: digite a senha do papel, só com letras e dígitos.");
        Answer("mrOk");
    });
    driver.Play();
    EXPECT_FALSE(Logged("DBSyncXE")) << "nothing loaded";

    senha->setText(kTestRolePassword);
    Click(Entry("loadParameters"));
    ASSERT_TRUE(Logged("DBSyncXE: ok")) << window.LogText().toStdString();
    EXPECT_STREQ(std::getenv("VORDA_ROLE_PASSWORD"), "SENHADOINSTALADOR0ERRADA");
    EXPECT_FALSE(window.LogText().contains(kTestRolePassword));
    // The plug-in's session connects again, as after a lost connection: the typed password again.
    ui::Form* biblioteca = ui::TheScreen().FindForm("Global_Library");
    ASSERT_NE(biblioteca, nullptr);
    auto* conexao = dynamic_cast<ui::DatabaseComponent*>(biblioteca->FindComponent("DBXConnection"));
    ASSERT_NE(conexao, nullptr);
    conexao->Close();
    EXPECT_NO_THROW(conexao->Open());
    EXPECT_TRUE(conexao->Connected());
    EXPECT_EQ(conexao->Params.Values("ROLE PASSWORD"), kTestRolePassword) << "the load's own";
    Click(Entry("unloadParameters"));

    // The field empty: the setting's password, refused by the role.
    driver.Then("the load entry", [&] { Click(Entry("loadParameters")); });
    driver.When("the role's refusal", BoxShown(), [&] {
        EXPECT_TRUE(MessageBox()->text().contains("ORA-01979")) << MessageBox()->text().toStdString();
        Answer("mrOk");
    });
    driver.When("the window's advice", BoxShown(), [&] {
        EXPECT_TRUE(MessageBox()->text().contains("recusou a senha lida de VORDA_ROLE_PASSWORD no ambiente"))
            << MessageBox()->text().toStdString();
        Answer("mrOk");
    });
    driver.Play();
    EXPECT_FALSE(window.ParametersConnected());
    Click(Entry("unloadParameters"));
}

}  // namespace
}  // namespace vorda::test
