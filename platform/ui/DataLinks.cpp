#include "platform/ui/DataLinks.h"

#include "platform/db/DataSet.h"

namespace vorda::ui {

void FieldDataLink::SetFieldName(std::string name)
{
    fieldName_ = std::move(name);
    followedGeneration_ = 0;
}

db::Field* FieldDataLink::GetField() const
{
    db::DataSet* ds = GetDataSet();
    if (!ds || !ds->Active() || fieldName_.empty()) return nullptr;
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
    if (!Editing() && Source() && Source()->AutoEdit) Source()->Edit();
    return Editing();
}

void FieldDataLink::UpdateRecord()
{
    if (!modified_) return;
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

void RecordSnapshot::Read(db::DataSet* dataSet)
{
    rows_.clear();
    indexOfBookmark_.clear();
    valid_ = true;
    if (!dataSet || !dataSet->Active()) return;
    const auto state = dataSet->State();
    if (state == db::DataSetState::Edit || state == db::DataSetState::Insert) {
        // Walking would post the record being edited: keep what is known and try again later.
        valid_ = false;
        return;
    }
    struct Reading {
        bool& flag;
        db::DataSet& ds;
        Reading(bool& f, db::DataSet& d) : flag(f), ds(d)
        {
            flag = true;
            ds.DisableControls();
        }
        ~Reading()
        {
            ds.EnableControls();
            flag = false;
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
    } reading(reading_, *dataSet);
    const auto keep = dataSet->GetBookmark();
    rows_.reserve(static_cast<std::size_t>(dataSet->RecordCount()));
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
        Row row;
        row.bookmark = dataSet->GetBookmark();
        row.values.reserve(dataSet->FieldCount());
        for (std::size_t i = 0; i < dataSet->FieldCount(); ++i) row.values.push_back(dataSet->Fields(i).Value());
        if (row.bookmark >= indexOfBookmark_.size()) indexOfBookmark_.resize(row.bookmark + 1, -1);
        indexOfBookmark_[row.bookmark] = static_cast<int>(rows_.size());
        rows_.push_back(std::move(row));
    }
    if (keep && dataSet->BookmarkValid(keep)) dataSet->GotoBookmark(keep);
}

std::vector<std::size_t> RecordSnapshot::RefreshCurrent(db::DataSet& dataSet)
{
    std::vector<std::size_t> changed;
    const int index = IndexOfBookmark(dataSet.GetBookmark());
    if (index < 0) return changed;
    auto& values = rows_[static_cast<std::size_t>(index)].values;
    values.resize(dataSet.FieldCount());
    // Only a value that changed is copied again: marking a row changes one field of many.
    for (std::size_t i = 0; i < dataSet.FieldCount(); ++i) {
        const db::Variant& now = dataSet.Fields(i).Value();
        if (now.SameAs(values[i])) continue;
        if (!(now == values[i])) changed.push_back(i);
        values[i] = now;
    }
    return changed;
}

RecordSnapshot::Change RecordSnapshot::DataChanged(db::DataSet* dataSet)
{
    if (reading_ || !valid_) return {.reread = !valid_ && !reading_, .fields = {}};
    if (!dataSet || !dataSet->Active() || static_cast<std::size_t>(dataSet->RecordCount()) != rows_.size()) {
        valid_ = false;
        return {.reread = true, .fields = {}};
    }
    const int index = IndexOfBookmark(dataSet->GetBookmark());
    if (dataSet->RecNo() > 0 && index != dataSet->RecNo() - 1) {
        valid_ = false;  // reordered or refiltered
        return {.reread = true, .fields = {}};
    }
    return {.reread = false, .fields = RefreshCurrent(*dataSet)};
}

}  // namespace vorda::ui
