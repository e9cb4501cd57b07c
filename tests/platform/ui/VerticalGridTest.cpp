/*
 * Edits a record through the rows of a vertical grid and checks that each editor writes its own
 * field. A switch row's change event unlocks the row nested under it, so the script must expand
 * the grid, then toggle the switch, then edit the sub-row. Edits tried before that have to fail.
 */
#include <gtest/gtest.h>

#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::ui;
using db::Variant;

namespace {

// The sub-row starts with Editing off and the locked style because the test's record starts with
// the switch at "0"; the two must agree, as the handler runs only on a change. Items pair the text
// shown with the value stored: choosing Balança writes B.
constexpr std::string_view kEditor = R"(
object F_Editor: TF_Editor
  object MainTable: MemTable
    FieldDefs = ('TRAVA_DATA:String:1' 'LIMITE_DIAS:Integer' 'TIPO_EXPEDICAO:String:1')
  end
  object dsMainTable: DataSource
    DataSet = MainTable
  end
  object VG: DBVerticalGrid
    DataSource = dsMainTable
    object CategoryRow1: VerticalGridRow
      Category = True
      Caption = 'Expedição'
      Expanded = False
      object VG_TRAVA: VerticalGridRow
        Caption = 'Trava data de validade'
        FieldName = 'TRAVA_DATA'
        Editor = reCheckBox
        OnEditValueChanged = VG_TRAVAEditValueChanged
        object VG_LIMITE: VerticalGridRow
          Caption = 'Limite de dias'
          FieldName = 'LIMITE_DIAS'
          Editing = False
          ContentStyle = 'cxStyle3'
        end
      end
      object VG_TIPO: VerticalGridRow
        Caption = 'Tipo'
        FieldName = 'TIPO_EXPEDICAO'
        Editor = reComboBox
        Items = ('Leitor=L' 'Balança=B')
      end
    end
  end
end
)";

class TF_Editor : public Form {
public:
    using Form::Form;
    static void Publish(Publisher& p)
    {
        p.Resource("U_Editor.form", kEditor);
        p.Handler("VG_TRAVAEditValueChanged", &TF_Editor::VG_TRAVAEditValueChanged);
        p.Field("VG_LIMITE", &TF_Editor::VG_LIMITE);
        p.Field("MainTable", &TF_Editor::MainTable);
    }
    // A sub-level is editable only while its switch is on.
    void VG_TRAVAEditValueChanged(Component*)
    {
        // This reads the field, not the row, so it relies on the new value being in the field
        // before the event fires. Anything but "1", a null included, counts as off.
        const bool on = MainTable->FieldByName("TRAVA_DATA").AsString() == "1";
        VG_LIMITE->SetEditing(on);
        VG_LIMITE->SetContentStyle(on ? "cxStyle2" : "cxStyle3");
    }
    VerticalGridRow* VG_LIMITE = nullptr;
    db::DataSet* MainTable = nullptr;
};

TEST(VerticalGridTest, SwitchesUnlockTheirSubRowsAndEveryEditorWritesItsField)
{
    ScriptedUser user;
    ScopedUser scope(user);
    Owned<TF_Editor> form(Create<TF_Editor>(nullptr));
    form->MainTable->Open();
    form->MainTable->AppendRecord({Variant::String("0"), Variant::Null(), Variant::String("L")});
    form->Show();
    auto& grid = form->Find<DBVerticalGrid>("VG");
    EXPECT_EQ(grid.VisibleRows().size(), 1u);  // the category starts collapsed

    // The row lies inside the collapsed category, so it cannot be reached yet.
    user.EditRow("VG_LIMITE", "5");
    EXPECT_THROW(user.RunPending(), ScriptFailure);
    grid.FullExpand();
    // The category and its three nested rows.
    EXPECT_EQ(grid.VisibleRows().size(), 4u);
    user.EditRow("VG_LIMITE", "5");
    EXPECT_THROW(user.RunPending(), ScriptFailure);  // locked while the switch is off

    // The two failures above were expected; kept, they would make the final Verify throw.
    user.ClearFailures();
    user.ToggleRow("VG_TRAVA").EditRow("VG_LIMITE", "5").ChooseRow("VG_TIPO", "Balança").RunPending();
    // The values are in the record but not posted, so the data set is still editing.
    EXPECT_EQ(form->MainTable->State(), db::DataSetState::Edit);
    EXPECT_EQ(form->MainTable->FieldByName("TRAVA_DATA").AsString(), "1");
    EXPECT_EQ(form->MainTable->FieldByName("LIMITE_DIAS").AsInteger(), 5);
    EXPECT_EQ(form->MainTable->FieldByName("TIPO_EXPEDICAO").AsString(), "B");
    EXPECT_EQ(form->VG_LIMITE->ContentStyle(), "cxStyle2");
    EXPECT_EQ(form->Find<VerticalGridRow>("VG_TRAVA").DisplayText(), "Sim");
    EXPECT_EQ(form->Find<VerticalGridRow>("VG_TIPO").DisplayText(), "Balança");
    EXPECT_EQ(grid.FocusedRow()->Name(), "VG_TIPO");
    user.Verify();
}

}  // namespace
