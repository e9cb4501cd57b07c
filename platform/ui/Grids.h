#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/db/Variant.h"
#include "platform/ui/Control.h"
#include "platform/ui/DataLinks.h"

// Grids over datasets: the platform's data grid (DBGrid, with DBGridColumn) and the grid control
// with its table view (GridControl, GridTableView, GridColumn): display order with sorting,
// column filters and expanding groups, check columns that post at once, per-cell colours by a
// custom-draw handler and footer summaries.
namespace vorda::ui {

class DBGrid;
class GridTableView;
class GridControl;

// The text of a field's value as a grid shows it (its display format for numbers and dates).
std::string DisplayText(const db::Field& field, const db::Variant& value);
// The text a cell's editor opens on: a number without grouping, with the decimal separator (by
// the field's EditFormat when it has one), a date as the host writes it; what the display format
// adds is for reading. Typed back unchanged it gives the value again.
std::string EditText(const db::Field& field, const db::Variant& value);
// Order of two values as grids sort them: nulls first, numbers by value, texts by their bytes.
int CompareValues(const db::Variant& a, const db::Variant& b);

// ---- The platform's data grid

class DBGridColumn : public Component {
public:
    explicit DBGridColumn(Component* owner);
    ~DBGridColumn() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string v);
    // The title's caption (the field's display label when empty).
    std::string Title() const;
    void SetTitle(std::string v);
    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    DBGrid* Grid() const { return grid_; }
    db::Field* Field() const;
    int Index() const;

private:
    friend class DBGrid;
    std::string fieldName_, title_;
    int width_ = 64;
    bool visible_ = true, readOnly_ = false;
    DBGrid* grid_ = nullptr;
};

using DBGridColumnEvent = std::function<void(DBGridColumn* Column)>;

class DBGrid : public WinControl {
public:
    explicit DBGrid(Component* owner);
    ~DBGrid() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void InsertChildObject(Component* child) override;

    db::DataSource* DataSource() const { return link_.Source(); }
    void SetDataSource(db::DataSource* source);
    db::DataSet* DataSet() const { return link_.GetDataSet(); }
    const OptionSet& Options() const { return options_; }
    void SetOptions(OptionSet options) { options_ = std::move(options); }

    // The columns: those of the resource, or one per field of the open dataset.
    const std::vector<DBGridColumn*>& Columns() const { return columns_; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    DBGridColumn* Column(int index) const;
    DBGridColumn* ColumnByField(std::string_view fieldName) const;
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    DBGridColumn* SelectedColumn() const { return Column(selectedIndex_); }
    db::Field* SelectedField() const;

    // Rows are the dataset's records in its order; a record being inserted is one more row
    // after them, where the user types its cells (the row is posted by code, or by the user's
    // leaving it).
    int RowCount();
    int CurrentRow();
    void SelectRow(int row);
    std::string CellText(int row, int column);
    // The text the cell's editor opens on (see EditText).
    std::string CellEditText(int row, int column);
    // What the user's actions do.
    void ClickTitle(int column);
    void ClickCell(int row, int column);
    void EditCell(int row, int column, const std::string& text);

    bool WantsKey(Word key) const override;
    void KeyDown(Word& key, ShiftState shift) override;

    DBGridColumnEvent OnTitleClick;
    DBGridColumnEvent OnCellClick;

private:
    friend class DBGridColumn;
    void DataSetChanged(bool activeChanged);
    void BuildDefaultColumns();
    // The field's value on a row (the record being inserted included); null for no such cell.
    const db::Variant* CellValue(int row, const db::Field* field);
    void AddColumn(DBGridColumn* column);
    void RemoveColumn(DBGridColumn* column);
    bool Inserting() const;
    ChangeLink link_;
    RecordSnapshot snapshot_;
    OptionSet options_;
    std::vector<DBGridColumn*> columns_;
    bool defaultColumns_ = true;
    int selectedIndex_ = 0;
};

// ---- The grid control and its table view

enum class SortOrder { None, Ascending, Descending };
// How a column's cells are edited: typed text, typed text with a button beside it, or a pick
// from a look-up list (ListSource, KeyField, ListField).
enum class CellEditor { Text, ButtonEdit, LookupComboBox };
using CellValidateEvent =
    std::function<void(Component* Sender, db::Variant& DisplayValue, std::string& ErrorText, bool& Error)>;
using CellButtonEvent = std::function<void(Component* Sender, int ButtonIndex)>;
enum class SummaryKind { None, Count, Sum, Min, Max, Average };

class GridColumn : public Component {
public:
    explicit GridColumn(Component* owner);
    ~GridColumn() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string v);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int Width() const { return width_; }
    void SetWidth(int v);
    // Read-only columns show their values; the others take the user's edits.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // A check box column: ValueChecked and ValueUnchecked are the field's texts; with
    // ImmediatePost a click posts the record at once.
    bool CheckBox() const { return checkBox_; }
    void SetCheckBox(bool v) { checkBox_ = v; }
    const std::string& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(std::string v) { valueChecked_ = std::move(v); }
    const std::string& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(std::string v) { valueUnchecked_ = std::move(v); }
    bool ImmediatePost() const { return immediatePost_; }
    void SetImmediatePost(bool v) { immediatePost_ = v; }
    bool Filtering() const { return filtering_; }
    void SetFiltering(bool v) { filtering_ = v; }
    // Grouped columns (0, 1, ...) order the rows into groups; -1 is not grouped.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int v);
    ui::SortOrder GetSortOrder() const { return sortOrder_; }
    void SetSortOrder(ui::SortOrder v);
    SummaryKind FooterKind() const { return footerKind_; }
    void SetFooterKind(SummaryKind v) { footerKind_ = v; }
    // A number mask for the footer ("Total:,0").
    const std::string& FooterFormat() const { return footerFormat_; }
    void SetFooterFormat(std::string v) { footerFormat_ = std::move(v); }

    // Editing: the editor kind, an input mask the typed text fills ("!90:00;1;_"), the case
    // typed letters take, and a look-up column's list.
    CellEditor Editor() const { return editor_; }
    void SetEditor(CellEditor v) { editor_ = v; }
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(std::string v) { editMask_ = std::move(v); }
    ui::CharCase GetCharCase() const { return charCase_; }
    void SetCharCase(ui::CharCase v) { charCase_ = v; }
    db::DataSource* ListSource() const { return listSource_; }
    void SetListSource(db::DataSource* v) { listSource_ = v; }
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(std::string v) { keyField_ = std::move(v); }
    const std::string& ListField() const { return listField_; }
    void SetListField(std::string v) { listField_ = std::move(v); }
    // The typed text as the editor makes it (mask filled, case applied); a text that leaves a
    // place the mask requires empty is refused, the refusal note first.
    std::string EditedText(const std::string& typed) const;
    // The form's own message for a value the cell refuses (see MaskEdit::RefusalNote).
    const std::string& RefusalNote() const { return refusalNote_; }
    void SetRefusalNote(std::string note) { refusalNote_ = std::move(note); }
    // The caption the user reads over the column: its own, else its field's label.
    std::string ShownCaption() const;
    // The look-up list's texts in order.
    std::vector<std::string> ListTexts() const;

    // The cell's text changed (before OnValidate), the user confirmed a value (the handler
    // may refuse it), the value reached the field (a check box's click too), the look-up list
    // closed on a pick, a button beside the cell was pressed.
    NotifyEvent OnChange;
    CellValidateEvent OnValidate;
    NotifyEvent OnEditValueChanged;
    NotifyEvent OnCloseUp;
    CellButtonEvent OnButtonClick;

    // The column's filter: only rows whose value passes are shown.
    void SetFilter(std::function<bool(const db::Variant&)> accepts);
    void SetFilterValues(std::vector<db::Variant> values);
    void ClearFilter();
    bool HasFilter() const { return bool(filter_); }
    bool Accepts(const db::Variant& value) const { return !filter_ || filter_(value); }

    GridTableView* View() const { return view_; }
    int Index() const;

private:
    friend class GridTableView;
    void Changed();
    std::string fieldName_, caption_;
    bool visible_ = true, readOnly_ = false, checkBox_ = false, immediatePost_ = true, filtering_ = true;
    int width_ = 64, groupIndex_ = -1;
    ui::SortOrder sortOrder_ = ui::SortOrder::None;
    SummaryKind footerKind_ = SummaryKind::None;
    std::string valueChecked_ = "1", valueUnchecked_ = "0", footerFormat_;
    CellEditor editor_ = CellEditor::Text;
    std::string editMask_, keyField_, listField_, refusalNote_;
    ui::CharCase charCase_ = ui::CharCase::Normal;
    db::DataSource* listSource_ = nullptr;
    std::function<bool(const db::Variant&)> filter_;
    GridTableView* view_ = nullptr;
};

// How one cell is drawn: a custom-draw handler reads the record's values and sets the colours.
struct GridCellDraw {
    GridTableView* view = nullptr;
    GridColumn* column = nullptr;
    int displayRow = -1;
    bool selected = false;  // the focused row
    Color fontColor = colors::WindowText;
    Color brushColor = colors::Window;
    bool done = false;
    // A value of the cell's record by field name (null when the view has no such field).
    db::Variant Value(std::string_view fieldName) const;
    std::string Text() const;
};

using CustomDrawCellEvent = std::function<void(GridTableView* Sender, GridCellDraw& Info)>;
using GridColumnEvent = std::function<void(GridTableView* Sender, GridColumn* Column)>;
using GridViewEvent = std::function<void(GridTableView* Sender)>;

class GridTableView : public Component {
public:
    struct DisplayRow {
        bool group = false;
        int level = 0;          // depth of a group row (0 outermost); data rows are below all
        int record = -1;        // index into the records (data rows)
        std::string groupText;  // "Caption : value" of a group row
        std::string groupKey;
        bool expanded = false;
        // The record being inserted: shown where it goes in, its values those being typed.
        bool inserting = false;
    };

    explicit GridTableView(Component* owner);
    ~GridTableView() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void InsertChildObject(Component* child) override;

    db::DataSource* DataSource() const { return link_.Source(); }
    void SetDataSource(db::DataSource* source);
    db::DataSet* DataSet() const { return link_.GetDataSet(); }
    const std::string& KeyFieldNames() const { return keyFieldNames_; }
    void SetKeyFieldNames(std::string v) { keyFieldNames_ = std::move(v); }
    bool Editing() const { return editing_ && !editingLocked_; }
    void SetEditing(bool v) { editing_ = v; }
    // While locked the view takes no editing whatever SetEditing asks.
    void LockEditing(bool locked) { editingLocked_ = locked; }
    bool Footer() const { return footer_; }
    void SetFooter(bool v) { footer_ = v; }
    // True: a cell's edit posts its row at once. False: the row stays in edit until the user
    // presses Tab or Enter in the grid (or code posts it).
    bool PostOnEdit() const { return postOnEdit_; }
    void SetPostOnEdit(bool v) { postOnEdit_ = v; }
    bool GroupByBox() const { return groupByBox_; }
    void SetGroupByBox(bool v) { groupByBox_ = v; }
    GridControl* Grid() const { return grid_; }

    const std::vector<GridColumn*>& Columns() const { return columns_; }
    std::vector<GridColumn*> VisibleColumns() const;
    GridColumn* ColumnByField(std::string_view fieldName) const;
    GridColumn* ColumnByName(std::string_view name) const;

    // The rows in display order: filtered, sorted and grouped; rows of collapsed groups are
    // not among them.
    int DisplayRowCount();
    const DisplayRow& Row(int displayRow);
    // Data records that pass the filters (what the footer counts).
    int FilteredRecordCount();
    void FullExpand();
    void FullCollapse();
    void SetExpanded(int displayRow, bool expanded);
    bool FilterActive() const;
    void ClearFilters();
    // What the column's filter offers a person: its distinct values in order, among the records
    // that the other columns' filters let through, with the text the grid shows for each.
    struct FilterChoice {
        db::Variant value;
        std::string text;
    };
    std::vector<FilterChoice> FilterChoices(const GridColumn& column);
    // The dataset's records that the data rows show, in display order (the view is built once
    // for the walk that follows; the bookmarks stay valid while the walk edits).
    std::vector<std::uint64_t> ShownBookmarks();
    // Moves the dataset to the record of a data row.
    void FocusRow(int displayRow);
    // The display row of the dataset's current record, -1 when it is not shown.
    int FocusedRow();
    db::Variant CellValue(int displayRow, const GridColumn& column);
    std::string CellText(int displayRow, const GridColumn& column);
    // The text the cell's editor opens on (see EditText); a look-up cell's is its shown text.
    std::string CellEditText(int displayRow, const GridColumn& column);
    // The cell as drawn, after the custom-draw handler.
    GridCellDraw DrawCell(int displayRow, GridColumn& column);
    std::string FooterText(const GridColumn& column);
    // Rebuilds the rows from the dataset (its data changed behind the view's back).
    void Refresh();
    // How many times the rows were built: once per change of the data, filters, order or groups,
    // never per row a walk visits.
    int Builds() const { return builds_; }

    // What the user's actions do (UserInput checks that the user could reach them).
    // Each runs the column's events as its comment above says.
    void ToggleCheck(int displayRow, GridColumn& column);
    void EditCell(int displayRow, GridColumn& column, const std::string& text);
    // A look-up column: the list's row of that text; its key into the field, then OnCloseUp.
    void ChooseCell(int displayRow, GridColumn& column, const std::string& text);
    void ClickCellButton(int displayRow, GridColumn& column, int index);
    // Tab or Enter in the grid: the row being edited is posted.
    void PostEditedRow();
    // The dataset is inserting a record, which the rows show (see DisplayRow::inserting).
    bool Inserting() const;
    void ClickHeader(GridColumn& column);
    bool CanEdit(const GridColumn& column) const;

    CustomDrawCellEvent OnCustomDrawCell;
    GridColumnEvent OnColumnHeaderClick;
    GridViewEvent OnDblClick;
    GridViewEvent OnFocusedRecordChanged;

private:
    friend class GridColumn;
    friend struct GridCellDraw;
    friend class GridControl;
    void AddColumn(GridColumn* column);
    void RemoveColumn(GridColumn* column);
    void Invalidate();
    // The rows stay; what they show changed.
    void Redraw();
    bool ShapesRows(const std::vector<std::size_t>& fields);
    void Build();
    const RecordSnapshot::Row& RecordRow(int record);
    db::Variant RecordValue(int record, std::string_view fieldName);
    db::Variant RowValue(const DisplayRow& row, std::string_view fieldName);
    void AddInsertingRow(std::size_t dataLevel);
    bool PassesFilters(int record, const GridColumn* except);
    ChangeLink link_;
    RecordSnapshot snapshot_;
    std::vector<GridColumn*> columns_;
    std::vector<DisplayRow> rows_;
    std::vector<int> filtered_;         // records passing the filters, in display order
    std::vector<int> displayOfRecord_;  // by record: its display row, -1 when not shown (filled on demand)
    int builds_ = 0;
    std::map<std::string, bool> expanded_;
    bool built_ = false;
    bool builtInserting_ = false;  // the rows were built with a record being inserted
    bool expandAll_ = false;
    std::string keyFieldNames_;
    bool editing_ = true, footer_ = false, groupByBox_ = true, editingLocked_ = false, postOnEdit_ = true;
    GridControl* grid_ = nullptr;
};

// The grid control: the focusable cell area that shows its (first) view.
class GridControl : public WinControl {
public:
    explicit GridControl(Component* owner);
    ~GridControl() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void InsertChildObject(Component* child) override;
    GridTableView* ActiveView() const { return views_.empty() ? nullptr : views_.front(); }
    const std::vector<GridTableView*>& Views() const { return views_; }
    bool WantsKey(Word key) const override;
    void KeyDown(Word& key, ShiftState shift) override;
    void DblClick() override;

private:
    friend class GridTableView;
    std::vector<GridTableView*> views_;
};

}  // namespace vorda::ui
