#pragma once
// Oracle converts a text stored into a NUMBER or DATE column implicitly, under the session's NLS
// settings, and refuses one that does not convert (ORA-01722, ORA-01858, ...); it also keeps a
// column to its declared size: a text longer than a VARCHAR2(n) or CHAR(n) column fails with
// ORA-12899, a number is rounded to a NUMBER(p,s) column's scale and fails with ORA-01438 past its
// precision, a number of 10^126 or more with ORA-01426, a date outside the years 1 to 9999 with
// ORA-01841. SQLite would keep any of them as it stands. So a statement that writes rows (INSERT,
// REPLACE, UPDATE, an upsert's DO UPDATE; a row-value SET (a, b) = (SELECT ...), whose query
// becomes a row source whose columns are converted) is prepared with the conversion around each
// value it writes into a column declared NUMBER, INTEGER, DECIMAL, FLOAT, DATE, TIMESTAMP,
// VARCHAR2(n), CHAR(n), ...: vorda_stored_number(value[, column]), vorda_stored_date(value) or
// vorda_stored_text(value, column), registered with the Oracle functions, which convert a text and
// check the value against the column (a number of the connection's ColumnCache::checked). A
// parameter written as it stands, and named nowhere else in the statement, gets no call: its value
// is converted and checked in the same way where it is bound (BoundParameter), so that a write run
// for many rows calls no function per value. The columns come from the declared types of the table
// itself (read once per connection), so a table that DDL adds later is converted with nothing
// written for it, and no trigger runs at each write. A literal that fits its column as it stands (a
// NULL, a short text, a number of few digits) is left without a call. A statement in the server's
// dialect that stores a number into a DATE column is refused as it is prepared (Dialect).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"

struct sqlite3;

namespace vorda::db {

enum class StoredAs : char { Value, Number, Date, Text };

// How a column declared with that type is stored: "NUMBER(15,2)" as Number, "DATE" as Date,
// "VARCHAR2(10)" as Text, "CLOB" as it is.
StoredAs StoredAsOf(std::string_view declaredType);

struct StoredColumn {
    std::string name;
    StoredAs as;
    int length = 0;           // Text: the most characters
    int precision = 0;        // Number: the most significant digits, 0 for any
    int scale = 0;            // Number with a precision: the decimals kept (negative: rounded to tens...)
    std::string shownName{};  // as a refusal names it: "SCHEMA"."TABLE"."COLUMN"
    int check = -1;           // its place in the connection's ColumnCache::checked, -1 before
};

// The column of that name and declared type of the table (its SQLite name, "SCHEMA.TABLE").
StoredColumn StoredColumnOf(std::string_view table, std::string name, std::string_view declaredType);
using StoredColumns = std::vector<StoredColumn>;

// A table's columns in their order; empty when the table is not known.
using StoredColumnsOf = std::function<const StoredColumns&(std::string_view schema, std::string_view table)>;

// A parameter whose value a converted statement writes as it stands into a column it keeps to,
// and that the statement names nowhere else: the value is kept to the column where it is bound
// (Statement's binding), as the call around it would keep it, but once per value and with no call
// at each run.
struct BoundParameter {
    std::string name;  // as the statement's text names it: ":ID", "?3"
    int check;         // its column's place in the connection's ColumnCache::checked
};

struct ConvertedText {
    std::optional<std::string> text;  // nullopt: the statement stands as it is
    std::vector<BoundParameter> bound;
};

// The statement with the conversions around the values it writes into converted columns, and
// the parameters that its binding keeps to their columns instead; no text when it needs neither
// (not a write, or only values stored as they are).
ConvertedText WithColumnConversions(std::string_view sql, const StoredColumnsOf& columnsOf,
                                    Dialect dialect = Dialect::Sqlite);

// What a connection knows of its tables' columns, kept for the connection's lifetime.
struct ColumnCache {
    std::unordered_map<std::string, StoredColumns> tables;  // by upper-cased "schema.table"
    // Every column whose values a prepared statement converts, by the number that its checking
    // call is given (vorda_stored_number(value, N), vorda_stored_text(value, N)): a number costs
    // the call less than the sizes and name would. Kept, and never moved, while the connection
    // lives, since statements prepared before still name their columns' numbers and bind their
    // parameters' values to these columns.
    std::deque<StoredColumn> checked;
};

// The text to prepare for `sql` on the connection, and the parameters to keep at their binding:
// no text when the statement stands as it is (no converted write, or a connection without the
// Oracle functions). A statement that changes the schema (CREATE, ALTER, DROP) makes the
// connection read its tables' columns again.
ConvertedText ConvertedStatement(sqlite3* db, std::string_view sql, Dialect dialect = Dialect::Sqlite);

}  // namespace vorda::db
