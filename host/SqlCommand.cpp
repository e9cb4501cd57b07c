#include "host/SqlCommand.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "host/DateColumns.h"
#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/ResultTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/OracleAdapter.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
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

// The engine decides: a SELECT, VALUES, a PRAGMA that reports, an INSERT ... RETURNING.
bool ReturnsRows(sqlite3* db, const db::Translation& translation)
{
    if (translation.statements.empty()) return false;
    const db::Statement probe(db, translation.statements.back());
    return sqlite3_column_count(probe.Get()) > 0;
}

// The query's fields named as it names them: in capitals, a repeated name with a suffix.
std::vector<std::string> FieldNames(sqlite3* db, const db::Translation& translation)
{
    const db::Statement probe(db, translation.statements.back());
    std::vector<std::string> names;
    std::unordered_set<std::string> taken;
    for (int c = 0; c < sqlite3_column_count(probe.Get()); ++c) {
        const std::string base = text::AsciiUpper(sqlite3_column_name(probe.Get(), c));
        std::string name = base;
        for (int n = 1; taken.contains(name); ++n) name = base + "_" + std::to_string(n);
        taken.insert(name);
        names.push_back(name);
    }
    return names;
}

// An expression that is a date (SYSDATE, TRUNC(SYSDATE) ...) prints as a date, as a table's
// DATE column does, not as the day number that the engine keeps.
void DeclareDateColumns(db::Query& query, sqlite3* db, const std::string& statement, const db::Translation& translation)
{
    const std::vector<bool> dates = DateColumns(statement);
    if (std::find(dates.begin(), dates.end(), true) == dates.end()) return;
    const std::vector<std::string> names = FieldNames(db, translation);
    if (names.size() != dates.size()) return;  // a * in the list: the items are not the columns
    for (std::size_t c = 0; c < names.size(); ++c)
        if (dates[c]) query.DeclareFieldType(names[c], db::FieldType::DateTime);
}

ResultTable RowsOf(db::Query& query)
{
    ResultTable table;
    for (std::size_t i = 0; i < query.FieldCount(); ++i) table.columns.push_back(query.Fields(i).FieldName());
    for (query.First(); !query.Eof(); query.Next()) {
        std::vector<std::string> row;
        for (std::size_t i = 0; i < query.FieldCount(); ++i) row.push_back(query.Fields(i).AsString());
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Runs one statement in a transaction of its own; gives what it shows, once it is committed.
std::string RunStatement(db::Database& database, const std::string& statement)
{
    // A copy: the adapter's cache entry may be reused by the query's own translation.
    const db::Translation translation = db::TranslateOracle(statement);
    RefuseTransactionControl(statement, translation);
    db::Query query(&database);
    query.SQL.SetText(statement);
    std::ostringstream shown;
    // A failed commit that the engine has undone already leaves nothing to roll back, and the
    // commit's own error is the one reported.
    db::Transaction transaction(database.Handle());
    // A block is a series of procedure calls: what they return is not the block's result.
    if (!IsBlock(statement) && ReturnsRows(database.Handle(), translation)) {
        DeclareDateColumns(query, database.Handle(), statement, translation);
        query.Open();
        RowsOf(query).Print(shown);
        query.Close();
    } else {
        query.ExecSQL();
        if (IsBlock(statement))
            shown << "PL/SQL procedure successfully completed.\n";
        else
            shown << query.RowsAffected() << (query.RowsAffected() == 1 ? " row" : " rows") << " affected\n";
    }
    transaction.Commit();
    return shown.str();
}

int RunScript(db::Database& database, std::istream& in, std::ostream& out)
{
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const ScriptStatement& statement : SplitSqlScript(script)) {
        try {
            out << RunStatement(database, statement.text) << std::flush;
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
    std::optional<ScriptStatement> current;
    bool block = false, blockBegun = false;
    int nesting = 0;
    auto finish = [&](std::string_view last) {
        current->text += last;
        const std::string_view text = TrimRight(current->text);
        if (!text.empty()) statements.push_back({current->line, std::string(text)});
        current.reset();
    };
    for (const ScannedLine& line : lines) {
        if (!current) {
            if (line.blank) continue;
            current = ScriptStatement{line.number, {}};
            block = IsBlockStart(line);
            blockBegun = false;
            nesting = 0;
        }
        nesting += NestingChange(line.words);
        blockBegun = blockBegun || std::find(line.words.begin(), line.words.end(), "BEGIN") != line.words.end();
        const bool blockDone = blockBegun && nesting <= 0;
        if (line.endsOpen || (bySemicolon && !(line.semicolon && (!block || blockDone)))) {
            current->text.append(line.text).append("\n");
            continue;
        }
        finish(block || !line.semicolon ? line.text : line.text.substr(0, *line.semicolon));
    }
    if (current) finish({});
    return statements;
}

int SqlCommand(const CommandArguments& args, CommandOutput& output)
{
    HostSession session(args.placed[0]);
    db::Database database("Data_Base");
    database.AttachHandle(session.Handle());
    if (args.placed.size() == 1) return RunScript(database, output.in, output.out);
    output.out << RunStatement(database, args.placed[1]);
    return 0;
}

}  // namespace vorda::host
