/*
 * Keeps prepared statements by key; a lookup by text returns the kept one or translates, prepares
 * and stores it.
 */
#include "platform/db/PreparedStatements.h"

#include "platform/db/Database.h"
#include "platform/db/oracle/OracleAdapter.h"

namespace vorda::db {

Statement* PreparedStatements::Find(std::string_view key) const
{
    const auto kept = statements_.find(key);
    return kept == statements_.end() ? nullptr : kept->second.get();
}

Statement& PreparedStatements::Prepare(Database& database, std::string key, std::string_view sql)
{
    if (!database.Connected()) database.Open();
    // Built before the map changes, so a failure leaves the kept statement in place. Success
    // destroys the one under the same key, ending references to it.
    auto statement =
        std::make_unique<Statement>(database.Handle(), TranslateOracle(sql).statements.at(0), Dialect::Oracle);
    return *statements_.insert_or_assign(std::move(key), std::move(statement)).first->second;
}

Statement& PreparedStatements::ByText(Database& database, std::string_view sql)
{
    if (Statement* kept = Find(sql)) return *kept;
    return Prepare(database, std::string(sql), sql);
}

}  // namespace vorda::db
