#pragma once
// Oracle converts a text stored into a NUMBER or DATE column implicitly, under the session's NLS
// settings, and refuses one that does not convert (ORA-01722, ORA-01858, ...); SQLite would keep
// the text as it stands. So a statement that writes rows (INSERT, REPLACE, UPDATE, an upsert's
// DO UPDATE) is prepared with the conversion around each value it writes into a column declared
// NUMBER, INTEGER, DECIMAL, FLOAT, DATE, TIMESTAMP, ...: vorda_stored_number(value) or
// vorda_stored_date(value), registered with the Oracle functions, which convert a text and keep
// any other value as it is. The columns come from the declared types of the table itself (read
// once per connection), so a table that DDL adds later is converted with nothing written for it,
// and no trigger runs at each write.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace vorda::db {

enum class StoredAs : char { Value, Number, Date };

// How a column declared with that type is stored: "NUMBER(15,2)" as Number, "DATE" as Date,
// "VARCHAR2(10)" as it is.
StoredAs StoredAsOf(std::string_view declaredType);

struct StoredColumn {
    std::string name;
    StoredAs as;
};
using StoredColumns = std::vector<StoredColumn>;

// A table's columns in their order; empty when the table is not known.
using StoredColumnsOf = std::function<const StoredColumns&(std::string_view schema, std::string_view table)>;

// The statement with the conversions around the values it writes into converted columns; nullopt
// when it needs none (not a write, or only values stored as they are).
std::optional<std::string> WithColumnConversions(std::string_view sql, const StoredColumnsOf& columnsOf);

// What a connection knows of its tables' columns, kept for the connection's lifetime.
struct ColumnCache {
    std::unordered_map<std::string, StoredColumns> tables;  // by upper-cased "schema.table"
};

// The text to prepare for `sql` on the connection: nullopt when the statement stands as it is
// (no converted write, or a connection without the Oracle functions). A statement that changes
// the schema (CREATE, ALTER, DROP) makes the connection read its tables' columns again.
std::optional<std::string> ConvertedStatement(sqlite3* db, std::string_view sql);

}  // namespace vorda::db
