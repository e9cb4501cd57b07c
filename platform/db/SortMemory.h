#pragma once
#include <string>

namespace vorda::db {

class Database;

// While it lives, each sort that a statement of the database starts (ORDER BY, GROUP BY,
// DISTINCT, a window's order) keeps at most about `kib` KiB of its rows in memory and writes the
// rest, sorted in runs, to temporary files that it merges as it is read. SQLite's own bound is
// the page cache's size (2 MB by default), so a statement that sorts twice and another open
// beside it hold several times that whatever the number of rows; under this guard they hold a
// fraction. The page cache of the database is held to the same size meanwhile, its former size
// given back at the end.
class SortMemory {
public:
    SortMemory(Database& database, int kib);
    ~SortMemory();
    SortMemory(const SortMemory&) = delete;
    SortMemory& operator=(const SortMemory&) = delete;

private:
    Database& database_;
    std::string former_;
};

}  // namespace vorda::db
