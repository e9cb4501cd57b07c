// The parameter editor's windows as the host's window opens them, on the demo's first company
// adjusted by the test: the fixture the editor's photographed sheets share.
#pragma once

#include <QApplication>
#include <QPushButton>

#include <initializer_list>
#include <string>
#include <utility>

#include "host/HostSession.h"
#include "host/gui/HostWindow.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Screen.h"
#include "support/TestHost.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {

inline constexpr const char* kListaParametros = "F_ParametrosVenda";
inline constexpr const char* kEditorParametros = "F_ParametrosVendaDetalhe";

class JanelaEditorParametros : public ::testing::Test, public GuiFixture {
protected:
    // ajuste: the statement that fills the company row for the sheets the test shows.
    explicit JanelaEditorParametros(const char* ajuste)
    {
        setenv("VORDA_ROLE_PASSWORD", kTestRolePassword, 1);
        host.Exec(ajuste);
        window.show();
    }
    ~JanelaEditorParametros() override { EXPECT_TRUE(failures.empty()) << failures.front(); }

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

    TempDir dir;
    TestHost host{TestHost::Demo, (dir / "host.db").string()};
    host::HostSession session{(dir / "host.db").string(), host.User()};
    gui::HostWindow window{session, (dir / "host.db").string()};
};

}  // namespace vorda::test
