#pragma once

struct sqlite3;

namespace vorda::host {

// Creates the host's tables, views, settings and sequences (the SQL files under host/sql,
// compiled in) where they do not exist yet, then the session-private views and (re)generates the
// conversion triggers; all in
// one transaction, so a failure leaves the database as it was.
void ApplyHostSchema(sqlite3* db);

// A table NAME#SESSOES (declared with a SESSAO column) is the rows of the session-private table
// NAME: NAME is a view of the rows whose SESSAO is the asking connection's vorda_session_id(), whose
// INSTEAD OF triggers insert with that id and delete only that session's rows; SESSAO is indexed.
// Made for every such table, where they do not exist yet.
void CreateSessionViews(sqlite3* db);

// Oracle converts text stored into a NUMBER or DATE column implicitly, under the session's NLS
// settings. For every table, one AFTER INSERT and one AFTER UPDATE trigger convert the text
// values of its NUMBER and DATE columns with TO_NUMBER / TO_DATE; a text that does not convert
// aborts the statement with the function's error (ORA-01722, ORA-01858, ...). The columns are
// read from the schema (their declared types), so tables added later get their triggers when
// this runs again; it replaces the triggers it made before.
void CreateConversionTriggers(sqlite3* db);

}  // namespace vorda::host
