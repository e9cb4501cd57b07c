// The PathFind order file of N orders of five items each, from a generated host database: written
// by the writer (its queries through Query, its records through the record layouts and the
// Windows-1252 record file), against the same statements run on the raw SQLite API and written
// with hand-made padding into a plain buffered file, in the same run, by turns (bench/ByTurns.h).
// Prints both times, their ratio beside its goal and the time per order, for 10,000 and 100,000
// orders (or the counts given as arguments).
// The two files must be byte for byte the same; the line says so when they are not.

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleAdapter.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/ui/ScriptedUser.h"
#include "roteirizacao/ConsultasRemessa.h"
#include "roteirizacao/U_ExportacaoPathFindPedidos.h"
#include "roteirizacao/remessa/ArquivosDaRemessa.h"

#include <sqlite3.h>

#include "bench/ByTurns.h"
#include "bench/RawSqlite.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace vorda;
using namespace bench;
constexpr int kPairs = 3;
constexpr double kGoal = 2;  // as the import's

// Customers, representatives, products, N orders of company 1 with five items each, all selected.
void Generate(sqlite3* db, int orders)
{
    // The count goes into the SQL as text, since Exec is given no parameters to bind.
    const std::string n = std::to_string(orders);
    // One transaction holds all the inserts, so the rows are not committed statement by statement.
    Exec(db, "BEGIN");
    Exec(db,
         "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < 50) "
         "INSERT INTO \"VORDA_FIN.REPRESENTANTE\" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) "
         "SELECT I, 'REPRESENTANTE COMERCIAL ' || I FROM K");
    // The remainders mix the cases: product 20 is sold in KG and classed 'CCO', product 4 is KG
    // with no class, and product 7 is UN with a NULL class, as that CASE has no ELSE.
    Exec(db,
         "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < 500) "
         "INSERT INTO \"VORDA_VEN.PRODUTO\" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE_CAIXA, "
         "PESO_BRUTO, PESO_LIQUIDO, SITUACAO, CODIGO_UNIDADE_MEDIDA, TIPO_CLASSIFICACAO) "
         "SELECT I, 'PRD' || I, 'Produto ' || I, 12, 1.1 + I % 7, 1 + I % 7, 0, CASE WHEN I % 4 = 0 THEN 'KG' "
         "ELSE 'UN' END, CASE WHEN I % 5 = 0 THEN 'CCO' END FROM K");
    // The remainders keep representatives within the 50 made above. Every third order has no
    // delivery date: order 3 gets NULL, while order 4 is issued on 46004 and due on 46005.
    Exec(db,
         "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < " + n +
             ") INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
             "CODIGO_REPRESENTANTE, SITUACAO, DATA_EMISSAO, DATA_ENTREGA) "
             "SELECT I, 100000 + I, 1, 1 + I % 20000, 1 + I % 50, 'F', 46000 + I % 30, "
             "CASE WHEN I % 3 = 0 THEN NULL ELSE 46001 + I % 30 END FROM K");
    // Integer division gives each order five items in a row: items 1 to 5 belong to order 1, item
    // 6 to order 2. Products stay within 1 to 500, as item 72 takes 1 + 504 % 500 = 5. Only every
    // third item has a shipped quantity, the others hold NULL, and item 33 has a shipped quantity
    // of 0.
    Exec(db,
         "WITH RECURSIVE K(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM K WHERE J < " + std::to_string(orders * 5) +
             ") INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
             "QUANTIDADE, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, EXPEDIDO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA) "
             "SELECT J, (J - 1) / 5 + 1, 1 + (J * 7) % 500, 1 + J % 13, CASE WHEN J % 3 = 0 THEN J % 11 END, "
             "2.5 + J % 17, CASE WHEN J % 3 = 0 THEN 1 ELSE 0 END, 'C', CASE WHEN J % 2 = 0 THEN 'U' ELSE 'K' END "
             "FROM K");
    // Reads the orders back from their table, so it must come after their insert.
    Exec(db, "INSERT INTO \"VORDA.CLAUSULA_IN\" (CHAVE, NUMERO) SELECT 1, SEQUENCIAL_PEDIDO FROM \"VORDA_VEN.PEDIDO\"");
    Exec(db, "COMMIT");
}

// ---- The baseline: raw statements and hand-made padding.

struct Statement {
    Statement(sqlite3* db, const std::string& oracleSql)
    {
        const std::string& sql = db::TranslateOracle(oracleSql).statements.at(0);
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    // Finalizing a null handle does nothing.
    ~Statement() { sqlite3_finalize(stmt); }
    // The handle has one owner; a copy would finalize it a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // The name is given with its colon, as SQLite keeps it in the parameter's name.
    void Bind(const char* name, double value) const
    {
        sqlite3_bind_double(stmt, sqlite3_bind_parameter_index(stmt, name), value);
    }
    // The view points into SQLite's own memory and holds only until the next step or the finalize,
    // so callers copy it at once through Pad. The text is asked for before its length, so that the
    // length is that of the converted text. NULL gives an empty view, which Pad turns into a field
    // of filler alone.
    std::string_view Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                    : std::string_view();
    }
    // A search by name, done once per column before the rows are read, so that the loops work with
    // plain indexes.
    int Column(const char* name) const
    {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            if (std::string_view(sqlite3_column_name(stmt, c)) == name) return c;
        throw std::runtime_error(std::string("no column ") + name);
    }
    sqlite3_stmt* stmt = nullptr;
};

// Appends exactly `width` bytes, after dropping blanks and control characters at both ends. With
// width 4, the number "7" becomes "0007" and the text "7" becomes "7" and three blanks; an empty
// number becomes all zeros. The casts to unsigned keep bytes above 127 from being trimmed as if
// they were negative. Width counts bytes, and nothing is recoded.
void Pad(std::string& line, std::string_view value, std::size_t width, bool number)
{
    while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ') value.remove_prefix(1);
    while (!value.empty() && static_cast<unsigned char>(value.back()) <= ' ') value.remove_suffix(1);
    // A value too long keeps its first bytes and loses its end, numbers included.
    if (value.size() >= width) {
        line.append(value.substr(0, width));
    } else if (number) {
        line.append(width - value.size(), '0');
        line.append(value);
    } else {
        line.append(value);
        line.append(width - value.size(), ' ');
    }
}

// Reads all items first, then streams the orders and joins each to its items by SEQUENCIAL_PEDIDO.
// The fixed part of a line takes 118 bytes and each item 68, so an order with five items gives 118
// + 340 + 2 = 460 bytes with its line end.
void RawExport(sqlite3* db, const std::filesystem::path& file)
{
    Statement orders(db, roteirizacao::consultas::RemessaPedido());
    Statement items(db, roteirizacao::consultas::RemessaItensPedido());
    orders.Bind(":CODIGO_EMPRESA", 1);
    const int cliente = orders.Column("CODIGO_CLIENTE"), tipo = orders.Column("TIPO_ENTREGA"),
              ano = orders.Column("ANO"), mes = orders.Column("MES"), dia = orders.Column("DIA"),
              sequencial = orders.Column("SEQUENCIAL_PEDIDO"), representante = orders.Column("CODIGO_REPRESENTANTE"),
              nome = orders.Column("NOME_REPRESENTANTE"), valor = orders.Column("VALOR_TOTAL");
    const int produto = items.Column("CODIGO_PRODUTO"), peso = items.Column("PESO_BRUTO"),
              volume = items.Column("VOLUME"), caixas = items.Column("QUANTIDADE_CAIXA"),
              pedido = items.Column("SEQUENCIAL_PEDIDO");
    // The items of every order in one read, their parts kept by order.
    items.Bind(":CODIGO_EMPRESA", 1);
    std::unordered_map<std::int64_t, std::string> parts;
    while (sqlite3_step(items.stmt) == SQLITE_ROW) {
        // The first item of an order creates its empty string; later ones append in the order the
        // statement returns them.
        std::string& part = parts[sqlite3_column_int64(items.stmt, pedido)];
        Pad(part, items.Text(produto), 15, false);
        Pad(part, items.Text(peso), 15, true);
        Pad(part, items.Text(volume), 15, true);
        // Fixed zeros, taken from no column, between the volume and the boxes.
        part.append(16, '0');
        Pad(part, items.Text(caixas), 7, true);
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    // The stream uses this buffer until fclose, so it must outlive the stream, and setvbuf must
    // come before the first write.
    std::vector<char> buffer(1 << 20);
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
    std::string line;
    while (sqlite3_step(orders.stmt) == SQLITE_ROW) {
        // Starts the line afresh and reuses its memory from the order before.
        line.assign(19, ' ');
        Pad(line, orders.Text(cliente), 15, false);
        Pad(line, orders.Text(tipo), 1, false);
        Pad(line, orders.Text(ano), 4, true);
        Pad(line, orders.Text(mes), 2, true);
        Pad(line, orders.Text(dia), 2, true);
        Pad(line, orders.Text(sequencial), 15, true);
        line.append(3, ' ');
        Pad(line, orders.Text(representante), 8, true);
        Pad(line, orders.Text(nome), 40, false);
        Pad(line, orders.Text(valor), 9, true);
        // An order without items adds nothing here and ends after its fixed part.
        line += parts[sqlite3_column_int64(orders.stmt, sequencial)];
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), out);
    }
    // Flushes what is left in the buffer, so that this last write is also within the measured
    // time.
    std::fclose(out);
}

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Run(int orders)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorda-bench-pathfind-" + std::to_string(orders));
    // Clears what an interrupted run may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    host::Connection db = host::CreateHostDatabase(":memory:");
    Generate(db.get(), orders);
    db::SetServerClock([] { return 46371.5; });  // 14/12/2026

    frame_roteirizacao::Application().CreateForm(frame_roteirizacao::DataModule_Library);
    frame_roteirizacao::DataModule_Library->Database1->AttachHandle(db.get());
    ui::ScriptedUser user;
    // A message box gets its answer here, so the run does not wait for a person.
    user.AnswerEveryBox(ui::mrOk);
    ui::ScopedUser scoped{user};

    roteirizacao::ContextoDaRemessa contexto;  // no window and no send, as the raw side has none
    // Empty until the writer gives it the path of its file.
    std::string written;
    const std::filesystem::path rawFile = folder / "raw.txt";
    const Comparison c = ByTurns(
        kPairs, [&] { return CpuTime([&] { RawExport(db.get(), rawFile); }); },
        [&] {
            // On the first turn there is no path yet; the overload with an error code does not
            // throw. Removal and the definition of the queries stay outside CpuTime.
            std::error_code ignored;
            std::filesystem::remove(written, ignored);
            db::Query pedidos, itens;
            roteirizacao::consultas::Define(pedidos, roteirizacao::consultas::RemessaPedido());
            roteirizacao::consultas::Define(itens, roteirizacao::consultas::RemessaItensPedido());
            return CpuTime(
                [&] { roteirizacao::ExportarPedidosPathFind(contexto, folder.string(), 1, pedidos, itens, written); });
        },
        kGoal);
    // Compares the files left by the last turn of each side.
    const bool same = Bytes(written) == Bytes(rawFile);
    // Seconds become microseconds: 0.45 s over 100,000 orders is 4.5, printed as "4.500".
    const std::string what = std::to_string(orders) + " orders: writer (raw: SQLite + buffered writer), " +
                             std::to_string(c.ours / orders * 1e6).substr(0, 5) + " us per order" +
                             (same ? "" : "  (FILES DIFFER)");
    Print(what.c_str(), c);
    // The data module holds the connection's handle, so it goes before `db` closes at the end of
    // Run.
    frame_roteirizacao::Application().FreeInOrder(frame_roteirizacao::DataModule_Library);
    db::SetServerClock({});
    std::filesystem::remove_all(folder);
}

}  // namespace

// Each argument must be a positive whole number, as Run divides the time by it.
int main(int argc, char** argv)
{
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {10000, 100000};
    for (int orders : counts) Run(orders);
    return 0;
}
