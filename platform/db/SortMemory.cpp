#include "platform/db/SortMemory.h"

#include <sqlite3.h>

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

namespace vorda::db {

namespace {

// The least a sort keeps in memory before it writes a run, in pages. SQLite's default (250
// pages, 1 MB) would be the floor of every guard; with the default page cache the sorts keep
// their 2 MB bound all the same. Set as the library loads, before SQLite starts.
constexpr int kLeastSortPages = 16;
const bool kLeastSortSet = sqlite3_config(SQLITE_CONFIG_PMASZ, kLeastSortPages) == SQLITE_OK;

std::string CacheSize(sqlite3* db)
{
    Statement size(db, "PRAGMA main.cache_size");
    size.Step();
    return std::to_string(sqlite3_column_int64(size.Get(), 0));
}

}  // namespace

SortMemory::SortMemory(Database& database, int kib) : database_(database), former_(CacheSize(database.Handle()))
{
    Execute(database_.Handle(), "PRAGMA main.cache_size = " + std::to_string(-kib));
}

SortMemory::~SortMemory()
{
    try {
        Execute(database_.Handle(), "PRAGMA main.cache_size = " + former_);
    } catch (const std::exception&) {
        // The cache stays small: the connection works as before, only with fewer pages kept.
    }
}

}  // namespace vorda::db
