/*
 * Exercises cell editing in grids bound to memory tables: masked hours, a button cell, a lookup, a
 * check column, and rows still being inserted. SetUp opens and fills the tables and shows the
 * form; the tests then queue cell steps on the ScriptedUser, run them, and compare the cell text,
 * the field and the dataset's state. That state is the main thread through the tests, since it
 * tells whether an edit was posted, waits in the row or was refused. Cells are addressed as grid,
 * zero-based row and column.
 */
#include <gtest/gtest.h>

#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ScriptedUser.h"

using namespace vorda;
using namespace vorda::ui;
using db::Variant;

namespace {

// Hour rows typed through a mask, users typed in upper case or picked by their button, an
// operation picked from a list, a switch column, and a grid of new rows.
constexpr std::string_view kGrids = R"(
object F_Grids: TF_Grids
  object T_Horas: MemTable
    FieldDefs = ('DIA:Integer' 'DESC_HORA:String:5' 'DIAS:Integer')
  end
  object DS_Horas: DataSource
    DataSet = T_Horas
  end
  object T_Usuarios: MemTable
    FieldDefs = ('USUARIO:String:30' 'OPERACAO:String:1' 'ATIVO:Integer')
  end
  object DS_Usuarios: DataSource
    DataSet = T_Usuarios
  end
  object T_Operacoes: MemTable
    FieldDefs = ('CODIGO:String:1' 'DESCRICAO:String:20')
  end
  object DS_Operacoes: DataSource
    DataSet = T_Operacoes
  end
  object T_Faixas: MemTable
    FieldDefs = ('NUMERO:Integer' 'INICIO:DateTime')
  end
  object DS_Faixas: DataSource
    DataSet = T_Faixas
  end
  object gridHoras: GridControl
    object tvHoras: GridTableView
      DataSource = DS_Horas
      PostOnEdit = False
      object colHora: GridColumn
        FieldName = 'DESC_HORA'
        EditMask = '!90:00;1;_'
        OnValidate = colHoraValidate
      end
      object colDias: GridColumn
        FieldName = 'DIAS'
      end
    end
  end
  object gridUsuarios: GridControl
    object tvUsuarios: GridTableView
      DataSource = DS_Usuarios
      object colUsuario: GridColumn
        FieldName = 'USUARIO'
        Editor = ceButtonEdit
        CharCase = ecUpperCase
        OnChange = colUsuarioChange
        OnValidate = colUsuarioValidate
        OnButtonClick = colUsuarioButtonClick
      end
      object colOperacao: GridColumn
        FieldName = 'OPERACAO'
        Editor = ceLookupComboBox
        ListSource = DS_Operacoes
        KeyField = 'CODIGO'
        ListField = 'DESCRICAO'
        OnCloseUp = colOperacaoCloseUp
      end
      object colAtivo: GridColumn
        FieldName = 'ATIVO'
        CheckBox = True
        OnEditValueChanged = colAtivoEditValueChanged
      end
    end
  end
  object gridFaixas: DBGrid
    DataSource = DS_Faixas
    ReadOnly = True
  end
end
)";

// The form under test. Its handlers validate or write cells and keep what they saw in public
// members, which shows when each event fires relative to the write.
class TF_Grids : public Form {
public:
    using Form::Form;
    static void Publish(Publisher& p)
    {
        // These names must equal those in the resource text, where the columns bind their events
        // and the tables are declared.
        p.Resource("U_Grids.form", kGrids);
        p.Handler("colHoraValidate", &TF_Grids::colHoraValidate);
        p.Handler("colUsuarioChange", &TF_Grids::colUsuarioChange);
        p.Handler("colUsuarioValidate", &TF_Grids::colUsuarioValidate);
        p.Handler("colUsuarioButtonClick", &TF_Grids::colUsuarioButtonClick);
        p.Handler("colOperacaoCloseUp", &TF_Grids::colOperacaoCloseUp);
        p.Handler("colAtivoEditValueChanged", &TF_Grids::colAtivoEditValueChanged);
        p.Field("T_Horas", &TF_Grids::T_Horas);
        p.Field("T_Usuarios", &TF_Grids::T_Usuarios);
        p.Field("T_Operacoes", &TF_Grids::T_Operacoes);
        p.Field("T_Faixas", &TF_Grids::T_Faixas);
    }
    void colHoraValidate(Component*, Variant& value, std::string& errorText, bool& error)
    {
        const std::string hour = value.AsString();
        // The mask keeps its colon in the value, so "24:00" gives 24 from position 0 and 00 from
        // position 3, and is refused. The length test comes first, so a value that is not five
        // characters long is accepted without being parsed.
        error = hour.size() == 5 && (std::stoi(hour.substr(0, 2)) > 23 || std::stoi(hour.substr(3, 2)) > 59);
        // Filled in for good hours too; error alone decides whether the value is refused.
        errorText = "Atenção! Hora Inválida. Por favor verifique.";
    }
    void colUsuarioChange(Component*) { ++userChanges; }
    void colUsuarioValidate(Component*, Variant& value, std::string& errorText, bool& error)
    {
        // Keeps the value exactly as validation received it, so a test can see that upper-casing
        // happened earlier.
        seen = value.AsString();
        error = seen != "ANA" && seen != "BETO";
        errorText = "Usuário não cadastrado!";
    }
    void colUsuarioButtonClick(Component*, int)
    {
        // The button writes through the dataset itself, so it has to open the edit and post it;
        // the row ends in Browse.
        T_Usuarios->Edit();
        T_Usuarios->FieldByName("USUARIO").SetAsString("BETO");
        T_Usuarios->Post();
    }
    // Reads the field at close-up, so closedOn shows whether the picked key was already written by
    // then.
    void colOperacaoCloseUp(Component*) { closedOn = T_Usuarios->FieldByName("OPERACAO").AsString(); }
    // The switch's handler reads the row as it was before the click.
    void colAtivoEditValueChanged(Component*) { before += T_Usuarios->FieldByName("ATIVO").AsString(); }
    // The four tables are bound by name when the resource is read and are null before that.
    db::DataSet* T_Horas = nullptr;
    db::DataSet* T_Usuarios = nullptr;
    db::DataSet* T_Operacoes = nullptr;
    db::DataSet* T_Faixas = nullptr;
    int userChanges = 0;
    std::string seen, closedOn, before;
};

// Starts each test with two hour rows (DIA 1 and 2, both "17:00"), one user row (ANA, S, 0), two
// operations and an empty T_Faixas.
class Grids : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.reset(Create<TF_Grids>(nullptr));
        form->T_Horas->Open();
        for (int day : {1, 2})
            form->T_Horas->AppendRecord({Variant::Integer(day), Variant::String("17:00"), Variant::Integer(1)});
        // Appending leaves the cursor on the last row, so it is moved back to the first before the
        // tests begin.
        form->T_Horas->First();
        form->T_Usuarios->Open();
        form->T_Usuarios->AppendRecord({Variant::String("ANA"), Variant::String("S"), Variant::Integer(0)});
        form->T_Usuarios->First();
        form->T_Operacoes->Open();
        form->T_Operacoes->AppendRecord({Variant::String("S"), Variant::String("Solicitar")});
        form->T_Operacoes->AppendRecord({Variant::String("A"), Variant::String("Aprovar")});
        form->T_Faixas->Open();
        form->Show();
    }
    // The scope refers to user and so is declared after it; the form, declared last, is destroyed
    // first.
    ScriptedUser user;
    ScopedUser scope{user};
    Owned<TF_Grids> form;
};

TEST_F(Grids, AMaskedCellStaysInEditUntilTabOrEnterPostsIt)
{
    for (Word key : {VK_RETURN, VK_TAB}) {
        SCOPED_TRACE(key);
        // Row 1 is the second row, so the grid must move the cursor to DIA 2 before editing. The
        // mask puts the colon into the typed digits.
        user.Type("gridHoras:1:colHora", "1530").RunPending();
        // tvHoras sets PostOnEdit to False, so the finished cell stays unposted until the key
        // below.
        EXPECT_EQ(form->T_Horas->State(), db::DataSetState::Edit);
        EXPECT_EQ(form->T_Horas->FieldByName("DESC_HORA").AsString(), "15:30");
        EXPECT_EQ(form->T_Horas->FieldByName("DIA").AsInteger(), 2);
        user.Key("gridHoras", key).RunPending();
        EXPECT_EQ(form->T_Horas->State(), db::DataSetState::Browse);
    }
}

TEST_F(Grids, AnHourCellRefusesHoursAndMinutesOutOfRange)
{
    for (const char* typed : {"2400", "1060"}) {
        SCOPED_TRACE(typed);
        // The box is queued again in each round, since each refused value raises one of its own.
        // The field keeps the 17:00 from SetUp.
        user.ExpectBox("Atenção! Hora Inválida. Por favor verifique.", mrOk)
            .EditCell("gridHoras", 0, "colHora", typed)
            .RunPending();
        EXPECT_EQ(form->T_Horas->FieldByName("DESC_HORA").AsString(), "17:00");
    }
    user.Verify();
}

TEST_F(Grids, AButtonCellTakesUpperCaseItsValidationAndItsButton)
{
    user.Type("gridUsuarios:0:colUsuario", "beto").RunPending();
    EXPECT_EQ(form->seen, "BETO");
    EXPECT_EQ(form->T_Usuarios->FieldByName("USUARIO").AsString(), "BETO");
    // tvUsuarios leaves PostOnEdit unset, and its accepted cell is posted straight away.
    EXPECT_EQ(form->T_Usuarios->State(), db::DataSetState::Browse);

    // The accented letter checks that upper-casing covers more than plain ASCII.
    user.ExpectBox("Usuário não cadastrado!", mrOk).Type("gridUsuarios:0:colUsuario", "zé").RunPending();
    EXPECT_EQ(form->seen, "ZÉ");
    EXPECT_EQ(form->T_Usuarios->FieldByName("USUARIO").AsString(), "BETO");
    // One change for each typed text, the refused one included.
    EXPECT_EQ(form->userChanges, 2);

    // Puts ANA back, since the button writes BETO and its effect would not show on a row that
    // already held it.
    form->T_Usuarios->Edit();
    form->T_Usuarios->FieldByName("USUARIO").SetAsString("ANA");
    form->T_Usuarios->Post();
    user.Click("gridUsuarios:0:colUsuario").RunPending();
    EXPECT_EQ(form->T_Usuarios->FieldByName("USUARIO").AsString(), "BETO");
    user.Click("gridUsuarios:0:colAtivo").RunPending();  // a switch's cell is clicked as its box
    EXPECT_EQ(form->T_Usuarios->FieldByName("ATIVO").AsString(), "1");
    user.Verify();
}

TEST_F(Grids, ALookupCellWritesTheKeyOfThePickedTextAndPostsOnCloseUp)
{
    // The pick is made by DESCRICAO, while the field receives CODIGO: "Aprovar" is stored as "A".
    user.Choose("gridUsuarios:0:colOperacao", "Aprovar").RunPending();
    EXPECT_EQ(form->T_Usuarios->FieldByName("OPERACAO").AsString(), "A");
    EXPECT_EQ(form->closedOn, "A");
    EXPECT_EQ(form->T_Usuarios->State(), db::DataSetState::Browse);
    auto& view = form->Find<GridTableView>("tvUsuarios");
    // The cell translates the stored key back, so it shows the description and not "A".
    EXPECT_EQ(view.CellText(0, form->Find<GridColumn>("colOperacao")), "Aprovar");
    // No operation has this description, so the pick fails instead of writing a key.
    user.Choose("gridUsuarios:0:colOperacao", "Excluir");
    EXPECT_THROW(user.RunPending(), ScriptFailure);
    user.ClearFailures();
}

TEST_F(Grids, ACheckColumnsHandlerSeesTheRowBeforeTheClick)
{
    user.ToggleCheck("gridUsuarios", 0, "colAtivo").ToggleCheck("gridUsuarios", 0, "colAtivo").RunPending();
    // The handler saw 0 before the first click and 1 before the second, and the two clicks bring
    // the field back to 0.
    EXPECT_EQ(form->before, "01");
    EXPECT_EQ(form->T_Usuarios->FieldByName("ATIVO").AsString(), "0");
}

TEST_F(Grids, AGridWritableOnlyWhileARowIsInsertedTakesTheNewRowsCellsWithoutPostingThem)
{
    auto& grid = form->Find<DBGrid>("gridFaixas");
    // This grid declares no columns, so the mask is set on the field itself.
    form->T_Faixas->FieldByName("INICIO").EditMask = "99/99/9999";
    user.EditCell("gridFaixas", 0, "NUMERO", "7");
    EXPECT_THROW(user.RunPending(), ScriptFailure);  // read-only and no row
    user.ClearFailures();

    form->T_Faixas->Append();
    grid.SetReadOnly(false);
    // The table has no stored record yet; the single row is the one being inserted.
    EXPECT_EQ(grid.RowCount(), 1);
    user.EditCell("gridFaixas", 0, "NUMERO", "7").EditCell("gridFaixas", 0, "INICIO", "05032026").RunPending();
    // Filling both cells leaves the row in Insert, so the form's code decides when to post it.
    EXPECT_EQ(form->T_Faixas->State(), db::DataSetState::Insert);
    EXPECT_EQ(grid.CellText(0, 0), "7");
    form->T_Faixas->Post();
    grid.SetReadOnly(true);
    EXPECT_EQ(form->T_Faixas->RecordCount(), 1);
    EXPECT_EQ(form->T_Faixas->FieldByName("NUMERO").AsInteger(), 7);
    // The typed digits 05032026 are day, month and year, stored as a whole number of days.
    EXPECT_NEAR(form->T_Faixas->FieldByName("INICIO").AsFloat(), 46086, 1e-9);
    EXPECT_EQ(grid.RowCount(), 1);
}

// While a row is inserted the grid still shows the others, and the new row where it goes in.
TEST_F(Grids, ARowBeingInsertedIsShownAmongTheOthersAndPostedWhenTheUserLeavesIt)
{
    auto& faixas = form->Find<DBGrid>("gridFaixas");
    // INICIO is left empty, as these rows are told apart by NUMERO alone.
    for (int numero : {1, 2}) form->T_Faixas->AppendRecord({Variant::Integer(numero), Variant()});
    form->T_Faixas->Append();
    // Two stored rows plus the one being appended, which comes after them.
    ASSERT_EQ(faixas.RowCount(), 3);
    EXPECT_EQ(faixas.CellText(0, 0), "1");
    EXPECT_EQ(faixas.CellText(1, 0), "2");
    form->T_Faixas->Cancel();

    auto& view = form->Find<GridTableView>("tvUsuarios");
    auto& usuario = form->Find<GridColumn>("colUsuario");
    form->T_Usuarios->First();
    // Insert places the new row before the current one. With the cursor on the first row, the new
    // row becomes row 0 and ANA moves down to row 1.
    form->T_Usuarios->Insert();
    ASSERT_EQ(view.DisplayRowCount(), 2);
    EXPECT_EQ(view.FocusedRow(), 0);
    EXPECT_EQ(view.CellText(1, usuario), "ANA");
    user.Type("gridUsuarios:0:colUsuario", "beto").Choose("gridUsuarios:0:colOperacao", "Aprovar").RunPending();
    EXPECT_EQ(form->T_Usuarios->State(), db::DataSetState::Insert) << "each cell of a new row waits for the others";
    EXPECT_EQ(view.CellText(0, usuario), "BETO");
    EXPECT_EQ(view.CellText(0, form->Find<GridColumn>("colOperacao")), "Aprovar");
    EXPECT_EQ(view.CellText(1, usuario), "ANA");
    // Tab on the grid leaves the new row, and that posts both of its cells together.
    user.Key("gridUsuarios", VK_TAB).RunPending();
    EXPECT_EQ(form->T_Usuarios->State(), db::DataSetState::Browse);
    EXPECT_EQ(form->T_Usuarios->RecordCount(), 2);
    EXPECT_EQ(view.DisplayRowCount(), 2);
    EXPECT_EQ(view.CellText(0, usuario), "BETO");
    // The posted row must appear once: two records give two bookmarks, with no leftover entry from
    // the insertion.
    EXPECT_EQ(view.ShownBookmarks().size(), 2U);
    form->T_Usuarios->Insert();
    form->T_Usuarios->Cancel();
    EXPECT_EQ(view.DisplayRowCount(), 2) << "a cancelled new row leaves";
}

}  // namespace
