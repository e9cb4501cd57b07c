#pragma once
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

}  // namespace vorda::host
