#pragma once
#include "platform/db/datasets/DataSet.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vorda::db {

class DataSource;

// What a data-aware control hears from its data source. A link removes itself from its
// source when destroyed.
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    DataSource* Source() const { return source_; }
    void SetDataSource(DataSource* source);
    DataSet* GetDataSet() const;

    // The dataset opened or closed.
    virtual void ActiveChanged() {}
    // The dataset moved or changed as a whole; field is the changed field, or null.
    virtual void DataChanged(Field* /*field*/) {}
    virtual void StateChanged() {}
    // The dataset is about to post: write the value being typed into the field.
    virtual void UpdateData() {}

protected:
    // A link that follows one field keeps here the field it last found for it, and the
    // generation of the dataset's fields it was found in (DataSet::FieldsGeneration, never 0;
    // 0 while none is found): its data source then passes a change of another field by without
    // telling it, as a row of hundreds of fields, each shown by its own control, changes field
    // by field.
    mutable Field* followed_ = nullptr;
    mutable std::uint64_t followedGeneration_ = 0;

private:
    friend class DataSource;
    bool PassesBy(const Field* changed, std::uint64_t generation) const
    {
        return generation != 0 && followedGeneration_ == generation && followed_ != changed;
    }
    DataSource* source_ = nullptr;
};

// Joins a dataset to the controls and handlers that show and edit its current record.
class DataSource {
public:
    explicit DataSource(DataSet* dataSet = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    DataSet* GetDataSet() const { return dataSet_; }
    void SetDataSet(DataSet* dataSet);
    DataSetState State() const { return dataSet_ ? dataSet_->State() : DataSetState::Inactive; }
    bool Enabled = true;
    bool AutoEdit = true;
    // Puts the dataset into edit mode for a control that starts typing (when AutoEdit).
    void Edit();

    std::function<void(DataSource&, Field*)> OnDataChange;
    std::function<void(DataSource&)> OnStateChange;
    std::function<void(DataSource&)> OnUpdateData;

private:
    friend class DataSet;
    friend class DataLink;
    void DataChanged(Field* field);
    // The first link from `from` on that is to hear of a change of `field` (null: of the record).
    std::size_t NextToTell(std::size_t from, const Field* field) const;
    void StateChanged(bool activeChanged);
    void UpdateData();
    void DataSetGone() { dataSet_ = nullptr; }

    DataSet* dataSet_ = nullptr;
    std::vector<DataLink*> links_;
};

}  // namespace vorda::db
