/*
 * Drives the data-aware controls of a settings form with scripted input and checks what reaches a
 * one-row memory table. The fixture builds the form from resource text, adds the row and shows the
 * form. Its tests then queue steps on the ScriptedUser, run them with RunPending, and read the
 * field, the control and the traces kept by the form's handlers. Checks therefore follow
 * RunPending, while expected boxes are queued ahead of the step that raises them. The last tests
 * need no form and cover folder choice, colour names and cell paths.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/InputRefusal.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::ui;
using db::Variant;

namespace {

// A parameter row edited by the data-aware controls of a settings editor.
constexpr std::string_view kSettings = R"(
object F_Settings: TF_Settings
  object MainTable: MemTable
    FieldDefs = ('AMBIENTE:String:1' 'DIAS:Integer' 'INICIO:DateTime' 'HORA:DateTime' 'VALOR:Float' 'MODO:String:1')
  end
  object dsMainTable: DataSource
    DataSet = MainTable
  end
  object rgAmbiente: DBRadioGroup
    DataSource = dsMainTable
    DataField = 'AMBIENTE'
    Items = ('1 - Produção' '2 - Homologação')
    Values = ('1' '2')
    OnClick = rgAmbienteClick
  end
  object edtDias: DBSpinEdit
    DataSource = dsMainTable
    DataField = 'DIAS'
  end
  object edtInicio: DBDateEdit
    DataSource = dsMainTable
    DataField = 'INICIO'
  end
  object edtHora: DBTimeEdit
    DataSource = dsMainTable
    DataField = 'HORA'
  end
  object tabDatas: TabControl
    Tabs = ('Geral')
    OnChanging = tabDatasChanging
    OnChange = tabDatasChange
  end
  object VG: DBVerticalGrid
    DataSource = dsMainTable
    object VG_MODO: VerticalGridRow
      Caption = 'Modo'
      FieldName = 'MODO'
      Editor = reRadioGroup
      Items = ('Antes=A' 'Depois=D')
    end
    object VG_DIAS: VerticalGridRow
      Caption = 'Dias'
      FieldName = 'DIAS'
      Editor = reSpinEdit
      MinValue = 1
      MaxValue = 30
      OnChange = VG_DIASChange
      OnValidate = VG_DIASValidate
    end
    object VG_INICIO: VerticalGridRow
      Caption = 'Início'
      FieldName = 'INICIO'
      Editor = reDateEdit
    end
    object VG_HORA: VerticalGridRow
      Caption = 'Hora'
      FieldName = 'HORA'
      Editor = reTimeEdit
    end
    object VG_VALOR: VerticalGridRow
      Caption = 'Valor'
      FieldName = 'VALOR'
      Editor = reCurrencyEdit
      DisplayFormat = '0.00'
    end
  end
end
)";

// The form under test. Its handlers record what they saw in public members, so a test can tell
// from them whether, how often and in what order an event fired.
class TF_Settings : public Form {
public:
    using Form::Form;
    static void Publish(Publisher& p)
    {
        // The strings passed to Handler and Field have to match the names used in the resource
        // text, because binding goes by name and not by the C++ identifier.
        p.Resource("U_Settings.form", kSettings);
        p.Handler("rgAmbienteClick", &TF_Settings::rgAmbienteClick);
        p.Handler("tabDatasChanging", &TF_Settings::tabDatasChanging);
        p.Handler("tabDatasChange", &TF_Settings::tabDatasChange);
        p.Handler("VG_DIASChange", &TF_Settings::VG_DIASChange);
        p.Handler("VG_DIASValidate", &TF_Settings::VG_DIASValidate);
        p.Field("MainTable", &TF_Settings::MainTable);
    }
    // What the handler sees: the field's value at each click.
    void rgAmbienteClick(Component*) { clicks += MainTable->FieldByName("AMBIENTE").AsString(); }
    // The control asks before it moves; setting allow to false keeps the present tab and
    // suppresses OnChange.
    void tabDatasChanging(Component*, bool& allow) { allow = !lockTabs; }
    // The cast relies on this handler being bound to a TabControl alone. Indexes are appended as
    // digits, so moves to tabs 1 and 2 would read "12".
    void tabDatasChange(Component* Sender) { changes += std::to_string(static_cast<TabControl*>(Sender)->TabIndex()); }
    void VG_DIASChange(Component*) { ++dayChanges; }
    // Thirteen is refused with the handler's own text.
    void VG_DIASValidate(Component*, Variant& value, std::string& errorText, bool& error)
    {
        // Returning early leaves errorText and error as the caller passed them, which accepts the
        // value.
        if (value.AsString() != "13") return;
        errorText = "Dia não permitido";
        error = true;
    }
    // Both strings grow and are not reset between steps, so an unchanged string proves that no
    // further event came.
    std::string clicks, changes;
    bool lockTabs = false;
    int dayChanges = 0;
    // Null until the resource is read, then bound to the component of the same name.
    db::DataSet* MainTable = nullptr;
};

// Gives each test a fresh form whose table holds one row: AMBIENTE "2", DIAS 5, MODO "A" and the
// other fields null.
class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.reset(Create<TF_Settings>(nullptr));
        form->MainTable->Open();
        // Values go by position, in the order of FieldDefs. The table is opened first because a
        // closed one has no rows to append to.
        form->MainTable->AppendRecord({Variant::String("2"), Variant::Integer(5), Variant::Null(), Variant::Null(),
                                       Variant::Null(), Variant::String("A")});
        form->Show();
    }
    db::Field& F(const char* name) { return form->MainTable->FieldByName(name); }
    // Members are destroyed in reverse order, so the form goes first, then the scope, and last the
    // user that the scope refers to.
    ScriptedUser user;
    ScopedUser scope{user};
    Owned<TF_Settings> form;
};

TEST_F(Settings, ARadioGroupShowsTheRowsValueAndOnlyAUsersPickWritesAndClicks)
{
    auto& group = form->Find<DBRadioGroup>("rgAmbiente");
    // The row holds "2", which is the second entry of Values, hence index 1.
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(form->clicks, "");  // showing the row is no click

    user.Choose("rgAmbiente", "1 - Produção").RunPending();
    EXPECT_EQ(F("AMBIENTE").AsString(), "1");
    EXPECT_EQ(form->clicks, "1");  // the handler sees the value already written
    // The pick puts the row into edit but does not post it, which is why the Cancel below can
    // bring "2" back.
    EXPECT_EQ(form->MainTable->State(), db::DataSetState::Edit);

    form->MainTable->Cancel();
    EXPECT_EQ(group.ItemIndex(), 1);
    F("AMBIENTE").Owner().Edit();
    F("AMBIENTE").SetAsString("9");  // a value no item stands for selects none
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(form->clicks, "1");

    // A read-only group turns the user's pick into a script failure instead of ignoring it.
    group.SetReadOnly(true);
    user.Choose("rgAmbiente", "2 - Homologação");
    EXPECT_THROW(user.RunPending(), ScriptFailure);
    user.ClearFailures();
    user.Choose("rgAmbiente", "3 - Outro");
    EXPECT_THROW(user.RunPending(), ScriptFailure);
    user.ClearFailures();
}

TEST_F(Settings, SpinDateAndTimeEditsStoreWhatIsTypedAndBlanksAsNull)
{
    struct Case {
        const char* edit;
        const char* typed;
        const char* field;
        Variant stored;
    };
    // Dates are whole days and times are fractions of a day: 15:30 is 15/24 + 30/1440, about
    // 0.6458. Digits are typed without separators. The last case keeps midnight, a stored 0, apart
    // from a blank, which is null.
    const Case cases[] = {
        {"edtDias", "12", "DIAS", Variant::Integer(12)},
        {"edtDias", "", "DIAS", Variant::Null()},
        {"edtInicio", "05032026", "INICIO", Variant::DateTime(46086)},
        {"edtHora", "1530", "HORA", Variant::DateTime(15 / 24.0 + 30 / 1440.0)},
        {"edtHora", "0000", "HORA", Variant::DateTime(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " \"" + c.typed + "\"");
        auto& edit = form->Find<CustomEdit>(c.edit);
        form->MainTable->Edit();
        // Starts the field from the opposite of the expected result: 3 when a blank should clear
        // it, null when a value should arrive. A value left by the round before therefore cannot
        // pass the check.
        F(c.field).SetValue(std::string_view(c.typed).empty() ? Variant::Integer(3) : Variant::Null());
        // An empty string gives Type no characters to send, so the box is emptied by a custom step
        // after it has taken the focus.
        if (std::string_view(c.typed).empty())
            user.Focus(c.edit).Do("empty the box", [&edit](Form&) { edit.SetText({}); });
        else
            user.Type(c.edit, c.typed);
        // Focus moves to another control so that the edit is left, and its text stored, before the
        // field is read.
        user.Focus("rgAmbiente").RunPending();
        if (c.stored.IsNull()) {
            EXPECT_TRUE(F(c.field).IsNull());
        } else {
            // Day fractions are not exact in binary; 1e-9 of a day is under a tenth of a
            // millisecond.
            EXPECT_NEAR(F(c.field).AsFloat(), c.stored.AsFloat(), 1e-9);
        }
    }
    form->MainTable->Post();
    EXPECT_EQ(form->Find<DBTimeEdit>("edtHora").Text(), "00:00");
    EXPECT_EQ(form->Find<DBDateEdit>("edtInicio").Text(), "05/03/2026");
}

TEST_F(Settings, ATimeEditRefusesHoursAndMinutesOutOfRange)
{
    // One case breaks the hour (24) and the other the minute (60), so each limit is tested by
    // itself.
    for (const char* typed : {"2400", "1060"}) {
        SCOPED_TRACE(typed);
        user.Type("edtHora", typed).Focus("rgAmbiente");
        EXPECT_THROW(user.RunPending(), std::invalid_argument);
        EXPECT_TRUE(F("HORA").IsNull());
        auto& edit = form->Find<DBTimeEdit>("edtHora");  // the refusal keeps the focus there
        // Clears the refused text and puts the caret at the start, so the next round types into an
        // empty box.
        edit.SetText({});
        edit.SetSelStart(0);
    }
    // An unfilled mask position counts as zero, so "1_:3_" reads as 10:30, or 0.4375 of a day.
    // Text with no digits gives no time at all.
    const std::pair<const char*, std::optional<double>> parsed[] = {
        {"23:59", 23 / 24.0 + 59 / 1440.0}, {"24:00", std::nullopt}, {"10:60", std::nullopt},
        {"1_:3_", 10 / 24.0 + 30 / 1440.0}, {"ab:cd", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, time] : parsed) {
        SCOPED_TRACE(text);
        const auto got = ParseTimeOfDay(text);
        // An assertion rather than an expectation, because got is dereferenced below when a time
        // is expected.
        ASSERT_EQ(got.has_value(), time.has_value());
        if (time) {
            EXPECT_NEAR(*got, *time, 1e-12);
        }
    }
    EXPECT_EQ(FormatTimeOfDay(15 / 24.0 + 30 / 1440.0), "15:30");  // not 15:29 of an inexact fraction
}

TEST_F(Settings, TabsAddedAtRunTimeAreSelectedByCodeQuietlyAndByTheUserThroughTheEvents)
{
    auto& tabs = form->Find<TabControl>("tabDatas");
    EXPECT_EQ(tabs.TabIndex(), 0);
    tabs.Tabs().Add("Norte");
    tabs.Tabs().Insert(1, "Centro");
    // The tabs are now Geral, Centro, Norte, so index 2 is Norte. Selecting it from code raises
    // neither tab event's trace.
    tabs.SetTabIndex(2);
    EXPECT_EQ(form->changes, "");

    user.SelectTab("tabDatas", "Centro").RunPending();
    EXPECT_EQ(tabs.TabIndex(), 1);
    EXPECT_EQ(form->changes, "1");

    // With the lock on, OnChanging refuses the move: the index stays 1 and changes gains no second
    // digit.
    form->lockTabs = true;
    user.SelectTab("tabDatas", "Geral").RunPending();
    EXPECT_EQ(tabs.TabIndex(), 1);
    EXPECT_EQ(form->changes, "1");

    tabs.Tabs().Clear();
    EXPECT_EQ(tabs.TabIndex(), -1);
    // The lock is still on, but the step above showed that a refused move does not throw, so this
    // failure comes from the missing tab.
    user.SelectTab("tabDatas", "Geral");
    EXPECT_THROW(user.RunPending(), ScriptFailure);
    user.ClearFailures();
}

TEST_F(Settings, VerticalGridRowsOfEachKindTakeTheirTextAndShowTheirValue)
{
    struct Case {
        const char* row;
        const char* typed;
        const char* field;
        Variant stored;
        const char* shown;
    };
    // MODO shows the part before '=' and stores the part after it. The currency row takes a
    // decimal comma, and its '0.00' format pads 12,5 to "12,50". An emptied currency row stores
    // null, not zero.
    const Case cases[] = {
        {"VG_MODO", "Depois", "MODO", Variant::String("D"), "Depois"},
        {"VG_DIAS", "7", "DIAS", Variant::Integer(7), "7"},
        {"VG_DIAS", "45", "DIAS", Variant::Integer(30), "30"},  // bounded by MaxValue
        {"VG_INICIO", "01/02/2026", "INICIO", Variant::DateTime(46054), "01/02/2026"},
        {"VG_HORA", "07:05", "HORA", Variant::DateTime(7 / 24.0 + 5 / 1440.0), "07:05"},
        {"VG_VALOR", "12,5", "VALOR", Variant::Double(12.5), "12,50"},
        {"VG_VALOR", "", "VALOR", Variant::Null(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " \"" + c.typed + "\"");
        // Unlike the separate edits above, a grid row stores its text within the typing step: the
        // test neither calls Edit nor moves the focus.
        user.Type(c.row, c.typed).RunPending();
        // Null is tested first and text second, leaving the numeric comparison to integers, dates
        // and doubles.
        if (c.stored.IsNull()) {
            EXPECT_TRUE(F(c.field).IsNull());
        } else if (c.stored.IsText()) {
            EXPECT_EQ(F(c.field).AsString(), c.stored.AsString());
        } else {
            EXPECT_NEAR(F(c.field).AsFloat(), c.stored.AsFloat(), 1e-9);
        }
        EXPECT_EQ(form->Find<VerticalGridRow>(c.row).DisplayText(), c.shown);
    }
    // Refused in Portuguese, naming the row by its caption.
    for (const char* refused : {"24:00", "ab"}) {
        user.Type("VG_HORA", refused);
        try {
            user.RunPending();
            ADD_FAILURE() << refused << " was taken";
        } catch (const InputRefused& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("\"Hora\" não aceita '") + refused + "': digite uma hora (hh:mm, de 00:00 a 23:59).");
        }
    }
}

TEST_F(Settings, ARowsValidationRefusesWithItsTextAndLeavesTheField)
{
    user.ExpectBox("Dia não permitido", mrOk).Type("VG_DIAS", "13").RunPending();
    EXPECT_EQ(F("DIAS").AsInteger(), 5);
    // OnChange fires for the refused 13 as well, so it counts typing and not stored values; DIAS
    // keeps the 5 from SetUp.
    EXPECT_EQ(form->dayChanges, 1);
    EXPECT_EQ(user.Boxes().at(0).request.kind, mtError);
    user.Type("VG_DIAS", "14").RunPending();
    EXPECT_EQ(F("DIAS").AsInteger(), 14);
    EXPECT_EQ(form->dayChanges, 2);
    user.Verify();
}

TEST(FolderChooserTest, TheAnswerIsAFolderThatExistsOrIsCreatedWhenTheChooserOffersIt)
{
    // The process id keeps test runs that happen at the same time out of each other's folders.
    const auto base = std::filesystem::temp_directory_path() / ("vorda-folders-" + std::to_string(getpid()));
    std::filesystem::create_directories(base);
    // Neither "nova" nor "pasta" exists yet, so accepting this answer means creating two levels.
    const std::string existing = base.string(), fresh = (base / "nova" / "pasta").string();
    ScriptedUser user;
    ScopedUser scope(user);
    // Answers are used up in order, one for each SelectDirectory call below; the final nullopt
    // stands for a cancelled dialog.
    user.ExpectFileDialog(existing).ExpectFileDialog(fresh).ExpectFileDialog((base / "outra").string());
    user.ExpectFileDialog(std::nullopt);

    // The argument works both ways: it supplies the dialog's starting folder and receives the
    // choice. When the call returns false it keeps its former value.
    std::string folder = "/tmp";
    EXPECT_TRUE(SelectDirectory("Destino", "", folder));
    EXPECT_EQ(folder, existing);
    EXPECT_EQ(user.Dialogs().at(0).request.kind, FileDialogRequest::Kind::Folder);
    EXPECT_EQ(user.Dialogs().at(0).request.initialDir, "/tmp");
    EXPECT_TRUE(user.Dialogs().at(0).request.createFolder);

    EXPECT_TRUE(SelectDirectory("Destino", "", folder));
    EXPECT_EQ(folder, fresh);
    EXPECT_TRUE(std::filesystem::is_directory(fresh));

    EXPECT_FALSE(SelectDirectory("Destino", "", folder, false));  // may not be created: nothing chosen
    EXPECT_FALSE(std::filesystem::exists(base / "outra"));
    EXPECT_EQ(folder, fresh);
    EXPECT_FALSE(SelectDirectory("Destino", "", folder));  // cancelled
    EXPECT_EQ(folder, fresh);
    user.Verify();
    // A failed EXPECT does not end the test, so this clean-up still runs after one.
    std::filesystem::remove_all(base);
}

TEST(ColorsTest, TheMenuColourIsASystemColourByName)
{
    // Both directions are checked, so the name survives a round trip through the colour value.
    EXPECT_EQ(ParseColor("clMenu"), colors::Menu);
    EXPECT_EQ(ColorName(colors::Menu), "clMenu");
}

TEST(CellPathTest, AScriptNamesACellAsGridRowAndColumn)
{
    const auto cell = ParseCellPath("cxGrid:2:DESC_ATE_HORARIO");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->grid, "cxGrid");
    EXPECT_EQ(cell->row, 2);
    EXPECT_EQ(cell->column, "DESC_ATE_HORARIO");
    // In turn: no colons, a dotted name, a row that is not a number, an empty grid, an empty
    // column, and a missing third part.
    for (const char* notACell : {"B_Grava", "F.B_Grava", "grid:x:col", ":1:col", "grid:1:", "grid:1"})
        EXPECT_FALSE(ParseCellPath(notACell)) << notACell;
}

}  // namespace
