// The PathFind route import of a return file of N routes of 10 orders each, from a generated host
// database: the import form's run (its reader, order checks, loads, accepted orders, order links
// and resequencing, in one transaction) against raw prepared inserts of the same rows (the return,
// the loads, the accepted orders and the order links) in one transaction on the raw SQLite API, in
// the same run, each on a fresh database. Prints both times, their ratio and the time per order,
// for 1,000 and 10,000 routes (or the counts given as arguments), to show how the run grows.

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "host/HostDatabase.h"
#include "platform/db/OracleFunctions.h"
#include "platform/ui/ScriptedUser.h"
#include "roteirizacao/U_ImportacaoPathFindRotas.h"

#include <sqlite3.h>

#include "bench/RawSqlite.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vorda;
using namespace bench;
constexpr int kPedidosPorRota = 10;

// Company 1 with its parameters, 50 vehicles, and the routes' orders, pending.
void Generate(sqlite3* db, int rotas)
{
    Exec(db, "BEGIN");
    Exec(db, "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa Um')");
    Exec(db,
         "INSERT INTO \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, FRETE_PADRAO) VALUES (1, 3, "
         "'1')");
    Exec(db,
         "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < 50) "
         "INSERT INTO \"VORDA_FRO.EQUIPAMENTO\" (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) "
         "SELECT I, printf('AAA-%04d', I), 'A' FROM K");
    Exec(db, "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < " +
                 std::to_string(rotas * kPedidosPorRota) +
                 ") INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) "
                 "SELECT I, 1, 1 + I % 2000, 'F' FROM K");
    Exec(db, "COMMIT");
}

std::string Linha(std::initializer_list<std::pair<std::size_t, std::string>> pecas, std::size_t tamanho)
{
    std::string linha(tamanho, ' ');
    for (const auto& [em, texto] : pecas) linha.replace(em - 1, texto.size(), texto);
    return linha;
}

std::string Placa(int rota)
{
    char placa[16];
    std::snprintf(placa, sizeof placa, "AAA-%04d", 1 + rota % 50);
    return placa;
}

void WriteReturnFile(const std::filesystem::path& file, int rotas)
{
    std::ofstream out(file, std::ios::binary);
    int pedido = 0;
    for (int r = 0; r < rotas; ++r) {
        const std::string placa = Placa(r);
        out << Linha({{1, "HEADER"}, {8, placa}, {25, "10"}, {76, "123.4"}, {84, "0"}}, 90) << "\r\n";
        for (int o = 1; o <= kPedidosPorRota; ++o)
            out << Linha({{8, placa},
                          {17, std::to_string(o)},
                          {20, "1"},
                          {44, std::to_string(++pedido)},
                          {62, "-16.6"},
                          {73, "-49.2"}},
                         82)
                << "\r\n";
    }
}

struct Prepared {
    Prepared(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Prepared() { sqlite3_finalize(stmt); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    void Run()
    {
        if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error("raw insert failed");
        sqlite3_reset(stmt);
    }
    sqlite3_stmt* stmt = nullptr;
};

// The same rows as the import writes, written by raw prepared statements in one transaction.
void RawInserts(sqlite3* db, int rotas)
{
    Exec(db, "BEGIN");
    Exec(db,
         "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, "
         "NOME_ARQUIVO, SITUACAO) VALUES (1, 1, 46371.5, 'RETORNO.txt', 'F')");
    Prepared carga(
        db,
        "INSERT INTO \"VORDA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, LIBERADO, TIPO_TRANSPORTE, "
        "LOCAL_EXPEDICAO, FRETE, CODIGO_MODALIDADE_FRETE, DATA, DATA_SAIDA, KM_FINAL, "
        "KM_TOTAL_VIAGEM_ROTEIRIZACAO, VALOR_PEDAGIO, USUARIO_VISTO, CODIGO_VEICULO, ID_RETORNO_ROTEIRIZADOR) "
        "VALUES (?1, 1, 1, 'PR', 'L', 'E', '1', 46371.5, 46371.5, 123.4, 123.4, 0, 'TESTE', ?2, 1)");
    Prepared aceito(db,
                    "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
                    "ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO) "
                    "VALUES (?1, 1, 1, ?2, ?3, ?1)");
    Prepared vinculo(db,
                     "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = ?1, USUARIO_INCLUSAO_ROMANEIO = 'TESTE', "
                     "DATA_INCLUSAO_ROMANEIO = 46371.5, ORDEM_CARREGAMENTO = ?2, ORDEM_ENTREGA = ?3 "
                     "WHERE SEQUENCIAL_PEDIDO = ?4");
    int pedido = 0;
    for (int r = 0; r < rotas; ++r) {
        const std::string placa = Placa(r);
        sqlite3_bind_int(carga.stmt, 1, r + 1);
        sqlite3_bind_int(carga.stmt, 2, 1 + r % 50);
        carga.Run();
        for (int o = 1; o <= kPedidosPorRota; ++o) {
            ++pedido;
            sqlite3_bind_int(aceito.stmt, 1, pedido);
            sqlite3_bind_text(aceito.stmt, 2, placa.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(aceito.stmt, 3, o);
            aceito.Run();
            sqlite3_bind_int(vinculo.stmt, 1, r + 1);
            sqlite3_bind_int(vinculo.stmt, 2, o);
            sqlite3_bind_int(vinculo.stmt, 3, kPedidosPorRota + 1 - o);
            sqlite3_bind_int(vinculo.stmt, 4, pedido);
            vinculo.Run();
        }
    }
    Exec(db, "COMMIT");
}

void Run(int rotas)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorda-bench-pathfind-import-" + std::to_string(rotas));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "RETORNO.txt";
    WriteReturnFile(file, rotas);
    db::SetServerClock([] { return 46371.5; });
    ui::ScriptedUser user;
    user.AnswerEveryBox(ui::mrOk);
    ui::ScopedUser scoped{user};

    double importacao = 0;
    double resultado = 0;
    {
        host::Connection db = host::CreateHostDatabase(":memory:");
        Generate(db.get(), rotas);
        frame_roteirizacao::Application().CreateForm(frame_roteirizacao::DataModule_Library);
        frame_roteirizacao::DataModule_Library->Database1->AttachHandle(db.get());
        ui::Owned<roteirizacao::TF_ImportacaoPathFindRotas> form(
            ui::Create<roteirizacao::TF_ImportacaoPathFindRotas>(&frame_roteirizacao::Application()));
        const auto start = Clock::now();
        resultado = form->processaRetorno(file.string(), 1);
        importacao = Seconds(start);
        form.reset();
        frame_roteirizacao::Application().FreeInOrder(frame_roteirizacao::DataModule_Library);
    }
    double raw = 0;
    {
        host::Connection db = host::CreateHostDatabase(":memory:");
        Generate(db.get(), rotas);
        const auto start = Clock::now();
        RawInserts(db.get(), rotas);
        raw = Seconds(start);
    }
    const int pedidos = rotas * kPedidosPorRota;
    std::printf("%6d routes (%7d orders): import %.3f s, raw inserts %.3f s, ratio %.2fx, %.1f us per order%s\n", rotas,
                pedidos, importacao, raw, importacao / raw, importacao / pedidos * 1e6,
                resultado == 1 ? "" : "  (IMPORT DID NOT KEEP THE RUN)");
    db::SetServerClock({});
    std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {1000, 10000};
    for (int rotas : counts) Run(rotas);
    return 0;
}
