#pragma once
#include <memory>
#include <string>

struct sqlite3;

namespace vorda::host {

// Closes a connection; statements still open are finalized by their owners first.
struct CloseConnection {
    void operator()(sqlite3* db) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

enum class OpenMode {
    Existing,  // the file must already be a database
    Create,    // created when missing
};

// Opens the host database with the host extension installed: a file (in WAL mode, so that a
// second session reads while the first writes) or, for ":memory:", a private in-memory one.
// Waits up to a few seconds for a lock held by another connection. An existing file that is no
// host database (not a regular file, empty, not SQLite, without the host's schema) is refused
// with HostError and left as it was; one the user may only read opens read-only. One made by an
// earlier version of the host first gets the tables, columns and other objects that this
// version's schema adds (ApplyHostSchema, in one transaction: a failure leaves it as it was and
// is a HostError); a read-only one that lacks any is refused with HostError, naming them.
Connection OpenHostDatabase(const std::string& path, OpenMode mode = OpenMode::Existing);

// Opens (creating it when missing) and applies the host's schema.
Connection CreateHostDatabase(const std::string& path);

}  // namespace vorda::host
