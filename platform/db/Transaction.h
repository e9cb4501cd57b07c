#pragma once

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
    // Begins a transaction unless one is open already, and else takes that one over: its Commit
    // and its rollback end the open transaction, whoever began it.
    static Transaction BeginOrTakeOver(sqlite3* db);
    static Transaction BeginOrTakeOver(Database& database);
    // The same, but a transaction it begins takes the write lock only at its first write: a save
    // whose rules may stop it with a box before it writes holds no lock over the other sessions
    // while the box waits for the person. Its first write fails as locked, to be run again, when
    // another session wrote after it began to read (and it did not let go of what it read).
    static Transaction BeginDeferredOrTakeOver(Database& database);

    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();
    // Rolls back now, before the destructor would: for a caller that reacts to the failure
    // once the transaction is undone.
    void Rollback();
    // When the transaction has read but written nothing (and no savepoint guard lives), ends it
    // and begins it again, deferred: what it reads next sees the other sessions' writes made
    // meanwhile, and its first write is not refused for them. For a save about to wait for the
    // person; a transaction that has written keeps its lock. True when it let go.
    bool LetGoOfWhatWasRead();

private:
    Transaction(sqlite3* db, bool takenOver) : db_(db), takenOver_(takenOver) {}
    sqlite3* db_;
    bool takenOver_;
    bool open_ = true;
};

// A savepoint, inside the open transaction or as a transaction of its own: released, its work
// stays; left by an exception, its work (and only its) is undone.
class Savepoint {
public:
    explicit Savepoint(sqlite3* db);
    // On a library's database (DbError when it is not connected). With no transaction open, its
    // own takes the write lock at once: what the work reads before it writes is not changed by
    // another session meanwhile.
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

}  // namespace vorda::db
