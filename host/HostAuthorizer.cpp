#include "host/HostAuthorizer.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/HostError.h"
#include "host/SessionState.h"
#include "platform/text/Utf8.h"

namespace vorda::host {

namespace {

// A connection is used by one thread at a time, and the host's code runs on the thread that
// runs the statement calling it: the scopes are counted per thread and connection.
std::unordered_map<sqlite3*, int>& OpenScopes()
{
    thread_local std::unordered_map<sqlite3*, int> scopes;
    return scopes;
}

bool InHostScope(sqlite3* db)
{
    const auto& scopes = OpenScopes();
    const auto found = scopes.find(db);
    return found != scopes.end() && found->second > 0;
}

constexpr std::string_view kSessionRowsSuffix = "#SESSOES";

bool IsSessionRowsTable(std::string_view name)
{
    return text::EndsWithIgnoringAsciiCase(name, kSessionRowsSuffix);
}

// The views NAME over the tables NAME#SESSOES, by their names in capitals; known once the host
// has made them or a connection to a file that has them opens. A session may not replace them.
struct SessionViews {
    std::mutex mutex;
    std::set<std::string> names;
};

SessionViews& KnownSessionViews()
{
    static SessionViews views;
    return views;
}

bool IsSessionView(std::string_view name)
{
    auto& views = KnownSessionViews();
    std::lock_guard lock(views.mutex);
    return views.names.contains(text::AsciiUpper(name));
}

// The host's view of the table, or one of the host's triggers on that view or on the table
// (named after them, "NAME$..." and "NAME#SESSOES$...": a session can make no trigger so named).
bool IsHostsSessionPath(std::string_view table, std::string_view trigger)
{
    const std::string view = text::AsciiUpper(table.substr(0, table.size() - kSessionRowsSuffix.size()));
    const std::string path = text::AsciiUpper(trigger);
    return path == view || path.starts_with(view + "$") || path.starts_with(text::AsciiUpper(table) + "$");
}

// A trigger's name that only the host's own triggers of the session-private tables bear.
bool IsSessionTriggerName(std::string_view name)
{
    const std::size_t dollar = name.rfind('$');
    return text::AsciiUpper(name).find(kSessionRowsSuffix) != std::string_view::npos ||
           (dollar != std::string_view::npos && IsSessionView(name.substr(0, dollar)));
}

void RegisterSessionViewsOfTheFile(sqlite3* db)
{
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name GLOB '*#SESSOES'", -1,
                           &query, nullptr) != SQLITE_OK) {
        sqlite3_finalize(query);
        return;  // not a database yet: the host registers the views when it makes them
    }
    while (sqlite3_step(query) == SQLITE_ROW)
        RegisterSessionView(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    sqlite3_finalize(query);
}

// Pragmas that change the file's schema, format or locking for every session; reading them is free.
constexpr std::array<std::string_view, 14> kRefusedPragmas = {
    "writable_schema",
    "schema_version",
    "user_version",
    "application_id",
    "journal_mode",
    "page_size",
    "auto_vacuum",
    "encoding",
    "trusted_schema",
    "legacy_alter_table",
    "locking_mode",
    "cell_size_check",
    "ignore_check_constraints",
    "legacy_file_format",
};

// Functions no session may call: fts3_tokenizer reads and writes raw pointers.
constexpr std::array<std::string_view, 2> kRefusedFunctions = {"fts3_tokenizer", "load_extension"};

bool Listed(const auto& list, const char* name)
{
    if (!name) return false;
    return std::any_of(list.begin(), list.end(),
                       [&](std::string_view entry) { return text::EqualsIgnoringAsciiCase(name, entry); });
}

// The server enforces the declared references for every session: one may turn them on (as
// every host connection has them), never off.
bool TurnsReferencesOff(const char* pragma, const char* value)
{
    constexpr std::array<std::string_view, 4> kOn = {"ON", "1", "TRUE", "YES"};
    return text::EqualsIgnoringAsciiCase(pragma, "foreign_keys") && !Listed(kOn, value);
}

std::string_view Text(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

// The rows of a table, by a session or by the host.
int AuthorizeRowAccess(bool host, std::string_view table, std::string_view trigger)
{
    if (!host && table == "sqlite_dbpage") return SQLITE_DENY;  // the raw pages of every table
    if (IsHostInternalTable(table)) {
        if (!host) return SQLITE_DENY;
        // Inside the host's scope a trigger may still be a session's: only the host's own
        // triggers on its tables (named after them) reach them.
        return trigger.empty() || IsHostInternalTable(trigger) ? SQLITE_OK : SQLITE_DENY;
    }
    // A session reaches its own rows of a session-private table only through the host's view;
    // a session's trigger fired by the host's code reaches none.
    if (IsSessionRowsTable(table))
        return (host && trigger.empty()) || IsHostsSessionPath(table, trigger) ? SQLITE_OK : SQLITE_DENY;
    return SQLITE_OK;
}

// A name in one of the host's schemas ("VORDA.X", "VORDA_VEN.X") or of its dictionary views
// ("DBA_JOBS"): a temporary object so named would shadow the host's table for the connection's
// own statements, the host's among them.
bool IsHostObjectName(std::string_view name)
{
    if (text::StartsWithIgnoringAsciiCase(name, "DBA_")) return true;
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || !text::StartsWithIgnoringAsciiCase(name, "VORDA")) return false;
    const std::string_view schema = name.substr(0, dot);
    return schema.size() == 5 ||
           (schema[5] == '_' && schema.size() > 6 && std::all_of(schema.begin() + 6, schema.end(), [](char c) {
                return std::isalpha(static_cast<unsigned char>(c)) != 0;
            }));
}

// The hand-over table carries a one-time session password: no session's trigger may watch it.
bool IsHandOverTable(std::string_view name)
{
    return text::EqualsIgnoringAsciiCase(name, "VORDA.VORDA_SESSION");
}

// A session's temporary trigger: first is its name, second its table.
bool RefusedTempTrigger(std::string_view trigger, std::string_view table)
{
    return IsHostObjectName(trigger) || IsHostInternalTable(table) || IsHandOverTable(table) ||
           IsSessionTriggerName(trigger) || IsSessionRowsTable(table) || IsSessionView(table);
}

// What a session may change of the schema: only objects of its own connection, gone when it
// closes (a scratch table, a view over its query, a trigger on its own statements), never named
// as a host table. The file's tables, views, triggers and indexes are the host's schema: no
// business statement makes or drops one, and a session's trigger there would run inside another
// user's work.
int AuthorizeSchemaChange(int action, std::string_view first, std::string_view second)
{
    switch (action) {
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_DROP_TEMP_VIEW:
            return IsHostObjectName(first) ? SQLITE_DENY : SQLITE_OK;
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_DROP_TEMP_TRIGGER:
            return RefusedTempTrigger(first, second) ? SQLITE_DENY : SQLITE_OK;
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_DROP_TEMP_INDEX:
            return SQLITE_OK;
        default:
            return SQLITE_DENY;
    }
}

bool IsSchemaChange(int action)
{
    switch (action) {
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_TRIGGER:
        case SQLITE_DROP_TEMP_VIEW:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_DROP_VIEW:
        case SQLITE_ALTER_TABLE:
        case SQLITE_CREATE_VTABLE:
        case SQLITE_DROP_VTABLE:
            return true;
        default:
            return false;
    }
}

int Authorize(void* data, int action, const char* first, const char* second, const char*, const char* trigger)
{
    const bool host = InHostScope(static_cast<sqlite3*>(data));
    if (IsSchemaChange(action)) return host ? SQLITE_OK : AuthorizeSchemaChange(action, Text(first), Text(second));
    switch (action) {
        case SQLITE_INSERT: {
            const int verdict = AuthorizeRowAccess(host, Text(first), Text(trigger));
            if (verdict == SQLITE_OK && IsSessionRowsTable(Text(first))) NoteSessionRows(static_cast<sqlite3*>(data));
            return verdict;
        }
        case SQLITE_READ:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
            return AuthorizeRowAccess(host, Text(first), Text(trigger));
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
            return host ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_PRAGMA:
            return !host && second && (Listed(kRefusedPragmas, first) || TurnsReferencesOff(first, second))
                       ? SQLITE_DENY
                       : SQLITE_OK;
        case SQLITE_FUNCTION:
            return !host && Listed(kRefusedFunctions, second) ? SQLITE_DENY : SQLITE_OK;
        default:
            return SQLITE_OK;
    }
}

}  // namespace

HostScope::HostScope(sqlite3* db) : db_(db)
{
    ++OpenScopes()[db_];
}

HostScope::~HostScope()
{
    auto& scopes = OpenScopes();
    if (--scopes[db_] <= 0) scopes.erase(db_);
}

bool IsHostInternalTable(std::string_view name)
{
    return text::StartsWithIgnoringAsciiCase(name, "VORDA.HOST_");
}

void RegisterSessionView(std::string_view table)
{
    if (!IsSessionRowsTable(table)) return;
    auto& views = KnownSessionViews();
    std::lock_guard lock(views.mutex);
    views.names.insert(text::AsciiUpper(table.substr(0, table.size() - kSessionRowsSuffix.size())));
}

std::vector<std::string> KnownSessionRowsTables(sqlite3* db)
{
    std::vector<std::string> tables;
    {
        auto& views = KnownSessionViews();
        std::lock_guard lock(views.mutex);
        for (const std::string& view : views.names) tables.push_back(view + std::string(kSessionRowsSuffix));
    }
    // The process's other files may have others; looked up in the schema the connection holds.
    std::erase_if(tables, [db](const std::string& table) {
        return sqlite3_table_column_metadata(db, "main", table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr) != SQLITE_OK;
    });
    return tables;
}

void InstallHostAuthorizer(sqlite3* db)
{
    int defensive = 0;
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) != SQLITE_OK || defensive != 1)
        throw HostError("cannot turn on the defensive mode of the host database");
    RegisterSessionViewsOfTheFile(db);
    if (sqlite3_set_authorizer(db, Authorize, db) != SQLITE_OK)
        throw HostError(std::string("cannot install the host's authorizer: ") + sqlite3_errmsg(db));
}

}  // namespace vorda::host
