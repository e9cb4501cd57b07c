#include "host/SqlCommand.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <ostream>
#include <unordered_set>

#include "host/DateColumns.h"
#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/ResultTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/datasets/Field.h"
#include "platform/db/datasets/FieldType.h"
#include "platform/db/oracle/OracleAdapter.h"
#include "platform/db/oracle/OracleFormat.h"
#include "platform/db/oracle/OracleSql.h"
#include "platform/db/oracle/StatementSecrets.h"
#include "platform/db/oracle/StoredValues.h"
#include "platform/net/Secrets.h"
#include "platform/text/Utf8.h"

namespace vorda::host {

namespace {

// ---- Splitting a script into statements

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

// One line of a script as the splitter sees it: its code outside strings and comments.
struct ScannedLine {
    int number = 0;
    std::string_view text;
    bool blank = true;                       // nothing but blanks and comments
    bool endsOpen = false;                   // ends inside a string, a quoted name or a comment
    std::optional<std::size_t> semicolon{};  // a ';' that is the last code of the line
    std::vector<std::string> words{};        // the words of its code, in capitals
};

// Where the scan stands at a line's end; strings, quoted names and comments may span lines.
enum class Inside { Code, Quote, Name, Comment };

ScannedLine ScanLine(std::string_view text, int number, Inside& inside)
{
    ScannedLine line{number, text};
    std::optional<std::size_t> lastCode;
    auto endWord = [&](std::size_t& i) {
        const std::size_t start = i;
        while (i < text.size() && IsWordChar(text[i])) ++i;
        line.words.push_back(text::AsciiUpper(text.substr(start, i - start)));
        --i;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (inside) {
            case Inside::Quote:
            case Inside::Name: {
                const char close = inside == Inside::Quote ? '\'' : '"';
                if (c != close) break;
                if (next == close)
                    ++i;  // a doubled quote stands for itself
                else
                    inside = Inside::Code;
                lastCode = i;
                break;
            }
            case Inside::Comment:
                if (c == '*' && next == '/') {
                    inside = Inside::Code;
                    ++i;
                }
                break;
            case Inside::Code:
                if (c == '-' && next == '-') {
                    i = text.size();
                    break;
                }
                if (c == '/' && next == '*') {
                    inside = Inside::Comment;
                    ++i;
                    break;
                }
                if (std::isspace(static_cast<unsigned char>(c))) break;
                line.blank = false;
                lastCode = i;
                if (c == '\'')
                    inside = Inside::Quote;
                else if (c == '"')
                    inside = Inside::Name;
                else if (IsWordChar(c) && (i == 0 || !IsWordChar(text[i - 1]))) {
                    endWord(i);
                    lastCode = i;
                }
                break;
        }
    }
    line.endsOpen = inside != Inside::Code;
    if (!line.endsOpen && lastCode && text[*lastCode] == ';') line.semicolon = lastCode;
    return line;
}

std::vector<ScannedLine> ScanLines(std::string_view script)
{
    std::vector<ScannedLine> lines;
    Inside inside = Inside::Code;
    int number = 0;
    while (!script.empty()) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        std::string_view text = script.substr(0, end);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        lines.push_back(ScanLine(text, ++number, inside));
        script.remove_prefix(std::min(end + 1, script.size()));
    }
    return lines;
}

// How a line changes the nesting of a block: BEGIN and CASE open, END closes (END IF and
// END LOOP close what they name, which opened nothing here).
int NestingChange(const std::vector<std::string>& words)
{
    int change = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string* next = i + 1 < words.size() ? &words[i + 1] : nullptr;
        if (words[i] == "BEGIN")
            ++change;
        else if (words[i] == "CASE" && !(i > 0 && words[i - 1] == "END"))
            ++change;
        else if (words[i] == "END" && !(next && (*next == "IF" || *next == "LOOP")))
            --change;
    }
    return change;
}

bool IsBlockStart(const ScannedLine& line)
{
    return !line.words.empty() && (line.words.front() == "BEGIN" || line.words.front() == "DECLARE");
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// ---- Running one statement

constexpr std::string_view kScriptByteOrderMark = "\xEF\xBB\xBF";

bool IsBlock(std::string_view statement)
{
    Inside inside = Inside::Code;
    const auto line = ScanLine(statement, 1, inside);
    return IsBlockStart(line);
}

std::string FirstWord(std::string_view statement)
{
    Inside inside = Inside::Code;
    const auto line = ScanLine(statement.substr(0, statement.find('\n')), 1, inside);
    return line.words.empty() ? std::string() : line.words.front();
}

[[noreturn]] void RefuseControl(const std::string& word)
{
    throw HostError(word +
                    " is refused: every statement runs in a transaction of its own, committed "
                    "when it succeeds and rolled back when it fails");
}

// The statements that would end or nest the statement's own transaction.
void RefuseTransactionControl(const std::string& statement, const db::Translation& translation)
{
    // A block's COMMIT is gone from its translated statements, and would commit part-way.
    if (!translation.commits.empty()) RefuseControl("COMMIT");
    std::vector<std::string> words{FirstWord(statement)};
    for (const std::string& translated : translation.statements) words.push_back(FirstWord(translated));
    for (const std::string& word : words)
        for (const char* control : {"COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "END"})
            if (word == control) RefuseControl(word);
}

// The items of the query's select list, one per column; none when they are not the columns (a *).
std::vector<SelectItem> ItemsOf(sqlite3_stmt* statement, const std::string& oracleStatement)
{
    std::vector<SelectItem> items = SelectItems(oracleStatement);
    if (items.size() != static_cast<std::size_t>(sqlite3_column_count(statement))) items.clear();
    return items;
}

// The query's fields named as a query names them: unquoted names in capitals (as the server
// gives them), a quoted alias in its own case, an item without alias as Oracle names it (SYSDATE,
// not the adapter's rewritten call), a repeated name with a suffix.
std::vector<std::string> FieldNames(sqlite3_stmt* statement, const std::string& oracleStatement,
                                    const std::vector<SelectItem>& items)
{
    std::unordered_set<std::string> quoted;
    for (std::size_t open = oracleStatement.find('"'); open != std::string::npos;) {
        const std::size_t close = oracleStatement.find('"', open + 1);
        if (close == std::string::npos) break;
        quoted.insert(oracleStatement.substr(open + 1, close - open - 1));
        open = oracleStatement.find('"', close + 1);
    }
    std::vector<std::string> names;
    std::unordered_set<std::string> taken;  // in capitals
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        std::string base = sqlite3_column_name(statement, c);
        if (!items.empty() && !items[c].heading.empty())
            base = items[c].heading;
        else if (!quoted.contains(base))
            base = text::AsciiUpper(base);
        std::string name = base;
        for (int n = 1; taken.contains(text::AsciiUpper(name)); ++n) name = base + "_" + std::to_string(n);
        taken.insert(text::AsciiUpper(name));
        names.push_back(name);
    }
    return names;
}

// The type a table declares for the column that an item's query selects alone; Unknown when the
// query does not prepare. It is prepared only, never run.
db::FieldType DeclaredTypeOf(sqlite3* db, const std::string& columnQuery)
{
    if (columnQuery.empty()) return db::FieldType::Unknown;
    try {
        const std::string translated = db::TranslateOracle(columnQuery).statements.back();
        db::Statement probe(db, translated);
        const char* declared =
            sqlite3_column_count(probe.Get()) == 1 ? sqlite3_column_decltype(probe.Get(), 0) : nullptr;
        return declared ? db::DefaultFieldType(db::ParseDeclaredType(declared)) : db::FieldType::Unknown;
    } catch (const std::exception&) {
        return db::FieldType::Unknown;
    }
}

// How each column prints: as its table declares it; an expression that is a date (SYSDATE,
// TRUNC(SYSDATE) ...) as a date, as a table's DATE column does, not as the day number that the
// engine keeps; MAX or MIN of a column as the column; any other expression as its values are
// (Unknown).
std::vector<db::FieldType> ColumnTypes(sqlite3_stmt* statement, const std::vector<SelectItem>& items)
{
    const int count = sqlite3_column_count(statement);
    std::vector<db::FieldType> types;
    for (int c = 0; c < count; ++c) {
        const char* declared = sqlite3_column_decltype(statement, c);
        if (!items.empty() && items[c].date)
            types.push_back(db::FieldType::DateTime);
        else if (declared)
            types.push_back(db::DefaultFieldType(db::ParseDeclaredType(declared)));
        else
            types.push_back(items.empty() ? db::FieldType::Unknown
                                          : DeclaredTypeOf(sqlite3_db_handle(statement), items[c].columnQuery));
    }
    return types;
}

// A value as its column shows it; an expression's number as a floating-point number, as the
// server types an expression.
std::string CellText(sqlite3_stmt* statement, int column, db::FieldType type)
{
    sqlite3_value* value = sqlite3_column_value(statement, column);
    const bool expression = type == db::FieldType::Unknown;
    db::Variant cell;
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            cell = expression ? db::Variant::Double(static_cast<double>(sqlite3_value_int64(value)))
                              : db::Variant::Int64(sqlite3_value_int64(value));
            break;
        case SQLITE_FLOAT:
            cell = db::Variant::Double(db::FiniteNumber(sqlite3_value_double(value)));
            break;
        case SQLITE_BLOB:
            cell = db::Variant::AnsiString({static_cast<const char*>(sqlite3_value_blob(value)),
                                            static_cast<std::size_t>(sqlite3_value_bytes(value))});
            break;
        default:
            cell = db::Variant::String({reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                        static_cast<std::size_t>(sqlite3_value_bytes(value))});
    }
    // A day number past Oracle's years (SYSDATE + 1e15) is no date: Oracle's date arithmetic fails.
    if (type == db::FieldType::DateTime && cell.IsNumeric()) db::oracle_format::CheckedDate(cell.AsFloat());
    try {
        return db::ConvertToFieldType(std::move(cell), type).AsString();
    } catch (const std::exception&) {
        return reinterpret_cast<const char*>(sqlite3_value_text(value));  // text in a typed column
    }
}

// Rows are printed in batches as they come, so that an endless query shows its first rows at
// once and holds no more than a batch: the columns are as wide as the first batch needs.
constexpr std::size_t kRowsPerBatch = 100;

void PrintRows(db::Statement& statement, const std::string& oracleStatement, const net::SecretMask& secrets,
               std::ostream& out)
{
    sqlite3_stmt* stmt = statement.Get();
    const std::vector<SelectItem> items = ItemsOf(stmt, oracleStatement);
    const std::vector<db::FieldType> types = ColumnTypes(stmt, items);
    ResultTable batch{FieldNames(stmt, oracleStatement, items), {}};
    for (std::string& name : batch.columns) name = secrets.Apply(name);
    std::optional<ResultTable::Layout> layout;
    std::size_t printed = 0;
    auto flush = [&] {
        if (!layout) layout = batch.LayOut(out);
        batch.PrintRows(out, *layout);
        printed += batch.rows.size();
        batch.rows.clear();
        out << std::flush;
    };
    while (statement.Step()) {
        std::vector<std::string> row;
        for (int c = 0; c < static_cast<int>(types.size()); ++c) {
            std::string cell = CellText(stmt, c, types[c]);
            row.push_back(secrets.Empty() ? std::move(cell) : secrets.Apply(cell));
        }
        batch.rows.push_back(std::move(row));
        if (batch.rows.size() == kRowsPerBatch) flush();
    }
    flush();
    ResultTable::PrintCount(out, printed);
}

// Runs one statement in a transaction of its own, writing what it shows as it comes: the rows
// of a query, else what it changed once it is committed.
void RunTranslated(db::Database& database, const std::string& statement, const db::Translation& translation,
                   const net::SecretMask& secrets, std::ostream& out)
{
    RefuseTransactionControl(statement, translation);
    // A failed commit that the engine has undone already leaves nothing to roll back, and the
    // commit's own error is the one reported.
    db::Transaction transaction(database.Handle());
    // A block is a series of procedure calls: what they return is not the block's result.
    if (!IsBlock(statement) && !translation.statements.empty()) {
        db::Statement last(database.Handle(), translation.statements.back(), db::Dialect::Oracle);
        if (sqlite3_column_count(last.Get()) > 0) {
            for (std::size_t i = 0; i + 1 < translation.statements.size(); ++i)
                db::Statement(database.Handle(), translation.statements[i], db::Dialect::Oracle).Run();
            PrintRows(last, statement, secrets, out);
            last = {};
            transaction.Commit();
            return;
        }
    }
    db::Query query(&database);
    query.SQL.SetText(statement);
    query.ExecSQL();
    const int changed = query.RowsAffected();
    transaction.Commit();
    if (IsBlock(statement))
        out << "PL/SQL procedure successfully completed.\n";
    else
        out << changed << (changed == 1 ? " row" : " rows") << " affected\n";
    out << std::flush;
}

// What the statement holds that no echo of it may show (a SET ROLE's password, a logon's), as
// typed and upper-cased, as the header of a column named after a call shows it.
net::SecretMask SecretsOf(const std::string& statement)
{
    net::SecretMask secrets;
    for (const std::string& secret : db::StatementSecrets(statement)) {
        secrets.Add(secret);
        secrets.Add(text::AsciiUpper(secret));
    }
    return secrets;
}

// The statement's secrets are masked in all it shows: its header, its rows
// and its failure.
void RunStatement(db::Database& database, const std::string& statement, std::ostream& out)
{
    // A copy: the adapter's cache entry may be reused by the query's own translation.
    const db::Translation translation = db::TranslateOracle(statement);
    const net::SecretMask secrets = SecretsOf(statement);
    try {
        RunTranslated(database, statement, translation, secrets, out);
    } catch (const std::exception& e) {
        if (secrets.Empty()) throw;
        throw HostError(secrets.Apply(e.what()));
    }
}

// A NUL would end the statement where the engine reads it, running only its first part: the
// script is refused before anything of it runs, naming the line. A leading byte-order mark is
// an editor's, not the first statement's.
std::string_view CheckedScript(std::string_view script)
{
    if (const std::size_t nul = script.find('\0'); nul != std::string_view::npos) {
        const auto line = 1 + std::count(script.begin(), script.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
        throw HostError("line " + std::to_string(line) + ": the statement holds a NUL character; nothing was run");
    }
    if (script.starts_with(kScriptByteOrderMark)) script.remove_prefix(kScriptByteOrderMark.size());
    return script;
}

int RunScript(db::Database& database, std::istream& in, std::ostream& out)
{
    const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string_view script = CheckedScript(input);
    for (const ScriptStatement& statement : SplitSqlScript(script)) {
        try {
            RunStatement(database, statement.text, out);
        } catch (const std::exception& e) {
            throw HostError("line " + std::to_string(statement.line) + ": " + e.what());
        }
    }
    return 0;
}

}  // namespace

std::vector<ScriptStatement> SplitSqlScript(std::string_view script)
{
    const std::vector<ScannedLine> lines = ScanLines(script);
    const bool bySemicolon = std::any_of(lines.begin(), lines.end(), [](const ScannedLine& l) { return l.semicolon; });
    std::vector<ScriptStatement> statements;
    ScriptStatement current;
    bool open = false;  // current holds a statement begun and not finished
    bool block = false, blockBegun = false;
    int nesting = 0;
    auto finish = [&](std::string_view last) {
        current.text += last;
        const std::string_view text = TrimRight(current.text);
        if (!text.empty()) statements.push_back({current.line, std::string(text)});
        open = false;
    };
    for (const ScannedLine& line : lines) {
        if (!open) {
            if (line.blank) continue;
            current = ScriptStatement{line.number, {}};
            open = true;
            block = IsBlockStart(line);
            blockBegun = false;
            nesting = 0;
        }
        nesting += NestingChange(line.words);
        blockBegun = blockBegun || std::find(line.words.begin(), line.words.end(), "BEGIN") != line.words.end();
        const bool blockDone = blockBegun && nesting <= 0;
        if (line.endsOpen || (bySemicolon && !(line.semicolon && (!block || blockDone)))) {
            current.text.append(line.text).append("\n");
            continue;
        }
        finish(block || !line.semicolon ? line.text : line.text.substr(0, *line.semicolon));
    }
    if (open) finish({});
    return statements;
}

int SqlCommand(const CommandArguments& args, CommandOutput& output)
{
    HostSession session(args.placed[0]);
    db::Database database("Data_Base");
    database.AttachHandle(session.Handle());
    if (args.placed.size() == 1) return RunScript(database, output.in, output.out);
    RunStatement(database, args.placed[1], output.out);
    return 0;
}

}  // namespace vorda::host
