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

// The connection whose transaction let go of its lock on this thread while the person was asked.
thread_local sqlite3* tLetGo = nullptr;

sqlite3* ConnectionOf(const Database& database)
{
    if (!database.Connected()) throw DbError("The database " + database.DatabaseName() + " is not connected");
    return database.Handle();
}

std::int64_t Changes(sqlite3* db)
{
    return sqlite3_total_changes64(db);
}

bool HoldsWriteLock(sqlite3* db)
{
    return sqlite3_txn_state(db, nullptr) == SQLITE_TXN_WRITE;
}

// Ends the open transaction, which has written nothing, and begins it again with the write lock,
// waiting its turn. When the wait runs out a transaction is open again (without the lock) for its
// owner to end, and the failure is raised.
void TakeWriteLock(sqlite3* db)
{
    if (tLetGo == db) tLetGo = nullptr;
    Execute(db, "COMMIT");
    try {
        Execute(db, "BEGIN IMMEDIATE");
    } catch (...) {
        sqlite3_exec(db, "BEGIN DEFERRED", nullptr, nullptr, nullptr);
        throw;
    }
}

// Makes the open transaction hold the write lock unless it does, or a savepoint guard lives (its
// work would end with the transaction). The count of changed rows at the lock taken, or -1.
std::int64_t HoldTheWriteLock(sqlite3* db)
{
    if (HoldsWriteLock(db) || tSavepointGuards > 0) return -1;
    TakeWriteLock(db);
    return Changes(db);
}

}  // namespace

void TakeBackTheWriteLock(sqlite3* db)
{
    if (tLetGo == db && db) TakeWriteLock(db);
}

Transaction::Transaction(sqlite3* db) : db_(db), takenOver_(false), changesAtLock_(-1), open_(false)
{
    if (InTransaction(db)) throw DbError("A transaction is already active");
    Execute(db, "BEGIN IMMEDIATE");
    changesAtLock_ = Changes(db);
    open_ = true;
}

Transaction::Transaction(Database& database) : Transaction(ConnectionOf(database)) {}

Transaction Transaction::BeginOrTakeOver(sqlite3* db)
{
    if (InTransaction(db)) return Transaction(db, true, HoldTheWriteLock(db));
    Execute(db, "BEGIN IMMEDIATE");
    return Transaction(db, true, Changes(db));
}

Transaction Transaction::BeginOrTakeOver(Database& database)
{
    return BeginOrTakeOver(ConnectionOf(database));
}

Transaction::Transaction(Transaction&& other) noexcept
    : db_(other.db_),
      takenOver_(other.takenOver_),
      changesAtLock_(other.changesAtLock_),
      open_(std::exchange(other.open_, false))
{}

Transaction::~Transaction()
{
    if (!open_) return;
    if (tLetGo == db_) tLetGo = nullptr;
    if (InTransaction(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Rollback()
{
    if (open_ && tLetGo == db_) tLetGo = nullptr;
    // A failed statement may have ended the transaction already (SQLite rolls back on a full
    // disk, for one); then there is nothing left to undo.
    if (open_ && InTransaction(db_)) Execute(db_, "ROLLBACK");
    open_ = false;
}

bool Transaction::LetGoWhileThePersonIsAsked()
{
    if (!open_ || !InTransaction(db_) || tSavepointGuards > 0) return false;
    if (tLetGo == db_) return true;
    const bool unwritten = !HoldsWriteLock(db_) || (changesAtLock_ >= 0 && Changes(db_) == changesAtLock_);
    if (!unwritten) return false;
    Execute(db_, "COMMIT");
    Execute(db_, "BEGIN DEFERRED");
    tLetGo = db_;
    return true;
}

void Transaction::Commit()
{
    if (open_ && tLetGo == db_) tLetGo = nullptr;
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

// A connection that may only read takes no lock: its work fails at its first write, as it must.
Savepoint::Savepoint(sqlite3* db, ForWriting) : db_(db), beganTransaction_(!InTransaction(db))
{
    const bool mayWrite = sqlite3_db_readonly(db_, "main") == 0;
    if (beganTransaction_)
        Execute(db_, mayWrite ? "BEGIN IMMEDIATE" : "BEGIN");
    else if (mayWrite)
        HoldTheWriteLock(db_);
    try {
        Execute(db_, "SAVEPOINT vorda_savepoint");
    } catch (...) {
        if (beganTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    ++tSavepointGuards;
}

Savepoint::Savepoint(Database& database) : Savepoint(ConnectionOf(database), ForWriting{}) {}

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
