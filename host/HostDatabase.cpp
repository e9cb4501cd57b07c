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
#include "host/SessionRows.h"
#include "host/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JournalMode.h"
#include "platform/db/LockWait.h"

namespace vorda::host {

void CloseConnection::operator()(sqlite3* db) const
{
    EndSession(db);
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

bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool MayWrite(const std::filesystem::path& path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

// How SQLite opens a file that the user may read but not write. Where the engine can keep its
// shared-memory index (a writable folder, or one there already) it opens the file read-only.
// Otherwise an inspection copy without a write-ahead log holds its whole content in the file
// itself: opened as immutable, the engine reads it without the index. A log with frames that
// cannot be read without that index is for the owner to fold into the file.
std::string ReadOnlyName(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    if (MayWrite(folder) || Exists(path + "-shm")) return path;
    std::error_code error;
    if (Exists(path + "-wal") && std::filesystem::file_size(path + "-wal", error) != 0)
        throw HostError("cannot open the host database " + path + " read-only: its write-ahead log " + path +
                        "-wal holds changes that this user cannot read in a folder it may not write; ask the "
                        "file's owner to close every session on it (the last one folds the log into the file) or to "
                        "let this user write the folder");
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        if (c == '%' || c == '?' || c == '#')
            uri += {'%', kHex[static_cast<unsigned char>(c) >> 4], kHex[c & 0xF]};
        else
            uri += c;
    }
    return uri + "?immutable=1";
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
    if (existingFile && ::access(path.c_str(), R_OK) != 0)
        throw HostError("cannot open the host database " + path + ": permission denied (this user may not read it)");
    if (existingFile) RefuseWhatIsNoDatabase(path);
    // A file the user may read but not write (a copy for inspection) opens read-only: queries
    // work, and a write fails with the engine's "attempt to write a readonly database".
    const bool readOnly = existingFile && !MayWrite(path);
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
    if (mode == OpenMode::Create || path == ":memory:") flags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(readOnly ? ReadOnlyName(path).c_str() : path.c_str(), &raw, flags, nullptr);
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
        // A file the user may not write keeps the mode its owner gave it.
        journal = readOnly ? "wal" : db::EnsureWalJournal(db.get(), db::LockWaitMs());
    } catch (const HostError&) {
        throw;
    } catch (const std::exception& e) {
        throw HostError("cannot open the host database " + path + ": " + e.what());
    }
    if (journal != "wal" && journal != "memory")
        throw HostError("the host database " + path + " cannot run in WAL mode");
    if (existingFile) SweepEndedSessions(db.get());
    return db;
}

Connection CreateHostDatabase(const std::string& path)
{
    auto db = OpenHostDatabase(path, OpenMode::Create);
    ApplyHostSchema(db.get());
    return db;
}

}  // namespace vorda::host
