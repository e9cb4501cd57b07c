// The routing library's base forms in windows: the white tool-bar band they share, Enter moving
// through the controls by form kind and focused control, and the ways out of a working window
// and of the OK/Cancel dialog, played on the widgets.
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "frame_roteirizacao/C_Filter.h"
#include "frame_roteirizacao/C_Form5.h"
#include "frame_roteirizacao/C_Global_Form5.h"
#include "frame_roteirizacao/FormulariosBaseTeste.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

using frame_roteirizacao::TF_Global_Form5;

// Forms of the base kinds are shown, worked through the driver's steps, and checked on two sides:
// the Qt widget and the form's own model of focus, text and column. The band and Enter tests walk
// a table of cases, with a new form for each, shown without a modal loop and hidden after Play.
// The exit tests keep one form and show it modally once per way out, so typed text and counters
// carry over between rounds. Steps capture the loop's variables by reference, so Play has to run
// within the same iteration.
class JanelaFormulariosBase : public ::testing::Test, public GuiFixture {
protected:
    ~JanelaFormulariosBase() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    // A key typed on the keyboard: it goes to whichever widget has Qt's focus.
    static void Tecla(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Asked at the moment of the key, so the key follows whatever focus the earlier steps
        // produced. The assertion returns from this helper alone; the calling step goes on.
        QWidget* focado = QApplication::focusWidget();
        ASSERT_NE(focado, nullptr) << "no widget has the keyboard";
        QTest::keyClick(focado, key, modifiers);
    }
    // Whether Qt's keyboard focus is on this widget or inside it (a grid's table).
    static bool TemOTeclado(QWidget* widget)
    {
        // False for a null widget and when nothing has the focus. The ancestor test is needed
        // because a grid's focus sits on the table inside the widget that carries the grid's name.
        QWidget* focado = QApplication::focusWidget();
        return widget && focado && (focado == widget || widget->isAncestorOf(focado));
    }

    // Lives from before the test body until after it, so the forms a test holds are gone before it
    // is destroyed.
    Biblioteca lib;
};

// ---- The band at the top of every base form

struct CasoFaixa {
    // The form's name, which both picks the form to create and finds its window and widgets.
    const char* form;
    const char* titulo;
    // Drives two checks: a form that is not resizable has equal minimum and maximum sizes, and it
    // has no minimise button.
    bool redimensionavel;
    std::vector<const char*> botoes;  // in the tool bar, left to right
    // One size shared by all the buttons of the case; not used when botoes is empty.
    QSize botao;
    const char* arquivo;  // the screenshot
};

// Two names are told apart and any other gives the filter form, so a new case with a new form
// needs its own branch here.
ui::Owned<ui::Form> FormularioDoCaso(const std::string& nome)
{
    if (nome == "F_Global_Form5")
        return ui::Owned<ui::Form>(ui::Create<TF_Global_Form5>(&frame_roteirizacao::Application()));
    return NovoFormulario(nome == "F_TesteSingle" ? Tipo::Single : Tipo::Filtro);
}

TEST_F(JanelaFormulariosBase, EveryBaseFormShowsTheWhiteBandWithItsButtonsCentredOnTheScreen)
{
    // The window title of the first case is the placeholder the base form itself carries, and it
    // has no buttons, so for it the loop over botoes checks nothing.
    const CasoFaixa casos[] = {
        {"F_Global_Form5", "<Inserir um Título>", false, {}, {}, "F_Global_Form5"},
        {"F_TesteSingle", "Teste", true, {"B_Sair"}, {70, 26}, "F_Single_Form5"},
        {"F_TesteFiltro", "Filter", false, {"B_OK", "B_Cancela"}, {67, 25}, "Filter"},
    };
    for (const CasoFaixa& caso : casos) {
        SCOPED_TRACE(caso.form);
        // Declared inside the loop, so this form is destroyed before the next case creates its
        // own.
        ui::Owned<ui::Form> form = FormularioDoCaso(caso.form);
        // Show returns at once, which is why Play is called below without a function to run and
        // the form is hidden by hand.
        form->Show();
        driver.When("the form", Shown(caso.form), [&] {
            QWidget* janela = Window(caso.form);
            EXPECT_EQ(janela->windowTitle().toStdString(), caso.titulo);
            // Compares two truths: the sizes are equal exactly when the case is not resizable. A
            // resizable form with equal sizes fails as well.
            EXPECT_EQ(janela->minimumSize() == janela->maximumSize(), !caso.redimensionavel)
                << "bsSingle keeps its size";
            EXPECT_EQ(janela->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), caso.redimensionavel)
                << "a sizeable window can be minimised";
            const QRect tela = QApplication::primaryScreen()->availableGeometry();
            // The distance adds both axes, so 2 leaves room for one pixel of rounding on each.
            EXPECT_LE((janela->geometry().center() - tela.center()).manhattanLength(), 2) << "poScreenCenter";

            QWidget* faixa = Widget(caso.form, "Panel_ToolBar");
            // The heights stack up: a strip of 5, the tool bar of 30 from y 5, and a line of 2
            // from y 35 make 37. Changing one of them means changing the positions below it.
            EXPECT_EQ(faixa->geometry(), QRect(0, 0, janela->width(), 37));
            // Without this flag the white in the palette would be set but not filled in by Qt as
            // the widget's background.
            EXPECT_TRUE(faixa->autoFillBackground());
            EXPECT_EQ(faixa->palette().color(QPalette::Window), QColor(Qt::white));
            EXPECT_EQ(Widget(caso.form, "Panel_TopToolBar")->geometry(), QRect(0, 0, faixa->width(), 5));
            QWidget* barra = Widget(caso.form, "ToolBar1");
            EXPECT_EQ(barra->geometry(), QRect(0, 5, faixa->width(), 30)) << "between the top strip and the line";
            auto* linha = Widget<QFrame>(caso.form, "Bevel_Panel");
            EXPECT_EQ(linha->geometry(), QRect(0, 35, faixa->width(), 2));
            EXPECT_EQ(linha->frameShape(), QFrame::HLine);

            // Starts left of any valid position, so a first button at x 0 passes; after that each
            // button must lie strictly to the right of the one before.
            int esquerda = -1;
            for (const char* nome : caso.botoes) {
                auto* botao = Widget<QToolButton>(caso.form, nome);
                // A shared parent also makes the x positions below comparable, since they are
                // relative to it.
                EXPECT_EQ(botao->parentWidget(), barra) << nome;
                EXPECT_EQ(botao->size(), caso.botao) << nome;
                EXPECT_GT(botao->x(), esquerda) << nome << " left to right";
                esquerda = botao->x();
                EXPECT_TRUE(botao->autoRaise()) << nome << " is flat";
                EXPECT_TRUE(botao->font().bold()) << nome;
                EXPECT_EQ(botao->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80)) << nome << " in navy";
            }
            Screenshot(caso.form, caso.arquivo);
        });
        // Runs the queued step now, while caso and form, which it holds by reference, still exist.
        driver.Play();
        form->Hide();
    }
}

// ---- Enter

// Puts the keyboard on a control as a person does: a click on it, or Shift+Tab from the first
// edit for the check box (a click would tick it).
void PoeOFoco(const JanelaFormulariosBase& f, const std::string& form, const CasoEnter& caso)
{
    const std::string focado = caso.focado;
    // Row 1 is the second row, so a key that moved the row up or down would show; the test expects
    // record 2 afterwards.
    if (focado == "DBGrid1") return ClickCell(Table(f.Widget(form, "DBGrid1")), 1, caso.colunaInicial);
    if (focado == "cxGrid1") return ClickCell(Table(f.Widget(form, "cxGrid1")), 1, 0);
    // Relies on the check box coming just before Edit1 in the tab order; the step after this one
    // confirms where the focus landed.
    if (focado == "CheckBox1") {
        Click(f.Widget(form, "Edit1"));
        return QTest::keyClick(f.Widget(form, "Edit1"), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    Click(f.Widget(form, focado));
    // Gives the memo some text, so that a line break added by Enter shows up at its end.
    if (focado == "Memo1") Keys(f.Widget(form, "Memo1"), "linha");
}

TEST_F(JanelaFormulariosBase, EnterMovesTheFocusOrLeavesTheKeyToTheControlByFormKind)
{
    for (const CasoEnter& caso : kCasosEnter) {
        const std::string nome = caso.tipo == Tipo::Single ? "F_TesteSingle" : "F_TesteFiltro";
        SCOPED_TRACE(nome + " " + caso.focado + " column " + std::to_string(caso.colunaInicial));
        ui::Owned<ui::Form> form = NovoFormulario(caso.tipo);
        form->Show();
        // Refers to the grid in the form's model, not to its widget; it is valid until form is
        // destroyed at the end of the iteration.
        auto& grade = form->Find<ui::DBGrid>("DBGrid1");
        driver.When("the form", Shown(nome), [&] { PoeOFoco(*this, nome, caso); });
        driver.Then("the focus taken", [&] {
            // Checked before the key is sent, so a click that failed to move the focus is reported
            // here and not mistaken for a wrong effect of Enter.
            EXPECT_EQ(form->ActiveControl()->Name(), caso.focado);
            Tecla(Qt::Key_Return);
        });
        driver.Then("after Enter", [&] {
            // Stops the step before the next line would use a null control.
            ASSERT_NE(form->ActiveControl(), nullptr);
            EXPECT_EQ(form->ActiveControl()->Name(), caso.focoDepois);
            EXPECT_TRUE(TemOTeclado(Widget(nome, caso.focoDepois))) << "the keyboard follows the model's focus";
            QTableView* tabela = Table(Widget(nome, "DBGrid1"));
            // A negative colunaDepois means that the case says nothing about the column.
            if (caso.colunaDepois >= 0) {
                EXPECT_EQ(grade.SelectedIndex(), caso.colunaDepois);
                EXPECT_EQ(tabela->currentIndex().column(), caso.colunaDepois) << "the selected column as shown";
            }
            // RecNo counts from 1 and the table's rows from 0, so record 2 and row 1 are the same
            // row.
            EXPECT_EQ(grade.DataSet()->RecNo(), 2) << "Enter never moves the grid's row";
            EXPECT_EQ(tabela->currentIndex().row(), 1);
            const bool memo = MemoGanhaLinha(caso);
            // The same break is held in two ways: the model has "linha" followed by CR LF, the
            // widget's plain text has LF alone.
            EXPECT_EQ(form->Find<ui::Memo>("Memo1").Text(), memo ? "linha\r\n" : "");
            EXPECT_EQ(Widget<QPlainTextEdit>(nome, "Memo1")->toPlainText(), memo ? "linha\n" : "");
            EXPECT_EQ(Widget<QLineEdit>(nome, "Edit1")->text(), "") << "nothing typed into an edit";
            EXPECT_FALSE(Widget<QCheckBox>(nome, "CheckBox1")->isChecked());
        });
        driver.Play();
        form->Hide();
    }
}

// ---- The ways out

TEST_F(JanelaFormulariosBase, TheExitButtonEscAndThePopupMenusSairAllCloseTheWorkingWindowThroughTheExit)
{
    // One form serves all three rounds; its concrete type gives access to the saidas counter.
    auto form = NovoFormulario<TF_TesteSingle>();
    // Each entry pairs the name shown in a failure with the step that starts that way out. The
    // first two close the window themselves; the third just opens the menu.
    const std::pair<const char*, std::function<void()>> saidas[] = {
        {"the exit button",
         [&] {
             auto* sair = Widget<QToolButton>("F_TesteSingle", "B_Sair");
             EXPECT_EQ(sair->text(), "&Sair");
             EXPECT_EQ(sair->toolTip(), "Fechar a tela");
             EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "F_TesteSingle") << "the form shown last";
             Click(sair);
         }},
        {"Esc in an edit",
         [&] {
             TypeInto(Widget("F_TesteSingle", "Edit1"), "abc");
             // Sent to the focused widget, the edit that was just typed into, so the key has to
             // travel from there to the form.
             Tecla(Qt::Key_Escape);
         }},
        {"the popup menu",
         [&] {
             QWidget* janela = Window("F_TesteSingle");
             const QPoint onde(300, 200);
             // The event carries the point twice, relative to the window and on the screen, since
             // a popup menu is placed in screen coordinates.
             QContextMenuEvent direito(QContextMenuEvent::Mouse, onde, janela->mapToGlobal(onde));
             QApplication::sendEvent(janela, &direito);
         }},
    };
    int esperadas = 0;
    for (const auto& [como, sai] : saidas) {
        SCOPED_TRACE(como);
        driver.When("the form", Shown("F_TesteSingle"), sai);
        // This way out alone needs a second step, queued behind the first and run once the menu is
        // up.
        if (std::string(como) == "the popup menu") {
            driver.When(
                "its menu", [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
                [] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    QAction* sair = menu->findChild<QAction*>("Sair1");
                    ASSERT_NE(sair, nullptr);
                    // The tab character separates the label from the shortcut text that Qt draws
                    // at the menu's right.
                    EXPECT_EQ(sair->text(), "&Sair\tEsc");
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sair).center());
                });
        }
        // Starts at a value other than the expected one, so mrCancel has to come from ShowModal.
        ui::ModalResult resultado = ui::mrNone;
        driver.Play([&] { resultado = form->ShowModal(); });
        EXPECT_EQ(resultado, ui::mrCancel);
        // The counter runs on over the rounds, 1, 2 and 3, so a way out that skipped the exit
        // button or clicked it twice fails in its own round.
        EXPECT_EQ(form->saidas, ++esperadas) << "every way out clicks B_Sair, whatever the descendant made of it";
        EXPECT_EQ(Window("F_TesteSingle"), nullptr);
    }
    EXPECT_EQ(form->Find<ui::Edit>("Edit1").Text(), "abc") << "Esc loses nothing typed";
}

TEST_F(JanelaFormulariosBase, EscLeavesTheFilterDialogOpenAndBothItsButtonsCloseIt)
{
    // Kept for both rounds: the second opens the same form again with the text left by the first.
    auto form = NovoFormulario<TF_TesteFiltro>();
    for (const char* botao : {"B_OK", "B_Cancela"}) {
        SCOPED_TRACE(botao);
        driver.When("the dialog", Shown("F_TesteFiltro"), [&] {
            TypeInto(Widget("F_TesteFiltro", "Edit1"), "x");
            Tecla(Qt::Key_Escape);
        });
        // A step of its own, so the window is looked at after Esc has been handled; then the
        // round's button closes it.
        driver.Then("still open", [&] {
            EXPECT_TRUE(form->Visible());
            EXPECT_NE(Window("F_TesteFiltro"), nullptr);
            Click(Widget("F_TesteFiltro", botao));
        });
        ui::ModalResult resultado = ui::mrNone;
        driver.Play([&] { resultado = form->ShowModal(); });
        EXPECT_EQ(resultado, ui::mrCancel) << "closing ends the modal loop with cancel";
        EXPECT_EQ(Window("F_TesteFiltro"), nullptr);
    }
    // One x was typed in each round: the edit went from empty to "x" and then "xx", so neither Esc
    // nor closing by either button cleared it.
    EXPECT_EQ(form->Find<ui::Edit>("Edit1").Text(), "xx");
}

}  // namespace
}  // namespace vorda::test
