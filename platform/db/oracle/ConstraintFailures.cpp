/*
 * Turns a failed write's SQLite constraint message into the server's wording.
 * ConstraintFailureText picks out the NOT NULL and foreign key codes, and WriteOf tokenizes the
 * failed statement's SQL to find its verb and target table. For a NOT NULL failure the column
 * comes from SQLite's message and the verb chooses the error. A foreign key message names nothing,
 * so ReferenceText works out the side and a column from the verb, the tokens and the schema read
 * through the same connection.
 */
#include "platform/db/oracle/ConstraintFailures.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/oracle/OracleSql.h"
#include "platform/text/Utf8.h"

#include <sqlite3.h>

#include <algorithm>

namespace vorda::db {
namespace {

using namespace oracle_sql;

// "SCHEMA.TABLE.COLUMN" as the server names it: "SCHEMA"."TABLE"."COLUMN".
std::string QuotedParts(std::string_view dotted)
{
    std::string shown;
    for (std::size_t from = 0;;) {
        const std::size_t dot = dotted.find('.', from);
        // For the last part `dot` is npos, and substr cuts the oversized length to what is left.
        shown += QuoteName(dotted.substr(from, dot - from));
        if (dot == std::string_view::npos) return shown;
        shown += ".";
        from = dot + 1;
    }
}

// The statement's writing word (INSERT, REPLACE, UPDATE, DELETE) and the table it writes, past
// any WITH clause; empty when it writes none.
struct Write {
    std::string word;
    std::string table;
    // Kept whole so that ReferenceText can look for column names in an UPDATE.
    Tokens tokens;
};

Write WriteOf(std::string_view sql)
{
    Write write;
    try {
        write.tokens = Tokenize(sql);
    } catch (const DbError&) {
        return write;
    }
    const Tokens& t = write.tokens;
    int depth = 0;
    for (std::size_t i = 0; t[i].kind != TokenKind::End; ++i) {
        depth += t[i].Is("(") ? 1 : t[i].Is(")") ? -1 : 0;
        // Only words outside parentheses count: in WITH X AS (SELECT ...) DELETE FROM T the search
        // passes the query and stops at DELETE.
        if (depth != 0 || t[i].kind != TokenKind::Word) continue;
        for (const char* word : {"INSERT", "REPLACE", "UPDATE", "DELETE"}) {
            if (!t[i].IsWord(word)) continue;
            std::size_t name = i + 1;
            // Steps over the conflict clause, both words of OR IGNORE for example, so that INSERT
            // OR REPLACE INTO T still counts as INSERT.
            if (t[name].IsWord("OR")) name += 2;
            if (t[name].IsWord("INTO") || t[name].IsWord("FROM")) ++name;
            if (!IsName(t[name])) return write;
            std::size_t end = DottedNameEnd(t, name);
            if (end - name == 3 && t[name].IsWord("main")) name += 2;  // main."SCHEMA.TABLE"
            write.word = word;
            write.table = StoredName(t[name]);
            return write;
        }
    }
    return write;
}

// NOT NULL constraint failed: SCHEMA.TABLE.COLUMN
std::string NotNullText(const Write& write, const std::string& message)
{
    const std::size_t colon = message.find(": ");
    if (colon == std::string::npos) return message;
    const std::string column = QuotedParts(message.substr(colon + 2));
    // "NOT NULL constraint failed: HR.EMP.NAME" gives "HR"."EMP"."NAME" here.
    if (write.word == "UPDATE") return "ORA-01407: cannot update (" + column + ") to NULL";
    return "ORA-01400: cannot insert NULL into (" + column + ")";
}

// The references of `table` (as a child), as "TABLE.COLUMN".
std::vector<std::string> ReferencesOf(sqlite3* db, const std::string& table)
{
    std::vector<std::string> names;
    // A reference over several columns gives one row per column, in key order.
    Statement query(db, "SELECT \"from\" FROM pragma_foreign_key_list(?1) ORDER BY id, seq");
    query.Bind(1, table);
    while (query.Step()) names.push_back(query.Text(0));
    return names;
}

// The references to `table` from its children, as "CHILD.COLUMN".
std::vector<std::string> ReferencesTo(sqlite3* db, const std::string& table)
{
    std::vector<std::string> names;
    // Table names hold the schema, so a child HR.EMP with column DEPT_ID gives HR.EMP.DEPT_ID.
    // NOCASE is needed because the parent's name is kept as the child's declaration spells it.
    Statement query(db,
                    "SELECT m.name || '.' || f.\"from\" FROM sqlite_schema m, pragma_foreign_key_list(m.name) f "
                    "WHERE m.type = 'table' AND f.\"table\" = ?1 COLLATE NOCASE ORDER BY m.name, f.id, f.seq");
    query.Bind(1, table);
    while (query.Step()) names.push_back(query.Text(0));
    return names;
}

std::string ReferenceText(sqlite3* db, const Write& write)
{
    const std::vector<std::string> own = ReferencesOf(db, write.table);
    // An update breaks its own reference when it sets one of its columns; else it left children.
    const auto sets = [&](const std::string& column) {
        return std::any_of(write.tokens.begin(), write.tokens.end(),
                           [&](const Token& t) { return IsName(t) && StoredName(t) == text::AsciiUpper(column); });
    };
    const bool child = write.word == "INSERT" || write.word == "REPLACE" ||
                       (write.word == "UPDATE" && std::any_of(own.begin(), own.end(), sets));
    if (child) {
        // An insert shows the table's first listed reference, since SQLite does not say which one
        // failed; an update shows the first one that it names. With no reference listed, the table
        // stands alone.
        const auto it = write.word == "UPDATE" ? std::find_if(own.begin(), own.end(), sets) : own.begin();
        const std::string name = it == own.end() ? write.table : write.table + "." + *it;
        return "ORA-02291: integrity constraint (" + name + ") violated - parent key not found";
    }
    const std::vector<std::string> children = ReferencesTo(db, write.table);
    // Likewise the first child by name, not necessarily the one holding the rows.
    const std::string name = children.empty() ? write.table : children.front();
    return "ORA-02292: integrity constraint (" + name + ") violated - child record found";
}

}  // namespace

std::string ConstraintFailureText(sqlite3* db, sqlite3_stmt* stmt, int rc, std::string message)
{
    // These are extended result codes; a plain SQLITE_CONSTRAINT keeps SQLite's message.
    if (rc != SQLITE_CONSTRAINT_NOTNULL && rc != SQLITE_CONSTRAINT_FOREIGNKEY) return message;
    const char* sql = stmt ? sqlite3_sql(stmt) : nullptr;
    const Write write = WriteOf(sql ? sql : "");
    if (rc == SQLITE_CONSTRAINT_NOTNULL) return NotNullText(write, message);
    // A COMMIT that fails on a deferred foreign key ends here, as it names no table.
    if (write.word.empty()) return message;
    try {
        return ReferenceText(db, write);
    } catch (const DbError&) {
        return message;  // the dictionary unreadable: SQLite's words stand
    }
}

}  // namespace vorda::db
