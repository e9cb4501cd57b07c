// The host's session set-up as an SQLite loadable extension, so that the sqlite3 shell (or any
// program linked with the system's libsqlite3) can work on a host database with the host's
// functions, and with Oracle's conversion of a text written into a NUMBER or DATE column
// (temporary triggers of the shell's connection): `.load vorda_host_sqlite`.
// The extension calls the SQLite library of the process directly, so it must be loaded by a
// program that uses the shared libsqlite3 (the Debian sqlite3 shell does).
#include <sqlite3.h>

#include <exception>

#include "host/HostExtension.h"
#include "host/HostSchema.h"

extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char** errorMessage,
                                                                             const sqlite3_api_routines*)
{
    const int rc = vorda::host::InitHostConnection(db, errorMessage);
    if (rc != SQLITE_OK) return rc;
    try {
        vorda::host::CreateShellConversions(db);
        return SQLITE_OK;
    } catch (const std::exception& e) {
        if (errorMessage) *errorMessage = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
}
