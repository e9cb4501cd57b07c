// The PathFind route import of a return file of N routes of 10 orders each, from a generated host
// database: the import form's run (its reader, order checks, loads, accepted orders, order links,
// stored file and resequencing, in one transaction) against raw prepared statements on the raw
// SQLite API, in one transaction, that write the same rows, each side on a fresh database in the
// same run. The raw side is timed twice: writing the rows the run keeps (the return with its file,
// the loads, the accepted orders, the orders' links and loading orders), and writing also what the
// run writes on its way (the ids drawn from the host's sequences, the selection rows of the loads
// and of each route's orders, each order's refusals of other returns, kept for the undo and
// dropped). Both keep what each order held before its link, a row per column the run writes, as
// the run keeps it for its undo. The sides run by turns, their CPU time compared as medians of pair
// ratios (bench/ByTurns.h). The kept rows of both sides are compared. Prints the times, the
// ratios, the time per order and whether the import stays within 2x of the raw writing of every
// row it writes, for 1,000 and 10,000 routes (or the counts given as arguments), to show how the
// run grows.

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "host/HostAuthorizer.h"
#include "host/HostDatabase.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/ui/ScriptedUser.h"
#include "roteirizacao/U_ImportacaoPathFindRotas.h"

#include <sqlite3.h>

#include "bench/ByTurns.h"
#include "bench/RawSqlite.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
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
        if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error("raw statement failed");
        sqlite3_reset(stmt);
    }
    sqlite3_int64 Value()
    {
        if (sqlite3_step(stmt) != SQLITE_ROW) throw std::runtime_error("raw statement gave no row");
        const sqlite3_int64 value = sqlite3_column_int64(stmt, 0);
        Run();
        return value;
    }
    sqlite3_stmt* stmt = nullptr;
};

// The ids the import draws from the host's sequences, drawn the same way: the number read, then
// the sequence advanced from it (one connection in one transaction: no other draw comes between).
class Sequencia {
public:
    Sequencia(sqlite3* db, const char* nome)
        : scope_(db),
          read_(db, "SELECT NEXT_NUMBER, INCREMENT_BY FROM \"VORDA.HOST_SEQUENCE\" WHERE SEQUENCE_NAME = ?1"),
          advance_(db,
                   "UPDATE \"VORDA.HOST_SEQUENCE\" SET NEXT_NUMBER = ?2 WHERE SEQUENCE_NAME = ?1 AND NEXT_NUMBER = ?3")
    {
        sqlite3_bind_text(read_.stmt, 1, nome, -1, SQLITE_STATIC);
        sqlite3_bind_text(advance_.stmt, 1, nome, -1, SQLITE_STATIC);
    }
    int Proximo()
    {
        if (sqlite3_step(read_.stmt) != SQLITE_ROW) throw std::runtime_error("raw sequence gave no row");
        const sqlite3_int64 valor = sqlite3_column_int64(read_.stmt, 0);
        const sqlite3_int64 passo = sqlite3_column_int64(read_.stmt, 1);
        sqlite3_reset(read_.stmt);
        sqlite3_bind_int64(advance_.stmt, 2, valor + passo);
        sqlite3_bind_int64(advance_.stmt, 3, valor);
        advance_.Run();
        return static_cast<int>(valor);
    }

private:
    vorda::host::HostScope scope_;  // the sequences are the host's own table
    Prepared read_;
    Prepared advance_;
};

std::string FileText(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// The same rows as the import writes, written by raw prepared statements in one transaction (the
// session has not logged on: the import writes no user);
// `tudo` adds what the import writes on its way: the ids drawn from the sequences, the selection
// rows of the loads and, per route, of its orders, and per order its refusals kept and dropped.
void RawInserts(sqlite3* db, int rotas, const std::string& arquivo, bool tudo)
{
    Exec(db, "BEGIN");
    std::optional<Sequencia> sqRetorno, sqRomaneio, sqPedido;
    if (tudo) {
        sqRetorno.emplace(db, "VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR");
        sqRomaneio.emplace(db, "VORDA_VEN.SQ_ROMANEIO");
        sqPedido.emplace(db, "VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO");
    }
    Prepared retornoRow(
        db,
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, "
        "DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO, ARQUIVO) VALUES (?1, 1, 46371.5, 'RETORNO.txt', 'F', ?2)");
    const int retorno = tudo ? sqRetorno->Proximo() : 1;
    sqlite3_bind_int(retornoRow.stmt, 1, retorno);
    sqlite3_bind_blob(retornoRow.stmt, 2, arquivo.data(), static_cast<int>(arquivo.size()),
                      SQLITE_STATIC);  // the file's bytes
    retornoRow.Run();
    Prepared carga(
        db,
        "INSERT INTO \"VORDA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, LIBERADO, TIPO_TRANSPORTE, "
        "LOCAL_EXPEDICAO, FRETE, CODIGO_MODALIDADE_FRETE, DATA, DATA_SAIDA, KM_FINAL, "
        "KM_TOTAL_VIAGEM_ROTEIRIZACAO, VALOR_PEDAGIO, USUARIO_VISTO, CODIGO_VEICULO, ID_RETORNO_ROTEIRIZADOR) "
        "VALUES (?1, 1, 1, 'PR', 'L', 'E', '1', 46371.5, 46371.5, 123.4, 123.4, 0, NULL, ?2, 1)");
    Prepared aceito(db,
                    "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
                    "ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO) "
                    "VALUES (?1, 1, 1, ?2, ?3, ?4)");
    // What the order held before its link, kept for the return's undo: a row per column it writes.
    Prepared anteriores(
        db,
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO\" (ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_PEDIDO, COLUNA, "
        "VALOR_ANTERIOR) SELECT ?1, P.SEQUENCIAL_PEDIDO, C.COLUNA, CASE C.COLUNA WHEN 'SEQUENCIAL_ROMANEIO' THEN "
        "P.SEQUENCIAL_ROMANEIO WHEN 'USUARIO_INCLUSAO_ROMANEIO' THEN P.USUARIO_INCLUSAO_ROMANEIO WHEN "
        "'DATA_INCLUSAO_ROMANEIO' THEN P.DATA_INCLUSAO_ROMANEIO WHEN 'ORDEM_CARREGAMENTO' THEN P.ORDEM_CARREGAMENTO "
        "ELSE P.ORDEM_ENTREGA END FROM (SELECT 'SEQUENCIAL_ROMANEIO' AS COLUNA UNION ALL SELECT "
        "'USUARIO_INCLUSAO_ROMANEIO' UNION ALL SELECT 'DATA_INCLUSAO_ROMANEIO' UNION ALL SELECT 'ORDEM_CARREGAMENTO' "
        "UNION ALL SELECT 'ORDEM_ENTREGA') C CROSS JOIN \"VORDA_VEN.PEDIDO\" P WHERE P.SEQUENCIAL_PEDIDO = ?2");
    sqlite3_bind_int(anteriores.stmt, 1, retorno);
    // The order's refusals of other returns, kept with this one for its undo, then dropped.
    Prepared recusasAnteriores(
        db,
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT\" (ID_RETORNO_SUBSTITUTO, ID_INCONSISTENCIA, "
        "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA, "
        "ID_RETORNO_ROTEIRIZADOR) SELECT ?1, ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, "
        "DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA, ID_RETORNO_ROTEIRIZADOR FROM "
        "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" WHERE SEQUENCIAL_PEDIDO = ?2 AND (ID_RETORNO_ROTEIRIZADOR IS NULL "
        "OR ID_RETORNO_ROTEIRIZADOR <> ?1)");
    sqlite3_bind_int(recusasAnteriores.stmt, 1, retorno);
    Prepared recusas(db, "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" WHERE SEQUENCIAL_PEDIDO = ?1");
    Prepared vinculo(db,
                     "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = ?1, USUARIO_INCLUSAO_ROMANEIO = NULL, "
                     "DATA_INCLUSAO_ROMANEIO = 46371.5, ORDEM_CARREGAMENTO = ?2, ORDEM_ENTREGA = ?3 "
                     "WHERE SEQUENCIAL_PEDIDO = ?4");
    Prepared selecao(db, "INSERT INTO \"VORDA.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (?1, ?2)");
    Prepared limpaRota(db, "DELETE FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 3");
    int pedido = 0;
    for (int r = 0; r < rotas; ++r) {
        const std::string placa = Placa(r);
        const int romaneio = tudo ? sqRomaneio->Proximo() : r + 1;
        if (tudo) limpaRota.Run();
        sqlite3_bind_int(carga.stmt, 1, romaneio);
        sqlite3_bind_int(carga.stmt, 2, 1 + r % 50);
        carga.Run();
        if (tudo) {
            sqlite3_bind_int(selecao.stmt, 1, 2);
            sqlite3_bind_int(selecao.stmt, 2, romaneio);
            selecao.Run();
        }
        for (int o = 1; o <= kPedidosPorRota; ++o) {
            ++pedido;
            if (tudo) {
                sqlite3_bind_int(recusasAnteriores.stmt, 2, pedido);
                recusasAnteriores.Run();
                sqlite3_bind_int(recusas.stmt, 1, pedido);
                recusas.Run();
            }
            sqlite3_bind_int(aceito.stmt, 1, tudo ? sqPedido->Proximo() : pedido);
            sqlite3_bind_text(aceito.stmt, 2, placa.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(aceito.stmt, 3, o);
            sqlite3_bind_int(aceito.stmt, 4, pedido);
            aceito.Run();
            if (tudo) {
                sqlite3_bind_int(selecao.stmt, 1, 3);
                sqlite3_bind_int(selecao.stmt, 2, pedido);
                selecao.Run();
            }
            sqlite3_bind_int(anteriores.stmt, 2, pedido);
            anteriores.Run();
            sqlite3_bind_int(vinculo.stmt, 1, romaneio);
            sqlite3_bind_int(vinculo.stmt, 2, o);
            sqlite3_bind_int(vinculo.stmt, 3, kPedidosPorRota + 1 - o);
            sqlite3_bind_int(vinculo.stmt, 4, pedido);
            vinculo.Run();
        }
    }
    Exec(db, "COMMIT");
}

// The kept rows of a run as text, to compare the two sides.
std::string KeptRows(sqlite3* db)
{
    static const char* const kConsultas[] = {
        "SELECT ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO, length(ARQUIVO), "
        "ARQUIVO = CAST(ARQUIVO AS TEXT) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" ORDER BY 1",
        "SELECT * FROM \"VORDA_VEN.ROMANEIO\" ORDER BY 1",
        "SELECT * FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" ORDER BY 1",
        "SELECT * FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO\" ORDER BY 1, 2, 3",
        "SELECT * FROM \"VORDA_VEN.PEDIDO\" ORDER BY 1"};
    std::string linhas;
    for (const char* sql : kConsultas) {
        Prepared consulta(db, sql);
        while (sqlite3_step(consulta.stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(consulta.stmt); ++c) {
                const auto* v = sqlite3_column_text(consulta.stmt, c);
                linhas += v ? reinterpret_cast<const char*>(v) : "~";
                linhas += '|';
            }
            linhas += '\n';
        }
    }
    return linhas;
}

struct Timed {
    double segundos = 0;
    std::string linhas;  // the kept rows
    double resultado = 1;
};

Timed TimeRaw(int rotas, const std::string& arquivo, bool tudo)
{
    host::Connection db = host::CreateHostDatabase(":memory:");
    Generate(db.get(), rotas);
    Timed raw{CpuTime([&] { RawInserts(db.get(), rotas, arquivo, tudo); }), {}};
    raw.linhas = KeptRows(db.get());
    return raw;
}

Timed TimeImport(int rotas, const std::filesystem::path& file)
{
    host::Connection db = host::CreateHostDatabase(":memory:");
    Generate(db.get(), rotas);
    frame_roteirizacao::Application().CreateForm(frame_roteirizacao::DataModule_Library);
    frame_roteirizacao::DataModule_Library->Database1->AttachHandle(db.get());
    ui::Owned<roteirizacao::TF_ImportacaoPathFindRotas> form(
        ui::Create<roteirizacao::TF_ImportacaoPathFindRotas>(&frame_roteirizacao::Application()));
    Timed importacao;
    importacao.segundos = CpuTime([&] { importacao.resultado = form->processaRetorno(file.string(), 1); });
    form.reset();
    frame_roteirizacao::Application().FreeInOrder(frame_roteirizacao::DataModule_Library);
    importacao.linhas = KeptRows(db.get());
    return importacao;
}

// Pairs of runs by turns (bench/ByTurns.h), each run on a fresh database.
constexpr int kPares = 5;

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

    const std::string arquivo = FileText(file);
    const Timed importacao = TimeImport(rotas, file);
    const Timed guardadas = TimeRaw(rotas, arquivo, false);
    const Timed todas = TimeRaw(rotas, arquivo, true);
    const auto importa = [&] { return TimeImport(rotas, file).segundos; };
    const Comparison contraGuardadas = ByTurns(
        kPares, [&] { return TimeRaw(rotas, arquivo, false).segundos; }, importa, 2);
    const Comparison contraTodas = ByTurns(
        kPares, [&] { return TimeRaw(rotas, arquivo, true).segundos; }, importa, 2);
    const int pedidos = rotas * kPedidosPorRota;
    const std::string sobre = std::to_string(rotas) + " routes (" + std::to_string(pedidos) + " orders, " +
                              std::to_string(contraTodas.ours / pedidos * 1e6).substr(0, 4) + " us per order)";
    const std::string avisos = std::string(importacao.resultado == 1 ? "" : "  (IMPORT DID NOT KEEP THE RUN)") +
                               (importacao.linhas == guardadas.linhas && importacao.linhas == todas.linhas
                                    ? ""
                                    : "  (THE SIDES WROTE DIFFERENT ROWS)");
    std::printf("%s: import against the raw inserts of the kept rows alone: ratio %.2fx (raw %.3f ms)\n", sobre.c_str(),
                contraGuardadas.ratio, contraGuardadas.raw * 1e3);
    Print((sobre + ": import (raw: every row the import writes)" + avisos).c_str(), contraTodas);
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
