#pragma once
#include "platform/db/datasets/DataSet.h"

#include <string>
#include <vector>

namespace vorda::db {

// An in-memory table: fields from its definitions, rows only in the client.
class MemTable : public DataSet {
public:
    MemTable() = default;

    void AddFieldDef(std::string name, FieldType type, int size = 0, bool required = false);
    void ClearFieldDefs();
    // Opens the table empty with the defined fields.
    void CreateDataSet() { Open(); }
    // Removes every row; the table stays open.
    void EmptyDataSet() { ClearRecords(); }

protected:
    void OpenCursor() override;

private:
    struct FieldDef {
        ColumnDef column;
        bool required;
    };
    std::vector<FieldDef> defs_;
};

}  // namespace vorda::db
