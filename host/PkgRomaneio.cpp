#include "host/PkgRomaneio.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "host/HostError.h"
#include "host/SessionState.h"
#include "platform/db/Connection.h"

namespace vorda::host {

namespace {

double Argument(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL || sqlite3_value_numeric_type(value) == SQLITE_TEXT)
        throw HostError("ORA-01722: invalid number");
    return sqlite3_value_double(value);
}

void AjustaSequenciaPedidos(sqlite3* db, double romaneio)
{
    // The load's orders take the loading order of the latest route return that placed them
    // (orders without one last, by number) and are delivered in reverse, except on a
    // cross-docking load, which delivers in the loading order. Called for every load of an
    // import: its statements are the session's, prepared once.
    SessionStatement cross(
        db, "SELECT COALESCE(CROSS_DOCKING, 0) FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = ?1");
    cross->Bind(1, romaneio);
    const bool crossDocking = cross->Step() && cross->Int(0) == 1;
    cross->Reset();
    SessionStatement pedidos(
        db,
        "SELECT P.SEQUENCIAL_PEDIDO, (SELECT X.ORDEM_CARREGAMENTO FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" X "
        "WHERE X.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO ORDER BY X.ID_RETORNO_ROTEIRIZADOR_PEDIDO DESC LIMIT 1) "
        "FROM \"VORDA_VEN.PEDIDO\" P WHERE P.SEQUENCIAL_ROMANEIO = ?1");
    pedidos->Bind(1, romaneio);
    struct Pedido {
        bool semOrdem;
        double ordem;
        double pedido;
    };
    std::vector<Pedido> ordem;
    while (pedidos->Step())
        ordem.push_back({pedidos->IsNull(1), pedidos->IsNull(1) ? 0 : pedidos->Real(1), pedidos->Real(0)});
    std::sort(ordem.begin(), ordem.end(), [](const Pedido& a, const Pedido& b) {
        return std::tie(a.semOrdem, a.ordem, a.pedido) < std::tie(b.semOrdem, b.ordem, b.pedido);
    });
    SessionStatement ajusta(db,
                            "UPDATE \"VORDA_VEN.PEDIDO\" SET ORDEM_CARREGAMENTO = ?1, ORDEM_ENTREGA = ?2 "
                            "WHERE SEQUENCIAL_PEDIDO = ?3");
    const auto total = static_cast<std::int64_t>(ordem.size());
    for (std::int64_t i = 0; i < total; ++i) {
        const std::int64_t carregamento = i + 1;
        ajusta->Bind(1, carregamento).Bind(2, crossDocking ? carregamento : total - i).Bind(3, ordem[i].pedido);
        ajusta->Run();
        ajusta->Reset();
    }
}

// The loads of a return: those its import created and those that now hold its orders.
std::vector<double> CargasDoRetorno(sqlite3* db, double retorno)
{
    db::Statement cargas(db,
                         "SELECT SEQUENCIAL_ROMANEIO FROM \"VORDA_VEN.ROMANEIO\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1 "
                         "UNION SELECT P.SEQUENCIAL_ROMANEIO FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" R "
                         "JOIN \"VORDA_VEN.PEDIDO\" P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
                         "WHERE R.ID_RETORNO_ROTEIRIZADOR = ?1 AND P.SEQUENCIAL_ROMANEIO IS NOT NULL "
                         "ORDER BY 1");
    cargas.Bind(1, retorno);
    std::vector<double> lista;
    while (cargas.Step()) lista.push_back(cargas.Real(0));
    return lista;
}

// Why the load cannot be undone any more; empty when it can.
std::string Impedimento(sqlite3* db, double romaneio)
{
    db::Statement carga(db,
                        "SELECT COALESCE(FATURADO, 0), COALESCE(EXPEDIDO, 0), COALESCE(EM_EXPEDICAO, 0) "
                        "FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = ?1");
    carga.Bind(1, romaneio);
    if (!carga.Step()) return {};
    const std::string numero = std::to_string(static_cast<long long>(romaneio));
    if (carga.Int(0) == 1) return "O romaneio " + numero + " já foi faturado.";
    if (carga.Int(1) == 1) return "O romaneio " + numero + " já foi expedido.";
    if (carga.Int(2) == 1) return "O romaneio " + numero + " está em expedição.";
    return {};
}

void Executa(sqlite3* db, const char* sql, double valor)
{
    db::Statement s(db, sql);
    s.Bind(1, valor);
    s.Run();
}

void DesfazerRoteirizados(sqlite3* db, double retorno)
{
    const std::vector<double> cargas = CargasDoRetorno(db, retorno);
    for (const double romaneio : cargas) {
        if (const std::string motivo = Impedimento(db, romaneio); !motivo.empty()) {
            db::Statement refusa(db,
                                 "UPDATE \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" SET INCONSISTENCIAS = ?1 "
                                 "WHERE ID_RETORNO_ROTEIRIZADOR = ?2");
            refusa.Bind(1, "A rota não pode ser desfeita. " + motivo).Bind(2, retorno);
            refusa.Run();
            return;
        }
    }
    for (const double romaneio : cargas) {
        Executa(db,
                "DELETE FROM \"VORDA_FRO.ITEM_LANCAMENTO_DESPESA\" WHERE SEQUENCIAL_CONTROLE IN "
                "(SELECT SEQUENCIAL_CONTROLE FROM \"VORDA_FRO.LANCAMENTO_DESPESA\" WHERE SEQUENCIAL_ROMANEIO = ?1)",
                romaneio);
        Executa(db, "DELETE FROM \"VORDA_FRO.LANCAMENTO_DESPESA\" WHERE SEQUENCIAL_ROMANEIO = ?1", romaneio);
        Executa(db,
                "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = NULL, USUARIO_INCLUSAO_ROMANEIO = NULL, "
                "DATA_INCLUSAO_ROMANEIO = NULL, ORDEM_CARREGAMENTO = NULL, ORDEM_ENTREGA = NULL, "
                "ROTA_MONITORAMENTO_ID = NULL, ROTA_MONITORAMENTO_CODIGO = NULL, ROTA_MONITORAMENTO_POI = NULL "
                "WHERE SEQUENCIAL_ROMANEIO = ?1",
                romaneio);
        Executa(db, "DELETE FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = ?1", romaneio);
    }
    Executa(db, "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1", retorno);
    Executa(db, "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1", retorno);
}

using Procedure = void (*)(sqlite3*, double);

template <Procedure procedure>
void Invoke(sqlite3_context* context, int, sqlite3_value** argv)
{
    try {
        procedure(sqlite3_context_db_handle(context), Argument(argv[0]));
        sqlite3_result_null(context);
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

struct Entry {
    const char* name;
    void (*function)(sqlite3_context*, int, sqlite3_value**);
};

constexpr Entry kProcedures[] = {
    {"VORDA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS", Invoke<AjustaSequenciaPedidos>},
    {"VORDA_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS", Invoke<DesfazerRoteirizados>},
};

}  // namespace

void RegisterPkgRomaneio(sqlite3* db)
{
    for (const auto& entry : kProcedures) {
        const int rc = sqlite3_create_function_v2(db, entry.name, 1, SQLITE_UTF8, nullptr, entry.function, nullptr,
                                                  nullptr, nullptr);
        if (rc != SQLITE_OK) throw HostError(std::string("cannot register ") + entry.name + ": " + sqlite3_errmsg(db));
    }
}

}  // namespace vorda::host
