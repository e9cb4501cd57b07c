#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The token form of an Oracle statement that the adapter's rewrites work on. Each significant
// token carries the blanks and comments in front of it, so that writing the tokens back gives
// the statement as it was, apart from what a rewrite changed.
namespace vorda::db::oracle_sql {

enum class TokenKind {
    Word,    // identifier or key word, unquoted
    Quoted,  // "quoted name"
    String,  // 'text literal' or X'blob' (text holds the literal with its quotes)
    Number,
    Param,   // :NAME, :1 or ?
    Symbol,  // operators and punctuation; "||", "<=", ">=", "<>", "!=", ":=" are one token
    End,     // the text after the last token (blanks and comments)
};

struct Token {
    TokenKind kind;
    std::string text;
    std::string lead;  // blanks and comments before the token

    bool Is(std::string_view symbol) const { return kind == TokenKind::Symbol && text == symbol; }
    bool IsWord(std::string_view word) const;  // case-insensitive
};

using Tokens = std::vector<Token>;

// Splits a statement into tokens; the last token is always an End token. Raises DbError for an
// unterminated text literal, quoted name or comment.
Tokens Tokenize(std::string_view sql);
std::string Join(const Tokens& tokens);

// Index of the parenthesis that closes the one at `open`, or of the first End token when it is
// not closed.
std::size_t MatchingParen(const Tokens& tokens, std::size_t open);

// Words that end an expression or a table reference: they cannot be an operand or an alias.
bool IsClauseWord(const Token& token);

// The failure of a statement that uses an Oracle construct with no equivalent on the host.
[[noreturn]] void Unsupported(std::string_view construct);

Token Word(std::string text, std::string lead = {});
Token Sym(std::string text, std::string lead = {});
bool IsName(const Token& t);  // a word or a quoted name

// The name as Oracle stores it: unquoted names upper-cased, quoted names as written.
std::string StoredName(const Token& t);
std::string QuoteName(std::string_view name);  // "name"
std::string QuoteText(std::string_view text);  // 'text'

// The password of a role that the tokens give from `from` on (SET ROLE R IDENTIFIED BY P: from is
// P's index): a run of letters and digits, which may start with a digit and so span a number and
// a word token, or a quoted name; empty when there is none. `end` gets the index past it.
std::string RolePassword(const Tokens& t, std::size_t from, std::size_t& end);

// Index just past the dotted name that starts at i (name, name.name, ...), and its stored form
// with the parts joined by '.'.
std::size_t DottedNameEnd(const Tokens& t, std::size_t i);
std::string DottedName(const Tokens& t, std::size_t from, std::size_t to);

}  // namespace vorda::db::oracle_sql
