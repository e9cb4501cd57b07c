/*
 * Keeps a dataset's fields, its rows and the position among them, and tells the attached data
 * sources when these change. Entry r of records_ and row r of cells_ are the same record; view_
 * lists record indexes, and cursor_ is a place in view_, not in records_. activeRow_ points
 * straight at the current cells, so code that moves the cursor, changes the state or replaces rows
 * has to end in Resync. A forward-reading dataset holds one record at a time and overwrites it,
 * which is why it refuses to go back.
 */
#include "platform/db/datasets/DataSet.h"

#include "platform/db/DbError.h"
#include "platform/db/datasets/DataSource.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <numeric>

// The dataset's storage (fields, rows, open and close), its navigation and its data sources; the
// editing and the cached-update log are in DataSetEditing.cpp, the view (order, filter,
// calculated fields, searching) in DataSetView.cpp.
namespace vorda::db {

DataSet::DataSet() = default;

DataSet::~DataSet()
{
    // The loop runs over sources_ itself, not a copy, so DataSetGone must not attach or detach
    // sources.
    for (DataSource* source : sources_) source->DataSetGone();
}

// --- fields -------------------------------------------------------------------------------

Field& DataSet::Fields(std::size_t index) const
{
    if (index >= fields_.size()) throw DbError("Field index out of range");
    return *fields_[index];
}

// The found field takes over its name's slot whatever the slot held before. A name that is not
// found is not remembered and costs a full lookup each time.
Field* DataSet::FindFieldAndRemember(std::string_view name) const
{
    if (name.empty()) return nullptr;
    Field* field = FindFieldUncached(name);
    // A name spelt otherwise than the field spells it is searched again each time.
    if (field && SameName(field->FieldName(), name)) nameCache_[NameSlot(name)] = field;
    return field;
}

Field* DataSet::FindFieldUncached(std::string_view name) const
{
    // The index is built at the first lookup after the fields changed and serves until
    // ForgetFieldNames drops it.
    if (!byNameBuilt_) {
        byName_.Clear();
        byName_.Reserve(fields_.size());
        // The first of two fields of one name is the one found, as a search in order finds it.
        for (const auto& field : fields_) byName_.Insert(field.get());
        byNameBuilt_ = true;
    }
    return byName_.Find(name);
}

// Has to follow every change to the list of fields: the slots and the index hold plain pointers,
// which would otherwise lead to fields that are gone or miss new ones.
void DataSet::ForgetFieldNames() const
{
    nameCache_.fill(nullptr);
    byNameBuilt_ = false;
    fieldsGeneration_ = NewFieldsGeneration();
}

std::uint64_t DataSet::NewFieldsGeneration()
{
    // One counter serves all datasets, so a generation number is never shared by two of them.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void DataSet::ThrowFieldNotFound(std::string_view name)
{
    throw DbError("Field '" + std::string(name) + "' not found");
}

Field& DataSet::AddClientField(std::string name, FieldType type, int size)
{
    // Rows already stored have stride_ cells each, and a further field would have no cell in them.
    if (Active()) throw DbError("Cannot perform this operation on an open dataset");
    if (FindFieldUncached(name)) throw DbError("Duplicate field name '" + name + "'");
    fields_.push_back(std::make_unique<Field>(*this, std::move(name), type, size, FieldKind::Client, fields_.size()));
    stride_ = fields_.size();
    ForgetFieldNames();
    return *fields_.back();
}

Field& DataSet::AddCalcField(std::string name, FieldType type, int size)
{
    Field& field = AddClientField(std::move(name), type, size);
    // Only the kind differs from a client field; SetFieldValue uses it to let calculations alone
    // write the value.
    field.kind_ = FieldKind::Calculated;
    return field;
}

// A reopened statement gives the same columns in the same places: its fields only take the types
// again (an expression column is typed anew by its values), and the names found stay found.
bool DataSet::RedefineSameColumns(const std::vector<ColumnDef>& columns)
{
    if (columns.size() != dataColumns_) return false;
    // All names are checked before any field is touched, so a false leaves the fields as they were
    // for DefineColumns. The data fields fill the first dataColumns_ places, which makes c a valid
    // index.
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (!SameName(fields_[c]->FieldName(), columns[c].name)) return false;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        Field& field = *fields_[c];
        field.type_ = columns[c].type;
        field.size_ = columns[c].size;
        field.originTable_ = columns[c].originTable;
        field.originColumn_ = columns[c].originColumn;
    }
    return true;
}

void DataSet::DefineColumns(const std::vector<ColumnDef>& columns)
{
    if (RedefineSameColumns(columns)) return;
    // The old fields are set aside and picked from by name, so a Field that is reused keeps its
    // address. Data fields that no column claims are destroyed with `old` at the end.
    std::vector<std::unique_ptr<Field>> old = std::move(fields_);
    fields_.clear();
    fields_.reserve(columns.size() + old.size());
    ForgetFieldNames();
    for (const ColumnDef& column : columns) {
        const auto same = [&](const std::unique_ptr<Field>& f) {
            // A field already claimed leaves a null behind, so a second column of the same name
            // cannot take it again.
            return f && f->kind_ == FieldKind::Data && text::EqualsIgnoringAsciiCase(f->FieldName(), column.name);
        };
        // A reopened statement gives its columns in the same places: look there first.
        const auto here = old.begin() + static_cast<std::ptrdiff_t>(std::min(fields_.size(), old.size()));
        auto reused = here != old.end() && same(*here) ? here : std::find_if(old.begin(), old.end(), same);
        std::unique_ptr<Field> field;
        if (reused != old.end()) {
            field = std::move(*reused);
            field->type_ = column.type;
            field->size_ = column.size;
        } else {
            field = NewDataField(column, fields_.size());
        }
        field->index_ = fields_.size();
        field->originTable_ = column.originTable;
        field->originColumn_ = column.originColumn;
        fields_.push_back(std::move(field));
    }
    dataColumns_ = fields_.size();
    for (auto& field : old) {
        // Client and calculated fields are kept and move behind the data columns, with new indexes
        // to match.
        if (!field || field->kind_ == FieldKind::Data) continue;
        if (FindFieldUncached(field->FieldName())) throw DbError("Duplicate field name '" + field->FieldName() + "'");
        field->index_ = fields_.size();
        fields_.push_back(std::move(field));
        // The index that the check above built lacks the field just added.
        ForgetFieldNames();
    }
    stride_ = fields_.size();
    spareFields_.clear();
    ForgetFieldNames();
}

// A field made anew, as its column describes it; in the storage of the spare field of its place
// when that one has the name, so that nothing of the field before stays but its name.
std::unique_ptr<Field> DataSet::NewDataField(const ColumnDef& column, std::size_t place)
{
    if (place >= spareFields_.size() || !spareFields_[place] ||
        !SameName(spareFields_[place]->FieldName(), column.name))
        return std::make_unique<Field>(*this, column.name, column.type, column.size, FieldKind::Data, 0);
    std::unique_ptr<Field> field = std::move(spareFields_[place]);
    // The name has to leave the old field before destroy_at ends it.
    std::string name = std::move(field->name_);
    // The constructor only moves the name in and sets plain members: it cannot throw between
    // the end of the old field and the start of the new one.
    std::destroy_at(field.get());
    std::construct_at(field.get(), *this, std::move(name), column.type, column.size, FieldKind::Data, 0);
    return field;
}

std::vector<std::unique_ptr<Field>> DataSet::TakeDataFields()
{
    std::vector<std::unique_ptr<Field>> taken;
    taken.reserve(dataColumns_);
    for (std::unique_ptr<Field>& field : fields_)
        if (field->kind_ == FieldKind::Data) taken.push_back(std::move(field));
    // The fields moved out left nulls; without them the client and calculated fields remain, in
    // their order.
    std::erase(fields_, nullptr);
    dataColumns_ = 0;
    ForgetFieldNames();
    return taken;
}

Variant* DataSet::AddRow()
{
    // Both grow together, so that one index names the record and its cells.
    records_.emplace_back();
    return cells_.AddRow(stride_);
}

void DataSet::SetFieldType(Field& field, FieldType type, int size)
{
    field.type_ = type;
    field.size_ = size;
}

void DataSet::ConvertColumn(std::size_t column, FieldType type)
{
    for (std::size_t r = 0; r < records_.size(); ++r) {
        Variant& cell = cells_.Row(r)[column];
        try {
            // The cell is assigned only after the conversion has returned, so a failing value is
            // left whole.
            if (!cell.IsNull()) cell = ConvertToFieldType(cell, type);
        } catch (const DbError&) {
            // A value of another kind in the same column stays as it came.
        }
    }
}

void DataSet::Resync()
{
    // While editing or inserting, the current row is the buffer, so field reads see the pending
    // values and the stored record stays untouched.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        activeRow_ = buffer_.data();
    else if (cursor_ >= 0 && static_cast<std::size_t>(cursor_) < view_.size())
        activeRow_ = cells_.Row(CurrentRecord());
    else
        activeRow_ = nullptr;
}

void DataSet::SetFieldValue(Field& field, Variant value)
{
    // A calculation writes to the row being calculated and raises no change events; going on below
    // would start the calculations again from within themselves.
    if (state_ == DataSetState::CalcFields) {
        if (field.kind_ != FieldKind::Calculated) throw DbError("Field '" + field.FieldName() + "' cannot be modified");
        calcRow_[field.index_] = std::move(value);
        return;
    }
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DbError("Dataset not in edit or insert mode");
    if (field.ReadOnly || field.kind_ == FieldKind::Calculated)
        throw DbError("Field '" + field.FieldName() + "' cannot be modified");
    buffer_[field.index_] = std::move(value);
    modified_ = true;
    // OnChange runs before the calculations, so these also see what the handler changed in other
    // fields. The data sources hear of it last, with all values settled.
    if (field.OnChange) field.OnChange(field);
    CalculateFields(buffer_.data());
    NotifyDataChanged(&field);
}

Variant DataSet::OldValueOf(const Field& field) const
{
    if (state_ == DataSetState::Insert) return Variant::Null();
    // records_.size() stands for "no record" and is caught by the check that follows. An inserted
    // record has no earlier values and gives null.
    const std::size_t record = state_ == DataSetState::Edit ? editRecord_
                               : cursor_ >= 0               ? CurrentRecord()
                                                            : records_.size();
    if (record >= records_.size() || records_[record].status == UpdateStatus::Inserted) return Variant::Null();
    return OriginalValuesOf(record)[field.index_];
}

// --- open and close -----------------------------------------------------------------------

void DataSet::ThrowInactive()
{
    throw DbError("Cannot perform this operation on a closed dataset");
}

// Drops the rows and everything that refers to them, but leaves the fields and state_; setting the
// state is up to the caller.
void DataSet::ResetStorage()
{
    cells_.Clear();
    records_.clear();
    order_.clear();
    view_.clear();
    ViewChanged();
    changeLog_.clear();
    saved_.clear();
    firstSaved_.clear();
    buffer_.clear();
    cursor_ = -1;
    forward_ = false;
    bof_ = eof_ = true;
    modified_ = false;
    activeRow_ = nullptr;
}

void DataSet::LoadRecords(int position)
{
    ResetStorage();
    // Sorting and filtering need all the rows at hand, which a forward reader does not have.
    if (ReadsForward() && (filtered_ || !indexFieldNames_.empty())) ThrowUniDirectional();
    forward_ = ReadsForward();
    forwardRecNo_ = 1;
    try {
        OpenCursor();
    } catch (...) {
        // Rows fetched before the failure are dropped too, so that no half-filled result stays
        // behind.
        ResetStorage();
        CloseCursor();
        throw;
    }
    order_.resize(records_.size());
    // Starts with the records in the order in which they were fetched.
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    const DataSetState state = state_;
    state_ = DataSetState::Browse;  // the calculations and the filter read the records
    CalculateAll();
    RebuildView(0);
    state_ = state;
    // Keeps the place as far as the new rows allow: position 9 in a result that now has 5 rows
    // becomes 4, and an empty one gives -1.
    cursor_ = view_.empty() ? -1 : std::clamp(position, 0, static_cast<int>(view_.size()) - 1);
    bof_ = cursor_ <= 0;
    eof_ = view_.empty();
    Resync();
}

void DataSet::Open()
{
    if (Active()) return;
    Fire(BeforeOpen);
    // The state becomes Browse only after the load, so a failure leaves the dataset closed and
    // AfterOpen unfired.
    LoadRecords(0);
    SetState(DataSetState::Browse);
    NotifyDataChanged(nullptr);
    Fire(AfterOpen);
    if (!view_.empty()) Fire(AfterScroll);
}

void DataSet::Refresh()
{
    CheckActive();
    CheckBrowseMode();
    if (!HasServer()) return;
    // Loading clears the change log, and the pending updates would be lost with it.
    if (UpdatesPending()) throw DbError("Cannot refresh a dataset with cached updates pending");
    try {
        LoadRecords(cursor_);
    } catch (...) {
        // The old rows are gone by the time a load fails, so the dataset cannot stay open on them.
        SetState(DataSetState::Inactive);
        throw;
    }
    NotifyDataChanged(nullptr);
}

void DataSet::Close()
{
    if (!Active()) return;
    // This handler can still read the rows; AfterClose finds none.
    Fire(BeforeClose);
    CloseCursor();
    ResetStorage();
    SetState(DataSetState::Inactive);
    Fire(AfterClose);
}

// Puts a fresh record in the place of record 0 and hands back its cells for filling. activeRow_
// may point to the old cells until the next Resync, which MoveForward calls.
Variant* DataSet::ReplaceRecord()
{
    cells_.Clear();
    records_.assign(1, RecordInfo{});
    return cells_.AddRow(stride_);
}

void DataSet::ThrowUniDirectional()
{
    throw DbError("Operation not allowed on a unidirectional dataset");
}

void DataSet::ClearRecords()
{
    CheckActive();
    // The dataset stays open without rows; an edit under way loses its buffer.
    ResetStorage();
    SetState(DataSetState::Browse);
    NotifyDataChanged(nullptr);
}

// --- navigation ---------------------------------------------------------------------------

void DataSet::MoveTo(int position)
{
    // A position outside the view is drawn to the nearest row, so Last may pass -1 for an empty
    // one. bof_ and eof_ are left to the callers.
    cursor_ = view_.empty() ? -1 : std::clamp(position, 0, static_cast<int>(view_.size()) - 1);
    Resync();
    NotifyDataChanged(nullptr);
}

void DataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    // A forward reader may still be asked for its first row while it stands on it.
    if (forwardRecNo_ > 1) CheckBidirectional();
    Fire(BeforeScroll);
    MoveTo(0);
    bof_ = true;
    eof_ = view_.empty();
    Fire(AfterScroll);
}

void DataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    CheckBidirectional();
    Fire(BeforeScroll);
    MoveTo(static_cast<int>(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
    Fire(AfterScroll);
}

int DataSet::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    if (forward_ && distance < 0) ThrowUniDirectional();
    Fire(BeforeScroll);
    // BeforeScroll has fired by now even if nothing moves, while AfterScroll does not follow.
    if ((distance > 0 && eof_) || (distance < 0 && bof_) || distance == 0) return 0;
    if (forward_) return MoveForward(distance);
    const int size = static_cast<int>(view_.size());
    int target = cursor_ + distance;
    bof_ = eof_ = false;
    // eof_ needs a step beyond the last row; landing on it is not enough. With 10 rows and cursor_
    // 7, a distance of 5 aims at 12, stops at 9, sets eof_ and returns 2.
    if (target >= size) {
        target = size - 1;
        eof_ = true;
    }
    if (target < 0) {
        target = 0;
        bof_ = true;
    }
    const int moved = target - cursor_;
    cursor_ = target;
    Resync();
    if (moved != 0) NotifyDataChanged(nullptr);
    Fire(AfterScroll);
    return moved;
}

// The next rows, one after the other, in place of the one record; at the end the last one
// stays, as a dataset holding its rows stays on its last.
int DataSet::MoveForward(int distance)
{
    bof_ = false;
    int moved = 0;
    for (; moved < distance; ++moved) {
        // With one row left and a distance of 3, one row is read, the next fetch fails, eof_ is
        // set and the result is 1.
        if (!FetchNextRecord()) {
            eof_ = true;
            break;
        }
        ++forwardRecNo_;
        CalculateFields(Cells(0));
    }
    Resync();
    if (moved != 0) NotifyDataChanged(nullptr);
    Fire(AfterScroll);
    return moved;
}

void DataSet::Next()
{
    MoveBy(1);
}

void DataSet::Prior()
{
    MoveBy(-1);
}

int DataSet::RecNo() const
{
    // Counts from 1. During an insert it is the place of the new row, and a forward reader uses
    // its own counter because its cursor does not advance.
    if (state_ == DataSetState::Insert) return insertPosition_ + 1;
    if (forward_) return cursor_ < 0 ? 0 : forwardRecNo_;
    return cursor_ + 1;
}

void DataSet::SetRecNo(int recNo)
{
    CheckActive();
    CheckBrowseMode();
    CheckBidirectional();
    if (view_.empty()) return;
    Fire(BeforeScroll);
    MoveTo(recNo - 1);
    // Both flags are cleared even on the first or last row; the next step beyond it sets them.
    bof_ = eof_ = false;
    Fire(AfterScroll);
}

DataSet::Bookmark DataSet::GetBookmark() const
{
    // A bookmark is the record's index plus 1, which leaves 0 for "none". It names the record and
    // not its place in the view; a row still being inserted has none.
    if (state_ == DataSetState::Edit) return editRecord_ + 1;
    if (state_ == DataSetState::Insert || cursor_ < 0) return 0;
    return CurrentRecord() + 1;
}

void DataSet::ForEachRecord(const std::function<void(Bookmark, const Variant* values)>& visit) const
{
    // Follows the view's order and filter without moving the cursor or firing events.
    for (const std::size_t record : view_) visit(record + 1, cells_.Row(record));
}

int DataSet::PositionOf(Bookmark bookmark) const
{
    if (!positionsValid_) {
        // Turns view_ around once, until the view changes. With 3 records and a view of {2, 0} the
        // table is {1, -1, 0}: bookmark 3 is at position 0, and bookmark 2 is not in view.
        positions_.assign(records_.size(), -1);
        for (std::size_t pos = 0; pos < view_.size(); ++pos) positions_[view_[pos]] = static_cast<int>(pos);
        positionsValid_ = true;
    }
    return bookmark != 0 && bookmark <= positions_.size() ? positions_[bookmark - 1] : -1;
}

bool DataSet::BookmarkValid(Bookmark bookmark) const
{
    return PositionOf(bookmark) >= 0;
}

void DataSet::GotoBookmark(Bookmark bookmark)
{
    CheckActive();
    CheckBrowseMode();
    CheckBidirectional();
    const int position = PositionOf(bookmark);
    if (position < 0) throw DbError("Record not found");
    Fire(BeforeScroll);
    MoveTo(position);
    bof_ = eof_ = false;
    Fire(AfterScroll);
}

// --- data sources -------------------------------------------------------------------------

void DataSet::SetState(DataSetState state)
{
    // The row may have moved although the state did not, so the pointer is renewed, but the
    // sources hear nothing.
    if (state == state_) {
        Resync();
        return;
    }
    const bool activeChanged = (state_ == DataSetState::Inactive) != (state == DataSetState::Inactive);
    state_ = state;
    for (const auto& field : fields_) field->modified_ = false;
    Resync();
    if (disableCount_ > 0) {
        changedWhileDisabled_ = true;
        return;
    }
    // Goes over a copy of the list, so a source that attaches or detaches during the call does not
    // upset the loop.
    for (DataSource* source : std::vector<DataSource*>(sources_)) source->StateChanged(activeChanged);
}

void DataSet::NotifySourcesOfData(Field* field)
{
    if (disableCount_ > 0) {
        changedWhileDisabled_ = true;
        return;
    }
    for (DataSource* source : std::vector<DataSource*>(sources_)) source->DataChanged(field);
}

void DataSet::NotifyUpdateData()
{
    // Only an edit or insert has a buffer to write to. Unlike the other notices, this one goes out
    // even while the controls are disabled.
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    for (DataSource* source : std::vector<DataSource*>(sources_)) source->UpdateData();
}

void DataSet::DisableControls()
{
    ++disableCount_;
}

void DataSet::EnableControls()
{
    // Calls nest: only the one that brings the count to 0 goes on, and one too many does nothing.
    // Whatever changed meanwhile comes as a single round of notices.
    if (disableCount_ == 0 || --disableCount_ > 0 || !changedWhileDisabled_) return;
    changedWhileDisabled_ = false;
    // What changed was not recorded, so the sources are told the stronger case, that the active
    // state changed.
    for (DataSource* source : std::vector<DataSource*>(sources_)) source->StateChanged(true);
    NotifyDataChanged(nullptr);
}

void DataSet::AddSource(DataSource* source)
{
    sources_.push_back(source);
}

void DataSet::RemoveSource(DataSource* source)
{
    std::erase(sources_, source);
}

}  // namespace vorda::db
