/*
 * Fills an open demo database with generated sales data: customers and products first, then orders
 * that draw their customer and product codes from those two ranges. One object holds the
 * connection, the day read from the server and a single random engine, from which the three steps
 * draw in turn. The seed is fixed, so the same count repeats the same draws, while the dates move
 * with the server's clock. Everything runs inside one savepoint, released after the sequence for
 * sent orders has been raised past the codes used here.
 */
#include "host/DemoVolume.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace vorda::host {

namespace {

// The generated rows take codes above the demo's own.
constexpr std::int64_t kFirstCustomer = 10001;
// Products() numbers its rows from here and Orders() picks from the same range, 1001 to 1200 with
// kProducts at 200; both must keep using this pair, or items would name products that were not
// generated.
constexpr std::int64_t kFirstProduct = 1001;
constexpr std::int64_t kFirstOrder = 100001;
constexpr std::int64_t kFirstItem = 1000001;
constexpr std::int64_t kFirstSend = 1001;
constexpr int kProducts = 200;
// Pick(30) gives 0 to 29, so issue dates run from today back to 29 days ago.
constexpr int kPeriodDays = 30;

constexpr std::array<std::string_view, 8> kKinds = {"Supermercado",  "Mercearia",   "Açougue", "Padaria",
                                                    "Distribuidora", "Restaurante", "Empório", "Churrascaria"};
constexpr std::array<std::string_view, 12> kNames = {"São José",
                                                     "Conceição",
                                                     "Guimarães",
                                                     "Araújo",
                                                     "Magalhães",
                                                     "Irmãos Peçanha",
                                                     "Nossa Senhora Aparecida",
                                                     "Bom Jesus",
                                                     "Ribeirão Preto",
                                                     "Três Corações",
                                                     "Boa Esperança",
                                                     "Jaraguá"};
constexpr std::array<std::string_view, 4> kSuffixes = {" Ltda", " Comércio de Alimentos Ltda", " Eireli", " S.A."};

// A base point in degrees, from which Customers() scatters the addresses of that city.
struct Place {
    std::string_view city, uf, district;
    double latitude, longitude;
};
constexpr std::array<Place, 6> kPlaces = {{
    {"Goiânia", "GO", "Setor Bueno", -16.70, -49.27},
    {"Anápolis", "GO", "Jundiaí", -16.33, -48.95},
    {"São Paulo", "SP", "Mooca", -23.55, -46.60},
    {"Belo Horizonte", "MG", "Savassi", -19.93, -43.93},
    {"Brasília", "DF", "Asa Sul", -15.82, -47.92},
    {"Uberlândia", "MG", "Santa Mônica", -18.92, -48.26},
}};

constexpr std::array<std::string_view, 6> kProductNames = {"PICANHA BOVINA", "LOMBO SUÍNO",      "QUEIJO MUÇARELA",
                                                           "COSTELA BOVINA", "LINGUIÇA TOSCANA", "PEITO DE FRANGO"};

// Each draw advances the same engine, so a Pick or Chance added, removed or moved changes the
// values drawn after it, those of later tables included.
class Generator {
public:
    // The callback is kept by reference and must outlive the generator; AddDemoOrders creates and
    // runs the generator within one expression.
    Generator(sqlite3* db, int orders, const DemoProgress& progress) : db_(db), orders_(orders), progress_(progress) {}

    void Run()
    {
        today_ = Today();
        // One customer for ten orders, but at least 20: 50 orders give 20 customers, 5000 give
        // 500. Orders() picks within this count, so it is set before any step runs.
        customers_ = std::max(20, orders_ / 10);
        Customers();
        Products();
        Orders();
    }

private:
    // The result runs from 0 to n - 1, so n must be at least 1. Chance(3) is true for 0, 1 and 2
    // out of a hundred values.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // Read once per run, so that all orders count back from the same day even if midnight passes
    // meanwhile. The cast drops the time of day and leaves a whole number to add days to.
    std::int64_t Today()
    {
        db::Statement now(db_, "SELECT CAST(vorda_sysdate() AS INTEGER)");
        now.Step();
        return now.Int(0);
    }

    void Customers()
    {
        db::Statement insert(
            db_,
            "INSERT INTO \"VORDA_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA, "
            "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, LATITUDE, LONGITUDE, SITUACAO, "
            "SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TIPO_CLIENTE, ID_SETOR_ENTREGA, ID_JANELA_ENTREGA) "
            "VALUES (?1, ?2, ?3, 'J', ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 'A', ?12, ?13, ?14, ?15)");
        for (int i = 0; i < customers_; ++i) {
            const std::string trade =
                std::string(kKinds[Pick(kKinds.size())]) + " " + std::string(kNames[Pick(kNames.size())]);
            std::string name = trade + std::string(kSuffixes[Pick(kSuffixes.size())]);
            // The cut counts bytes, not letters: "Distribuidora Nossa Senhora Aparecida Comércio
            // de Alimentos Ltda" has 65 and loses exactly its " Ltda".
            name = name.substr(0, 60);
            const Place& place = kPlaces[Pick(kPlaces.size())];
            insert.Bind(1, kFirstCustomer + i).Bind(2, name).Bind(3, trade.substr(0, 60));
            insert.Bind(4, "Rua " + std::to_string(1 + Pick(120))).Bind(5, std::to_string(10 + Pick(2000)));
            insert.Bind(6, place.district).Bind(7, place.city).Bind(8, place.uf);
            // Gives 70000000 to 79999998, so the postal code keeps its eight digits without
            // padding.
            insert.Bind(9, std::to_string(70000000 + Pick(9999999)));
            if (Chance(3)) {  // no coordinates yet: the route planner cannot place it
                insert.BindNull(10).BindNull(11);
            } else {
                // Moves the point by up to 0.0999 degrees north and, below, west: for Goiânia a
                // draw of 500 turns -16.70 into "-16.650000". Both coordinates are bound as text.
                insert.Bind(10, std::to_string(place.latitude + Pick(1000) / 10000.0));
                insert.Bind(11, std::to_string(place.longitude - Pick(1000) / 10000.0));
            }
            insert.Bind(12, std::int64_t{1 + Pick(2)})
                .Bind(13, std::int64_t{1 + Pick(2)})
                .Bind(14, std::int64_t{1 + Pick(2)});
            // The null is bound explicitly, as for the other optional columns, so a row does not
            // depend on what the reused statement held for the previous one.
            if (Chance(30))
                insert.BindNull(15);
            else
                insert.Bind(15, std::int64_t{1 + Pick(2)});
            insert.Run();
            insert.Reset();
        }
    }

    void Products()
    {
        db::Statement insert(
            db_,
            "INSERT INTO \"VORDA_VEN.PRODUTO\" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "SEQUENCIAL_LINHA, CODIGO_MATERIAL, QUANTIDADE_CAIXA, PESO_BRUTO, PESO_LIQUIDO, SITUACAO, "
            "CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_PESO) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0, ?9, ?10)");
        for (int i = 0; i < kProducts; ++i) {
            // Net weight from 0.5 to 20.4 in steps of 0.1; the gross weight is 5% more, so 10.0
            // net gives 10.5 gross. The gross weight is stored even where the net one is left
            // null.
            const double weight = 0.5 + Pick(200) / 10.0;
            const bool kilo = Chance(50);
            insert.Bind(1, kFirstProduct + i).Bind(2, std::to_string(30000 + i));
            // The names repeat every six products and the number keeps them distinct: i = 7 gives
            // "LOMBO SUÍNO 8".
            insert.Bind(3, std::string(kProductNames[i % kProductNames.size()]) + " " + std::to_string(i + 1));
            insert.Bind(4, std::int64_t{1 + Pick(3)}).Bind(5, std::int64_t{1001 + Pick(6)});
            insert.Bind(6, std::int64_t{1 + Pick(20)}).Bind(7, weight * 1.05);
            if (Chance(2))
                insert.BindNull(8);  // weight missing from the register
            else
                insert.Bind(8, weight);
            insert.Bind(9, kilo ? "KG" : "CX");
            if (kilo)
                insert.Bind(10, "KG");
            else
                insert.BindNull(10);
            insert.Run();
            insert.Reset();
        }
    }

    void Orders()
    {
        db::Statement order(
            db_,
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, SITUACAO_SINTEGRA, FECHADO, "
            "DATA_EMISSAO, DATA_ENTREGA, DATA_FATURAMENTO, HORA_INICIAL, HORA_FINAL, OBSERVACAO_PEDIDO) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'F', ?7, 1, ?8, ?9, ?10, ?11, ?12, ?13)");
        db::Statement item(db_,
                           "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                           "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, EXPEDIDO, TIPO_UNIDADE_MEDIDA) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, 0, ?6)");
        db::Statement sent(db_,
                           "INSERT INTO \"VORDA_VEN.PEDIDO_INTEGRACAO\" (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, "
                           "SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (?1, ?2, 'F', 'E', ?3)");
        // Items and sent records have counters of their own because their number per order varies;
        // they run on across orders so that no code repeats.
        std::int64_t nextItem = kFirstItem, nextSend = kFirstSend;
        for (int i = 0; i < orders_; ++i) {
            const std::int64_t id = kFirstOrder + i;
            const std::int64_t issued = today_ - Pick(kPeriodDays);
            // About 70% of the orders go to company 1, the rest evenly to 2 and 3.
            const std::int64_t company = Chance(70) ? 1 : 2 + Pick(2);
            order.Bind(1, id).Bind(2, std::int64_t{i + 1}).Bind(3, company);
            order.Bind(4, kFirstCustomer + Pick(customers_)).Bind(5, std::int64_t{11 + Pick(2)});
            order.Bind(6, std::int64_t{Chance(10) ? 2 : 1});
            if (Chance(3))
                order.Bind(7, "B");
            else
                order.BindNull(7);
            // Delivery falls one to five days after issue and invoicing one day after, so
            // invoicing is never later than delivery.
            order.Bind(8, static_cast<double>(issued)).Bind(9, static_cast<double>(issued + 1 + Pick(5)));
            order.Bind(10, static_cast<double>(issued + 1));
            if (Chance(20)) {
                // Times are fractions of a day: a draw of 3 gives 10/24 for ten o'clock, and the
                // window closes two hours later, at 12/24.
                const double start = (7 + Pick(8)) / 24.0;
                order.Bind(11, start).Bind(12, start + 2 / 24.0);
            } else {
                order.BindNull(11).BindNull(12);
            }
            if (Chance(10))
                order.Bind(13, "Entregar até as 10h, falar com o gerente");
            else
                order.BindNull(13);
            order.Run();
            order.Reset();
            const int items = 1 + Pick(9);
            for (int n = 0; n < items; ++n) {
                const bool byUnit = Chance(40);
                // Products are drawn independently, so one order may hold the same product twice.
                item.Bind(1, nextItem++).Bind(2, id).Bind(3, kFirstProduct + Pick(kProducts));
                item.Bind(4, static_cast<double>(byUnit ? 1 + Pick(30) : 5 + Pick(400)));
                item.Bind(5, 5 + Pick(30000) / 100.0).Bind(6, byUnit ? "U" : "P");
                item.Run();
                item.Reset();
            }
            if (Chance(5)) {
                sent.Bind(1, nextSend++).Bind(2, id).Bind(3, "REMESSA_PEDIDO-demo.txt");
                sent.Run();
                sent.Reset();
            }
            // With 25000 orders the reports come at 10000, 20000 and 25000; a total of 20000 is
            // reported once, not twice. An empty callback is skipped.
            if (progress_ && ((i + 1) % kProgressStep == 0 || i + 1 == orders_)) progress_(i + 1, orders_);
        }
        // MAX keeps a sequence that is already further on from moving back; after 12 sent orders
        // the next number is at least 1013. The table is internal to the host, so on a connection
        // with the host's authorizer this statement must be prepared inside a HostScope.
        db::Statement sequence(db_,
                               "UPDATE main.\"VORDA.HOST_SEQUENCE\" SET NEXT_NUMBER = MAX(NEXT_NUMBER, ?1) "
                               "WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_PEDIDO_INTEGRACAO'");
        sequence.Bind(1, nextSend).Run();
    }

    // Orders between two reports of progress.
    static constexpr int kProgressStep = 10000;

    sqlite3* db_;
    int orders_;
    const DemoProgress& progress_;
    int customers_ = 0;
    std::int64_t today_ = 0;
    std::mt19937 random_{20251209};
};

}  // namespace

// Codes start at the same values on each call, so a second call on the same database does not
// continue after the first. A count of zero or less adds nothing, not even customers or products.
void AddDemoOrders(sqlite3* db, int orders, const DemoProgress& progress)
{
    if (orders <= 0) return;
    // A savepoint can nest in a transaction the caller already has open. Release is reached only
    // when Run() returns without throwing.
    db::Savepoint savepoint(db);
    Generator(db, orders, progress).Run();
    savepoint.Release();
}

}  // namespace vorda::host
