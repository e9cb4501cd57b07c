// Qt's own texts beside the forms' Portuguese: the message boxes' buttons, the file dialog and the
// calendar speak Portuguese too, as a person in Brazil reads them (screenshots in
// build/gui-screens/).
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "host/gui/StandardDialogs.h"
#include "platform/ui/MaskEdit.h"
#include "support/TestHost.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

// F_Dia and D_Dia are the names by which the calendar test finds the window and its date box, so
// they must change together with it.
constexpr std::string_view kDia = R"(
object F_Dia: TF_Dia
  Caption = 'Dia da entrega'
  Width = 300
  Height = 120
  object D_Dia: DateEdit
    Left = 16
    Top = 16
    Width = 120
  end
end
)";

// The smallest form that can hold a date box. It declares no field for the box; the test fetches
// that by name with Find.
class TF_Dia : public ui::Form {
public:
    using Form::Form;
    static void Publish(ui::Publisher& p) { p.Resource("U_Dia.form", kDia); }
};

class Portugues : public ::testing::Test, public GuiFixture {
protected:
    ~Portugues() override { EXPECT_TRUE(failures.empty()) << failures.front(); }

    // Collects the visible captions that are not empty, then sorts them, so that a test does not
    // depend on the order in which the style lays the buttons out. The ampersand sorts before
    // letters: &Sim comes before Cancelar.
    static QStringList ButtonTexts(const QWidget& window)
    {
        QStringList texts;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty()) texts << button->text();
        texts.sort();
        return texts;
    }
    static void Photograph(QWidget& window, const char* name)
    {
        // Pending layout and paint events are handled first, so that the picture shows the window
        // as it finally stands.
        QApplication::processEvents();
        const auto path = ScreenshotDir() / (std::string(name) + ".png");
        EXPECT_TRUE(window.grab().save(gui::ToQt(path.string()))) << path;
    }
};

// A confirmation with every button a form asks for: each reads in Portuguese, with its accelerator.
TEST_F(Portugues, TheBoxesButtonsReadInPortuguese)
{
    // The captions in textos must be written in the order ButtonTexts returns, not in the order of
    // botoes.
    struct Caso {
        std::vector<ui::ModalResult> botoes;
        QStringList textos;
    };
    // For example Yes, No and Cancel are expected as &Não, &Sim, Cancelar: the two with an
    // ampersand come first, N before S. In the fourth case Abort is the button that reads
    // Cancelar.
    const Caso casos[] = {
        {{ui::mrYes, ui::mrNo}, {"&Não", "&Sim"}},
        {{ui::mrYes, ui::mrNo, ui::mrCancel}, {"&Não", "&Sim", "Cancelar"}},
        {{ui::mrOk, ui::mrCancel}, {"Cancelar", "OK"}},
        {{ui::mrAbort, ui::mrRetry, ui::mrIgnore}, {"Cancelar", "Ignorar", "Repetir"}},
        {{ui::mrYesToAll, ui::mrNoToAll, ui::mrAll}, {"&Todos", "Nã&o para tudo", "Sim par&a tudo"}},
    };
    for (const Caso& caso : casos) {
        // Names the case in a failure message, since all cases share the expectation below.
        SCOPED_TRACE(caso.textos.join(", ").toStdString());
        ui::MessageBoxRequest pedido{
            "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos "
            "selecionados?",
            "Confirmação", ui::mtConfirmation, caso.botoes, caso.botoes.front()};
        // Fresh for each case, so captions read from an earlier box cannot satisfy a later
        // comparison.
        QStringList lidos;
        driver.When("the box", BoxShown(), [&] {
            lidos = ButtonTexts(*MessageBox());
            // Just the second case has three buttons ending in Cancel, so a single picture is
            // taken for the whole loop.
            if (caso.botoes.size() == 3 && caso.botoes.back() == ui::mrCancel)
                Photograph(*MessageBox(), "confirmacao-pt_BR");
            // Every case counts on Escape to end the box, including those that offer no Cancel
            // button; RunMessageBox returns after that.
            QTest::keyClick(MessageBox(), Qt::Key_Escape);
        });
        driver.Play([&] { gui::RunMessageBox(pedido, nullptr); });
        // Joined into one string so that a failure prints both lists in readable form.
        EXPECT_EQ(lidos.join(" | ").toStdString(), caso.textos.join(" | ").toStdString());
    }
}

// The open dialog of the route returns: its labels, buttons and columns are Portuguese.
TEST_F(Portugues, TheFileDialogSpeaksPortuguese)
{
    TempDir pasta;
    // One file that matches the filter, so the dialog has something to list in the picture.
    std::ofstream(pasta / "retorno.txt") << "HEADER";
    QStringList rotulos, botoes, colunas;
    driver.When(
        "the dialog", [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            // RunFileDialog hands out no pointer to its dialog, so the step finds it as the active
            // modal widget, as its condition did.
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            for (const QLabel* rotulo : dialogo->findChildren<QLabel*>())
                if (rotulo->isVisible()) rotulos << rotulo->text();
            // Asking the button box, not the whole dialog, leaves out the tool buttons of the
            // navigation bar.
            botoes = ButtonTexts(*dialogo->findChild<QDialogButtonBox*>());
            // treeView is the object name of Qt's own detail list. Were it not found, colunas
            // would stay empty and the last comparison would fail.
            if (auto* tabela = dialogo->findChild<QAbstractItemView*>("treeView"))
                for (int c = 0; c < tabela->model()->columnCount(); ++c)
                    colunas << tabela->model()->headerData(c, Qt::Horizontal).toString();
            Photograph(*dialogo, "dialogo-abrir-pt_BR");
            // Ends the dialog's loop, so that RunFileDialog returns and the lists can be compared.
            dialogo->reject();
        });
    driver.Play([&] {
        ui::FileDialogRequest pedido;
        pedido.initialDir = pasta.path().string();
        pedido.filter = "Arquivos de Texto (*.txt)|*.TXT";
        gui::RunFileDialog(pedido, nullptr);
    });
    // findChildren promises no visual order, so the labels are sorted before the comparison; the
    // buttons already are.
    rotulos.sort();
    EXPECT_EQ(rotulos.join(" | ").toStdString(), "&Nome do arquivo: | Arquivos do tipo: | Procurar em:");
    EXPECT_EQ(botoes.join(" | ").toStdString(), "&Abrir | Cancelar");
    EXPECT_EQ(colunas.join(" | ").toStdString(), "Nome | Tamanho | Tipo | Data de modificação");
}

// A date box's calendar names the month in Portuguese and starts its weeks on Sunday.
TEST_F(Portugues, TheCalendarNamesTheMonthInPortugueseAndStartsOnSunday)
{
    ui::Owned<TF_Dia> form(ui::Create<TF_Dia>(nullptr));
    // The number fits a count of days from 30 December 1899: 1 January 2026 is 46023, and 16
    // November lies 319 days later.
    form->Find<ui::DateEdit>("D_Dia").SetDate(46342);  // 16 Nov 2026
    QCalendarWidget* calendario = nullptr;
    driver.When("the form", Shown("F_Dia"), [&] {
        auto* dia = Widget<QLineEdit>("F_Dia", "D_Dia");
        ASSERT_NE(dia, nullptr);
        // The date box opens its calendar through an action inside the line edit, found here by
        // its object name.
        QAction* abre = dia->findChild<QAction*>("calendar");
        ASSERT_NE(abre, nullptr);
        abre->trigger();
    });
    // The calendar is a popup and not a form of the screen, so the condition asks Qt for the
    // active popup instead of using Shown.
    driver.When(
        "the calendar", [] { return QApplication::activePopupWidget() != nullptr; },
        [&] {
            calendario = QApplication::activePopupWidget()->findChild<QCalendarWidget*>("calendarPopup");
            ASSERT_NE(calendario, nullptr);
            EXPECT_EQ(calendario->firstDayOfWeek(), Qt::Sunday);
            // The locale and the button are checked separately: the first shows what the widget
            // was given, the second what a person reads.
            EXPECT_EQ(calendario->locale().monthName(11), "novembro");
            auto* mes = calendario->findChild<QToolButton*>("qt_calendar_monthbutton");
            ASSERT_NE(mes, nullptr);
            EXPECT_EQ(mes->text(), "novembro");
            // The qt_calendar names are those QCalendarWidget gives to its inner widgets.
            auto* dias = calendario->findChild<QTableView*>("qt_calendar_calendarview");
            ASSERT_NE(dias, nullptr);
            // The week numbers, then the days from Sunday.
            QStringList semana;
            // Row 0 of the view's model holds the headings. The heading over the week numbers is
            // empty, which is why the expected text begins with a separator.
            for (int c = 0; c < dias->model()->columnCount(); ++c)
                semana << dias->model()->data(dias->model()->index(0, c)).toString();
            EXPECT_EQ(semana.join(" | ").toStdString(), " | dom. | seg. | ter. | qua. | qui. | sex. | sáb.");
            Photograph(*QApplication::activePopupWidget(), "calendario-pt_BR");
            // The popup has to go before the form under it is closed in the next step.
            QApplication::activePopupWidget()->close();
        });
    // Closing the window ends ShowModal, and with it the action given to Play.
    driver.Then("closed", [&] { Window("F_Dia")->close(); });
    driver.Play([&] { form->ShowModal(); });
}

}  // namespace
}  // namespace vorda::test
