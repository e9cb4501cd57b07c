#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vorda::host {

// Which result columns of an Oracle query are DATE expressions, typed as the server types them:
// SYSDATE, CURRENT_DATE, DATE '...', TO_DATE, ADD_MONTHS, LAST_DAY, TRUNC and ROUND of a date,
// NVL, COALESCE, GREATEST and LEAST of dates only, a date plus or minus a number. SQLite keeps
// such a value as a day number, and an expression column has no declared type to tell it from
// one. A column whose type is not proven (a table's column, CASE, a subquery, an unknown
// function) is not a date here. One flag per item of the first select list; empty when the
// statement is not a query that starts with SELECT.
std::vector<bool> DateColumns(std::string_view statement);

// What the Oracle text tells of each item of the first select list:
// - date: its expression is a date, as above;
// - heading: the name Oracle gives an item without an alias, where the engine would name it by the
//   adapter's rewritten text: a name's last part (SYSDATE, USER) as stored, an expression's text
//   as typed, in capitals (MAX(DATA_EMISSAO)); empty for an aliased item;
// - columnQuery: for a table's column and MAX or MIN of one, a query of that column alone over
//   the same FROM, whose declared type is the item's (the engine declares none for an aggregate).
// Empty when the statement is not a query that starts with SELECT, or its list has a *.
struct SelectItem {
    bool date = false;
    std::string heading;
    std::string columnQuery;
};
std::vector<SelectItem> SelectItems(std::string_view statement);

}  // namespace vorda::host
