#include "platform/db/Query.h"

#include "platform/db/oracle/StatementSecrets.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/db/WorkProgress.h"
#include "platform/db/datasets/UpdateSQL.h"
#include "platform/db/oracle/OracleAdapter.h"
#include "platform/db/oracle/StoredValues.h"
#include "platform/text/Interned.h"
#include "platform/text/Utf8.h"

#include <sqlite3.h>
#include <unordered_set>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <unordered_map>

namespace vorda::db {
namespace {

std::string Unquoted(std::string_view name)
{
    std::string out;
    for (char c : name)
        if (c != '"') out += c;
    return out;
}

// A statement that ends or starts a transaction by itself cannot run inside our savepoint.
bool IsTransactionControl(std::string_view sql)
{
    while (!sql.empty() && (sql.front() == ' ' || sql.front() == '\t' || sql.front() == '\r' || sql.front() == '\n'))
        sql.remove_prefix(1);
    for (const char* word : {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"})
        if (text::StartsWithIgnoringAsciiCase(sql, word)) return true;
    return false;
}

// A block's COMMIT, as on the server: the work of the connection's transaction so far becomes
// permanent, whoever began it, and the work after it runs in a new transaction that the owner
// ends as it would have ended the first. Without a transaction, the block's statements before
// the COMMIT have committed by themselves.
void CommitConnection(sqlite3* db)
{
    if (sqlite3_get_autocommit(db)) return;
    Execute(db, "COMMIT");
    Execute(db, "BEGIN IMMEDIATE");
}

Variant IntegerCell(std::int64_t v, FieldType type)
{
    if (type == FieldType::Integer && v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max())
        return Variant::Integer(static_cast<std::int32_t>(v));
    if ((type == FieldType::SmallInt || type == FieldType::ShortInt) && v >= std::numeric_limits<std::int16_t>::min() &&
        v <= std::numeric_limits<std::int16_t>::max())
        return Variant::SmallInt(static_cast<std::int16_t>(v));
    return Variant::Int64(v);
}

// One column of the current result row as a value of the field's type. The protected value of
// the column is read once: the sqlite3_value calls do not take the connection's mutex again.
Variant ReadColumn(sqlite3_stmt* stmt, int column, FieldType type, TextArena& texts)
{
    sqlite3_value* value = sqlite3_column_value(stmt, column);
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return Variant();
        case SQLITE_INTEGER: {
            const std::int64_t v = sqlite3_value_int64(value);
            switch (type) {
                case FieldType::Float:
                    return Variant::Double(static_cast<double>(v));
                case FieldType::DateTime:
                    return Variant::DateTime(static_cast<double>(v));
                case FieldType::Unknown:
                    return Variant::Int64(v);
                case FieldType::ShortInt:
                case FieldType::SmallInt:
                case FieldType::Integer:
                case FieldType::LargeInt:
                    return IntegerCell(v, type);
                default:
                    return ConvertToFieldType(Variant::Int64(v), type);
            }
        }
        case SQLITE_FLOAT: {
            const double v = FiniteNumber(sqlite3_value_double(value));
            switch (type) {
                case FieldType::DateTime:
                    return Variant::DateTime(v);
                case FieldType::ShortInt:
                case FieldType::SmallInt:
                case FieldType::Integer:
                case FieldType::LargeInt:
                    // A fraction in an integer column is kept rather than rounded away.
                    if (v == std::trunc(v) && std::fabs(v) < 9.2e18)
                        return IntegerCell(static_cast<std::int64_t>(v), type);
                    return Variant::Double(v);
                case FieldType::Float:
                case FieldType::Unknown:
                    return Variant::Double(v);
                default:
                    return ConvertToFieldType(Variant::Double(v), type);
            }
        }
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
            return texts.AnsiString(
                std::string_view(data ? data : "", static_cast<std::size_t>(sqlite3_value_bytes(value))));
        }
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return texts.String(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))));
        }
    }
}

std::size_t Utf8Length(std::string_view s)
{
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

const char* KindName(UpdateKind kind)
{
    switch (kind) {
        case UpdateKind::Insert:
            return "insert";
        case UpdateKind::Modify:
            return "modify";
        case UpdateKind::Delete:
            return "delete";
    }
    return "";
}

bool Differs(const Variant& a, const Variant& b)
{
    if (a.IsNull() || b.IsNull()) return a.IsNull() != b.IsNull();
    return a.Type() != b.Type() ? !(a == b) : a.Compare(b) != 0;
}

}  // namespace

Query::Query(Database* database)
{
    SQL.OnChange = [this] { SqlChanged(); };
    SetDatabase(database);
}

Query::Query(Session& session, std::string databaseName) : session_(&session), databaseName_(std::move(databaseName))
{
    SQL.OnChange = [this] { SqlChanged(); };
}

Query::~Query()
{
    ParkStatements();
    statements_.clear();
    if (database_) database_->RemoveQuery(this);
}

struct Query::Parked : ParkedStatements {
    std::vector<PreparedStatement> statements;
    std::map<std::string, std::pair<FieldType, int>> declaredTypes;
    std::vector<std::unique_ptr<Field>> fields;  // the data fields, for the next query's
};

void Query::ParkStatements()
{
    if (statements_.empty() || !database_ || preparedOn_ != database_->Handle()) return;
    auto parked = std::make_unique<Parked>();
    for (PreparedStatement& p : statements_) {
        sqlite3_reset(p.statement.Get());
        sqlite3_clear_bindings(p.statement.Get());
    }
    parked->statements = std::move(statements_);
    parked->declaredTypes = declaredTypes_;
    parked->fields = TakeDataFields();
    database_->Park(sqlText_, std::move(parked));
}

// The statements another query of the same text let go of on this connection, with their
// descriptions unless they were described with other declared types.
bool Query::TakeParkedStatements(sqlite3* db)
{
    std::unique_ptr<ParkedStatements> taken = database_->TakeParked(sqlText_);
    if (!taken) return false;
    auto& parked = static_cast<Parked&>(*taken);
    if (parked.statements.empty() || sqlite3_db_handle(parked.statements.front().statement.Get()) != db) return false;
    statements_ = std::move(parked.statements);
    for (PreparedStatement& p : statements_) {
        BindByName(p);
        if (parked.declaredTypes != declaredTypes_) p.describedAtPreparation = -1;
    }
    KeepSpareFields(std::move(parked.fields));
    return true;
}

void Query::BindByName(PreparedStatement& prepared)
{
    prepared.binds.clear();
    sqlite3_stmt* stmt = prepared.statement.Get();
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt, i);
        if (!name) throw DbError("The statement has an unnamed parameter: " + std::string(sqlite3_sql(stmt)));
        const Param& param = Params.ParamByName(name + 1);
        prepared.binds.push_back(static_cast<std::size_t>(&param - &Params[0]));
    }
}

void Query::SetDatabase(Database* database)
{
    if (database == database_) return;
    Close();
    Unprepare();
    if (database_) database_->RemoveQuery(this);
    database_ = database;
    if (database_) database_->AddQuery(this);
}

void Query::SetDatabaseName(Session& session, std::string databaseName)
{
    SetDatabase(nullptr);
    session_ = &session;
    databaseName_ = std::move(databaseName);
}

Database* Query::GetDatabase() const
{
    return database_;
}

Database& Query::ResolveDatabase()
{
    if (!database_ && session_) SetDatabase(&session_->DatabaseByName(databaseName_));
    if (!database_) throw DbError("Query " + Name + " has no database");
    if (!database_->Connected()) database_->Open();
    return *database_;
}

sqlite3* Query::Db()
{
    return ResolveDatabase().Handle();
}

void Query::SqlChanged()
{
    Close();
    Unprepare();
    sqlText_ = SQL.Text();
    ParamList fresh;
    for (const std::string& name : ParseParamNames(sqlText_)) fresh.Add(name);
    fresh.AssignValues(Params);
    Params = std::move(fresh);
}

void Query::DeclareFieldType(std::string name, FieldType type, int size)
{
    declaredTypes_[text::AsciiUpper(name)] = {type, size};
    for (PreparedStatement& prepared : statements_) prepared.describedAtPreparation = -1;
}

void Query::Prepare()
{
    sqlite3* db = Db();
    if (!statements_.empty() && preparedOn_ == db) return;
    Unprepare();
    const Translation& translation = TranslateOracle(sqlText_);
    if (translation.statements.empty() && translation.commits.empty())
        throw DbError("Query " + Name + " has no statement");
    if (!TakeParkedStatements(db)) {
        std::vector<PreparedStatement> prepared;
        for (const std::string& text : translation.statements) {
            PreparedStatement p{Statement(db, text, Dialect::Oracle)};
            BindByName(p);
            prepared.push_back(std::move(p));
        }
        statements_ = std::move(prepared);
    }
    returnsRows_ = translation.returnsRows;
    block_ = translation.block;
    commits_ = translation.commits;
    // One statement is all or nothing by itself: SQLite undoes a failing statement whole, the
    // work of its triggers included, as the server does. A statement that begins or ends a
    // transaction cannot run inside a savepoint.
    runsInSavepoint_ =
        statements_.size() > 1 && std::none_of(statements_.begin(), statements_.end(), [](const PreparedStatement& p) {
            return IsTransactionControl(sqlite3_sql(p.statement.Get()));
        });
    preparedOn_ = db;
}

void Query::Unprepare()
{
    forwardStatement_ = nullptr;
    statements_.clear();
    preparedOn_ = nullptr;
}

void Query::BindParams(PreparedStatement& prepared)
{
    Statement& statement = prepared.statement;
    statement.Reset();
    // Every parameter is bound below (or the run fails): the earlier values need no clearing.
    for (std::size_t i = 0; i < prepared.binds.size(); ++i) {
        const Param& param = Params[prepared.binds[i]];
        if (!param.Bound()) throw DbError("No value for parameter '" + param.Name() + "'");
        if (param.IsBlob())
            statement.BindBlob(static_cast<int>(i + 1), param.Value().Text());
        else
            statement.BindValue(static_cast<int>(i + 1), param.Value());
    }
}

void Query::ExecSQL()
{
    Prepare();
    rowsAffected_ = 0;
    std::size_t next = 0;
    for (const std::size_t commit : commits_) {
        RunStatements(next, commit);
        CommitConnection(preparedOn_);
        next = commit;
    }
    RunStatements(next, statements_.size());
}

void Query::RunStatements(std::size_t from, std::size_t to)
{
    sqlite3* db = preparedOn_;
    // The run takes the write lock before its first statement, waiting its turn: a procedure that
    // writes after its call began to read, or a write after a read of the same run, would find the
    // lock held and fail at once, since SQLite lets no transaction that has read wait for it.
    std::optional<Savepoint> savepoint;
    if ((runsInSavepoint_ && to - from > 1) || (block_ && to > from)) savepoint.emplace(db, Savepoint::ForWriting{});
    for (std::size_t i = from; i < to; ++i) {
        PreparedStatement& p = statements_[i];
        BindParams(p);
        while (p.statement.Step()) {}
        if (sqlite3_column_count(p.statement.Get()) == 0 && !sqlite3_stmt_readonly(p.statement.Get()))
            rowsAffected_ += sqlite3_changes(db);
        p.statement.Reset();
    }
    if (savepoint) savepoint->Release();
}

void Query::OpenCursor()
{
    Prepare();
    if (statements_.empty() || !commits_.empty())
        throw DbError("Query " + Name + " returns no rows: its statement is run with ExecSQL");
    PreparedStatement& last = statements_.back();
    if (sqlite3_column_count(last.statement.Get()) == 0)
        throw DbError("Query " + Name + " returns no rows: its statement is run with ExecSQL");
    std::optional<Savepoint> savepoint;
    if (runsInSavepoint_) savepoint.emplace(preparedOn_);
    for (std::size_t i = 0; i + 1 < statements_.size(); ++i) {
        BindParams(statements_[i]);
        while (statements_[i].statement.Step()) {}
        statements_[i].statement.Reset();
    }
    BindParams(last);
    bool row = false;
    try {
        // The first step prepares the statement again if the schema changed since: only then
        // are its columns the ones to describe.
        row = last.statement.Step();
        DefineColumns(DescribeColumns(last));
        FetchRows(last.statement, row);
    } catch (...) {
        last.statement.Reset();
        throw;
    }
    if (UniDirectional && row)
        forwardStatement_ = &last.statement;
    else
        last.statement.Reset();
    if (savepoint) savepoint->Release();
    // The next rows read forward take the types of the first: an expression column's numbers are
    // read as floating-point numbers once the first row typed it so, its other values as they come.
    forwardTypes_.clear();
    for (std::size_t c = 0; UniDirectional && c < DataColumnCount(); ++c)
        forwardTypes_.push_back(IsExpressionColumn(Fields(c)) ? FieldType::Unknown : Fields(c).DataType());
    TypeExpressionColumns();
    for (std::size_t c = 0; c < forwardTypes_.size(); ++c)
        if (forwardTypes_[c] == FieldType::Unknown && Fields(c).DataType() == FieldType::Float)
            forwardTypes_[c] = FieldType::Float;
}

void Query::CloseCursor()
{
    if (forwardStatement_) forwardStatement_->Reset();
    forwardStatement_ = nullptr;
}

bool Query::FetchNextRecord()
{
    if (!forwardStatement_) return false;
    if (!forwardStatement_->Step()) {
        CloseCursor();
        return false;
    }
    const ConnectionLock lock(preparedOn_);
    ReadRow(forwardStatement_->Get(), ReplaceRecord(), forwardTypes_);
    return true;
}

// The names, origins and types of the columns, described once per preparation of the statement
// and typed again by the database's type mapping when that changed since.
const std::vector<DataSet::ColumnDef>& Query::DescribeColumns(PreparedStatement& prepared) const
{
    const int preparation = sqlite3_stmt_status(prepared.statement.Get(), SQLITE_STMTSTATUS_REPREPARE, 0);
    if (prepared.describedAtPreparation != preparation) {
        prepared.described = DescribeColumnsUncached(prepared.statement);
        prepared.describedAtPreparation = preparation;
        prepared.columns.clear();
        for (const DescribedColumn& d : prepared.described) prepared.columns.push_back(d.column);
        prepared.typeMapping = 0;
    }
    const TypeMapping* map = database_ && database_->TypeMap ? &database_->TypeMap : nullptr;
    const std::uint64_t mapping = map ? map->Generation() : 0;
    if (prepared.typeMapping == mapping) return prepared.columns;
    for (std::size_t c = 0; c < prepared.described.size(); ++c) {
        const DescribedColumn& d = prepared.described[c];
        ColumnDef& column = prepared.columns[c];
        column.type = d.column.type;
        column.size = d.column.size;
        if (!map || d.typeDeclared) continue;
        if (const FieldType mapped = (*map)(d.declared); mapped != FieldType::Unknown) {
            column.type = mapped;
            column.size = mapped == FieldType::String && d.declared.precision > 0 ? d.declared.precision : 0;
        }
    }
    prepared.typeMapping = mapping;
    return prepared.columns;
}

std::vector<Query::DescribedColumn> Query::DescribeColumnsUncached(Statement& statement) const
{
    sqlite3_stmt* stmt = statement.Get();
    // The quoted names of the statement, gathered once: a wide statement has hundreds of columns.
    const std::string& oracleText = sqlText_;
    std::unordered_set<std::string> quoted;
    for (std::size_t open = oracleText.find('"'); open != std::string::npos;) {
        const std::size_t close = oracleText.find('"', open + 1);
        if (close == std::string::npos) break;
        quoted.insert(oracleText.substr(open + 1, close - open - 1));
        open = oracleText.find('"', close + 1);
    }
    // A column named after a call with a password (vorda_logon('U', 'P')) shows it masked.
    const std::vector<std::string> secrets = StatementSecrets(oracleText);
    std::vector<DescribedColumn> columns;
    std::unordered_set<std::string> taken;  // the names given so far, in capitals
    const int count = sqlite3_column_count(stmt);
    for (int c = 0; c < count; ++c) {
        DescribedColumn described;
        ColumnDef& column = described.column;
        column.name = sqlite3_column_name(stmt, c);
        // The server gives unquoted names in capitals; a quoted alias keeps its case.
        if (!quoted.contains(column.name)) column.name = text::AsciiUpper(column.name);
        if (!secrets.empty()) column.name = MaskSecrets(column.name, secrets);
        // A repeated name gets a suffix, so that every field can be found by its name.
        const std::string base = column.name;
        for (int n = 1; taken.contains(text::AsciiUpper(column.name)); ++n)
            column.name = base + "_" + std::to_string(n);
        taken.insert(text::AsciiUpper(column.name));
        if (const char* table = sqlite3_column_table_name(stmt, c)) column.originTable = &text::Interned(table);
        if (const char* origin = sqlite3_column_origin_name(stmt, c)) column.originColumn = &text::Interned(origin);
        const char* declared = sqlite3_column_decltype(stmt, c);
        described.declared = ParseDeclaredType(declared ? declared : "");
        if (const auto it = declaredTypes_.find(text::AsciiUpper(column.name)); it != declaredTypes_.end()) {
            column.type = it->second.first;
            column.size = it->second.second;
            described.typeDeclared = true;
        } else {
            column.type = DefaultFieldType(described.declared);
            if (column.type == FieldType::String && described.declared.precision > 0)
                column.size = described.declared.precision;
        }
        columns.push_back(std::move(described));
    }
    return columns;
}

void Query::FetchRows(Statement& statement, bool row)
{
    sqlite3_stmt* stmt = statement.Get();
    const int count = static_cast<int>(DataColumnCount());
    std::vector<FieldType> types;
    for (int c = 0; c < count; ++c) types.push_back(Fields(static_cast<std::size_t>(c)).DataType());
    const ConnectionLock lock(sqlite3_db_handle(stmt));
    for (; row; row = UniDirectional ? false : statement.Step()) {
        ReadRow(stmt, AddRow(), types);
        WorkProgress::RowsFetched(sqlite3_db_handle(stmt), 1);
    }
}

void Query::ReadRow(sqlite3_stmt* stmt, Variant* values, const std::vector<FieldType>& types)
{
    TextArena& texts = RowTexts();
    // The new row's values are nulls: each is replaced by the column's value built in place.
    for (std::size_t c = 0; c < types.size(); ++c) {
        values[c].~Variant();
        new (&values[c]) Variant(ReadColumn(stmt, static_cast<int>(c), types[c], texts));
    }
}

bool Query::IsExpressionColumn(const Field& field)
{
    return field.DataType() == FieldType::Unknown || (field.DataType() == FieldType::String && field.Size() == 0);
}

// An expression column has no declared type; its values decide, as the server types an
// expression: numbers are floating-point numbers, text is text.
void Query::TypeExpressionColumns()
{
    for (std::size_t c = 0; c < DataColumnCount(); ++c) {
        Field& field = Fields(c);
        if (!IsExpressionColumn(field)) continue;
        FieldType type = field.DataType() == FieldType::String ? FieldType::String : FieldType::Unknown;
        std::size_t longest = 0;
        for (std::size_t r = 0; r < StoredRecordCount(); ++r) {
            const Variant& cell = RowValues(r)[c];
            if (cell.IsNull()) continue;
            if (type == FieldType::Unknown)
                type = cell.IsText()                        ? FieldType::String
                       : cell.Type() == VarType::AnsiString ? FieldType::Blob
                                                            : FieldType::Float;
            if (cell.IsText()) longest = std::max(longest, Utf8Length(cell.Text()));
        }
        if (type == FieldType::Unknown) type = FieldType::String;
        if (type == FieldType::Float) ConvertColumn(c, FieldType::Float);
        SetFieldType(field, type, type == FieldType::String ? static_cast<int>(std::max<std::size_t>(longest, 1)) : 0);
    }
}

// --- writing cached changes ---------------------------------------------------------------

struct Query::WriteStatements {
    explicit WriteStatements(sqlite3* handle) : db(handle) {}
    sqlite3* db;
    // Through UpdateObject, by kind of change: its statements, each with the field of every
    // parameter and whether the parameter asks for the value before the change.
    struct Bound {
        Statement statement;
        std::vector<std::pair<std::size_t, bool>> params;
        // A statement of its own must find its row; a block's statements are the block's business.
        bool mustFindRow = true;
    };
    std::optional<std::vector<Bound>> objectStatements[3];
    // Generated: the table and its fields, found once; one statement per shape.
    bool described = false;
    std::string table;
    std::vector<const Field*> writable;
    std::optional<std::vector<const Field*>> keys;
    std::unordered_map<std::string, Statement> byShape;
    // The shape of the change before, and its statement: a run of changes mostly has one.
    std::string lastShape;
    Statement* lastStatement = nullptr;
    // Room for one change's shape, fields and values, kept to spare the allocations.
    std::string shape;
    std::vector<const Field*> fields;
    std::vector<const Variant*> values;
};

void Query::ApplyChanges(const std::vector<RecordChange>& changes)
{
    sqlite3* db = Db();
    Savepoint savepoint(db, Savepoint::ForWriting{});
    WriteStatements statements(db);
    {
        const ConnectionLock lock(db);
        for (const RecordChange& change : changes) ApplyChange(change, statements);
    }
    savepoint.Release();
}

void Query::ApplyChange(const RecordChange& change, WriteStatements& statements)
{
    if (UpdateObject)
        ApplyThroughUpdateObject(change, statements);
    else
        ApplyGenerated(change, statements);
}

void Query::ApplyThroughUpdateObject(const RecordChange& change, WriteStatements& statements)
{
    const text::Strings& sql = change.kind == UpdateKind::Insert   ? UpdateObject->InsertSQL
                               : change.kind == UpdateKind::Modify ? UpdateObject->ModifySQL
                                                                   : UpdateObject->DeleteSQL;
    if (sql.Empty()) throw DbError("Query " + Name + " has no statement to " + KindName(change.kind) + " a record");
    auto& prepared = statements.objectStatements[static_cast<int>(change.kind)];
    if (!prepared) {
        const Translation& translation = TranslateOracle(sql.Text());
        if (!translation.commits.empty())
            throw DbError("Query " + Name + ": a COMMIT cannot run while the cached changes are written");
        std::vector<WriteStatements::Bound> made;
        for (const std::string& text : translation.statements) {
            WriteStatements::Bound bound{Statement(statements.db, text, Dialect::Oracle), {}, !translation.block};
            sqlite3_stmt* stmt = bound.statement.Get();
            for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
                const char* raw = sqlite3_bind_parameter_name(stmt, i);
                if (!raw) throw DbError("The statement has an unnamed parameter: " + text);
                std::string_view name = raw + 1;
                const bool old = text::StartsWithIgnoringAsciiCase(name, "OLD_");
                if (old || text::StartsWithIgnoringAsciiCase(name, "NEW_")) name.remove_prefix(4);
                bound.params.emplace_back(FieldByName(name).Index(), old);
            }
            made.push_back(std::move(bound));
        }
        prepared = std::move(made);
    }
    for (WriteStatements::Bound& bound : *prepared) {
        sqlite3_stmt* stmt = bound.statement.Get();
        bound.statement.Reset();
        for (std::size_t i = 0; i < bound.params.size(); ++i) {
            const auto [field, old] = bound.params[i];
            bound.statement.BindValue(static_cast<int>(i + 1),
                                      old && change.original ? change.original[field] : change.current[field]);
        }
        bound.statement.Run();
        const bool dml = sqlite3_column_count(stmt) == 0 && !sqlite3_stmt_readonly(stmt);
        if (bound.mustFindRow && dml && change.kind != UpdateKind::Insert && sqlite3_changes(statements.db) == 0)
            throw DbError("Record not found or changed by another user");
    }
}

bool Query::ComparedAsRead(const Field& field) const
{
    // A field that an expression reads (NVL(P.COLUNA, 0)) was not read as the column holds it.
    const bool readStraight =
        !field.OriginColumn().empty() && text::EqualsIgnoringAsciiCase(field.OriginTable(), ResolvedUpdateTable());
    return readStraight && field.DataType() != FieldType::Blob && field.DataType() != FieldType::Memo;
}

std::string Query::ResolvedUpdateTable() const
{
    if (!UpdateTable.empty()) return Unquoted(UpdateTable);
    for (std::size_t c = 0; c < DataColumnCount(); ++c)
        if (!Fields(c).OriginTable().empty()) return Fields(c).OriginTable();
    return {};
}

std::string Query::ColumnOf(const Field& field) const
{
    const bool base =
        !field.OriginColumn().empty() && text::EqualsIgnoringAsciiCase(field.OriginTable(), ResolvedUpdateTable());
    return base ? field.OriginColumn() : field.FieldName();
}

std::vector<const Field*> Query::WritableFields() const
{
    const std::string table = ResolvedUpdateTable();
    std::vector<const Field*> fields;
    for (std::size_t c = 0; c < DataColumnCount(); ++c) {
        const Field& field = Fields(c);
        const bool base = !field.OriginColumn().empty() && text::EqualsIgnoringAsciiCase(field.OriginTable(), table);
        if (Has(field.Flags, ProviderFlag::InUpdate) && (base || UpdateNonBaseFields)) fields.push_back(&field);
    }
    return fields;
}

std::vector<const Field*> Query::WhereFields(sqlite3* db) const
{
    std::vector<const Field*> keys;
    for (std::size_t c = 0; c < DataColumnCount(); ++c)
        if (Has(Fields(c).Flags, ProviderFlag::InKey)) keys.push_back(&Fields(c));
    if (!keys.empty()) return keys;
    std::string_view names = KeyFields;
    while (!names.empty()) {
        const auto semi = names.find(';');
        if (const std::string_view name = names.substr(0, semi); !name.empty()) keys.push_back(&FieldByName(name));
        names = semi == std::string_view::npos ? std::string_view() : names.substr(semi + 1);
    }
    if (!keys.empty()) return keys;
    const std::string table = ResolvedUpdateTable();
    const std::vector<const Field*> writable = WritableFields();
    for (const Field* field : writable) {
        int primaryKey = 0;
        if (!field->OriginColumn().empty() &&
            sqlite3_table_column_metadata(db, nullptr, table.c_str(), field->OriginColumn().c_str(), nullptr, nullptr,
                                          nullptr, &primaryKey, nullptr) == SQLITE_OK &&
            primaryKey)
            keys.push_back(field);
    }
    if (!keys.empty()) return keys;
    for (const Field* field : writable)
        if (Has(field->Flags, ProviderFlag::InWhere) && field->DataType() != FieldType::Blob &&
            field->DataType() != FieldType::Memo)
            keys.push_back(field);
    return keys;
}

void Query::ApplyGenerated(const RecordChange& change, WriteStatements& statements)
{
    if (!statements.described) {
        statements.table = ResolvedUpdateTable();
        statements.writable = WritableFields();
        statements.described = true;
    }
    const auto requireTable = [&] {
        if (statements.table.empty()) throw DbError("Query " + Name + " has no table to write its changes to");
    };
    // The shape: the kind, then a mark per writable field that the statement writes.
    std::string& shape = statements.shape;
    std::vector<const Field*>& fields = statements.fields;
    std::vector<const Variant*>& values = statements.values;
    shape.assign(1, static_cast<char>('0' + static_cast<int>(change.kind)));
    fields.clear();
    values.clear();
    const auto take = [&](const Field* field, bool written) {
        shape += written ? '1' : '0';
        if (written) {
            fields.push_back(field);
            values.push_back(&change.current[field->Index()]);
        }
    };
    if (change.kind == UpdateKind::Insert) {
        requireTable();
        for (const Field* field : statements.writable) take(field, !change.current[field->Index()].IsNull());
    } else if (change.kind == UpdateKind::Modify) {
        for (const Field* field : statements.writable)
            take(field, Differs(change.current[field->Index()], change.original[field->Index()]));
        if (fields.empty()) return;  // only client-side fields changed
        requireTable();
    } else {
        requireTable();
    }
    const std::vector<const Field*>* keys = nullptr;
    if (change.kind != UpdateKind::Insert) {
        if (!statements.keys) statements.keys = WhereFields(statements.db);
        if (statements.keys->empty()) throw DbError("Query " + Name + " has no key fields to find the record by");
        keys = &*statements.keys;
        for (const Field* key : *keys) values.push_back(&change.original[key->Index()]);
        // An update finds the row only while each field it writes holds the value read, or the
        // one it writes (a step of the same save may have written it already): a field that
        // another session changed to anything else leaves the row unfound, which is reported,
        // not overwritten.
        for (const Field* field : fields)
            if (ComparedAsRead(*field)) {
                values.push_back(&change.original[field->Index()]);
                values.push_back(&change.current[field->Index()]);
            }
    }
    if (!statements.lastStatement || shape != statements.lastShape) {
        auto found = statements.byShape.find(shape);
        if (found == statements.byShape.end())
            found =
                statements.byShape
                    .emplace(shape, Statement(statements.db, GeneratedSql(change.kind, statements.table, fields, keys)))
                    .first;
        statements.lastShape = shape;
        statements.lastStatement = &found->second;
    }
    Statement& statement = *statements.lastStatement;
    statement.Reset();
    for (std::size_t i = 0; i < values.size(); ++i) statement.BindValue(static_cast<int>(i + 1), *values[i]);
    statement.Run();
    if (change.kind != UpdateKind::Insert && sqlite3_changes(statements.db) != 1)
        throw DbError("Record not found or changed by another user");
}

// The statement of one shape of change: the fields it writes, then the keys that find the row.
std::string Query::GeneratedSql(UpdateKind kind, const std::string& table, const std::vector<const Field*>& fields,
                                const std::vector<const Field*>* keys) const
{
    std::string sql;
    if (kind == UpdateKind::Insert) {
        std::string columns, marks;
        for (const Field* field : fields) {
            columns += (columns.empty() ? "" : ", ") + QuoteIdentifier(ColumnOf(*field));
            marks += marks.empty() ? "?" : ", ?";
        }
        return "INSERT INTO " + QuoteIdentifier(table) +
               (columns.empty() ? std::string(" DEFAULT VALUES") : " (" + columns + ") VALUES (" + marks + ")");
    }
    if (kind == UpdateKind::Modify) {
        std::string sets;
        for (const Field* field : fields)
            sets += (sets.empty() ? "" : ", ") + QuoteIdentifier(ColumnOf(*field)) + " = ?";
        sql = "UPDATE " + QuoteIdentifier(table) + " SET " + sets;
    } else {
        sql = "DELETE FROM " + QuoteIdentifier(table);
    }
    for (std::size_t i = 0; i < keys->size(); ++i)
        sql += (i ? " AND " : " WHERE ") + QuoteIdentifier(ColumnOf(*(*keys)[i])) + " IS ?";
    if (kind == UpdateKind::Modify)
        for (const Field* field : fields)
            if (ComparedAsRead(*field)) {
                const std::string column = QuoteIdentifier(ColumnOf(*field));
                sql += " AND (" + column + " IS ? OR " + column + " IS ?)";
            }
    return sql;
}

}  // namespace vorda::db
