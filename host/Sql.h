#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The host's own small access to SQLite: its DDL, its accounts and its functions run statements
// directly on a connection, below the platform's database layer (they run inside SQLite calls).
namespace vorda::host::sql {

// Runs a script of one or more statements; throws HostError with SQLite's message.
void Exec(sqlite3* db, std::string_view script);

// A prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, std::string_view text);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view value);
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, double value);
    Statement& BindNull(int index);

    // Steps once: true while a row is available. Throws HostError on failure.
    bool Step();
    void Run();  // steps to the end
    // Ready to run again with new values (the bound values stay until rebound).
    void Reset();

    bool IsNull(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Whether a table (or view) of that exact name exists on the connection.
bool TableExists(sqlite3* db, std::string_view name);

// name in double quotes, embedded quotes doubled: a safe identifier for generated SQL.
std::string QuoteIdentifier(std::string_view name);

// Runs a body in a savepoint: released when it returns, rolled back whole when it throws.
template <typename Body>
void InSavepoint(sqlite3* db, Body&& body) {
    Exec(db, "SAVEPOINT vorda_host");
    try {
        body();
    } catch (...) {
        Exec(db, "ROLLBACK TO vorda_host; RELEASE vorda_host");
        throw;
    }
    Exec(db, "RELEASE vorda_host");
}

}  // namespace vorda::host::sql
