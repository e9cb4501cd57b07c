#include "host/HostSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostAuthorizer.h"
#include "host/HostDatabase.h"
#include "host/HostError.h"
#include "platform/base/EmbeddedFile.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/db/oracle/ColumnConversions.h"

const vorda::EmbeddedFile* HostSchemaSql();
std::uint32_t HostSchemaSqlHash32();

namespace vorda::host {

namespace {

std::vector<std::string> Tables(sqlite3* db)
{
    std::vector<std::string> names;
    db::Statement query(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_'");
    while (query.Step()) names.push_back(query.Text(0));
    return names;
}

struct ConvertedColumn {
    std::string name;
    std::string_view function;
};

std::vector<ConvertedColumn> ConvertedColumns(sqlite3* db, const std::string& table)
{
    std::vector<ConvertedColumn> columns;
    db::Statement query(db, "SELECT name, type FROM pragma_table_info(?1)");
    query.Bind(1, table);
    while (query.Step()) {
        const db::StoredAs as = db::StoredAsOf(query.Text(1));
        if (as == db::StoredAs::Number || as == db::StoredAs::Date)
            columns.push_back({query.Text(0), as == db::StoredAs::Date ? "TO_DATE" : "TO_NUMBER"});
    }
    return columns;
}

// A temporary trigger of the connection that converts the text values of the table's NUMBER and
// DATE columns after each insert or update of them.
std::string TemporaryTriggerSql(const std::string& table, const std::vector<ConvertedColumn>& columns, bool onUpdate)
{
    const std::string quotedTable = db::QuoteIdentifier(table);
    std::string columnList, condition, assignments;
    for (const auto& column : columns) {
        const std::string name = db::QuoteIdentifier(column.name);
        const std::string isText = "typeof(NEW." + name + ") = 'text'";
        if (!columnList.empty()) {
            columnList += ", ";
            condition += " OR ";
            assignments += ", ";
        }
        columnList += name;
        condition += isText;
        assignments += name + " = CASE WHEN " + isText + " THEN " + std::string(column.function) + "(NEW." + name +
                       ") ELSE " + name + " END";
    }
    const std::string trigger = db::QuoteIdentifier(table + (onUpdate ? "$TO_TYPE_UPDATE" : "$TO_TYPE_INSERT"));
    const std::string event = onUpdate ? "UPDATE OF " + columnList : std::string("INSERT");
    return "CREATE TEMP TRIGGER " + trigger + " AFTER " + event + " ON main." + quotedTable + " FOR EACH ROW WHEN " +
           condition + " BEGIN UPDATE " + quotedTable + " SET " + assignments + " WHERE rowid = NEW.rowid; END;";
}

constexpr std::string_view kSessionTableSuffix = "#SESSOES";

// The index, the view and its three triggers that make the table NAME#SESSOES the session-private
// table NAME, which a session reads and writes as it would a temporary table of its own; made where
// they do not exist yet.
std::string SessionViewSql(const std::string& table, const std::vector<std::string>& columns, bool indexed)
{
    const std::string name = table.substr(0, table.size() - kSessionTableSuffix.size());
    const std::string quotedTable = db::QuoteIdentifier(table);
    const std::string view = db::QuoteIdentifier(name);
    std::string list, values, same, set;
    for (const auto& column : columns) {
        const std::string quoted = db::QuoteIdentifier(column);
        list += (list.empty() ? "" : ", ") + quoted;
        values += ", NEW." + quoted;
        same += " AND " + quoted + " IS OLD." + quoted;
        set += (set.empty() ? "" : ", ") + quoted + " = NEW." + quoted;
    }
    const std::string index = indexed ? ""
                                      : "CREATE INDEX IF NOT EXISTS " + db::QuoteIdentifier(name + "#SESSAO") + " ON " +
                                            quotedTable + " (SESSAO);\n";
    return index + "CREATE VIEW IF NOT EXISTS " + view + " AS SELECT " + list + " FROM " + quotedTable +
           " WHERE SESSAO = vorda_session_id();\n"
           "CREATE TRIGGER IF NOT EXISTS " +
           db::QuoteIdentifier(name + "$INSERT") + " INSTEAD OF INSERT ON " + view +
           " FOR EACH ROW BEGIN INSERT INTO " + quotedTable + " (SESSAO, " + list + ") VALUES (vorda_session_id()" +
           values +
           "); END;\n"
           "CREATE TRIGGER IF NOT EXISTS " +
           db::QuoteIdentifier(name + "$UPDATE") + " INSTEAD OF UPDATE ON " + view + " FOR EACH ROW BEGIN UPDATE " +
           quotedTable + " SET " + set + " WHERE SESSAO = vorda_session_id()" + same +
           "; END;\n"
           "CREATE TRIGGER IF NOT EXISTS " +
           db::QuoteIdentifier(name + "$DELETE") + " INSTEAD OF DELETE ON " + view +
           " FOR EACH ROW BEGIN DELETE FROM " + quotedTable + " WHERE SESSAO = vorda_session_id()" + same + "; END;";
}

// Whether an index of the table already leads with the session (a table's own, wider index).
bool IndexedBySession(sqlite3* db, const std::string& table)
{
    db::Statement query(db,
                        "SELECT 1 FROM pragma_index_list(?1) AS list, pragma_index_info(list.name) AS info "
                        "WHERE info.seqno = 0 AND info.name = 'SESSAO'");
    query.Bind(1, table);
    return query.Step();
}

std::vector<std::string> ColumnsBesideTheSession(sqlite3* db, const std::string& table)
{
    std::vector<std::string> columns;
    db::Statement query(db, "SELECT name FROM pragma_table_info(?1) WHERE name <> 'SESSAO' ORDER BY cid");
    query.Bind(1, table);
    while (query.Step()) columns.push_back(query.Text(0));
    return columns;
}

// The schema's version: a hash (FNV-1a) of the SQL files' names and texts, never 0, which SQLite
// keeps for a file that carries none. The compiler computes the hash: every open checks it.
std::int64_t SchemaVersion()
{
    const std::int64_t positive = HostSchemaSqlHash32() & 0x7FFFFFFFu;
    return positive == 0 ? 1 : positive;
}

// The schema compiled in, made in a private in-memory database.
Connection CompiledSchema()
{
    Connection compiled = OpenHostDatabase(":memory:");
    ApplyHostSchema(compiled.get());
    return compiled;
}

std::vector<std::string> ColumnNames(sqlite3* db, const std::string& table)
{
    std::vector<std::string> names;
    db::Statement query(db, "SELECT name FROM pragma_table_xinfo(?1) ORDER BY cid");
    query.Bind(1, table);
    while (query.Step()) names.push_back(query.Text(0));
    return names;
}

// The columns of the compiled table that the database's table of that name lacks, in their order.
std::vector<std::string> MissingColumns(sqlite3* db, sqlite3* compiled, const std::string& table)
{
    const std::vector<std::string> present = ColumnNames(db, table);
    std::vector<std::string> missing;
    for (auto& column : ColumnNames(compiled, table))
        if (std::find(present.begin(), present.end(), column) == present.end()) missing.push_back(std::move(column));
    return missing;
}

// The compiled column's definition as ALTER TABLE ... ADD COLUMN takes it: its declared type, NOT
// NULL with its default, its reference. A key column or one NOT NULL without a default cannot be
// added to a table that has rows; a CHECK or UNIQUE of the column is not carried over.
std::string ColumnDefinition(sqlite3* compiled, const std::string& table, const std::string& column)
{
    db::Statement info(compiled,
                       "SELECT type, \"notnull\", dflt_value, pk, hidden FROM pragma_table_xinfo(?1) WHERE name = ?2");
    info.Bind(1, table).Bind(2, column);
    if (!info.Step()) throw HostError("the compiled table " + table + " has no column " + column);
    const std::string where = "the column " + column + " of " + table;
    if (info.Int(3) != 0 || info.Int(4) != 0)
        throw HostError(where + " cannot be added to the existing table: it is part of its key or generated");
    if (info.Int(1) != 0 && info.IsNull(2))
        throw HostError(where + " cannot be added to the existing table: it is NOT NULL without a default");
    std::string definition = db::QuoteIdentifier(column) + " " + info.Text(0);
    if (info.Int(1) != 0) definition += " NOT NULL";
    if (!info.IsNull(2)) definition += " DEFAULT " + info.Text(2);
    db::Statement reference(compiled,
                            "SELECT \"table\", \"to\" FROM pragma_foreign_key_list(?1) WHERE \"from\" = ?2 "
                            "AND id IN (SELECT id FROM pragma_foreign_key_list(?1) GROUP BY id HAVING COUNT(*) = 1)");
    reference.Bind(1, table).Bind(2, column);
    if (reference.Step())
        definition += " REFERENCES " + db::QuoteIdentifier(reference.Text(0)) +
                      (reference.IsNull(1) ? "" : " (" + db::QuoteIdentifier(reference.Text(1)) + ")");
    return definition;
}

// Adds to the database's tables the columns that the compiled ones have and they lack. A
// session-private table that gains one loses its view, which CreateSessionViews makes again with
// every column.
void AddMissingColumns(sqlite3* db)
{
    const Connection compiled = CompiledSchema();
    for (const auto& table : Tables(compiled.get())) {
        if (!db::TableExists(db, table)) continue;
        const std::vector<std::string> missing = MissingColumns(db, compiled.get(), table);
        for (const auto& column : missing) {
            const std::string definition = ColumnDefinition(compiled.get(), table, column);
            try {
                db::Execute(db, "ALTER TABLE main." + db::QuoteIdentifier(table) + " ADD COLUMN " + definition);
            } catch (const db::DbError& e) {
                throw HostError("cannot add the column " + column + " to " + table + ": " + e.what());
            }
        }
        if (!missing.empty() && table.ends_with(kSessionTableSuffix))
            db::Execute(db, "DROP VIEW IF EXISTS main." +
                                db::QuoteIdentifier(table.substr(0, table.size() - kSessionTableSuffix.size())));
    }
}

}  // namespace

void CreateSessionViews(sqlite3* db)
{
    HostScope scope(db);
    db::Savepoint savepoint(db);
    for (const auto& table : Tables(db))
        if (table.ends_with(kSessionTableSuffix)) {
            db::Execute(db, SessionViewSql(table, ColumnsBesideTheSession(db, table), IndexedBySession(db, table)));
            RegisterSessionView(table);
        }
    savepoint.Release();
}

void CreateShellConversions(sqlite3* db)
{
    HostScope scope(db);
    db::Savepoint savepoint(db);
    for (const auto& table : Tables(db)) {
        const auto columns = ConvertedColumns(db, table);
        if (columns.empty()) continue;
        db::Execute(db, TemporaryTriggerSql(table, columns, false));
        db::Execute(db, TemporaryTriggerSql(table, columns, true));
    }
    savepoint.Release();
}

void ApplyHostSchema(sqlite3* db)
{
    HostScope scope(db);
    db::Savepoint savepoint(db);
    // A database made by an earlier version: its tables first get their new columns, which the
    // files' new indexes may name.
    if (!Tables(db).empty()) AddMissingColumns(db);
    for (const auto* file = HostSchemaSql(); !file->name.empty(); ++file) {
        try {
            db::Execute(db, file->text);
        } catch (const db::DbError& e) {
            throw HostError(std::string(file->name) + ": " + e.what());
        }
    }
    CreateSessionViews(db);
    db::Execute(db, "PRAGMA main.user_version = " + std::to_string(SchemaVersion()));
    savepoint.Release();
}

bool HostSchemaIsCurrent(sqlite3* db)
{
    HostScope scope(db);
    db::Statement version(db, "PRAGMA main.user_version");
    return version.Step() && version.Int(0) == SchemaVersion();
}

std::vector<std::string> MissingHostSchema(sqlite3* db)
{
    HostScope scope(db);
    const Connection compiled = CompiledSchema();
    std::vector<std::string> missing;
    db::Statement objects(compiled.get(),
                          "SELECT type, name FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid");
    db::Statement present(db, "SELECT 1 FROM main.sqlite_schema WHERE type = ?1 AND name = ?2");
    while (objects.Step()) {
        const std::string type = objects.Text(0), name = objects.Text(1);
        present.Bind(1, type).Bind(2, name);
        const bool there = present.Step();
        present.Reset();
        if (!there)
            missing.push_back(type + " " + name);
        else if (type == "table")
            for (const auto& column : MissingColumns(db, compiled.get(), name))
                missing.push_back("column " + name + "." + column);
    }
    return missing;
}

}  // namespace vorda::host
