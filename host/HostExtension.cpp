#include "host/HostExtension.h"

#include <sqlite3.h>

#include <exception>

#include "host/HostAuthorizer.h"
#include "host/HostError.h"
#include "host/HostFunctions.h"
#include "host/HostSettings.h"
#include "host/SessionRows.h"
#include "host/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/JournalMode.h"
#include "platform/db/LockWait.h"
#include "platform/db/oracle/OracleFunctions.h"

namespace vorda::host {

namespace {

int AutoExtensionEntry(sqlite3* db, char** errorMessage, const sqlite3_api_routines*)
{
    return InitHostConnection(db, errorMessage);
}

}  // namespace

int InitHostConnection(sqlite3* db, char** errorMessage)
{
    try {
        // The set-up below already reads the file (the settings), so it waits for other
        // connections' locks as every later statement does.
        db::WaitForLocks(db, db::LockWaitMs());
        ApplyValueLengthLimit(db);
        // The server enforces the tables' declared references, on every connection.
        if (sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw HostError(sqlite3_errmsg(db));
        InstallHostAuthorizer(db);
        db::RegisterOracleFunctions(db);
        RegisterHostFunctions(db, CreateSession(db));
        ApplyNlsSettings(db);
        return SQLITE_OK;
    } catch (const std::exception& e) {
        if (errorMessage) *errorMessage = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
}

void RegisterHostExtension()
{
    // SQLite declares the entry point without parameters and calls it with the real ones.
    // Registering the same entry point again is a no-op of SQLite's.
    using EntryPoint = void (*)();
    if (sqlite3_auto_extension(reinterpret_cast<EntryPoint>(&AutoExtensionEntry)) != SQLITE_OK)
        throw HostError("cannot install the host extension");
    // A connection keeps the host's statements of its session until it is closed.
    db::SetBeforeClose(&EndSession);
    ApplyBusyTimeout();
}

}  // namespace vorda::host
