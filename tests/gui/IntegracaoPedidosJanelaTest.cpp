// The route-planning form in a window, on the demo's data: loaded through the routing plug-in's
// exports by the host's window, searched as a person searches, its grids filled.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <fstream>
#include <regex>

#include "host/HostSession.h"
#include "host/gui/HostWindow.h"
#include "host/gui/QtTranslation.h"
#include "platform/db/Connection.h"
#include "platform/ui/MaskEdit.h"
#include "support/Command.h"
#include "support/TestHost.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

constexpr const char* kRotaIntegracaoPedidosJanela = "F_IntegracaoPedidosRoteirizacao";

class JanelaIntegracaoPedidos : public ::testing::Test, public GuiFixture {
protected:
    JanelaIntegracaoPedidos()
    {
        db::Execute(session.Handle(), "SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        window.show();
    }
    ~JanelaIntegracaoPedidos() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    QPushButton* Entry(const char* name) const { return window.findChild<QPushButton*>(name); }
    QAction* EditAction(const char* edit, const char* action) const
    {
        auto* box = Widget<QLineEdit>(kRotaIntegracaoPedidosJanela, edit);
        return box ? box->findChild<QAction*>(action) : nullptr;
    }

    TempDir dir;
    TestHost host{TestHost::Demo, (dir / "host.db").string()};
    host::HostSession session{(dir / "host.db").string(), host.User()};
    gui::HostWindow window{session, (dir / "host.db").string()};
};

TEST_F(JanelaIntegracaoPedidos, SearchingFillsThePendingGridWithTheCompanysOrders)
{
    Click(Entry("loadRouting"));
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the route-planning form", Shown(kRotaIntegracaoPedidosJanela), [&] {
        EXPECT_EQ(Window(kRotaIntegracaoPedidosJanela)->windowTitle(), "Integração Pedidos Pathfind");
        auto* localizar = qobject_cast<QToolButton*>(Button(kRotaIntegracaoPedidosJanela, "B_Localizar"));
        ASSERT_NE(localizar, nullptr);
        EXPECT_FALSE(localizar->icon().isNull()) << "the tool bar's buttons show their icons";
        EXPECT_NE(EditAction("edtDataInicial", "calendar"), nullptr) << "a date box drops down a calendar";
        Click(localizar);
    });
    driver.When(
        "the pending orders",
        [&] { return !ColumnTexts(Table(Widget(kRotaIntegracaoPedidosJanela, "cxGridPendentes")), "Pedido").empty(); },
        [&] {
            QTableView* tabela = Table(Widget(kRotaIntegracaoPedidosJanela, "cxGridPendentes"));
            EXPECT_EQ(ColumnTexts(tabela, "Pedido"),
                      (std::vector<std::string>{"5001", "5002", "5003", "5007", "5009", "5010", "5011", "5012"}));
            const auto nomes = ColumnTexts(tabela, "Razão Social");
            EXPECT_NE(
                std::find(nomes.begin(), nomes.end(), "Açougue e Mercearia Irmãos Guimarães & Conceição Ltda - ME"),
                nomes.end());
            // The columns fill the grid's width.
            const int colunas = tabela->horizontalHeader()->length();
            EXPECT_GE(colunas, tabela->viewport()->width() - 1);
            Screenshot(kRotaIntegracaoPedidosJanela);
        });
    driver.Then("a day from the calendar", [&] {
        QAction* calendario = EditAction("edtDataInicial", "calendar");
        ASSERT_NE(calendario, nullptr);
        calendario->trigger();
    });
    driver.When(
        "the calendar", [] { return QApplication::activePopupWidget() != nullptr; },
        [&] {
            auto* calendario = QApplication::activePopupWidget()->findChild<QCalendarWidget*>("calendarPopup");
            ASSERT_NE(calendario, nullptr);
            emit calendario->clicked(QDate(2025, 12, 1));
        });
    driver.When(
        "the date taken",
        [&] { return Widget<QLineEdit>(kRotaIntegracaoPedidosJanela, "edtDataInicial")->text() == "01/12/2025"; },
        [&] {
            auto& data = ui::TheScreen().FindForm(kRotaIntegracaoPedidosJanela)->Find<ui::DateEdit>("edtDataInicial");
            EXPECT_EQ(data.Date(), 45992);  // 1 Dec 2025
            Window(kRotaIntegracaoPedidosJanela)->close();
        });
    driver.When(
        "closed", [&] { return Window(kRotaIntegracaoPedidosJanela) == nullptr; },
        [&] { Click(Entry("unloadRouting")); });
    driver.Play();
    EXPECT_FALSE(window.RoutingLoaded());
}

// On a Brazilian desktop the application takes the desktop's locale, whose C library writes a
// decimal comma: the window still shows each weight and volume as a number of its own, with the
// thousands' points and the decimal comma where they go.
TEST_F(JanelaIntegracaoPedidos, OnABrazilianDesktopTheWeightsAndVolumesReadAsNumbers)
{
    BrazilianDesktopLocale desktop;
    ASSERT_TRUE(desktop.Active()) << "the pt_BR locale could not be made (Debian's locales)";
    ASSERT_TRUE(gui::InstallPortuguese(GuiApplication()));
    Click(Entry("loadRouting"));
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the route-planning form", Shown(kRotaIntegracaoPedidosJanela),
                [&] { Click(Button(kRotaIntegracaoPedidosJanela, "B_Localizar")); });
    driver.When(
        "the pending orders",
        [&] { return !ColumnTexts(Table(Widget(kRotaIntegracaoPedidosJanela, "cxGridPendentes")), "Pedido").empty(); },
        [&] {
            QTableView* tabela = Table(Widget(kRotaIntegracaoPedidosJanela, "cxGridPendentes"));
            const std::regex numero(R"(\d{1,3}(\.\d{3})*(,\d+)?)");
            for (const QString coluna : {"Peso", "Volumes"})
                for (const std::string& texto : ColumnTexts(tabela, coluna))
                    EXPECT_TRUE(std::regex_match(texto, numero)) << coluna.toStdString() << ": " << texto;
            Window(kRotaIntegracaoPedidosJanela)->close();
        });
    driver.When(
        "closed", [&] { return Window(kRotaIntegracaoPedidosJanela) == nullptr; },
        [&] { Click(Entry("unloadRouting")); });
    driver.Play();
}

// A click into a date selects the part clicked: typed from a click on its day, a whole date
// replaces the date shown; typed from a click on its month, the digits that would make a year
// before 1900 are refused at once, with a box that names the box by its heading.
TEST_F(JanelaIntegracaoPedidos, ADateTypedFromAClickOnItsPartIsTakenOrRefusedAtOnce)
{
    QLineEdit* data = nullptr;
    // Where the caret stands before the n-th character of the date's text.
    const auto emCaractere = [&data](int n) {
        data->setCursorPosition(n);
        return data->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    };
    Click(Entry("loadRouting"));
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the route-planning form", Shown(kRotaIntegracaoPedidosJanela), [&] {
        data = Widget<QLineEdit>(kRotaIntegracaoPedidosJanela, "edtDataInicial");
        ASSERT_NE(data, nullptr);
        QTest::mouseClick(data, Qt::LeftButton, {}, emCaractere(1));
        EXPECT_EQ(data->selectedText().toStdString(), data->text().left(2).toStdString()) << "the day selected";
        Keys(data, "01122026");
        EXPECT_EQ(data->text().toStdString(), "01/12/2026");
        QTest::mouseClick(data, Qt::LeftButton, {}, emCaractere(4));
        EXPECT_EQ(data->selectedText().toStdString(), "12") << "the month selected";
        Keys(data, "0112");
    });
    // The routing library shows what it refuses in its own error dialog.
    driver.When("the refusal", Shown("F_Erro"), [&] {
        EXPECT_EQ(Widget<QPlainTextEdit>("F_Erro", "Memo1")->toPlainText().toStdString(),
                  "\"Período\" não aceita 01/01/12__: essa data não existe (dia/mês/ano, dd/mm/aaaa, de 1900 em "
                  "diante).");
        Click(Button("F_Erro", "SpeedButton1"));
    });
    driver.When(
        "the form again", [&] { return Window("F_Erro") == nullptr; },
        [&] {
            EXPECT_EQ(data->text().toStdString(), "01/01/1___");
            Window(kRotaIntegracaoPedidosJanela)->close();
        });
    driver.When(
        "closed", [&] { return Window(kRotaIntegracaoPedidosJanela) == nullptr; },
        [&] { Click(Entry("unloadRouting")); });
    driver.Play();
}

// The initial loads in a window: the "Carga Inicial" tab chosen, every product group marked with
// its button, "Gerar Carga" pressed and both boxes answered, the product file in the export folder.
TEST_F(JanelaIntegracaoPedidos, TheInitialProductLoadWritesItsFileFromTheWindow)
{
    const auto pasta = dir / "carga";
    db::Execute(session.Handle(), "UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" +
                                      pasta.string() + "' WHERE CODIGO_EMPRESA = 1");
    auto caixa = [](const char* texto) {
        return [texto] { return BoxShown()() && MessageBox()->text() == QString::fromUtf8(texto); };
    };
    Click(Entry("loadRouting"));
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the route-planning form", Shown(kRotaIntegracaoPedidosJanela), [&] {
        auto* abas = Window(kRotaIntegracaoPedidosJanela)->findChild<QTabBar*>("pgPrincipal_tabs");
        ASSERT_NE(abas, nullptr);
        ASSERT_EQ(abas->count(), 2);
        abas->setCurrentIndex(1);
    });
    driver.When(
        "the product groups",
        [&] { return !ColumnTexts(Table(Widget(kRotaIntegracaoPedidosJanela, "cxGridProdutos")), "Grupo").empty(); },
        [&] {
            EXPECT_EQ(ColumnTexts(Table(Widget(kRotaIntegracaoPedidosJanela, "cxGridProdutos")), "Grupo"),
                      (std::vector<std::string>{"Bovinos", "Suínos", "Queijos"}));
            Click(Button(kRotaIntegracaoPedidosJanela, "btnSelecionarTodosProdutos"));
            Screenshot(kRotaIntegracaoPedidosJanela, std::string(kRotaIntegracaoPedidosJanela) + "-CargaInicial");
            Click(Button(kRotaIntegracaoPedidosJanela, "btnCargaProdutos"));
        });
    driver.When("the question", caixa("Deseja gerar a carga inicial dos produtos selecionados?"),
                [] { Answer("mrYes"); });
    driver.When("the success", caixa("Arquivo gerado com sucesso!"), [&] {
        Answer("mrOk");
        Window(kRotaIntegracaoPedidosJanela)->close();
    });
    driver.When(
        "closed", [&] { return Window(kRotaIntegracaoPedidosJanela) == nullptr; },
        [&] { Click(Entry("unloadRouting")); });
    driver.Play();
    std::vector<std::string> arquivos;
    if (std::filesystem::exists(pasta))
        for (const auto& e : std::filesystem::directory_iterator(pasta))
            arquivos.push_back(e.path().filename().string().substr(0, 16));
    EXPECT_EQ(arquivos, std::vector<std::string>{"REMESSA_PRODUTO-"});
}

// The return dialog opens in the company's return folder, here the database's own; while it lists
// the database file, another program opens and closes the database. The window's locks hold:
// the other program leaves the write-ahead log and the shared memory in place, and what the window
// writes afterwards the other program reads.
TEST_F(JanelaIntegracaoPedidos, AFileDialogOnTheDatabasesFolderKeepsTheWindowsLocks)
{
    const std::filesystem::path banco = dir / "host.db";
    const std::string programa =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "host" / "vorda-host").string();
    auto outroPrograma = [&](const std::string& sql) {
        return RunShellCommand("'" + programa + "' sql '" + banco.string() + "' \"" + sql + "\" 2>&1");
    };
    db::Execute(session.Handle(), "UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_IMP_PED_ROTEIRIZADOR = '" +
                                      dir.path().string() + "' WHERE CODIGO_EMPRESA = 1");
    auto dialogo = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
    // A return file beside the database: once the dialog shows its type, it has had the types of
    // the folder's files, the database's among them (what Qt would read the file for).
    const std::filesystem::path retorno = dir / "retorno.txt";
    std::ofstream(retorno) << "HEADER\n";
    auto listaOBanco = [&] {
        QFileDialog* d = dialogo();
        auto* arquivos = d ? d->findChild<QFileSystemModel*>() : nullptr;
        const QModelIndex indice = arquivos ? arquivos->index(gui::ToQt(retorno.string())) : QModelIndex();
        return indice.isValid() && !arquivos->type(indice).isEmpty();
    };
    Click(Entry("loadRouting"));
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the route-planning form", Shown(kRotaIntegracaoPedidosJanela),
                [&] { Click(Button(kRotaIntegracaoPedidosJanela, "B_ProcessarRetorno")); });
    driver.When("the question", BoxShown(), [] { Answer("mrYes"); });
    driver.When("the return dialog listing the database", listaOBanco, [&] {
        EXPECT_EQ(dialogo()->directory().absolutePath().toStdString(), dir.path().string());
        const CommandResult outro = outroPrograma("SELECT 1 FROM DUAL");
        EXPECT_EQ(outro.code, 0) << outro.output;
        EXPECT_TRUE(std::filesystem::exists(banco.string() + "-wal")) << "the other program deleted the log";
        EXPECT_TRUE(std::filesystem::exists(banco.string() + "-shm")) << "the other program deleted the shared memory";
        dialogo()->reject();
    });
    driver.When(
        "the dialog gone", [&] { return dialogo() == nullptr && !BoxShown()(); },
        [&] {
            db::Execute(session.Handle(),
                        "UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = "
                        "'/depois/do/dialogo' WHERE CODIGO_EMPRESA = 1");
            const CommandResult lido =
                outroPrograma("SELECT CAMINHO_GRAVACAO_ARQUIVO_EXP FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
            EXPECT_NE(lido.output.find("/depois/do/dialogo"), std::string::npos) << lido.output;
            Window(kRotaIntegracaoPedidosJanela)->close();
        });
    driver.When(
        "closed", [&] { return Window(kRotaIntegracaoPedidosJanela) == nullptr; },
        [&] { Click(Entry("unloadRouting")); });
    driver.Play();
}

}  // namespace
}  // namespace vorda::test
