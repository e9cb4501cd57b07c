// The renderer on a form of every kind of control, driven through its widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "frame_comum/NumEdit.h"
#include "host/gui/StandardDialogs.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/PageControl.h"
#include "tests/gui/GuiTest.h"

using namespace vorda;
using db::Variant;

namespace {

// Publish registers this text as the form's resource. The names after "object" tie everything
// together: Publish binds fields by them, On() looks widgets up by them, and the On... values must
// match the handler names registered there. Renaming an object here therefore means renaming it in
// the Field line and in the tests' strings as well.
constexpr std::string_view kAmostra = R"(
object F_Amostra: TF_Amostra
  Caption = 'Amostra do renderizador'
  Width = 640
  Height = 440
  PopupMenu = PM
  object P_Topo: Panel
    Align = alTop
    Height = 92
    object L_Nome: Label
      Left = 8
      Top = 12
      Caption = '&Nome'
      FocusControl = E_Nome
    end
    object E_Nome: Edit
      Left = 60
      Top = 8
      Width = 160
      CharCase = ecUpperCase
      OnChange = E_NomeChange
      OnExit = E_NomeExit
    end
    object E_Senha: Edit
      Left = 230
      Top = 8
      Width = 100
      PasswordChar = '*'
    end
    object ME_Cep: MaskEdit
      Left = 340
      Top = 8
      Width = 90
      EditMask = '00000-000;1;_'
    end
    object CB_Ativo: CheckBox
      Left = 8
      Top = 48
      Width = 80
      Caption = '&Ativo'
    end
    object RG_Tipo: RadioGroup
      Left = 100
      Top = 36
      Width = 240
      Height = 50
      Caption = 'Tipo'
      Columns = 3
      Items = ('Um' 'Dois' 'Três')
      OnClick = RG_TipoClick
    end
    object CO_UF: ComboBox
      Left = 350
      Top = 48
      Width = 80
      Style = csDropDownList
      Items = ('GO' 'SP' 'MG')
    end
    object LK_Estado: DBLookupComboBox
      Left = 440
      Top = 48
      Width = 150
      ListSource = DS_Estados
      KeyField = 'SIGLA'
      ListField = 'NOME'
    end
  end
  object P_Botoes: Panel
    Align = alBottom
    Height = 40
    object SB_Painel: SpeedButton
      Left = 8
      Top = 8
      Width = 90
      Height = 25
      Caption = '&Esconde'
      Hint = 'Esconde o painel de cima|Mostra-o de novo no segundo clique'
      ShowHint = True
      OnClick = SB_PainelClick
    end
    object PB: ProgressBar
      Left = 106
      Top = 12
      Width = 120
      Height = 16
    end
    object B_Desabilita: Button
      Left = 234
      Top = 8
      Width = 90
      Height = 25
      Caption = '&Desabilita'
      OnClick = B_DesabilitaClick
    end
    object B_Pergunta: Button
      Left = 330
      Top = 8
      Width = 80
      Height = 25
      Caption = '&Pergunta'
      OnClick = B_PerguntaClick
    end
    object B_OK: Button
      Left = 460
      Top = 8
      Width = 75
      Height = 25
      Caption = 'OK'
      Default = True
      ModalResult = mrOk
    end
    object B_Cancela: Button
      Left = 540
      Top = 8
      Width = 75
      Height = 25
      Caption = 'Cancela'
      Cancel = True
      ModalResult = mrCancel
    end
  end
  object PC: PageControl
    Align = alClient
    object TS_Grade: TabSheet
      Caption = '&Grade'
      object GC: GridControl
        Align = alClient
        object TV: GridTableView
          DataSource = DS
          Footer = True
          OnCustomDrawCell = TVCustomDrawCell
          object COL_MARCA: GridColumn
            FieldName = 'MARCA'
            Caption = 'X'
            CheckBox = True
            Width = 30
          end
          object COL_NOME: GridColumn
            FieldName = 'NOME'
            Caption = 'Nome'
            ReadOnly = True
            Width = 200
          end
          object COL_VALOR: GridColumn
            FieldName = 'VALOR'
            Caption = 'Valor'
            FooterKind = skSum
            Width = 100
          end
        end
      end
    end
    object TS_Texto: TabSheet
      Caption = '&Texto'
      object MM: Memo
        Align = alTop
        Height = 80
      end
      object RE: RichEdit
        Align = alClient
        ReadOnly = True
      end
    end
    object TS_Oculta: TabSheet
      Caption = 'Oculta'
      TabVisible = False
    end
  end
  object MT: MemTable
    FieldDefs = ('MARCA:String:1' 'NOME:String:20' 'VALOR:Float')
  end
  object DS: DataSource
    DataSet = MT
  end
  object MT_Estados: MemTable
    FieldDefs = ('SIGLA:String:2' 'NOME:String:20')
  end
  object DS_Estados: DataSource
    DataSet = MT_Estados
  end
  object SD: SaveDialog
    Filter = 'Planilha|*.xlsx|Todos|*.*'
    DefaultExt = 'xlsx'
  end
  object PM: PopupMenu
    object MI_Limpa: MenuItem
      Caption = '&Limpar nome'
      ShortCut = 'F3'
      OnClick = MI_LimpaClick
    end
    object MI_Recarrega: MenuItem
      Caption = '&Recarregar'
      ShortCut = 'Ctrl+R'
      OnClick = MI_RecarregaClick
    end
  end
end
)";

// The form under test. Its handlers either count calls or change the model, so a test can tell
// from the counters and the model's state whether an event on a widget got through. The tests read
// its members directly, hence everything is public.
class TF_Amostra : public ui::Form {
public:
    using Form::Form;
    // Ties the form text to the class by strings alone, so the compiler catches no spelling
    // mistake in them. A control that a test reaches through a form member needs three things
    // under one name: an object in the text, a pointer member and a Field line here. Controls
    // reached just by widget name, such as B_Cancela, need no Field.
    static void Publish(ui::Publisher& p)
    {
        p.Resource("U_Amostra.form", kAmostra);
        p.Handler("E_NomeChange", &TF_Amostra::E_NomeChange);
        p.Handler("E_NomeExit", &TF_Amostra::E_NomeExit);
        p.Handler("RG_TipoClick", &TF_Amostra::RG_TipoClick);
        p.Handler("SB_PainelClick", &TF_Amostra::SB_PainelClick);
        p.Handler("B_DesabilitaClick", &TF_Amostra::B_DesabilitaClick);
        p.Handler("B_PerguntaClick", &TF_Amostra::B_PerguntaClick);
        p.Handler("MI_LimpaClick", &TF_Amostra::MI_LimpaClick);
        p.Handler("MI_RecarregaClick", &TF_Amostra::MI_RecarregaClick);
        p.Handler("TVCustomDrawCell", &TF_Amostra::TVCustomDrawCell);
        p.Field("P_Topo", &TF_Amostra::P_Topo);
        p.Field("E_Nome", &TF_Amostra::E_Nome);
        p.Field("E_Senha", &TF_Amostra::E_Senha);
        p.Field("ME_Cep", &TF_Amostra::ME_Cep);
        p.Field("CB_Ativo", &TF_Amostra::CB_Ativo);
        p.Field("RG_Tipo", &TF_Amostra::RG_Tipo);
        p.Field("CO_UF", &TF_Amostra::CO_UF);
        p.Field("PB", &TF_Amostra::PB);
        p.Field("B_OK", &TF_Amostra::B_OK);
        p.Field("PC", &TF_Amostra::PC);
        p.Field("MM", &TF_Amostra::MM);
        p.Field("RE", &TF_Amostra::RE);
        p.Field("MT", &TF_Amostra::MT);
        p.Field("MT_Estados", &TF_Amostra::MT_Estados);
        p.Field("LK_Estado", &TF_Amostra::LK_Estado);
        p.Field("SD", &TF_Amostra::SD);
    }

    // Typing "ana" must bring this to 3, one call for each keystroke, so the handler counts and
    // does nothing else.
    void E_NomeChange(ui::Component*) { ++changes; }
    void E_NomeExit(ui::Component*) { ++exits; }
    void RG_TipoClick(ui::Component*) { ++kindClicks; }
    // Flips the panel's visibility from the model's own state, so a second click brings the panel
    // back.
    void SB_PainelClick(ui::Component*) { P_Topo->SetVisible(!P_Topo->Visible()); }
    void B_DesabilitaClick(ui::Component*) { B_OK->SetEnabled(false); }
    // Runs up to two dialogs, one after the other, inside the button's click. The answer is stored
    // before the save dialog opens, so it already differs from mrNone while that dialog is up. The
    // file name is kept only after a Yes followed by an accepted save dialog; otherwise savedAs
    // stays empty.
    void B_PerguntaClick(ui::Component*)
    {
        answer = ui::MessageDlg("Gravar as alterações?", ui::mtConfirmation, ui::mbYesNoCancel);
        if (answer == ui::mrYes && SD->Execute()) savedAs = SD->FileName();
    }
    void MI_LimpaClick(ui::Component*) { E_Nome->SetText(""); }
    // The grid reopened with other rows while the form is shown.
    void MI_RecarregaClick(ui::Component*)
    {
        // Closing and opening the table drops the rows it held. The grid must then show the three
        // rows added below, not five with the two from the fixture.
        MT->Close();
        MT->Open();
        // Values go in by position, in the order of the table's FieldDefs: MARCA, NOME, VALOR. The
        // "0" leaves the check column unticked.
        for (auto [nome, valor] : {std::pair{"Carla", 5.0}, {"Davi", 30.0}, {"Edu", 12.5}})
            MT->AppendRecord({Variant::String("0"), Variant::String(nome), Variant::Double(valor)});
        MT->First();
        PB->SetPosition(100);
    }
    // Looks at the row's VALOR whichever column is being drawn, so one large value colours the
    // whole row. The limit is strict: Ana's 10 leaves fontColor untouched and the cell keeps its
    // default colour, while Bia's 20 turns red.
    void TVCustomDrawCell(ui::GridTableView*, ui::GridCellDraw& info)
    {
        if (info.Value("VALOR").AsFloat() > 15) info.fontColor = ui::colors::Red;
    }

    // These pointers start null and are bound through the Field lines of Publish when the form is
    // created. The fixture's constructor uses several of them straight after Create, so they must
    // be filled by then.
    ui::Panel* P_Topo = nullptr;
    ui::Edit* E_Nome = nullptr;
    ui::Edit* E_Senha = nullptr;
    ui::MaskEdit* ME_Cep = nullptr;
    ui::CheckBox* CB_Ativo = nullptr;
    ui::RadioGroup* RG_Tipo = nullptr;
    ui::ComboBox* CO_UF = nullptr;
    ui::ProgressBar* PB = nullptr;
    ui::Button* B_OK = nullptr;
    ui::PageControl* PC = nullptr;
    ui::Memo* MM = nullptr;
    ui::RichEdit* RE = nullptr;
    // Both tables are MemTable objects in the form text but are held by their base type, which is
    // enough for opening, appending and reading fields.
    db::DataSet* MT = nullptr;
    db::DataSet* MT_Estados = nullptr;
    ui::DBLookupComboBox* LK_Estado = nullptr;
    ui::SaveDialog* SD = nullptr;
    // Tests compare these with exact numbers, so an event delivered twice fails just as a lost one
    // does.
    int changes = 0, exits = 0, kindClicks = 0;
    // mrNone stands for "not answered yet"; the message box test waits for this to change.
    ui::ModalResult answer = ui::mrNone;
    std::string savedAs;
};

// Builds a new form with known rows for each test, without showing it. A test first queues its
// steps on the driver and then calls Play with ShowModal, because ShowModal does not return until
// the form closes. For that reason the last step of a modal test has to close the form, usually
// through B_Cancela.
class Renderer : public ::testing::Test, public test::GuiFixture {
protected:
    // The tests rely on these exact rows: Ana ticked with 10, below the colour limit of 15, and
    // Bia unticked with 20, above it. A table has to be open before rows are appended, and First()
    // puts it back on row one so that tests start from a known record.
    Renderer() : form(ui::Create<TF_Amostra>(nullptr))
    {
        form->MT->Open();
        for (auto [marca, nome, valor] : {std::tuple{"1", "Ana", 10.0}, {"0", "Bia", 20.0}})
            form->MT->AppendRecord({Variant::String(marca), Variant::String(nome), Variant::Double(valor)});
        form->MT->First();
        form->MT_Estados->Open();
        form->MT_Estados->AppendRecord({Variant::String("GO"), Variant::String("Goiás")});
        // São Paulo must stay second: a later test picks index 1 in the look-up box and expects
        // the key SP.
        form->MT_Estados->AppendRecord({Variant::String("SP"), Variant::String("São Paulo")});
        form->MT_Estados->First();
        form->RE->AddColoredLine("Pedido 10 integrado", ui::colors::Black);
        // The third argument asks for bold; the first line omits it and is expected to come out in
        // normal weight.
        form->RE->AddColoredLine("Pedido 11 recusado", ui::colors::Red, true);
        form->PB->SetPosition(40);
    }
    ~Renderer() override
    {
        // Problems gathered during the run are reported here, after the test body. Only EXPECT
        // works in a destructor, as GoogleTest's ASSERT macros need to return from the function.
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(failures.empty()) << failures.front();
        EXPECT_TRUE(user.Failures().empty()) << user.Failures().front();
    }

    // Finds a widget of the shown form by its control's name, as the Qt class asked for. The
    // window exists only while the form is shown, so this belongs inside a driver step and not
    // after Play has returned.
    template <class W = QWidget>
    W* On(const std::string& name) const
    {
        return Widget<W>("F_Amostra", name);
    }
    // GC's widget is a container and the table is a child of it, found by type. The view object TV
    // has no widget name to look up here.
    QTableView* Grid() const { return On<QWidget>("GC")->findChild<QTableView*>(); }
    // visualRect gives viewport coordinates, so a click at this point must be sent to
    // Grid()->viewport() and not to the table itself. Rows and columns count from zero, whereas
    // the dataset's RecNo counts from one.
    QPoint Cell(int row, int column) const { return Grid()->visualRect(Grid()->model()->index(row, column)).center(); }

    // Right-clicks the grid's header over a column, as a person opens its menu.
    void OpenHeaderMenu(int column) const
    {
        QHeaderView* header = Grid()->horizontalHeader();
        // Four pixels in from the section's left edge lies inside the wanted column, halfway down
        // the header. The event needs the same point twice, in viewport and in screen coordinates.
        const QPoint pos(header->sectionViewportPosition(column) + 4, header->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, header->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(header->viewport(), &event);
    }
    // Returns a condition for the driver to wait on. It captures nothing and looks at the
    // application's active popup each time it is called; with no popup the cast gives null and the
    // condition is false.
    static std::function<bool()> MenuShown()
    {
        return [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; };
    }
    // Uses the active popup without a null check, so call it only in a step that waited for
    // MenuShown. Separators are left out and a ticked item gets a star: a ticked "Bia" reads
    // "Bia*".
    static QStringList MenuTexts()
    {
        QStringList texts;
        for (QAction* a : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions())
            if (!a->isSeparator()) texts << a->text() + (a->isChecked() ? "*" : "");
        return texts;
    }
    // Needs an open menu, like MenuTexts. Text is compared without the star that MenuTexts adds,
    // so a ticked item is chosen as "Bia", not "Bia*". The first match is clicked at the centre of
    // its drawn area, going through the menu's own mouse handling rather than triggering the
    // action directly.
    static void ChooseMenuText(const QString& text)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* a : menu->actions())
            if (a->text() == text) return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        // Reached only when no item matched. This marks the test as failed but does not stop it,
        // and the menu stays open.
        ADD_FAILURE() << "no item " << text.toStdString();
    }
    // TV has no Field line in Publish, so it is looked up by name. The result is dereferenced
    // unchecked, which relies on the form text declaring TV as a GridTableView.
    ui::GridTableView& View() const { return *dynamic_cast<ui::GridTableView*>(form->FindComponent("TV")); }

    ui::Owned<TF_Amostra> form;
};

TEST_F(Renderer, EachControlGetsItsWidgetWithTheModelsState)
{
    driver.When("the form", Shown("F_Amostra"), [&] {
        EXPECT_EQ(Window("F_Amostra")->windowTitle(), "Amostra do renderizador");
        EXPECT_NE(On<QLineEdit>("E_Nome"), nullptr);
        // The buddy comes from FocusControl in the form text and is what lets Alt+N on the label
        // reach the edit.
        EXPECT_EQ(On<QLabel>("L_Nome")->buddy(), On<QWidget>("E_Nome"));
        // The hint in the form text has two parts divided by a bar; only the part before the bar
        // becomes the tooltip.
        EXPECT_EQ(On<QToolButton>("SB_Painel")->toolTip(), "Esconde o painel de cima");
        EXPECT_EQ(On<QToolButton>("SB_Painel")->text(), "&Esconde");
        EXPECT_EQ(On<QProgressBar>("PB")->value(), 40);
        EXPECT_EQ(On<QComboBox>("CO_UF")->count(), 3);
        EXPECT_TRUE(On<QPushButton>("B_OK")->isDefault());
        // The page control: two tabs, the hidden page has none.
        auto* tabs = On<QTabBar>("PC_tabs");
        // ASSERT rather than EXPECT because the next line reads tab 1. Inside a step, a failed
        // ASSERT leaves only the lambda, not the test.
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(1), "&Texto");
        // Aligned panels: the top one at the top, the bottom one at the bottom, the pages between.
        const QRect top = On<QWidget>("P_Topo")->geometry(), pages = On<QWidget>("PC")->geometry(),
                    bottom = On<QWidget>("P_Botoes")->geometry();
        EXPECT_EQ(top.top(), 0);
        EXPECT_EQ(top.height(), 92);
        // QRect's bottom() is the last row inside the rectangle, top + height - 1. The top panel
        // covers rows 0 to 91, so the pages must begin at 91 + 1 = 92, with neither gap nor
        // overlap.
        EXPECT_EQ(pages.top(), top.bottom() + 1);
        EXPECT_EQ(bottom.top(), pages.bottom() + 1);
        EXPECT_EQ(bottom.bottom(), Window("F_Amostra")->height() - 1);
        // The grid: check column, read-only column, per-row colour from the handler, footer.
        QAbstractItemModel* grid = Grid()->model();
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(grid->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_FALSE(grid->flags(grid->index(0, 1)) & Qt::ItemIsEditable);
        EXPECT_TRUE(grid->flags(grid->index(0, 2)) & Qt::ItemIsEditable);
        // An invalid value means that the handler set no colour. This tells "left at the default"
        // apart from "set to black".
        EXPECT_FALSE(grid->index(0, 2).data(Qt::ForegroundRole).isValid());
        EXPECT_EQ(grid->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        // The rich edit's lines keep their colours.
        auto* rich = On<QTextEdit>("RE");
        // Blocks are numbered from zero, so block 1 is the second line added by the fixture.
        // Colour and weight sit on the text fragments inside a block, hence the check on the first
        // fragment.
        const QTextBlock second = rich->document()->findBlockByNumber(1);
        EXPECT_EQ(second.text(), "Pedido 11 recusado");
        EXPECT_EQ(second.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
        EXPECT_EQ(second.begin().fragment().charFormat().fontWeight(), QFont::Bold);
        EXPECT_EQ(rich->document()->findBlockByNumber(0).begin().fragment().charFormat().fontWeight(), QFont::Normal);
        // The look-up box lists its list's rows.
        EXPECT_EQ(On<QComboBox>("LK_Estado")->count(), 2);
        Screenshot("F_Amostra");
        // Ends the modal loop with mrCancel, which is the result checked in Play below.
        test::Click(On<QWidget>("B_Cancela"));
    });
    driver.Play([&] { EXPECT_EQ(form->ShowModal(), ui::mrCancel); });
}

// The steps build on one another: the counters are checked right after the action that moves them,
// and the name typed after F3 is still expected once the window has gone. Put new actions where
// they do not disturb a later count.
TEST_F(Renderer, TypingReachesTheModelAndTheModelsChangesReachTheWidgets)
{
    driver.When("the form", Shown("F_Amostra"), [&] {
        QTest::mouseClick(On<QWidget>("E_Nome"), Qt::LeftButton);
        QTest::keyClicks(On<QWidget>("E_Nome"), "ana");
        // The edit has CharCase = ecUpperCase, so lower-case typing must arrive as capitals in the
        // model as well as in the widget.
        EXPECT_EQ(form->E_Nome->Text(), "ANA");
        EXPECT_EQ(On<QLineEdit>("E_Nome")->text(), "ANA");
        EXPECT_EQ(form->changes, 3);
        // The popup menu's shortcut, from the keyboard, through the model.
        QTest::keyClick(On<QWidget>("E_Nome"), Qt::Key_F3);
        EXPECT_EQ(form->E_Nome->Text(), "");
        EXPECT_EQ(On<QLineEdit>("E_Nome")->text(), "");
        QTest::keyClicks(On<QWidget>("E_Nome"), "bia");
        // Leaving the edit runs its exit handler.
        QTest::mouseClick(On<QWidget>("E_Senha"), Qt::LeftButton);
        EXPECT_EQ(form->exits, 1);
        QTest::keyClicks(On<QWidget>("E_Senha"), "s3nh@");
        EXPECT_EQ(form->E_Senha->Text(), "s3nh@");
        EXPECT_EQ(On<QLineEdit>("E_Senha")->text(), "*****");
        // Clicks near the left edge so that the caret lands at the start of the mask; a click in
        // the middle could start the typing further in.
        QTest::mouseClick(On<QWidget>("ME_Cep"), Qt::LeftButton, {}, QPoint(2, 4));
        // The mask takes digits only and supplies the hyphen itself. Of the nine keys the "a" is
        // refused, 74000 fills the first group and 123 the second, giving 74000-123.
        QTest::keyClicks(On<QWidget>("ME_Cep"), "74a000123");
        EXPECT_EQ(form->ME_Cep->Text(), "74000-123");
        EXPECT_EQ(On<QLineEdit>("ME_Cep")->text(), "74000-123");
        // Boxes and choices.
        test::Click(On<QWidget>("CB_Ativo"));
        EXPECT_TRUE(form->CB_Ativo->Checked());
        EXPECT_TRUE(On<QCheckBox>("CB_Ativo")->isChecked());
        // The radio buttons are named after the group plus a zero-based index, so this is the
        // second one, "Dois".
        test::Click(On<QWidget>("RG_Tipo_1"));
        EXPECT_EQ(form->RG_Tipo->ItemIndex(), 1);
        EXPECT_EQ(form->kindClicks, 1);
        EXPECT_TRUE(On<QRadioButton>("RG_Tipo_1")->isChecked());
        // activated is the signal Qt sends when a person picks an item, so emitting it stands in
        // for opening the list and clicking. Index 2 is MG.
        emit On<QComboBox>("CO_UF")->activated(2);
        EXPECT_EQ(form->CO_UF->ItemIndex(), 2);
        emit On<QComboBox>("LK_Estado")->activated(1);
        EXPECT_EQ(form->LK_Estado->KeyValue().AsString(), "SP");
        // Emitting the signal does not move the combo box by itself. The text can only have
        // changed because the model took the new key and passed the choice back to the widget.
        EXPECT_EQ(On<QComboBox>("LK_Estado")->currentText(), "São Paulo");
        // A label's accelerator focuses its control; a button's clicks it.
        QTest::keyClick(Window("F_Amostra"), Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(form->ActiveControl(), form->E_Nome);
        // A handler that disables a button greys its widget.
        QTest::keyClick(Window("F_Amostra"), Qt::Key_D, Qt::AltModifier);
        // The shortcut's click may complete only after the event loop has run. QTRY_VERIFY keeps
        // processing events until the handler has disabled the button or the time runs out.
        QTRY_VERIFY(!form->B_OK->Enabled());
        EXPECT_FALSE(On<QWidget>("B_OK")->isEnabled());
        // Enter with the default button disabled does nothing; Esc clicks the cancel button.
        QTest::keyClick(On<QWidget>("ME_Cep"), Qt::Key_Return);
        EXPECT_EQ(form->GetModalResult(), ui::mrNone);
        QTest::keyClick(On<QWidget>("ME_Cep"), Qt::Key_Escape);
    });
    driver.Play([&] { EXPECT_EQ(form->ShowModal(), ui::mrCancel); });
    // Read after the window is gone: the text lives in the model, not in the widget.
    EXPECT_EQ(form->E_Nome->Text(), "BIA");
}

TEST_F(Renderer, EnterClicksTheDefaultButtonAndTheCloseBoxCancels)
{
    driver.When("the form", Shown("F_Amostra"), [&] { QTest::keyClick(On<QWidget>("E_Nome"), Qt::Key_Return); });
    driver.Play([&] { EXPECT_EQ(form->ShowModal(), ui::mrOk); });
    EXPECT_EQ(Window("F_Amostra"), nullptr) << "the window goes with the modal loop";

    // Shows the same form object a second time. A new window has to be made for it, and the mrOk
    // of the first round must not leak into the second result.
    driver.When("the form again", Shown("F_Amostra"), [&] { Window("F_Amostra")->close(); });
    driver.Play([&] { EXPECT_EQ(form->ShowModal(), ui::mrCancel); });
}

TEST_F(Renderer, TheGridsCellsActOnTheDataset)
{
    driver.When("the form", Shown("F_Amostra"), [&] {
        // Row 1 is Bia, whose mark starts as "0". One click must both move the dataset to record 2
        // and turn the mark into "1".
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Cell(1, 0));
        EXPECT_EQ(form->MT->RecNo(), 2);
        EXPECT_EQ(form->MT->FieldByName("MARCA").AsString(), "1") << "the check column posts at once";
        EXPECT_EQ(Grid()->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(Grid()->currentIndex().row(), 1);
        // The editable column takes a typed value through the cell editor.
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, Cell(0, 2));
        // The cell editor has no name of its own, so it is taken from the focus that the double
        // click gave it. The null check matters because the lines below type into it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // The comma is the decimal separator here: "7,5" must be stored as 7.5 and shown as "7,5"
        // again.
        QTest::keyClicks(editor, "7,5");
        QTest::keyClick(editor, Qt::Key_Return);
    });
    // Qt's item delegates queue the commit when Return is pressed in a line edit, so the results
    // are read in a separate step and not straight after the key.
    driver.Then("the edit committed", [&] {
        EXPECT_EQ(form->MT->RecNo(), 1);
        EXPECT_DOUBLE_EQ(form->MT->FieldByName("VALOR").AsFloat(), 7.5);
        EXPECT_EQ(Grid()->model()->index(0, 2).data().toString(), "7,5");
        test::Click(On<QWidget>("B_Cancela"));
    });
    driver.Play([&] { form->ShowModal(); });
}

TEST_F(Renderer, TheHeadersMenuFiltersTheGridByOneOfTheColumnsValues)
{
    // A second Bia makes the test meaningful: the menu must list her once, while the filter must
    // keep both of her rows.
    form->MT->AppendRecord({Variant::String("0"), Variant::String("Bia"), Variant::Double(5)});
    driver.When("the form", Shown("F_Amostra"), [&] { OpenHeaderMenu(1); });
    driver.When("the header's menu", MenuShown(), [&] {
        EXPECT_EQ(MenuTexts(), QStringList({"(Todos)", "Ana", "Bia"})) << "each value once, in order";
        ChooseMenuText("Bia");
    });
    driver.Then("the filtered grid", [&] {
        EXPECT_TRUE(View().FilterActive());
        ASSERT_EQ(Grid()->model()->rowCount(), 2);
        EXPECT_EQ(Grid()->model()->index(0, 1).data().toString(), "Bia");
        // The footer adds up the filtered rows only: 20 + 5 = 25. With Ana's 10 it would be 35.
        EXPECT_EQ(View().FooterText(*View().ColumnByField("VALOR")), "25");
        OpenHeaderMenu(1);
    });
    driver.When("the menu again", MenuShown(), [&] {
        EXPECT_EQ(MenuTexts(), QStringList({"(Todos)", "Ana", "Bia*"}));
        ChooseMenuText("(Todos)");
    });
    driver.Then("every row again", [&] {
        EXPECT_FALSE(View().FilterActive());
        EXPECT_EQ(Grid()->model()->rowCount(), 3);
        test::Click(On<QWidget>("B_Cancela"));
    });
    driver.Play([&] { form->ShowModal(); });
}

TEST_F(Renderer, ANumericEditShowsItsThousandsSeparatorsOnlyWhileNotBeingTyped)
{
    // Made in code rather than in the form text, so it needs a name before On() can find it. The
    // bounds place it in the free space to the right of ME_Cep, which ends at 340 + 90 = 430.
    auto* valor = new frame_comum::TNumEdit(form.get());
    valor->SetName("NE_Valor");
    valor->SetBounds(440, 8, 100, 21);
    valor->SetParent(form->P_Topo);
    valor->SetValue(1234.5);
    driver.When("the form", Shown("F_Amostra"), [&] {
        EXPECT_EQ(On<QLineEdit>("NE_Valor")->text(), "1.234,50");
        // alignment() also carries the vertical flags, so they are masked out before comparing.
        EXPECT_EQ(On<QLineEdit>("NE_Valor")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QTest::mouseClick(On<QWidget>("NE_Valor"), Qt::LeftButton);
        EXPECT_EQ(On<QLineEdit>("NE_Valor")->text(), "1234,50");
        QTest::keyClick(On<QWidget>("NE_Valor"), Qt::Key_End);
        // "1234,50" has seven characters. With the caret at the end, seven backspaces empty the
        // edit exactly.
        for (int i = 0; i < 7; ++i) QTest::keyClick(On<QWidget>("NE_Valor"), Qt::Key_Backspace);
        EXPECT_EQ(On<QLineEdit>("NE_Valor")->text(), "");
        QTest::keyClicks(On<QWidget>("NE_Valor"), "98765,4");
        // Clicking another edit takes the focus away, which is when the typed text is turned back
        // into its display form: "98765,4" becomes "98.765,40".
        QTest::mouseClick(On<QWidget>("E_Nome"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(valor->Value(), 98765.4);
        EXPECT_EQ(On<QLineEdit>("NE_Valor")->text(), "98.765,40");
        test::Click(On<QWidget>("B_Cancela"));
    });
    driver.Play([&] { form->ShowModal(); });
}

TEST_F(Renderer, TheWindowFollowsHandlersThatChangeTheModelWhileItIsShown)
{
    // Kept outside the step so that the same pointer can be compared and used as the form changes.
    // After Play the window is gone, so the pointer is then tested for null and not dereferenced.
    QWidget* window = nullptr;
    driver.When("the form", Shown("F_Amostra"), [&] {
        window = Window("F_Amostra");
        const int pagesTop = On<QWidget>("PC")->geometry().top();
        // A handler hides the top panel: the pages move up into its place.
        test::Click(On<QWidget>("SB_Painel"));
        EXPECT_FALSE(form->P_Topo->Visible());
        EXPECT_FALSE(On<QWidget>("P_Topo")->isVisible());
        EXPECT_EQ(On<QWidget>("PC")->geometry().top(), 0);
        EXPECT_LT(On<QWidget>("PC")->geometry().top(), pagesTop);
        // A handler reopens the grid's dataset with other rows (the menu's Ctrl+R).
        QTest::keyClick(Grid(), Qt::Key_R, Qt::ControlModifier);
        ASSERT_EQ(Grid()->model()->rowCount(), 3);
        EXPECT_EQ(Grid()->model()->index(1, 1).data().toString(), "Davi");
        EXPECT_EQ(On<QProgressBar>("PB")->value(), 100);
        Screenshot("F_Amostra", "F_Amostra_alterada");
        // Code that selects the hidden page brings it to front without a tab.
        form->PC->SetActivePageIndex(2);
        EXPECT_TRUE(On<QWidget>("TS_Oculta")->isVisible());
        EXPECT_EQ(On<QTabBar>("PC_tabs")->count(), 2);
        // A dialog border fixes the size; a new width from code resizes the same window.
        form->SetBorderStyle(ui::BorderStyle::Dialog);
        form->SetWidth(560);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->width(), 560);
        // Equal minimum and maximum sizes are how Qt fixes a window's size. They must follow the
        // new width of 560, or the old limits would hold the window at its former size.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        // The panels are laid out again after the window's resize has been processed, so this
        // waits for it. The next line repeats the check to report the actual width if it fails.
        QTRY_VERIFY(On<QWidget>("P_Botoes")->width() == 560);
        EXPECT_EQ(On<QWidget>("P_Botoes")->width(), 560) << "the aligned panels follow the window";
        test::Click(On<QWidget>("B_Cancela"));
    });
    driver.Play([&] { form->ShowModal(); });
    EXPECT_EQ(Window("F_Amostra"), nullptr);
    EXPECT_NE(window, nullptr);
}

TEST_F(Renderer, ControlsMadeAndFreedWhileShownComeAndGo)
{
    // Show returns at once, unlike ShowModal, so this test needs no driver and runs the event loop
    // itself.
    form->Show();
    QWidget* window = Window("F_Amostra");
    ASSERT_NE(window, nullptr);
    auto* label = new ui::Label(form.get());
    label->SetName("L_Nova");
    label->SetCaption("Criada depois");
    label->SetParent(form->P_Topo);
    // Lets the window take up the new control; its widget is looked for only after pending events
    // have been handled.
    QApplication::processEvents();
    ASSERT_NE(window->findChild<QLabel*>("L_Nova"), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>("L_Nova")->text(), "Criada depois");
    ui::Free(label);
    QApplication::processEvents();
    // processEvents does not carry out deletions asked for with deleteLater, so these are
    // delivered explicitly. Without this the freed label's widget could still be found.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<QLabel*>("L_Nova"), nullptr);
    EXPECT_EQ(Window("F_Amostra"), window) << "the same window, never reopened";
    form->Hide();
}

TEST_F(Renderer, MessageBoxesAndFileDialogsAreQtsWithTheModelsButtons)
{
    // Has no extension on purpose: the dialog's DefaultExt must add it, which the last check of
    // the test looks for as file + ".xlsx".
    const std::string file = std::filesystem::absolute(test::ScreenshotDir() / "amostra").lexically_normal().string();
    driver.When("the form", Shown("F_Amostra"), [&] { test::Click(On<QWidget>("B_Pergunta")); });
    driver.When("the question", BoxShown(), [&] {
        QMessageBox* box = MessageBox();
        EXPECT_EQ(box->text(), "Gravar as alterações?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->buttons().size(), 3);
        // Buttons carry the name of their modal result, which is also how Answer picks one.
        EXPECT_NE(box->findChild<QAbstractButton*>("mrNo"), nullptr);
        Answer("mrYes");
    });
    driver.When(
        "the save dialog", [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            // Wide enough for its columns' Portuguese texts, within the screen.
            const QSize livre = dialog->screen()->availableGeometry().size();
            // On a screen narrower than 880 pixels the screen's own width is the requirement, so
            // the check also holds on small displays.
            EXPECT_GE(dialog->width(), std::min(880, livre.width()));
            EXPECT_GE(dialog->height(), std::min(500, livre.height()));
            // Each column as wide as its heading ("Data de modificação").
            auto* lista = dialog->findChild<QTreeView*>("treeView");
            ASSERT_NE(lista, nullptr);
            QHeaderView* cabecalho = lista->header();
            for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
                const QString titulo = cabecalho->model()->headerData(coluna, Qt::Horizontal).toString();
                EXPECT_GE(cabecalho->sectionSize(coluna), cabecalho->fontMetrics().horizontalAdvance(titulo) + 16)
                    << gui::FromQt(titulo);
            }
            // The size and type columns as wide as "640 bytes" and a text file's type.
            EXPECT_GE(cabecalho->sectionSize(1), lista->fontMetrics().horizontalAdvance("1000 bytes"));
            EXPECT_GE(cabecalho->sectionSize(2), lista->fontMetrics().horizontalAdvance("Documento de texto"));
            // The bar-separated pairs of the form's Filter, text then pattern, must arrive as Qt's
            // "text (pattern)" entries in the same order.
            EXPECT_EQ(dialog->nameFilters(), QStringList({"Planilha (*.xlsx)", "Todos (*.*)"}));
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(gui::ToQt(file));
            QTest::keyClick(name, Qt::Key_Return);
        });
    driver.When(
        "back on the form", [&] { return form->answer != ui::mrNone; }, [&] { test::Click(On<QWidget>("B_Cancela")); });
    driver.Play([&] { form->ShowModal(); });
    EXPECT_EQ(form->answer, ui::mrYes);
    EXPECT_EQ(form->savedAs, file + ".xlsx");
}

// A box of a short text is still as wide as its whole title in the frame, with room for the
// frame's icon and buttons: the window manager would cut "Informação — vorda-host" short.
TEST_F(Renderer, ABoxOfAShortTextIsAsWideAsItsWholeTitle)
{
    // Calls the host's message box directly with a request and no parent, so the fixture's form is
    // not shown in this test.
    ui::MessageBoxRequest pedido;
    pedido.text = "Ok.";
    pedido.caption = "Informação";
    pedido.kind = ui::MsgDlgType::Information;
    pedido.buttons = {ui::mrOk};
    pedido.defaultButton = ui::mrOk;
    driver.When("the box", BoxShown(), [&] {
        QMessageBox* box = MessageBox();
        QString titulo = box->windowTitle();
        // Builds the title as the frame displays it, with the application's display name added
        // when one is set, since that longer text is what has to fit.
        if (!QApplication::applicationDisplayName().isEmpty()) titulo += " — " + QApplication::applicationDisplayName();
        QFont negrito = box->font();
        // Measured in bold because a frame may draw its title that way, and bold text is usually
        // wider than the box's normal font.
        negrito.setBold(true);
        EXPECT_GE(box->width(), QFontMetrics(negrito).horizontalAdvance(titulo) + 120) << gui::FromQt(titulo);
        Answer("mrOk");
    });
    ui::ModalResult resposta = ui::mrNone;
    driver.Play([&] { resposta = gui::RunMessageBox(pedido, nullptr); });
    EXPECT_EQ(resposta, ui::mrOk);
}

// Tests the conversion alone, without fixture or window. Parts are taken in pairs, so four parts
// give two entries, and the semicolon between patterns becomes the space that Qt expects:
// "*.xls;*.xlsx" turns into "(*.xls *.xlsx)".
TEST(NameFilters, TheHostsFilterTextBecomesQtsNameFilters)
{
    EXPECT_EQ(gui::NameFilters("Excel|*.xls;*.xlsx|Todos|*.*"), QStringList({"Excel (*.xls *.xlsx)", "Todos (*.*)"}));
    EXPECT_EQ(gui::NameFilters(""), QStringList());
}

}  // namespace
