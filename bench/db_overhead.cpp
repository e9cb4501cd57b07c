// Rows per second of one 100,000-row query read field by field through Query, against the
// same query read through the raw SQLite API in the same run; prints the ratio of their times.

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kRows = 100000;
const char* const kSelect = "SELECT ID, NOME, VALOR, DATA, QTDE FROM PEDIDO ORDER BY ID";

// One in-memory database with the rows, shared by both readers.
vorda::db::Database& Filled()
{
    static vorda::db::Session session;
    static vorda::db::Database db(session, "Data_Base");
    if (!db.Connected()) {
        db.Params.Add("SERVER NAME=:memory:");
        db.Open();
        const vorda::db::Connection& c = db.GetConnection();
        c.Execute("CREATE TABLE PEDIDO (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(12,2), "
                  "DATA DATE, QTDE NUMBER(4))");
        c.Execute("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000) "
                  "INSERT INTO PEDIDO SELECT I, 'Cliente número ' || I, I * 1.25, 45000 + I / 24.0, I % 1000 FROM N");
    }
    return db;
}

void RawSqlite(benchmark::State& state)
{
    sqlite3* db = Filled().Handle();
    double checksum = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto id = static_cast<int>(sqlite3_column_int64(stmt, 0));
            const std::string nome(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
            const double valor = sqlite3_column_double(stmt, 2);
            const double data = sqlite3_column_double(stmt, 3);
            const auto qtde = static_cast<int>(sqlite3_column_int64(stmt, 4));
            checksum += id + static_cast<double>(nome.size()) + valor + data + qtde;
        }
        sqlite3_finalize(stmt);
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The query lives across the benchmark's calls, as a form's query does across its reopenings.
void ThroughQuery(benchmark::State& state)
{
    static vorda::db::Query q(&Filled());
    if (q.SQL.Empty())
        q.SQL.Add(kSelect);
    double checksum = 0;
    for (auto _ : state) {
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const int id = q.FieldByName("ID").AsInteger();
            const std::string nome = q.FieldByName("NOME").AsString();
            const double valor = q.FieldByName("VALOR").AsFloat();
            const double data = q.FieldByName("DATA").AsDateTime();
            const int qtde = q.FieldByName("QTDE").AsInteger();
            checksum += id + static_cast<double>(nome.size()) + valor + data + qtde;
        }
        q.Close();
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Several repetitions: the ratio takes the fastest of each, the run least disturbed by the rest
// of the machine.
BENCHMARK(RawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ThroughQuery)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Keeps the best time per iteration of every benchmark, to print the ratio after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            if (!seconds.count(name) || time < seconds[name])
                seconds[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto raw = reporter.seconds.find("RawSqlite");
    const auto query = reporter.seconds.find("ThroughQuery");
    if (raw != reporter.seconds.end() && query != reporter.seconds.end() && raw->second > 0) {
        const double ratio = query->second / raw->second;
        std::printf("Query / raw SQLite time for %d rows read field by field: %.2fx (goal: at most 1.50x) %s\n", kRows,
                    ratio, ratio <= 1.5 ? "OK" : "ABOVE GOAL");
    }
    benchmark::Shutdown();
    return 0;
}
