#include "host/SessionRows.h"

#include <sqlite3.h>

#include <signal.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "host/HostAuthorizer.h"
#include "host/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JournalMode.h"
#include "platform/db/LockWait.h"
#include "platform/db/Transaction.h"

namespace vorda::host {
namespace {

// How long a sweep at an open waits for another writer before it leaves the rows for later.
constexpr int kSweepWaitMs = 200;

std::vector<std::string> SessionTables(sqlite3* db)
{
    std::vector<std::string> tables;
    db::Statement query(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name GLOB '*#SESSOES'");
    while (query.Step()) tables.push_back(query.Text(0));
    return tables;
}

bool Writable(sqlite3* db)
{
    return sqlite3_db_readonly(db, "main") == 0 && sqlite3_get_autocommit(db) != 0;
}

bool ProcessRuns(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// Deletes the rows of the given sessions from every session table, in one transaction.
void DeleteSessions(sqlite3* db, const std::vector<std::string>& tables, const std::vector<std::int64_t>& sessions)
{
    db::Transaction transaction(db);
    for (const std::string& table : tables) {
        db::Statement remove(db, "DELETE FROM " + db::QuoteIdentifier(table) + " WHERE SESSAO = ?1");
        for (const std::int64_t session : sessions) {
            remove.Bind(1, session).Run();
            remove.Reset();
        }
    }
    transaction.Commit();
}

}  // namespace

void RemoveSessionRows(sqlite3* db) noexcept
{
    try {
        if (!HasSession(db) || !SessionOf(db).mayHoldRows || !Writable(db)) return;
        HostScope scope(db);
        const std::int64_t session = SessionOf(db).sessionId;
        std::vector<std::string> holding;
        for (const std::string& table : SessionTables(db)) {
            db::Statement any(db, "SELECT 1 FROM " + db::QuoteIdentifier(table) + " WHERE SESSAO = ?1 LIMIT 1");
            if (any.Bind(1, session).Step()) holding.push_back(table);
        }
        if (!holding.empty()) DeleteSessions(db, holding, {session});
    } catch (const std::exception&) {
        // The connection closes all the same; its process's end lets a sweep remove the rows.
    }
}

void EndSession(sqlite3* db) noexcept
{
    RemoveSessionRows(db);
    ReleaseSessionStatements(db);
}

void SweepEndedSessions(sqlite3* db)
{
    if (!Writable(db)) return;
    HostScope scope(db);
    // The connection's set-up has just listed the file's session-private tables: a table that
    // another process makes meanwhile is swept at a later open.
    const std::vector<std::string> tables = KnownSessionRowsTables(db);
    std::vector<std::int64_t> ended;
    for (const std::string& table : tables) {
        db::Statement sessions(db, "SELECT DISTINCT SESSAO FROM " + db::QuoteIdentifier(table));
        while (sessions.Step())
            if (!ProcessRuns(ProcessOfSession(sessions.Int(0)))) ended.push_back(sessions.Int(0));
    }
    if (ended.empty()) return;
    db::WaitForLocks(db, kSweepWaitMs);
    try {
        DeleteSessions(db, tables, ended);
    } catch (const std::exception&) {
        // Another session is writing: the next open sweeps.
    }
    db::WaitForLocks(db, db::LockWaitMs());
}

}  // namespace vorda::host
