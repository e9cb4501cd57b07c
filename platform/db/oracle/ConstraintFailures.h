#pragma once
// SQLite names a NOT NULL column that a write left empty, and says no more than "FOREIGN KEY
// constraint failed" of a broken reference; the server's messages name the column and tell a
// missing parent (ORA-02291) from a parent that still has children (ORA-02292). A statement's
// failure is told in the server's words here.
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace vorda::db {

// The message for the statement's failure rc, `message` being SQLite's: the server's for a
// NOT NULL column (ORA-01400, ORA-01407 for an update) or a reference (ORA-02291, ORA-02292),
// SQLite's own for any other.
std::string ConstraintFailureText(sqlite3* db, sqlite3_stmt* stmt, int rc, std::string message);

}  // namespace vorda::db
