/*
 * Implements a data-bound grid laid out as a tree of rows, where a row shows and edits one field
 * of the current record or merely groups others. Reading runs from the row's field through its
 * editor kind to a display text, which an event may then rewrite. Editing runs the other way: a
 * text or choice becomes a variant, and WriteValue is the one place that puts it into the field
 * and raises the change event. Only top-level rows hold the grid pointer, so sub-rows find their
 * grid, and through it the dataset, by climbing their parents. Changes to a row are reported to
 * the screen as changes of its grid.
 */
#include "platform/ui/VerticalGrid.h"

#include <algorithm>

#include <cmath>

#include "platform/base/Abort.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/InputRefusal.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Screen.h"

namespace vorda::ui {

// Pairs each editor kind with its text name; a new enumerator needs its own pair here.
VORDA_ENUM_NAMES(RowEditor, {"reText", RowEditor::Text}, {"reCheckBox", RowEditor::CheckBox},
                 {"reComboBox", RowEditor::ComboBox}, {"reLookupComboBox", RowEditor::LookupComboBox},
                 {"reButtonEdit", RowEditor::ButtonEdit}, {"reRadioGroup", RowEditor::RadioGroup},
                 {"reSpinEdit", RowEditor::SpinEdit}, {"reDateEdit", RowEditor::DateEdit},
                 {"reTimeEdit", RowEditor::TimeEdit}, {"reCurrencyEdit", RowEditor::CurrencyEdit});

namespace {

// Walks the tree depth first, a parent before its sub-rows. With visibleOnly, a hidden row drops
// out together with everything below it, while a collapsed row is still listed but its sub-rows
// are not. Without it, expansion is ignored.
void Collect(const std::vector<VerticalGridRow*>& rows, bool visibleOnly, std::vector<VerticalGridRow*>& out)
{
    for (VerticalGridRow* row : rows) {
        if (visibleOnly && !row->Visible()) continue;
        out.push_back(row);
        if (!visibleOnly || row->Expanded()) Collect(row->Rows(), visibleOnly, out);
    }
}

// Splits at the first '=' only: "Ativo=1" gives {"Ativo", "1"}, "A=B=C" gives {"A", "B=C"}, and
// "Outro" gives {"Outro", "Outro"}.
std::pair<std::string, std::string> SplitItem(const std::string& line)
{
    const auto eq = line.find('=');
    if (eq == std::string::npos) return {line, line};
    return {line.substr(0, eq), line.substr(eq + 1)};
}

}  // namespace

// ---- VerticalGridRow

const ClassInfo& VerticalGridRow::StaticInfo()
{
    using R = VerticalGridRow;
    // Built once, on the first call, and chained to the Component information. "Buttons" is a
    // count here: setting it goes through SetButtonCount, which creates the enabled flags.
    static const ClassInfo info = ClassBuilder<R>("VerticalGridRow", &Component::StaticInfo())
                                      .Property("Caption", &R::Caption, &R::SetCaption)
                                      .Property("FieldName", &R::FieldName, &R::SetFieldName)
                                      .Property("Category", &R::Category, &R::SetCategory)
                                      .Property("Visible", &R::Visible, &R::SetVisible)
                                      .Property("Expanded", &R::Expanded, &R::SetExpanded)
                                      .Property("Editing", &R::Editing, &R::SetEditing)
                                      .Property("ReadOnly", &R::ReadOnly, &R::SetReadOnly)
                                      .Property("ContentStyle", &R::ContentStyle, &R::SetContentStyle)
                                      .Property("CaptionStyle", &R::CaptionStyle, &R::SetCaptionStyle)
                                      .Property("Editor", &R::Editor, &R::SetEditor)
                                      .Property("ValueChecked", &R::ValueChecked, &R::SetValueChecked)
                                      .Property("ValueUnchecked", &R::ValueUnchecked, &R::SetValueUnchecked)
                                      .Property("DisplayChecked", &R::DisplayChecked, &R::SetDisplayChecked)
                                      .Property("DisplayUnchecked", &R::DisplayUnchecked, &R::SetDisplayUnchecked)
                                      .Property("Items", &R::Items, &R::SetItems)
                                      .Property("ListSource", &R::ListSource, &R::SetListSource)
                                      .Property("KeyField", &R::KeyField, &R::SetKeyField)
                                      .Property("ListField", &R::ListField, &R::SetListField)
                                      .Property("Buttons", &R::ButtonCount, &R::SetButtonCount)
                                      .Property("ButtonCaption", &R::ButtonCaption, &R::SetButtonCaption)
                                      .Property("ButtonHint", &R::ButtonHint, &R::SetButtonHint)
                                      .Property("MinValue", &R::MinValue, &R::SetMinValue)
                                      .Property("MaxValue", &R::MaxValue, &R::SetMaxValue)
                                      .Property("DisplayFormat", &R::DisplayFormat, &R::SetDisplayFormat)
                                      .Property("ClickKey", &R::ClickKey, &R::SetClickKey)
                                      .Event("OnChange", &R::OnChange)
                                      .Event("OnValidate", &R::OnValidate)
                                      .Event("OnEditValueChanged", &R::OnEditValueChanged)
                                      .Event("OnButtonClick", &R::OnButtonClick)
                                      .Event("OnGetDisplayText", &R::OnGetDisplayText)
                                      .Build();
    return info;
}

VerticalGridRow::VerticalGridRow(Component* owner) : Component(owner) {}

// Unhooks the row in both directions, since the links are raw pointers: sub-rows lose their
// parent, and the parent or grid drops this row from its list. Sub-rows are not deleted here; once
// detached, their Grid() is null and they behave as unbound.
VerticalGridRow::~VerticalGridRow()
{
    for (VerticalGridRow* child : rows_) child->parent_ = nullptr;
    auto erase = [this](std::vector<VerticalGridRow*>& list) {
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    };
    if (parent_)
        erase(parent_->rows_);
    else if (grid_)
        erase(grid_->rows_);
}

// A nested row gets a parent but no grid pointer of its own, because Grid() reads that from the
// topmost row. Children of other kinds go to the base class.
void VerticalGridRow::InsertChildObject(Component* child)
{
    auto* row = ComponentAs<VerticalGridRow>(child);
    if (!row) return Component::InsertChildObject(child);
    rows_.push_back(row);
    row->parent_ = this;
}

// Reports on the grid rather than the row. A row not yet placed on a grid reports nothing, so its
// properties can be set before it is inserted.
void VerticalGridRow::Notify(std::string_view property)
{
    if (DBVerticalGrid* grid = Grid()) TheScreen().PropertyChanged(*grid, property);
}

void VerticalGridRow::SetVisible(bool v)
{
    visible_ = v;
    Notify("Rows");
}

void VerticalGridRow::SetExpanded(bool v)
{
    expanded_ = v;
    Notify("Rows");
}

void VerticalGridRow::SetEditing(bool v)
{
    editing_ = v;
    Notify("Rows");
}

void VerticalGridRow::SetReadOnly(bool v)
{
    readOnly_ = v;
    Notify("Rows");
}

void VerticalGridRow::SetContentStyle(std::string v)
{
    contentStyle_ = std::move(v);
    Notify("Rows");
}

void VerticalGridRow::SetCaptionStyle(std::string v)
{
    captionStyle_ = std::move(v);
    Notify("Rows");
}

void VerticalGridRow::SetButtonCount(int n)
{
    // A negative count becomes 0. The whole list is rebuilt, so flags set earlier through
    // SetButtonEnabled are lost: after a count of 2 both buttons are enabled again. The lock is a
    // separate flag and stays as it was.
    buttonsEnabled_.assign(static_cast<std::size_t>(std::max(n, 0)), true);
}

bool VerticalGridRow::ButtonEnabled(int index) const
{
    // The range tests must come first, as they guard the indexing; an index out of range simply
    // counts as disabled, whereas SetButtonEnabled throws for it.
    return index >= 0 && index < ButtonCount() && !buttonsLocked_ && buttonsEnabled_[static_cast<std::size_t>(index)];
}

void VerticalGridRow::LockButtons(bool locked)
{
    // Kept apart from the per-button flags, so unlocking brings back whatever each button was set
    // to, including changes made during the lock.
    buttonsLocked_ = locked;
    Notify("Rows");
}

void VerticalGridRow::SetButtonEnabled(int index, bool enabled)
{
    if (index < 0 || index >= ButtonCount())
        throw EInvalidOperation("the row '" + Name() + "' has no button " + std::to_string(index));
    buttonsEnabled_[static_cast<std::size_t>(index)] = enabled;
    Notify("Rows");
}

// Climbs to the topmost row, the only one whose grid pointer is set; null when that row is on no
// grid.
DBVerticalGrid* VerticalGridRow::Grid() const
{
    const VerticalGridRow* top = this;
    while (top->parent_) top = top->parent_;
    return top->grid_;
}

// Looked up by name on each call and never cached, so a changed data source, a closed dataset or a
// new field name takes effect at once. Null without a grid, an open dataset or a field name;
// callers must test for it.
db::Field* VerticalGridRow::Field() const
{
    DBVerticalGrid* grid = Grid();
    db::DataSet* ds = grid ? grid->DataSet() : nullptr;
    return ds && ds->Active() && !fieldName_.empty() ? ds->FindField(fieldName_) : nullptr;
}

// The locks of the grid and the row are tested first, so they also bind a button row that has no
// field. Any other kind of row needs a field, and both that field and its dataset must be
// writable.
bool VerticalGridRow::CanEdit() const
{
    DBVerticalGrid* grid = Grid();
    db::Field* field = Field();
    if (!grid || grid->ReadOnly() || category_ || !editing_ || readOnly_) return false;
    if (editor_ == RowEditor::ButtonEdit && !field) return true;  // an unbound button row
    return field && !field->ReadOnly && !field->Owner().ReadOnly;
}

std::string VerticalGridRow::DisplayText()
{
    db::Field* field = Field();
    std::string shown = field ? field->AsString() : std::string();
    // A null value skips the formatting and keeps the text that AsString gives.
    if (field && !field->IsNull()) shown = FormattedValue(*field);
    // Compares the field's text with the two stored texts. With the defaults "1" shows "Sim" and
    // "0" shows "Não"; any other text, such as "2", shows as empty.
    if (field && editor_ == RowEditor::CheckBox)
        shown = shown == valueChecked_ ? displayChecked_ : shown == valueUnchecked_ ? displayUnchecked_ : std::string();
    if (field && (editor_ == RowEditor::ComboBox || editor_ == RowEditor::RadioGroup))
        for (const auto& line : items_)
            if (auto [description, value] = SplitItem(line); value == shown) shown = description;
    // Finds the record whose key field equals the value and shows its list field. While the list
    // is closed the key's own text stays.
    if (field && editor_ == RowEditor::LookupComboBox && listSource_ && listSource_->GetDataSet() && !field->IsNull()) {
        db::DataSet* list = listSource_->GetDataSet();
        if (list->Active()) shown = list->Lookup(keyField_, {field->Value()}, listField_).AsString();
    }
    // Runs last, and for rows without a field too, where the text starts out empty; this lets an
    // unbound row show something.
    if (OnGetDisplayText) OnGetDisplayText(this, shown);
    return shown;
}

std::string VerticalGridRow::FormattedValue(const db::Field& field) const
{
    switch (editor_) {
        case RowEditor::DateEdit:
            // The floor drops the time of day, which is the fraction of a date value: 45000.75 is
            // formatted as 45000.
            return text::FormatDateTime("dd/mm/yyyy", std::floor(field.AsDateTime()));
        case RowEditor::TimeEdit:
            return FormatTimeOfDay(field.AsDateTime());
        case RowEditor::CurrencyEdit:
            return displayFormat_.empty() ? field.AsString() : text::FormatFloat(displayFormat_, field.AsFloat());
        default:
            return field.AsString();
    }
}

// Turns typed text into the value to store, without writing anything. Blank text, spaces included,
// gives an empty variant, which clears the field. Number, date and time editors parse the trimmed
// text, while the others keep it exactly as typed.
db::Variant VerticalGridRow::ValueOfText(const std::string& typed) const
{
    const std::string_view trimmed = text::Trim(typed);
    if (trimmed.empty()) return {};
    const db::Field* field = Field();
    // Named as the user reads the row: its caption, else its field's label.
    const auto caption = [this, field] {
        return !caption_.empty() ? caption_ : field ? field->DisplayLabel() : Name();
    };
    // Declared to return a variant so that the branches below can write "return refuse(...)"; in
    // fact RefuseInput throws and no value comes back.
    const auto refuse = [&](const std::string& what) -> db::Variant {
        RefuseInput(caption(), "não aceita '" + typed + "': digite " + what + ".");
    };
    // Both limits at 0 mean no limits at all.
    const bool bounded = minValue_ != 0 || maxValue_ != 0;
    switch (editor_) {
        case RowEditor::SpinEdit: {
            const auto n = text::TryStrToInt(trimmed);
            if (!n) return refuse("apenas números inteiros");
            // An out-of-range number is pulled to the nearest limit, not refused: with limits 1
            // and 10, 15 becomes 10. std::clamp requires the lower bound not to exceed the upper,
            // which the std::max guarantees.
            const double v = bounded ? std::clamp(double(*n), minValue_, std::max(minValue_, maxValue_)) : double(*n);
            return db::Variant::Int64(static_cast<std::int64_t>(v));
        }
        case RowEditor::CurrencyEdit: {
            const auto v = text::TryStrToFloat(trimmed);
            if (!v) return refuse("apenas " + NumbersTaken(db::FieldType::Currency));
            return db::Variant::Double(bounded ? std::clamp(*v, minValue_, std::max(minValue_, maxValue_)) : *v);
        }
        case RowEditor::DateEdit: {
            // A temporary date editor without an owner does the parsing, so rows read dates by the
            // same rules as that control. Its std::invalid_argument is turned into a refusal that
            // names the row.
            DateEdit parser(nullptr);
            parser.SetText(std::string(trimmed));
            try {
                return db::Variant::DateTime(parser.Date());
            } catch (const std::invalid_argument&) {
                return refuse("uma data (dd/mm/aaaa)");
            }
        }
        case RowEditor::TimeEdit: {
            const auto time = ParseTimeOfDay(trimmed);
            if (!time) return refuse("uma hora (hh:mm, de 00:00 a 23:59)");
            return db::Variant::DateTime(*time);
        }
        default:
            // The text as typed, once its field is known to take it.
            if (field) TypedValue(*field, typed, caption);
            return db::Variant::String(typed);
    }
}

// Recurses before notifying, so the screen hears once for each row of the subtree, the deepest
// first.
void VerticalGridRow::ExpandAll(bool expanded)
{
    expanded_ = expanded;
    for (VerticalGridRow* row : rows_) row->ExpandAll(expanded);
    Notify("Rows");
}

// ---- DBVerticalGrid

const ClassInfo& DBVerticalGrid::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<DBVerticalGrid>("DBVerticalGrid", &WinControl::StaticInfo())
            .Property("DataSource", &DBVerticalGrid::DataSource, &DBVerticalGrid::SetDataSource)
            .Property("ReadOnly", &Control::ReadOnly, &Control::SetReadOnly)
            .Build();
    return info;
}

DBVerticalGrid::DBVerticalGrid(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
    SetColor(colors::Window);
    // The link can still report a change while the grid is being torn down; the test keeps it from
    // announcing a change on a control that is going away.
    link_.onDataChange = [this] {
        if (!Destroying()) Changed("Data");
    };
}

// Rows may be destroyed after this body has run; clearing their pointer keeps their destructors
// from erasing themselves from a list that is gone.
DBVerticalGrid::~DBVerticalGrid()
{
    for (VerticalGridRow* row : rows_) row->grid_ = nullptr;
}

void DBVerticalGrid::InsertChildObject(Component* child)
{
    auto* row = ComponentAs<VerticalGridRow>(child);
    if (!row) return WinControl::InsertChildObject(child);
    rows_.push_back(row);
    row->grid_ = this;
}

std::vector<VerticalGridRow*> DBVerticalGrid::AllRows() const
{
    std::vector<VerticalGridRow*> out;
    Collect(rows_, false, out);
    return out;
}

std::vector<VerticalGridRow*> DBVerticalGrid::VisibleRows() const
{
    std::vector<VerticalGridRow*> out;
    Collect(rows_, true, out);
    return out;
}

// The free notification makes a destroyed row reach Notification, which clears the pointer. The
// old row's registration is removed first, so only the current one is watched. Null is accepted
// and means no focused row.
void DBVerticalGrid::SetFocusedRow(VerticalGridRow* row)
{
    if (row && row->Grid() != this) throw EInvalidOperation("the row is not on '" + Name() + "'");
    if (focused_) RemoveFreeNotification(focused_);
    focused_ = row;
    if (row) FreeNotification(row);
    Changed("FocusedRow");
}

void DBVerticalGrid::FullExpand()
{
    for (VerticalGridRow* row : rows_) row->ExpandAll(true);
}

void DBVerticalGrid::FullCollapse()
{
    for (VerticalGridRow* row : rows_) row->ExpandAll(false);
}

// The common end of typing, toggling and choosing. Throws on a locked row, before the focus or any
// value changes. For a row without a field the value is kept only in editValue_, and the change
// event still runs.
void DBVerticalGrid::WriteValue(VerticalGridRow& row, const db::Variant& value)
{
    if (!row.CanEdit()) throw EInvalidOperation("the row '" + row.Name() + "' is locked");
    SetFocusedRow(&row);
    row.editValue_ = value;
    if (db::Field* field = row.Field()) {
        // Asks the source to enter edit mode only if the record is not being edited yet, then
        // tests again, because the request may leave it unedited; the field is written only in
        // edit mode.
        if (!link_.Editing() && link_.Source()) link_.Source()->Edit();
        if (!link_.Editing()) throw EInvalidOperation("the record of '" + Name() + "' cannot be edited");
        field->SetValue(value);
    }
    if (row.OnEditValueChanged) row.OnEditValueChanged(&row);
}

void DBVerticalGrid::EditRow(VerticalGridRow& row, const std::string& value)
{
    // These editors take a description from a fixed list, so they go straight to ChooseRow,
    // without OnChange or OnValidate.
    if (row.Editor() == RowEditor::ComboBox || row.Editor() == RowEditor::RadioGroup) return ChooseRow(row, value);
    // Tested here as well as in WriteValue, so that a locked row raises none of the events below.
    if (!row.CanEdit()) throw EInvalidOperation("the row '" + row.Name() + "' is locked");
    SetFocusedRow(&row);
    if (row.OnChange) row.OnChange(&row);
    db::Variant shown = value.empty() ? db::Variant() : db::Variant::String(value);
    if (row.OnValidate) {
        std::string errorText = "Valor inválido";
        bool error = false;
        row.OnValidate(&row, shown, errorText, error);
        if (error) {
            MessageDlg(errorText, mtError, mbOK);
            // Leaves by exception after the message, so WriteValue is not reached and the field
            // keeps its value.
            app::Abort();
        }
    }
    // Parsing comes after validation and uses the handler's possibly changed value, so a
    // replacement text must also suit the editor and can still be refused.
    WriteValue(row, row.ValueOfText(shown.AsString()));
}

void DBVerticalGrid::ToggleRow(VerticalGridRow& row)
{
    if (row.Editor() != RowEditor::CheckBox) throw EInvalidOperation("the row '" + row.Name() + "' is no switch");
    db::Field* field = row.Field();
    // Anything but the checked text counts as off, null included. With the defaults "1" turns into
    // "0", while "0", null or "2" turns into "1".
    const bool on = field && field->AsString() == row.ValueChecked();
    WriteValue(row, db::Variant::String(on ? row.ValueUnchecked() : row.ValueChecked()));
}

void DBVerticalGrid::ChooseRow(VerticalGridRow& row, const std::string& description)
{
    if (row.Editor() == RowEditor::LookupComboBox) {
        db::DataSet* list = row.ListSource() ? row.ListSource()->GetDataSet() : nullptr;
        if (!list || !list->Active()) throw EInvalidOperation("the row '" + row.Name() + "' has no open list");
        // The reverse of the look-up in DisplayText: searches the list field for the description
        // and takes the key field. A null key is read as no match.
        const db::Variant key = list->Lookup(row.ListField(), {db::Variant::String(description)}, row.KeyField());
        if (key.IsNull()) throw EInvalidOperation("the list of '" + row.Name() + "' has no \"" + description + "\"");
        return WriteValue(row, key);
    }
    // Matches on the description alone, and the first matching line wins: with "Ativo=1", choosing
    // "Ativo" writes "1", while choosing "1" finds nothing.
    for (const auto& line : row.Items())
        if (auto [shown, value] = SplitItem(line); shown == description)
            return WriteValue(row, db::Variant::String(value));
    throw EInvalidOperation("the row '" + row.Name() + "' offers no \"" + description + "\"");
}

// Depends on the button's state alone, not on CanEdit, so a read-only row's button still works
// unless it is disabled or locked.
void DBVerticalGrid::ClickRowButton(VerticalGridRow& row, int index)
{
    if (!row.ButtonEnabled(index))
        throw EInvalidOperation("button " + std::to_string(index) + " of the row '" + row.Name() + "' is disabled");
    SetFocusedRow(&row);
    if (row.OnButtonClick) row.OnButtonClick(&row, index);
}

void DBVerticalGrid::KeyDown(Word& key, ShiftState shift)
{
    WinControl::KeyDown(key, shift);
    // The base class goes first, and a key it has set to 0 is already used up. The shortcut must
    // match both key and shift state.
    if (key == 0 || !focused_ || focused_->ClickKey().Empty() || !(focused_->ClickKey() == ShortCut{key, shift}))
        return;
    // With the button disabled the key is left unconsumed and nothing is thrown, unlike in
    // ClickRowButton.
    if (!focused_->ButtonEnabled(0)) return;
    // Consumed before the handler runs, so the key counts as used even if the handler throws.
    key = 0;
    if (focused_->OnButtonClick) focused_->OnButtonClick(focused_, 0);
}

void DBVerticalGrid::Notification(Component* component, Operation operation)
{
    WinControl::Notification(component, operation);
    // Without this the focused row would dangle after its destruction, and the next key press
    // would read it.
    if (operation == Operation::Remove && component == focused_) focused_ = nullptr;
}

}  // namespace vorda::ui
