#pragma once
#include <functional>
#include <string>

struct sqlite3;

namespace vorda::db {

// How long a connection waits for another connection's lock: the busy timeout of every
// connection to a host database file, and the patience of each step of opening one.
inline constexpr int kBusyTimeoutMs = 5000;

// In a few moments of a write-ahead log's life (another connection recovering it, or the last
// connection removing it as it closes) SQLite answers SQLITE_BUSY at once, without calling the
// busy handler. Runs `step`, which returns an SQLite result code, again after a short pause
// while it answers busy, until patienceMs have passed; returns its last result code.
int RetryWhileBusy(int patienceMs, const std::function<int()>& step);

// Puts a file database into WAL mode unless it already is: reading the mode needs no lock that
// other sessions hold for long, setting it needs the file to itself. Every step waits up to
// patienceMs for other connections. Returns the journal mode the connection then runs in
// ("wal"; "memory" for an in-memory database); throws DbError with the server's message.
std::string EnsureWalJournal(sqlite3* db, int patienceMs = kBusyTimeoutMs);

}  // namespace vorda::db
