/*
 * Moves a dataset between browsing and changing one record, and keeps a log of changes not yet
 * sent. An edit or insert works on buffer_, apart from the stored rows; Post checks it and
 * PostToStorage puts it into the rows, order_ and view_. Without cached updates a server hears of
 * a change through ApplyChanges before the storage takes it. With them the storage changes at
 * once, changeLog_ names the record and saved_ keeps the values it was fetched with. ApplyUpdates
 * sends that log, CommitUpdates accepts it and CancelUpdates undoes it.
 */
#include "platform/db/datasets/DataSet.h"

#include "platform/db/DbError.h"

#include <algorithm>

// A dataset's editing (edit, insert, post, cancel, delete) and its cached-update log.
namespace vorda::db {

// --- editing ------------------------------------------------------------------------------

void DataSet::CheckBrowseMode()
{
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    // Controls may still hold a value being typed, and it has to reach the record before modified_
    // decides between posting and cancelling.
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
    CheckBidirectional();
    Fire(BeforeEdit);
    // Read after BeforeEdit, whose handler may have moved the cursor.
    editRecord_ = CurrentRecord();
    // The edit reads the row's values where they lie; a field set takes a value of its own.
    const Variant* row = Cells(editRecord_);
    buffer_.clear();
    buffer_.reserve(stride_);
    for (std::size_t i = 0; i < stride_; ++i) buffer_.push_back(Variant::Borrow(row[i]));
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
    CheckBidirectional();
    // An open edit is posted or cancelled before insertPosition_ is worked out, since a post can
    // change view_ and cursor_.
    CheckBrowseMode();
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    // With five rows and the cursor at 2, Insert takes position 2 and Append 5. In an empty view
    // cursor_ is -1, which becomes 0.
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
    // What OnNewRecord filled in does not count as a change, so CheckBrowseMode cancels a new
    // record that nobody touched afterwards.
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
    // A missing value throws before anything is stored, and the dataset stays in its mode with
    // buffer_ whole, ready to be corrected and posted again.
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
    // An edit that changed nothing reaches neither the server nor the log, though Post still ends
    // it as usual.
    if (!inserting && !modified_) return;
    // The server goes first: if ApplyChanges throws, the rows are as they were and the edit is
    // still open. The stored row still has the old values here, because the new ones are only in
    // buffer_.
    if (HasServer() && !cachedUpdates_) {
        const RecordChange change{inserting ? UpdateKind::Insert : UpdateKind::Modify, buffer_.data(),
                                  inserting ? OriginalValues() : OriginalValues(Cells(editRecord_), nullptr)};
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
        // A filter or sort makes positions in view_ and order_ differ, so the place is found by
        // record. With order_ 0,1,2,3, view_ 1,3 and insertPosition_ 1, new record 4 goes before 3
        // and order_ becomes 0,1,2,4,3.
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
        // Only the first change logs a record. An Inserted one keeps its status, so later edits
        // still go out as a single insert with the latest values, and it has no fetched values to
        // keep.
        if (cachedUpdates_ && info.status == UpdateStatus::Unmodified) {
            info.status = UpdateStatus::Modified;
            changeLog_.push_back(record);
        }
        StoreEdit(record, cachedUpdates_ && info.status == UpdateStatus::Modified);
    }
    // The new values may sort elsewhere or fail the filter. RebuildView takes a bookmark, which is
    // the record's index plus one.
    if (filtered_ || !indexFieldNames_.empty()) RebuildView(record + 1);
}

// Only the values the edit changed take their place in the record: the others stay where the
// result put them. With `keepOriginals`, the fetched value of a field is kept aside the first time
// it changes, so that a cached change holds what it changed and not a second copy of the row.
void DataSet::StoreEdit(std::size_t record, bool keepOriginals)
{
    Variant* row = Cells(record);
    for (std::size_t i = 0; i < stride_; ++i) {
        if (buffer_[i].SameAs(row[i])) continue;
        if (keepOriginals) KeepOriginal(record, i, row[i]);
        row[i] = std::move(buffer_[i]);
    }
}

void DataSet::KeepOriginal(std::size_t record, std::size_t field, Variant& value)
{
    // A field already in the chain keeps its first saved value, so after several edits the
    // original is still the fetched one.
    for (std::uint32_t at = FirstSaved(record); at != kNoSavedField; at = saved_[at].next)
        if (saved_[at].field == field) return;
    if (firstSaved_.size() <= record) firstSaved_.resize(records_.size(), kNoSavedField);
    // Each record has a chain through saved_, newest first, with its head in firstSaved_. If
    // record 7 saves field 2 and then field 5 into an empty saved_, entry 0 ends the chain, entry
    // 1 points to 0 and firstSaved_[7] is 1.
    saved_.push_back({static_cast<std::uint32_t>(field), firstSaved_[record], std::move(value)});
    firstSaved_[record] = static_cast<std::uint32_t>(saved_.size() - 1);
}

void DataSet::Cancel()
{
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    Fire(BeforeCancel);
    // Nothing needs restoring in storage: an edit wrote to buffer_ alone, and an insert has no row
    // before it is posted.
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
    CheckBidirectional();
    if (state_ == DataSetState::Edit) {
        buffer_.clear();
        modified_ = false;
        SetState(DataSetState::Browse);
    }
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    const std::size_t record = CurrentRecord();
    RecordInfo& info = records_[record];
    // As in PostToStorage, a server that refuses the change leaves the record in place and in
    // view.
    if (HasServer() && !cachedUpdates_)
        ApplyChanges({RecordChange{UpdateKind::Delete, Cells(record), OriginalValues(Cells(record), nullptr)}});
    if (!cachedUpdates_ || info.status == UpdateStatus::Inserted) {
        // The record is marked and not erased, because order_, view_ and changeLog_ hold indexes
        // into records_. A cached insert deleted again stays in the log, whose readers skip
        // discarded records.
        info.discarded = true;
    } else {
        if (info.status == UpdateStatus::Unmodified) changeLog_.push_back(record);
        info.status = UpdateStatus::Deleted;
    }
    view_.erase(view_.begin() + cursor_);
    ViewChanged();
    // The next row moves up into the cursor's position. Deleting the last of three rows takes the
    // cursor from 2 to 1, and deleting an only row takes it to -1.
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
        // Values pair with fields by position; surplus values are ignored, and fields beyond the
        // last value keep what the insert began with.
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
        // The changes point into the stored rows and do not copy them. As a record is logged once,
        // one edited twice and then deleted yields a single delete, at the place of its first
        // change.
        const Variant* current = cells_.Row(record);
        const OriginalValues original = OriginalValuesOf(record);
        switch (info.status) {
            case UpdateStatus::Inserted:
                changes.push_back({UpdateKind::Insert, current, {}});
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
    // Posts an open edit first, so that it enters the log and is sent with the rest.
    CheckBrowseMode();
    GatherPendingChanges(pendingChanges_);
    if (!pendingChanges_.empty()) ApplyChanges(pendingChanges_);
    pendingChanges_.clear();
}

void DataSet::CommitUpdates()
{
    for (std::size_t record : changeLog_) {
        RecordInfo& info = records_[record];
        // Discarded before the status is reset, or Passes would let the deleted record back into
        // the view.
        if (info.status == UpdateStatus::Deleted) info.discarded = true;
        info.status = UpdateStatus::Unmodified;
    }
    changeLog_.clear();
    // firstSaved_ holds indexes into saved_, so the two are emptied together.
    saved_.clear();
    firstSaved_.clear();
}

void DataSet::CancelUpdates()
{
    if (!Active()) return;
    Cancel();
    const Bookmark keep = GetBookmark();
    for (std::size_t record : changeLog_) {
        RecordInfo& info = records_[record];
        if (info.status == UpdateStatus::Inserted) info.discarded = true;
        for (std::uint32_t at = FirstSaved(record); at != kNoSavedField; at = saved_[at].next)
            Cells(record)[saved_[at].field] = std::move(saved_[at].value);
        info.status = UpdateStatus::Unmodified;
    }
    changeLog_.clear();
    saved_.clear();
    firstSaved_.clear();
    // Calculated values follow from the restored ones, and must be right before the filter and the
    // sort read them.
    CalculateAll();
    // Deleted records return here: Delete took them out of view_ but not out of order_, and their
    // status is Unmodified again.
    RebuildView(keep);
    bof_ = eof_ = view_.empty();
    NotifyDataChanged(nullptr);
}

}  // namespace vorda::db
