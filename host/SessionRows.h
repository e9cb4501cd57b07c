#pragma once
// The rows that sessions keep in the session-private tables (NAME#SESSOES, read through the
// view NAME): the server drops a session's rows with the session, so the host removes them
// when the connection closes, and at an open sweeps those of sessions whose process ended
// without closing (killed, crashed). A process's id comes again: the rows of a dead process
// whose id another process has taken stay until that one ends too.

struct sqlite3;

namespace vorda::host {

// Removes the connection's own rows; nothing while a transaction is open (closing rolls it back),
// on a read-only file, or when no statement that inserts into a session-private table was
// prepared on the connection. Never throws: a failure leaves the rows to a later sweep.
void RemoveSessionRows(sqlite3* db) noexcept;

// What a host connection does just before it closes: removes its rows, then finalizes the
// statements its session kept.
void EndSession(sqlite3* db) noexcept;

// Removes the rows of sessions whose process no longer runs; waits only briefly for another
// writer, and leaves the sweep to a later open when the file is busy or read-only.
void SweepEndedSessions(sqlite3* db);

}  // namespace vorda::host
