/*
 * Finds the description of a built-in component class by its name. The first call fills a list of
 * descriptions and then an index over it, both kept as function statics; later calls only search
 * the index. A class missing from the list cannot be found here, even if it has a StaticInfo of
 * its own, so a new class needs an entry.
 */
#include <initializer_list>

#include "platform/text/TextHash.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::ui {

// Every class of the model that a form resource can name.
const ClassInfo* FindBuiltinClass(std::string_view name)
{
    // Built at the first call, not at program load, so it does not depend on the order in which
    // other files' globals are set up. The array behind a static initializer_list lives as long as
    // the list does. Only addresses are kept, so StaticInfo() must return an object that stays in
    // place.
    static const std::initializer_list<const ClassInfo*> classes{
        &Component::StaticInfo(),
        &Control::StaticInfo(),
        &WinControl::StaticInfo(),
        &Form::StaticInfo(),
        &DataModule::StaticInfo(),
        &Label::StaticInfo(),
        &Edit::StaticInfo(),
        &Memo::StaticInfo(),
        &RichEdit::StaticInfo(),
        &Button::StaticInfo(),
        &CheckBox::StaticInfo(),
        &RadioButton::StaticInfo(),
        &ComboBox::StaticInfo(),
        &GroupBox::StaticInfo(),
        &Panel::StaticInfo(),
        &ToolBar::StaticInfo(),
        &SpeedButton::StaticInfo(),
        &RadioGroup::StaticInfo(),
        &Image::StaticInfo(),
        &Bevel::StaticInfo(),
        &ProgressBar::StaticInfo(),
        &SpinEdit::StaticInfo(),
        &PageControl::StaticInfo(),
        &TabSheet::StaticInfo(),
        &MenuItem::StaticInfo(),
        &PopupMenu::StaticInfo(),
        &OpenDialog::StaticInfo(),
        &SaveDialog::StaticInfo(),
        &MaskEdit::StaticInfo(),
        &DateEdit::StaticInfo(),
        &TimeEdit::StaticInfo(),
        &TabControl::StaticInfo(),
        &DatabaseComponent::StaticInfo(),
        &QueryComponent::StaticInfo(),
        &MemTableComponent::StaticInfo(),
        &DataSourceComponent::StaticInfo(),
        &UpdateSQLComponent::StaticInfo(),
        &DBEdit::StaticInfo(),
        &DBMemo::StaticInfo(),
        &DBCheckBox::StaticInfo(),
        &DBLookupComboBox::StaticInfo(),
        &DBText::StaticInfo(),
        &DBRadioGroup::StaticInfo(),
        &DBSpinEdit::StaticInfo(),
        &DBDateEdit::StaticInfo(),
        &DBTimeEdit::StaticInfo(),
        &DBGrid::StaticInfo(),
        &DBGridColumn::StaticInfo(),
        &GridControl::StaticInfo(),
        &GridTableView::StaticInfo(),
        &GridColumn::StaticInfo(),
        &DBVerticalGrid::StaticInfo(),
        &VerticalGridRow::StaticInfo(),
    };
    // Every control of every form read is looked up here by its class's name.
    static const text::NameMap<const ClassInfo*> byName = [] {
        // Runs once, when byName is initialised; the language makes other threads wait for that.
        // The list must stay declared above, since it is read here.
        text::NameMap<const ClassInfo*> index;
        // The key is the name held in the description itself, so the list needs no names of its
        // own.
        for (const ClassInfo* c : classes) index.emplace(c->name, c);
        return index;
    }();
    const auto found = byName.find(name);
    // An unknown name is no error here: the caller gets nullptr and must test for it.
    return found == byName.end() ? nullptr : found->second;
}

}  // namespace vorda::ui
