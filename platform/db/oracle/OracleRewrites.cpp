#include "platform/db/oracle/OracleRewrites.h"

#include "platform/db/DbError.h"
#include "platform/text/DateTime.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace vorda::db::oracle_sql {

namespace {

// Removes tokens [from, to), keeping any comment that stood in front of them.
void EraseKeepingComments(Tokens& t, std::size_t from, std::size_t to)
{
    std::string comments;
    for (std::size_t i = from; i < to; ++i)
        if (t[i].lead.find_first_not_of(" \t\r\n") != std::string::npos) comments += t[i].lead;
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(from), t.begin() + static_cast<std::ptrdiff_t>(to));
    t[from].lead = comments + t[from].lead;
}

// Splices a call `name()` in place of tokens [from, to).
void ReplaceWithCall(Tokens& t, std::size_t from, std::size_t to, std::string name, std::vector<Token> args = {})
{
    std::vector<Token> call{Word(std::move(name), t[from].lead), Sym("(")};
    call.insert(call.end(), args.begin(), args.end());
    call.push_back(Sym(")"));
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(from), t.begin() + static_cast<std::ptrdiff_t>(to));
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(from), call.begin(), call.end());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Constructs without an equivalent on the host database. Each pattern is a run of tokens
// (words compared without regard to case; "'" stands for any text literal).

namespace {

struct UnsupportedPattern {
    std::array<std::string_view, 3> tokens;
    std::string_view construct;
};

constexpr UnsupportedPattern kUnsupported[] = {
    {{"(", "+", ")"}, "(+) outer join"},
    {{"ROWNUM"}, "ROWNUM"},
    {{"CONNECT", "BY"}, "CONNECT BY hierarchical query"},
    {{"START", "WITH"}, "START WITH hierarchical query"},
    {{"FOR", "UPDATE"}, "SELECT ... FOR UPDATE"},
    {{"%", "NOTFOUND"}, "SQL%NOTFOUND"},
    {{"%", "FOUND"}, "SQL%FOUND"},
    {{"%", "ROWCOUNT"}, "SQL%ROWCOUNT"},
    {{"%", "ISOPEN"}, "%ISOPEN"},
    {{"%", "TYPE"}, "%TYPE"},
    {{"%", "ROWTYPE"}, "%ROWTYPE"},
    {{"EXECUTE", "IMMEDIATE"}, "EXECUTE IMMEDIATE"},
    {{"INTERVAL", "'"}, "INTERVAL literal"},
    {{"WITHIN", "GROUP"}, "WITHIN GROUP aggregate"},
    {{"FETCH", "FIRST"}, "FETCH FIRST ... ROWS"},
    {{"LOCK", "TABLE"}, "LOCK TABLE"},
    {{"ALTER", "SESSION"}, "ALTER SESSION"},
    {{"FETCH", "NEXT"}, "FETCH NEXT ... ROWS"},
    {{"KEEP", "("}, "KEEP (DENSE_RANK ...) aggregate"},
    {{"@"}, "database link (@)"},
    {{"=>"}, "named argument (=>)"},
    {{":="}, "assignment (:=)"},
    {{"^="}, "^= comparison"},
};

bool TokenMatches(const Token& t, std::string_view pattern)
{
    if (pattern == "'") return t.kind == TokenKind::String;
    return t.kind == TokenKind::Word ? t.IsWord(pattern) : t.kind == TokenKind::Symbol && t.text == pattern;
}

bool PatternAt(const Tokens& t, std::size_t i, const UnsupportedPattern& p)
{
    for (std::string_view part : p.tokens) {
        if (part.empty()) return true;
        if (i >= t.size() || !TokenMatches(t[i++], part)) return false;
    }
    return true;
}

}  // namespace

void RejectUnsupported(Tokens& t)
{
    for (std::size_t i = 0; i < t.size(); ++i)
        for (const UnsupportedPattern& p : kUnsupported)
            if (PatternAt(t, i, p)) Unsupported(p.construct);
}

// ---------------------------------------------------------------------------------------------
// A pipelined package function read as a table, and the ordered string aggregate.

namespace {

// The top-level comma-separated parts of tokens (from, to).
std::vector<std::pair<std::size_t, std::size_t>> TopLevelParts(const Tokens& t, std::size_t from, std::size_t to)
{
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    std::size_t start = from;
    for (std::size_t j = from; j < to; ++j) {
        if (t[j].Is("(")) {
            j = MatchingParen(t, j);
        } else if (t[j].Is(",")) {
            parts.emplace_back(start, j);
            start = j + 1;
        }
    }
    parts.emplace_back(start, to);
    return parts;
}

void Append(Tokens& out, const Tokens& t, std::size_t from, std::size_t to)
{
    out.insert(out.end(), t.begin() + static_cast<std::ptrdiff_t>(from), t.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace

// The host keeps the rows of a pipelined function as a view named after the function.
void RewriteTableFunctions(Tokens& t)
{
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (!t[i].IsWord("TABLE") || !t[i + 1].Is("(") || !IsName(t[i + 2])) continue;
        const std::size_t end = DottedNameEnd(t, i + 2);
        std::size_t close = end;
        if (t[close].Is("(") && t[close + 1].Is(")")) close += 2;
        if (!t[close].Is(")")) continue;
        Token view{TokenKind::Quoted, QuoteName(DottedName(t, i + 2, end)), t[i].lead};
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(close + 1));
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), view);
    }
}

// SQLite's group_concat takes no order: the host's vorda_listagg gets each ORDER BY key with
// its direction (1 descending) and joins the values in that order.
void RewriteListagg(Tokens& t)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (!t[i].IsWord("LISTAGG") || !t[i + 1].Is("(")) continue;
        const std::size_t close = MatchingParen(t, i + 1);
        if (!t[close].Is(")") || !t[close + 1].IsWord("WITHIN") || !t[close + 2].IsWord("GROUP") ||
            !t[close + 3].Is("(") || !t[close + 4].IsWord("ORDER") || !t[close + 5].IsWord("BY"))
            Unsupported("LISTAGG without WITHIN GROUP (ORDER BY ...)");
        const std::size_t orderClose = MatchingParen(t, close + 3);
        if (!t[orderClose].Is(")")) Unsupported("LISTAGG without WITHIN GROUP (ORDER BY ...)");
        const auto values = TopLevelParts(t, i + 2, close);
        if (values.size() > 2) Unsupported("LISTAGG with more than a value and a separator");
        Tokens call{Word("vorda_listagg", t[i].lead), Sym("(")};
        Append(call, t, values[0].first, values[0].second);
        call.push_back(Sym(","));
        if (values.size() == 2)
            Append(call, t, values[1].first, values[1].second);
        else
            call.push_back({TokenKind::String, "''", " "});
        for (const auto& [from, to] : TopLevelParts(t, close + 6, orderClose)) {
            std::size_t keyEnd = to;
            bool descending = false;
            if (keyEnd > from && (t[keyEnd - 1].IsWord("ASC") || t[keyEnd - 1].IsWord("DESC"))) {
                descending = t[keyEnd - 1].IsWord("DESC");
                --keyEnd;
            }
            call.push_back(Sym(","));
            Append(call, t, from, keyEnd);
            call.push_back(Sym(","));
            call.push_back({TokenKind::Number, descending ? "1" : "0", " "});
        }
        call.push_back(Sym(")"));
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(orderClose + 1));
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), call.begin(), call.end());
    }
}

// ---------------------------------------------------------------------------------------------
// Names: sequences, the host schemas' tables, functions and package functions.

namespace {

constexpr std::array<std::string_view, 10> kSchemas = {"VORDA",     "VORDA_VEN", "VORDA_FIN", "VORDA_FIS", "VORDA_MAT",
                                                       "VORDA_FRO", "VORDA_RH",  "VORDA_PCP", "VORDA_GER", "VORDA_NFE"};

bool IsSchema(const Token& t)
{
    return t.kind == TokenKind::Word &&
           std::find(kSchemas.begin(), kSchemas.end(), text::AsciiUpper(t.text)) != kSchemas.end();
}

bool StartsName(const Tokens& t, std::size_t i)
{
    return IsName(t[i]) && !(i > 0 && t[i - 1].Is("."));
}

}  // namespace

// SEQ.NEXTVAL / SCHEMA.SEQ.NEXTVAL (and CURRVAL) become calls of the host's sequence functions.
void RewriteSequences(Tokens& t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!StartsName(t, i)) continue;
        const std::size_t end = DottedNameEnd(t, i);
        const Token& last = t[end - 1];
        if (end - i < 3 || !(last.IsWord("NEXTVAL") || last.IsWord("CURRVAL"))) continue;
        const std::string function = last.IsWord("NEXTVAL") ? "vorda_nextval" : "vorda_currval";
        const std::string sequence = DottedName(t, i, end - 2);
        ReplaceWithCall(t, i, end, function, {{TokenKind::String, QuoteText(sequence), {}}});
    }
}

namespace {

// Index of the clause word (FROM, WHERE, ...) that governs position i at its own depth.
std::size_t GoverningClause(const Tokens& t, std::size_t i)
{
    int depth = 0;
    for (std::size_t j = i; j-- > 0;) {
        if (t[j].Is(")"))
            ++depth;
        else if (t[j].Is("(") && depth-- == 0)
            return j;
        else if (depth == 0 && IsClauseWord(t[j]) &&
                 !(t[j].IsWord("JOIN") || t[j].IsWord("ON") || t[j].IsWord("AS") || t[j].IsWord("INNER") ||
                   t[j].IsWord("LEFT") || t[j].IsWord("RIGHT") || t[j].IsWord("OUTER") || t[j].IsWord("AND") ||
                   t[j].IsWord("OR") || t[j].IsWord("NOT") || t[j].IsWord("FULL") || t[j].IsWord("CROSS")))
            return j;
    }
    return t.size();
}

// Whether the name at i stands where a table of FROM, JOIN, UPDATE or DELETE FROM goes (INSERT
// INTO takes no alias).
bool IsTablePosition(const Tokens& t, std::size_t i)
{
    if (i == 0) return false;
    const Token& prev = t[i - 1];
    if (prev.IsWord("FROM") || prev.IsWord("JOIN") || prev.IsWord("UPDATE")) return true;
    if (!prev.Is(",")) return false;
    const std::size_t clause = GoverningClause(t, i - 1);
    return clause < t.size() && t[clause].IsWord("FROM");
}

bool IsAlias(const Token& t)
{
    return (t.kind == TokenKind::Word && !IsClauseWord(t)) || t.kind == TokenKind::Quoted;
}

// The SCHEMA.TABLE names that stand as unaliased tables of the statement: SCHEMA.TABLE.COLUMN
// then names a column of one of them, not a package function.
std::vector<std::string> UnaliasedSchemaTables(const Tokens& t)
{
    std::vector<std::string> tables;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!StartsName(t, i) || !IsSchema(t[i]) || DottedNameEnd(t, i) != i + 3) continue;
        const Token& next = t[i + 3];
        if (!next.Is("(") && IsTablePosition(t, i) && !IsAlias(next) && !next.IsWord("AS"))
            tables.push_back(DottedName(t, i, i + 3));
    }
    return tables;
}

}  // namespace

// SCHEMA.NAME → "SCHEMA.NAME"; SCHEMA.PKG.FUNC → "SCHEMA.PKG.FUNC"() when called without
// arguments. A table of a host schema named without an alias gets its own name as the alias,
// so that NAME.COLUMN (and SCHEMA.NAME.COLUMN) still find it as in Oracle.
void RewriteSchemaNames(Tokens& t)
{
    const std::vector<std::string> tables = UnaliasedSchemaTables(t);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!StartsName(t, i) || !IsSchema(t[i]) || !t[i + 1].Is(".") || !IsName(t[i + 2])) continue;
        const std::size_t end = std::min(DottedNameEnd(t, i), i + 5);
        const std::string name = DottedName(t, i, end);
        const std::string bare = t[end - 1].text;
        const bool called = t[end].Is("(");
        if (end - i == 5 && !called) {
            if (std::find(tables.begin(), tables.end(), DottedName(t, i, i + 3)) != tables.end()) {
                t[i + 2].lead = t[i].lead;
                t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(i + 2));
                continue;
            }
            ReplaceWithCall(t, i, end, QuoteName(name));
            t[i].kind = TokenKind::Quoted;
            continue;
        }
        Token quoted{TokenKind::Quoted, QuoteName(name), t[i].lead};
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(end));
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), quoted);
        if (!called && IsTablePosition(t, i) && !IsAlias(t[i + 1]) && !t[i + 1].IsWord("AS"))
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(i + 1), Word(bare, " "));
    }
}

// UPDATE t x SET / DELETE FROM t x WHERE: SQLite wants AS before the alias of the target.
void AddTargetAliasAs(Tokens& t)
{
    std::size_t i = 0;
    if (t[0].IsWord("UPDATE"))
        i = 1;
    else if (t[0].IsWord("DELETE") && t[1].IsWord("FROM"))
        i = 2;
    else
        return;
    if (!IsName(t[i])) return;
    const std::size_t end = DottedNameEnd(t, i);
    if (IsAlias(t[end])) t.insert(t.begin() + static_cast<std::ptrdiff_t>(end), Word("AS", " "));
}

// UPDATE t x SET x.col = ...: SQLite names the columns of SET without their table.
void UnqualifySetColumns(Tokens& t)
{
    if (!t[0].IsWord("UPDATE")) return;
    int depth = 0;
    bool inSet = false;
    for (std::size_t i = 1; t[i].kind != TokenKind::End; ++i) {
        if (t[i].Is("("))
            ++depth;
        else if (t[i].Is(")"))
            --depth;
        if (depth != 0) continue;
        if (t[i].IsWord("WHERE") || t[i].IsWord("RETURNING")) return;
        if (!(t[i].IsWord("SET") || (inSet && t[i].Is(",")))) continue;
        inSet = true;
        if (IsName(t[i + 1]) && t[i + 2].Is(".") && IsName(t[i + 3]) && t[i + 4].Is("=")) {
            t[i + 3].lead = t[i + 1].lead;
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(i + 1), t.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    }
}

// TRIM([LEADING|TRAILING|BOTH] [c] FROM s) → LTRIM/RTRIM/TRIM(s, c): SQLite knows the function
// form only.
void RewriteTrimFrom(Tokens& t)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (!t[i].IsWord("TRIM") || !t[i + 1].Is("(")) continue;
        const std::size_t close = MatchingParen(t, i + 1);
        std::size_t from = 0;
        for (std::size_t j = i + 2; j < close && !from; ++j) {
            if (t[j].Is("("))
                j = MatchingParen(t, j);
            else if (t[j].IsWord("FROM"))
                from = j;
        }
        if (!from || !t[close].Is(")") || from + 1 == close)
            continue;  // the function form, or text that SQLite will refuse by itself
        std::size_t setStart = i + 2;
        std::string function = "TRIM";
        if (t[setStart].IsWord("LEADING"))
            function = "LTRIM";
        else if (t[setStart].IsWord("TRAILING"))
            function = "RTRIM";
        if (function != "TRIM" || t[setStart].IsWord("BOTH")) ++setStart;
        Tokens set(t.begin() + static_cast<std::ptrdiff_t>(setStart), t.begin() + static_cast<std::ptrdiff_t>(from));
        if (set.empty()) set.push_back({TokenKind::String, "' '", {}});
        set.front().lead = " ";
        std::vector<Token> call{Word(function, t[i].lead), Sym("(")};
        call.insert(call.end(), t.begin() + static_cast<std::ptrdiff_t>(from + 1),
                    t.begin() + static_cast<std::ptrdiff_t>(close));
        call[2].lead.clear();
        call.push_back(Sym(","));
        call.insert(call.end(), set.begin(), set.end());
        call.push_back(Sym(")"));
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(close + 1));
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), call.begin(), call.end());
    }
}

namespace {

// CAST to an Oracle type: SQLite's CAST neither cuts text to its length nor reads numbers and
// dates under the session's NLS, so each target type becomes the Oracle function that does.
struct CastTarget {
    std::string_view type;
    std::string_view before;  // text before the expression
    std::string_view after;   // text after it; $1 and $2 stand for the type's length and scale
};

constexpr CastTarget kCasts[] = {
    {"VARCHAR2", "SUBSTR(", ", 1, $1)"},
    {"VARCHAR", "SUBSTR(", ", 1, $1)"},
    {"NVARCHAR2", "SUBSTR(", ", 1, $1)"},
    {"CHAR", "RPAD(", ", $1)"},
    {"NCHAR", "RPAD(", ", $1)"},
    {"NUMBER", "ROUND(TO_NUMBER(", "), $2)"},
    {"INTEGER", "ROUND(TO_NUMBER(", "))"},
    {"INT", "ROUND(TO_NUMBER(", "))"},
    {"DATE", "TO_DATE(", ")"},
};

// The text that goes before and after the expression of the cast.
std::pair<std::string, std::string> CastFrame(const CastTarget& target, const std::string& length,
                                              const std::string& scale)
{
    if (target.type == "NUMBER" && scale.empty()) return {"TO_NUMBER(", ")"};
    if ((target.type == "CHAR" || target.type == "NCHAR") && length.empty())
        return {std::string(target.before), ", 1)"};
    std::string after(target.after);
    if (after.find("$1") != std::string::npos) {
        if (length.empty()) Unsupported("CAST AS " + text::AsciiUpper(target.type) + " without a length");
        after.replace(after.find("$1"), 2, length);
    }
    if (after.find("$2") != std::string::npos) after.replace(after.find("$2"), 2, scale);
    return {std::string(target.before), after};
}

// The tokens of a fragment of text, without its End token.
Tokens FragmentTokens(const std::string& text)
{
    Tokens tokens = Tokenize(text);
    tokens.pop_back();
    return tokens;
}

}  // namespace

void RewriteCasts(Tokens& t)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (!t[i].IsWord("CAST") || !t[i + 1].Is("(")) continue;
        const std::size_t close = MatchingParen(t, i + 1);
        std::size_t as = 0;
        for (std::size_t j = i + 2; j < close; ++j) {
            if (t[j].Is("("))
                j = MatchingParen(t, j);
            else if (t[j].IsWord("AS"))
                as = j;
        }
        if (!t[close].Is(")")) continue;  // not closed: SQLite refuses it by itself
        if (as <= i + 2 || t[as + 1].kind != TokenKind::Word) Unsupported("CAST without AS type");
        const auto target = std::find_if(std::begin(kCasts), std::end(kCasts),
                                         [&](const CastTarget& c) { return t[as + 1].IsWord(c.type); });
        if (target == std::end(kCasts)) Unsupported("CAST AS " + text::AsciiUpper(t[as + 1].text));
        std::string length, scale;
        if (t[as + 2].Is("(")) {
            length = t[as + 3].text;
            if (t[as + 4].Is(",")) scale = t[as + 5].text;
        }
        // The expression's tokens move into the replacement as they are: a cast nested in it is
        // rewritten when the loop reaches it, without writing and reading its text again.
        const auto [before, after] = CastFrame(*target, length, scale);
        Tokens replacement = FragmentTokens(before);
        replacement.front().lead = t[i].lead;
        const std::size_t expressionAt = replacement.size();
        std::move(t.begin() + static_cast<std::ptrdiff_t>(i + 2), t.begin() + static_cast<std::ptrdiff_t>(as),
                  std::back_inserter(replacement));
        replacement[expressionAt].lead.clear();
        const Tokens closing = FragmentTokens(after);
        replacement.insert(replacement.end(), closing.begin(), closing.end());
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(close + 1));
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), replacement.begin(), replacement.end());
    }
}

// ---------------------------------------------------------------------------------------------
// Words of Oracle that the host spells differently.

namespace {

struct WordRewrite {
    std::string_view oracle;
    std::string_view function;  // called without arguments
    std::string_view word;      // or replaced by this word
};

constexpr WordRewrite kWords[] = {
    {"SYSDATE", "vorda_sysdate", {}},
    {"SYSTIMESTAMP", "vorda_sysdate", {}},
    {"CURRENT_DATE", "vorda_sysdate", {}},
    {"USER", "vorda_user", {}},
    {"UID", "vorda_uid", {}},
    {"MINUS", {}, "EXCEPT"},
};

}  // namespace

void RewriteWords(Tokens& t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::Word || (i > 0 && t[i - 1].Is(".")) || t[i + 1].Is(".")) continue;
        for (const WordRewrite& w : kWords) {
            if (!t[i].IsWord(w.oracle)) continue;
            if (w.function.empty())
                t[i].text = std::string(w.word);
            else if (!t[i + 1].Is("("))
                ReplaceWithCall(t, i, i + 1, std::string(w.function));
            break;
        }
    }
}

// DATE 'yyyy-mm-dd' and TIMESTAMP 'yyyy-mm-dd hh24:mi:ss': the host's date-time number.
void RewriteDateLiterals(Tokens& t)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (!(t[i].IsWord("DATE") || t[i].IsWord("TIMESTAMP")) || t[i + 1].kind != TokenKind::String) continue;
        text::DateParts p;
        const std::string& lit = t[i + 1].text;
        const int n =
            std::sscanf(lit.c_str(), "'%d-%d-%d %d:%d:%d'", &p.year, &p.month, &p.day, &p.hour, &p.minute, &p.second);
        if (n != 3 && n != 6) Unsupported("date literal " + lit);
        double value = 0;
        try {
            value = text::EncodeDateTime(p);
        } catch (const std::invalid_argument&) {
            Unsupported("date literal " + lit);
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", value);
        t[i] = {TokenKind::Number, buf, t[i].lead};
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
}

// Oracle keeps no empty text: '' is NULL.
void RewriteEmptyText(Tokens& t)
{
    for (Token& token : t)
        if (token.kind == TokenKind::String && token.text == "''") token = Word("NULL", token.lead);
}

// FROM DUAL is dropped where nothing else is selected from; joined with others it becomes a
// one-row table.
void DropFromDual(Tokens& t)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (!t[i].IsWord("FROM") || !t[i + 1].IsWord("DUAL") || t[i + 2].Is(".")) continue;
        const Token& after = t[i + 2];
        if (after.Is(",") || after.IsWord("JOIN") || after.IsWord("CROSS") || after.IsWord("INNER") ||
            after.IsWord("LEFT") || IsAlias(after)) {
            Tokens table = Tokenize("(SELECT 'X' AS DUMMY) AS DUAL");
            table.pop_back();
            table[0].lead = t[i + 1].lead;
            if (IsAlias(after)) table.resize(table.size() - 2);  // keep the statement's own alias
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(i + 1));
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(i + 1), table.begin(), table.end());
            continue;
        }
        EraseKeepingComments(t, i, i + 2);
    }
}

void AddDeleteFrom(Tokens& t)
{
    if (!t[0].IsWord("DELETE") || t[1].IsWord("FROM") || t[1].kind == TokenKind::End) return;
    t.insert(t.begin() + 1, Word("FROM", t[1].lead));
    t[2].lead = " ";
}

// ---------------------------------------------------------------------------------------------
// ORDER BY: Oracle sorts NULLs as the greatest value, SQLite as the smallest. Every key without
// an explicit NULLS clause gets the one that gives Oracle's order.

namespace {

bool EndsOrderKey(const Token& t)
{
    static constexpr std::array<std::string_view, 11> kEnd = {"LIMIT", "OFFSET", "FOR",  "UNION", "INTERSECT", "EXCEPT",
                                                              "MINUS", "FETCH",  "ROWS", "RANGE", "GROUPS"};
    if (t.kind == TokenKind::End || t.Is(";") || t.Is(")") || t.Is(",")) return true;
    return std::any_of(kEnd.begin(), kEnd.end(), [&](std::string_view w) { return t.IsWord(w); });
}

}  // namespace

void AddNullsOrder(Tokens& t)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (!t[i].IsWord("ORDER") || !t[i + 1].IsWord("BY")) continue;
        std::size_t j = i + 2;
        for (;;) {
            bool descending = false, hasNulls = false;
            while (!EndsOrderKey(t[j])) {
                if (t[j].Is("(")) j = MatchingParen(t, j);
                descending = t[j].IsWord("DESC");
                hasNulls = hasNulls || t[j].IsWord("NULLS");
                ++j;
            }
            if (!hasNulls) {
                const Token insert[] = {Word("NULLS", " "), Word(descending ? "FIRST" : "LAST", " ")};
                t.insert(t.begin() + static_cast<std::ptrdiff_t>(j), std::begin(insert), std::end(insert));
                j += 2;
            }
            if (!t[j].Is(",")) break;
            ++j;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// a || b: SQLite gives NULL when an operand is NULL, Oracle treats NULL as the empty text. Each
// chain of + - || at one level becomes calls of vorda_concat (Oracle's || of any arity),
// keeping Oracle's precedence (|| binds like + and -, left to right).

namespace {

bool EndsOperand(const Token& t)
{
    return t.kind == TokenKind::Number || t.kind == TokenKind::String || t.kind == TokenKind::Param ||
           t.kind == TokenKind::Quoted || t.Is(")") || t.IsWord("END") ||
           (t.kind == TokenKind::Word && !IsClauseWord(t));
}

// Where each "(" closes (its ")") and each CASE closes (its END), found in one walk for a pass;
// unclosed ones close at the first End token, as MatchingParen says.
class Closings {
public:
    explicit Closings(const Tokens& t) : at_(t.size(), 0)
    {
        std::size_t firstEnd = t.size();
        std::vector<std::size_t> parens, cases;
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (t[k].kind == TokenKind::End) {
                firstEnd = std::min(firstEnd, k);
            } else if (t[k].Is("(")) {
                parens.push_back(k);
            } else if (t[k].IsWord("CASE")) {
                cases.push_back(k);
            } else if (t[k].Is(")") && !parens.empty()) {
                at_[parens.back()] = k;
                parens.pop_back();
            } else if (t[k].IsWord("END") && !cases.empty()) {
                at_[cases.back()] = k;
                cases.pop_back();
            }
        }
        for (std::size_t k : parens) at_[k] = firstEnd;
        for (std::size_t k : cases) at_[k] = firstEnd;
    }
    std::size_t operator[](std::size_t open) const { return at_[open]; }

private:
    std::vector<std::size_t> at_;
};

// Index past the primary that starts at i (0 when none starts there).
std::size_t PrimaryEnd(const Tokens& t, const Closings& closings, std::size_t i)
{
    while (t[i].Is("-") || t[i].Is("+")) ++i;
    const Token& tok = t[i];
    if (tok.IsWord("CASE") || tok.Is("(")) return closings[i] + 1;
    if (tok.kind == TokenKind::Number || tok.kind == TokenKind::String || tok.kind == TokenKind::Param) return i + 1;
    if (!IsName(tok) || IsClauseWord(tok)) return 0;
    std::size_t j = i + 1;
    while (t[j].Is(".") && (IsName(t[j + 1]) || t[j + 1].Is("*"))) j += 2;
    if (t[j].Is("(")) j = closings[j] + 1;
    return j;
}

std::size_t TermEnd(const Tokens& t, const Closings& closings, std::size_t i)
{
    std::size_t j = PrimaryEnd(t, closings, i);
    while (j && (t[j].Is("*") || t[j].Is("/"))) {
        const std::size_t next = PrimaryEnd(t, closings, j + 1);
        if (!next) break;
        j = next;
    }
    return j;
}

// A pass over the chains of a statement. Each chain is walked once from its first operand: the
// tokens at its own level (outside its operands' parentheses and CASEs) are marked seen, since a
// chain that starts at one of them is a tail of this one; and the tokens a rewrite adds wait
// until the pass ends, so that indices and closings stay those of the walk. So a pass costs the
// length of the statement, however long or deeply generated its chains.
class ChainPass {
public:
    explicit ChainPass(Tokens& t) : t_(t), closings_(t), seen_(t.size(), false) {}

    const Closings& Closes() const { return closings_; }
    bool Seen(std::size_t k) const { return seen_[k]; }

    void MarkLevel(std::size_t from, std::size_t to)
    {
        for (std::size_t k = from; k < to; ++k) {
            seen_[k] = true;
            if (t_[k].Is("(") || t_[k].IsWord("CASE")) k = closings_[k];
        }
    }

    // `calls` opening calls of `function` before the chain's first token, which gives them its lead.
    void OpenCalls(std::size_t first, const char* function, std::size_t calls)
    {
        for (std::size_t c = 0; c < calls; ++c) {
            Add(first, Word(function, c == 0 ? t_[first].lead : ""));
            Add(first, Sym("("));
        }
        t_[first].lead.clear();
    }
    void CloseBefore(std::size_t k) { Add(k, Sym(")")); }

    // The statement with the added tokens in place, each before its index in the order added.
    void Finish()
    {
        if (added_.empty()) return;
        std::stable_sort(added_.begin(), added_.end(),
                         [](const Added& a, const Added& b) { return a.before < b.before; });
        Tokens out;
        out.reserve(t_.size() + added_.size());
        auto next = added_.begin();
        for (std::size_t k = 0; k < t_.size(); ++k) {
            for (; next != added_.end() && next->before == k; ++next) out.push_back(std::move(next->token));
            out.push_back(std::move(t_[k]));
        }
        t_ = std::move(out);
    }

private:
    struct Added {
        std::size_t before;
        Token token;
    };
    void Add(std::size_t before, Token token) { added_.push_back({before, std::move(token)}); }

    Tokens& t_;
    Closings closings_;
    std::vector<bool> seen_;
    std::vector<Added> added_;
};

}  // namespace

// a / b: SQLite divides integers as integers (7 / 2 = 3) and gives NULL for a zero divisor;
// Oracle's NUMBER gives 3.5 and ORA-01476. Each division becomes vorda_div, keeping the left
// to right order of * and /.
void RewriteDivision(Tokens& t)
{
    ChainPass pass(t);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (pass.Seen(i)) continue;
        if ((t[i].Is("-") || t[i].Is("+")) && i > 0 && EndsOperand(t[i - 1])) continue;
        std::size_t end = PrimaryEnd(t, pass.Closes(), i);
        if (!end) continue;
        std::vector<std::size_t> ops, operandEnds;
        while (t[end].Is("*") || t[end].Is("/")) {
            const std::size_t next = PrimaryEnd(t, pass.Closes(), end + 1);
            if (!next) break;
            ops.push_back(end);
            operandEnds.push_back(next);
            end = next;
        }
        pass.MarkLevel(i, end);
        const auto divisions = std::count_if(ops.begin(), ops.end(), [&](std::size_t k) { return t[k].Is("/"); });
        if (divisions == 0) continue;
        pass.OpenCalls(i, "vorda_div", static_cast<std::size_t>(divisions));
        for (std::size_t k = 0; k < ops.size(); ++k) {
            if (!t[ops[k]].Is("/")) continue;
            t[ops[k]] = Sym(",");
            pass.CloseBefore(operandEnds[k]);
        }
    }
    pass.Finish();
}

void RewriteConcat(Tokens& t)
{
    ChainPass pass(t);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (pass.Seen(i)) continue;
        const bool unary = t[i].Is("-") || t[i].Is("+");
        if (unary && i > 0 && EndsOperand(t[i - 1])) continue;
        std::size_t end = TermEnd(t, pass.Closes(), i);
        if (!end) continue;
        // Operators of the chain, in order, with the index of each.
        std::vector<std::size_t> ops;
        while (t[end].Is("||") || t[end].Is("+") || t[end].Is("-")) {
            const std::size_t next = TermEnd(t, pass.Closes(), end + 1);
            if (!next) break;
            ops.push_back(end);
            end = next;
        }
        pass.MarkLevel(i, end);
        if (std::none_of(ops.begin(), ops.end(), [&](std::size_t k) { return t[k].Is("||"); })) continue;
        // Left fold: every run of || is one call; a + or - after a run closes it.
        std::size_t calls = 0;
        bool inRun = false;
        std::vector<std::size_t> closeBefore;
        for (std::size_t k : ops) {
            if (t[k].Is("||")) {
                if (!inRun) ++calls;
                inRun = true;
                t[k] = Sym(",");
            } else if (inRun) {
                closeBefore.push_back(k);
                inRun = false;
            }
        }
        if (inRun) closeBefore.push_back(end);
        pass.OpenCalls(i, "vorda_concat", calls);
        for (std::size_t k : closeBefore) pass.CloseBefore(k);
    }
    pass.Finish();
}

}  // namespace vorda::db::oracle_sql
