/*
 * Builds the text of a one-row INSERT and fills its parameters from the same columns: a column
 * without an expression becomes a parameter of its own name, so the query must already hold that
 * text when the values are bound.
 */
#include "platform/db/InsertRow.h"

#include "platform/db/Query.h"

namespace vorda::db {

std::string InsertStatement(std::string_view table, std::span<const InsertColumn> columns)
{
    std::string names, values;
    for (const InsertColumn& column : columns) {
        if (!names.empty()) {
            names += ", ";
            values += ", ";
        }
        names += column.name;
        if (column.expression.empty())
            values.append(":").append(column.name);
        else
            values += column.expression;
    }
    // Columns A and B, the latter with expression 1+1, give "(A, B) VALUES (:A, 1+1)".
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + values + ")";
}

void BindInsertValues(Query& query, std::span<const InsertColumn> columns)
{
    for (const InsertColumn& column : columns)
        if (column.expression.empty()) query.ParamByName(column.name).SetValue(column.value);
}

}  // namespace vorda::db
