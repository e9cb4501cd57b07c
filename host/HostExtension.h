#pragma once

struct sqlite3;

namespace vorda::host {

// Makes every SQLite connection opened in this process from now on a session of the host: the
// Oracle functions, the host's functions and procedures, the session state (user, company,
// rights) and the server's NLS settings. A plug-in's own connection to the host database is
// therefore served like the host's. Calling it again does nothing more.
void RegisterHostExtension();

// The routine that sets one connection up; RegisterHostExtension installs it for every new
// connection, and the loadable extension (vorda_host_sqlite) runs it for the sqlite3 shell.
// Returns an SQLite result code; on failure *errorMessage is set with sqlite3_mprintf.
int InitHostConnection(sqlite3* db, char** errorMessage);

}  // namespace vorda::host
