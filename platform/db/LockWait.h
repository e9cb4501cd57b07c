#pragma once
// How long a connection to a database file waits for another connection's lock. The process sets
// it once (the host from its setting), so that every connection it opens waits alike: the host's
// own, a plug-in's second connection, their opens.
#include <string>

struct sqlite3;

namespace vorda::db {

// A minute unless the program sets another wait: a second writer then waits out the longest
// write of a site's day (a route import of a large return, a send of many orders) instead of
// failing with "database is locked".
inline constexpr int kLockWaitMs = 60000;

// The process's wait, and the setting where a site changes it (named by the message of a wait
// that runs out); kLockWaitMs and no setting until set.
void SetLockWait(int timeoutMs, std::string setting);
int LockWaitMs();

// The message of a statement that found the database locked (result code `rc`, SQLITE_BUSY or one
// of its extended codes): "database is locked", the file, how long it waited and the setting.
std::string LockedMessage(sqlite3* db, int rc);

}  // namespace vorda::db
