/*
 * Keeps a list of field definitions that can change while the table is closed, and builds the
 * dataset's columns from it each time the cursor opens. The definitions outlast a close, so
 * reopening gives the same fields.
 */
#include "platform/db/datasets/MemTable.h"

#include "platform/db/DbError.h"

namespace vorda::db {

void MemTable::AddFieldDef(std::string name, FieldType type, int size, bool required)
{
    if (Active()) throw DbError("Cannot perform this operation on an open dataset");
    ColumnDef column;
    column.name = std::move(name);
    column.type = type;
    column.size = size;
    defs_.push_back({std::move(column), required});
}

void MemTable::ClearFieldDefs()
{
    if (Active()) throw DbError("Cannot perform this operation on an open dataset");
    defs_.clear();
}

void MemTable::OpenCursor()
{
    std::vector<ColumnDef> columns;
    for (const FieldDef& def : defs_) columns.push_back(def.column);
    DefineColumns(columns);
    // Runs after DefineColumns, since the lookup by name needs the fields in place.
    for (const FieldDef& def : defs_) FieldByName(def.column.name).Required = def.required;
}

}  // namespace vorda::db
