#include "platform/db/DataSet.h"

#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <numeric>

namespace vorda::db {
namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Lower case for comparisons without regard to case: ASCII letters and the accented capitals
// of Latin-1 (U+00C0..U+00DE but U+00D7), which Portuguese text uses.
std::string FoldCase(std::string_view s)
{
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

std::vector<std::string_view> SplitNames(std::string_view names)
{
    std::vector<std::string_view> parts;
    while (!names.empty()) {
        const auto semi = names.find(';');
        std::string_view part = names.substr(0, semi);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) parts.push_back(part);
        if (semi == std::string_view::npos) break;
        names.remove_prefix(semi + 1);
    }
    return parts;
}

// Restores a member on leaving a scope, also by an exception.
template <typename T>
class Restore {
public:
    Restore(T& target, T value) : target_(target), saved_(target) { target_ = value; }
    ~Restore() { target_ = saved_; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& target_;
    T saved_;
};

}  // namespace

DataSet::DataSet() = default;

DataSet::~DataSet()
{
    for (DataSource* source : sources_) source->DataSetGone();
}

// --- fields -------------------------------------------------------------------------------

Field& DataSet::Fields(std::size_t index) const
{
    if (index >= fields_.size()) throw DbError("Field index out of range");
    return *fields_[index];
}

Field* DataSet::FindFieldAndRemember(std::string_view name) const
{
    if (name.empty()) return nullptr;
    Field* field = FindFieldUncached(name);
    if (field) {
        NameCacheEntry& entry = nameCache_[NameSlot(name)];
        entry.name.assign(name);
        entry.index = field->index_;
    }
    return field;
}

Field* DataSet::FindFieldUncached(std::string_view name) const
{
    // Fields are only ever added at the end, or all replaced (ForgetFieldNames): the index takes
    // the ones added since it last looked. The first of two fields of one name is the one found.
    for (; indexedFields_ < fields_.size(); ++indexedFields_)
        fieldIndex_.emplace(fields_[indexedFields_]->FieldName(), indexedFields_);
    const auto found = fieldIndex_.find(name);
    return found == fieldIndex_.end() ? nullptr : fields_[found->second].get();
}

void DataSet::ForgetFieldNames() const
{
    for (NameCacheEntry& entry : nameCache_) entry.name.clear();
    fieldIndex_.clear();
    indexedFields_ = 0;
}

void DataSet::ThrowFieldNotFound(std::string_view name)
{
    throw DbError("Field '" + std::string(name) + "' not found");
}

Field& DataSet::AddClientField(std::string name, FieldType type, int size)
{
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
    field.kind_ = FieldKind::Calculated;
    return field;
}

// A reopened statement gives the same columns in the same places: its fields only take the types
// again (an expression column is typed anew by its values), and the names found stay found.
bool DataSet::RedefineSameColumns(const std::vector<ColumnDef>& columns)
{
    if (columns.size() != dataColumns_) return false;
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
    std::vector<std::unique_ptr<Field>> old = std::move(fields_);
    fields_.clear();
    ForgetFieldNames();
    for (const ColumnDef& column : columns) {
        const auto same = [&](const std::unique_ptr<Field>& f) {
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
            field = std::make_unique<Field>(*this, column.name, column.type, column.size, FieldKind::Data, 0);
        }
        field->index_ = fields_.size();
        field->originTable_ = column.originTable;
        field->originColumn_ = column.originColumn;
        fields_.push_back(std::move(field));
    }
    dataColumns_ = fields_.size();
    for (auto& field : old) {
        if (!field || field->kind_ == FieldKind::Data) continue;
        if (FindFieldUncached(field->FieldName())) throw DbError("Duplicate field name '" + field->FieldName() + "'");
        field->index_ = fields_.size();
        fields_.push_back(std::move(field));
    }
    stride_ = fields_.size();
}

Variant* DataSet::AddRow()
{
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
            if (!cell.IsNull()) cell = ConvertToFieldType(cell, type);
        } catch (const DbError&) {
            // A value of another kind in the same column stays as it came.
        }
    }
}

void DataSet::Resync()
{
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        activeRow_ = buffer_.data();
    else if (cursor_ >= 0 && static_cast<std::size_t>(cursor_) < view_.size())
        activeRow_ = cells_.Row(CurrentRecord());
    else
        activeRow_ = nullptr;
}

void DataSet::SetFieldValue(Field& field, Variant value)
{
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
    if (field.OnChange) field.OnChange(field);
    CalculateFields(buffer_.data());
    NotifyDataChanged(&field);
}

Variant DataSet::OldValueOf(const Field& field) const
{
    if (state_ == DataSetState::Insert) return Variant::Null();
    const std::size_t record = state_ == DataSetState::Edit ? editRecord_
                               : cursor_ >= 0               ? CurrentRecord()
                                                            : records_.size();
    if (record >= records_.size() || records_[record].status == UpdateStatus::Inserted) return Variant::Null();
    if (const std::vector<Variant>* original = OriginalOf(record)) return (*original)[field.index_];
    return cells_.Row(record)[field.index_];
}

const std::vector<Variant>* DataSet::OriginalOf(std::size_t record) const
{
    const auto it = originals_.find(record);
    return it == originals_.end() ? nullptr : &it->second;
}

// --- open and close -----------------------------------------------------------------------

void DataSet::ThrowInactive()
{
    throw DbError("Cannot perform this operation on a closed dataset");
}

void DataSet::ResetStorage()
{
    cells_.Clear();
    records_.clear();
    order_.clear();
    view_.clear();
    ViewChanged();
    changeLog_.clear();
    originals_.clear();
    buffer_.clear();
    cursor_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    activeRow_ = nullptr;
}

void DataSet::LoadRecords(int position)
{
    ResetStorage();
    try {
        OpenCursor();
    } catch (...) {
        ResetStorage();
        CloseCursor();
        throw;
    }
    order_.resize(records_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    const DataSetState state = state_;
    state_ = DataSetState::Browse;  // the calculations and the filter read the records
    CalculateAll();
    RebuildView(0);
    state_ = state;
    cursor_ = view_.empty() ? -1 : std::clamp(position, 0, static_cast<int>(view_.size()) - 1);
    bof_ = cursor_ <= 0;
    eof_ = view_.empty();
    Resync();
}

void DataSet::Open()
{
    if (Active()) return;
    Fire(BeforeOpen);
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
    if (UpdatesPending()) throw DbError("Cannot refresh a dataset with cached updates pending");
    try {
        LoadRecords(cursor_);
    } catch (...) {
        SetState(DataSetState::Inactive);
        throw;
    }
    NotifyDataChanged(nullptr);
}

void DataSet::Close()
{
    if (!Active()) return;
    Fire(BeforeClose);
    CloseCursor();
    ResetStorage();
    SetState(DataSetState::Inactive);
    Fire(AfterClose);
}

void DataSet::ClearRecords()
{
    CheckActive();
    ResetStorage();
    SetState(DataSetState::Browse);
    NotifyDataChanged(nullptr);
}

// --- navigation ---------------------------------------------------------------------------

void DataSet::MoveTo(int position)
{
    cursor_ = view_.empty() ? -1 : std::clamp(position, 0, static_cast<int>(view_.size()) - 1);
    Resync();
    NotifyDataChanged(nullptr);
}

void DataSet::First()
{
    CheckActive();
    CheckBrowseMode();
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
    Fire(BeforeScroll);
    if ((distance > 0 && eof_) || (distance < 0 && bof_) || distance == 0) return 0;
    const int size = static_cast<int>(view_.size());
    int target = cursor_ + distance;
    bof_ = eof_ = false;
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
    if (state_ == DataSetState::Insert) return insertPosition_ + 1;
    return cursor_ + 1;
}

void DataSet::SetRecNo(int recNo)
{
    CheckActive();
    CheckBrowseMode();
    if (view_.empty()) return;
    Fire(BeforeScroll);
    MoveTo(recNo - 1);
    bof_ = eof_ = false;
    Fire(AfterScroll);
}

DataSet::Bookmark DataSet::GetBookmark() const
{
    if (state_ == DataSetState::Edit) return editRecord_ + 1;
    if (state_ == DataSetState::Insert || cursor_ < 0) return 0;
    return CurrentRecord() + 1;
}

int DataSet::PositionOf(Bookmark bookmark) const
{
    if (!positionsValid_) {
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
    const int position = PositionOf(bookmark);
    if (position < 0) throw DbError("Record not found");
    Fire(BeforeScroll);
    MoveTo(position);
    bof_ = eof_ = false;
    Fire(AfterScroll);
}

// --- editing ------------------------------------------------------------------------------

void DataSet::CheckBrowseMode()
{
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    NotifyUpdateData();
    if (modified_)
        Post();
    else
        Cancel();
}

void DataSet::Edit()
{
    CheckActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
    if (view_.empty()) {
        Append();
        return;
    }
    if (ReadOnly) throw DbError("Cannot modify a read-only dataset");
    Fire(BeforeEdit);
    editRecord_ = CurrentRecord();
    const Variant* row = Cells(editRecord_);
    buffer_.assign(row, row + stride_);
    modified_ = false;
    SetState(DataSetState::Edit);
    NotifyDataChanged(nullptr);
    Fire(AfterEdit);
}

void DataSet::Insert()
{
    BeginInsertAppend(false);
}

void DataSet::Append()
{
    BeginInsertAppend(true);
}

void DataSet::BeginInsertAppend(bool append)
{
    CheckActive();
    if (ReadOnly) throw DbError("Cannot modify a read-only dataset");
    CheckBrowseMode();
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    insertPosition_ = append ? static_cast<int>(view_.size()) : std::max(cursor_, 0);
    buffer_.assign(stride_, Variant());
    modified_ = false;
    SetState(DataSetState::Insert);
    try {
        Fire(OnNewRecord);
        CalculateFields(buffer_.data());
    } catch (...) {
        buffer_.clear();
        SetState(DataSetState::Browse);
        throw;
    }
    modified_ = false;
    NotifyDataChanged(nullptr);
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void DataSet::Post()
{
    CheckActive();
    NotifyUpdateData();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DbError("Dataset not in edit or insert mode");
    Fire(BeforePost);
    for (const auto& field : fields_)
        if (field->Required && buffer_[field->index_].IsNull())
            throw DbError("Field '" + field->FieldName() + "' must have a value");
    PostToStorage();
    buffer_.clear();
    modified_ = false;
    bof_ = eof_ = false;
    SetState(DataSetState::Browse);
    NotifyDataChanged(nullptr);
    Fire(AfterPost);
}

void DataSet::PostToStorage()
{
    const bool inserting = state_ == DataSetState::Insert;
    if (!inserting && !modified_) return;
    if (HasServer() && !cachedUpdates_) {
        const RecordChange change{inserting ? UpdateKind::Insert : UpdateKind::Modify, buffer_.data(),
                                  inserting ? nullptr : Cells(editRecord_)};
        ApplyChanges({change});
    }
    std::size_t record = editRecord_;
    if (inserting) {
        Variant* row = AddRow();
        record = records_.size() - 1;
        std::move(buffer_.begin(), buffer_.end(), row);
        // In the natural order the new record goes before the one shown at its position.
        const auto before =
            static_cast<std::size_t>(insertPosition_) < view_.size()
                ? std::find(order_.begin(), order_.end(), view_[static_cast<std::size_t>(insertPosition_)])
                : order_.end();
        order_.insert(before, record);
        view_.insert(
            view_.begin() + std::min<std::ptrdiff_t>(insertPosition_, static_cast<std::ptrdiff_t>(view_.size())),
            record);
        ViewChanged();
        cursor_ = std::min(insertPosition_, static_cast<int>(view_.size()) - 1);
        if (cachedUpdates_) {
            records_[record].status = UpdateStatus::Inserted;
            changeLog_.push_back(record);
        }
    } else {
        RecordInfo& info = records_[record];
        if (cachedUpdates_ && info.status == UpdateStatus::Unmodified) {
            originals_[record].assign(Cells(record), Cells(record) + stride_);
            info.status = UpdateStatus::Modified;
            changeLog_.push_back(record);
        }
        std::move(buffer_.begin(), buffer_.end(), Cells(record));
    }
    if (filtered_ || !indexFieldNames_.empty()) RebuildView(record + 1);
}

void DataSet::Cancel()
{
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    Fire(BeforeCancel);
    buffer_.clear();
    modified_ = false;
    SetState(DataSetState::Browse);
    NotifyDataChanged(nullptr);
    Fire(AfterCancel);
}

void DataSet::Delete()
{
    CheckActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (view_.empty()) throw DbError("Cannot perform this operation on an empty dataset");
    if (ReadOnly) throw DbError("Cannot modify a read-only dataset");
    if (state_ == DataSetState::Edit) {
        buffer_.clear();
        modified_ = false;
        SetState(DataSetState::Browse);
    }
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    const std::size_t record = CurrentRecord();
    RecordInfo& info = records_[record];
    if (HasServer() && !cachedUpdates_) ApplyChanges({RecordChange{UpdateKind::Delete, Cells(record), Cells(record)}});
    if (!cachedUpdates_ || info.status == UpdateStatus::Inserted) {
        info.discarded = true;
    } else {
        if (info.status == UpdateStatus::Unmodified) changeLog_.push_back(record);
        info.status = UpdateStatus::Deleted;
    }
    view_.erase(view_.begin() + cursor_);
    ViewChanged();
    cursor_ = view_.empty() ? -1 : std::min(cursor_, static_cast<int>(view_.size()) - 1);
    Resync();
    bof_ = eof_ = view_.empty();
    NotifyDataChanged(nullptr);
    Fire(AfterDelete);
    Fire(AfterScroll);
}

void DataSet::AppendRecord(const std::vector<Variant>& values)
{
    Append();
    try {
        for (std::size_t i = 0; i < values.size() && i < fields_.size(); ++i) fields_[i]->SetValue(values[i]);
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

// --- cached updates -----------------------------------------------------------------------

void DataSet::SetCachedUpdates(bool cached)
{
    if (cached == cachedUpdates_) return;
    if (!cached && UpdatesPending()) throw DbError("Cached updates are pending: apply or cancel them first");
    cachedUpdates_ = cached;
}

bool DataSet::UpdatesPending() const
{
    return std::any_of(changeLog_.begin(), changeLog_.end(), [&](std::size_t record) {
        const RecordInfo& info = records_[record];
        return !info.discarded && info.status != UpdateStatus::Unmodified;
    });
}

UpdateStatus DataSet::GetUpdateStatus() const
{
    if (state_ == DataSetState::Insert) return UpdateStatus::Inserted;
    if (state_ == DataSetState::Edit) return records_[editRecord_].status;
    return cursor_ < 0 ? UpdateStatus::Unmodified : records_[CurrentRecord()].status;
}

// The changes in the order they were made, in `changes` (kept, to spare the allocation of a
// large apply).
void DataSet::GatherPendingChanges(std::vector<RecordChange>& changes) const
{
    changes.clear();
    changes.reserve(changeLog_.size());
    for (std::size_t record : changeLog_) {
        const RecordInfo& info = records_[record];
        if (info.discarded) continue;
        const Variant* current = cells_.Row(record);
        const std::vector<Variant>* saved = OriginalOf(record);
        const Variant* original = saved ? saved->data() : current;
        switch (info.status) {
            case UpdateStatus::Inserted:
                changes.push_back({UpdateKind::Insert, current, nullptr});
                break;
            case UpdateStatus::Modified:
                changes.push_back({UpdateKind::Modify, current, original});
                break;
            case UpdateStatus::Deleted:
                changes.push_back({UpdateKind::Delete, current, original});
                break;
            case UpdateStatus::Unmodified:
                break;
        }
    }
}

void DataSet::ApplyChanges(const std::vector<RecordChange>& /*changes*/) {}

void DataSet::ApplyUpdates()
{
    CheckActive();
    CheckBrowseMode();
    GatherPendingChanges(pendingChanges_);
    if (!pendingChanges_.empty()) ApplyChanges(pendingChanges_);
    pendingChanges_.clear();
}

void DataSet::CommitUpdates()
{
    for (std::size_t record : changeLog_) {
        RecordInfo& info = records_[record];
        if (info.status == UpdateStatus::Deleted) info.discarded = true;
        info.status = UpdateStatus::Unmodified;
    }
    changeLog_.clear();
    originals_.clear();
}

void DataSet::CancelUpdates()
{
    if (!Active()) return;
    Cancel();
    const Bookmark keep = GetBookmark();
    for (std::size_t record : changeLog_) {
        RecordInfo& info = records_[record];
        if (info.status == UpdateStatus::Inserted) info.discarded = true;
        if (auto saved = originals_.find(record); saved != originals_.end())
            std::move(saved->second.begin(), saved->second.end(), Cells(record));
        info.status = UpdateStatus::Unmodified;
    }
    changeLog_.clear();
    originals_.clear();
    CalculateAll();
    RebuildView(keep);
    bof_ = eof_ = view_.empty();
    NotifyDataChanged(nullptr);
}

// --- view: order and filter ---------------------------------------------------------------

bool DataSet::Passes(std::size_t record)
{
    const RecordInfo& info = records_[record];
    if (info.discarded || info.status == UpdateStatus::Deleted) return false;
    if (!filtered_ || !OnFilterRecord) return true;
    Restore<const Variant*> row(activeRow_, Cells(record));
    Restore<DataSetState> state(state_, DataSetState::Filter);
    return OnFilterRecord(*this);
}

void DataSet::Sort()
{
    if (indexFieldNames_.empty()) return;
    struct Key {
        std::size_t field;
        bool descending;
    };
    std::vector<Key> keys;
    for (std::string_view part : SplitNames(indexFieldNames_)) {
        bool descending = false;
        if (const auto colon = part.find(':'); colon != std::string_view::npos) {
            descending = LowerAscii(part.substr(colon + 1).empty() ? 'a' : part[colon + 1]) == 'd';
            part = part.substr(0, colon);
        }
        keys.push_back({FieldByName(part).index_, descending});
    }
    std::stable_sort(view_.begin(), view_.end(), [&](std::size_t a, std::size_t b) {
        for (const Key& key : keys) {
            const int c = cells_.Row(a)[key.field].Compare(cells_.Row(b)[key.field]);
            if (c != 0) return key.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

void DataSet::RebuildView(Bookmark keep)
{
    const int previous = cursor_;
    view_.clear();
    for (std::size_t record : order_)
        if (Passes(record)) view_.push_back(record);
    Sort();
    ViewChanged();
    if (const int position = PositionOf(keep); position >= 0)
        cursor_ = position;
    else
        cursor_ = view_.empty() ? -1 : std::clamp(previous, 0, static_cast<int>(view_.size()) - 1);
    Resync();
}

void DataSet::SetIndexFieldNames(std::string names)
{
    indexFieldNames_ = std::move(names);
    if (!Active()) return;
    CheckBrowseMode();
    RebuildView(GetBookmark());
    NotifyDataChanged(nullptr);
}

void DataSet::SetFiltered(bool filtered)
{
    if (filtered_ == filtered) return;
    filtered_ = filtered;
    if (!Active()) return;
    CheckBrowseMode();
    RebuildView(GetBookmark());
    bof_ = true;
    eof_ = view_.empty();
    NotifyDataChanged(nullptr);
}

void DataSet::CalculateFields(Variant* row)
{
    if (!OnCalcFields ||
        std::none_of(fields_.begin(), fields_.end(), [](const auto& f) { return f->kind_ == FieldKind::Calculated; }))
        return;
    for (const auto& field : fields_)
        if (field->kind_ == FieldKind::Calculated) row[field->index_] = Variant();
    Restore<const Variant*> read(activeRow_, row);
    Restore<Variant*> write(calcRow_, row);
    Restore<DataSetState> state(state_, DataSetState::CalcFields);
    OnCalcFields(*this);
}

void DataSet::CalculateAll()
{
    for (std::size_t record = 0; record < records_.size(); ++record) CalculateFields(Cells(record));
}

// --- searching ----------------------------------------------------------------------------

std::vector<std::size_t> DataSet::KeyFieldIndexes(std::string_view names) const
{
    std::vector<std::size_t> indexes;
    for (std::string_view name : SplitNames(names)) indexes.push_back(FieldByName(name).index_);
    return indexes;
}

bool DataSet::Matches(const Variant* row, const std::vector<std::size_t>& fields, const std::vector<Variant>& values,
                      LocateOption options) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Variant& cell = row[fields[i]];
        const Variant& key = values[i];
        if (key.IsNull() || cell.IsNull()) {
            if (key.IsNull() != cell.IsNull()) return false;
            continue;
        }
        const FieldType type = fields_[fields[i]]->type_;
        if (type == FieldType::String || type == FieldType::Memo || cell.IsText()) {
            std::string a = cell.AsString(), b = key.AsString();
            if (Has(options, LocateOption::CaseInsensitive)) {
                a = FoldCase(a);
                b = FoldCase(b);
            }
            if (Has(options, LocateOption::PartialKey) ? a.compare(0, b.size(), b) != 0 : a != b) return false;
            continue;
        }
        try {
            if (!(ConvertToFieldType(key, type) == cell)) return false;
        } catch (const DbError&) {
            return false;  // a key that is no value of the field's type matches nothing
        }
    }
    return true;
}

bool DataSet::Locate(std::string_view keyFields, const std::vector<Variant>& values, LocateOption options)
{
    CheckActive();
    CheckBrowseMode();
    const std::vector<std::size_t> fields = KeyFieldIndexes(keyFields);
    if (fields.size() != values.size()) throw DbError("Locate needs one value per key field");
    Fire(BeforeScroll);
    for (std::size_t pos = 0; pos < view_.size(); ++pos) {
        if (Matches(RowValues(view_[pos]), fields, values, options)) {
            MoveTo(static_cast<int>(pos));
            bof_ = eof_ = false;
            Fire(AfterScroll);
            return true;
        }
    }
    return false;
}

bool DataSet::Locate(std::string_view keyField, const Variant& value, LocateOption options)
{
    return Locate(keyField, std::vector<Variant>{value}, options);
}

Variant DataSet::Lookup(std::string_view keyFields, const std::vector<Variant>& values,
                        std::string_view resultField) const
{
    CheckActive();
    const std::vector<std::size_t> fields = KeyFieldIndexes(keyFields);
    if (fields.size() != values.size()) throw DbError("Lookup needs one value per key field");
    const std::size_t result = FieldByName(resultField).index_;
    for (std::size_t record : view_)
        if (Matches(RowValues(record), fields, values, LocateOption::None)) return RowValues(record)[result];
    return Variant::Null();
}

// --- data sources -------------------------------------------------------------------------

void DataSet::SetState(DataSetState state)
{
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
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    for (DataSource* source : std::vector<DataSource*>(sources_)) source->UpdateData();
}

void DataSet::DisableControls()
{
    ++disableCount_;
}

void DataSet::EnableControls()
{
    if (disableCount_ == 0 || --disableCount_ > 0 || !changedWhileDisabled_) return;
    changedWhileDisabled_ = false;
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
