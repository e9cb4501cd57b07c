#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vorda::db {

// The Oracle statements of the libraries rewritten for the SQLite host database. The rewrite works
// on tokens (strings, comments and quoted names are left alone) and knows a fixed list of idioms;
// anything it cannot translate raises DbError naming the construct.
struct Translation {
    // Usually one statement; an anonymous block of procedure calls gives one per call, each a
    // SELECT of the host procedure registered as a function.
    std::vector<std::string> statements;
    bool returnsRows = false;  // a SELECT (or WITH) that the caller opens as a result set
};

// Rewritten text of an Oracle statement; cached per statement text, safe to call from any thread.
// The reference stays valid for the life of the process; past the cache's limit of distinct
// statements (texts built with literal values), until the calling thread's next call.
const Translation& TranslateOracle(std::string_view oracleSql);

}  // namespace vorda::db
