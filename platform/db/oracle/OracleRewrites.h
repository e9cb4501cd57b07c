#pragma once
#include "platform/db/oracle/OracleSql.h"

// The rewrites of an Oracle statement for SQLite, each on the statement's tokens. The adapter
// runs them in a fixed order (its table of rewrites); each one is on its own testable.
namespace vorda::db::oracle_sql {

void RewriteTableFunctions(Tokens& t);  // TABLE(SCHEMA.PKG.F) → "SCHEMA.PKG.F", the host's view of its rows
void RewriteListagg(Tokens& t);         // LISTAGG(x, s) WITHIN GROUP (ORDER BY k) → vorda_listagg(x, s, k, 0)
void RejectUnsupported(Tokens& t);      // (+), ROWNUM, CONNECT BY, ... raise DbError naming them
void RewriteTrimFrom(Tokens& t);        // TRIM(LEADING c FROM s) → LTRIM(s, c)
void RewriteCasts(Tokens& t);           // CAST(x AS VARCHAR2(n)) → SUBSTR(x, 1, n), ...
void AddDeleteFrom(Tokens& t);          // DELETE t WHERE → DELETE FROM t WHERE
void RewriteSequences(Tokens& t);       // S.SEQ.NEXTVAL → vorda_nextval('S.SEQ')
void RewriteSchemaNames(Tokens& t);     // SCHEMA.NAME → "SCHEMA.NAME" (alias NAME); SCHEMA.PKG.F → "SCHEMA.PKG.F"()
void AddTargetAliasAs(Tokens& t);       // UPDATE t x SET → UPDATE t AS x SET
void UnqualifySetColumns(Tokens& t);    // SET x.col = → SET col =
void RewriteWords(Tokens& t);           // SYSDATE, USER, UID → vorda_sysdate() ...; MINUS → EXCEPT
void RewriteDateLiterals(Tokens& t);    // DATE 'yyyy-mm-dd' → its date-time number
void RewriteEmptyText(Tokens& t);       // '' → NULL
void DropFromDual(Tokens& t);           // FROM DUAL → nothing
void AddNullsOrder(Tokens& t);          // ORDER BY k DESC → k DESC NULLS FIRST; others NULLS LAST
void RewriteDivision(Tokens& t);        // a / b → vorda_div(a, b)
void RewriteConcat(Tokens& t);          // a || b → vorda_concat(a, b)

}  // namespace vorda::db::oracle_sql
