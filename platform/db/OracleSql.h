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
    Word,     // identifier or key word, unquoted
    Quoted,   // "quoted name"
    String,   // 'text literal' (text holds the literal with its quotes)
    Number,
    Param,    // :NAME, :1 or ?
    Symbol,   // operators and punctuation; "||", "<=", ">=", "<>", "!=", ":=" are one token
    End,      // the text after the last token (blanks and comments)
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

std::string Upper(std::string_view text);  // ASCII letters only: Oracle's unquoted names

// Index of the parenthesis that closes the one at `open`, or the End token when unbalanced.
std::size_t MatchingParen(const Tokens& tokens, std::size_t open);

// Words that end an expression or a table reference: they cannot be an operand or an alias.
bool IsClauseWord(const Token& token);

}  // namespace vorda::db::oracle_sql
