#pragma once
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vorda::host {

// The host's own tables are the host's alone. A plug-in shares the host's connection, so what
// tells the host's code from a session's statements is a HostScope: the host's functions,
// procedures and routines (logon, roles, sequences, settings, schema) open one while they run.
//
// Statements prepared outside a scope (every statement a session sends) may not
//   - read or write the host's internal tables: "VORDA.HOST_*" (accounts with their password
//     hashes, iteration counts and rights, roles, settings, sequences), nor create triggers or
//     indexes on them, drop or alter them;
//   - reach the rows of the session-private tables ("NAME#SESSOES") other than through the
//     host's view NAME and its triggers, nor replace that view or its triggers;
//   - ATTACH or DETACH a file, set a pragma that changes the file's schema or format
//     (writable_schema, schema_version, journal_mode, ...), read raw pages (sqlite_dbpage) or
//     call fts3_tokenizer or load_extension;
//   - change the file's schema at all: create, drop or alter a table, view, trigger or index of
//     the file (no business statement does; a session's trigger there would run inside another
//     user's send or import). A session's own temporary tables, views, triggers and indexes stay
//     open to it, but none named as a host table ("VORDA.X", "VORDA_VEN.X", "DBA_X": it would
//     shadow the table for the connection's statements) and no trigger on the hand-over table
//     "VORDA.VORDA_SESSION" (its rows carry a one-time password).
// Inside a scope, the internal tables are reached from the host's statements and from the
// host's own triggers on them, never from a trigger that a session made.
//
// The business rights of an account (no insert, update or delete) are not enforced here: they
// are the host package's answers (PKG_VORDA.GET_NO_*) that the applications obey.
class HostScope {
public:
    explicit HostScope(sqlite3* db);
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    sqlite3* db_;
};

// Turns on SQLite's defensive mode and installs the authorizer above on a connection.
void InstallHostAuthorizer(sqlite3* db);

// Makes the view over a session-private table ("NAME#SESSOES") one that sessions may not replace.
void RegisterSessionView(std::string_view table);

// The session-private tables of the connection's main database that the process knows of: those
// its file had when a connection to it opened, and those the host has made since. Only one made
// meanwhile by another process is missing: reading the file's schema finds that one too.
std::vector<std::string> KnownSessionRowsTables(sqlite3* db);

// "VORDA.HOST_*", in any case.
bool IsHostInternalTable(std::string_view name);

}  // namespace vorda::host
