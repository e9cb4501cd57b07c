/*
 * Splits an Oracle query's first select list at its top-level commas and works out, from the
 * tokens alone, what each item yields. The end of the list is found first; then each slice of
 * tokens goes to a fresh recursive-descent typer, whose levels follow operator precedence and
 * share one position and a failure flag. Whatever the grammar does not cover ends as Other, so a
 * date is reported on positive evidence. A plain column stays undecided and gets a query of its
 * own, through which its declared type can be found.
 */
#include "host/DateColumns.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/db/oracle/OracleSql.h"
#include "platform/text/Utf8.h"

namespace vorda::host {

namespace {

using namespace db::oracle_sql;

// Column: a table's column (or MAX/MIN of one), whose type is the one its table declares.
enum class Type { Date, Number, Column, Other };

// The type of one expression of a select list, read from its tokens [i, end).
class ExpressionTyper {
public:
    ExpressionTyper(const Tokens& tokens, std::size_t begin, std::size_t end) : t_(tokens), i_(begin), end_(end) {}

    // The item's type, when the whole item is an expression with at most an alias after it.
    Type Item()
    {
        // Tokens left after the optional alias mean the item was not understood as a whole:
        // MAX(SYSDATE) OVER (...) starts as a date, but its second parenthesis is never reached,
        // so it ends as Other.
        const Type type = Additive();
        if (failed_) return Type::Other;
        if (i_ < end_ && t_[i_].IsWord("AS")) ++i_;
        if (i_ < end_ && IsName(t_[i_])) ++i_;
        return i_ == end_ ? type : Type::Other;
    }

    // The tokens of the last column read: the item's own when Item() is Column.
    std::pair<std::size_t, std::size_t> ColumnTokens() const { return column_; }

private:
    bool At(std::string_view symbol) const { return i_ < end_ && t_[i_].Is(symbol); }

    // Moving to the end makes At() false, so the callers' loops stop and unwind. An item read
    // completely also leaves i_ at end_; failed_ tells the two apart.
    Type Fail()
    {
        failed_ = true;
        i_ = end_;
        return Type::Other;
    }

    // A date less a date is a number of days; a number less a date has no meaning. A Column
    // operand gives Other, as its type is not known here: SYSDATE + 1 is a date, DT + 1 is
    // unproven.
    static Type Sum(bool minus, Type left, Type right)
    {
        if (left == Type::Number && right == Type::Number) return Type::Number;
        if (left == Type::Date && right == Type::Number) return Type::Date;
        if (!minus && left == Type::Number && right == Type::Date) return Type::Date;
        if (minus && left == Type::Date && right == Type::Date) return Type::Number;
        return Type::Other;
    }

    // Folds from the left, with || on the level of + and -. In SYSDATE - 1 / 24 the division is
    // read first, as a Number, so the result is a Date; after a || the type stays Other whatever
    // follows.
    Type Additive()
    {
        Type type = Multiplicative();
        while (!failed_ && (At("+") || At("-") || At("||"))) {
            const std::string op = t_[i_++].text;
            const Type right = Multiplicative();
            type = op == "||" ? Type::Other : Sum(op == "-", type, right);
        }
        return type;
    }

    Type Multiplicative()
    {
        Type type = Unary();
        while (!failed_ && (At("*") || At("/"))) {
            ++i_;
            const Type right = Unary();
            type = type == Type::Number && right == Type::Number ? Type::Number : Type::Other;
        }
        return type;
    }

    Type Unary()
    {
        if (At("+") || At("-")) {
            ++i_;
            return Unary() == Type::Number ? Type::Number : Type::Other;
        }
        return Primary();
    }

    Type Primary()
    {
        if (i_ >= end_) return Fail();
        const Token& token = t_[i_];
        switch (token.kind) {
            case TokenKind::Number:
                ++i_;
                return Type::Number;
            case TokenKind::String:
            case TokenKind::Param:
            case TokenKind::Quoted:
                ++i_;
                return Type::Other;
            case TokenKind::Symbol:
                return token.Is("(") ? Parenthesised() : Fail();
            case TokenKind::Word:
                return Word();
            default:
                return Fail();
        }
    }

    // A column in parentheses is still a Column; a subquery is given up, as its type would need a
    // parser for whole queries.
    Type Parenthesised()
    {
        ++i_;
        if (i_ < end_ && t_[i_].IsWord("SELECT")) return Fail();
        const Type type = Additive();
        if (!At(")")) return Fail();
        ++i_;
        return type;
    }

    Type Word()
    {
        const Token& token = t_[i_];
        if (token.IsWord("DATE") && i_ + 1 < end_ && t_[i_ + 1].kind == TokenKind::String) {
            i_ += 2;
            return Type::Date;
        }
        if (token.IsWord("SYSDATE") || token.IsWord("CURRENT_DATE")) {
            ++i_;
            return Type::Date;
        }
        if (IsClauseWord(token) || token.IsWord("CASE")) return Fail();
        // P.DT takes three tokens, so a name longer than one token is qualified. The cut at end_
        // keeps it from running into the next item.
        const std::size_t nameEnd = std::min(DottedNameEnd(t_, i_), end_);
        const bool qualified = nameEnd - i_ > 1;
        const std::string name = text::AsciiUpper(t_[nameEnd - 1].text);
        const std::size_t nameBegin = i_;
        i_ = nameEnd;
        if (!At("(")) {
            column_ = {nameBegin, nameEnd};
            return Type::Column;
        }
        // Only an unqualified name is typed as a built-in, since PKG.TRUNC may return anything.
        // Its arguments are still read, to bring i_ past the closing parenthesis.
        if (!qualified) return Call(name);
        Arguments();  // a package's function
        return Type::Other;
    }

    // An argument outside the grammar, such as the * of COUNT(*), fails the whole item, so Call
    // checks failed_ before it uses the types.
    std::vector<Type> Arguments()
    {
        ++i_;  // (
        std::vector<Type> types;
        if (At(")")) {
            ++i_;
            return types;
        }
        while (!failed_) {
            types.push_back(Additive());
            if (At(",")) {
                ++i_;
                continue;
            }
            if (!At(")")) Fail();
            ++i_;
            break;
        }
        return types;
    }

    Type Call(const std::string& name)
    {
        const std::vector<Type> args = Arguments();
        if (failed_) return Type::Other;
        // The size test matters because all_of is true of an empty range. NVL2 starts at 1: its
        // first argument is only tested for null, never returned.
        auto all = [&](std::size_t from) {
            return args.size() > from && std::all_of(args.begin() + static_cast<std::ptrdiff_t>(from), args.end(),
                                                     [](Type type) { return type == Type::Date; });
        };
        if (name == "TO_DATE" || name == "ADD_MONTHS" || name == "LAST_DAY") return Type::Date;
        if (name == "TRUNC" || name == "ROUND")
            return !args.empty() && args[0] == Type::Date ? Type::Date : Type::Other;
        if (name == "NVL" || name == "COALESCE" || name == "GREATEST" || name == "LEAST")
            return all(0) ? Type::Date : Type::Other;
        if (name == "NVL2") return all(1) ? Type::Date : Type::Other;
        if (name == "MAX" || name == "MIN")
            return args.size() == 1 && (args[0] == Type::Date || args[0] == Type::Column) ? args[0] : Type::Other;
        return Type::Other;
    }

    const Tokens& t_;
    std::size_t i_;
    std::size_t end_;
    bool failed_ = false;
    // Overwritten by each column read, so NVL(A, B) leaves B. A Column result comes from a single
    // column, bare, in parentheses or under MAX or MIN, so there it is the right one.
    std::pair<std::size_t, std::size_t> column_{};
};

std::string Text(const Tokens& t, std::size_t begin, std::size_t end)
{
    Tokens part(t.begin() + static_cast<std::ptrdiff_t>(begin), t.begin() + static_cast<std::ptrdiff_t>(end));
    if (!part.empty()) part.front().lead.clear();
    return Join(part);
}

// COUNT(*) ends in a parenthesis and does not match. The length is tested first because, for a
// lone *, the token before it lies outside the item.
bool IsStar(const Tokens& t, std::size_t begin, std::size_t end)
{
    return end > begin && t[end - 1].Is("*") && (end - begin == 1 || t[end - 2].Is("."));
}

// An item ends with an alias when its last token is a name that follows AS, a closing
// parenthesis or an operand; after an operator, a dot or a keyword it is an operand itself.
bool HasAlias(const Tokens& t, std::size_t begin, std::size_t end)
{
    if (end - begin < 2 || !IsName(t[end - 1]) || IsClauseWord(t[end - 1])) return false;
    const Token& before = t[end - 2];
    if (before.IsWord("AS") || before.Is(")")) return true;
    return before.kind != TokenKind::Symbol && !IsClauseWord(before);
}

// The heading Oracle gives an item without an alias: a name's last part as stored, an
// expression's text as typed, in capitals. Empty for an aliased item: the engine names it so.
std::string Heading(const Tokens& t, std::size_t begin, std::size_t end)
{
    if (begin == end || HasAlias(t, begin, end)) return {};
    if (DottedNameEnd(t, begin) == end && IsName(t[end - 1])) return StoredName(t[end - 1]);
    return text::AsciiUpper(Text(t, begin, end));
}

// The end of the first select list: its FROM (or what ends the query), outside parentheses.
std::size_t SelectListEnd(const Tokens& t, std::size_t i)
{
    // Counting parentheses skips the FROM of a subquery or of EXTRACT(YEAR FROM DT).
    for (int depth = 0; i < t.size() && t[i].kind != TokenKind::End; ++i) {
        if (t[i].Is("("))
            ++depth;
        else if (t[i].Is(")"))
            --depth;
        else if (depth == 0 &&
                 (t[i].IsWord("FROM") || t[i].IsWord("INTO") || t[i].IsWord("UNION") || t[i].IsWord("MINUS") ||
                  t[i].IsWord("INTERSECT") || t[i].IsWord("EXCEPT") || t[i].IsWord("ORDER") || t[i].IsWord("WHERE")))
            break;
        if (depth < 0) break;
    }
    return i;
}

}  // namespace

std::vector<SelectItem> SelectItems(std::string_view statement)
{
    Tokens tokens;
    try {
        tokens = Tokenize(statement);
    } catch (const std::exception&) {
        return {};
    }
    std::size_t i = 0;
    if (tokens.empty() || !tokens[i].IsWord("SELECT")) return {};
    ++i;
    if (tokens[i].IsWord("DISTINCT") || tokens[i].IsWord("UNIQUE") || tokens[i].IsWord("ALL")) ++i;
    const std::size_t end = SelectListEnd(tokens, i);
    // The whole rest of the statement, so a column query also carries the WHERE clause and its
    // parameters.
    const std::string from = Text(tokens, end, tokens.size());
    std::vector<SelectItem> items;
    // The outer step skips the comma. Running to i == end includes the last item, and an empty
    // item still takes its place in the result.
    for (int depth = 0; i <= end; ++i) {
        std::size_t item = i;
        for (; i < end && !(depth == 0 && tokens[i].Is(",")); ++i) {
            if (tokens[i].Is("("))
                ++depth;
            else if (tokens[i].Is(")"))
                --depth;
        }
        // Items already collected are dropped too, since a * would shift the positions of those
        // after it.
        if (IsStar(tokens, item, i)) return {};  // its columns are not the list's items
        ExpressionTyper typer(tokens, item, i);
        const Type type = typer.Item();
        SelectItem selected{type == Type::Date, Heading(tokens, item, i), {}};
        // SELECT MAX(P.DT) FROM PEDIDO P gives SELECT P.DT FROM PEDIDO P, while the heading stays
        // MAX(P.DT).
        if (type == Type::Column) {
            const auto [columnBegin, columnEnd] = typer.ColumnTokens();
            selected.columnQuery = "SELECT " + Text(tokens, columnBegin, columnEnd) + " " + from;
        }
        items.push_back(std::move(selected));
    }
    return items;
}

std::vector<bool> DateColumns(std::string_view statement)
{
    std::vector<bool> dates;
    for (const SelectItem& item : SelectItems(statement)) dates.push_back(item.date);
    return dates;
}

}  // namespace vorda::host
