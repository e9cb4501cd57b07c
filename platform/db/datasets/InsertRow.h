#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/db/Variant.h"

// A wide insert written as a table of its columns instead of two positional lists that must stay
// in step: each column says its name and its value (bound to a parameter of the column's name) or
// an expression of the server's that goes into the statement as it stands.
namespace vorda::db {

class Query;

struct InsertColumn {
    std::string_view name;
    Variant value = Variant::Null();
    std::string_view expression = {};  // written instead of a parameter when not empty
};

// "INSERT INTO TABLE (A, B) VALUES (:A, SYSDATE)" for these columns, in their order. The same
// columns give the same text, so a statement prepared for it serves every row.
std::string InsertStatement(std::string_view table, std::span<const InsertColumn> columns);
// Gives each column without an expression its value, in the query's parameter of its name.
void BindInsertValues(Query& query, std::span<const InsertColumn> columns);

}  // namespace vorda::db
