#pragma once
#include "platform/db/oracle/OracleAdapter.h"
#include "platform/db/oracle/OracleFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorda::db::testing {

// An in-memory SQLite database with the Oracle functions registered, and small helpers to run
// SQL on it. Results are rendered as text: NULL, integers and reals as digits, text in quotes.
class OracleTestDb {
public:
    OracleTestDb()
    {
        sqlite3* db = nullptr;
        if (sqlite3_open(":memory:", &db) != SQLITE_OK) throw std::runtime_error("cannot open an in-memory database");
        db_.reset(db);
        RegisterOracleFunctions(db);
    }

    sqlite3* Handle() const { return db_.get(); }

    // Runs plain SQLite SQL (no translation); returns the rows of the last statement.
    std::vector<std::vector<std::string>> Run(const std::string& sql)
    {
        std::vector<std::vector<std::string>> rows;
        const char* tail = sql.c_str();
        while (*tail) {
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v2(db_.get(), tail, -1, &raw, &tail) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db_.get()));
            if (!raw) break;
            std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, sqlite3_finalize);
            rows.clear();
            int rc;
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int i = 0; i < sqlite3_column_count(raw); ++i) row.push_back(Render(raw, i));
                rows.push_back(std::move(row));
            }
            if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_.get()));
        }
        return rows;
    }

    // Translates an Oracle statement and runs every statement of its translation.
    std::vector<std::vector<std::string>> RunOracle(const std::string& oracleSql)
    {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& statement : TranslateOracle(oracleSql).statements) rows = Run(statement);
        return rows;
    }

    // The value of one expression, rendered; an SQL error gives "error: " and its message.
    std::string Eval(const std::string& expression)
    {
        try {
            const auto rows = Run("SELECT " + expression);
            return rows.at(0).at(0);
        } catch (const std::exception& e) {
            return std::string("error: ") + e.what();
        }
    }

private:
    static std::string Render(sqlite3_stmt* stmt, int column)
    {
        switch (sqlite3_column_type(stmt, column)) {
            case SQLITE_NULL:
                return "NULL";
            case SQLITE_INTEGER:
                return std::to_string(sqlite3_column_int64(stmt, column));
            case SQLITE_FLOAT: {
                char buf[40];
                std::snprintf(buf, sizeof buf, "%.15g", sqlite3_column_double(stmt, column));
                return buf;
            }
            default:
                return "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column))) + "'";
        }
    }

    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace vorda::db::testing
