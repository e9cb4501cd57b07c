// A user script reaches the data-aware editors through the same actions as the other controls:
// choose on a radio group and on a vertical grid's row, type into a row and a cell, choose in a
// look-up cell, tab on a tab control, the folder chooser answered by a file line, and a key on a
// row (its click key opens its button, other keys do not).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "host/ScriptRunner.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::host {
namespace {

using db::Variant;

// Field order in each FieldDefs matters, because AppendRecord below passes its values by position.
// The editors show one text and store another: rgAmbiente pairs Items with Values by index, so "1
// - Produção" stores '1', while VG_MODO writes the pair inline, so "Depois" stores 'D'. The names
// in OnClick and OnButtonClick must match the handlers registered in Publish.
constexpr std::string_view kTela = R"(
object F_Tela: TF_Tela
  object MT: MemTable
    FieldDefs = ('AMBIENTE:String:1' 'DIAS:Integer' 'MODO:String:1' 'PASTA:String:200' 'BUSCAS:Integer')
  end
  object DS: DataSource
    DataSet = MT
  end
  object MT_Horas: MemTable
    FieldDefs = ('DESC_HORA:String:5' 'OPERACAO:String:1')
  end
  object DS_Horas: DataSource
    DataSet = MT_Horas
  end
  object MT_Ops: MemTable
    FieldDefs = ('CODIGO:String:1' 'DESCRICAO:String:20')
  end
  object DS_Ops: DataSource
    DataSet = MT_Ops
  end
  object rgAmbiente: DBRadioGroup
    DataSource = DS
    DataField = 'AMBIENTE'
    Items = ('1 - Produção' '2 - Homologação')
    Values = ('1' '2')
  end
  object tabDatas: TabControl
    Tabs = ('Geral' 'Norte')
  end
  object gridHoras: GridControl
    object tvHoras: GridTableView
      DataSource = DS_Horas
      PostOnEdit = False
      object colHora: GridColumn
        FieldName = 'DESC_HORA'
        EditMask = '!90:00;1;_'
      end
      object colOperacao: GridColumn
        FieldName = 'OPERACAO'
        Editor = ceLookupComboBox
        ListSource = DS_Ops
        KeyField = 'CODIGO'
        ListField = 'DESCRICAO'
      end
    end
  end
  object VG: DBVerticalGrid
    DataSource = DS
    object VG_DIAS: VerticalGridRow
      FieldName = 'DIAS'
      Editor = reSpinEdit
    end
    object VG_MODO: VerticalGridRow
      FieldName = 'MODO'
      Editor = reRadioGroup
      Items = ('Antes=A' 'Depois=D')
    end
    object VG_BUSCA: VerticalGridRow
      FieldName = 'BUSCAS'
      Editor = reButtonEdit
      Buttons = 1
      ClickKey = 'F3'
      OnButtonClick = VG_BUSCAButtonClick
    end
  end
  object B_Pasta: Button
    OnClick = B_PastaClick
  end
end
)";

class TF_Tela : public ui::Form {
public:
    using Form::Form;
    static void Publish(ui::Publisher& p)
    {
        // The strings registered here tie the resource text to the class: each handler name is one
        // that an event in kTela refers to, and each field name is an object there whose pointer
        // the test uses after creation. Renaming an object in kTela means renaming it here too.
        p.Resource("U_Tela.form", kTela);
        p.Handler("B_PastaClick", &TF_Tela::B_PastaClick);
        p.Handler("VG_BUSCAButtonClick", &TF_Tela::VG_BUSCAButtonClick);
        p.Field("MT", &TF_Tela::MT);
        p.Field("MT_Horas", &TF_Tela::MT_Horas);
        p.Field("MT_Ops", &TF_Tela::MT_Ops);
    }
    void B_PastaClick(ui::Component*)
    {
        std::string folder;
        // When the chooser returns false the handler leaves before touching PASTA, so the field
        // keeps its earlier value.
        if (!ui::SelectDirectory("Destino", "/", folder)) return;
        MT->FieldByName("PASTA").SetAsString(folder);
    }
    void VG_BUSCAButtonClick(ui::Component*, int)
    {
        db::Field& buscas = MT->FieldByName("BUSCAS");
        MT->Edit();
        // Adding to the stored number, rather than setting a flag, lets the test tell a single
        // click from repeated ones.
        buscas.SetAsInteger(buscas.AsInteger() + 1);
    }
    db::DataSet* MT = nullptr;
    db::DataSet* MT_Horas = nullptr;
    db::DataSet* MT_Ops = nullptr;
};

TEST(ScriptEditores, EveryEditorIsReachedThroughTheScriptsActions)
{
    // The process id keeps parallel runs apart. Nothing in the test creates this path, so its
    // existence at the end can be credited to the chooser.
    const auto folder = std::filesystem::temp_directory_path() / ("vorda-script-" + std::to_string(getpid())) / "nfe";
    ui::Owned<TF_Tela> form(ui::Create<TF_Tela>(nullptr));
    form->MT->Open();
    // Values follow the FieldDefs order: AMBIENTE, DIAS, MODO, PASTA, BUSCAS. Each start value
    // differs from the one expected at the end (DIAS goes from 1 to 7, for example), so an action
    // that does nothing makes its check fail.
    form->MT->AppendRecord(
        {Variant::String("2"), Variant::Integer(1), Variant::String("A"), Variant::Null(), Variant::Integer(0)});
    form->MT_Horas->Open();
    form->MT_Horas->AppendRecord({Variant::String("17:00"), Variant::String("S")});
    form->MT_Ops->Open();
    // These rows feed the look-up of colOperacao: the script picks by DESCRICAO, and the cell
    // receives CODIGO, so "Aprovar" turns the starting "S" into "A".
    form->MT_Ops->AppendRecord({Variant::String("S"), Variant::String("Solicitar")});
    form->MT_Ops->AppendRecord({Variant::String("A"), Variant::String("Aprovar")});

    // Order matters here. The file line comes before the press that opens the folder chooser, so
    // the answer is ready when the dialog asks. The close comes last because ShowModal holds the
    // callback until the form is closed. Grid targets read as grid, row from zero, column.
    const auto actions = ParseUserScript(
        "show modal\n"
        "choose rgAmbiente 1 - Produção\n"
        "type VG_DIAS 7\n"
        "choose VG_MODO Depois\n"
        "tab tabDatas Norte\n"
        "type gridHoras:0:colHora 1530\n"
        "key Enter\n"
        "choose gridHoras:0:colOperacao Aprovar\n"
        "key Tab\n"
        "key F3 VG_BUSCA\n"
        "key Shift+F3 VG_BUSCA\n"
        "key F4 VG_BUSCA\n"
        "file " +
        folder.string() +
        "\n"
        "press B_Pasta\n"
        "close F_Tela\n");
    std::vector<std::string> log;
    // The lambda holds a reference to log, so log has to be declared before user and outlive it.
    ScriptUser user([&log](const std::string& line) { log.push_back(line); });
    ui::ScopedUser scope(user);
    // The form is shown inside the callback, so the actions play while ShowModal is running, and
    // the checks below see the data after the window has closed.
    EXPECT_TRUE(PlayScript(
        [&form](bool) {
            form->ShowModal();
            return true;
        },
        actions, user));
    user.Verify();
    EXPECT_EQ(form->MT->FieldByName("AMBIENTE").AsString(), "1");
    EXPECT_EQ(form->MT->FieldByName("DIAS").AsInteger(), 7);
    EXPECT_EQ(form->MT->FieldByName("MODO").AsString(), "D");
    // Three keys were sent to VG_BUSCA but only plain F3 equals its ClickKey. Shift+F3 and F4 must
    // leave the counter alone, so it goes from 0 to 1 and not to 2 or 3.
    EXPECT_EQ(form->MT->FieldByName("BUSCAS").AsInteger(), 1);
    // TabIndex counts from zero, and "Norte" is the second entry in Tabs.
    EXPECT_EQ(form->Find<ui::TabControl>("tabDatas").TabIndex(), 1);
    // The script types only the digits 1530; the column's edit mask supplies the colon in the
    // stored text.
    EXPECT_EQ(form->MT_Horas->FieldByName("DESC_HORA").AsString(), "15:30");
    EXPECT_EQ(form->MT_Horas->FieldByName("OPERACAO").AsString(), "A");
    // The column edits must end up posted, although the view has PostOnEdit = False; a row still
    // pending would leave the dataset in an edit state.
    EXPECT_EQ(form->MT_Horas->State(), db::DataSetState::Browse);
    EXPECT_EQ(form->MT->FieldByName("PASTA").AsString(), folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));  // the chooser created it
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "file dialog: folder \"Destino\" (create folder) -> \"" + folder.string() + "\""),
              log.end());
    // Removing the parent takes away both "nfe" and the per-process directory above it.
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace vorda::host
