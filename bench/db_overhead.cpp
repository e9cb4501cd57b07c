// What the database layer costs over the raw SQLite API, for the four things the plug-ins do
// most: read a large result, look one row up by its key, write many rows through cached
// updates, and run one parameterised INSERT many times.
//
// Each case times the raw side and the layer's side by turns (bench/ByTurns.h).
//
//   db_overhead [PAIRS [WORD]]   (default 9 pairs per case; only the cases whose name holds WORD)

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include "bench/ByTurns.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using vorda::db::Database;
using vorda::db::Query;

// The recursive insert in Filled() spells this count out as 100000, and the case names in main()
// do too, so all of them change together.
constexpr int kRows = 100000;
constexpr int kLookups = 10000;
// This one order serves both selects and the insert: RawRowChecksum reads columns 0 to 4 by it and
// BindRow binds parameters 1 to 5 by it. A column moved here must move in both.
const char* const kColumns = "ID, NOME, VALOR, DATA, QTDE";
const std::string kSelect = std::string("SELECT ") + kColumns + " FROM PEDIDO ORDER BY ID";
const std::string kLookup = std::string("SELECT ") + kColumns + " FROM PEDIDO WHERE ID = :ID";
const std::string kInsert =
    std::string("INSERT INTO ITEM (") + kColumns + ") VALUES (:ID, :NOME, :VALOR, :DATA, :QTDE)";

// One row's values, made before the clock starts so that both sides write the same.
struct Row {
    int id;
    std::string nome;
    double valor;
    double data;
    int qtde;
};

// Built on the first call and kept until the program ends, so later calls cost just the return of
// a reference.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> made;
        made.reserve(kRows);
        for (int i = 1; i <= kRows; ++i)
            made.push_back({i, "Cliente número " + std::to_string(i), i * 1.25, 45000 + i / 24.0, i % 1000});
        return made;
    }();
    return rows;
}

// Spreads the lookups over the table instead of walking it in order: n = 0 gives 1, n = 1 gives
// 7920, and n = 13 gives 102947 % 100000 + 1 = 2948. As 7919 shares no factor with kRows, the
// 10,000 keys are distinct, and all lie in 1..kRows, so each finds a row. The largest product,
// 9999 * 7919, still fits a 32-bit int.
int KeyOfLookup(int n)
{
    return n * 7919 % kRows + 1;
}

// One in-memory database: PEDIDO holds the rows to read, ITEM takes the rows written.
Database& Filled()
{
    // The session is declared before the database that refers to it, so it is destroyed after it.
    static vorda::db::Session session;
    static Database db(session, "Data_Base");
    // Only the first call opens the connection and fills the tables. Prepare() and the cases call
    // this function freely and get the same database each time.
    if (!db.Connected()) {
        db.Params.Add("SERVER NAME=:memory:");
        db.Open();
        const vorda::db::Connection& c = db.GetConnection();
        const char* const columns =
            "(ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(12,2), DATA DATE, QTDE NUMBER(4))";
        c.Execute(std::string("CREATE TABLE PEDIDO ") + columns);
        c.Execute(std::string("CREATE TABLE ITEM ") + columns);
        // The same formulas as in Rows(), computed by SQLite: row 24 has VALOR 30, DATA 45001 and
        // QTDE 24 in both.
        c.Execute(
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000) "
            "INSERT INTO PEDIDO SELECT I, 'Cliente número ' || I, I * 1.25, 45000 + I / 24.0, I % 1000 FROM N");
    }
    return db;
}

// SQLite takes @NAME as a named parameter just as it takes :NAME, and numbers the names in order
// of first appearance, so in kInsert ID is 1 and QTDE is 5. Every colon is replaced, even inside a
// literal, so the text may hold colons only as parameter marks. The caller owns the statement
// returned.
sqlite3_stmt* Prepare(const std::string& sql)
{
    std::string text = sql;
    for (std::size_t at; (at = text.find(':')) != std::string::npos;) text[at] = '@';
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(Filled().Handle(), text.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(Filled().Handle()));
        std::exit(1);
    }
    return stmt;
}

double RawRowChecksum(sqlite3_stmt* stmt)
{
    const auto id = static_cast<int>(sqlite3_column_int64(stmt, 0));
    // Copied into a string, so that the raw side also pays for a string of its own per row, as
    // QueryRowChecksum does.
    const std::string nome(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
    return id + static_cast<double>(nome.size()) + sqlite3_column_double(stmt, 2) + sqlite3_column_double(stmt, 3) +
           static_cast<double>(sqlite3_column_int64(stmt, 4));
}

// Looks each field up by name on every row, so that cost is part of what the read and lookup cases
// measure.
double QueryRowChecksum(const Query& q)
{
    const int id = q.FieldByName("ID").AsInteger();
    const std::string nome = q.FieldByName("NOME").AsString();
    return id + static_cast<double>(nome.size()) + q.FieldByName("VALOR").AsFloat() +
           q.FieldByName("DATA").AsDateTime() + q.FieldByName("QTDE").AsInteger();
}

// --- reading 100,000 rows ---------------------------------------------------------------------

void ReadRaw()
{
    // Prepared and finalized within each run, so the raw time includes compiling the statement.
    sqlite3_stmt* stmt = Prepare(kSelect);
    double checksum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) checksum += RawRowChecksum(stmt);
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(checksum);
}

// The query lives across the runs, as a form's query does across its reopenings.
void ReadQuery()
{
    // Filled() runs while q is being initialised, so the database is complete before q is and
    // outlives it at exit.
    static Query q(&Filled());
    if (q.SQL.Empty()) q.SQL.Add(kSelect);
    double checksum = 0;
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) checksum += QueryRowChecksum(q);
    q.Close();
    benchmark::DoNotOptimize(checksum);
}

// --- one row by its key -----------------------------------------------------------------------

void LookupRaw()
{
    static sqlite3_stmt* stmt = Prepare(kLookup);
    double checksum = 0;
    for (int n = 0; n < kLookups; ++n) {
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
        // comes before the bind.
        sqlite3_reset(stmt);
        sqlite3_bind_int64(stmt, 1, KeyOfLookup(n));
        if (sqlite3_step(stmt) == SQLITE_ROW) checksum += RawRowChecksum(stmt);
    }
    // Ends the last lookup, which stopped on its row; without this the statement would stay active
    // and keep its read open after the run.
    sqlite3_reset(stmt);
    benchmark::DoNotOptimize(checksum);
}

void LookupQuery()
{
    static Query q(&Filled());
    if (q.SQL.Empty()) q.SQL.Add(kLookup);
    double checksum = 0;
    for (int n = 0; n < kLookups; ++n) {
        // Each lookup is a full close, bind and open of the same query, the counterpart of the raw
        // side's reset, bind and step.
        q.Close();
        q.ParamByName("ID").SetAsInteger(KeyOfLookup(n));
        q.Open();
        if (!q.Eof()) checksum += QueryRowChecksum(q);
    }
    q.Close();
    benchmark::DoNotOptimize(checksum);
}

// --- writing 100,000 rows ---------------------------------------------------------------------

void EmptyItems()
{
    // ID is the primary key and each insert run writes the same IDs, so ITEM must be empty before
    // the next run starts.
    Filled().GetConnection().Execute("DELETE FROM ITEM");
}

void BindRow(sqlite3_stmt* stmt, const Row& row)
{
    sqlite3_bind_int64(stmt, 1, row.id);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text during the bind.
    sqlite3_bind_text(stmt, 2, row.nome.data(), static_cast<int>(row.nome.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(stmt, 3, row.valor);
    sqlite3_bind_double(stmt, 4, row.data);
    sqlite3_bind_int64(stmt, 5, row.qtde);
}

void InsertRaw()
{
    static sqlite3_stmt* stmt = Prepare(kInsert);
    Database& db = Filled();
    // The raw side uses the layer's own transaction calls, so the two sides differ in the inserts
    // and not in how they commit.
    db.StartTransaction();
    for (const Row& row : Rows()) {
        BindRow(stmt, row);
        if (sqlite3_step(stmt) != SQLITE_DONE) std::abort();
        sqlite3_reset(stmt);
    }
    db.Commit();
}

void InsertCachedUpdates()
{
    static Query q(&Filled());
    if (q.SQL.Empty()) {
        q.SQL.Add(std::string("SELECT ") + kColumns + " FROM ITEM WHERE 1 = 0");
        q.SetCachedUpdates(true);
    }
    Database& db = Filled();
    // The condition 1 = 0 matches no row: the query opens empty and gives just the fields to fill.
    // They are looked up once, outside the loop.
    q.Open();
    auto& id = q.FieldByName("ID");
    auto& nome = q.FieldByName("NOME");
    auto& valor = q.FieldByName("VALOR");
    auto& data = q.FieldByName("DATA");
    auto& qtde = q.FieldByName("QTDE");
    for (const Row& row : Rows()) {
        q.Append();
        id.SetAsInteger(row.id);
        nome.SetAsString(row.nome);
        valor.SetAsFloat(row.valor);
        data.SetAsDateTime(row.data);
        qtde.SetAsInteger(row.qtde);
        q.Post();
    }
    // The rows are posted before the transaction starts; ApplyUpdates runs inside it, and
    // CommitUpdates follows once the commit has gone through.
    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    q.CommitUpdates();
    q.Close();
}

void InsertExecSql()
{
    static Query q(&Filled());
    if (q.SQL.Empty()) q.SQL.Add(kInsert);
    // The parameters come from the SQL text, so they are fetched after it is set, and once for all
    // rows.
    auto& id = q.ParamByName("ID");
    auto& nome = q.ParamByName("NOME");
    auto& valor = q.ParamByName("VALOR");
    auto& data = q.ParamByName("DATA");
    auto& qtde = q.ParamByName("QTDE");
    Database& db = Filled();
    db.StartTransaction();
    for (const Row& row : Rows()) {
        id.SetAsInteger(row.id);
        nome.SetAsString(row.nome);
        valor.SetAsFloat(row.valor);
        data.SetAsDateTime(row.data);
        qtde.SetAsInteger(row.qtde);
        q.ExecSQL();
    }
    db.Commit();
}

// --- the comparison ---------------------------------------------------------------------------

struct Case {
    const char* what;
    double goal;  // at most this ratio
    std::function<void()> raw, layer;
    std::function<void()> after;  // between runs, not timed
};

// Returns whether the case meets its goal.
bool Compare(const Case& c, int pairs)
{
    // Wraps a run as a Side: the clock stops before `after` is called, so emptying ITEM is not
    // counted. ByTurns' warming runs pass through here too, so ITEM is already empty at the first
    // timed pair. The lambda keeps references to the case and its functions, which therefore must
    // outlive the ByTurns call.
    const auto side = [&c](const std::function<void()>& run) -> bench::Side {
        return [&c, &run] {
            const double spent = bench::CpuTime(run);
            if (c.after) c.after();
            return spent;
        };
    };
    const bench::Comparison result = bench::ByTurns(pairs, side(c.raw), side(c.layer), c.goal);
    bench::Print(c.what, result);
    return result.Met();
}

}  // namespace

int main(int argc, char** argv)
{
    // A count below 5, or text that atoi reads as 0, is raised to kMinPairs: "3" gives 5 and "12"
    // gives 12.
    const int pairs = argc > 1 ? std::max(bench::kMinPairs, std::atoi(argv[1])) : 9;
    const std::string only = argc > 2 ? argv[2] : "";
    // Both are built on first use; calling them here keeps that work out of the runs.
    Rows();
    Filled();
    const Case cases[] = {
        {"read 100,000 rows field by field", 1.25, ReadRaw, ReadQuery, nullptr},
        {"look 10,000 single rows up by key (reopened query)", 2.0, LookupRaw, LookupQuery, nullptr},
        {"insert 100,000 rows: cached updates + ApplyUpdates", 1.5, InsertRaw, InsertCachedUpdates, EmptyItems},
        {"insert 100,000 rows: parameterised ExecSQL", 1.3, InsertRaw, InsertExecSql, EmptyItems},
    };
    std::printf("CPU time, median of %d interleaved pairs per case; ratio = layer / raw SQLite\n", pairs);
    int compared = 0, met = 0;
    for (const Case& c : cases) {
        // An empty word is found in every name, so all cases run. The match is case-sensitive:
        // "insert" picks the last two.
        if (std::string(c.what).find(only) == std::string::npos) continue;
        ++compared;
        met += Compare(c, pairs) ? 1 : 0;
    }
    std::printf("%d of %d cases meet their goal\n", met, compared);
    // The exit code is 0 whether or not the goals are met; the verdicts are in the printed lines
    // alone.
    return 0;
}
