// The parameters framework's list and record editor in windows: a small list and editor over a
// test table, as a business form of the library builds them, driven through their widgets.
#include <QLineEdit>
#include <QTreeWidget>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/C_DetailGridXE.h"
#include "frame_parametros/C_EntryGridXE.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/VerticalGrid.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

// The quoted name is a single identifier with a dot in it, so direct queries on the host must
// quote it whole, while the form's SQL writes it without quotes.
constexpr std::string_view kTabela = R"(
CREATE TABLE "VORDA_VEN.TESTE_JANELA" (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(10,2) CHECK (VALOR >= 0));
INSERT INTO "VORDA_VEN.TESTE_JANELA" VALUES (1, 'Ana', 10), (2, 'Bia', 20);
)";

// The inherited entries adjust components that the base form brings, and dsMainTable is used
// without being declared here. Each OnClick names a handler that TF_ListaJanela::Publish has to
// register under the same name. The grid is read-only, so changes go through the editor; KeyFields
// tells the cached updates which row to write.
constexpr std::string_view kListaCadastro = R"(
inherited F_ListaJanela: TF_ListaJanela
  Caption = 'JanelaCadastro de teste'
  Width = 520
  Height = 320
  inherited btnNovo: SpeedButton
    OnClick = btnNovoClick
  end
  inherited btnAltera: SpeedButton
    OnClick = btnAlteraClick
  end
  inherited btnExclui: SpeedButton
    OnClick = btnExcluiClick
  end
  inherited MainTable: Query
    SQL = ('SELECT ID, NOME, VALOR FROM VORDA_VEN.TESTE_JANELA ORDER BY ID')
    CachedUpdates = True
    UpdateTable = 'VORDA_VEN.TESTE_JANELA'
    KeyFields = 'ID'
  end
  object gradeLista: DBGrid
    Align = alClient
    DataSource = dsMainTable
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColLines, dgRowLines, dgRowSelect]
    object colId: DBGridColumn
      FieldName = 'ID'
      Width = 60
    end
    object colNome: DBGridColumn
      FieldName = 'NOME'
      Width = 240
    end
    object colValor: DBGridColumn
      FieldName = 'VALOR'
      Width = 90
    end
  end
end
)";

// The boxes and the vertical grid take their data from F_ListaJanela.dsMainTable, the list's own
// record, so the list must exist under that name before an editor is created. The handlers named
// here are not registered by TF_EditorJanela itself, so they come from its base class.
constexpr std::string_view kEditorCadastro = R"(
inherited F_EditorJanela: TF_EditorJanela
  Caption = 'Registro de teste'
  Width = 420
  Height = 260
  ActiveControl = edNome
  OnShow = FormShow
  OnActivate = FormActivate
  OnClose = FormClose
  inherited Novo1: MenuItem
    OnClick = Novo1Click
  end
  inherited Grava1: MenuItem
    OnClick = Grava1Click
  end
  inherited Sair1: MenuItem
    OnClick = Sair1Click
  end
  object pnDados: Panel
    Align = alClient
    BevelOuter = False
    object lbId: Label
      Left = 12
      Top = 14
      Caption = '&Código'
      FocusControl = edId
    end
    object edId: DBEdit
      Left = 80
      Top = 10
      Width = 80
      DataSource = F_ListaJanela.dsMainTable
      DataField = 'ID'
      TabOrder = 0
    end
    object lbNome: Label
      Left = 12
      Top = 44
      Caption = 'N&ome'
      FocusControl = edNome
    end
    object edNome: DBEdit
      Left = 80
      Top = 40
      Width = 240
      DataSource = F_ListaJanela.dsMainTable
      DataField = 'NOME'
      TabOrder = 1
    end
    object lbValor: Label
      Left = 12
      Top = 74
      Caption = '&Valor'
      FocusControl = edValor
    end
    object edValor: DBEdit
      Left = 80
      Top = 70
      Width = 100
      DataSource = F_ListaJanela.dsMainTable
      DataField = 'VALOR'
      TabOrder = 2
    end
    object vgDados: DBVerticalGrid
      Left = 12
      Top = 104
      Width = 380
      Height = 90
      DataSource = F_ListaJanela.dsMainTable
      TabOrder = 3
      object catDados: VerticalGridRow
        Caption = 'Dados'
        Category = True
        object rowNome: VerticalGridRow
          Caption = 'Nome'
          FieldName = 'NOME'
        end
        object rowValor: VerticalGridRow
          Caption = 'Valor'
          FieldName = 'VALOR'
        end
      end
    end
  end
end
)";

// Adds only its form text and typed pointers to four controls; saving, closing and asking are left
// to the base class.
class TF_EditorJanela : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_EditorJanela(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p)
    {
        // The base publishes first, so its handlers and fields are there for the inherited parts
        // of the form text; the names below must match the object names in that text.
        TCF_DetailGridXE::Publish(p);
        p.Resource("U_EditorJanela.form", kEditorCadastro);
        p.Field("edId", &TF_EditorJanela::edId);
        p.Field("edNome", &TF_EditorJanela::edNome);
        p.Field("edValor", &TF_EditorJanela::edValor);
        p.Field("vgDados", &TF_EditorJanela::vgDados);
    }
    ui::DBEdit *edId = nullptr, *edNome = nullptr, *edValor = nullptr;
    ui::DBVerticalGrid* vgDados = nullptr;
};

// The list creates one editor per action and frees it afterwards, as the library's lists do.
class TF_ListaJanela : public frame_parametros::TCF_EntryGridXE {
public:
    explicit TF_ListaJanela(ui::Component* owner) : TCF_EntryGridXE(owner) {}
    // The handler names are the link to the form text: an OnClick there finds its method by this
    // string, so both have to be changed together.
    static void Publish(ui::Publisher& p)
    {
        TCF_EntryGridXE::Publish(p);
        p.Resource("U_ListaJanela.form", kListaCadastro);
        p.Handler("btnNovoClick", &TF_ListaJanela::btnNovoClick);
        p.Handler("btnAlteraClick", &TF_ListaJanela::btnAlteraClick);
        p.Handler("btnExcluiClick", &TF_ListaJanela::btnExcluiClick);
    }
    void btnNovoClick(ui::Component*)
    {
        // The editor gets the list's own query, so it works on the list's current row and the grid
        // shows the result without a second dataset.
        ComEditor([this](TF_EditorJanela& e) { e.NovoRegistro(*MainTable); });
    }
    void btnAlteraClick(ui::Component*)
    {
        ComEditor([this](TF_EditorJanela& e) { e.AlteraRegistro(*MainTable); });
    }
    void btnExcluiClick(ui::Component*)
    {
        ComEditor([this](TF_EditorJanela& e) { e.ExcluiRegistro(*MainTable, true); });
    }

private:
    // The editor is freed as soon as the action returns, also when it throws. The action therefore
    // has to last until the person has finished with the window.
    void ComEditor(const std::function<void(TF_EditorJanela&)>& acao)
    {
        ui::Owned<TF_EditorJanela> editor(frame_parametros::Application().CreateOwned<TF_EditorJanela>());
        acao(*editor);
    }
};

constexpr const char* kPergunta = "Dados alterados. Deseja gravar o registro?";

// Shows the list over a fresh two-row table and offers lookups into both sides: NomeDe reads the
// database, Lista and LinhaDe read what the grid displays.
class JanelaCadastro : public ::testing::Test, public GuiFixture {
protected:
    JanelaCadastro()
    {
        // The table has to exist before the list's query is opened on it.
        lib.host.Exec(kTabela);
        lib.Conecta("1");
        lib.app.CreateForm(lista);
        // Opening leaves the query on its first row, which is Ana because the SQL orders by ID.
        // Tests that click btnAltera straight away rely on this.
        lista->MainTable->Open();
        lista->Show();
    }
    ~JanelaCadastro() override
    {
        // The list is freed while lib, a member, still exists. The text after the check is
        // evaluated only on failure, so front() is not called on an empty list.
        lib.app.FreeInOrder(lista);
        EXPECT_TRUE(user.Failures().empty()) << user.Failures().front();
    }
    // Asks the database rather than the list's query, so it proves that a save arrived. A missing
    // row gives an empty string, which the delete step waits for.
    std::string NomeDe(int id) const
    {
        return lib.host.Text("SELECT NOME FROM \"VORDA_VEN.TESTE_JANELA\" WHERE ID = " + std::to_string(id));
    }
    QTableView* Lista() const { return Table(Widget("F_ListaJanela", "gradeLista")); }
    // The list's row that shows this name.
    int LinhaDe(const std::string& nome) const
    {
        // A name that is not shown gives the number of rows, one past the last, and not -1.
        const auto nomes = ColumnTexts(Lista(), "NOME");
        return static_cast<int>(std::find(nomes.begin(), nomes.end(), nome) - nomes.begin());
    }
    // Also requires the list's window, so a moment with neither window on screen does not count as
    // a return to the list.
    std::function<bool()> EditorGone() const
    {
        return [this] { return Window("F_EditorJanela") == nullptr && Window("F_ListaJanela") != nullptr; };
    }

    BibliotecaXE lib;
    TF_ListaJanela* lista = nullptr;
};

TEST_F(JanelaCadastro, NewEditAndDeleteWriteThroughTheEditorsWidgets)
{
    // The steps are only recorded here and run in Play, each once its condition holds. Their
    // lambdas refer to the fixture and so must run before the test ends.
    driver.When("the list", Shown("F_ListaJanela"), [&] {
        EXPECT_EQ(ColumnTexts(Lista(), "NOME"), (std::vector<std::string>{"Ana", "Bia"}));
        Screenshot("F_ListaJanela");
        Click(Widget("F_ListaJanela", "btnNovo"));
    });
    driver.When("a new record", Shown("F_EditorJanela"), [&] {
        TypeInto(Widget("F_EditorJanela", "edId"), "3");
        TypeInto(Widget("F_EditorJanela", "edNome"), "Caio");
        // The decimal separator is typed as a comma, as a Portuguese user writes it.
        TypeInto(Widget("F_EditorJanela", "edValor"), "7,5");
        Screenshot("F_EditorJanela");
        Click(Widget("F_EditorJanela", "B_Grava"));
    });
    driver.When("saved", EditorGone(), [&] {
        EXPECT_EQ(NomeDe(3), "Caio");
        EXPECT_EQ(ColumnTexts(Lista(), "NOME"), (std::vector<std::string>{"Caio", "Ana", "Bia"}))
            << "the list follows, the new row where it was inserted";
        // Caio now stands first, so Ana is at row 1 rather than 0; looking the row up by name
        // keeps the click independent of that. The next check proves that the click moved the
        // query as well.
        ClickCell(Lista(), LinhaDe("Ana"), 1);
        EXPECT_EQ(lista->MainTable->FieldByName("ID").AsInteger(), 1);
        Click(Widget("F_ListaJanela", "btnAltera"));
    });
    driver.When("the record of Ana", Shown("F_EditorJanela"), [&] {
        // The form's ActiveControl decides the focus here, since edId comes first in the tab
        // order.
        EXPECT_TRUE(Widget("F_EditorJanela", "edNome")->hasFocus());
        EXPECT_EQ(Widget<QLineEdit>("F_EditorJanela", "edNome")->selectedText(), "Ana")
            << "entered with its text selected";
        // findChild searches descendants only, so the second lookup covers the case where the
        // named widget is itself the tree.
        auto* linhas = Widget("F_EditorJanela", "vgDados")->findChild<QTreeWidget*>();
        if (!linhas) linhas = Widget<QTreeWidget>("F_EditorJanela", "vgDados");
        ASSERT_NE(linhas, nullptr);
        // The top item is the category row "Dados"; its first child is the row for NOME, with the
        // value in column 1.
        EXPECT_EQ(linhas->topLevelItem(0)->child(0)->text(1), "Ana");
        // The typing replaces the selected "Ana"; without the selection the name would not come
        // out as "Ana Maria".
        Keys(Widget("F_EditorJanela", "edNome"), "Ana Maria");
        QTest::keyClick(Widget("F_EditorJanela", "edNome"), Qt::Key_S, Qt::ControlModifier);  // Grava (Ctrl+S)
    });
    driver.When("saved again", EditorGone(), [&] {
        EXPECT_EQ(NomeDe(1), "Ana Maria");
        ClickCell(Lista(), LinhaDe("Bia"), 1);
        Click(Widget("F_ListaJanela", "btnExclui"));
    });
    driver.When("the question", BoxShown(), [] {
        EXPECT_EQ(MessageBox()->text(), "Deseja excluir registro?");
        Answer("mrYes");
    });
    // The list stays on screen throughout, so no window marks the end of the deletion; the step
    // waits until row 2 is gone from the table.
    driver.When(
        "deleted", [this] { return NomeDe(2).empty(); },
        [&] {
            EXPECT_EQ(ColumnTexts(Lista(), "NOME"), (std::vector<std::string>{"Caio", "Ana Maria"}));
        });
    driver.Play();
    // Two rows at the start, one added and one deleted leave two.
    EXPECT_EQ(lib.host.Text("SELECT count(*) FROM \"VORDA_VEN.TESTE_JANELA\""), "2");
}

TEST_F(JanelaCadastro, ClosingWithChangesAsksAndCancelKeepsTheEditorOpen)
{
    driver.When("the list", Shown("F_ListaJanela"), [&] { Click(Widget("F_ListaJanela", "btnAltera")); });
    driver.When("the editor", Shown("F_EditorJanela"), [&] {
        Keys(Widget("F_EditorJanela", "edNome"), "Zé");
        Window("F_EditorJanela")->close();
    });
    driver.When("the question", BoxShown(), [] {
        EXPECT_EQ(MessageBox()->text(), kPergunta);
        // The third button lets the person call off the closing, besides saving or dropping the
        // changes.
        EXPECT_EQ(MessageBox()->buttons().size(), 3);
        Answer("mrCancel");
    });
    // BoxShown returns a condition, so the second pair of parentheses evaluates it. The editor is
    // also there while the box is open, so both parts are needed to know that the box has gone.
    driver.When(
        "still editing", [this] { return !BoxShown()() && Window("F_EditorJanela"); },
        [&] {
            // After Cancel the typed name is still in the query's record, not yet in the table, so
            // the next close asks again.
            EXPECT_EQ(lista->MainTable->FieldByName("NOME").AsString(), "Zé");
            Window("F_EditorJanela")->close();
        });
    driver.When("the question again", BoxShown(), [] { Answer("mrNo"); });
    driver.When("closed without saving", EditorGone(), [] {});
    driver.Play();
    EXPECT_EQ(NomeDe(1), "Ana");
    // Answering No must restore the record in the list's query too, not merely leave the table
    // unwritten.
    EXPECT_EQ(lista->MainTable->FieldByName("NOME").AsString(), "Ana");
}

// Another user deletes the record while the person edits it: the save finds no row to write, and
// its box says in Portuguese that nothing was saved and what to do; the person's typing stays in
// the editor.
TEST_F(JanelaCadastro, ASaveOfARecordAnotherUserDeletedSaysSoInPortuguese)
{
    driver.When("the list", Shown("F_ListaJanela"), [&] { Click(Widget("F_ListaJanela", "btnAltera")); });
    driver.When("the editor", Shown("F_EditorJanela"), [&] {
        Keys(Widget("F_EditorJanela", "edNome"), "Ana Paula");
        // Deletes directly in the database, so the list's query still holds Ana and the save looks
        // for a key that no longer exists.
        lib.host.Exec("DELETE FROM \"VORDA_VEN.TESTE_JANELA\" WHERE ID = 1");
        Click(Widget("F_EditorJanela", "B_Grava"));
    });
    driver.When("the failure", BoxShown(), [] {
        const std::string texto = MessageBox()->text().toStdString();
        // Searches for the sentence instead of comparing the whole text, so the box may say more
        // around it.
        EXPECT_NE(texto.find("Outro usuário alterou ou excluiu este registro depois que ele foi aberto, e nada foi "
                             "gravado."),
                  std::string::npos)
            << texto;
        Answer("mrOk");
    });
    driver.When(
        "still editing", [this] { return !BoxShown()() && Window("F_EditorJanela"); },
        [&] {
            EXPECT_EQ(Widget<QLineEdit>("F_EditorJanela", "edNome")->text().toStdString(), "Ana Paula");
            Window("F_EditorJanela")->close();
        });
    // The failed save leaves the changes pending, so closing asks about them like an ordinary
    // unsaved edit.
    driver.When("the question", BoxShown(), [] { Answer("mrNo"); });
    driver.When("closed without saving", EditorGone(), [] {});
    driver.Play();
    // Only Bia remains: the failed save must not have put the deleted row back.
    EXPECT_EQ(lib.host.Text("SELECT count(*) FROM \"VORDA_VEN.TESTE_JANELA\""), "1");
}

}  // namespace
}  // namespace vorda::test
