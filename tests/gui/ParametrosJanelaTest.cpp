// The company parameter list and its tabbed editor in windows, as a person reaches them from the
// host's window: the real plug-in loaded, the list shown by its export, a row opened with
// "&Altera" and every top tab of the editor visited, each photographed.
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include "host/HostSession.h"
#include "host/gui/HostWindow.h"
#include "platform/ui/PageControl.h"
#include "support/TestHost.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

constexpr const char* kListaParametrosJanela = "F_ParametrosVenda";
constexpr const char* kEditorParametrosJanela = "F_ParametrosVendaDetalhe";

class JanelaParametros : public ::testing::Test, public GuiFixture {
protected:
    JanelaParametros()
    {
        setenv("VORDA_ROLE_PASSWORD", kTestRolePassword, 1);
        host.Exec(R"(INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES
                       (1, 'Empresa Um', 'GO'), (3, 'Empresa Três', 'MG');
                     INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, PERCENTUAL_LIMITE_TROCA, IMPRIME_ETQ_CLIENTE_EXPEDICAO) VALUES
                       (1, 5, 'N'), (3, 7, 'N');)");
        window.show();
    }
    ~JanelaParametros() override { EXPECT_TRUE(failures.empty()) << failures.front(); }

    QPushButton* Entry(const char* name) const { return window.findChild<QPushButton*>(name); }

    TempDir dir;
    TestHost host{TestHost::Schema, (dir / "host.db").string()};
    host::HostSession session{(dir / "host.db").string(), kTestUser};
    gui::HostWindow window{session, (dir / "host.db").string()};
};

TEST_F(JanelaParametros, TheListThenEveryTabOfTheEditor)
{
    Click(Entry("loadParameters"));
    ASSERT_TRUE(window.ParametersConnected()) << window.LogText().toStdString();
    std::vector<std::string> abas;
    driver.Then("the modal entry", [&] { Click(Entry("parametersModal")); });
    driver.When("the list", Shown(kListaParametrosJanela), [&] {
        EXPECT_EQ(Window(kListaParametrosJanela)->windowTitle(), "Parâmetros Módulo de Vendas");
        Screenshot(kListaParametrosJanela);
        Click(Button(kListaParametrosJanela, "btnAltera"));
    });
    driver.When("the editor", Shown(kEditorParametrosJanela), [&] {
        auto& paginas = ui::TheScreen().FindForm(kEditorParametrosJanela)->Find<ui::PageControl>("PageControl1");
        auto* barra = Widget(kEditorParametrosJanela, "PageControl1")->findChild<QTabBar*>();
        ASSERT_NE(barra, nullptr);
        ASSERT_EQ(barra->count(), 12);
        for (int i = 0; i < barra->count(); ++i) {
            barra->setCurrentIndex(i);
            QApplication::processEvents();
            ui::TabSheet* aba = paginas.ActivePage();
            ASSERT_NE(aba, nullptr);
            EXPECT_EQ(aba, paginas.Page(i)) << "the click reached the form";
            abas.push_back(aba->Caption());
            Screenshot(kEditorParametrosJanela, std::string(kEditorParametrosJanela) + "-" + std::to_string(i + 1) + "-" + aba->Name());
        }
        Click(Button(kEditorParametrosJanela, "B_Sair"));
    });
    driver.When(
        "the list again", [&] { return Window(kEditorParametrosJanela) == nullptr && Window(kListaParametrosJanela) != nullptr; },
        [&] { Window(kListaParametrosJanela)->close(); });
    driver.When(
        "the export returned", [&] { return window.LogText().contains("Ex_F_ParametrosVenda(1): ok"); }, [] {});
    driver.Play();
    EXPECT_EQ(abas,
              (std::vector<std::string>{"Parâmetros Gerais", "Estoque", "Pedido", "Faturamento", "Frete", "Expedição",
                                        "Recepção de Produtos", "ICMS", "Crédito e Cobrança",
                                        "Certificado Inspeção Sanitária", "Devolução Nota de Saída", "Integração"}));
    Click(Entry("unloadParameters"));
}

// The editor is designed taller than an office laptop's screen: its window opens with every edge
// inside the screen's available area, and its client area scrolls to the designed size.
TEST_F(JanelaParametros, TheEditorFitsAnOfficeScreenAndScrollsItsClientArea)
{
    Click(Entry("loadParameters"));
    ASSERT_TRUE(window.ParametersConnected()) << window.LogText().toStdString();
    driver.Then("the modal entry", [&] { Click(Entry("parametersModal")); });
    driver.When("the list", Shown(kListaParametrosJanela), [&] { Click(Button(kListaParametrosJanela, "btnAltera")); });
    driver.When("the editor", Shown(kEditorParametrosJanela), [&] {
        const QRect area = QApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(area.size(), QSize(kScreenWidth, kScreenHeight));
        QWidget* editor = Window(kEditorParametrosJanela);
        const QRect frame = editor->frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        auto* rolagem = editor->findChild<QScrollArea*>();
        ASSERT_NE(rolagem, nullptr);
        EXPECT_GE(rolagem->widget()->height(), 801);
        EXPECT_GT(rolagem->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0) << "as wide as designed: no sideways scrolling";
        // The tool bar's exit, at the top, and the tabs' last row of controls, at the bottom, are reachable.
        EXPECT_TRUE(rolagem->widget()->isAncestorOf(Button(kEditorParametrosJanela, "B_Sair")));
        Screenshot(kEditorParametrosJanela, std::string(kEditorParametrosJanela) + "-tela-1366x768");
        Click(Button(kEditorParametrosJanela, "B_Sair"));
    });
    driver.When(
        "the list again", [&] { return Window(kEditorParametrosJanela) == nullptr && Window(kListaParametrosJanela) != nullptr; },
        [&] { Window(kListaParametrosJanela)->close(); });
    driver.When(
        "the export returned", [&] { return window.LogText().contains("Ex_F_ParametrosVenda(1): ok"); }, [] {});
    driver.Play();
    Click(Entry("unloadParameters"));
}

}  // namespace
}  // namespace vorda::test
