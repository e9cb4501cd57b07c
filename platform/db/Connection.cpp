#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/JournalMode.h"
#include "platform/db/LockWait.h"
#include "platform/db/Transaction.h"
#include "platform/db/oracle/ColumnConversions.h"
#include "platform/db/oracle/ConstraintFailures.h"
#include "platform/db/oracle/Nls.h"
#include "platform/db/oracle/OracleFormat.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/db/oracle/StatementSecrets.h"
#include "platform/db/oracle/StoredValues.h"
#include "platform/text/Utf8.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace vorda::db {

namespace {

std::atomic<BeforeClose> beforeClose{nullptr};

// SQLite counts every allocation under one global lock, for sqlite3_memory_used() and a soft heap
// limit, which nothing here asks for: without the count, each row read and each function's result
// takes no lock. Set as the library loads, before SQLite starts (later it would be refused).
const bool kAllocationsUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

std::string FailureText(sqlite3* db, int rc);

// The one statement of `text` (`original` before its conversions), prepared.
sqlite3_stmt* PrepareOne(sqlite3* db, std::string_view text, std::string_view original)
{
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &stmt, &tail);
    // The engine's message may quote a word of the statement: a password typed bare.
    if (rc != SQLITE_OK) throw DbError(MaskStatementSecrets(FailureText(db, rc), original));
    if (!stmt) throw DbError("The statement text is empty");
    // A second statement in the same text would silently not run.
    const char* end = text.data() + text.size();
    if (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        const int tailRc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, nullptr);
        if (next || tailRc != SQLITE_OK) {
            sqlite3_finalize(next);
            sqlite3_finalize(stmt);
            throw DbError(
                MaskStatementSecrets("The text holds more than one statement: " + std::string(original), original));
        }
    }
    return stmt;
}

using StatementHandle = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The connection's message for its last failure, rc; a lock that stayed held is told in full.
std::string FailureText(sqlite3* db, int rc)
{
    // A host function's statement that found the lock held has told its wait already.
    if ((rc & 0xFF) == SQLITE_BUSY && !(db && TellsOfALock(sqlite3_errmsg(db)))) return LockedMessage(db, rc);
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (message.empty() || message == "not an error") message = sqlite3_errstr(rc);
    return message;
}

// The URI that opens a file as immutable: its path, with the characters a URI gives a meaning
// to written as escapes.
std::string ImmutableUri(const std::string& file)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : file) {
        if (c == '%' || c == '?' || c == '#')
            uri += {'%', kHex[static_cast<unsigned char>(c) >> 4], kHex[c & 0xF]};
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

void CheckBound(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK) ThrowSqliteError(db, rc);
}

// A number bound for a parameter kept to the column: checked against it, and the number rounded
// to the column's scale when that changes it (nothing: bind it as it came).
template <class Number>
std::optional<double> KeptNumber(Number value, const StoredColumn& column)
{
    const auto number = static_cast<double>(value);
    if (column.as == StoredAs::Number) {
        const double kept = StoredNumber(number, column.precision, column.scale, column.shownName);
        if (kept != number) return kept;
    } else if (column.as == StoredAs::Date) {
        oracle_format::CheckedDate(number);
    } else {
        CheckStoredNumberText(value, column.length, column.shownName);
    }
    return std::nullopt;
}

// The failure rc of the statement's step, in the server's words and with no secret of it; the
// statement is reset for its next use (its error text stays on the handle until then).
[[noreturn]] void ThrowStepFailure(sqlite3* db, sqlite3_stmt* stmt, int rc)
{
    std::string message = FailureText(db, rc);
    sqlite3_reset(stmt);
    throw DbError(MaskStatementSecrets(ConstraintFailureText(db, stmt, rc, std::move(message)), sqlite3_sql(stmt)));
}

void RunToTheEnd(sqlite3* db, sqlite3_stmt* stmt)
{
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) ThrowStepFailure(db, stmt, rc);
}

}  // namespace

void SetBeforeClose(BeforeClose routine)
{
    beforeClose = routine;
}

void ThrowSqliteError(sqlite3* db, int rc)
{
    throw DbError(FailureText(db, rc));
}

void EnsureOracleFunctions(sqlite3* db)
{
    if (!OracleFunctionsRegistered(db)) RegisterOracleFunctions(db);
}

Connection Connection::Open(const std::string& file, const OpenOptions& options)
{
    sqlite3* db = nullptr;
    const bool inMemory = file.empty() || file == ":memory:" || file.find("mode=memory") != std::string::npos;
    const bool readOnly = !inMemory && !file.starts_with("file:") && ::access(file.c_str(), F_OK) == 0 &&
                          ::access(file.c_str(), W_OK) != 0;
    const bool immutable = readOnly && HowAReaderOpens(file) == ReaderOpening::Immutable;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI |
                      (!readOnly && (options.createIfMissing || inMemory) ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(immutable ? ImmutableUri(file).c_str() : file.c_str(), &db, flags, nullptr);
    Connection connection(db, true);  // closes the handle if anything below fails
    if (rc != SQLITE_OK) {
        const std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        throw DbError("Cannot open the database " + file + ": " + reason);
    }
    sqlite3_extended_result_codes(db, 1);
    // The options' default wait stands for the process's (LockWait.h), which the host sets from
    // its setting, so that a plug-in's connection waits as long as the host's.
    const int wait = options.busyTimeoutMs == kBusyTimeoutMs ? LockWaitMs() : options.busyTimeoutMs;
    WaitForLocks(db, wait);
    // A file the user may not write keeps the journal its owner gave it.
    if (options.walMode && !inMemory && !readOnly) EnsureWalJournal(db, wait);
    connection.Execute(options.foreignKeys ? "PRAGMA foreign_keys=ON" : "PRAGMA foreign_keys=OFF");
    EnsureOracleFunctions(db);
    return connection;
}

ConnectionLock::ConnectionLock(sqlite3* db) : mutex_(sqlite3_db_mutex(db))
{
    sqlite3_mutex_enter(mutex_);
}

ConnectionLock::~ConnectionLock()
{
    sqlite3_mutex_leave(mutex_);
}

Connection Connection::Attach(sqlite3* handle)
{
    if (!handle) throw DbError("Invalid database handle");
    EnsureOracleFunctions(handle);
    return Connection(handle, false);
}

Connection::Connection(Connection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), owned_(std::exchange(other.owned_, false))
{}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
        owned_ = std::exchange(other.owned_, false);
    }
    return *this;
}

Connection::~Connection()
{
    Close();
}

void Connection::Close()
{
    if (db_ && owned_) {
        if (const BeforeClose routine = beforeClose) routine(db_);
        sqlite3_close_v2(db_);
    }
    db_ = nullptr;
    owned_ = false;
}

void Connection::Execute(std::string_view sql) const
{
    db::Execute(db_, sql);
}

bool Connection::InTransaction() const
{
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

Statement::Statement(sqlite3* db, std::string_view sql, Dialect dialect) : db_(db)
{
    ConvertedText converted = ConvertedStatement(db, sql, dialect);
    stmt_ = PrepareOne(db, converted.text ? std::string_view(*converted.text) : sql, sql);
    if (converted.bound.empty()) return;
    const ColumnCache* cache = ColumnCacheOf(db);
    boundColumns_.assign(static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt_)), nullptr);
    for (const BoundParameter& parameter : converted.bound)
        if (const int index = sqlite3_bind_parameter_index(stmt_, parameter.name.c_str()); index > 0)
            boundColumns_[static_cast<std::size_t>(index - 1)] =
                &cache->checked[static_cast<std::size_t>(parameter.check)];
    nls_ = &NlsOf(db);
}

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      stmt_(std::exchange(other.stmt_, nullptr)),
      boundColumns_(std::move(other.boundColumns_)),
      nls_(std::exchange(other.nls_, nullptr))
{}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        boundColumns_ = std::move(other.boundColumns_);
        nls_ = std::exchange(other.nls_, nullptr);
    }
    return *this;
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

const StoredColumn* Statement::ColumnOf(int index) const
{
    const auto at = static_cast<std::size_t>(index - 1);
    return at < boundColumns_.size() ? boundColumns_[at] : nullptr;
}

// The checks are those of the conversions' calls (vorda_stored_number, vorda_stored_date,
// vorda_stored_text), made on the value itself: a value the column keeps is bound as it came.
Statement& Statement::Bind(int index, std::string_view text)
{
    const StoredColumn* column = ColumnOf(index);
    if (column && column->as == StoredAs::Text)
        CheckStoredText(text, column->length, column->shownName);
    else if (column && text.empty())
        return BindNull(index);  // Oracle has no empty text: NULL, not a number or a date
    else if (column)
        return BindConvertedText(index, text, *column);
    CheckBound(db_, sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

// A text written into a NUMBER or DATE column, converted under the session's NLS settings as
// Oracle converts it implicitly.
Statement& Statement::BindConvertedText(int index, std::string_view text, const StoredColumn& column)
{
    double value = 0;
    {
        const ConnectionLock lock(db_);  // the session's settings change under it
        value = column.as == StoredAs::Date ? oracle_format::ParseDate(text, nls_->dateFormat, ServerClock())
                                            : oracle_format::TextToNumber(text, *nls_);
    }
    if (column.as == StoredAs::Number)
        return BindStoredNumber(index, StoredNumber(value, column.precision, column.scale, column.shownName));
    CheckBound(db_, sqlite3_bind_double(stmt_, index, oracle_format::CheckedDate(value)));
    return *this;
}

// A number rounded to its column, bound as the conversion gives it: a whole one as an integer.
Statement& Statement::BindStoredNumber(int index, double kept)
{
    if (kept == std::trunc(kept) && std::fabs(kept) < 9.0e15)
        CheckBound(db_, sqlite3_bind_int64(stmt_, index, static_cast<sqlite3_int64>(kept)));
    else
        CheckBound(db_, sqlite3_bind_double(stmt_, index, kept));
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    if (const StoredColumn* column = ColumnOf(index))
        if (const std::optional<double> kept = KeptNumber(value, *column)) return BindStoredNumber(index, *kept);
    CheckBound(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::Bind(int index, double value)
{
    // SQLite binds a NaN as NULL, which every column takes.
    if (const StoredColumn* column = ColumnOf(index); column && !std::isnan(value))
        if (const std::optional<double> kept = KeptNumber(value, *column)) return BindStoredNumber(index, *kept);
    CheckBound(db_, sqlite3_bind_double(stmt_, index, value));
    return *this;
}

Statement& Statement::BindNull(int index)
{
    CheckBound(db_, sqlite3_bind_null(stmt_, index));
    return *this;
}

Statement& Statement::BindValue(int index, const Variant& value)
{
    if (value.IsNull() || (value.IsText() && value.Text().empty())) return BindNull(index);
    if (value.IsText()) return Bind(index, std::string_view(value.Text()));
    if (value.Type() == VarType::Boolean) return Bind(index, value.AsBoolean() ? 1 : 0);
    if (value.IsInteger()) return Bind(index, value.AsInt64());
    return Bind(index, value.AsFloat());
}

Statement& Statement::BindBlob(int index, std::string_view bytes)
{
    if (bytes.empty()) return BindNull(index);
    CheckBound(db_, sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::BindInOrder(std::initializer_list<std::pair<const char*, Variant>> values)
{
    if (static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt_)) != values.size())
        throw std::logic_error(std::string("Parâmetros em número diferente dos valores: ") + sqlite3_sql(stmt_));
    int position = 0;
    for (const auto& [name, value] : values) {
        const char* parameter = sqlite3_bind_parameter_name(stmt_, ++position);
        if (!parameter || !text::EqualsIgnoringAsciiCase(parameter + 1, name))
            throw std::logic_error(std::string("Valor fora do lugar do seu parâmetro: ") + name);
        BindValue(position, value);
    }
    return *this;
}

bool Statement::Step()
{
    if (!sqlite3_stmt_busy(stmt_)) TakeBackTheWriteLock(db_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    ThrowStepFailure(db_, stmt_, rc);
}

void Statement::Run()
{
    while (Step()) {}
}

void Statement::Reset()
{
    sqlite3_reset(stmt_);
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t Statement::Int(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double Statement::Real(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

std::string Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const
{
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

std::string Statement::ColumnText(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(stmt_, column));
        case SQLITE_FLOAT:
            return Variant::Double(sqlite3_column_double(stmt_, column)).AsString();
        default:
            return Text(column);
    }
}

void Execute(sqlite3* db, std::string_view sql)
{
    if (!db) throw DbError("Database is not connected");
    TakeBackTheWriteLock(db);
    const char* end = sql.data() + sql.size();
    for (const char* next = sql.data(); next < end;) {
        const char* from = next;
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db, from, static_cast<int>(end - from), &raw, &next);
        if (rc != SQLITE_OK)
            throw DbError(MaskStatementSecrets(FailureText(db, rc),
                                               std::string_view(from, static_cast<std::size_t>(end - from))));
        if (!raw) continue;  // blanks or a comment
        StatementHandle statement(raw, sqlite3_finalize);
        const std::string_view one(from, static_cast<std::size_t>(next - from));
        // A script binds nothing: its parameters, if any, are NULL, which every column takes.
        if (const ConvertedText converted = ConvertedStatement(db, one); converted.text)
            statement.reset(PrepareOne(db, *converted.text, one));
        RunToTheEnd(db, statement.get());
    }
}

bool TableExists(sqlite3* db, std::string_view name)
{
    // A table is found in the schema the connection holds in memory, by its hash; the schema
    // table's rows are read (all of them, a few hundred in a host database) only for a view or
    // a name that is none.
    const std::string table(name);
    if (table.find('\0') == std::string::npos &&
        sqlite3_table_column_metadata(db, "main", table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr) == SQLITE_OK)
        return true;
    Statement query(db, "SELECT 1 FROM sqlite_schema WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
    query.Bind(1, name);
    return query.Step();
}

std::string QuoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace vorda::db
