#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/JournalMode.h"
#include "platform/db/Variant.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_mutex;

namespace vorda::db {

struct StoredColumn;
struct NlsSettings;

// Whose words a statement is in. The host's own SQLite text (its schema and demo data, the
// sqlite3 shell's, a test's rows) writes a date as the day number that a DATE column keeps; a
// statement in the server's dialect (a Query's, `sql`'s: the Parts' statements) is typed as the
// server types it, and a number that it stores into a DATE column is refused with ORA-00932 as
// it is prepared (a date, date arithmetic, a parameter pass).
enum class Dialect : char { Sqlite, Oracle };

struct OpenOptions {
    int busyTimeoutMs = kBusyTimeoutMs;  // a second session waits this long for the writer's lock
    bool walMode = true;                 // readers go on while one session writes
    bool foreignKeys = true;             // the server enforces references, as Oracle does
    // Off: a missing file is an error instead of a new empty database.
    bool createIfMissing = true;
};

// One SQLite connection: either opened here and closed by the destructor, or a handle that
// belongs to someone else (the host's own session) and is never closed here.
class Connection {
public:
    Connection() = default;
    static Connection Open(const std::string& file, const OpenOptions& options = {});
    static Connection Attach(sqlite3* handle);

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    sqlite3* Handle() const { return db_; }
    bool IsOpen() const { return db_ != nullptr; }
    bool OwnsHandle() const { return owned_; }
    // Closes an owned handle, forgets an attached one.
    void Close();

    // Runs SQLite text (no Oracle translation, no parameters), its writes converted as a
    // Statement's are.
    void Execute(std::string_view sql) const;
    // An explicit transaction is open on the handle (by us or by its owner).
    bool InTransaction() const;

private:
    Connection(sqlite3* db, bool owned) : db_(db), owned_(owned) {}
    sqlite3* db_ = nullptr;
    bool owned_ = false;
};

// Holds the connection's own lock across a run of calls (a fetch of many rows, a batch of
// writes): each call inside takes the lock again without waiting for it, and no other thread's
// call on the same connection comes in between.
class ConnectionLock {
public:
    explicit ConnectionLock(sqlite3* db);
    ~ConnectionLock();
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;

private:
    sqlite3_mutex* mutex_;
};

// A prepared SQLite statement, finalized by the destructor. Parameters are bound by their
// 1-based position; columns are read by their 0-based position. A write is prepared with Oracle's
// conversion of the values it stores into NUMBER, DATE and sized text columns (ColumnConversions.h):
// a parameter that the write stores as it stands has its value converted and checked here, where
// it is bound (a refused value throws DbError with the server's error).
class Statement {
public:
    Statement() = default;
    // Throws DbError with the server's message, or when the text holds more than one statement.
    // `dialect`: Oracle for a statement the Oracle-idiom adapter translated (ColumnConversions.h).
    Statement(sqlite3* db, std::string_view sql, Dialect dialect = Dialect::Sqlite);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    sqlite3_stmt* Get() const { return stmt_; }

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, std::int64_t{value}); }
    Statement& Bind(int index, double value);
    Statement& BindNull(int index);
    // A value as a query binds it: NULL and an empty text as NULL, a boolean as 1 or 0.
    Statement& BindValue(int index, const Variant& value);
    // The bytes as a blob (none as NULL), stored as they are.
    Statement& BindBlob(int index, std::string_view bytes);
    // The values bound to the parameters in their order, as a query binds its parameters (NULL and
    // an empty text as NULL); a count or a name that is not the parameter's at its place is a
    // mistake of the calling code (std::logic_error).
    Statement& BindInOrder(std::initializer_list<std::pair<const char*, Variant>> values);

    // Steps once: true on a row, false when done; a failure resets the statement and throws
    // DbError.
    bool Step();
    // Steps to the end, for a statement whose rows (if any) nobody reads.
    void Run();
    // Ready to run again; the bound values stay.
    void Reset();

    bool IsNull(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    // A column of the current row as a dataset's field gives it as text: a number as the host
    // writes it (a whole one as its digits), a text as it stands, NULL as empty.
    std::string ColumnText(int column) const;

private:
    // The column that the parameter's value is kept to at its binding, or null.
    const StoredColumn* ColumnOf(int index) const;
    Statement& BindConvertedText(int index, std::string_view text, const StoredColumn& column);
    Statement& BindStoredNumber(int index, double kept);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<const StoredColumn*> boundColumns_;  // by parameter; empty when none is kept
    const NlsSettings* nls_ = nullptr;               // the session's, for the texts converted
};

// A routine that every Connection runs on a handle it owns just before closing it, so that code
// which keeps prepared statements of its own for a connection (the host's) finalizes them first;
// none by default, one at a time.
using BeforeClose = void (*)(sqlite3* db);
void SetBeforeClose(BeforeClose routine);

// Runs SQLite text, one statement or a script of several (none returning rows to anybody), each
// prepared as a Statement is. Throws DbError with the server's message.
void Execute(sqlite3* db, std::string_view sql);

// Whether the connection's main database has a table or view of that name, told apart from
// other names as SQLite tells them (ASCII letters in either case).
bool TableExists(sqlite3* db, std::string_view name);

// name in double quotes, embedded quotes doubled: a safe identifier for generated SQL.
std::string QuoteIdentifier(std::string_view name);

// Throws DbError carrying the connection's last message.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int rc);

// Registers the Oracle functions on a handle unless they are registered there already (the
// host's handle comes with them), so that a session's own NLS settings are never reset.
void EnsureOracleFunctions(sqlite3* db);

}  // namespace vorda::db
