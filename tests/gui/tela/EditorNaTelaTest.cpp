// The parameter editor on an office laptop's screen less its 40-pixel taskbar (a 1366×728 work
// area): the window inside it with the Novo/Grava/Sair bar in view whatever part of a sheet is
// scrolled to, and every sheet of every tab with no caption cut, no control outside its parent
// and every speed button drawn; each sheet photographed (build/gui-screens, copied to docs/).
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/Command.h"
#include "tests/gui/DefeitosNaTela.h"
#include "tests/gui/JanelaEditorParametros.h"

namespace vorda::test {
namespace {

constexpr const char* kEditorNaTela = kEditorParametros;

constexpr int kBarraDeTarefas = 40;
// Before the process's application is made: its screen is the work area.
const bool kAreaDeTrabalho = (OfficeScreen() = QSize(kScreenWidth, kScreenHeight - kBarraDeTarefas), true);

// A sheet shown: the pages brought forward on the way to it, outermost first.
using Caminho = std::vector<std::pair<ui::PageControl*, ui::TabSheet*>>;

// The page controls inside a control that are not inside another page control of it.
void PaginasDentro(ui::Control& control, std::vector<ui::PageControl*>& out)
{
    for (ui::Control* filho : control.Controls()) {
        if (auto* paginas = dynamic_cast<ui::PageControl*>(filho))
            out.push_back(paginas);
        else
            PaginasDentro(*filho, out);
    }
}

// Every sheet that holds no page control of its own, with the way to it.
void Folhas(ui::PageControl& paginas, const Caminho& ate, std::vector<Caminho>& out)
{
    for (int i = 0; i < paginas.PageCount(); ++i) {
        ui::TabSheet* folha = paginas.Page(i);
        if (!folha->TabVisible()) continue;
        Caminho caminho = ate;
        caminho.emplace_back(&paginas, folha);
        std::vector<ui::PageControl*> dentro;
        PaginasDentro(*folha, dentro);
        if (dentro.empty()) out.push_back(caminho);
        for (ui::PageControl* interna : dentro) Folhas(*interna, caminho, out);
    }
}

class EditorNaTela : public JanelaEditorParametros {
protected:
    EditorNaTela()
        : JanelaEditorParametros(
              R"(UPDATE "VORDA_VEN.PARAMETROS" SET PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1
                     WHERE CODIGO_EMPRESA = 1)")
    {}
};

TEST_F(EditorNaTela, EverySheetFitsTheWorkAreaWithItsButtonsInViewAndNothingCut)
{
    ASSERT_TRUE(kAreaDeTrabalho);
    AbreEditor([&] {
        QWidget* editor = Window(kEditorNaTela);
        const QRect area = QApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(area.size(), QSize(kScreenWidth, kScreenHeight - kBarraDeTarefas));
        EXPECT_TRUE(area.contains(editor->frameGeometry()));
        auto* rolagem = editor->findChild<QScrollArea*>();
        ASSERT_NE(rolagem, nullptr) << "a form taller than the work area scrolls";
        const auto barraEmVista = [&] {
            for (const char* nome : {"B_Novo", "B_Grava", "B_Sair"}) {
                QAbstractButton* botao = Button(kEditorNaTela, nome);
                ASSERT_NE(botao, nullptr);
                EXPECT_FALSE(rolagem->isAncestorOf(botao)) << nome << " scrolls away";
                const QRect onde(botao->mapTo(editor, QPoint()), botao->size());
                EXPECT_TRUE(botao->isVisible() && editor->rect().contains(onde)) << nome << " out of view";
            }
        };
        barraEmVista();
        rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
        QApplication::processEvents();
        barraEmVista();
        EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";
        rolagem->verticalScrollBar()->setValue(0);

        ui::Form* form = ui::TheScreen().FindForm(kEditorNaTela);
        std::vector<Caminho> folhas;
        Folhas(form->Find<ui::PageControl>("PageControl1"), {}, folhas);
        EXPECT_GE(folhas.size(), 50u);
        std::set<std::string> achados = Defeitos(*editor, *form);
        int n = 0;
        for (const Caminho& caminho : folhas) {
            ++n;
            std::string nome = (n < 10 ? "0" : "") + std::to_string(n);
            for (const auto& [paginas, folha] : caminho) {
                paginas->SetActivePage(folha);
                nome += "-" + folha->Name();
            }
            QApplication::processEvents();
            achados.merge(Defeitos(*editor, *form));
            Screenshot(kEditorNaTela, std::string(kEditorNaTela) + "-1366x728-" + nome);
        }
        for (const std::string& defeito : achados) ADD_FAILURE() << defeito;
        Click(Button(kEditorNaTela, "B_Sair"));
    });
    VoltaDoEditor();
}

// On a desktop whose window manager frames the window once it is shown (so that the frame's
// margins are known only then), the framed window stands inside the work area, its bar in view.
// It runs where the tests are given such a desktop (below); on the offscreen platform, which
// frames nothing, there is nothing to see.
TEST_F(EditorNaTela, OnADesktopTheFramedWindowStandsInsideTheWorkArea)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "no window manager on " << QGuiApplication::platformName().toStdString();
    QWidget* editor = nullptr;
    QElapsedTimer emolduradaHa;
    AbreEditor([&] { editor = Window(kEditorNaTela); });
    driver.When(
        "the window framed", [&] { return editor && editor->frameGeometry() != editor->geometry(); },
        [&] { emolduradaHa.start(); });
    // The window manager may place and size the framed window in several moves: the window has
    // its place once it stands inside the work area, or once the manager has had a few seconds.
    constexpr qint64 kColocacaoMs = 5000;
    driver.When(
        "the window placed",
        [&] {
            return QApplication::primaryScreen()->availableGeometry().contains(editor->frameGeometry()) ||
                   emolduradaHa.elapsed() > kColocacaoMs;
        },
        [&] {
            const QRect area = QApplication::primaryScreen()->availableGeometry();
            EXPECT_EQ(area.size(), QSize(kScreenWidth, kScreenHeight - kBarraDeTarefas)) << "the taskbar's strut";
            EXPECT_TRUE(area.contains(editor->frameGeometry()))
                << "frame " << editor->frameGeometry().top() << ".." << editor->frameGeometry().bottom() << " in "
                << area.top() << ".." << area.bottom();
            for (const char* nome : {"B_Novo", "B_Grava", "B_Sair"}) {
                QAbstractButton* botao = Button(kEditorNaTela, nome);
                ASSERT_NE(botao, nullptr);
                const QRect onde(botao->mapToGlobal(QPoint()), botao->size());
                EXPECT_TRUE(botao->isVisible() && area.contains(onde)) << nome << " out of the work area";
            }
            Click(Button(kEditorNaTela, "B_Sair"));
        });
    VoltaDoEditor();
}

// The desktop of an office laptop for the test above: a private X server of 1366×768, the
// openbox window manager and a 40-pixel taskbar along the bottom (a window that reserves that
// strip), when the machine has them; the test then runs in this executable on it.
constexpr const char* kAreaDeTrabalhoDeVerdade = R"sh(
for programa in Xvfb openbox xmessage xprop; do
    command -v "$programa" > /dev/null || { echo "sem $programa"; exit 77; }
done
pasta=$(mktemp -d)
processos=""
trap 'kill $processos 2> /dev/null; wait 2> /dev/null; rm -rf "$pasta"' EXIT
espera() {
    for _ in $(seq 300); do eval "$1" && return 0; sleep 0.1; done
    echo "nunca: $1"; xprop -root _NET_WORKAREA; xprop -name vorda-barra-de-tarefas; exit 1
}
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3> "$pasta/tela" > /dev/null 2>&1 &
processos="$processos $!"
espera '[ -s "$pasta/tela" ]'
export DISPLAY=":$(head -n 1 "$pasta/tela")"
openbox > /dev/null 2>&1 &
processos="$processos $!"
espera 'xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"'
# The taskbar's window reserves the strip once the manager manages it; one mapped while the
# manager was still starting may stay unmanaged: it is then made again.
reserva() {
    xprop -name vorda-barra-de-tarefas -f _NET_WM_STRUT_PARTIAL 32c \
        -set _NET_WM_STRUT_PARTIAL 0,0,0,40,0,0,0,0,0,0,0,1365 2> /dev/null &&
        xprop -root _NET_WORKAREA | grep -q "= 0, 0, 1366, 728"
}
for tentativa in 1 2 3 4 5; do
    xmessage -geometry 1366x40+0+728 -title vorda-barra-de-tarefas " " > /dev/null 2>&1 &
    barra=$!
    processos="$processos $barra"
    for _ in $(seq 50); do reserva && break 2; sleep 0.1; done
    kill $barra
done
espera reserva
QT_QPA_PLATFORM=xcb "$TESTE" --gtest_filter=EditorNaTela.OnADesktopTheFramedWindowStandsInsideTheWorkArea 2>&1
)sh";

TEST(EditorNaAreaDeTrabalho, FitsTheWorkAreaOfARealWindowManagerWhereTheMachineHasOne)
{
#if defined(__SANITIZE_ADDRESS__)
    // On a real display Qt reads the keyboard through the system's xkbcommon, whose own string
    // handling trips the sanitizers' checks before our code runs.
    GTEST_SKIP() << "the X11 keyboard library is not clean under the sanitizers";
#endif
    TempDir pasta;
    const std::filesystem::path roteiro = pasta / "area-de-trabalho.sh";
    std::ofstream(roteiro) << kAreaDeTrabalhoDeVerdade;
    const std::string teste = std::filesystem::read_symlink("/proc/self/exe").string();
    const CommandResult desktop = RunShellCommand("TESTE='" + teste + "' sh '" + roteiro.string() + "'");
    if (desktop.code == 77) GTEST_SKIP() << desktop.output;
    EXPECT_EQ(desktop.code, 0) << desktop.output;
    EXPECT_NE(desktop.output.find("[  PASSED  ] 1 test"), std::string::npos) << desktop.output;
}

// A vertical grid's row opens its editor on a click on its value: a choice drops its list just
// under the value's cell, a number is edited in the cell itself.
TEST_F(EditorNaTela, AVerticalGridsValueOpensItsEditorAtItsCell)
{
    QTreeWidget* grade = nullptr;
    QRect celula;
    const auto clicaValor = [&](const char* linha) {
        const auto itens = grade->findItems(QString::fromUtf8(linha), Qt::MatchExactly | Qt::MatchRecursive, 0);
        ASSERT_EQ(itens.size(), 1) << linha;
        const QRect item = grade->visualItemRect(itens.front());
        celula = QRect(grade->columnViewportPosition(1), item.top(), grade->columnWidth(1), item.height());
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.topLeft() + QPoint(8, item.height() / 2));
    };
    AbreEditor([&] {
        ui::Form* form = ui::TheScreen().FindForm(kEditorNaTela);
        form->Find<ui::PageControl>("PageControl1").SetActivePage(&form->Find<ui::TabSheet>("TabSheetExp"));
        QApplication::processEvents();
        grade = Window(kEditorNaTela)->findChild<QTreeWidget*>("cxDBVerticalGrid1");
        ASSERT_NE(grade, nullptr);
        clicaValor("Forma de Impressão");
    });
    driver.When(
        "the list", [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
        [&] {
            QWidget* lista = QApplication::activePopupWidget();
            const QPoint sob = grade->viewport()->mapToGlobal(celula.bottomLeft());
            EXPECT_LE((lista->pos() - sob).manhattanLength(), 4) << "the list drops under the value's cell";
            lista->close();
        });
    driver.When(
        "the grid again", [] { return QApplication::activePopupWidget() == nullptr; },
        [&] { clicaValor("Mínimo (%)"); });
    driver.When(
        "the cell's editor", [&] { return grade->viewport()->findChild<QLineEdit*>() != nullptr; },
        [&] {
            QLineEdit* editor = grade->viewport()->findChild<QLineEdit*>();
            EXPECT_TRUE(editor->isVisible());
            EXPECT_TRUE(celula.contains(editor->geometry().center())) << "edited in its cell";
            QTest::keyClick(editor, Qt::Key_Escape);
            Click(Button(kEditorNaTela, "B_Sair"));
        });
    VoltaDoEditor();
}

}  // namespace
}  // namespace vorda::test
