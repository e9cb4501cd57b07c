/*
 * Rewrites the text of an INSERT, REPLACE or UPDATE so that values bound for number and date
 * columns pass through a conversion function. ConvertedStatement looks at the first word, takes
 * the connection's lock and finds the column cache; WithColumnConversions then tokenizes the text,
 * lets WriteReader collect edits as token ranges, and Apply writes the statement out again with
 * them. The reader asks for a table's columns through a callback, which ReadColumns answers from
 * the cache or from the database. The reader keeps a pointer to those columns, so the lock has to
 * cover the whole rewrite. A nullopt at any stage means the text is to be prepared as it came.
 */
#include "platform/db/ColumnConversions.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/OracleFunctions.h"
#include "platform/db/OracleSql.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vorda::db {
namespace {

using namespace oracle_sql;

struct Conversion {
    std::string_view type;  // first word of the declared type, upper-case
    StoredAs as;
};

// A declared type whose first word is not listed here falls to StoredAs::Value, and its column is
// written without a conversion.
constexpr Conversion kConversions[] = {
    {"NUMBER", StoredAs::Number},  {"INTEGER", StoredAs::Number}, {"INT", StoredAs::Number},
    {"SMALLINT", StoredAs::Number}, {"DECIMAL", StoredAs::Number}, {"NUMERIC", StoredAs::Number},
    {"FLOAT", StoredAs::Number},   {"DATE", StoredAs::Date},      {"TIMESTAMP", StoredAs::Date},
};

// Whatever is not Date gets the number function, StoredAs::Value included, so callers must rule
// Value out first, as Convert and Select do.
std::string_view FunctionOf(StoredAs as)
{
    return as == StoredAs::Date ? "vorda_stored_date" : "vorda_stored_number";
}

// Text put around the tokens [from, to) of the statement.
struct Edit {
    std::size_t from;
    // One past the last token. Apply puts `after` behind token to - 1, so a range must hold at
    // least one token.
    std::size_t to;
    std::string before;
    std::string after;
};

bool IsWordAt(const Tokens& t, std::size_t i, std::string_view word)
{
    return i < t.size() && t[i].IsWord(word);
}

// Many loops here have no check against the token count and stop through this test alone, so they
// rely on the list closing with an End token. A semicolon ends the statement as well.
bool EndsStatement(const Token& token)
{
    return token.kind == TokenKind::End || token.Is(";");
}

// A value stored the same whatever its column: a number or NULL.
bool StoredAsItStands(const Tokens& t, std::size_t from, std::size_t to)
{
    // A signed number such as -5 is two tokens, the sign and the number, hence the second case
    // below. Longer expressions get the conversion even when they come out as a number.
    if (to - from == 1) return t[from].kind == TokenKind::Number || t[from].IsWord("NULL");
    return to - from == 2 && (t[from].Is("-") || t[from].Is("+")) && t[from + 1].kind == TokenKind::Number;
}

// Reads one writing statement and notes the values to convert.
class WriteReader {
public:
    // Both arguments are kept by reference and must outlive the reader.
    WriteReader(const Tokens& tokens, const StoredColumnsOf& columnsOf) : t_(tokens), columnsOf_(columnsOf) {}

    // Takes the index of the INSERT, REPLACE or UPDATE word. The edits are moved out at the end,
    // so a reader serves for one call.
    std::vector<Edit> Read(std::size_t i)
    {
        if (t_[i].IsWord("UPDATE")) {
            // In UPDATE OR IGNORE t the name stands three tokens on, past OR and its action. When
            // Table fails it returns 0, and token 0 is UPDATE or WITH, never SET, so nothing is
            // read.
            i = Table(IsWordAt(t_, i + 1, "OR") ? i + 3 : i + 1);
            if (i < t_.size() && t_[i].IsWord("SET")) Assignments(i + 1);
        } else {
            Insert(i);
        }
        return std::move(edits_);
    }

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
        std::vector<StoredAs> targets;
        if (i < t_.size() && t_[i].Is("(")) {
            const std::size_t close = MatchingParen(t_, i);
            // Steps by two because names and commas alternate: in (a, b) the names are at i + 1
            // and i + 3.
            for (std::size_t c = i + 1; c < close; c += 2) targets.push_back(As(StoredName(t_[c])));
            i = close + 1;
        } else {
            // With no column list the values follow the table's own order, so the targets do too.
            for (const StoredColumn& column : *columns_) targets.push_back(column.as);
        }
        if (std::none_of(targets.begin(), targets.end(), [](StoredAs as) { return as != StoredAs::Value; })) return;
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
        // schema.table is three tokens, counting the dot, and a bare table is one.
        if (end - i == 3)
            columns_ = &columnsOf_(StoredName(t_[i]), StoredName(t_[i + 2]));
        else if (end - i == 1)
            columns_ = &columnsOf_({}, StoredName(t_[i]));
        else
            return 0;
        i = end;
        if (IsWordAt(t_, i, "AS")) i += 2;
        // INDEXED BY name takes three tokens and NOT INDEXED two; the caller needs the index of
        // what follows them, such as SET or the column list.
        if (IsWordAt(t_, i, "INDEXED")) i += 3;
        if (IsWordAt(t_, i, "NOT") && IsWordAt(t_, i + 1, "INDEXED")) i += 2;
        return i;
    }

    // A column the table does not list gives Value, so its text is left alone and a wrong name is
    // the engine's to report.
    StoredAs As(const std::string& column) const
    {
        if (!columns_) return StoredAs::Value;
        for (const StoredColumn& c : *columns_)
            if (text::EqualsIgnoringAsciiCase(c.name, column)) return c.as;
        return StoredAs::Value;
    }

    void Convert(std::size_t from, std::size_t to, StoredAs as)
    {
        // An empty range comes from malformed text such as two commas in a row; it gets no edit,
        // since Apply needs at least one token.
        if (as == StoredAs::Value || from >= to || StoredAsItStands(t_, from, to)) return;
        edits_.push_back({from, to, std::string(FunctionOf(as)) + "(", ")"});
    }

    // The end of the expression that starts at i: a comma, a closing parenthesis or a clause of
    // the statement outside parentheses.
    std::size_t ExpressionEnd(std::size_t i) const
    {
        static constexpr std::array<std::string_view, 5> kEnds = {"FROM", "WHERE", "RETURNING", "ORDER", "LIMIT"};
        // In round(?1, 2), ?3 the first comma is at depth 1 and is passed over; the second, at
        // depth 0, ends the expression. In a row of VALUES the row's own closing parenthesis takes
        // the depth to -1 and ends the last item.
        for (int depth = 0; !EndsStatement(t_[i]); ++i) {
            if (t_[i].Is("(")) {
                ++depth;
            } else if (t_[i].Is(")")) {
                if (--depth < 0) break;
            } else if (depth == 0 && (t_[i].Is(",") || (t_[i].kind == TokenKind::Word &&
                                                         std::any_of(kEnds.begin(), kEnds.end(), [&](auto w) {
                                                             return t_[i].IsWord(w);
                                                         })))) {
                break;
            }
        }
        return i;
    }

    // Items of the parenthesised list at `open`, each converted as its column; the index after it.
    std::size_t Items(std::size_t open, const std::vector<StoredAs>& targets)
    {
        const std::size_t close = MatchingParen(t_, open);
        std::size_t from = open + 1;
        for (std::size_t k = 0; from < close; ++k) {
            const std::size_t to = ExpressionEnd(from);
            // Values beyond the last target are left as they stand, so a row with too many reaches
            // the engine unchanged in that part.
            Convert(from, to, k < targets.size() ? targets[k] : StoredAs::Value);
            from = to + 1;
        }
        return close + 1;
    }

    std::size_t Rows(std::size_t i, const std::vector<StoredAs>& targets)
    {
        while (i < t_.size() && t_[i].Is("(")) {
            i = Items(i, targets);
            // Goes on only when a comma and another parenthesis follow, as in (1, '2'), (3, '4');
            // otherwise i stays on the token after the last row, where Upserts takes over.
            if (!(i + 1 < t_.size() && t_[i].Is(",") && t_[i + 1].Is("("))) break;
            ++i;
        }
        return i;
    }

    // INSERT ... SELECT: the query becomes a named row source whose columns are converted.
    std::size_t Select(std::size_t i, const std::vector<StoredAs>& targets)
    {
        std::size_t end = i;
        // The query runs to the end of the statement, a RETURNING or an ON CONFLICT. An ON without
        // CONFLICT belongs to a join and stays inside.
        for (int depth = 0; !EndsStatement(t_[end]); ++end) {
            if (t_[end].Is("("))
                ++depth;
            else if (t_[end].Is(")"))
                --depth;
            else if (depth == 0 && (t_[end].IsWord("RETURNING") ||
                                    (t_[end].IsWord("ON") && IsWordAt(t_, end + 1, "CONFLICT"))))
                break;
        }
        std::string names, values;
        for (std::size_t k = 0; k < targets.size(); ++k) {
            // Columns are named by position, 1, 2 and so on, so the query's own columns may be
            // expressions or repeat a name. With targets Number and Value, the outer SELECT
            // converts column 1 and passes column 2 through.
            const std::string name = QuoteName(std::to_string(k + 1));
            names += (k ? ", " : "") + name;
            values += (k ? ", " : "") +
                      (targets[k] == StoredAs::Value ? name : std::string(FunctionOf(targets[k])) + "(" + name + ")");
        }
        // WHERE 1 keeps an upsert after the query from reading as a join's ON.
        edits_.push_back({i, end, "WITH \"vorda$rows\"(" + names + ") AS (",
                          ") SELECT " + values + " FROM \"vorda$rows\" WHERE 1"});
        return end;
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
                std::vector<StoredAs> targets;
                for (std::size_t c = i + 1; c < close; c += 2) targets.push_back(As(StoredName(t_[c])));
                i = close + 1;
                if (!t_[i].Is("=")) return i;
                ++i;
                // Only a plain list is split at its commas. Splitting (SELECT a, b ...) the same
                // way would put a call around "SELECT a".
                const bool list = t_[i].Is("(") && !IsWordAt(t_, i + 1, "SELECT") && !IsWordAt(t_, i + 1, "WITH");
                i = list ? Items(i, targets) : ExpressionEnd(i);
            } else if (IsName(t_[i]) && t_[i + 1].Is("=")) {
                // With qty a number and d a date, SET qty = '5', d = ?2 WHERE id = 1 becomes SET
                // qty = vorda_stored_number('5'), d = vorda_stored_date(?2) WHERE id = 1.
                const StoredAs as = As(StoredName(t_[i]));
                const std::size_t end = ExpressionEnd(i + 2);
                Convert(i + 2, end, as);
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
    // Points at what columnsOf_ returned, which must stay in place until Read ends; null until
    // Table has read a name.
    const StoredColumns* columns_ = nullptr;
    std::vector<Edit> edits_;
};

std::string Apply(const Tokens& t, const std::vector<Edit>& edits)
{
    std::vector<const Edit*> opening(t.size(), nullptr);
    std::vector<std::string> closing(t.size());
    for (const Edit& e : edits) {
        // One pointer per token is enough because the reader's ranges never overlap, so no two
        // edits start at the same token.
        opening[e.from] = &e;
        closing[e.to - 1] += e.after;
    }
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The lead goes out before the inserted text, so the call sits right against its value and
        // the original spacing stays outside it.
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
            // Leaves i on the line break, which the blank test then skips. A comment that never
            // ends gives an empty word, which matches no statement.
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
    // Depth keeps the SELECTs inside the clause's parentheses out of sight. In WITH r AS (SELECT
    // 1) INSERT INTO t ... the result is 7, the index of INSERT. Index 0 is WITH itself, so 0 is
    // free to mean that no write was found.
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
    // Without a schema the key starts with the dot, so orders and main.orders are cached as
    // separate entries.
    const std::string key = text::AsciiUpper(std::string(schema) + "." + std::string(table));
    if (const auto it = cache.tables.find(key); it != cache.tables.end()) return it->second;
    StoredColumns columns;
    // This text starts with SELECT, which ConvertedStatement turns away at its first check, so
    // preparing the lookup does not start another one.
    Statement query(db, schema.empty() ? "SELECT name, type FROM pragma_table_info(?1)"
                                       : "SELECT name, type FROM pragma_table_info(?1, ?2)");
    query.Bind(1, table);
    if (!schema.empty()) query.Bind(2, schema);
    while (query.Step()) columns.push_back({query.Text(0), StoredAsOf(query.Text(1))});
    // Static because the function returns a reference, and the local `columns` is gone by then.
    static const StoredColumns kUnknown;
    if (columns.empty()) return kUnknown;  // not there yet: asked again next time
    // References into an unordered_map survive later insertions, so the result holds until the
    // entry is removed or the cache is cleared.
    return cache.tables.emplace(key, std::move(columns)).first->second;
}

}  // namespace

StoredAs StoredAsOf(std::string_view declaredType)
{
    // Letters only: NUMBER(15,2) gives NUMBER and INT8 gives INT, both Number, while VARCHAR2(10)
    // gives VARCHAR, which is not listed. A column with no declared type gives an empty word and
    // so Value.
    std::size_t end = 0;
    while (end < declaredType.size() && std::isalpha(static_cast<unsigned char>(declaredType[end]))) ++end;
    const std::string_view word = declaredType.substr(0, end);
    for (const Conversion& c : kConversions)
        if (text::EqualsIgnoringAsciiCase(c.type, word)) return c.as;
    return StoredAs::Value;
}

std::optional<std::string> WithColumnConversions(std::string_view sql, const StoredColumnsOf& columnsOf)
{
    Tokens tokens;
    try {
        tokens = Tokenize(sql);
    } catch (const DbError&) {
        return std::nullopt;  // the engine reports what is wrong with the text
    }
    std::size_t start = 0;
    if (tokens[0].IsWord("WITH")) {
        start = WriteAfterWith(tokens);
        if (start == 0) return std::nullopt;
    } else if (!tokens[0].IsWord("INSERT") && !tokens[0].IsWord("REPLACE") && !tokens[0].IsWord("UPDATE")) {
        return std::nullopt;
    }
    const std::vector<Edit> edits = WriteReader(tokens, columnsOf).Read(start);
    if (edits.empty()) return std::nullopt;
    return Apply(tokens, edits);
}

std::optional<std::string> ConvertedStatement(sqlite3* db, std::string_view sql)
{
    // This check needs neither the lock nor the tokenizer, so a SELECT costs little more than
    // reading its first word.
    const std::string_view word = FirstWord(sql);
    const bool writes = IsOneOf(word, {"INSERT", "REPLACE", "UPDATE", "WITH"});
    if (!writes && !IsOneOf(word, {"CREATE", "ALTER", "DROP"})) return std::nullopt;
    // Held until the rewritten text is built, so a schema change on another thread cannot clear
    // the cache while the reader points into it. SQLite's connection mutex is recursive, so the
    // column lookup can use the connection meanwhile.
    ConnectionLock lock(db);
    ColumnCache* cache = ColumnCacheOf(db);
    if (!cache) return std::nullopt;
    if (!writes) {
        cache->tables.clear();
        return std::nullopt;
    }
    // The return type must be spelled out: without it the lambda would return a copy, and the
    // reader would keep a pointer to a temporary.
    return WithColumnConversions(sql, [&](std::string_view schema, std::string_view table) -> const StoredColumns& {
        return ReadColumns(db, *cache, schema, table);
    });
}

}  // namespace vorda::db
