/*
 * Shows a dataset's records in a grid: cell texts come from a snapshot of the records, while the
 * current row is the dataset's own cursor. Changes reach the grid through its link's callback,
 * which refreshes the snapshot, rebuilds automatic columns when the active state or source
 * changes, and announces new data. User actions run the other way, moving the cursor and the
 * selected column before writing through the field. Grid and columns hold plain pointers to each
 * other, so whichever is destroyed first must unhook itself.
 */
#include "platform/ui/Grids.h"

#include <algorithm>

#include "platform/base/Erase.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/GridsShared.h"
#include "platform/ui/InputRefusal.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Screen.h"

namespace vorda::ui {

using grids::Going;
using grids::MaskedText;

// A DisplayFormat on a field that is neither a date nor a number is ignored, and a null gives
// empty text whatever the format.
std::string DisplayText(const db::Field& field, const db::Variant& value)
{
    if (value.IsNull()) return {};
    if (!field.DisplayFormat.empty()) {
        if (field.DataType() == db::FieldType::DateTime)
            return text::FormatDateTime(field.DisplayFormat, value.AsDateTime());
        if (db::IsNumericType(field.DataType())) return text::FormatFloat(field.DisplayFormat, value.AsFloat());
    }
    return value.AsString();
}

int CompareValues(const db::Variant& a, const db::Variant& b)
{
    // Two nulls count as equal, which keeps the order consistent for sorting; null against 5 gives
    // -1, and 5 against null gives 1.
    if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
    // One text operand is enough to compare both as texts, where "10" comes before "9".
    if (!a.IsText() && !b.IsText()) {
        const double x = a.AsFloat(), y = b.AsFloat();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const std::string x = a.AsString(), y = b.AsString();
    return x < y ? -1 : x > y ? 1 : 0;
}

std::string grids::MaskedText(const std::string& mask, const std::string& typed)
{
    if (mask.empty()) return typed;
    MaskEdit filler(nullptr);
    filler.SetEditMask(mask);
    filler.SetText(typed);
    // A blank mask comes back as empty text so that EditCell clears the field instead of storing
    // what the mask alone would produce.
    return filler.IsBlank() ? std::string() : filler.Text();
}

// ---- DBGridColumn

const ClassInfo& DBGridColumn::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<DBGridColumn>("DBGridColumn", &Component::StaticInfo())
                                      .Property("FieldName", &DBGridColumn::FieldName, &DBGridColumn::SetFieldName)
                                      .Property("Title.Caption", &DBGridColumn::Title, &DBGridColumn::SetTitle)
                                      .Property("Width", &DBGridColumn::Width, &DBGridColumn::SetWidth)
                                      .Property("Visible", &DBGridColumn::Visible, &DBGridColumn::SetVisible)
                                      .Property("ReadOnly", &DBGridColumn::ReadOnly, &DBGridColumn::SetReadOnly)
                                      .Build();
    return info;
}

DBGridColumn::DBGridColumn(Component* owner) : Component(owner) {}

DBGridColumn::~DBGridColumn()
{
    if (grid_) grid_->RemoveColumn(this);
}

void DBGridColumn::SetFieldName(std::string v)
{
    fieldName_ = std::move(v);
}

// Falls back from the own caption to the field's label, then to the field name, which is what
// shows while the dataset is closed.
std::string DBGridColumn::Title() const
{
    if (!title_.empty()) return title_;
    db::Field* field = Field();
    return field ? field->DisplayLabel() : fieldName_;
}

void DBGridColumn::SetTitle(std::string v)
{
    title_ = std::move(v);
}

// A hidden column stays in the grid's list, so indexes and ColumnCount() still include it.
void DBGridColumn::SetVisible(bool v)
{
    visible_ = v;
    if (grid_) TheScreen().PropertyChanged(*grid_, "Columns");
}

// Looked up by name on each call, so a renamed column or a reopened dataset needs no cached
// pointer refreshed.
db::Field* DBGridColumn::Field() const
{
    db::DataSet* ds = grid_ ? grid_->DataSet() : nullptr;
    return ds && ds->Active() ? ds->FindField(fieldName_) : nullptr;
}

int DBGridColumn::Index() const
{
    if (!grid_) return -1;
    const auto& cols = grid_->Columns();
    return static_cast<int>(std::find(cols.begin(), cols.end(), this) - cols.begin());
}

// ---- DBGrid

const ClassInfo& DBGrid::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<DBGrid>("DBGrid", &WinControl::StaticInfo())
                                      .Property("DataSource", &DBGrid::DataSource, &DBGrid::SetDataSource)
                                      .Property("Options", &DBGrid::Options, &DBGrid::SetOptions)
                                      .Property("ReadOnly", &Control::ReadOnly, &Control::SetReadOnly)
                                      .Property("SelectedIndex", &DBGrid::SelectedIndex, &DBGrid::SetSelectedIndex)
                                      .Event("OnTitleClick", &DBGrid::OnTitleClick)
                                      .Event("OnCellClick", &DBGrid::OnCellClick)
                                      .Build();
    return info;
}

DBGrid::DBGrid(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
    SetColor(colors::Window);
    options_.names = {"dgTitles", "dgIndicator", "dgColumnResize", "dgColLines", "dgRowLines", "dgTabs"};
    link_.onChange = [this](bool activeChanged) { DataSetChanged(activeChanged); };
}

DBGrid::~DBGrid()
{
    // Columns may be destroyed after this body runs; with grid_ cleared, their destructors do not
    // call back into the grid.
    for (DBGridColumn* c : columns_) c->grid_ = nullptr;
}

void DBGrid::InsertChildObject(Component* child)
{
    if (auto* column = ComponentAs<DBGridColumn>(child)) {
        if (defaultColumns_) {
            // Freeing a column makes its destructor erase it from columns_, so the loop walks a
            // copy. The first explicit column replaces all automatic ones, and clearing the flag
            // stops later rebuilds.
            for (DBGridColumn* c : std::vector<DBGridColumn*>(columns_)) Free(c);
            defaultColumns_ = false;
        }
        return AddColumn(column);
    }
    WinControl::InsertChildObject(child);
}

void DBGrid::AddColumn(DBGridColumn* column)
{
    columns_.push_back(column);
    column->grid_ = this;
}

void DBGrid::RemoveColumn(DBGridColumn* column)
{
    EraseAll(columns_, column);
    column->grid_ = nullptr;
}

void DBGrid::SetDataSource(db::DataSource* source)
{
    link_.SetDataSource(source);
    // Handled like a change of active state, because another source may bring different fields.
    DataSetChanged(true);
}

void DBGrid::BuildDefaultColumns()
{
    // The old columns go before the dataset is checked, so a closed or missing dataset leaves the
    // grid with none.
    for (DBGridColumn* c : std::vector<DBGridColumn*>(columns_)) Free(c);
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    for (std::size_t i = 0; i < ds->FieldCount(); ++i) {
        db::Field& field = ds->Fields(i);
        if (!field.Visible) continue;
        auto* column = new DBGridColumn(this);
        column->SetFieldName(field.FieldName());
        AddColumn(column);
    }
}

void DBGrid::DataSetChanged(bool activeChanged)
{
    if (Going(*this)) return;
    if (activeChanged) {
        snapshot_.Invalidate();
        if (defaultColumns_) BuildDefaultColumns();
        // Clamped only after the rebuild, since the column count may have shrunk: index 4 with 3
        // columns left becomes 2.
        selectedIndex_ = std::clamp(selectedIndex_, 0, std::max(0, ColumnCount() - 1));
    } else {
        snapshot_.DataChanged(DataSet());
    }
    Changed("Data");
}

DBGridColumn* DBGrid::Column(int index) const
{
    return index >= 0 && index < ColumnCount() ? columns_[static_cast<std::size_t>(index)] : nullptr;
}

DBGridColumn* DBGrid::ColumnByField(std::string_view fieldName) const
{
    for (DBGridColumn* c : columns_)
        if (text::EqualsIgnoringAsciiCase(c->FieldName(), fieldName)) return c;
    return nullptr;
}

void DBGrid::SetSelectedIndex(int index)
{
    // With no columns the inner max turns -1 into 0, because std::clamp requires an upper bound no
    // lower than the lower one. KeyDown relies on this clamping at both ends.
    selectedIndex_ = std::clamp(index, 0, std::max(0, ColumnCount() - 1));
    Changed("SelectedIndex");
}

db::Field* DBGrid::SelectedField() const
{
    DBGridColumn* column = SelectedColumn();
    return column ? column->Field() : nullptr;
}

bool DBGrid::Inserting() const
{
    db::DataSet* ds = DataSet();
    return ds && ds->Active() && ds->State() == db::DataSetState::Insert;
}

int DBGrid::RowCount()
{
    // With 5 stored records and one being inserted the count is 6, and the new row has index 5.
    return static_cast<int>(snapshot_.Rows(DataSet()).size()) + (Inserting() ? 1 : 0);
}

int DBGrid::CurrentRow()
{
    db::DataSet* ds = DataSet();
    // RecNo counts from 1 and grid rows from 0.
    return ds && ds->Active() ? ds->RecNo() - 1 : -1;
}

void DBGrid::SelectRow(int row)
{
    const auto& rows = snapshot_.Rows(DataSet());
    // The row being inserted is not in the snapshot, so it is refused here too.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        throw EInvalidOperation("the grid '" + Name() + "' has no row " + std::to_string(row));
    DataSet()->GotoBookmark(rows[static_cast<std::size_t>(row)].bookmark);
}

std::string DBGrid::CellText(int row, int column)
{
    DBGridColumn* col = Column(column);
    db::Field* field = col ? col->Field() : nullptr;
    const auto& rows = snapshot_.Rows(DataSet());
    // The new row's text is read from the live field, as the snapshot holds no values for it.
    if (field && Inserting() && static_cast<std::size_t>(row) == rows.size())
        return DisplayText(*field, field->Value());
    if (!field || row < 0 || static_cast<std::size_t>(row) >= rows.size()) return {};
    const db::Variant* values = snapshot_.Values(DataSet(), static_cast<std::size_t>(row));
    // Values are stored in field order, so the field's index picks the value; the column's
    // position may differ.
    return values ? DisplayText(*field, values[field->Index()]) : std::string();
}

void DBGrid::ClickTitle(int column)
{
    if (DBGridColumn* col = Column(column); col && OnTitleClick) OnTitleClick(col);
}

void DBGrid::ClickCell(int row, int column)
{
    // The row goes first: a bad row throws before the selected column changes or the event fires,
    // and the handler sees both already moved.
    SelectRow(row);
    SetSelectedIndex(column);
    if (OnCellClick) OnCellClick(SelectedColumn());
}

void DBGrid::EditCell(int row, int column, const std::string& value)
{
    DBGridColumn* col = Column(column);
    db::Field* field = col ? col->Field() : nullptr;
    // A column without a field, such as one out of range or on a closed dataset, is refused here
    // as well. Testing the field first also guards the later uses of col and DataSet().
    if (!field || ReadOnly() || col->ReadOnly() || field->ReadOnly || DataSet()->ReadOnly)
        throw EInvalidOperation("the cell is read-only in '" + Name() + "'");
    // The row being inserted takes its cells one by one; whoever added it posts it.
    const bool newRow = Inserting() && row == RowCount() - 1;
    // ClickCell would throw for the new row, so only the column is selected and OnCellClick does
    // not run.
    if (newRow)
        SetSelectedIndex(column);
    else
        ClickCell(row, column);
    db::DataSet* ds = DataSet();
    // A dataset already editing or inserting carries on with its pending record.
    if (ds->State() == db::DataSetState::Browse) ds->Edit();
    const std::string typed = MaskedText(field->EditMask, value);
    if (typed.empty())
        field->Clear();
    else
        field->SetValue(TypedValue(
            *field, typed, [col, field] { return col->Title().empty() ? field->DisplayLabel() : col->Title(); }));
    if (!newRow) ds->Post();
}

bool DBGrid::WantsKey(Word key) const
{
    return key == VK_TAB && options_.Has("dgTabs");
}

void DBGrid::KeyDown(Word& key, ShiftState shift)
{
    WinControl::KeyDown(key, shift);
    db::DataSet* ds = DataSet();
    // The inherited handler may set the key to 0 to mark it as consumed, and then the grid must
    // not move.
    if (key == 0 || !ds || !ds->Active()) return;
    switch (key) {
        case VK_UP:
            ds->Prior();
            break;
        case VK_DOWN:
            ds->Next();
            break;
        case VK_PRIOR:
            ds->MoveBy(-10);
            break;
        case VK_NEXT:
            ds->MoveBy(10);
            break;
        case VK_LEFT:
            SetSelectedIndex(selectedIndex_ - 1);
            break;
        case VK_RIGHT:
            SetSelectedIndex(selectedIndex_ + 1);
            break;
        case VK_TAB:
            // Shift+Tab stops at the first column, while Tab wraps: from index 2 of 3 columns, 3
            // is not below the count, so it returns to 0.
            if (shift.shift)
                SetSelectedIndex(selectedIndex_ - 1);
            else
                SetSelectedIndex(selectedIndex_ + 1 < ColumnCount() ? selectedIndex_ + 1 : 0);
            break;
        default:
            break;
    }
}

}  // namespace vorda::ui
