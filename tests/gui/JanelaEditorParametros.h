// The parameter editor's windows as the host's window opens them, on the demo's first company
// adjusted by the test: the fixture the editor's photographed sheets share.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTabBar>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "host/HostSession.h"
#include "host/gui/HostWindow.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Screen.h"
#include "support/TestHost.h"
#include "tests/gui/DefeitosNaTela.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {

inline constexpr const char* kListaParametros = "F_ParametrosVenda";
inline constexpr const char* kEditorParametros = "F_ParametrosVendaDetalhe";

class JanelaEditorParametros : public ::testing::Test, public GuiFixture {
protected:
    // ajuste: the statement that fills the company rows for the sheets the test shows, on the
    // demo's data or on the bare schema.
    explicit JanelaEditorParametros(const char* ajuste, TestHost::Content conteudo = TestHost::Demo)
        : host{conteudo, (dir / "host.db").string()}
    {
        setenv("VORDA_ROLE_PASSWORD", kTestRolePassword, 1);
        host.Exec(ajuste);
        window.show();
    }
    ~JanelaEditorParametros() override
    {
        EXPECT_TRUE(failures.empty()) << failures.front();
        for (const auto& [defeito, foto] : defeitos) ADD_FAILURE() << foto << ": " << defeito;
    }

    QPushButton* Entry(const char* name) const { return window.findChild<QPushButton*>(name); }
    // Shows a sheet of the editor the way a click on its tabs would and photographs it.
    void Fotografa(std::initializer_list<std::pair<const char*, const char*>> caminho, const std::string& nome)
    {
        ui::Form* editor = ui::TheScreen().FindForm(kEditorParametros);
        for (const auto& [paginas, folha] : caminho)
            editor->Find<ui::PageControl>(paginas).SetActivePage(&editor->Find<ui::TabSheet>(folha));
        QApplication::processEvents();
        Screenshot(kEditorParametros, std::string(kEditorParametros) + "-" + nome);
    }

    // Shows a tab of a page control through its tab bar, as a click on the tab does.
    void MostraAba(const char* paginas, const char* aba)
    {
        auto& controle = ui::TheScreen().FindForm(kEditorParametros)->Find<ui::PageControl>(paginas);
        auto* barra = Widget(kEditorParametros, paginas)->findChild<QTabBar*>();
        ASSERT_NE(barra, nullptr);
        // The bar shows only the visible tabs: the tab is found by its caption.
        QString legenda;
        for (int i = 0; i < controle.PageCount(); ++i)
            if (controle.Page(i)->Name() == aba) legenda = QString::fromStdString(controle.Page(i)->Caption());
        for (int i = 0; i < barra->count(); ++i)
            if (barra->tabText(i).remove('&') == QString(legenda).remove('&')) barra->setCurrentIndex(i);
        QApplication::processEvents();
        ASSERT_EQ(controle.ActivePage()->Name(), aba);
    }

    // What the person cannot read or reach on a form's window as it is shown now (a caption cut,
    // a control outside its parent), each told once, with the first picture it is on, when the
    // test ends.
    void Confere(const char* formulario, const std::string& foto)
    {
        QWidget* janela = Window(formulario);
        ui::Form* form = ui::TheScreen().FindForm(formulario);
        if (!janela || !form) return ADD_FAILURE() << "no window of " << formulario;
        for (const std::string& defeito : Defeitos(*janela, *form)) defeitos.emplace(defeito, foto);
    }
    // A sheet of the editor shown, photographed and checked.
    void FotografaEConfere(std::initializer_list<std::pair<const char*, const char*>> caminho, const std::string& nome)
    {
        Fotografa(caminho, nome);
        Confere(kEditorParametros, nome);
    }
    // A dialog photographed and checked.
    void FotografaEConfere(const char* dialogo)
    {
        Screenshot(dialogo);
        Confere(dialogo, dialogo);
    }

    // A person's way to the editor: the plug-in loaded, its modal entry, "&Altera" on the list's
    // first company; naLista runs on the list before that, noEditor once the editor shows. The
    // test queues what follows.
    void AbreEditor(const std::function<void()>& noEditor, const std::function<void()>& naLista = {})
    {
        Click(Entry("loadParameters"));
        ASSERT_TRUE(window.ParametersConnected()) << window.LogText().toStdString();
        driver.Then("the modal entry", [this] { Click(Entry("parametersModal")); });
        driver.When("the list", Shown(kListaParametros), [this, naLista] {
            if (naLista) naLista();
            Click(Button(kListaParametros, "btnAltera"));
        });
        driver.When("the editor", Shown(kEditorParametros), noEditor);
    }
    // ... and back, once the test's steps have left the editor: the list closed, the export
    // returned, everything played, the plug-in unloaded.
    void VoltaDoEditor()
    {
        if (HasFatalFailure()) return;
        driver.When(
            "the list again",
            [this] { return Window(kEditorParametros) == nullptr && Window(kListaParametros) != nullptr; },
            [this] { Window(kListaParametros)->close(); });
        driver.When(
            "the export returned", [this] { return window.LogText().contains("Ex_F_ParametrosVenda(1): ok"); }, [] {});
        driver.Play();
        Click(Entry("unloadParameters"));
    }

    std::map<std::string, std::string> defeitos;  // what is wrong, on which picture first
    TempDir dir;
    TestHost host;
    host::HostSession session{(dir / "host.db").string(), host.User()};
    gui::HostWindow window{session, (dir / "host.db").string()};
};

}  // namespace vorda::test
