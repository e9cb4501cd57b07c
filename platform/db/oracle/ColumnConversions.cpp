#include "platform/db/oracle/ColumnConversions.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/datasets/FieldType.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/db/oracle/OracleSql.h"
#include "platform/db/oracle/StoredValues.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace vorda::db {
namespace {

using namespace oracle_sql;

// Oracle's INTEGER is a NUMBER of 38 digits and no decimals.
constexpr int kMostDigits = 38;

struct Conversion {
    std::string_view type;  // first word of the declared type, upper-case
    StoredAs as;
    int precision;  // a number's digits when the declaration gives none (0: any)
    bool sized;     // the declaration's parentheses give the size: NUMBER(p,s), VARCHAR2(n)
};

constexpr Conversion kConversions[] = {
    {"NUMBER", StoredAs::Number, 0, true},
    {"DECIMAL", StoredAs::Number, 0, true},
    {"NUMERIC", StoredAs::Number, 0, true},
    {"INTEGER", StoredAs::Number, kMostDigits, false},
    {"INT", StoredAs::Number, kMostDigits, false},
    {"SMALLINT", StoredAs::Number, kMostDigits, false},
    {"FLOAT", StoredAs::Number, 0, false},
    {"DATE", StoredAs::Date, 0, false},
    {"TIMESTAMP", StoredAs::Date, 0, false},
    {"VARCHAR2", StoredAs::Text, 0, true},
    {"VARCHAR", StoredAs::Text, 0, true},
    {"NVARCHAR2", StoredAs::Text, 0, true},
    {"CHAR", StoredAs::Text, 0, true},
    {"NCHAR", StoredAs::Text, 0, true},
};

// The conversion of the declared type's first word: "TIMESTAMP WITH TIME ZONE" is a TIMESTAMP.
const Conversion* ConversionOf(const DeclaredType& type)
{
    const std::string_view word = std::string_view(type.name).substr(0, type.name.find(' '));
    for (const Conversion& c : kConversions)
        if (c.type == word) return &c;
    return nullptr;
}

// "SCHEMA.TABLE" and COLUMN as Oracle names the column: "SCHEMA"."TABLE"."COLUMN".
std::string ShownName(std::string_view table, std::string_view column)
{
    std::string shown;
    for (std::size_t from = 0;;) {
        const std::size_t dot = table.find('.', from);
        shown += QuoteName(table.substr(from, dot - from)) + ".";
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    return shown + QuoteName(column);
}

// The call around a value stored into the column: the text before it and after it. A value that
// may be named twice (a parameter, a column of the rows inserted), `repeatable`, goes into a text
// column past a test of its bytes alone (vorda_bytes, which neither copies nor decodes the text),
// and reaches the call only when it has more bytes than the column characters: a call per text
// written, which copies its result, would cost an insert of many rows more than the rest of it.
std::pair<std::string, std::string> CallAround(const StoredColumn& column, std::string_view repeatable = {})
{
    switch (column.as) {
        case StoredAs::Date:
            return {"vorda_stored_date(", ")"};
        case StoredAs::Text:
            if (repeatable.empty()) return {"vorda_stored_text(", ", " + std::to_string(column.check) + ")"};
            return {"CASE WHEN vorda_bytes(", ") > " + std::to_string(column.length) + " THEN vorda_stored_text(" +
                                                  std::string(repeatable) + ", " + std::to_string(column.check) +
                                                  ") ELSE " + std::string(repeatable) + " END"};
        case StoredAs::Number:
            if (column.precision == 0) return {"vorda_stored_number(", ")"};
            return {"vorda_stored_number(", ", " + std::to_string(column.check) + ")"};
        case StoredAs::Value:
            break;
    }
    return {};
}

// Gives each bare ? parameter its number (?1, ?2, ... as the engine numbers them), so that it
// can be named twice, unless the statement numbers or names some of its parameters itself.
// Returns whether the statement numbers some itself (?NNN): a number may then stand for the same
// parameter as a name.
bool NumberBareParameters(Tokens& t)
{
    std::size_t bare = 0;
    bool named = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::Param) continue;
        // ?NNN reads as ? and the number: a parameter the statement numbers itself.
        if (t[i].text == "?" && i + 1 < t.size() && t[i + 1].kind == TokenKind::Number && t[i + 1].lead.empty())
            return true;
        named = named || t[i].text != "?";
        ++bare;
    }
    int number = 0;
    if (bare > 0 && !named)
        for (Token& token : t)
            if (token.kind == TokenKind::Param) token.text = "?" + std::to_string(++number);
    return false;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Text put around the tokens [from, to) of the statement.
struct Edit {
    std::size_t from;
    std::size_t to;
    std::string before;
    std::string after;
};

bool IsWordAt(const Tokens& t, std::size_t i, std::string_view word)
{
    return i < t.size() && t[i].IsWord(word);
}

bool EndsStatement(const Token& token)
{
    return token.kind == TokenKind::End || token.Is(";");
}

// A literal that the column would keep as it stands: NULL; a number of digits alone that fits a
// NUMBER column; a text or a number of digits no longer than a text column.
bool StoredAsItStands(const Tokens& t, std::size_t from, std::size_t to, const StoredColumn& column)
{
    if (to - from == 1 && t[from].IsWord("NULL")) return true;
    const Token& last = t[to - 1];
    const bool signedNumber = to - from == 2 && (t[from].Is("-") || t[from].Is("+")) && AllDigits(last.text);
    const bool number = (to - from == 1 && last.kind == TokenKind::Number && AllDigits(last.text)) || signedNumber;
    switch (column.as) {
        case StoredAs::Number: {
            // No precision: any number below the server's greatest, 10^126.
            const int digits = column.precision == 0 ? kMostNumberDigits : column.precision - column.scale;
            return number && column.scale >= 0 && static_cast<int>(last.text.size()) <= digits;
        }
        case StoredAs::Text:
            if (to - from != 1) return false;
            if (last.kind == TokenKind::String && last.text.front() == '\'')
                return static_cast<int>(last.text.size()) - 2 <= column.length;  // bytes, at least the characters
            return number && static_cast<int>(last.text.size()) <= column.length;
        default:
            return false;
    }
}

// The columns that a statement's values go into, in their order; nullptr for one that stores
// its values as they come.
using Targets = std::vector<const StoredColumn*>;

// Reads one writing statement and notes the values to convert.
class WriteReader {
public:
    // `bindable`: a parameter named once in the statement may be kept to its column at its
    // binding.
    WriteReader(const Tokens& tokens, const StoredColumnsOf& columnsOf, bool bindable, Dialect dialect)
        : t_(tokens), columnsOf_(columnsOf), dialect_(dialect)
    {
        if (!bindable) return;
        for (const Token& token : t_)
            if (token.kind == TokenKind::Param) ++namings_[text::AsciiUpper(token.text)];
    }

    void Read(std::size_t i)
    {
        if (t_[i].IsWord("UPDATE")) {
            i = Table(IsWordAt(t_, i + 1, "OR") ? i + 3 : i + 1);
            if (i < t_.size() && t_[i].IsWord("SET")) Assignments(i + 1);
        } else {
            Insert(i);
        }
    }
    const std::vector<Edit>& Edits() const { return edits_; }
    std::vector<BoundParameter> TakeBound() { return std::move(bound_); }

private:
    // INSERT [OR ...] INTO table [AS alias] [(columns)] VALUES ... | SELECT ... | DEFAULT VALUES,
    // then any upsert.
    void Insert(std::size_t i)
    {
        ++i;
        if (IsWordAt(t_, i, "OR")) i += 2;
        if (!IsWordAt(t_, i, "INTO")) return;
        i = Table(i + 1);
        if (i == 0) return;
        Targets targets;
        if (i < t_.size() && t_[i].Is("(")) {
            const std::size_t close = MatchingParen(t_, i);
            for (std::size_t c = i + 1; c < close; c += 2) targets.push_back(ColumnNamed(StoredName(t_[c])));
            i = close + 1;
        } else {
            for (const StoredColumn& column : *columns_) targets.push_back(Checked(column));
        }
        if (std::none_of(targets.begin(), targets.end(), [](const StoredColumn* c) { return c != nullptr; })) return;
        if (IsWordAt(t_, i, "VALUES"))
            i = Rows(i + 1, targets);
        else if (IsWordAt(t_, i, "SELECT") || IsWordAt(t_, i, "WITH"))
            i = Select(i, targets);
        Upserts(i);
    }

    // The table's name (schema.table or table), with its alias and index clause; the index after
    // them, or 0 when the name is not one.
    std::size_t Table(std::size_t i)
    {
        if (i >= t_.size() || !IsName(t_[i])) return 0;
        const std::size_t end = DottedNameEnd(t_, i);
        if (end - i == 3)
            columns_ = &columnsOf_(StoredName(t_[i]), StoredName(t_[i + 2]));
        else if (end - i == 1)
            columns_ = &columnsOf_({}, StoredName(t_[i]));
        else
            return 0;
        i = end;
        if (IsWordAt(t_, i, "AS")) i += 2;
        if (IsWordAt(t_, i, "INDEXED")) i += 3;
        if (IsWordAt(t_, i, "NOT") && IsWordAt(t_, i + 1, "INDEXED")) i += 2;
        return i;
    }

    // The column, or nullptr when its values are stored as they come.
    static const StoredColumn* Checked(const StoredColumn& column)
    {
        return column.as == StoredAs::Value ? nullptr : &column;
    }

    const StoredColumn* ColumnNamed(const std::string& name) const
    {
        if (!columns_) return nullptr;
        for (const StoredColumn& c : *columns_)
            if (text::EqualsIgnoringAsciiCase(c.name, name)) return Checked(c);
        return nullptr;
    }

    void Convert(std::size_t from, std::size_t to, const StoredColumn* column)
    {
        if (!column || from >= to) return;
        // The server refuses a number stored into a date as it reads the statement.
        if (dialect_ == Dialect::Oracle && column->as == StoredAs::Date && KindOf(from, to) == Kind::Number)
            throw DbError("ORA-00932: inconsistent datatypes: expected DATE got NUMBER");
        if (StoredAsItStands(t_, from, to, *column)) return;
        const bool repeatable = to - from == 1 && t_[from].kind == TokenKind::Param && t_[from].text != "?";
        if (repeatable && column->check >= 0) {
            const auto named = namings_.find(text::AsciiUpper(t_[from].text));
            if (named != namings_.end() && named->second == 1) {
                bound_.push_back({t_[from].text, column->check});
                return;
            }
        }
        auto [before, after] = CallAround(*column, repeatable ? std::string_view(t_[from].text) : std::string_view());
        edits_.push_back({from, to, std::move(before), std::move(after)});
    }

    // What an expression gives where its tokens alone tell: a number (a literal, arithmetic on
    // numbers, a function that returns one, a NUMBER column of the table), a date (SYSDATE, a
    // function that returns one, a DATE column, a date plus or minus a number), or Unknown (a
    // parameter, a text, a column of another table, anything else).
    enum class Kind : char { Unknown, Number, Date };

    Kind KindOf(std::size_t from, std::size_t to) const
    {
        Kind kind = Kind::Unknown;
        char op = 0;  // the + or - before the term, 0 before the first
        for (std::size_t term = from; term < to;) {
            const std::size_t end = OperatorAt(term, to, "+-");
            const Kind next = TermKind(term, end);
            kind = op == 0 ? next : Sum(kind, op, next);
            if (end == to) break;
            op = t_[end].text[0];
            term = end + 1;
        }
        return kind;
    }

    // date + number and number + date are dates, date - date a number, number ± number a number.
    static Kind Sum(Kind left, char op, Kind right)
    {
        if (left == Kind::Number && right == Kind::Number) return Kind::Number;
        if (left == Kind::Date && right == Kind::Number) return Kind::Date;
        if (op == '+' && left == Kind::Number && right == Kind::Date) return Kind::Date;
        if (op == '-' && left == Kind::Date && right == Kind::Date) return Kind::Number;
        return Kind::Unknown;
    }

    // The first binary operator of `symbols` outside parentheses in [from, to), or `to`: one
    // that follows an operand, not a sign.
    std::size_t OperatorAt(std::size_t from, std::size_t to, std::string_view symbols) const
    {
        int depth = 0;
        for (std::size_t i = from; i < to; ++i) {
            const Token& token = t_[i];
            if (token.Is("(")) ++depth;
            if (token.Is(")")) --depth;
            const bool symbol = token.kind == TokenKind::Symbol && token.text.size() == 1 &&
                                symbols.find(token.text[0]) != std::string_view::npos;
            if (depth == 0 && symbol && i > from && !IsOperator(t_[i - 1])) return i;
        }
        return to;
    }

    static bool IsOperator(const Token& token) { return token.kind == TokenKind::Symbol && !token.Is(")"); }

    // A product or quotient of numbers is a number.
    Kind TermKind(std::size_t from, std::size_t to) const
    {
        const std::size_t op = OperatorAt(from, to, "*/");
        if (op == to) return OperandKind(from, to);
        return OperandKind(from, op) == Kind::Number && TermKind(op + 1, to) == Kind::Number ? Kind::Number
                                                                                             : Kind::Unknown;
    }

    Kind OperandKind(std::size_t from, std::size_t to) const
    {
        static constexpr std::array<std::string_view, 16> kNumbers = {
            "ABS",  "SIGN", "FLOOR",     "CEIL",   "POWER", "EXP",   "LN",  "LOG",
            "SQRT", "MOD",  "TO_NUMBER", "LENGTH", "INSTR", "COUNT", "SUM", "vorda_div"};
        static constexpr std::array<std::string_view, 4> kDates = {"TO_DATE", "ADD_MONTHS", "LAST_DAY",
                                                                   "vorda_sysdate"};
        // Of the kind of their first argument.
        static constexpr std::array<std::string_view, 8> kAsFirst = {"ROUND", "TRUNC", "NVL",      "COALESCE",
                                                                     "MAX",   "MIN",   "GREATEST", "LEAST"};
        if (from >= to) return Kind::Unknown;
        const Token& first = t_[from];
        if ((first.Is("-") || first.Is("+")) && OperandKind(from + 1, to) == Kind::Number) return Kind::Number;
        if (to - from == 1) {
            if (first.kind == TokenKind::Number) return Kind::Number;
            if (first.IsWord("SYSDATE")) return Kind::Date;
            const StoredColumn* column = IsName(first) ? ColumnNamed(StoredName(first)) : nullptr;
            if (column && column->as == StoredAs::Number) return Kind::Number;
            return column && column->as == StoredAs::Date ? Kind::Date : Kind::Unknown;
        }
        if (first.Is("(") && MatchingParen(t_, from) == to - 1) return KindOf(from + 1, to - 1);
        if (first.kind != TokenKind::Word || !t_[from + 1].Is("(") || MatchingParen(t_, from + 1) != to - 1)
            return Kind::Unknown;
        const auto named = [&](const auto& names) {
            return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return first.IsWord(n); });
        };
        if (named(kNumbers)) return Kind::Number;
        if (named(kDates)) return Kind::Date;
        if (named(kAsFirst)) return KindOf(from + 2, ExpressionEnd(from + 2));
        return Kind::Unknown;
    }

    // The end of the expression that starts at i: a comma, a closing parenthesis or a clause of
    // the statement outside parentheses.
    std::size_t ExpressionEnd(std::size_t i) const
    {
        static constexpr std::array<std::string_view, 5> kEnds = {"FROM", "WHERE", "RETURNING", "ORDER", "LIMIT"};
        for (int depth = 0; !EndsStatement(t_[i]); ++i) {
            if (t_[i].Is("(")) {
                ++depth;
            } else if (t_[i].Is(")")) {
                if (--depth < 0) break;
            } else if (depth == 0 && (t_[i].Is(",") || (t_[i].kind == TokenKind::Word &&
                                                        std::any_of(kEnds.begin(), kEnds.end(),
                                                                    [&](auto w) { return t_[i].IsWord(w); })))) {
                break;
            }
        }
        return i;
    }

    // Items of the parenthesised list at `open`, each converted as its column; the index after it.
    std::size_t Items(std::size_t open, const Targets& targets)
    {
        const std::size_t close = MatchingParen(t_, open);
        std::size_t from = open + 1;
        for (std::size_t k = 0; from < close; ++k) {
            const std::size_t to = ExpressionEnd(from);
            Convert(from, to, k < targets.size() ? targets[k] : nullptr);
            from = to + 1;
        }
        return close + 1;
    }

    std::size_t Rows(std::size_t i, const Targets& targets)
    {
        while (i < t_.size() && t_[i].Is("(")) {
            i = Items(i, targets);
            if (!(i + 1 < t_.size() && t_[i].Is(",") && t_[i + 1].Is("("))) break;
            ++i;
        }
        return i;
    }

    // INSERT ... SELECT: the query becomes a named row source whose columns are converted.
    std::size_t Select(std::size_t i, const Targets& targets)
    {
        std::size_t end = i;
        for (int depth = 0; !EndsStatement(t_[end]); ++end) {
            if (t_[end].Is("("))
                ++depth;
            else if (t_[end].Is(")"))
                --depth;
            else if (depth == 0 &&
                     (t_[end].IsWord("RETURNING") || (t_[end].IsWord("ON") && IsWordAt(t_, end + 1, "CONFLICT"))))
                break;
        }
        // WHERE 1 keeps an upsert after the query from reading as a join's ON.
        auto [before, after] = RowSource(targets);
        edits_.push_back({i, end, std::move(before), std::move(after) + " WHERE 1"});
        return end;
    }

    // The text around a query that makes it a named row source whose columns are converted as
    // the targets: WITH "vorda$rows"("1", ...) AS (query) SELECT conversion("1"), ... FROM it.
    static std::pair<std::string, std::string> RowSource(const Targets& targets)
    {
        std::string names, values;
        for (std::size_t k = 0; k < targets.size(); ++k) {
            const std::string name = QuoteName(std::to_string(k + 1));
            names += (k ? ", " : "") + name;
            const auto [before, after] =
                targets[k] ? CallAround(*targets[k], name) : std::pair<std::string, std::string>{};
            values += (k ? ", " : "") + before + name + after;
        }
        return {"WITH \"vorda$rows\"(" + names + ") AS (", ") SELECT " + values + " FROM \"vorda$rows\""};
    }

    // (col, col) = (SELECT ...): the query's row is converted as the columns it goes into, as an
    // INSERT's query is; the index after it.
    std::size_t RowQuery(std::size_t open, const Targets& targets)
    {
        const std::size_t close = MatchingParen(t_, open);
        if (std::any_of(targets.begin(), targets.end(), [](const StoredColumn* c) { return c != nullptr; })) {
            auto [before, after] = RowSource(targets);
            edits_.push_back({open + 1, close, std::move(before), std::move(after)});
        }
        return close + 1;
    }

    void Upserts(std::size_t i)
    {
        for (; !EndsStatement(t_[i]); ++i)
            if (t_[i].IsWord("DO") && IsWordAt(t_, i + 1, "UPDATE") && IsWordAt(t_, i + 2, "SET"))
                i = Assignments(i + 3) - 1;
    }

    // col = expr, (col, col) = (expr, expr), ...; the index after the last one.
    std::size_t Assignments(std::size_t i)
    {
        for (;;) {
            if (t_[i].Is("(")) {
                const std::size_t close = MatchingParen(t_, i);
                Targets targets;
                for (std::size_t c = i + 1; c < close; c += 2) targets.push_back(ColumnNamed(StoredName(t_[c])));
                i = close + 1;
                if (!t_[i].Is("=")) return i;
                ++i;
                const bool query = t_[i].Is("(") && (IsWordAt(t_, i + 1, "SELECT") || IsWordAt(t_, i + 1, "WITH"));
                if (query)
                    i = RowQuery(i, targets);
                else
                    i = t_[i].Is("(") ? Items(i, targets) : ExpressionEnd(i);
            } else if (IsName(t_[i]) && t_[i + 1].Is("=")) {
                const StoredColumn* column = ColumnNamed(StoredName(t_[i]));
                const std::size_t end = ExpressionEnd(i + 2);
                Convert(i + 2, end, column);
                i = end;
            } else {
                return i;
            }
            if (!t_[i].Is(",")) return i;
            ++i;
        }
    }

    const Tokens& t_;
    const StoredColumnsOf& columnsOf_;
    const Dialect dialect_;
    const StoredColumns* columns_ = nullptr;
    std::vector<Edit> edits_;
    std::unordered_map<std::string, int> namings_;  // by parameter, upper-cased: how often named
    std::vector<BoundParameter> bound_;
};

std::string Apply(const Tokens& t, const std::vector<Edit>& edits)
{
    std::vector<const Edit*> opening(t.size(), nullptr);
    std::vector<std::string> closing(t.size());
    for (const Edit& e : edits) {
        opening[e.from] = &e;
        closing[e.to - 1] += e.after;
    }
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        out += t[i].lead;
        if (opening[i]) out += opening[i]->before;
        out += t[i].text;
        out += closing[i];
    }
    return out;
}

// The first word of the statement, past blanks and comments.
std::string_view FirstWord(std::string_view sql)
{
    std::size_t i = 0;
    while (i < sql.size()) {
        if (std::isspace(static_cast<unsigned char>(sql[i]))) {
            ++i;
        } else if (sql.substr(i, 2) == "--") {
            i = sql.find('\n', i);
            if (i == std::string_view::npos) return {};
        } else if (sql.substr(i, 2) == "/*") {
            i = sql.find("*/", i + 2);
            if (i == std::string_view::npos) return {};
            i += 2;
        } else {
            break;
        }
    }
    std::size_t end = i;
    while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end]))) ++end;
    return sql.substr(i, end - i);
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return text::EqualsIgnoringAsciiCase(word, w); });
}

// The writing word of a statement that starts with a WITH clause: INSERT, REPLACE or UPDATE
// outside parentheses, or nothing.
std::size_t WriteAfterWith(const Tokens& t)
{
    int depth = 0;
    for (std::size_t i = 0; !EndsStatement(t[i]); ++i) {
        if (t[i].Is("("))
            ++depth;
        else if (t[i].Is(")"))
            --depth;
        else if (depth == 0 && (t[i].IsWord("INSERT") || t[i].IsWord("REPLACE") || t[i].IsWord("UPDATE")))
            return i;
        else if (depth == 0 && (t[i].IsWord("SELECT") || t[i].IsWord("DELETE") || t[i].IsWord("VALUES")))
            break;
    }
    return 0;
}

const StoredColumns& ReadColumns(sqlite3* db, ColumnCache& cache, std::string_view schema, std::string_view table)
{
    const std::string key = text::AsciiUpper(std::string(schema) + "." + std::string(table));
    if (const auto it = cache.tables.find(key); it != cache.tables.end()) return it->second;
    StoredColumns columns;
    Statement query(db, schema.empty() ? "SELECT name, type FROM pragma_table_info(?1)"
                                       : "SELECT name, type FROM pragma_table_info(?1, ?2)");
    query.Bind(1, table);
    if (!schema.empty()) query.Bind(2, schema);
    while (query.Step()) {
        StoredColumn column = StoredColumnOf(table, query.Text(0), query.Text(1));
        if (column.as != StoredAs::Value) {
            column.check = static_cast<int>(cache.checked.size());
            cache.checked.push_back(column);
        }
        columns.push_back(std::move(column));
    }
    static const StoredColumns kUnknown;
    if (columns.empty()) return kUnknown;  // not there yet: asked again next time
    return cache.tables.emplace(key, std::move(columns)).first->second;
}

}  // namespace

StoredAs StoredAsOf(std::string_view declaredType)
{
    const Conversion* conversion = ConversionOf(ParseDeclaredType(declaredType));
    return conversion ? conversion->as : StoredAs::Value;
}

StoredColumn StoredColumnOf(std::string_view table, std::string name, std::string_view declaredType)
{
    const DeclaredType type = ParseDeclaredType(declaredType);
    const Conversion* conversion = ConversionOf(type);
    if (!conversion) return {std::move(name), StoredAs::Value};
    StoredColumn column{std::move(name), conversion->as};
    column.precision = conversion->precision;
    if (conversion->sized && column.as == StoredAs::Text) {
        if (type.precision <= 0) return {std::move(column.name), StoredAs::Value};  // no size to keep
        column.length = type.precision;
    } else if (conversion->sized && type.sizes > 0) {
        column.precision = std::clamp(type.anyPrecision ? kMostDigits : type.precision, 1, kMostDigits);
        column.scale = type.sizes > 1 ? std::clamp(type.scale, -84, 127) : 0;
    }
    if (column.as == StoredAs::Text || column.precision > 0) column.shownName = ShownName(table, column.name);
    return column;
}

ConvertedText WithColumnConversions(std::string_view sql, const StoredColumnsOf& columnsOf, Dialect dialect)
{
    Tokens tokens;
    try {
        tokens = Tokenize(sql);
    } catch (const DbError&) {
        return {};  // the engine reports what is wrong with the text
    }
    std::size_t start = 0;
    if (tokens[0].IsWord("WITH")) {
        start = WriteAfterWith(tokens);
        if (start == 0) return {};
    } else if (!tokens[0].IsWord("INSERT") && !tokens[0].IsWord("REPLACE") && !tokens[0].IsWord("UPDATE")) {
        return {};
    }
    const bool selfNumbered = NumberBareParameters(tokens);
    WriteReader reader(tokens, columnsOf, !selfNumbered, dialect);
    reader.Read(start);
    ConvertedText converted{std::nullopt, reader.TakeBound()};
    // The text goes with the parameters it binds too: the numbers given to its bare ones name them.
    if (!reader.Edits().empty() || !converted.bound.empty()) converted.text = Apply(tokens, reader.Edits());
    return converted;
}

ConvertedText ConvertedStatement(sqlite3* db, std::string_view sql, Dialect dialect)
{
    const std::string_view word = FirstWord(sql);
    const bool writes = IsOneOf(word, {"INSERT", "REPLACE", "UPDATE", "WITH"});
    if (!writes && !IsOneOf(word, {"CREATE", "ALTER", "DROP"})) return {};
    ConnectionLock lock(db);
    ColumnCache* cache = ColumnCacheOf(db);
    if (!cache) return {};
    if (!writes) {
        cache->tables.clear();
        return {};
    }
    const auto columnsOf = [&](std::string_view schema, std::string_view table) -> const StoredColumns& {
        return ReadColumns(db, *cache, schema, table);
    };
    return WithColumnConversions(sql, columnsOf, dialect);
}

}  // namespace vorda::db
