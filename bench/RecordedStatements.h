#pragma once
// The raw side of a benchmark of a whole user action: the statements that the action ran on its
// connection, recorded as they were bound, and replayed through the raw SQLite API.

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/RawSqlite.h"

namespace bench {

// Records the statements run on a connection while it lives, less those a host procedure runs
// inside a call (they are left to the call) and the transaction's own statements (left to the
// replay).
class StatementRecorder {
public:
    explicit StatementRecorder(sqlite3* db) : db_(db) { sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &Trace, this); }
    ~StatementRecorder() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;

    const std::vector<std::string>& Statements() const { return statements_; }

private:
    static int Trace(unsigned type, void* context, void* p, void*)
    {
        if (type != SQLITE_TRACE_STMT) return 0;
        auto* statement = static_cast<sqlite3_stmt*>(p);
        sqlite3* db = sqlite3_db_handle(statement);
        for (sqlite3_stmt* other = sqlite3_next_stmt(db, nullptr); other; other = sqlite3_next_stmt(db, other))
            if (other != statement && sqlite3_stmt_busy(other)) return 0;
        char* sql = sqlite3_expanded_sql(statement);
        const std::string text = sql ? sql : "";
        sqlite3_free(sql);
        for (const char* control : {"--", "BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE"})
            if (text.rfind(control, 0) == 0) return 0;
        static_cast<StatementRecorder*>(context)->statements_.push_back(text);
        return 0;
    }

    sqlite3* db_;
    std::vector<std::string> statements_;
};

// Runs the statements in a transaction that is rolled back, so that every replay starts from the
// same rows: each prepared, stepped to its end with every column read, and finalized.
inline double Replay(sqlite3* db, const std::vector<std::string>& statements)
{
    double checksum = 0;
    Exec(db, "BEGIN IMMEDIATE");
    for (const std::string& sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) checksum += sqlite3_column_bytes(stmt, c);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in " + sql);
    }
    Exec(db, "ROLLBACK");
    return checksum;
}

}  // namespace bench
