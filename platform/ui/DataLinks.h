#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/datasets/DataSource.h"

// The links between data-aware controls and their datasets.
namespace vorda::ui {

// Joins a control to one field of its data source's dataset.
class FieldDataLink : public db::DataLink {
public:
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string name);
    std::function<void()> onDataChange;  // the field's value may have changed: show it
    std::function<void()> onUpdateData;  // write what the control holds into the field
    std::function<void()> onStateChange;

    db::Field* GetField() const;
    bool Active() const;
    // The field can be written: the dataset is open and neither it nor the field is read-only.
    bool CanModify() const;
    bool Editing() const;
    // Puts the dataset into edit mode (through the data source, which honours AutoEdit);
    // true when it is editing or inserting afterwards.
    bool Edit();
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Writes the control's value into the field when it changed since it was shown.
    void UpdateRecord();
    // Shows the field's value again, dropping what was typed.
    void Reset();

    void ActiveChanged() override;
    void DataChanged(db::Field* field) override;
    void StateChanged() override;
    void UpdateData() override { UpdateRecord(); }

private:
    bool modified_ = false;
    std::string fieldName_;
    // The field last found for the name is kept (DataLink's followed field) while the dataset's
    // fields stay as they were (no two datasets share a generation): every data change of the
    // dataset asks each of its links for its field.
};

// Every record of a dataset as a grid shows it, in the dataset's order: the records' bookmarks,
// read from the dataset's stored records (the cursor does not move, a record being edited or
// inserted stays so) and kept until the dataset changes shape. The values are the dataset's own,
// read when asked (a record being edited shows what is typed into it): a list of any size costs
// the grid a bookmark a row. A move or an edit of the current record tells which of its fields
// took other values since it was last seen.
class RecordSnapshot {
public:
    struct Row {
        std::uint64_t bookmark = 0;
    };
    // What a data change did: the rows are to be read again, or these fields of the current
    // row took other values (none for a mere move).
    struct Change {
        bool reread = false;
        std::vector<std::size_t> fields;
    };

    void Invalidate() { valid_ = false; }
    const std::vector<Row>& Rows(db::DataSet* dataSet);
    // The values of a row (of Rows) by field index, as the dataset shows them now; null when the
    // dataset no longer has the record.
    const db::Variant* Values(db::DataSet* dataSet, std::size_t row);
    // Index of a field by name in the rows' values, -1 when the dataset has none.
    int FieldIndex(db::DataSet* dataSet, std::string_view name);
    // Called on every data change of the dataset.
    Change DataChanged(db::DataSet* dataSet);
    // The row of a bookmark, -1 when the snapshot has none: kept with the rows, so a walk that
    // asks it for every row stays linear.
    int IndexOfBookmark(std::uint64_t bookmark) const;

private:
    void Read(db::DataSet* dataSet);
    std::vector<std::size_t> RefreshCurrent(db::DataSet& dataSet);
    std::vector<Row> rows_;
    std::vector<int> indexOfBookmark_;  // by bookmark
    // The current record as last seen: a fingerprint of each of its values, by field index.
    std::uint64_t currentBookmark_ = 0;
    std::vector<std::uint64_t> current_;
    bool valid_ = false;
};

// A link that tells its owner of every change of the dataset.
class ChangeLink : public db::DataLink {
public:
    std::function<void(bool activeChanged)> onChange;
    void ActiveChanged() override
    {
        if (onChange) onChange(true);
    }
    void DataChanged(db::Field*) override
    {
        if (onChange) onChange(false);
    }
    void StateChanged() override
    {
        if (onChange) onChange(false);
    }
};

}  // namespace vorda::ui
