/*
 * Splits an Oracle statement into tokens that rewrites can edit, and turns the tokens back into
 * text. Tokenize alternates between measuring trivia and scanning one token, and each token owns
 * copies of its text and of the trivia before it, so Join on untouched tokens gives back the input
 * exactly. The closing End token holds trailing trivia and serves as the sentinel that lets the
 * lookup helpers walk forward without a size check. The remaining functions classify names,
 * convert them between written and stored form, and build new tokens.
 */
#include "platform/db/oracle/OracleSql.h"

#include "platform/db/DbError.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vorda::db::oracle_sql {
namespace {

bool IsWordStart(char c)
{
    // The cast matters because std::isalpha is undefined for negative values. Bytes from 0x80 up
    // count as letters, which keeps a multi-byte UTF-8 character inside one word.
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || c == '_' || u >= 0x80;
}

bool IsWordPart(char c)
{
    return IsWordStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '$' || c == '#';
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Length of the literal or quoted name that starts at `pos` with `quote`; a doubled quote is
// part of the text.
std::size_t QuotedLength(std::string_view sql, std::size_t pos, char quote, const char* what)
{
    // For 'it''s' the quote at offset 3 is followed by another, so both are skipped; the one at
    // offset 6 closes the literal and the length is 7.
    for (std::size_t i = pos + 1; i < sql.size(); ++i) {
        if (sql[i] != quote) continue;
        if (i + 1 < sql.size() && sql[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1 - pos;
    }
    throw DbError(std::string("Unterminated ") + what + " in the statement");
}

std::size_t NumberLength(std::string_view sql, std::size_t pos)
{
    std::size_t i = pos;
    while (i < sql.size() && IsDigit(sql[i])) ++i;
    if (i < sql.size() && sql[i] == '.' && i + 1 < sql.size() && IsDigit(sql[i + 1])) {
        ++i;
        while (i < sql.size() && IsDigit(sql[i])) ++i;
    } else if (i < sql.size() && sql[i] == '.' && i > pos) {
        ++i;  // "1." is a number in Oracle
    }
    if (i < sql.size() && (sql[i] == 'e' || sql[i] == 'E')) {
        // The exponent is taken only if a digit follows it: 2E-3 is one number of length 4, while
        // in 2E the number ends after the 2 and E becomes a word.
        std::size_t j = i + 1;
        if (j < sql.size() && (sql[j] == '+' || sql[j] == '-')) ++j;
        if (j < sql.size() && IsDigit(sql[j])) {
            while (j < sql.size() && IsDigit(sql[j])) ++j;
            i = j;
        }
    }
    return i - pos;
}

// Length of the blanks and comments starting at `pos`.
std::size_t TriviaLength(std::string_view sql, std::size_t pos)
{
    std::size_t i = pos;
    while (i < sql.size()) {
        if (std::isspace(static_cast<unsigned char>(sql[i]))) {
            ++i;
        } else if (sql.substr(i, 2) == "--") {
            const std::size_t end = sql.find('\n', i);
            i = end == std::string_view::npos ? sql.size() : end + 1;
        } else if (sql.substr(i, 2) == "/*") {
            const std::size_t end = sql.find("*/", i + 2);
            if (end == std::string_view::npos) throw DbError("Unterminated comment in the statement");
            i = end + 2;
        } else {
            break;
        }
    }
    return i - pos;
}

std::size_t SymbolLength(std::string_view sql, std::size_t pos)
{
    static constexpr std::array<std::string_view, 8> kPairs = {"||", "<=", ">=", "<>", "!=", ":=", "=>", "^="};
    // At the end of the text this view has just one character, matches no pair, and the length is
    // 1.
    const std::string_view two = sql.substr(pos, 2);
    return std::find(kPairs.begin(), kPairs.end(), two) != kPairs.end() ? 2 : 1;
}

// Kind and length of the token at `pos` (not trivia, not the end).
std::pair<TokenKind, std::size_t> ScanToken(std::string_view sql, std::size_t pos)
{
    const char c = sql[pos];
    const char next = pos + 1 < sql.size() ? sql[pos + 1] : '\0';
    // The order of these tests decides the kind: the X'...' test must come before the word test,
    // and .5 is a number while a dot before a letter falls through to a symbol.
    if (c == '\'') return {TokenKind::String, QuotedLength(sql, pos, '\'', "text literal")};
    // X'...' is one literal (a RAW value): X'' is the empty blob, not the letter X and NULL.
    if ((c == 'X' || c == 'x') && next == '\'')
        return {TokenKind::String, 1 + QuotedLength(sql, pos + 1, '\'', "text literal")};
    if (c == '"') return {TokenKind::Quoted, QuotedLength(sql, pos, '"', "quoted name")};
    if (IsDigit(c) || (c == '.' && IsDigit(next))) return {TokenKind::Number, NumberLength(sql, pos)};
    if (IsWordStart(c)) {
        std::size_t i = pos + 1;
        while (i < sql.size() && IsWordPart(sql[i])) ++i;
        return {TokenKind::Word, i - pos};
    }
    // The character after the colon must be a word part, so :1 is a parameter but := goes on to
    // the symbol case.
    if (c == ':' && (IsWordPart(next))) {
        std::size_t i = pos + 1;
        while (i < sql.size() && IsWordPart(sql[i])) ++i;
        return {TokenKind::Param, i - pos};
    }
    if (c == '?') return {TokenKind::Param, 1};
    return {TokenKind::Symbol, SymbolLength(sql, pos)};
}

}  // namespace

bool Token::IsWord(std::string_view word) const
{
    // Checking the kind keeps a quoted name such as "USER" from being taken for the key word.
    return kind == TokenKind::Word && text::EqualsIgnoringAsciiCase(text, word);
}

Tokens Tokenize(std::string_view sql)
{
    Tokens tokens;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t trivia = TriviaLength(sql, pos);
        std::string lead(sql.substr(pos, trivia));
        pos += trivia;
        // Trivia is consumed before this test, so blanks or comments at the end land in the End
        // token's lead, and ScanToken always gets a valid position.
        if (pos >= sql.size()) {
            tokens.push_back({TokenKind::End, {}, std::move(lead)});
            return tokens;
        }
        const auto [kind, length] = ScanToken(sql, pos);
        tokens.push_back({kind, std::string(sql.substr(pos, length)), std::move(lead)});
        pos += length;
    }
}

std::string Join(const Tokens& tokens)
{
    std::string out;
    // No separator is added: a rewrite that inserts a word after another one must give it a lead,
    // or SELECT and x would join as SELECTx.
    for (const Token& t : tokens) {
        out += t.lead;
        out += t.text;
    }
    return out;
}

std::size_t MatchingParen(const Tokens& tokens, std::size_t open)
{
    // `open` must be the index of a "(" token. For ( a ( b ) ) starting at 0, depth goes 1, 2, 1,
    // 0 and the result is 5. Parentheses inside literals or comments don't count, as they are not
    // symbol tokens.
    int depth = 0;
    std::size_t i = open;
    for (; tokens[i].kind != TokenKind::End; ++i) {
        if (tokens[i].Is("("))
            ++depth;
        else if (tokens[i].Is(")") && --depth == 0)
            return i;
    }
    return i;
}

bool IsClauseWord(const Token& token)
{
    // Entries must be upper case, since the token is upper-cased before the lookup, and the array
    // size has to grow with the list.
    static constexpr std::array<std::string_view, 60> kWords = {
        "ALL",   "AND",      "AS",    "ASC",       "BETWEEN", "BY",     "COLLATE",   "CONNECT", "CROSS", "DELETE",
        "DESC",  "DISTINCT", "ELSE",  "END",       "ESCAPE",  "EXCEPT", "FETCH",     "FOR",     "FROM",  "FULL",
        "GROUP", "HAVING",   "IN",    "INDEXED",   "INNER",   "INSERT", "INTERSECT", "INTO",    "IS",    "JOIN",
        "LEFT",  "LIKE",     "LIMIT", "MINUS",     "NATURAL", "NOT",    "NULLS",     "OFFSET",  "ON",    "OR",
        "ORDER", "OUTER",    "OVER",  "PARTITION", "PRIOR",   "RANGE",  "RETURNING", "RIGHT",   "ROWS",  "SELECT",
        "SET",   "START",    "THEN",  "UNION",     "UNIQUE",  "UPDATE", "USING",     "VALUES",  "WHEN",  "WHERE"};
    if (token.kind != TokenKind::Word) return false;
    const std::string upper = text::AsciiUpper(token.text);
    return std::find(kWords.begin(), kWords.end(), upper) != kWords.end();
}

[[noreturn]] void Unsupported(std::string_view construct)
{
    throw DbError("Oracle construct not supported by the host database: " + std::string(construct));
}

Token Word(std::string text, std::string lead)
{
    return {TokenKind::Word, std::move(text), std::move(lead)};
}
Token Sym(std::string text, std::string lead)
{
    return {TokenKind::Symbol, std::move(text), std::move(lead)};
}

bool IsName(const Token& t)
{
    return t.kind == TokenKind::Word || t.kind == TokenKind::Quoted;
}

std::string RolePassword(const Tokens& t, std::size_t from, std::size_t& end)
{
    std::string password;
    for (end = from;
         t[end].kind == TokenKind::Word || t[end].kind == TokenKind::Number || t[end].kind == TokenKind::Quoted;
         ++end) {
        // A gap ends the password: 1abc arrives as the number 1 and the word abc with an empty
        // lead and is joined, but in 1 abc only the 1 is taken. The first token's own lead is
        // ignored.
        if (end > from && !t[end].lead.empty()) break;
        // Unquoted parts keep their case here, unlike names in StoredName.
        password += t[end].kind == TokenKind::Quoted ? StoredName(t[end]) : t[end].text;
    }
    return password;
}

std::string StoredName(const Token& t)
{
    // emp gives EMP and "Emp" gives Emp. A quoted token from Tokenize has both its quotes, so the
    // subtraction can't wrap.
    if (t.kind == TokenKind::Quoted) return t.text.substr(1, t.text.size() - 2);
    return text::AsciiUpper(t.text);
}

std::string QuoteName(std::string_view name)
{
    // The whole input becomes one identifier, dots included: S.T gives "S.T", not two joined
    // names.
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + '"';
}

std::string QuoteText(std::string_view text)
{
    // Doubling inner quotes is what QuotedLength expects when it reads a literal: it's becomes
    // 'it''s'.
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + '\'';
}

std::size_t DottedNameEnd(const Tokens& t, std::size_t i)
{
    // The token at i is taken as a name without a check, so callers test it first. S.SEQ.NEXTVAL
    // from 0 moves j through 1, 3 and 5; in T.* the dot has no name after it, so the result stays
    // 1.
    std::size_t j = i + 1;
    while (j + 1 < t.size() && t[j].Is(".") && IsName(t[j + 1])) j += 2;
    return j;
}

std::string DottedName(const Tokens& t, std::size_t from, std::size_t to)
{
    std::string name;
    // Steps of two skip the dots, so `from` must be on a name. With S.SEQ.NEXTVAL, the range 0 to
    // 3 gives S.SEQ, leaving off the last part.
    for (std::size_t i = from; i < to; i += 2) name += (name.empty() ? "" : ".") + StoredName(t[i]);
    return name;
}

}  // namespace vorda::db::oracle_sql
