#include "platform/db/datasets/InsertRow.h"

#include "platform/db/Query.h"
#include "platform/text/Utf8.h"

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
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + values + ")";
}

void BindInsertValues(Query& query, std::span<const InsertColumn> columns)
{
    // The parameters of InsertStatement's text come in the columns' order: each column's is tried
    // at its position before the parameters are searched by name.
    std::size_t position = 0;
    for (const InsertColumn& column : columns) {
        if (!column.expression.empty()) continue;
        const bool inStep = position < query.Params.Count() &&
                            text::EqualsIgnoringAsciiCase(query.Params[position].Name(), column.name);
        (inStep ? query.Params[position] : query.ParamByName(column.name)).SetValue(column.value);
        ++position;
    }
}

}  // namespace vorda::db
