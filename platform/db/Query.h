#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Params.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/Strings.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vorda::db {

class Database;
class Session;
class UpdateSQL;

// A statement in Oracle's dialect, run on a database through the Oracle-idiom adapter.
// Open fetches the rows of a SELECT; ExecSQL runs anything else.
class Query : public DataSet {
public:
    explicit Query(Database* database = nullptr);
    // The database is looked up by name in the session when the query opens.
    Query(Session& session, std::string databaseName);
    ~Query() override;

    void SetDatabase(Database* database);
    void SetDatabaseName(Session& session, std::string databaseName);
    Database* GetDatabase() const;

    // The statement, one line per entry; changing it closes the query and rebuilds Params
    // (keeping the values of parameters whose names stay).
    text::Strings SQL;
    ParamList Params;
    Param& ParamByName(std::string_view name) { return Params.ParamByName(name); }

    void Prepare();
    void Unprepare();
    bool Prepared() const { return !statements_.empty(); }
    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    // Reads the rows forward, one at a time, holding only the current one (see
    // DataSet::ReadsForward): for a reader that walks a large result once. Taken at each open.
    bool UniDirectional = false;

    // Fixes the type of a result column of that name (an expression the server cannot type).
    void DeclareFieldType(std::string name, FieldType type, int size = 0);

    // How cached changes are written: through the statements of UpdateObject when set, else
    // through statements generated for UpdateTable (by default the table of the first result
    // column) that address the row by KeyFields (';'-separated; else the fields flagged
    // InKey, else the table's primary key, else every InWhere field). An UPDATE writes only the
    // fields that changed, and finds the row only while each of them holds the value read or the
    // one written (a field read straight from its column): a field that another session changed to
    // anything else fails the update with "Record not found or changed by another user", and
    // nothing is written.
    UpdateSQL* UpdateObject = nullptr;
    std::string UpdateTable;
    std::string KeyFields;
    // Also write fields that are not columns of the update table (under their own names).
    bool UpdateNonBaseFields = false;

protected:
    void OpenCursor() override;
    void CloseCursor() override;
    bool ReadsForward() const override { return UniDirectional; }
    bool FetchNextRecord() override;
    void ApplyChanges(const std::vector<RecordChange>& changes) override;
    bool HasServer() const override { return true; }

private:
    friend class Database;
    // A result column as the statement describes it, kept across opens: what the database's
    // TypeMap reads, and whether DeclareFieldType fixed the column's type.
    struct DescribedColumn {
        ColumnDef column;
        DeclaredType declared;
        bool typeDeclared = false;
    };
    struct PreparedStatement {
        Statement statement;
        std::vector<std::size_t> binds{};  // index into Params per SQLite parameter (1-based - 1)
        // The result columns, described once for each preparation of the statement (SQLite
        // prepares it again when the schema changes); empty until the statement is opened.
        std::vector<DescribedColumn> described{};
        int describedAtPreparation = -1;
        std::vector<ColumnDef> columns{};  // the columns of the last open
        std::uint64_t typeMapping = 0;     // the generation of the TypeMap that typed them, 0 for none
    };

    // The statements and the declared types they were described with, parked on the database.
    struct Parked;
    void ParkStatements();
    bool TakeParkedStatements(sqlite3* db);
    void BindByName(PreparedStatement& prepared);

    sqlite3* Db();
    Database& ResolveDatabase();
    void SqlChanged();
    void BindParams(PreparedStatement& prepared);
    // Runs statements [from, to) in order, all or nothing, adding their changes to RowsAffected.
    void RunStatements(std::size_t from, std::size_t to);
    // The rows from the current one (none when `row` is false) to the last; the current one alone
    // when read forward.
    void FetchRows(Statement& statement, bool row);
    void ReadRow(sqlite3_stmt* stmt, Variant* values, const std::vector<FieldType>& types);
    const std::vector<ColumnDef>& DescribeColumns(PreparedStatement& prepared) const;
    std::vector<DescribedColumn> DescribeColumnsUncached(Statement& statement) const;
    // A column without a type of its own before its values are read (an expression's).
    static bool IsExpressionColumn(const Field& field);
    void TypeExpressionColumns();

    // The statements of one ApplyChanges, each prepared once and run for every change of its
    // shape (the kind of change and the fields it writes).
    struct WriteStatements;
    void ApplyChange(const RecordChange& change, WriteStatements& statements);
    void ApplyThroughUpdateObject(const RecordChange& change, WriteStatements& statements);
    void ApplyGenerated(const RecordChange& change, WriteStatements& statements);
    std::string GeneratedSql(UpdateKind kind, const std::string& table, const std::vector<const Field*>& fields,
                             const std::vector<const Field*>* keys) const;
    std::vector<const Field*> WritableFields() const;
    std::vector<const Field*> WhereFields(sqlite3* db) const;
    // A field that a generated UPDATE writes is also compared with its value as read, when it was
    // read straight from its column and is no blob or memo.
    bool ComparedAsRead(const Field& field) const;
    std::string ResolvedUpdateTable() const;
    std::string ColumnOf(const Field& field) const;

    std::string sqlText_;  // SQL's text, joined at each change of its lines
    Session* session_ = nullptr;
    std::string databaseName_;
    Database* database_ = nullptr;
    std::vector<PreparedStatement> statements_;
    sqlite3* preparedOn_ = nullptr;
    bool returnsRows_ = false;
    // Several statements (a block) run in a savepoint, to be all or nothing.
    bool runsInSavepoint_ = false;
    // Before which statement each COMMIT of a block commits the connection's transaction.
    std::vector<std::size_t> commits_;
    int rowsAffected_ = 0;
    // Read forward: the statement stepping through the result (null once at its end), and the
    // type each column's values are read as, the expression columns' as their first row typed them.
    Statement* forwardStatement_ = nullptr;
    std::vector<FieldType> forwardTypes_;
    std::map<std::string, std::pair<FieldType, int>> declaredTypes_;
};

}  // namespace vorda::db
