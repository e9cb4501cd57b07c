#include "platform/db/oracle/OracleAdapter.h"

#include "platform/db/DbError.h"
#include "platform/db/oracle/OracleRewrites.h"
#include "platform/db/oracle/OracleSql.h"
#include "platform/text/TextHash.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace vorda::db {
namespace {

using namespace oracle_sql;

// ---------------------------------------------------------------------------------------------
// The rewrites of an ordinary statement, in the order they run.

using Rewrite = void (*)(Tokens&);

constexpr Rewrite kRewrites[] = {
    RewriteTableFunctions,  // TABLE(package function) of a pipelined function
    RewriteListagg,         // LISTAGG ... WITHIN GROUP (ORDER BY ...)
    RejectUnsupported,      // constructs without a host equivalent
    RewriteTrimFrom,        // TRIM(... FROM ...)
    RewriteCasts,           // CAST to Oracle types
    AddDeleteFrom,          // DELETE t WHERE without FROM
    RewriteSequences,       // SEQ.NEXTVAL and SEQ.CURRVAL
    RewriteSchemaNames,     // SCHEMA.NAME of the host schemas
    AddTargetAliasAs,       // AS before the alias of an UPDATE or DELETE target
    UnqualifySetColumns,    // table-qualified columns of UPDATE ... SET
    RewriteWords,           // SYSDATE, USER, UID, MINUS
    RewriteDateLiterals,    // DATE and TIMESTAMP literals
    RewriteEmptyText,       // '' is NULL
    DropFromDual,           // FROM DUAL
    AddNullsOrder,          // NULLS FIRST/LAST of ORDER BY keys
    RewriteDivision,        // division of NUMBERs
    RewriteConcat,          // || with NULL as the empty text
};

// The rewrites look a few tokens ahead without checking for the end: End tokens pad it.
void PadEnd(Tokens& t)
{
    for (int i = 0; i < 6; ++i) t.push_back({TokenKind::End, {}, {}});
}

void ApplyRewrites(Tokens& t)
{
    for (const Rewrite rewrite : kRewrites) rewrite(t);
}

std::string TranslateExpression(const Tokens& tokens, std::size_t from, std::size_t to)
{
    Tokens part(tokens.begin() + static_cast<std::ptrdiff_t>(from), tokens.begin() + static_cast<std::ptrdiff_t>(to));
    PadEnd(part);
    ApplyRewrites(part);
    return Join(part);
}

bool FirstWordIs(const Tokens& t, std::string_view word)
{
    std::size_t i = 0;
    while (t[i].Is("(")) ++i;
    return t[i].IsWord(word);
}

// ---------------------------------------------------------------------------------------------
// Anonymous blocks of procedure calls, INSERT, UPDATE and DELETE statements and COMMITs: one
// statement of the host per call or statement, run in order by the caller. What needs PL/SQL
// itself (variables, control flow, cursors, exception handlers) is refused.

struct BlockConstruct {
    std::string_view word;
    std::string_view construct;
};

constexpr BlockConstruct kBlockConstructs[] = {
    {"IF", "IF inside a PL/SQL block"},
    {"LOOP", "LOOP inside a PL/SQL block"},
    {"FOR", "FOR loop inside a PL/SQL block"},
    {"WHILE", "WHILE loop inside a PL/SQL block"},
    {"ROLLBACK", "ROLLBACK inside a PL/SQL block"},
    {"SAVEPOINT", "SAVEPOINT inside a PL/SQL block"},
    {"OPEN", "cursor inside a PL/SQL block"},
    {"FETCH", "cursor inside a PL/SQL block"},
    {"CLOSE", "cursor inside a PL/SQL block"},
    {"CURSOR", "cursor inside a PL/SQL block"},
    {"SELECT", "SELECT INTO inside a PL/SQL block"},
    {"MERGE", "MERGE inside a PL/SQL block"},
    {"BEGIN", "nested PL/SQL block"},
    {"DECLARE", "DECLARE inside a PL/SQL block"},
    {"EXCEPTION", "exception handler of a PL/SQL block"},
    {"RAISE", "RAISE inside a PL/SQL block"},
    {"RETURN", "RETURN inside a PL/SQL block"},
    {"EXIT", "EXIT inside a PL/SQL block"},
    {"GOTO", "GOTO inside a PL/SQL block"},
    {"EXECUTE", "EXECUTE IMMEDIATE inside a PL/SQL block"},
};

// Variables and their attributes (SQL%ROWCOUNT, t.c%TYPE) exist only in PL/SQL.
void RejectPlSqlVariables(const Tokens& t, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        if (t[i].Is(":=")) Unsupported("assignment (:=) inside a PL/SQL block");
        if (t[i].Is("%"))
            Unsupported((i > from ? text::AsciiUpper(t[i - 1].text) : std::string()) + "%" +
                        text::AsciiUpper(t[i + 1].text) + " inside a PL/SQL block");
    }
}

void RejectBlockStatement(const Tokens& t, std::size_t from, std::size_t to)
{
    RejectPlSqlVariables(t, from, to);
    for (const BlockConstruct& c : kBlockConstructs)
        if (t[from].IsWord(c.word)) Unsupported(c.construct);
}

bool IsDml(const Token& first)
{
    return first.IsWord("INSERT") || first.IsWord("UPDATE") || first.IsWord("DELETE");
}

bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// An INSERT, UPDATE or DELETE of the block, rewritten as the same statement on its own would be.
// RETURNING ... INTO fills PL/SQL variables, which the host has not.
std::string TranslateDml(const Tokens& t, std::size_t from, std::size_t to)
{
    RejectPlSqlVariables(t, from, to);
    for (std::size_t i = from; i < to; ++i)
        if (t[i].IsWord("RETURNING")) Unsupported("RETURNING inside a PL/SQL block");
    std::string sql = TranslateExpression(t, from, to);
    if (IsBlank(t[from].lead)) sql.erase(0, t[from].lead.size());
    return sql;
}

bool IsCommit(const Tokens& t, std::size_t from, std::size_t to)
{
    return t[from].IsWord("COMMIT") && (to == from + 1 || (to == from + 2 && t[from + 1].IsWord("WORK")));
}

std::string TranslateCall(const Tokens& t, std::size_t from, std::size_t to)
{
    RejectBlockStatement(t, from, to);
    if (!IsName(t[from])) Unsupported("PL/SQL statement beginning with " + t[from].text);
    const std::size_t nameEnd = DottedNameEnd(t, from);
    std::string args;
    std::size_t end = nameEnd;
    if (t[nameEnd].Is("(")) {
        const std::size_t close = MatchingParen(t, nameEnd);
        args = TranslateExpression(t, nameEnd + 1, close);
        end = close + 1;
    }
    if (end != to) Unsupported("PL/SQL statement " + DottedName(t, from, nameEnd) + " that is not a procedure call");
    return "SELECT " + QuoteName(DottedName(t, from, nameEnd)) + "(" + args + ")";
}

void AddBlockStatement(Translation& block, const Tokens& t, std::size_t from, std::size_t to)
{
    if (IsCommit(t, from, to))
        block.commits.push_back(block.statements.size());
    else if (IsDml(t[from]))
        block.statements.push_back(TranslateDml(t, from, to));
    else
        block.statements.push_back(TranslateCall(t, from, to));
}

std::size_t FirstEnd(const Tokens& t)
{
    std::size_t i = 0;
    while (t[i].kind != TokenKind::End) ++i;
    return i;
}

Translation TranslateBlock(Tokens& t)
{
    std::size_t last = FirstEnd(t);
    if (t[last - 1].Is(";")) --last;
    if (last < 2 || !t[last - 1].IsWord("END")) Unsupported("PL/SQL block without END");
    const std::size_t bodyEnd = last - 1;
    Translation result;
    result.block = true;
    std::size_t start = 1;
    for (std::size_t i = 1; i <= bodyEnd; ++i) {
        if (t[i].Is("(")) {
            i = MatchingParen(t, i);
            continue;
        }
        if (!t[i].Is(";") && i != bodyEnd) continue;
        if (i == bodyEnd && start < i) Unsupported("PL/SQL statement without ';' before END");
        if (start < i && !(i == start + 1 && t[start].IsWord("NULL"))) AddBlockStatement(result, t, start, i);
        start = i + 1;
    }
    return result;
}

// SET ROLE R IDENTIFIED BY P → the host checks the role's password.
Translation TranslateSetRole(Tokens& t)
{
    if (!IsName(t[2])) Unsupported("SET ROLE without a role name");
    std::string password = "NULL";
    std::size_t end = 3;
    if (t[3].IsWord("IDENTIFIED") && t[4].IsWord("BY")) {
        const std::string text = RolePassword(t, 5, end);
        if (text.empty()) Unsupported("SET ROLE ... IDENTIFIED BY without a password");
        password = QuoteText(text);
    }
    if (t[end].Is(";")) ++end;
    if (t[end].kind != TokenKind::End) Unsupported("SET ROLE with more than one role");
    Translation result;
    // The column is named after the statement without its password, which a result's header shows.
    result.statements.push_back("SELECT vorda_set_role(" + QuoteText(StoredName(t[2])) + ", " + password + ") AS " +
                                QuoteName("SET ROLE " + StoredName(t[2])));
    return result;
}

Translation TranslateStatement(Tokens& t)
{
    if (FirstWordIs(t, "MERGE")) Unsupported("MERGE statement");
    if (FirstWordIs(t, "DECLARE")) Unsupported("PL/SQL block with DECLARE");
    ApplyRewrites(t);
    Translation result;
    result.statements.push_back(Join(t));
    result.returnsRows = FirstWordIs(t, "SELECT") || FirstWordIs(t, "WITH");
    return result;
}

struct StatementForm {
    bool (*matches)(const Tokens&);
    Translation (*translate)(Tokens&);
};

constexpr StatementForm kForms[] = {
    {[](const Tokens& t) { return t[0].IsWord("BEGIN"); }, TranslateBlock},
    {[](const Tokens& t) { return t[0].IsWord("SET") && t[1].IsWord("ROLE"); }, TranslateSetRole},
    {[](const Tokens&) { return true; }, TranslateStatement},
};

void RejectDeepNesting(const Tokens& t)
{
    int depth = 0;
    for (const Token& token : t) {
        if (token.Is("(") || token.IsWord("CASE"))
            ++depth;
        else if (token.Is(")") || token.IsWord("END"))
            depth = std::max(depth - 1, 0);
        if (depth > kMaxNesting)
            throw DbError("The statement nests parentheses or CASE deeper than " + std::to_string(kMaxNesting) +
                          " levels");
    }
}

Translation Translate(std::string_view sql)
{
    Tokens tokens = Tokenize(sql);
    RejectDeepNesting(tokens);
    PadEnd(tokens);
    for (const StatementForm& form : kForms)
        if (form.matches(tokens)) return form.translate(tokens);
    return {};
}

// ---------------------------------------------------------------------------------------------
// The cache: statements are few and repeat, so each text is translated once per process. Past
// the limit (statements built with literal values) translations are no longer kept in it.

// Both limits hold: many short statements, or a few very long ones (a text of 60 KB translates
// to as much again), stop the cache's growth.
constexpr std::size_t kCacheLimit = 20000;
constexpr std::size_t kCacheByteLimit = 32u << 20;

struct Cache {
    std::shared_mutex mutex;
    text::TextMap<Translation> entries;
    std::size_t bytes = 0;  // of the statement texts and their translations
};

std::size_t TextBytes(std::string_view oracleSql, const Translation& translation)
{
    std::size_t bytes = oracleSql.size();
    for (const std::string& statement : translation.statements) bytes += statement.size();
    return bytes;
}

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

}  // namespace

const Translation& TranslateOracle(std::string_view oracleSql)
{
    Cache& cache = TheCache();
    {
        std::shared_lock lock(cache.mutex);
        if (const auto it = cache.entries.find(oracleSql); it != cache.entries.end()) return it->second;
    }
    Translation translation = Translate(oracleSql);
    const std::size_t bytes = TextBytes(oracleSql, translation);
    std::unique_lock lock(cache.mutex);
    if (cache.entries.size() >= kCacheLimit || cache.bytes + bytes > kCacheByteLimit) {
        thread_local Translation uncached;
        uncached = std::move(translation);
        return uncached;
    }
    const auto [entry, added] = cache.entries.try_emplace(std::string(oracleSql), std::move(translation));
    if (added) cache.bytes += bytes;
    return entry->second;
}

std::size_t TranslationCacheBytes()
{
    Cache& cache = TheCache();
    std::shared_lock lock(cache.mutex);
    return cache.bytes;
}

}  // namespace vorda::db
