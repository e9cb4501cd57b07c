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
    // Usually one statement; an anonymous block gives one per statement, in order: a procedure
    // call becomes a SELECT of the host procedure registered as a function, an INSERT, UPDATE or
    // DELETE is translated as it would be on its own.
    std::vector<std::string> statements;
    bool returnsRows = false;  // a SELECT (or WITH) that the caller opens as a result set
    bool block = false;        // an anonymous block (BEGIN ... END;)
    // The block's COMMITs, each as the number of its statements that run before it, in order: the
    // connection's transaction commits at each.
    std::vector<std::size_t> commits;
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
