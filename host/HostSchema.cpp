#include "host/HostSchema.h"

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/HostAuthorizer.h"
#include "host/HostError.h"
#include "platform/base/EmbeddedFile.h"
#include "platform/db/ColumnConversions.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

const vorda::EmbeddedFile* HostSchemaSql();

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
    for (const auto* file = HostSchemaSql(); !file->name.empty(); ++file) {
        try {
            db::Execute(db, file->text);
        } catch (const db::DbError& e) {
            throw HostError(std::string(file->name) + ": " + e.what());
        }
    }
    CreateSessionViews(db);
    savepoint.Release();
}

}  // namespace vorda::host
