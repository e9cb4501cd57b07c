#pragma once
#include "platform/db/Variant.h"
#include "platform/db/datasets/Field.h"
#include "platform/text/Interned.h"
#include "platform/text/NameTable.h"
#include "platform/text/TextHash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorda::db {

class DataSource;

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields, Filter };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Insert, Modify, Delete };

enum class LocateOption : unsigned { None = 0, CaseInsensitive = 1, PartialKey = 2 };
constexpr LocateOption operator|(LocateOption a, LocateOption b)
{
    return static_cast<LocateOption>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(LocateOption set, LocateOption flag)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// A fetched value that a cached change of a record replaced, kept aside: its field, the value,
// and the next value kept for the same record (kNoSavedField for none).
struct SavedField {
    std::uint32_t field = 0;
    std::uint32_t next = 0;
    Variant value;
};
inline constexpr std::uint32_t kNoSavedField = UINT32_MAX;
using SavedFields = std::vector<SavedField>;

// The values of a record before its changes, indexed by Field::Index(): the ones kept aside when
// a change replaced them, the others as the record holds them now. None (false) for an insertion.
class OriginalValues {
public:
    OriginalValues() = default;
    OriginalValues(const Variant* current, const SavedFields* saved, std::uint32_t first = kNoSavedField)
        : current_(current), saved_(saved), first_(first)
    {}
    explicit operator bool() const { return current_ != nullptr; }
    const Variant& operator[](std::size_t field) const
    {
        for (std::uint32_t at = first_; at != kNoSavedField; at = (*saved_)[at].next)
            if ((*saved_)[at].field == field) return (*saved_)[at].value;
        return current_[field];
    }

private:
    const Variant* current_ = nullptr;
    const SavedFields* saved_ = nullptr;
    std::uint32_t first_ = kNoSavedField;  // the record's last value kept aside
};

// One change of a record to be written to the server: the values now and before the change.
struct RecordChange {
    UpdateKind kind;
    const Variant* current;
    OriginalValues original;
};

// The row interface shared by queries and in-memory tables: every row of the result is held
// in the client, so navigation, RecordCount, Locate, ordering and cached updates work on it (but
// for a query read forward, which holds its current row alone: see ReadsForward).
class DataSet {
public:
    using Event = std::function<void(DataSet&)>;
    using Bookmark = std::uint64_t;  // 0: no record

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    std::string Name;  // the component's name, for messages

    // Opening and closing.
    void Open();
    void Close();
    // Fetches the rows again, without the open and close events, staying at the same position.
    void Refresh();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return state_; }
    bool ReadOnly = false;

    // Fields.
    std::size_t FieldCount() const { return fields_.size(); }
    Field& Fields(std::size_t index) const;
    // Throws DbError "Field 'X' not found".
    Field& FieldByName(std::string_view name) const
    {
        if (Field* field = FindField(name)) return *field;
        ThrowFieldNotFound(name);
    }
    // Changes whenever the fields are defined again (no two datasets share a value), so that a
    // caller may keep the field it found for a name while it stays the same.
    std::uint64_t FieldsGeneration() const { return fieldsGeneration_; }
    // Readers look the same few names up on every row: a name found once is found again in its
    // slot of the cache without a search.
    Field* FindField(std::string_view name) const
    {
        if (!name.empty())
            if (Field* field = nameCache_[NameSlot(name)]; field && SameName(field->FieldName(), name)) return field;
        return FindFieldAndRemember(name);
    }
    // A field kept only in the client (a user's mark on a row): editable, never written back,
    // null on every row fetched. Kept across Close and Open.
    Field& AddClientField(std::string name, FieldType type, int size = 0);
    // A field that OnCalcFields fills for every record. Kept across Close and Open.
    Field& AddCalcField(std::string name, FieldType type, int size = 0);

    // Navigation.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return view_.empty() && state_ != DataSetState::Insert; }
    // -1 for a dataset that reads forward: its rows are not counted.
    int RecordCount() const { return forward_ ? -1 : static_cast<int>(view_.size()); }
    int RecNo() const;  // 1-based position of the current record, 0 without one
    void SetRecNo(int recNo);
    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark bookmark) const;
    // The records shown, in order, each with its bookmark and its values by field index, read
    // without moving the cursor: so also while a record is edited (its stored values, not those
    // being typed) or inserted (the new record is not among them until it is posted).
    void ForEachRecord(const std::function<void(Bookmark, const Variant* values)>& visit) const;
    // A record's values by field index as it shows them now, without moving: those being typed
    // while it is edited, else its stored values (as ForEachRecord gives them); null when no
    // record has the bookmark.
    const Variant* RecordValues(Bookmark bookmark) const
    {
        if (bookmark == 0 || bookmark > records_.size()) return nullptr;
        if (state_ == DataSetState::Edit && bookmark == editRecord_ + 1) return buffer_.data();
        return cells_.Row(bookmark - 1);
    }
    void GotoBookmark(Bookmark bookmark);  // throws DbError when the record is gone

    // Editing.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return modified_; }
    // Posts pending changes (or drops an untouched insertion), as every move does.
    void CheckBrowseMode();
    // Appends and posts one record with the given values in field order.
    void AppendRecord(const std::vector<Variant>& values);

    // Cached updates: changes are kept in the client until applied.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool cached);
    bool UpdatesPending() const;
    UpdateStatus GetUpdateStatus() const;  // of the current record
    // Writes every cached change to the server at once; on a failure nothing is written and
    // the cache stays as it was (then the error is raised).
    void ApplyUpdates();
    // Forgets the cached changes after a successful apply: the rows stay as they are now.
    void CommitUpdates();
    // Puts every row back as it was fetched.
    void CancelUpdates();

    // Searching: key fields separated by ';', one value per field.
    bool Locate(std::string_view keyFields, const std::vector<Variant>& values,
                LocateOption options = LocateOption::None);
    bool Locate(std::string_view keyField, const Variant& value, LocateOption options = LocateOption::None);
    // The result fields (';'-separated; one gives its value) of the first matching record,
    // without moving; null when none matches.
    Variant Lookup(std::string_view keyFields, const std::vector<Variant>& values, std::string_view resultField) const;

    // Order of the records: field names separated by ';', each optionally followed by ":D"
    // for descending order; empty keeps the order of the result.
    const std::string& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(std::string names);
    // A record filter; Filtered switches it on and off.
    std::function<bool(DataSet&)> OnFilterRecord;
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);

    // Data-aware controls: while disabled, no data source hears of moves and changes.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete, BeforeScroll, AfterScroll, OnCalcFields;

protected:
    struct ColumnDef {
        std::string name;
        FieldType type = FieldType::Unknown;
        int size = 0;
        const std::string* originTable = &text::kInternedEmpty;  // interned, as the fields keep them
        const std::string* originColumn = &text::kInternedEmpty;
    };

    // Defines the fields of the result (keeps existing Field objects of the same name and
    // type, and the client and calculated fields); then rows are added with AddRow.
    void DefineColumns(const std::vector<ColumnDef>& columns);
    // The data fields of a dataset that goes, for the next dataset of its statement
    // (KeepSpareFields): a form made again and again opens the same wide row in a new dataset,
    // whose fields then take the storage of the fields of the same names and places rather than
    // allocating each field, and its name, anew.
    std::vector<std::unique_ptr<Field>> TakeDataFields();
    void KeepSpareFields(std::vector<std::unique_ptr<Field>> spare) { spareFields_ = std::move(spare); }
    std::size_t DataColumnCount() const { return dataColumns_; }
    // Room for one fetched record; the caller fills the first DataColumnCount() values, their
    // text made in RowTexts().
    Variant* AddRow();
    TextArena& RowTexts() { return cells_.Texts(); }
    // Fills a field's type after the rows are in (expression columns typed by their values).
    void SetFieldType(Field& field, FieldType type, int size);
    void ConvertColumn(std::size_t column, FieldType type);
    const Variant* RowValues(std::size_t record) const { return cells_.Row(record); }
    std::size_t StoredRecordCount() const { return records_.size(); }

    // Drops every record and the cached changes; the dataset stays open.
    void ClearRecords();

    virtual void OpenCursor() = 0;  // defines the columns and loads the rows
    virtual void CloseCursor() {}
    // A dataset that reads forward holds its current record only: OpenCursor loads the first row
    // alone, Next asks FetchNextRecord for each further one, and no other move (First before any
    // Next excepted), no edit, no order and no filter is allowed. Asked at each open.
    virtual bool ReadsForward() const { return false; }
    // Puts the next row of the result in place of the one record (through ReplaceRecord); false at
    // the end, the record staying.
    virtual bool FetchNextRecord() { return false; }
    // The one record of a dataset that reads forward, emptied for the next row's values.
    Variant* ReplaceRecord();
    // Writes changes to the server, all or nothing; the base has no server and keeps them.
    virtual void ApplyChanges(const std::vector<RecordChange>& changes);
    virtual bool HasServer() const { return false; }
    void CheckActive() const
    {
        if (!Active()) ThrowInactive();
    }

private:
    friend class Field;
    friend class DataSource;

    // The values of the records, row after row, in chunks: a growing result never moves the
    // rows already fetched, and a reopened dataset fills the chunks of its last result again
    // instead of asking the system for fresh memory. The chunks double from a few rows (up to eight,
    // as many as fit in about 4 KB: a one-row read of a wide row makes one row) up to about 256 KB
    // each, so that the many one-row look-ups of a form cost little memory. The text of fetched
    // values lives in the store's arena, dropped with the rows.
    class CellStore {
    public:
        void Clear()
        {
            for (std::size_t row = 0; row < rows_; ++row) {
                Variant* values = Row(row);
                for (std::size_t i = 0; i < stride_; ++i) {
                    values[i].~Variant();
                    new (&values[i]) Variant();
                }
            }
            rows_ = 0;
            texts_.Clear();
        }
        TextArena& Texts() { return texts_; }
        Variant* AddRow(std::size_t stride)
        {
            if (rows_ == 0 && stride != stride_) {
                chunks_.clear();
                stride_ = stride;
                largest_ = RowsFitLog2(kChunkBytes, stride);
                smallest_ = std::min({largest_, RowsFitLog2(kFirstChunkBytes, stride), kSmallestChunk});
            }
            const auto [chunk, offset] = Place(rows_);
            if (chunk == chunks_.size()) chunks_.push_back(std::make_unique<Variant[]>(ChunkRows(chunk) * stride_));
            ++rows_;
            return &chunks_[chunk][offset * stride_];
        }
        Variant* Row(std::size_t row)
        {
            const auto [chunk, offset] = Place(row);
            return &chunks_[chunk][offset * stride_];
        }
        const Variant* Row(std::size_t row) const
        {
            const auto [chunk, offset] = Place(row);
            return &chunks_[chunk][offset * stride_];
        }

    private:
        static constexpr std::size_t kChunkBytes = 256 * 1024;
        static constexpr std::size_t kFirstChunkBytes = 4 * 1024;
        static constexpr unsigned kSmallestChunk = 3;  // 8 rows

        // log2 of the rows of `stride` values that fit in `bytes` (at least one row).
        static unsigned RowsFitLog2(std::size_t bytes, std::size_t stride)
        {
            const std::size_t rows =
                std::max<std::size_t>(1, bytes / (std::max<std::size_t>(stride, 1) * sizeof(Variant)));
            return static_cast<unsigned>(std::bit_width(rows) - 1);
        }

        // Chunk 0 holds 2^smallest rows, chunk c (up to the largest size) 2^(smallest + c - 1),
        // every later one 2^largest.
        std::size_t ChunkRows(std::size_t chunk) const
        {
            const std::size_t doubling = largest_ - smallest_;
            if (chunk == 0) return std::size_t{1} << smallest_;
            return std::size_t{1} << (chunk <= doubling ? smallest_ + chunk - 1 : largest_);
        }
        // The chunk of a row and the row's place in it.
        std::pair<std::size_t, std::size_t> Place(std::size_t row) const
        {
            if (row >> largest_)
                return {largest_ - smallest_ + (row >> largest_), row & ((std::size_t{1} << largest_) - 1)};
            const std::size_t chunk = static_cast<std::size_t>(std::bit_width(row >> smallest_));
            return {chunk, chunk == 0 ? row : row - (std::size_t{1} << (smallest_ + chunk - 1))};
        }

        TextArena texts_;
        std::vector<std::unique_ptr<Variant[]>> chunks_;
        std::size_t stride_ = 0;
        std::size_t rows_ = 0;
        unsigned largest_ = 0;   // log2 of the rows of a full chunk
        unsigned smallest_ = 0;  // log2 of the rows of the first chunk
    };

    struct RecordInfo {
        UpdateStatus status = UpdateStatus::Unmodified;
        bool discarded = false;  // deleted from the server, or an insertion deleted again
    };
    // The last value kept aside for a record (kNoSavedField for none).
    std::uint32_t FirstSaved(std::size_t record) const
    {
        return record < firstSaved_.size() ? firstSaved_[record] : kNoSavedField;
    }
    OriginalValues OriginalValuesOf(std::size_t record) const
    {
        return {cells_.Row(record), &saved_, FirstSaved(record)};
    }
    void StoreEdit(std::size_t record, bool keepOriginals);
    // Keeps a field's fetched value aside, the first time a cached change of the record replaces it.
    void KeepOriginal(std::size_t record, std::size_t field, Variant& value);

    // A cheap hash of the length and a few letters picks the slot; the entry is the field, whose
    // name tells whether it is the one asked for, so two names sharing a slot only cost a search.
    static std::size_t NameSlot(std::string_view name)
    {
        const auto at = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])); };
        const std::size_t last = name.size() - 1;
        const std::uint64_t key =
            name.size() | at(0) << 8 | at(name.size() / 2) << 16 | at(last) << 24 | at(last > 0 ? last - 1 : 0) << 32;
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 58);
    }
    // The names compared are mostly equal (a field checked against its column), and the columns of
    // a wide row have names of twenty letters and more: memcmp passes over them many bytes at a time.
    static bool SameName(std::string_view a, std::string_view b) { return a == b; }
    Field* FindFieldAndRemember(std::string_view name) const;
    Field* FindFieldUncached(std::string_view name) const;
    bool RedefineSameColumns(const std::vector<ColumnDef>& columns);
    std::unique_ptr<Field> NewDataField(const ColumnDef& column, std::size_t place);
    [[noreturn]] static void ThrowFieldNotFound(std::string_view name);
    [[noreturn]] static void ThrowInactive();
    void ForgetFieldNames() const;
    // Points the fields at the current record: the one being edited, the one under the cursor
    // or none.
    void Resync();
    Variant* CurrentRowForWrite();
    void SetFieldValue(Field& field, Variant value);
    Variant OldValueOf(const Field& field) const;
    std::size_t CurrentRecord() const { return view_[static_cast<std::size_t>(cursor_)]; }
    Variant* Cells(std::size_t record) { return cells_.Row(record); }

    void SetState(DataSetState state);
    void LoadRecords(int position);
    // Refuses what a dataset that reads forward cannot do.
    void CheckBidirectional() const
    {
        if (forward_) ThrowUniDirectional();
    }
    [[noreturn]] static void ThrowUniDirectional();
    int MoveForward(int distance);
    void Fire(const Event& event)
    {
        if (event) event(*this);
    }
    void BeginInsertAppend(bool append);
    void PostToStorage();
    void RebuildView(Bookmark keep);
    bool Passes(std::size_t record);
    void Sort();
    void CalculateFields(Variant* row);
    void CalculateAll();
    void MoveTo(int position);
    // Where a record stands in the view, -1 when it is not shown: found in constant time by an
    // index built again after the view changed, so a walk by bookmarks costs one pass.
    int PositionOf(Bookmark bookmark) const;
    void ViewChanged() { positionsValid_ = false; }
    std::vector<std::size_t> KeyFieldIndexes(std::string_view names) const;
    bool Matches(const Variant* row, const std::vector<std::size_t>& fields, const std::vector<Variant>& values,
                 LocateOption options) const;
    void GatherPendingChanges(std::vector<RecordChange>& changes) const;
    void ResetStorage();

    void NotifyDataChanged(Field* field)
    {
        if (!sources_.empty()) NotifySourcesOfData(field);
    }
    void NotifySourcesOfData(Field* field);
    void NotifyUpdateData();
    void AddSource(DataSource* source);
    void RemoveSource(DataSource* source);

    DataSetState state_ = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Field>> spareFields_;  // by place; used up by the next definition
    // The field last found for a name spelt as the field spells it (see FindField): a field of the
    // dataset's fields, all forgotten whenever they change (ForgetFieldNames), so never one gone.
    mutable std::array<Field*, 64> nameCache_{};  // indexed by the top six bits of a hash
    // Every field by name, built at the first search that misses the cache: a row of hundreds of
    // columns, each shown by its own control, is searched once per name rather than field by field.
    struct FieldNameOf {
        std::string_view operator()(const Field* field) const { return field->FieldName(); }
    };
    mutable text::NameTable<Field*, FieldNameOf> byName_;
    mutable bool byNameBuilt_ = false;
    mutable std::uint64_t fieldsGeneration_ = NewFieldsGeneration();
    static std::uint64_t NewFieldsGeneration();
    std::size_t dataColumns_ = 0;
    std::size_t stride_ = 0;
    CellStore cells_;
    std::vector<RecordInfo> records_;
    std::vector<std::size_t> order_;      // natural order of the records, insertions in place
    std::vector<std::size_t> view_;       // the records shown: not deleted, filtered, sorted
    mutable std::vector<int> positions_;  // by record: its place in view_, -1 when not shown
    mutable bool positionsValid_ = false;
    std::vector<std::size_t> changeLog_;
    std::vector<RecordChange> pendingChanges_;  // room for the changes of one ApplyUpdates
    // The fetched values of the fields that cached changes replaced, chained by record: a marked row
    // of a large list costs one small entry, not a map node and a vector of its own.
    SavedFields saved_;
    std::vector<std::uint32_t> firstSaved_;  // by record
    int cursor_ = -1;
    bool forward_ = false;  // reads forward (ReadsForward at the open)
    int forwardRecNo_ = 0;  // of the one record of a dataset that reads forward
    bool bof_ = true;
    bool eof_ = true;
    std::vector<Variant> buffer_;         // the record being edited or inserted
    std::size_t editRecord_ = 0;          // the record being edited
    int insertPosition_ = 0;              // where an insertion goes in the view
    const Variant* activeRow_ = nullptr;  // the values the fields read (see Resync)
    Variant* calcRow_ = nullptr;
    bool modified_ = false;
    bool cachedUpdates_ = false;
    bool filtered_ = false;
    std::string indexFieldNames_;
    int disableCount_ = 0;
    bool changedWhileDisabled_ = false;
    std::vector<DataSource*> sources_;
};

// While it lives, no data source of the dataset hears of its moves and changes; the controls
// catch up once at the end, however the work ends.
class DisabledControls {
public:
    explicit DisabledControls(DataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ~DisabledControls() { dataSet_.EnableControls(); }
    DisabledControls(const DisabledControls&) = delete;
    DisabledControls& operator=(const DisabledControls&) = delete;

private:
    DataSet& dataSet_;
};

}  // namespace vorda::db
