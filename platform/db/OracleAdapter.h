#pragma once
#include <cstddef>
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

// The deepest nesting of parentheses and CASE ... END that a statement may have. The rewrites look
// through nested parts, so the nesting bounds their work; SQLite's own parser refuses statements
// nested about this deep. A deeper statement fails with DbError naming the limit.
inline constexpr int kMaxNesting = 100;

// Rewritten text of an Oracle statement; cached per statement text, safe to call from any thread.
// The reference stays valid for the life of the process; past the cache's limits (20,000
// distinct statements, as texts built with literal values give, or 32 MB of text), until the
// calling thread's next call.
const Translation& TranslateOracle(std::string_view oracleSql);

// The bytes of statement text (Oracle and translated) that the cache holds.
std::size_t TranslationCacheBytes();

}  // namespace vorda::db
