/*
 * Turns the records of a dataset into the rows of a grid and takes the user's edits back to the
 * dataset. A snapshot of the records is filtered, sorted and grouped by the column settings into a
 * list of display rows, which is built lazily: a change clears a flag and the next reader
 * rebuilds. Display rows are numbered from 0 and may be group headers, records or the one record
 * being inserted, so a row number is not a record number. Edits first move the dataset to the row,
 * then write through its fields, and the dataset link reports the change back to the view, which
 * decides between a rebuild and a repaint. Columns, views and the grid point at each other without
 * owning, and each destructor clears the pointers that lead to it.
 */
#include "platform/ui/Grids.h"

#include <algorithm>
#include <limits>

#include "platform/base/Abort.h"
#include "platform/base/Erase.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridsShared.h"
#include "platform/ui/InputRefusal.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StdControls.h"

namespace vorda::ui {

using grids::Going;
using grids::MaskedText;

VORDA_ENUM_NAMES(SortOrder, {"soNone", SortOrder::None}, {"soAscending", SortOrder::Ascending},
                 {"soDescending", SortOrder::Descending});
VORDA_ENUM_NAMES(SummaryKind, {"skNone", SummaryKind::None}, {"skCount", SummaryKind::Count},
                 {"skSum", SummaryKind::Sum}, {"skMin", SummaryKind::Min}, {"skMax", SummaryKind::Max},
                 {"skAverage", SummaryKind::Average});
VORDA_ENUM_NAMES(CellEditor, {"ceText", CellEditor::Text}, {"ceButtonEdit", CellEditor::ButtonEdit},
                 {"ceLookupComboBox", CellEditor::LookupComboBox});

namespace {

// A user's confirmed value through a validation handler; a refusal shows its text and ends
// the action silently, nothing written.
void Validate(const CellValidateEvent& validate, Component* sender, db::Variant& shown)
{
    // A column without a handler accepts whatever was entered.
    if (!validate) return;
    // The default text is what the user sees when a handler only sets the error flag and leaves
    // the text alone.
    std::string errorText = "Valor inválido";
    bool error = false;
    // The handler gets the value by reference, so it may also replace it: EditCell writes what is
    // left in it after this call, not what was typed.
    validate(sender, shown, errorText, error);
    if (!error) return;
    MessageDlg(errorText, mtError, mbOK);
    app::Abort();
}

}  // namespace

// ---- GridColumn

const ClassInfo& GridColumn::StaticInfo()
{
    // Built once, at the first call, and shared by all columns. The strings are the names the
    // properties and events are published under, independent of the C++ names beside them.
    static const ClassInfo info =
        ClassBuilder<GridColumn>("GridColumn", &Component::StaticInfo())
            .Property("FieldName", &GridColumn::FieldName, &GridColumn::SetFieldName)
            .Property("Caption", &GridColumn::Caption, &GridColumn::SetCaption)
            .Property("Visible", &GridColumn::Visible, &GridColumn::SetVisible)
            .Property("Width", &GridColumn::Width, &GridColumn::SetWidth)
            .Property("ReadOnly", &GridColumn::ReadOnly, &GridColumn::SetReadOnly)
            .Property("CheckBox", &GridColumn::CheckBox, &GridColumn::SetCheckBox)
            .Property("ValueChecked", &GridColumn::ValueChecked, &GridColumn::SetValueChecked)
            .Property("ValueUnchecked", &GridColumn::ValueUnchecked, &GridColumn::SetValueUnchecked)
            .Property("ImmediatePost", &GridColumn::ImmediatePost, &GridColumn::SetImmediatePost)
            .Property("Filtering", &GridColumn::Filtering, &GridColumn::SetFiltering)
            .Property("GroupIndex", &GridColumn::GroupIndex, &GridColumn::SetGroupIndex)
            .Property("SortOrder", &GridColumn::GetSortOrder, &GridColumn::SetSortOrder)
            .Property("FooterKind", &GridColumn::FooterKind, &GridColumn::SetFooterKind)
            .Property("FooterFormat", &GridColumn::FooterFormat, &GridColumn::SetFooterFormat)
            .Property("Editor", &GridColumn::Editor, &GridColumn::SetEditor)
            .Property("EditMask", &GridColumn::EditMask, &GridColumn::SetEditMask)
            .Property("CharCase", &GridColumn::GetCharCase, &GridColumn::SetCharCase)
            .Property("ListSource", &GridColumn::ListSource, &GridColumn::SetListSource)
            .Property("KeyField", &GridColumn::KeyField, &GridColumn::SetKeyField)
            .Property("ListField", &GridColumn::ListField, &GridColumn::SetListField)
            .Event("OnChange", &GridColumn::OnChange)
            .Event("OnValidate", &GridColumn::OnValidate)
            .Event("OnEditValueChanged", &GridColumn::OnEditValueChanged)
            .Event("OnCloseUp", &GridColumn::OnCloseUp)
            .Event("OnButtonClick", &GridColumn::OnButtonClick)
            .Build();
    return info;
}

GridColumn::GridColumn(Component* owner) : Component(owner) {}

GridColumn::~GridColumn()
{
    // Takes the column out of the view's list, which would otherwise keep a dangling pointer. If
    // the view went first, its destructor has already cleared view_.
    if (view_) view_->RemoveColumn(this);
}

void GridColumn::Changed()
{
    // The rows are rebuilt when next asked for, so several settings changed in a row cost one
    // build. A column not yet in a view just stores its settings.
    if (view_) view_->Invalidate();
}

void GridColumn::SetFieldName(std::string v)
{
    fieldName_ = std::move(v);
    // Filters, groups and sorts find their values by field name, so a new name can change which
    // rows exist and their order.
    Changed();
}

void GridColumn::SetCaption(std::string v)
{
    caption_ = std::move(v);
    if (view_ && view_->Grid()) TheScreen().PropertyChanged(*view_->Grid(), "Columns");
}

void GridColumn::SetVisible(bool v)
{
    visible_ = v;
    // Building the rows does not look at visibility, so they stay built and only the set of
    // columns is reported as changed.
    if (view_ && view_->Grid()) TheScreen().PropertyChanged(*view_->Grid(), "Columns");
}

void GridColumn::SetWidth(int v)
{
    width_ = v;
}

void GridColumn::SetGroupIndex(int v)
{
    groupIndex_ = v;
    Changed();
}

void GridColumn::SetSortOrder(ui::SortOrder v)
{
    sortOrder_ = v;
    Changed();
}

void GridColumn::SetFilter(std::function<bool(const db::Variant&)> accepts)
{
    filter_ = std::move(accepts);
    Changed();
}

void GridColumn::SetFilterValues(std::vector<db::Variant> values)
{
    // The list is moved into the filter, which then lives as long as the column keeps it. An empty
    // list matches nothing and hides all records, unlike ClearFilter, which lets them all through.
    SetFilter([values = std::move(values)](const db::Variant& v) {
        return std::any_of(values.begin(), values.end(),
                           [&v](const db::Variant& allowed) { return CompareValues(v, allowed) == 0; });
    });
}

void GridColumn::ClearFilter()
{
    SetFilter(nullptr);
}

std::string GridColumn::EditedText(const std::string& typed) const
{
    // Case is changed per code point rather than per byte, so multi-byte UTF-8 letters stay whole.
    // The mask is applied last and therefore sees the text in its final case.
    std::string out;
    for (char32_t c : text::CodePoints(typed))
        out += text::FromCodePoint(charCase_ == CharCase::Upper   ? UpperChar(c)
                                   : charCase_ == CharCase::Lower ? LowerChar(c)
                                                                  : c);
    return MaskedText(editMask_, out);
}

std::vector<std::string> GridColumn::ListTexts() const
{
    std::vector<std::string> out;
    db::DataSet* list = listSource_ ? listSource_->GetDataSet() : nullptr;
    if (!list || !list->Active()) return out;
    // Reading the texts walks the list dataset itself, so its current record is remembered here
    // and put back afterwards.
    const auto here = list->GetBookmark();
    // Controls bound to the list would otherwise follow the walk record by record. The call has to
    // be paired with EnableControls on both ways out, hence the catch that rethrows.
    list->DisableControls();
    try {
        for (list->First(); !list->Eof(); list->Next()) out.push_back(list->FieldByName(listField_).AsString());
    } catch (...) {
        list->EnableControls();
        throw;
    }
    // The position is restored before the controls are enabled again, so they find the list on the
    // record it had before.
    if (here && list->BookmarkValid(here)) list->GotoBookmark(here);
    list->EnableControls();
    return out;
}

int GridColumn::Index() const
{
    // Without a view there is no position. With one, hidden and grouped columns count too, so this
    // is not an index into VisibleColumns.
    if (!view_) return -1;
    const auto& cols = view_->Columns();
    return static_cast<int>(std::find(cols.begin(), cols.end(), this) - cols.begin());
}

// ---- GridCellDraw

db::Variant GridCellDraw::Value(std::string_view fieldName) const
{
    // Any field of the row can be asked for, not just that of the column being drawn, so a draw
    // handler can colour a cell by another field. Without a view or row the value is null.
    if (!view || displayRow < 0) return {};
    return view->RowValue(view->Row(displayRow), fieldName);
}

std::string GridCellDraw::Text() const
{
    return view && column ? view->CellText(displayRow, *column) : std::string();
}

// ---- GridTableView

const ClassInfo& GridTableView::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<GridTableView>("GridTableView", &Component::StaticInfo())
            .Property("DataSource", &GridTableView::DataSource, &GridTableView::SetDataSource)
            .Property("KeyFieldNames", &GridTableView::KeyFieldNames, &GridTableView::SetKeyFieldNames)
            .Property("Editing", &GridTableView::Editing, &GridTableView::SetEditing)
            .Property("Footer", &GridTableView::Footer, &GridTableView::SetFooter)
            .Property("GroupByBox", &GridTableView::GroupByBox, &GridTableView::SetGroupByBox)
            .Property("PostOnEdit", &GridTableView::PostOnEdit, &GridTableView::SetPostOnEdit)
            .Event("OnCustomDrawCell", &GridTableView::OnCustomDrawCell)
            .Event("OnColumnHeaderClick", &GridTableView::OnColumnHeaderClick)
            .Event("OnDblClick", &GridTableView::OnDblClick)
            .Event("OnFocusedRecordChanged", &GridTableView::OnFocusedRecordChanged)
            .Build();
    return info;
}

GridTableView::GridTableView(Component* owner) : Component(owner)
{
    // Runs for each change the data link reports. The cases go from costly to cheap: read the
    // records again, rebuild the rows, report a new focused row, or only repaint.
    link_.onChange = [this](bool activeChanged) {
        if (Going(*this)) return;
        if (activeChanged) {
            // Opening or closing the dataset makes all the records held here out of date, not only
            // the rows built from them.
            snapshot_.Invalidate();
            Invalidate();
            return;
        }
        // For example, in a view sorted by a name column, a new price leaves the order alone and
        // only repaints; in a view sorted by price the same edit rebuilds the rows. Starting or
        // ending an insert also rebuilds, because the row of the new record has to appear or go.
        const RecordSnapshot::Change change = snapshot_.DataChanged(DataSet());
        if (change.reread || ShapesRows(change.fields) || Inserting() != builtInserting_)
            Invalidate();
        else if (change.fields.empty() && grid_)
            // The rows and their values stay: the current record (or its state) changed.
            TheScreen().PropertyChanged(*grid_, "FocusedRow");
        else
            Redraw();
    };
}

GridTableView::~GridTableView()
{
    // Columns may outlive the view; with the pointer cleared, their setters and destructor no
    // longer reach into it.
    for (GridColumn* c : columns_) c->view_ = nullptr;
    if (grid_) EraseAll(grid_->views_, this);
}

void GridTableView::InsertChildObject(Component* child)
{
    if (auto* column = ComponentAs<GridColumn>(child)) return AddColumn(column);
    Component::InsertChildObject(child);
}

void GridTableView::AddColumn(GridColumn* column)
{
    // The order of adding is the column order, which also ranks the sort keys when several columns
    // are sorted.
    columns_.push_back(column);
    column->view_ = this;
    Invalidate();
}

void GridTableView::RemoveColumn(GridColumn* column)
{
    EraseAll(columns_, column);
    column->view_ = nullptr;
    Invalidate();
}

void GridTableView::SetDataSource(db::DataSource* source)
{
    link_.SetDataSource(source);
    // The snapshot holds records of the former source and must go as well as the rows.
    snapshot_.Invalidate();
    Invalidate();
}

void GridTableView::Invalidate()
{
    // The old rows stay in memory until the next Build, so code that reads rows_ has to call Build
    // first.
    built_ = false;
    Redraw();
}

void GridTableView::Redraw()
{
    if (grid_ && !Going(*this)) TheScreen().PropertyChanged(*grid_, "Data");
}

// A row's new values move it only when a filter, a group or a sort reads one of them.
bool GridTableView::ShapesRows(const std::vector<std::size_t>& fields)
{
    // Rows that are not built give true, which leads to Invalidate. Built rows with no changed
    // field give false.
    if (fields.empty() || !built_) return !built_;
    db::DataSet* ds = DataSet();
    return std::any_of(columns_.begin(), columns_.end(), [&](const GridColumn* c) {
        // A column that neither filters, groups nor sorts cannot move a row, whatever its value.
        if (!c->HasFilter() && c->GroupIndex() < 0 && c->GetSortOrder() == SortOrder::None) return false;
        const int index = snapshot_.FieldIndex(ds, c->FieldName());
        return index >= 0 && std::find(fields.begin(), fields.end(), static_cast<std::size_t>(index)) != fields.end();
    });
}

void GridTableView::Refresh()
{
    // Invalidate alone would rebuild the rows from the records already held; dropping the snapshot
    // makes them be read from the dataset again.
    snapshot_.Invalidate();
    Invalidate();
}

std::vector<GridColumn*> GridTableView::VisibleColumns() const
{
    std::vector<GridColumn*> out;
    for (GridColumn* c : columns_)
        if (c->Visible() && c->GroupIndex() < 0) out.push_back(c);
    return out;
}

GridColumn* GridTableView::ColumnByField(std::string_view fieldName) const
{
    for (GridColumn* c : columns_)
        if (text::EqualsIgnoringAsciiCase(c->FieldName(), fieldName)) return c;
    return nullptr;
}

GridColumn* GridTableView::ColumnByName(std::string_view name) const
{
    for (GridColumn* c : columns_)
        if (text::EqualsIgnoringAsciiCase(c->Name(), name)) return c;
    // The component name wins; a name that fits no column is then tried as a field name. Both
    // searches ignore ASCII case and return the first match, or null.
    return ColumnByField(name);
}

const RecordSnapshot::Row& GridTableView::RecordRow(int record)
{
    // The number is a position in the snapshot, not a display row; one out of range throws through
    // at().
    return snapshot_.Rows(DataSet()).at(static_cast<std::size_t>(record));
}

db::Variant GridTableView::RowValue(const DisplayRow& row, std::string_view fieldName)
{
    // A group header has no record behind it, so all its fields read as null.
    if (row.group) return {};
    if (!row.inserting) return RecordValue(row.record, fieldName);
    // The record being inserted is read live from the dataset's fields, since its display row
    // carries no snapshot record number.
    db::Field* field = DataSet()->FindField(fieldName);
    return field ? field->Value() : db::Variant();
}

bool GridTableView::Inserting() const
{
    db::DataSet* ds = DataSet();
    return ds && ds->Active() && ds->State() == db::DataSetState::Insert;
}

// The new record goes in before the record it was inserted at, as the dataset will hold it (at
// the end when that record is not shown).
void GridTableView::AddInsertingRow(std::size_t dataLevel)
{
    // Remembered so that the link handler can tell later that an insert has begun or ended since
    // this build.
    builtInserting_ = Inserting();
    if (!builtInserting_) return;
    DisplayRow row;
    row.level = static_cast<int>(dataLevel);
    row.inserting = true;
    // RecNo counts from 1 and snapshot records from 0: with RecNo 3 the new row goes in front of
    // the row that shows record 2.
    const int before = DataSet()->RecNo() - 1;
    const auto at = std::find_if(rows_.begin(), rows_.end(),
                                 [before](const DisplayRow& r) { return !r.group && r.record == before; });
    rows_.insert(at, row);
}

db::Variant GridTableView::RecordValue(int record, std::string_view fieldName)
{
    const int index = snapshot_.FieldIndex(DataSet(), fieldName);
    // A field the dataset does not have, or a negative record number, gives null instead of an
    // error.
    if (index < 0 || record < 0) return {};
    const db::Variant* values = snapshot_.Values(DataSet(), static_cast<std::size_t>(record));
    return values ? values[static_cast<std::size_t>(index)] : db::Variant();
}

bool GridTableView::PassesFilters(int record, const GridColumn* except)
{
    return std::all_of(columns_.begin(), columns_.end(), [&](const GridColumn* c) {
        return c == except || !c->HasFilter() || c->Accepts(RecordValue(record, c->FieldName()));
    });
}

std::vector<GridTableView::FilterChoice> GridTableView::FilterChoices(const GridColumn& column)
{
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return {};
    std::vector<db::Variant> values;
    const int records = static_cast<int>(snapshot_.Rows(ds).size());
    // The column's own filter is left out, the other columns' filters are kept. With a filter of
    // its own on one city, a city column still offers the other cities, but only those found in
    // rows that pass the remaining filters.
    for (int r = 0; r < records; ++r)
        if (PassesFilters(r, &column)) values.push_back(RecordValue(r, column.FieldName()));
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return CompareValues(a, b) < 0; });
    // std::unique removes only neighbours, so the sort has to come first. Equal means equal by
    // CompareValues, and of equal values the one from the earliest record is kept, as the sort is
    // stable.
    values.erase(std::unique(values.begin(), values.end(),
                             [](const auto& a, const auto& b) { return CompareValues(a, b) == 0; }),
                 values.end());
    const db::Field* field = ds->FindField(column.FieldName());
    std::vector<FilterChoice> choices;
    for (db::Variant& v : values) {
        // The text is made before the value is moved into the choice; the other way round it would
        // be made from an emptied value.
        std::string shown = field ? DisplayText(*field, v) : v.AsString();
        choices.push_back({std::move(v), std::move(shown)});
    }
    return choices;
}

bool GridTableView::FilterActive() const
{
    return std::any_of(columns_.begin(), columns_.end(), [](const GridColumn* c) { return c->HasFilter(); });
}

void GridTableView::ClearFilters()
{
    // The filters are cleared directly rather than through ClearFilter, so the view is invalidated
    // once and not once per column.
    for (GridColumn* c : columns_) c->filter_ = nullptr;
    Invalidate();
}

// Makes rows_ from the snapshot in a fixed order: filter the records, sort them by group and sort
// columns, then walk them once, adding a header wherever a group begins. The walk relies on the
// sort to bring the records of a group together.
void GridTableView::Build()
{
    // Each reader of the rows calls Build first, so this return is the usual way out.
    if (built_) return;
    const auto& records = snapshot_.Rows(DataSet());
    db::DataSet* ds = DataSet();
    auto index = [&](const GridColumn* c) { return snapshot_.FieldIndex(ds, c->FieldName()); };
    // Returns a reference, so comparing records in the sort copies no values. A missing field or
    // record refers to one shared null.
    auto value = [&](int record, int field) -> const db::Variant& {
        static const db::Variant null;
        const db::Variant* values = snapshot_.Values(ds, static_cast<std::size_t>(record));
        return field >= 0 && values ? values[static_cast<std::size_t>(field)] : null;
    };

    ++builds_;
    filtered_.clear();
    // Field positions are looked up once per filter here, not once per record in the loop below.
    std::vector<std::pair<const GridColumn*, int>> filters;
    for (const GridColumn* c : columns_)
        if (c->HasFilter()) filters.emplace_back(c, index(c));
    for (int r = 0; r < static_cast<int>(records.size()); ++r)
        if (std::all_of(filters.begin(), filters.end(),
                        [&](const auto& f) { return f.first->Accepts(value(r, f.second)); }))
            filtered_.push_back(r);

    std::vector<const GridColumn*> groups, sorts;
    for (const GridColumn* c : columns_) {
        if (c->GroupIndex() >= 0) groups.push_back(c);
        if (c->GetSortOrder() != SortOrder::None) sorts.push_back(c);
    }
    // The sort is stable, so columns with the same group index keep their column order.
    std::stable_sort(groups.begin(), groups.end(), [](auto* a, auto* b) { return a->GroupIndex() < b->GroupIndex(); });
    std::vector<std::pair<int, bool>> keys;  // field index, descending
    // Group columns come first in the key, or a group's records would not lie together. Grouping
    // by region with names sorted descending gives the keys (region, ascending), (name,
    // descending). A group column without a sort order sorts ascending.
    for (const GridColumn* c : groups) keys.emplace_back(index(c), c->GetSortOrder() == SortOrder::Descending);
    for (const GridColumn* c : sorts)
        if (c->GroupIndex() < 0) keys.emplace_back(index(c), c->GetSortOrder() == SortOrder::Descending);
    if (!keys.empty())
        std::stable_sort(filtered_.begin(), filtered_.end(), [&](int a, int b) {
            // The first key that differs decides. Records equal in all keys return false both
            // ways, as std::stable_sort requires, and so keep the dataset's order.
            for (const auto& [field, descending] : keys) {
                const int order = CompareValues(value(a, field), value(b, field));
                if (order != 0) return descending ? order > 0 : order < 0;
            }
            return false;
        });

    rows_.clear();
    // A row for each record shown, without the slack of a vector grown row by row.
    if (groups.empty()) rows_.reserve(filtered_.size() + 1);
    // Empty means not made yet: FocusedRow fills this map from record to display row when it is
    // first needed after a build.
    displayOfRecord_.clear();
    // For each level, the path of the group the walk is in; a record whose path differs starts a
    // new group there.
    std::vector<std::string> previous(groups.size());
    bool first = true;
    for (int r : filtered_) {
        std::string path;
        bool visible = true;
        for (std::size_t level = 0; level < groups.size(); ++level) {
            const db::Variant& v = value(r, index(groups[level]));
            // The path joins the values of this level and the outer ones, so the same status under
            // two regions makes two groups. The separator keeps the values "ab", "c" apart from
            // "a", "bc".
            path += "\x1f" + v.AsString();
            if (first || path != previous[level]) {
                if (visible) {
                    DisplayRow group;
                    group.group = true;
                    group.level = static_cast<int>(level);
                    group.groupKey = path;
                    group.groupText = groups[level]->Caption() + " : " + v.AsString();
                    // Expansion is kept by path and not by row number, so it survives a rebuild
                    // that moves the groups. A path not met before is entered as closed.
                    group.expanded = expandAll_ || expanded_[path];
                    rows_.push_back(group);
                }
                for (std::size_t deeper = level + 1; deeper < previous.size(); ++deeper) previous[deeper].clear();
                previous[level] = path;
            }
            // A closed group hides all below it: once this is false, deeper levels add no headers
            // and the record adds no row.
            visible = visible && (expandAll_ || expanded_[path]);
        }
        first = false;
        // The record stays in filtered_, so counts and footers include records inside closed
        // groups.
        if (!visible) continue;
        DisplayRow row;
        row.level = static_cast<int>(groups.size());
        row.record = r;
        rows_.push_back(row);
    }
    // Added last, because its place is found by searching the finished rows.
    AddInsertingRow(groups.size());
    built_ = true;
}

int GridTableView::DisplayRowCount()
{
    Build();
    return static_cast<int>(rows_.size());
}

const GridTableView::DisplayRow& GridTableView::Row(int displayRow)
{
    Build();
    // The reference returned lasts only until the next build. A row number out of range, negative
    // ones included, throws.
    if (displayRow < 0 || static_cast<std::size_t>(displayRow) >= rows_.size())
        throw EInvalidOperation("the view '" + Name() + "' has no row " + std::to_string(displayRow));
    return rows_[static_cast<std::size_t>(displayRow)];
}

int GridTableView::FilteredRecordCount()
{
    Build();
    return static_cast<int>(filtered_.size());
}

void GridTableView::FullExpand()
{
    // Every group that exists gets expanded: build once with all of them open to find them.
    // The rows built with every group open are those of every group expanded: they stay built.
    expandAll_ = true;
    // Build returns at once for rows still marked as built, so the mark has to go before the call.
    built_ = false;
    Build();
    for (const auto& row : rows_)
        if (row.group) expanded_[row.groupKey] = true;
    expandAll_ = false;
    Redraw();
}

void GridTableView::FullCollapse()
{
    // A group without an entry counts as closed, so emptying the map closes them all.
    expanded_.clear();
    expandAll_ = false;
    Invalidate();
}

void GridTableView::SetExpanded(int displayRow, bool expanded)
{
    const DisplayRow& row = Row(displayRow);
    // Record rows are ignored. Only the opening and closing of a header changes the map, and the
    // rows below it appear or vanish at the next build.
    if (!row.group) return;
    expanded_[row.groupKey] = expanded;
    Invalidate();
}

std::vector<std::uint64_t> GridTableView::ShownBookmarks()
{
    Build();
    std::vector<std::uint64_t> bookmarks;
    bookmarks.reserve(filtered_.size());
    // Walks the display rows, so the bookmarks come in display order and leave out records in
    // closed groups; the reserved size is an upper bound.
    for (const DisplayRow& row : rows_)
        if (!row.group && !row.inserting) bookmarks.push_back(RecordRow(row.record).bookmark);
    return bookmarks;
}

void GridTableView::FocusRow(int displayRow)
{
    const DisplayRow& row = Row(displayRow);
    // A header has no record to go to, and on the row being inserted the dataset stands already.
    // The handler does not run for either.
    if (row.group || row.inserting) return;
    // Copied before the dataset moves: the move reports back through the link, which may discard
    // the rows and the snapshot that row refers to.
    const auto bookmark = RecordRow(row.record).bookmark;
    db::DataSet* ds = DataSet();
    // A dataset already on the record is not moved, so working in the current row causes no
    // needless navigation. The handler below runs in both cases.
    if (ds->GetBookmark() != bookmark) ds->GotoBookmark(bookmark);
    if (OnFocusedRecordChanged) OnFocusedRecordChanged(this);
}

int GridTableView::FocusedRow()
{
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return -1;
    Build();
    if (builtInserting_) {
        // During an insert the new row is the focused one, and it is found by its flag because it
        // has no snapshot record.
        const auto at = std::find_if(rows_.begin(), rows_.end(), [](const DisplayRow& r) { return r.inserting; });
        return at == rows_.end() ? -1 : static_cast<int>(at - rows_.begin());
    }
    const int record = snapshot_.IndexOfBookmark(ds->GetBookmark());
    // The current record is not in the snapshot, so no row can show it.
    if (record < 0) return -1;
    // DrawCell asks for the focused row for each cell, so the rows are searched once and the
    // answers kept. With a header in row 0, record 4 in row 1 and record 1 in row 2, entry 4 holds
    // 1, entry 1 holds 2 and the others -1, which marks records that are filtered out or inside a
    // closed group.
    if (displayOfRecord_.empty()) {
        displayOfRecord_.assign(snapshot_.Rows(ds).size(), -1);
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (!rows_[i].group) displayOfRecord_[static_cast<std::size_t>(rows_[i].record)] = static_cast<int>(i);
    }
    return static_cast<std::size_t>(record) < displayOfRecord_.size()
               ? displayOfRecord_[static_cast<std::size_t>(record)]
               : -1;
}

db::Variant GridTableView::CellValue(int displayRow, const GridColumn& column)
{
    return RowValue(Row(displayRow), column.FieldName());
}

std::string GridTableView::CellText(int displayRow, const GridColumn& column)
{
    const DisplayRow& row = Row(displayRow);
    // A header gives the same text for whichever column is asked.
    if (row.group) return row.groupText;
    db::DataSet* ds = DataSet();
    db::Field* field = ds && ds->Active() ? ds->FindField(column.FieldName()) : nullptr;
    const db::Variant v = RowValue(row, column.FieldName());
    // A lookup column stores a key and shows the matching list text: a field holding 7 shows the
    // list field of the entry whose key is 7. A null value or a closed list shows nothing rather
    // than the raw key.
    if (column.Editor() == CellEditor::LookupComboBox) {
        db::DataSet* list = column.ListSource() ? column.ListSource()->GetDataSet() : nullptr;
        if (!list || !list->Active() || v.IsNull()) return {};
        return list->Lookup(column.KeyField(), {v}, column.ListField()).AsString();
    }
    return field ? DisplayText(*field, v) : v.AsString();
}

GridCellDraw GridTableView::DrawCell(int displayRow, GridColumn& column)
{
    GridCellDraw info;
    info.view = this;
    info.column = &column;
    info.displayRow = displayRow;
    info.selected = displayRow == FocusedRow();
    // The selection colours are set before the handler runs, so a custom drawing handler sees them
    // and can override them.
    if (info.selected) {
        info.fontColor = colors::HighlightText;
        info.brushColor = colors::Highlight;
    }
    if (OnCustomDrawCell) OnCustomDrawCell(this, info);
    return info;
}

// Sums up the records that pass the filters, including those in closed groups, and formats the
// result. Nulls count in Count but not elsewhere: for 4, null and 10, Count is 3, Sum 14, Min 4,
// Max 10 and Average 7.
std::string GridTableView::FooterText(const GridColumn& column)
{
    Build();
    if (column.FooterKind() == SummaryKind::None) return {};
    double result = 0;
    if (column.FooterKind() == SummaryKind::Count) {
        result = static_cast<double>(filtered_.size());
    } else {
        // The limits start at the far ends so that the first value replaces both; with no value at
        // all the cases below give 0 instead of these limits.
        double sum = 0, low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
        int n = 0;
        for (int r : filtered_) {
            const db::Variant v = RecordValue(r, column.FieldName());
            if (v.IsNull()) continue;
            const double x = v.AsFloat();
            sum += x;
            low = std::min(low, x);
            high = std::max(high, x);
            ++n;
        }
        switch (column.FooterKind()) {
            case SummaryKind::Sum:
                result = sum;
                break;
            case SummaryKind::Min:
                result = n ? low : 0;
                break;
            case SummaryKind::Max:
                result = n ? high : 0;
                break;
            case SummaryKind::Average:
                result = n ? sum / n : 0;
                break;
            default:
                break;
        }
    }
    return column.FooterFormat().empty() ? text::FloatToStr(result) : text::FormatFloat(column.FooterFormat(), result);
}

bool GridTableView::CanEdit(const GridColumn& column) const
{
    db::DataSet* ds = DataSet();
    db::Field* field = ds && ds->Active() ? ds->FindField(column.FieldName()) : nullptr;
    // A found field implies an open dataset, so testing the field first keeps ds->ReadOnly from
    // being read through a null pointer.
    return Editing() && !column.ReadOnly() && field && !field->ReadOnly && !ds->ReadOnly;
}

void GridTableView::ToggleCheck(int displayRow, GridColumn& column)
{
    if (!column.CheckBox()) throw EInvalidOperation("'" + column.Name() + "' is not a check box column");
    if (!CanEdit(column)) throw EInvalidOperation("the column '" + column.Name() + "' is read-only");
    // Moves the dataset first, since the field below reads and writes the dataset's current
    // record.
    FocusRow(displayRow);
    db::DataSet* ds = DataSet();
    db::Field& field = ds->FieldByName(column.FieldName());
    // The comparison is by text, and any text other than the checked one counts as unchecked. With
    // "S" and "N", an "N" or an unknown "X" both become "S" on a click.
    const bool checked = field.AsString() == column.ValueChecked();
    // Only a browsing dataset needs Edit; one already editing or inserting goes on with the change
    // it has open.
    if (ds->State() == db::DataSetState::Browse) ds->Edit();
    // The handler sees the record as it was before the click, as the box's editor runs it
    // before its value reaches the field.
    if (column.OnEditValueChanged) column.OnEditValueChanged(&column);
    field.SetAsString(checked ? column.ValueUnchecked() : column.ValueChecked());
    // Without immediate posting the record stays in edit, with the new value in the field, until
    // something else posts it.
    if (column.ImmediatePost()) ds->Post();
}

void GridTableView::EditCell(int displayRow, GridColumn& column, const std::string& value)
{
    // In a lookup column the text names a list entry, so it is turned into a key instead of being
    // typed into the field.
    if (column.Editor() == CellEditor::LookupComboBox) return ChooseCell(displayRow, column, value);
    if (!CanEdit(column)) throw EInvalidOperation("the column '" + column.Name() + "' is read-only");
    FocusRow(displayRow);
    const std::string typed = column.EditedText(value);
    if (column.OnChange) column.OnChange(&column);
    // Emptied text becomes null, and the validation handler gets it as such.
    db::Variant shown = typed.empty() ? db::Variant() : db::Variant::String(typed);
    // Runs before the dataset is put into edit, so a refused value leaves the field and the
    // dataset's state as they were.
    Validate(column.OnValidate, &column, shown);
    db::DataSet* ds = DataSet();
    if (ds->State() == db::DataSetState::Browse) ds->Edit();
    db::Field& field = ds->FieldByName(column.FieldName());
    if (shown.IsNull())
        field.Clear();
    else
        field.SetValue(TypedValue(field, shown.AsString(), [&column, &field] {
            return column.Caption().empty() ? field.DisplayLabel() : column.Caption();
        }));
    if (column.OnEditValueChanged) column.OnEditValueChanged(&column);
    // A new row takes its cells one by one: it is posted when the user leaves it (Tab, Enter,
    // another row) or by whoever added it.
    if (postOnEdit_ && !Inserting()) PostEditedRow();
}

void GridTableView::ChooseCell(int displayRow, GridColumn& column, const std::string& text)
{
    if (!CanEdit(column)) throw EInvalidOperation("the column '" + column.Name() + "' is read-only");
    db::DataSet* list = column.ListSource() ? column.ListSource()->GetDataSet() : nullptr;
    if (column.Editor() != CellEditor::LookupComboBox || !list || !list->Active())
        throw EInvalidOperation("the column '" + column.Name() + "' has no open list");
    // The text is looked up before the row is focused, so a text the list lacks throws without
    // moving the dataset. The lookup runs opposite to that in CellText: from shown text to key.
    const db::Variant key = list->Lookup(column.ListField(), {db::Variant::String(text)}, column.KeyField());
    if (key.IsNull()) throw EInvalidOperation("the list of '" + column.Name() + "' has no \"" + text + "\"");
    FocusRow(displayRow);
    db::DataSet* ds = DataSet();
    if (ds->State() == db::DataSetState::Browse) ds->Edit();
    // The key goes into the field, not the text chosen. The handlers run after this and see the
    // new value, and both run before the record is posted.
    ds->FieldByName(column.FieldName()).SetValue(key);
    if (column.OnEditValueChanged) column.OnEditValueChanged(&column);
    if (column.OnCloseUp) column.OnCloseUp(&column);
    if (postOnEdit_ && !Inserting()) PostEditedRow();
}

void GridTableView::ClickCellButton(int displayRow, GridColumn& column, int index)
{
    if (column.Editor() != CellEditor::ButtonEdit)
        throw EInvalidOperation("the column '" + column.Name() + "' has no button");
    if (!CanEdit(column)) throw EInvalidOperation("the column '" + column.Name() + "' is read-only");
    // The handler works on the dataset's current record, so the row is focused first. Writing a
    // value is left to the handler.
    FocusRow(displayRow);
    if (column.OnButtonClick) column.OnButtonClick(&column, index);
}

void GridTableView::PostEditedRow()
{
    db::DataSet* ds = DataSet();
    // Does nothing while the dataset is browsing or closed, so callers need not check for a
    // pending change.
    if (ds && ds->Active() && (ds->State() == db::DataSetState::Edit || ds->State() == db::DataSetState::Insert))
        ds->Post();
}

void GridTableView::ClickHeader(GridColumn& column)
{
    if (OnColumnHeaderClick) OnColumnHeaderClick(this, &column);
    // Worked out after the handler, so an order the handler sets is taken into account. No order
    // becomes ascending, then clicks alternate between ascending and descending.
    const SortOrder next = column.GetSortOrder() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
    for (GridColumn* c : columns_)
        if (c != &column && c->GroupIndex() < 0) c->sortOrder_ = SortOrder::None;
    column.SetSortOrder(next);
}

// ---- GridControl

const ClassInfo& GridControl::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<GridControl>("GridControl", &WinControl::StaticInfo()).Build();
    return info;
}

GridControl::GridControl(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
    SetColor(colors::Window);
}

GridControl::~GridControl()
{
    // Views may outlive the grid; without a grid they still build rows but send no screen changes.
    for (GridTableView* v : views_) v->grid_ = nullptr;
}

void GridControl::InsertChildObject(Component* child)
{
    if (auto* view = ComponentAs<GridTableView>(child)) {
        // A view belongs to one grid at a time. Leaving the former list first also keeps it from
        // being listed twice when it is added to the same grid again.
        if (view->grid_) EraseAll(view->grid_->views_, view);
        views_.push_back(view);
        view->grid_ = this;
        return;
    }
    WinControl::InsertChildObject(child);
}

bool GridControl::WantsKey(Word key) const
{
    if (key == VK_RETURN) return true;
    GridTableView* view = ActiveView();
    db::DataSet* ds = view ? view->DataSet() : nullptr;
    // Tab stays in the grid only while it has something to post: an edit that is not posted by
    // itself, or a new record. Otherwise it is free to move the focus.
    return key == VK_TAB && view && ds && ds->Active() &&
           ((!view->PostOnEdit() && ds->State() == db::DataSetState::Edit) || ds->State() == db::DataSetState::Insert);
}

void GridControl::KeyDown(Word& key, ShiftState shift)
{
    WinControl::KeyDown(key, shift);
    GridTableView* view = ActiveView();
    // The inherited handling runs first and may set the key to 0, which means it is used up.
    if (key == 0 || !view || !view->DataSet() || !view->DataSet()->Active()) return;
    // With an edit or a new record pending this posts it and keeps the cursor in its row; with
    // nothing pending PostEditedRow does nothing.
    if ((key == VK_TAB || key == VK_RETURN) && (!view->PostOnEdit() || view->Inserting())) {
        view->PostEditedRow();
        return;
    }
    const int focused = view->FocusedRow();
    const int count = view->DisplayRowCount();
    // The cursor stops on records only and skips headers, upwards for Up and downwards for the
    // other keys. With headers in rows 0 and 2, Down from row 1 lands on 3 and Home on 1, while Up
    // from row 1 runs past the top and the focus stays.
    int target = focused;
    if (key == VK_DOWN) target = focused + 1;
    if (key == VK_UP) target = focused - 1;
    if (key == VK_HOME) target = 0;
    if (key == VK_END) target = count - 1;
    while (target >= 0 && target < count && view->Row(target).group) target += key == VK_UP ? -1 : 1;
    if (target != focused && target >= 0 && target < count) view->FocusRow(target);
}

void GridControl::DblClick()
{
    WinControl::DblClick();
    if (GridTableView* view = ActiveView(); view && view->OnDblClick) view->OnDblClick(view);
}

}  // namespace vorda::ui
