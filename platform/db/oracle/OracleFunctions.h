#pragma once
#include <functional>

struct sqlite3;

namespace vorda::db {

struct NlsSettings;
struct ColumnCache;

// Registers the Oracle built-in functions (NVL, DECODE, TO_CHAR, TO_DATE, TRUNC, ...) on a
// connection, makes LIKE case-sensitive, and gives the connection its own NLS settings.
// Every connection that the platform opens or attaches calls it once; a second call on the same
// connection changes nothing.
void RegisterOracleFunctions(sqlite3* db);
bool OracleFunctionsRegistered(sqlite3* db);

// What the connection knows of its tables' columns (see ColumnConversions.h); null when the
// Oracle functions are not registered on it.
ColumnCache* ColumnCacheOf(sqlite3* db);

// The session's NLS settings of a connection on which RegisterOracleFunctions ran.
NlsSettings& NlsOf(sqlite3* db);

// The database server's clock (SYSDATE), as a host date-time value. The host database runs in
// this process, so the clock is process-wide; tests replace it to put the server's clock where
// they need it. An empty function restores the real clock.
void SetServerClock(std::function<double()> clock);
double ServerClock();

}  // namespace vorda::db
