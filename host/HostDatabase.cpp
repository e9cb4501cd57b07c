#include "host/HostDatabase.h"

#include <sqlite3.h>

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/db/Transaction.h"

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

// The first bytes of a file, read through SQLite's own file layer. On Linux, closing any
// descriptor of a file releases every POSIX lock the process holds on it, SQLite's included; a
// second connection of this process (the parameters plug-in's, say) would otherwise drop the
// locks of the first, and another program closing the database would then delete the log and
// the shared memory that the first still writes to. SQLite keeps the descriptor open while its
// other connections hold locks.
std::string LeadingBytes(const std::string& path, std::size_t count)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::unique_ptr<char[]> storage(new char[static_cast<std::size_t>(vfs->szOsFile)]());
    auto* file = reinterpret_cast<sqlite3_file*>(storage.get());
    int flags = 0;
    if (vfs->xOpen(vfs, path.c_str(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) != SQLITE_OK) {
        if (file->pMethods) file->pMethods->xClose(file);
        throw HostError(path + " is not a host database: it cannot be read");
    }
    std::string bytes(count, '\0');
    sqlite3_int64 size = 0;
    const bool sized = file->pMethods->xFileSize(file, &size) == SQLITE_OK;
    const int rc = sized && size > 0 ? file->pMethods->xRead(file, bytes.data(), static_cast<int>(count), 0)
                                     : SQLITE_IOERR_SHORT_READ;
    file->pMethods->xClose(file);
    if (!sized) throw HostError(path + " is not a host database: it cannot be read");
    if (size == 0) return {};
    // A short read leaves the rest zero-filled: a file shorter than a header is no database.
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        throw HostError(path + " is not a host database: it cannot be read");
    return bytes;
}

// An existing file that is no host database is refused before the open could change it (give it
// a write-ahead log, say): a device, an empty file, a file of another kind.
void RefuseWhatIsNoDatabase(const std::string& path)
{
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw HostError(path + " is not a host database: it is not a regular file");
    const std::string header = LeadingBytes(path, kHeader.size());
    if (header.empty()) throw HostError(path + " is not a host database: it is empty");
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

// How SQLite opens a file that the user may read but not write. While a writer's session has it
// open, through its write-ahead log and shared-memory index, which are there. A file that nobody
// may write (an inspection copy) holds its whole content in the file itself unless a log lies
// beside it: opened as immutable, the engine reads it without the index. A log with frames that
// cannot be read without that index is for the owner to fold into the file. Any other file is
// refused with what its owner must do (HowAReaderOpens): this user creating the log and the index
// would lock the owner out of the file.
db::ReaderOpening HowAReaderOpens(const std::string& path)
{
    try {
        return db::HowAReaderOpens(path);
    } catch (const db::DbError& e) {
        throw HostError(e.what());
    }
}

std::string ReadOnlyName(const std::string& path)
{
    if (HowAReaderOpens(path) == db::ReaderOpening::ThroughTheLog) return path;
    std::error_code error;
    if (Exists(path + "-wal") && std::filesystem::file_size(path + "-wal", error) != 0)
        throw HostError("cannot open the host database " + path + " read-only: its write-ahead log " + path +
                        "-wal holds changes that this user cannot read without the log's index; ask the file's "
                        "owner to close every session on it (the last one folds the log into the file)");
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

// The first of the names, and how many more.
std::string NamesInShort(const std::vector<std::string>& names)
{
    constexpr std::size_t kShown = 5;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i) list += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kShown) list += " and " + std::to_string(names.size() - kShown) + " more";
    return list;
}

// A database made by an earlier version of the host gets what the schema compiled in adds, in one
// transaction that takes the write lock first (another session opening it meanwhile waits, then
// finds it done); a failure leaves the file as it was. A copy the user may only read cannot take
// them: it opens when it lacks nothing, and is refused, saying what it lacks, otherwise.
void BringUpToDate(sqlite3* db, const std::string& path, bool readOnly)
{
    HostScope scope(db);
    if (HostSchemaIsCurrent(db)) return;
    if (readOnly) {
        const std::vector<std::string> missing = MissingHostSchema(db);
        if (missing.empty()) return;
        throw HostError("cannot open the host database " + path +
                        " read-only: it was made by an earlier version of the host and lacks " + NamesInShort(missing) +
                        "; open it once as a user who may write the file and its folder, which adds them");
    }
    try {
        db::Transaction transaction(db);
        if (!HostSchemaIsCurrent(db)) ApplyHostSchema(db);
        transaction.Commit();
    } catch (const std::exception& e) {
        throw HostError("cannot bring the host database " + path +
                        " up to date with this version of the host; it was left as it was: " + e.what());
    }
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
    if (existingFile) {
        BringUpToDate(db.get(), path, readOnly);
        SweepEndedSessions(db.get());
    }
    return db;
}

Connection CreateHostDatabase(const std::string& path)
{
    auto db = OpenHostDatabase(path, OpenMode::Create);
    ApplyHostSchema(db.get());
    return db;
}

}  // namespace vorda::host
