/*
 * Wraps the SQLite C API so that error codes become HostError carrying SQLite's message. A
 * Statement is prepared by its constructor, bound through chainable calls, stepped, and read
 * column by column while Step has returned true. It borrows the connection, which therefore has to
 * outlive it.
 */
#include "host/Sql.h"

#include <sqlite3.h>

#include "host/HostError.h"

namespace vorda::host::sql {

namespace {

[[noreturn]] void Fail(sqlite3* db) { throw HostError(sqlite3_errmsg(db)); }

}  // namespace

void Exec(sqlite3* db, std::string_view script) {
    // sqlite3_exec reads up to a NUL, which a string_view does not guarantee.
    std::string text(script);
    char* message = nullptr;
    if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before sqlite3_free releases the buffer; when SQLite left none, the connection's
        // message serves.
        std::string error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw HostError(error);
    }
}

Statement::Statement(sqlite3* db, std::string_view text) : db_(db) {
    // Only the first statement in text is compiled. A failed prepare leaves stmt_ null, so
    // throwing here, where the destructor will not run, leaks nothing.
    if (sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &stmt_, nullptr) != SQLITE_OK)
        Fail(db);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so value may go away before Step.
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(db_);
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_);
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) Fail(db_);
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) Fail(db_);
    return *this;
}

bool Statement::Step() {
    switch (sqlite3_step(stmt_)) {
        case SQLITE_ROW: return true;
        case SQLITE_DONE: return false;
        default: throw HostError(sqlite3_errmsg(db_));
    }
}

void Statement::Run() {
    while (Step()) {
    }
}

// The result repeats the last step's error, which Step has already thrown.
void Statement::Reset() { sqlite3_reset(stmt_); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::Text(int column) const {
    // Fetched before the byte count, because this call may convert the value and the count must
    // match the converted text.
    const auto* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

bool TableExists(sqlite3* db, std::string_view name) {
    Statement query(db, "SELECT 1 FROM sqlite_schema WHERE type IN ('table', 'view') AND name = ?1");
    query.Bind(1, name);
    return query.Step();
}

std::string QuoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        // Doubling turns a"b into "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace vorda::host::sql
