// The renderer on the data-aware editors: radio group, spin, date and time boxes, a tab control
// with tabs added at run time, vertical-grid rows of each kind, look-up and button cells, the
// folder chooser, and a data grid's whole-number cell.
#include <unistd.h>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

#include "platform/app/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/VerticalGrid.h"
#include "tests/gui/GuiTest.h"

using namespace vorda;
using db::Variant;

namespace {

// Two forms are described as text, created over in-memory data sets that the fixtures'
// constructors fill, and then worked through their Qt widgets. A test first queues its steps on
// the driver; Play then runs ShowModal, the steps act inside that modal loop, and the last one
// closes the form so that ShowModal returns. Most picks made in one step are checked in the next,
// by reading the data set or a counter of the form. The names in the form text have to match those
// given to Publish and those used to find the widgets.
constexpr std::string_view kEditores = R"(
object F_Editores: TF_Editores
  Caption = 'Editores de dados'
  Width = 620
  Height = 460
  object MT: MemTable
    FieldDefs = ('AMBIENTE:String:1' 'DIAS:Integer' 'INICIO:DateTime' 'HORA:DateTime' 'MODO:String:1' 'PASTA:String:200')
  end
  object DS: DataSource
    DataSet = MT
  end
  object MT_Ops: MemTable
    FieldDefs = ('CODIGO:String:1' 'DESCRICAO:String:20')
  end
  object DS_Ops: DataSource
    DataSet = MT_Ops
  end
  object MT_Usuarios: MemTable
    FieldDefs = ('USUARIO:String:30' 'OPERACAO:String:1')
  end
  object DS_Usuarios: DataSource
    DataSet = MT_Usuarios
  end
  object P_Topo: Panel
    Align = alTop
    Height = 150
    Color = clMenu
    object rgAmbiente: DBRadioGroup
      Left = 8
      Top = 4
      Width = 200
      Height = 64
      Caption = 'Identificação Ambiente'
      DataSource = DS
      DataField = 'AMBIENTE'
      Items = ('1 - Produção' '2 - Homologação')
      Values = ('1' '2')
    end
    object edtDias: DBSpinEdit
      Left = 220
      Top = 8
      Width = 80
      DataSource = DS
      DataField = 'DIAS'
    end
    object edtInicio: DBDateEdit
      Left = 220
      Top = 40
      Width = 110
      DataSource = DS
      DataField = 'INICIO'
    end
    object edtHora: DBTimeEdit
      Left = 340
      Top = 40
      Width = 70
      DataSource = DS
      DataField = 'HORA'
    end
    object B_Pasta: Button
      Left = 420
      Top = 8
      Width = 90
      Caption = 'Destino'
      OnClick = B_PastaClick
    end
  end
  object tabDatas: TabControl
    Align = alTop
    Height = 120
    Tabs = ('Geral')
    OnChange = tabDatasChange
    object GC: GridControl
      Align = alClient
      object TV: GridTableView
        DataSource = DS_Usuarios
        object colUsuario: GridColumn
          FieldName = 'USUARIO'
          Caption = 'Usuário'
          Editor = ceButtonEdit
          CharCase = ecUpperCase
          OnButtonClick = colUsuarioButtonClick
        end
        object colOperacao: GridColumn
          FieldName = 'OPERACAO'
          Caption = 'Operação'
          Editor = ceLookupComboBox
          ListSource = DS_Ops
          KeyField = 'CODIGO'
          ListField = 'DESCRICAO'
        end
      end
    end
  end
  object VG: DBVerticalGrid
    Align = alClient
    DataSource = DS
    object VG_MODO: VerticalGridRow
      Caption = 'Distribuição'
      FieldName = 'MODO'
      Editor = reRadioGroup
      Items = ('Antes da Expedição=A' 'Depois da Expedição=D')
    end
    object VG_HORA: VerticalGridRow
      Caption = 'Hora Início Faturamento'
      FieldName = 'HORA'
      Editor = reTimeEdit
    end
  end
end
)";

// The form's code side: Publish ties the names in the form text to these members, so a renamed
// handler or data set has to be changed in both places. The handlers record what reached them in
// shownTab and buttonClicks, which the test reads between steps.
class TF_Editores : public ui::Form {
public:
    using Form::Form;
    static void Publish(ui::Publisher& p)
    {
        p.Resource("U_Editores.form", kEditores);
        p.Handler("B_PastaClick", &TF_Editores::B_PastaClick);
        p.Handler("tabDatasChange", &TF_Editores::tabDatasChange);
        p.Handler("colUsuarioButtonClick", &TF_Editores::colUsuarioButtonClick);
        // These pointers are filled while the form is created; the fixture's constructor opens the
        // data sets through them right after Create.
        p.Field("MT", &TF_Editores::MT);
        p.Field("MT_Ops", &TF_Editores::MT_Ops);
        p.Field("MT_Usuarios", &TF_Editores::MT_Usuarios);
        p.Field("tabDatas", &TF_Editores::tabDatas);
    }
    // Offers the field's present value as the starting folder and writes the answer back.
    // SelectDirectory returns once the dialog is closed, so the whole dialog runs inside this
    // handler. A cancelled dialog returns before Edit, which leaves the row untouched.
    void B_PastaClick(ui::Component*)
    {
        std::string folder = MT->FieldByName("PASTA").AsString();
        if (!ui::SelectDirectory("Destino", "/", folder)) return;
        MT->Edit();
        MT->FieldByName("PASTA").SetAsString(folder);
    }
    // Reads the index from the control at the moment of the change, so a value of 1 shows that the
    // handler ran after the second tab had become current.
    void tabDatasChange(ui::Component*) { shownTab = tabDatas->TabIndex(); }
    void colUsuarioButtonClick(ui::Component*, int) { ++buttonClicks; }
    db::DataSet* MT = nullptr;
    db::DataSet* MT_Ops = nullptr;
    db::DataSet* MT_Usuarios = nullptr;
    ui::TabControl* tabDatas = nullptr;
    // No tab has the index -1, so shownTab differs from a real answer until the handler has run.
    int shownTab = -1, buttonClicks = 0;
};

// Holds the form with one row in each data set, except the look-up list, which has two. The
// helpers look up widgets afresh at each call, because the form's window is there only while the
// modal loop runs.
class Editores : public ::testing::Test, public test::GuiFixture {
protected:
    Editores() : form(ui::Create<TF_Editores>(nullptr))
    {
        form->MT->Open();
        // Values follow the order of FieldDefs, and each one decides a text the test expects:
        // 46086 days after 30/12/1899 is 05/03/2026, 0.5 of a day is 12:00, and 'A' is the code
        // behind "Antes da Expedição". PASTA starts null because the folder test waits for it to
        // stop being null.
        form->MT->AppendRecord({Variant::String("2"), Variant::Integer(3), Variant::DateTime(46086),
                                Variant::DateTime(0.5), Variant::String("A"), Variant::Null()});
        form->MT_Ops->Open();
        // The look-up column stores CODIGO and lists DESCRICAO: the user's row starts at 'S', so
        // picking "Aprovar" has to change it to 'A'.
        form->MT_Ops->AppendRecord({Variant::String("S"), Variant::String("Solicitar")});
        form->MT_Ops->AppendRecord({Variant::String("A"), Variant::String("Aprovar")});
        form->MT_Usuarios->Open();
        form->MT_Usuarios->AppendRecord({Variant::String("ANA"), Variant::String("S")});
        // Added after the form was built, behind "Geral" from the form text, so the new tab has
        // index 1.
        form->tabDatas->Tabs().Add("Região Norte");
    }
    // Runs while the form is still alive, since members are destroyed after this body. The front()
    // calls are evaluated only when the expectation fails, that is when the list has an element.
    ~Editores() override
    {
        EXPECT_TRUE(failures.empty()) << failures.front();
        EXPECT_TRUE(user.Failures().empty()) << user.Failures().front();
    }
    template <class W = QWidget>
    W* On(const std::string& name) const
    {
        return Widget<W>("F_Editores", name);
    }
    // Gives the driver a condition to ask again until a menu is the active popup; ChooseMenuText
    // relies on it having held, as it uses the menu without a null check.
    static std::function<bool()> MenuShown()
    {
        return [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; };
    }
    // Clicks the centre of the first item with exactly this text, as a mouse would, instead of
    // triggering the action directly. Without a match the test fails naming the text, and the menu
    // stays open.
    static void ChooseMenuText(const QString& text)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* a : menu->actions())
            if (a->text() == text) return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        ADD_FAILURE() << "no item " << text.toStdString();
    }
    // Finds a grid row by its exact caption in the first column, at any depth of the tree; the
    // value shown is in column 1. Null when the tree or the caption is absent, so callers assert
    // before using the result.
    QTreeWidgetItem* RowItem(const QString& caption) const
    {
        auto items = On<QTreeWidget>("VG") ? On<QTreeWidget>("VG")->findItems(caption, Qt::MatchRecursive)
                                           : QList<QTreeWidgetItem*>{};
        return items.isEmpty() ? nullptr : items.front();
    }
    db::Field& F(const char* name) const { return form->MT->FieldByName(name); }

    ui::Owned<TF_Editores> form;
};

TEST_F(Editores, TheEditorsShowTheRowAndThePersonsPicksReachIt)
{
    driver.When("the form", Shown("F_Editores"), [&] {
        // The suffix counts from 0 while the stored code comes from Values: AMBIENTE '2' is the
        // second value, hence button _1.
        EXPECT_TRUE(On<QRadioButton>("rgAmbiente_1")->isChecked());
        EXPECT_EQ(On<QLineEdit>("edtHora")->text(), "12:00");
        EXPECT_EQ(On<QLineEdit>("edtInicio")->text(), "05/03/2026");
        EXPECT_EQ(On<QLineEdit>("edtDias")->text(), "3");
        auto* tabs = On<QTabBar>("tabDatas_tabs");
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(1), "Região Norte");
        // The assertion leaves this lambda when it fails, before the next line would use a null
        // item; it does not leave the test body.
        ASSERT_NE(RowItem("Hora Início Faturamento"), nullptr);
        EXPECT_EQ(RowItem("Hora Início Faturamento")->text(1), "12:00");
        // In the row's Items the text before '=' is shown and the part after it is stored, so 'A'
        // appears as its caption.
        EXPECT_EQ(RowItem("Distribuição")->text(1), "Antes da Expedição");
        Screenshot("F_Editores");
        // On the button's circle: a radio button takes clicks on its circle and caption only.
        QRadioButton* producao = On<QRadioButton>("rgAmbiente_0");
        // Six pixels from the left at half height falls on the circle. The effect is read in the
        // next step, where AMBIENTE must have gone from '2' to '1'.
        QTest::mouseClick(producao, Qt::LeftButton, {}, QPoint(6, producao->height() / 2));
    });
    driver.Then("a tab", [&] {
        EXPECT_EQ(F("AMBIENTE").AsString(), "1");
        auto* tabs = On<QTabBar>("tabDatas_tabs");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    });
    driver.Then("the radio row", [&] {
        EXPECT_EQ(form->shownTab, 1);
        auto* tree = On<QTreeWidget>("VG");
        // visualItemRect answers in the viewport's coordinates, so the double click has to go to
        // the viewport and not to the tree itself.
        const QPoint at = tree->visualItemRect(RowItem("Distribuição")).center();
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    });
    driver.When("its choices", MenuShown(), [&] { ChooseMenuText("Depois da Expedição"); });
    driver.Then("the look-up cell", [&] {
        EXPECT_EQ(F("MODO").AsString(), "D");
        // Row 0, column 1 is colOperacao; the last argument asks for a double click, which opens
        // the cell's list.
        test::ClickCell(test::Table(On<QWidget>("GC")), 0, 1, true);
    });
    driver.When("its list", MenuShown(), [&] { ChooseMenuText("Aprovar"); });
    driver.Then("the button cell", [&] {
        // The field receives the key of the chosen line, 'A', and not the description that was
        // clicked.
        EXPECT_EQ(form->MT_Usuarios->FieldByName("OPERACAO").AsString(), "A");
        test::ClickCell(test::Table(On<QWidget>("GC")), 0, 0, true);
    });
    driver.Then("closing", [&] {
        // The cell was double-clicked, yet the button's handler must have counted one click.
        EXPECT_EQ(form->buttonClicks, 1);
        Window("F_Editores")->close();
    });
    driver.Play([&] { form->ShowModal(); });
}

TEST_F(Editores, TheFolderChooserOffersCreatingAFolderAndItsAnswerFillsTheField)
{
    // The process id in the name keeps test runs at the same time from sharing, and removing, each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("vorda-destino-" + std::to_string(getpid()));
    // The folder has to exist beforehand, because a dialog in Directory mode accepts an existing
    // folder as its answer.
    std::filesystem::create_directories(folder);
    driver.When("the form", Shown("F_Editores"), [&] { test::Click(On<QWidget>("B_Pasta")); });
    // This step runs while B_PastaClick is still waiting inside SelectDirectory.
    driver.When(
        "the folder dialog", [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
            EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));  // "create folder" is offered
            // "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog of
            // the desktop has no such child, and the assertion below would stop the step.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(gui::ToQt(folder.string()));
            QTest::keyClick(name, Qt::Key_Return);
        });
    // PASTA was null from the start, so a value in it means the dialog has closed and the handler
    // has written the answer.
    driver.When(
        "back on the form", [&] { return !F("PASTA").IsNull(); }, [&] { Window("F_Editores")->close(); });
    driver.Play([&] { form->ShowModal(); });
    EXPECT_EQ(F("PASTA").AsString(), folder.string());
    // Reached also when the comparison above fails, since EXPECT does not return.
    std::filesystem::remove_all(folder);
}

// A data grid over a whole number, in a form of an application (whose handler shows what an
// action raised in a box).
constexpr std::string_view kGradeDias = R"(
object F_GradeDias: TF_GradeDias
  Caption = 'Prazos'
  Width = 300
  Height = 160
  object MT: MemTable
    FieldDefs = ('DIAS:Integer')
  end
  object DS: DataSource
    DataSet = MT
  end
  object gridDias: DBGrid
    Align = alClient
    DataSource = DS
    object gridDiasDIAS: DBGridColumn
      FieldName = 'DIAS'
      Title.Caption = 'Dias de Prazo'
      Width = 100
    end
  end
end
)";

// Publishes just the data set; the grid is reached through its widget and needs no member or
// handler here.
class TF_GradeDias : public ui::Form {
public:
    using Form::Form;
    static void Publish(ui::Publisher& p)
    {
        p.Resource("U_GradeDias.form", kGradeDias);
        p.Field("MT", &TF_GradeDias::MT);
    }
    db::DataSet* MT = nullptr;
};

// The form is created with an application as its owner, which the refusal test needs: the error
// raised by the edit is shown in a box that the steps then read and answer.
class GradeDias : public ::testing::Test, public test::GuiFixture {
protected:
    GradeDias() : form(ui::Create<TF_GradeDias>(&aplicacao))
    {
        form->MT->Open();
        form->MT->AppendRecord({Variant::Integer(3)});
    }
    ~GradeDias() override
    {
        EXPECT_TRUE(failures.empty()) << failures.front();
        EXPECT_TRUE(user.Failures().empty()) << user.Failures().front();
    }
    // Types into the cell of the first row, as a person does: a double click opens its editor.
    void Digita(const char* texto) const
    {
        QTableView* tabela = test::Table(Widget("F_GradeDias", "gridDias"));
        ASSERT_NE(tabela, nullptr);
        test::ClickCell(tabela, 0, 0, true);
        // The editor of an earlier edit may still be a child, hidden until it is deleted: the
        // cell's editor is the one shown.
        QLineEdit* editor = nullptr;
        // Digita is called twice in one test, so the second call can meet the first editor too;
        // the visibility test tells them apart.
        for (QLineEdit* aberto : tabela->findChildren<QLineEdit*>())
            if (aberto->isVisible()) editor = aberto;
        ASSERT_NE(editor, nullptr) << "the cell's editor";
        // Typing replaces the selected text; without this the new digits could join the old value,
        // 3 and 2,5 giving 32,5.
        editor->selectAll();
        test::Keys(editor, QString::fromUtf8(texto));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    int Dias() const { return form->MT->FieldByName("DIAS").AsInteger(); }

    // Declared before form because members are built in this order and the form's creation takes
    // this object's address.
    app::Application aplicacao;
    TF_GradeDias* form;
};

// A whole-number cell typed with a decimal: refused in Portuguese, naming the column's title, and
// the field keeps its value; a whole number it takes.
TEST_F(GradeDias, AWholeNumberCellRefusesADecimalNamingItsTitle)
{
    driver.When("the form", Shown("F_GradeDias"), [&] { Digita("2,5"); });
    driver.When("the refusal", BoxShown(), [&] {
        // The message carries the column's Title.Caption, "Dias de Prazo", and not the field name
        // DIAS, along with the text exactly as typed.
        EXPECT_EQ(MessageBox()->text().toStdString(),
                  "\"Dias de Prazo\" não aceita '2,5': digite apenas números inteiros.");
        Answer("mrOk");
    });
    // Waits for the box to go before touching the grid, which a modal box would keep from taking
    // the keys.
    driver.When(
        "the form again", [] { return !BoxShown()(); },
        [&] {
            // Drops an edit the refusal may have left open, so the second typing starts from a row
            // in browse state.
            if (form->MT->State() != db::DataSetState::Browse) form->MT->Cancel();
            EXPECT_EQ(Dias(), 3);
            Digita("12");
        });
    driver.Then("closing", [&] {
        EXPECT_EQ(Dias(), 12);
        Window("F_GradeDias")->close();
    });
    driver.Play([&] { form->ShowModal(); });
}

}  // namespace
