// The host's session set-up as an SQLite loadable extension, so that the sqlite3 shell (or any
// program linked with the system's libsqlite3) can work on a host database with the host's
// functions and the conversion triggers' TO_NUMBER / TO_DATE: `.load vorda_host_sqlite`.
// The extension calls the SQLite library of the process directly, so it must be loaded by a
// program that uses the shared libsqlite3 (the Debian sqlite3 shell does).
#include <sqlite3.h>

#include "host/HostExtension.h"

extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char** errorMessage,
                                                                             const sqlite3_api_routines*)
{
    return vorda::host::InitHostConnection(db, errorMessage);
}
