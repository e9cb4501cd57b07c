#pragma once
#include <string>
#include <vector>

struct sqlite3;

namespace vorda::host {

// Creates the host's tables, views, settings and sequences (the SQL files under host/sql,
// compiled in) where they do not exist yet, then the session-private views; all in one
// transaction, so a failure leaves the database as it was. On a database made by an earlier
// version of the host it first adds the columns that its existing tables lack (nothing is dropped
// or changed); a column that no existing table can take (a key, NOT NULL without a default) fails
// it with HostError. Then the file carries the schema's version (HostSchemaIsCurrent). No table
// needs a trigger of its own for Oracle's implicit conversions: a write converts its values itself
// (platform/db/oracle/ColumnConversions.h).
void ApplyHostSchema(sqlite3* db);

// Whether the database carries the version of the schema compiled in (its user_version), as
// ApplyHostSchema leaves it: a database made or last brought up to date by another version of the
// host does not.
bool HostSchemaIsCurrent(sqlite3* db);

// What of the schema compiled in the database lacks, as "table NAME", "column TABLE.COLUMN",
// "index NAME", "view NAME" or "trigger NAME" (the session-private views aside); empty when it
// lacks nothing.
std::vector<std::string> MissingHostSchema(sqlite3* db);

// A table NAME#SESSOES (declared with a SESSAO column) is the rows of the session-private table
// NAME: NAME is a view of the rows whose SESSAO is the asking connection's vorda_session_id(), whose
// INSTEAD OF triggers insert with that id and delete only that session's rows; SESSAO is indexed.
// Made for every such table, where they do not exist yet.
void CreateSessionViews(sqlite3* db);

// A connection whose statements do not go through the platform's statements (the sqlite3 shell
// with the host's extension) converts nothing that it writes; for it, temporary triggers of its
// own (one after insert and one after update per table with NUMBER or DATE columns, gone when it
// closes) convert the text values of those columns with TO_NUMBER / TO_DATE under the session's
// NLS settings, and a text that does not convert aborts the statement with the function's error.
void CreateShellConversions(sqlite3* db);

}  // namespace vorda::host
