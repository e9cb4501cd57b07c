#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

#include <utility>

namespace vorda::db {
namespace {

bool InTransaction(sqlite3* db)
{
    return db && sqlite3_get_autocommit(db) == 0;
}

// The savepoint guards alive on this thread: a transaction with one open is not ended under it.
thread_local int tSavepointGuards = 0;

sqlite3* ConnectionOf(const Database& database)
{
    if (!database.Connected()) throw DbError("The database " + database.DatabaseName() + " is not connected");
    return database.Handle();
}

}  // namespace

Transaction::Transaction(sqlite3* db) : db_(db), takenOver_(false), open_(false)
{
    if (InTransaction(db)) throw DbError("A transaction is already active");
    Execute(db, "BEGIN IMMEDIATE");
    open_ = true;
}

Transaction::Transaction(Database& database) : Transaction(ConnectionOf(database)) {}

Transaction Transaction::BeginOrTakeOver(sqlite3* db)
{
    if (!InTransaction(db)) Execute(db, "BEGIN IMMEDIATE");
    return Transaction(db, true);
}

Transaction Transaction::BeginOrTakeOver(Database& database)
{
    return BeginOrTakeOver(ConnectionOf(database));
}

Transaction Transaction::BeginDeferredOrTakeOver(Database& database)
{
    sqlite3* db = ConnectionOf(database);
    if (!InTransaction(db)) Execute(db, "BEGIN DEFERRED");
    return Transaction(db, true);
}

Transaction::Transaction(Transaction&& other) noexcept
    : db_(other.db_), takenOver_(other.takenOver_), open_(std::exchange(other.open_, false))
{}

Transaction::~Transaction()
{
    if (open_ && InTransaction(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Rollback()
{
    // A failed statement may have ended the transaction already (SQLite rolls back on a full
    // disk, for one); then there is nothing left to undo.
    if (open_ && InTransaction(db_)) Execute(db_, "ROLLBACK");
    open_ = false;
}

bool Transaction::LetGoOfWhatWasRead()
{
    if (!open_ || !InTransaction(db_) || tSavepointGuards > 0) return false;
    if (sqlite3_txn_state(db_, nullptr) != SQLITE_TXN_READ) return false;
    Execute(db_, "COMMIT");
    Execute(db_, "BEGIN DEFERRED");
    return true;
}

void Transaction::Commit()
{
    if (!takenOver_ || InTransaction(db_)) Execute(db_, "COMMIT");
    open_ = false;
}

// Every guard's savepoint has the same name: ROLLBACK TO and RELEASE address the innermost one
// of that name, which is the guard's own, as guards end in the reverse order of their start.
Savepoint::Savepoint(sqlite3* db) : db_(db), beganTransaction_(!InTransaction(db))
{
    Execute(db, "SAVEPOINT vorda_savepoint");
    ++tSavepointGuards;
}

Savepoint::Savepoint(Database& database) : db_(ConnectionOf(database)), beganTransaction_(!InTransaction(db_))
{
    if (beganTransaction_) Execute(db_, "BEGIN IMMEDIATE");
    try {
        Execute(db_, "SAVEPOINT vorda_savepoint");
    } catch (...) {
        if (beganTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    ++tSavepointGuards;
}

Savepoint::~Savepoint()
{
    --tSavepointGuards;
    if (!open_) return;
    // A destructor cannot raise: the failure that brought us here is the one reported.
    sqlite3_exec(db_, "ROLLBACK TO vorda_savepoint", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "RELEASE vorda_savepoint", nullptr, nullptr, nullptr);
    // A COMMIT run inside (a block's) ends every savepoint, as on the server, and the transaction
    // that follows it is undone with the work it was begun for.
    if (beganTransaction_ && InTransaction(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Savepoint::Release()
{
    Execute(db_, "RELEASE vorda_savepoint");
    open_ = false;
    // Released, the outermost savepoint commits its transaction; one begun before it commits here.
    if (!beganTransaction_ || !InTransaction(db_)) return;
    try {
        Execute(db_, "COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace vorda::db
