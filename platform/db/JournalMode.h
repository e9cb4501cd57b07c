#pragma once
#include <functional>
#include <string>

struct sqlite3;

namespace vorda::db {

// How long a connection waits for another connection's lock: the busy timeout of every
// connection to a host database file, and the patience of each step of opening one.
inline constexpr int kBusyTimeoutMs = 5000;

// Makes `db` wait up to timeoutMs for another connection's lock, as sqlite3_busy_timeout does,
// but looking again every millisecond or two (with a little jitter) instead of sleeping up to
// 100 ms at a time: with SQLite's own handler a connection that writes often takes the lock
// again and again while the others sleep, so that under load one of them waits out the whole
// timeout although the lock was free most of the time.
void WaitForLocks(sqlite3* db, int timeoutMs = kBusyTimeoutMs);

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

// How a connection that may read but not write a database file opens it, leaving behind no file
// that the file's owner could not write (a write-ahead log or shared memory that this user would
// create, and own, would refuse the owner every statement after): through the log and the shared
// memory when both exist (a writer's session has the file open), or as an immutable file when
// nobody may write it (a read-only copy). A file that another user may be writing is never read as
// immutable: without both files it is refused with DbError, in Portuguese, saying what the owner
// must do.
enum class ReaderOpening { ThroughTheLog, Immutable };
ReaderOpening HowAReaderOpens(const std::string& file);

}  // namespace vorda::db
