#pragma once
#include <cstdint>

struct sqlite3;

namespace vorda::db {

class Database;

// A transaction on a connection, rolled back by the destructor unless committed: leaving the
// scope by an exception undoes all its work.
class Transaction {
public:
    // Begins a transaction, taking the write lock at once; throws DbError when one is open.
    explicit Transaction(sqlite3* db);
    // The same on the connection that a library's database owns or is attached to; throws
    // DbError when the database is not connected.
    explicit Transaction(Database& database);
    // Begins a transaction that takes the write lock unless one is open already, and else takes
    // that one over: its Commit and its rollback end the open transaction, whoever began it. An
    // open transaction that has only read (with no savepoint guard alive) lets go of what it read
    // and begins again with the lock: SQLite lets no transaction that has read wait for the write
    // lock, it answers "locked" at once. Taking the lock waits its turn behind other sessions'
    // writes, up to the process's wait (LockWait.h).
    static Transaction BeginOrTakeOver(sqlite3* db);
    static Transaction BeginOrTakeOver(Database& database);

    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();
    // Rolls back now, before the destructor would: for a caller that reacts to the failure
    // once the transaction is undone.
    void Rollback();
    // For a save that asks the person between its steps, before each question: a transaction that
    // has changed no row yet (and has no savepoint guard alive) lets go of its lock while the
    // person is asked, so that the other users' writes go on, and the next statement on its
    // connection takes the lock again first, waiting its turn: what the steps after the answer
    // read is what they write on. One that has changed rows keeps its lock. True when it let go.
    bool LetGoWhileThePersonIsAsked();

private:
    Transaction(sqlite3* db, bool takenOver, std::int64_t changesAtLock)
        : db_(db), takenOver_(takenOver), changesAtLock_(changesAtLock)
    {}
    sqlite3* db_;
    bool takenOver_;
    // The connection's count of changed rows when the transaction took the lock; -1 when it
    // holds no lock that it took itself (what it wrote before is unknown).
    std::int64_t changesAtLock_;
    bool open_ = true;
};

// A savepoint, inside the open transaction or as a transaction of its own: released, its work
// stays; left by an exception, its work (and only its) is undone.
class Savepoint {
public:
    explicit Savepoint(sqlite3* db);
    // For work that writes: with no transaction open, its own takes the write lock at once (what
    // the work reads before it writes is not changed by another session meanwhile), and an open
    // one that has only read takes the lock as BeginOrTakeOver does; either waits its turn
    // instead of failing as locked at the work's first write.
    struct ForWriting {};
    Savepoint(sqlite3* db, ForWriting);
    // On a library's database (DbError when it is not connected), for writing.
    explicit Savepoint(Database& database);
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    ~Savepoint();

    void Release();

private:
    sqlite3* db_;
    bool beganTransaction_;  // there was none open: the savepoint is the transaction
    bool open_ = true;
};

// For the statements of this layer, before one runs on `db`: a transaction that let go of its
// lock while the person was asked takes it again, waiting its turn (throws DbError when the wait
// runs out, and the transaction has then nothing left to undo).
void TakeBackTheWriteLock(sqlite3* db);

}  // namespace vorda::db
