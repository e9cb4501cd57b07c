#pragma once
#include <cstdint>
#include <string_view>

struct sqlite3;

namespace vorda::host {

struct SessionState;

// The host's sequences ("VORDA.HOST_SEQUENCE"), named SCHEMA.NAME in any case. A value drawn in
// a transaction that is rolled back is drawn again, unlike on the original server: the table is
// part of the one database file and its transaction.
void CreateSequence(sqlite3* db, std::string_view name, std::int64_t start = 1, std::int64_t increment = 1);

// NEXTVAL: the next value; the session remembers it as the sequence's CURRVAL.
// Unknown name: "ORA-02289: sequence does not exist".
std::int64_t NextValue(sqlite3* db, std::string_view name);
// The same on the connection's session, for a caller that holds it (the SQL function's).
std::int64_t NextValue(sqlite3* db, SessionState& session, std::string_view name);

// CURRVAL: the value the session drew last; "ORA-08002" before the session's first NEXTVAL.
std::int64_t CurrentValue(sqlite3* db, std::string_view name);

}  // namespace vorda::host
