#include "host/HostDatabase.h"

#include <sqlite3.h>

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>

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

namespace {

// A file named by its path, not a URI or the in-memory database, whose content the host checks.
bool IsPlainFile(const std::string& path)
{
    return path != ":memory:" && !path.starts_with("file:") && std::filesystem::exists(path);
}

// An existing file that is no host database is refused before the open could change it (give it
// a write-ahead log, say): a device, an empty file, a file of another kind.
void RefuseWhatIsNoDatabase(const std::string& path)
{
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw HostError(path + " is not a host database: it is not a regular file");
    std::ifstream in(path, std::ios::binary);
    std::string header(kHeader.size(), '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (in.gcount() == 0) throw HostError(path + " is not a host database: it is empty");
    if (header != kHeader) throw HostError(path + " is not a host database: it is not an SQLite database file");
}

void RefuseWithoutHostSchema(sqlite3* db, const std::string& path)
{
    HostScope scope(db);
    if (!db::TableExists(db, "VORDA.HOST_ACCOUNT"))
        throw HostError(path + " is not a host database: it has no host accounts; it was left unchanged");
}

}  // namespace

Connection OpenHostDatabase(const std::string& path, OpenMode mode)
{
    RegisterHostExtension();
    const bool existingFile = mode == OpenMode::Existing && IsPlainFile(path);
    if (existingFile) RefuseWhatIsNoDatabase(path);
    // A file the user may read but not write (a copy for inspection) opens read-only: queries
    // work, and a write fails with the engine's "attempt to write a readonly database".
    const bool readOnly = existingFile && ::access(path.c_str(), W_OK) != 0;
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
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
        if (existingFile) RefuseWithoutHostSchema(db.get(), path);
        HostScope scope(db.get());  // the journal mode is the owner's to set
        journal = db::EnsureWalJournal(db.get());
    } catch (const HostError&) {
        throw;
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
