#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"
#include "platform/text/TextHash.h"

namespace vorda::db {

class Database;

// Plain statements that a long run asks for again and again, each prepared on its first use from
// the adapter's translation of its Oracle text (one statement) and kept under a key of the
// caller's choosing until Clear or the end of the cache, so that none outlives the run. A
// statement comes back as its last user left it: its reader resets it.
class PreparedStatements {
public:
    PreparedStatements() = default;
    PreparedStatements(const PreparedStatements&) = delete;
    PreparedStatements& operator=(const PreparedStatements&) = delete;

    // The statement kept under `key`, or null.
    Statement* Find(std::string_view key) const;
    // `sql` prepared on `database` (opened first when it is not connected) and kept under `key`.
    Statement& Prepare(Database& database, std::string key, std::string_view sql);
    // The statement of `sql`, kept under its own text.
    Statement& ByText(Database& database, std::string_view sql);
    void Clear() { statements_.clear(); }

private:
    text::TextMap<std::unique_ptr<Statement>> statements_;
};

}  // namespace vorda::db
