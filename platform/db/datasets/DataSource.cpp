#include "platform/db/datasets/DataSource.h"

#include <algorithm>

#include "platform/base/Erase.h"

namespace vorda::db {

DataLink::~DataLink()
{
    SetDataSource(nullptr);
}

void DataLink::SetDataSource(DataSource* source)
{
    if (source_ == source) return;
    if (source_) EraseLast(source_->links_, this);
    source_ = source;
    if (source_) source_->links_.push_back(this);
}

DataSet* DataLink::GetDataSet() const
{
    return source_ ? source_->GetDataSet() : nullptr;
}

DataSource::DataSource(DataSet* dataSet)
{
    SetDataSet(dataSet);
}

DataSource::~DataSource()
{
    SetDataSet(nullptr);
    while (!links_.empty()) links_.back()->SetDataSource(nullptr);
}

void DataSource::SetDataSet(DataSet* dataSet)
{
    if (dataSet_ == dataSet) return;
    if (dataSet_) dataSet_->RemoveSource(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AddSource(this);
    StateChanged(true);
}

void DataSource::Edit()
{
    if (AutoEdit && dataSet_ && dataSet_->State() == DataSetState::Browse) dataSet_->Edit();
}

void DataSource::DataChanged(Field* field)
{
    if (!Enabled) return;
    if (OnDataChange) OnDataChange(*this, field);
    // By index: a link may leave the list while it is told.
    for (std::size_t i = NextToTell(0, field); i < links_.size(); i = NextToTell(i + 1, field))
        links_[i]->DataChanged(field);
}

// A row of hundreds of fields has as many links, and a change of one field concerns a few: the
// others are passed by in a scan that calls nothing, reading the list and the generation once (a
// link told may change both, so each scan starts after it).
std::size_t DataSource::NextToTell(std::size_t from, const Field* field) const
{
    const std::uint64_t generation = field && dataSet_ ? dataSet_->FieldsGeneration() : 0;
    for (std::size_t i = from; i < links_.size(); ++i)
        if (!links_[i]->PassesBy(field, generation)) return i;
    return links_.size();
}

void DataSource::StateChanged(bool activeChanged)
{
    if (!Enabled) return;
    if (OnStateChange) OnStateChange(*this);
    for (std::size_t i = 0; i < links_.size(); ++i) {
        if (activeChanged) links_[i]->ActiveChanged();
        if (i < links_.size()) links_[i]->StateChanged();
    }
}

void DataSource::UpdateData()
{
    if (!Enabled) return;
    if (OnUpdateData) OnUpdateData(*this);
    for (std::size_t i = 0; i < links_.size(); ++i) links_[i]->UpdateData();
}

}  // namespace vorda::db
