#include "host/HostDatabase.h"

#include <sqlite3.h>

#include <exception>

#include "host/HostAuthorizer.h"
#include "host/HostError.h"
#include "host/HostExtension.h"
#include "host/HostSchema.h"
#include "host/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JournalMode.h"

namespace vorda::host {

void CloseConnection::operator()(sqlite3* db) const
{
    ReleaseSessionStatements(db);
    sqlite3_close_v2(db);
}

Connection OpenHostDatabase(const std::string& path, OpenMode mode)
{
    RegisterHostExtension();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
    if (mode == OpenMode::Create || path == ":memory:") flags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) {
        throw HostError("cannot open the host database " + path + ": " +
                        (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    }
    sqlite3_extended_result_codes(db.get(), 1);
    // An in-memory database keeps its own journal; a file must run in WAL mode.
    std::string journal;
    try {
        HostScope scope(db.get());  // the journal mode is the owner's to set
        journal = db::EnsureWalJournal(db.get());
    } catch (const std::exception& e) {
        throw HostError("cannot open the host database " + path + ": " + e.what());
    }
    if (journal != "wal" && journal != "memory")
        throw HostError("the host database " + path + " cannot run in WAL mode");
    return db;
}

Connection CreateHostDatabase(const std::string& path)
{
    auto db = OpenHostDatabase(path, OpenMode::Create);
    ApplyHostSchema(db.get());
    return db;
}

}  // namespace vorda::host
