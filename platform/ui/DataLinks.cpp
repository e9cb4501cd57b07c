/*
 * Keeps controls in step with a data set. A field link looks its field up by name, decides whether
 * it may be edited, and writes back only what was marked as modified. A record snapshot lists the
 * bookmarks of the rows once, then compares fingerprints of the current record to tell which
 * fields changed. When the rows no longer match the data set it marks itself invalid, and the next
 * call of Rows reads them again, so DataChanged has to be called on data changes.
 */
#include "platform/ui/DataLinks.h"

#include "platform/db/datasets/DataSet.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string_view>

namespace vorda::ui {

void FieldDataLink::SetFieldName(std::string name)
{
    fieldName_ = std::move(name);
    // Forgetting the generation makes the next GetField look up the new name. This relies on an
    // open data set not reporting generation 0.
    followedGeneration_ = 0;
}

db::Field* FieldDataLink::GetField() const
{
    db::DataSet* ds = GetDataSet();
    if (!ds || !ds->Active() || fieldName_.empty()) return nullptr;
    // A failed lookup is kept as well, so a name the data set lacks is not searched for again
    // until its fields change.
    if (followedGeneration_ != ds->FieldsGeneration()) {
        followed_ = ds->FindField(fieldName_);
        followedGeneration_ = ds->FieldsGeneration();
    }
    return followed_;
}

bool FieldDataLink::Active() const
{
    db::DataSet* ds = GetDataSet();
    return ds && ds->Active();
}

bool FieldDataLink::CanModify() const
{
    db::DataSet* ds = GetDataSet();
    db::Field* field = GetField();
    return ds && field && !ds->ReadOnly && !field->ReadOnly && (!Source() || Source()->Enabled);
}

bool FieldDataLink::Editing() const
{
    db::DataSet* ds = GetDataSet();
    return ds && (ds->State() == db::DataSetState::Edit || ds->State() == db::DataSetState::Insert);
}

bool FieldDataLink::Edit()
{
    if (!CanModify()) return false;
    // With AutoEdit off nothing is started here, and the result is true only if the data set was
    // already editing or inserting.
    if (!Editing() && Source() && Source()->AutoEdit) Source()->Edit();
    return Editing();
}

void FieldDataLink::UpdateRecord()
{
    if (!modified_) return;
    // The flag is cleared after the callback, so a value whose writing throws still counts as
    // modified.
    if (onUpdateData) onUpdateData();
    modified_ = false;
}

void FieldDataLink::Reset()
{
    modified_ = false;
    if (onDataChange) onDataChange();
}

void FieldDataLink::ActiveChanged()
{
    modified_ = false;
    if (onDataChange) onDataChange();
}

void FieldDataLink::DataChanged(db::Field* field)
{
    // A null field stands for the whole record. A change to some other field is ignored, which
    // keeps text being typed into this control.
    if (field && field != GetField()) return;
    modified_ = false;
    if (onDataChange) onDataChange();
}

void FieldDataLink::StateChanged()
{
    if (onStateChange) onStateChange();
}

const std::vector<RecordSnapshot::Row>& RecordSnapshot::Rows(db::DataSet* dataSet)
{
    if (!valid_) Read(dataSet);
    return rows_;
}

const db::Variant* RecordSnapshot::Values(db::DataSet* dataSet, std::size_t row)
{
    const std::vector<Row>& rows = Rows(dataSet);
    return row < rows.size() && dataSet ? dataSet->RecordValues(rows[row].bookmark) : nullptr;
}

int RecordSnapshot::FieldIndex(db::DataSet* dataSet, std::string_view name)
{
    if (!dataSet || !dataSet->Active()) return -1;
    db::Field* field = dataSet->FindField(name);
    return field ? static_cast<int>(field->Index()) : -1;
}

int RecordSnapshot::IndexOfBookmark(std::uint64_t bookmark) const
{
    return bookmark < indexOfBookmark_.size() ? indexOfBookmark_[bookmark] : -1;
}

// Read from the stored records, without moving the dataset: a record being edited or inserted
// stays as it is, and its grid shows the other rows around it.
void RecordSnapshot::Read(db::DataSet* dataSet)
{
    rows_.clear();
    indexOfBookmark_.clear();
    currentBookmark_ = 0;
    // Set before the early return, so a closed data set gives an empty snapshot that counts as
    // read.
    valid_ = true;
    if (!dataSet || !dataSet->Active()) return;
    rows_.reserve(static_cast<std::size_t>(std::max(0, dataSet->RecordCount())));
    dataSet->ForEachRecord([&](db::DataSet::Bookmark bookmark, const db::Variant*) {
        // Bookmarks index this list directly and gaps hold -1. Reading bookmark 3 and then 1 gives
        // {-1, 1, -1, 0}.
        if (bookmark >= indexOfBookmark_.size()) indexOfBookmark_.resize(bookmark + 1, -1);
        indexOfBookmark_[bookmark] = static_cast<int>(rows_.size());
        rows_.push_back({bookmark});
    });
    RefreshCurrent(*dataSet);
}

namespace {

// Equal for values that compare equal (a whole number and the same number as a float alike).
std::uint64_t Fingerprint(const db::Variant& value)
{
    // Null gives 0, a numeric zero 1, false 2 and true 3, so clearing a field differs from
    // entering zero or false.
    if (value.IsNull()) return 0;
    if (value.IsText()) return std::hash<std::string_view>{}(value.Text()) ^ 0x9E3779B97F4A7C15ull;
    if (value.Type() == db::VarType::Boolean) return value.AsBoolean() ? 3 : 2;
    return std::bit_cast<std::uint64_t>(value.AsFloat()) * 0xFF51AFD7ED558CCDull + 1;
}

}  // namespace

std::vector<std::size_t> RecordSnapshot::RefreshCurrent(db::DataSet& dataSet)
{
    std::vector<std::size_t> changed;
    const std::uint64_t bookmark = dataSet.GetBookmark();
    // A current record that has no row reports nothing and leaves the remembered values untouched.
    if (IndexOfBookmark(bookmark) < 0) return changed;
    // Values are compared only with the same record's earlier ones. After a move the new record's
    // values are just remembered, and no field is reported.
    const bool same = bookmark == currentBookmark_ && current_.size() == dataSet.FieldCount();
    current_.resize(dataSet.FieldCount());
    for (std::size_t i = 0; i < dataSet.FieldCount(); ++i) {
        const std::uint64_t now = Fingerprint(dataSet.Fields(i).Value());
        if (same && now != current_[i]) changed.push_back(i);
        current_[i] = now;
    }
    currentBookmark_ = bookmark;
    return changed;
}

RecordSnapshot::Change RecordSnapshot::DataChanged(db::DataSet* dataSet)
{
    if (!valid_) return {.reread = true, .fields = {}};
    if (!dataSet || !dataSet->Active() || static_cast<std::size_t>(dataSet->RecordCount()) != rows_.size()) {
        valid_ = false;
        return {.reread = true, .fields = {}};
    }
    const int index = IndexOfBookmark(dataSet->GetBookmark());
    // RecNo counts from 1 and rows from 0, so record 5 must be found at row 4. Equal counts alone
    // would miss a new sort order.
    if (dataSet->RecNo() > 0 && index != dataSet->RecNo() - 1) {
        valid_ = false;  // reordered or refiltered
        return {.reread = true, .fields = {}};
    }
    return {.reread = false, .fields = RefreshCurrent(*dataSet)};
}

}  // namespace vorda::ui
