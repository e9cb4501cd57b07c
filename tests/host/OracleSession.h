#pragma once
// Statements in Oracle's dialect run through the platform's adapter on a host connection.
#include <string_view>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Variant.h"

namespace vorda::test {

class OracleSession {
public:
    explicit OracleSession(sqlite3* handle) : database_("Data_Base") { database_.AttachHandle(handle); }

    db::Variant Value(std::string_view sql)
    {
        db::Query query(&database_);
        query.SQL.SetText(sql);
        query.Open();
        return query.Fields(0).Value();
    }
    void Run(std::string_view sql)
    {
        db::Query query(&database_);
        query.SQL.SetText(sql);
        query.ExecSQL();
    }
    db::Database& Database() { return database_; }

private:
    db::Database database_;
};

}  // namespace vorda::test
