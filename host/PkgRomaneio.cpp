#include "host/PkgRomaneio.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <string_view>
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

std::string Inteiro(double valor)
{
    return std::to_string(static_cast<long long>(valor));
}

void Executa(sqlite3* db, std::string_view sql, double valor)
{
    db::Statement s(db, sql);
    s.Bind(1, valor);
    s.Run();
}

// The loads that a return's import created.
std::vector<double> CargasDoRetorno(sqlite3* db, double retorno)
{
    db::Statement cargas(db,
                         "SELECT SEQUENCIAL_ROMANEIO FROM \"VORDA_VEN.ROMANEIO\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1 "
                         "ORDER BY 1");
    cargas.Bind(1, retorno);
    std::vector<double> lista;
    while (cargas.Step()) lista.push_back(cargas.Real(0));
    return lista;
}

// Why a load of the return cannot be undone; empty when it can. The undo takes back exactly
// what the import made, so a load that has moved on (invoiced, shipped, being shipped, its
// loading begun) or that was changed by hand (an order added from elsewhere) stays.
std::string Impedimento(sqlite3* db, double romaneio, double retorno)
{
    db::Statement carga(db,
                        "SELECT COALESCE(FATURADO, 0), COALESCE(EXPEDIDO, 0), COALESCE(EM_EXPEDICAO, 0), "
                        "(SELECT COUNT(*) FROM \"VORDA_VEN.ITEM_PEDIDO_LOTE\" L "
                        "JOIN \"VORDA_VEN.ITEM_PEDIDO\" I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO "
                        "JOIN \"VORDA_VEN.PEDIDO\" P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
                        "WHERE P.SEQUENCIAL_ROMANEIO = ?1), "
                        "(SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM \"VORDA_VEN.PEDIDO\" P WHERE P.SEQUENCIAL_ROMANEIO = ?1 "
                        "AND NOT EXISTS (SELECT 1 FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" X "
                        "WHERE X.ID_RETORNO_ROTEIRIZADOR = ?2 AND X.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) "
                        "FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = ?1");
    carga.Bind(1, romaneio).Bind(2, retorno);
    if (!carga.Step()) return {};
    const std::string numero = Inteiro(romaneio);
    if (carga.Int(0) == 1) return "O romaneio " + numero + " já foi faturado.";
    if (carga.Int(1) == 1) return "O romaneio " + numero + " já foi expedido.";
    if (carga.Int(2) == 1) return "O romaneio " + numero + " está em expedição.";
    if (carga.Int(3) > 0) return "O romaneio " + numero + " já teve o carregamento iniciado.";
    if (!carga.IsNull(4))
        return "O romaneio " + numero + " recebeu o pedido " + Inteiro(carga.Real(4)) + ", que não veio do retorno.";
    return {};
}

// An order the import linked that is no longer in one of the return's loads (taken out of its
// load, or moved to another): its load was changed by hand. The link does not record the load,
// so the load is named when the return has only one.
std::string PedidoRetirado(sqlite3* db, double retorno, const std::vector<double>& cargas)
{
    db::Statement pedido(db,
                         "SELECT MIN(X.SEQUENCIAL_PEDIDO) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" X "
                         "LEFT JOIN \"VORDA_VEN.PEDIDO\" P ON P.SEQUENCIAL_PEDIDO = X.SEQUENCIAL_PEDIDO "
                         "WHERE X.ID_RETORNO_ROTEIRIZADOR = ?1 AND (P.SEQUENCIAL_ROMANEIO IS NULL OR "
                         "P.SEQUENCIAL_ROMANEIO NOT IN (SELECT SEQUENCIAL_ROMANEIO FROM \"VORDA_VEN.ROMANEIO\" "
                         "WHERE ID_RETORNO_ROTEIRIZADOR = ?1))");
    pedido.Bind(1, retorno);
    if (!pedido.Step() || pedido.IsNull(0)) return {};
    const std::string numero = Inteiro(pedido.Real(0));
    if (cargas.size() == 1) return "O pedido " + numero + " foi retirado do romaneio " + Inteiro(cargas.front()) + ".";
    return "O pedido " + numero + " foi retirado do romaneio em que o retorno o incluiu.";
}

// For a return made before imports recorded their changes, the order columns that its import
// wrote, by the import that made it: every import
// links the order to its load; Visilog also writes the loading order; the file imports the
// loading and delivery order (the re-sequencing of the run) and, in PathFind's layout with route
// ids (the company's trip monitoring through PathFind), the order's monitoring route.
// The parameter codes it reads, as the company's parameters store them (the plug-ins name them in
// their codes header, which the host, below them, does not include): PathFind's routing layout
// (LAYOUT_EXPORTACAO_DADOS) and monitoring provider (LAYOUT_INTEGRACAO).
constexpr int kRoteirizacaoPathFind = 3;
constexpr std::string_view kMonitoramentoPathFind = "P";

std::string ColunasDoRetorno(sqlite3* db, double retorno)
{
    db::Statement origem(db,
                         "SELECT R.NOME_ARQUIVO, COALESCE(P.LAYOUT_EXPORTACAO_DADOS, 0), "
                         "COALESCE(P.UTILIZA_MONITORAMENTO_VIAGEM, 0), COALESCE(P.LAYOUT_INTEGRACAO, '') "
                         "FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" R LEFT JOIN \"VORDA_VEN.PARAMETROS\" P "
                         "ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA WHERE R.ID_RETORNO_ROTEIRIZADOR = ?1");
    origem.Bind(1, retorno);
    std::string colunas = "SEQUENCIAL_ROMANEIO = NULL, USUARIO_INCLUSAO_ROMANEIO = NULL, DATA_INCLUSAO_ROMANEIO = NULL";
    if (!origem.Step()) return colunas;
    const std::string nome = origem.Text(0);
    if (nome == "Retorno Integração RAVEX") return colunas;
    if (nome == "WSVisilog.txt") return colunas + ", ORDEM_CARREGAMENTO = NULL";
    colunas += ", ORDEM_CARREGAMENTO = NULL, ORDEM_ENTREGA = NULL";
    if (origem.Int(1) == kRoteirizacaoPathFind && origem.Int(2) == 1 && origem.Text(3) == kMonitoramentoPathFind)
        colunas += ", ROTA_MONITORAMENTO_ID = NULL, ROTA_MONITORAMENTO_CODIGO = NULL, ROTA_MONITORAMENTO_POI = NULL";
    return colunas;
}

void Recusa(sqlite3* db, double retorno, const std::string& motivo)
{
    db::Statement refusa(db,
                         "UPDATE \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" SET INCONSISTENCIAS = ?1 "
                         "WHERE ID_RETORNO_ROTEIRIZADOR = ?2");
    refusa.Bind(1, "A rota não pode ser desfeita. " + motivo).Bind(2, retorno);
    refusa.Run();
}

// For a return made before refusals carried their return, the refusals that its run recorded:
// those of its loads, and those of the load numbers
// it drew for routes it kept no load of: numbers that name no load, recorded since the return
// was made, drawn after the loads of the earlier returns and before those of the later ones (the
// runs draw their numbers one after the other).
void ApagaInconsistencias(sqlite3* db, double retorno)
{
    Executa(db,
            "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" WHERE CODIGO_EMPRESA = (SELECT CODIGO_EMPRESA "
            "FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1) AND ("
            "SEQUENCIAL_ROMANEIO IN (SELECT SEQUENCIAL_ROMANEIO FROM \"VORDA_VEN.ROMANEIO\" "
            "WHERE ID_RETORNO_ROTEIRIZADOR = ?1) OR ("
            "NOT EXISTS (SELECT 1 FROM \"VORDA_VEN.ROMANEIO\" C WHERE C.SEQUENCIAL_ROMANEIO = "
            "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\".SEQUENCIAL_ROMANEIO) "
            "AND DATA_IMPORTACAO >= (SELECT DATA_IMPORTACAO FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" "
            "WHERE ID_RETORNO_ROTEIRIZADOR = ?1) "
            "AND SEQUENCIAL_ROMANEIO > COALESCE((SELECT MAX(SEQUENCIAL_ROMANEIO) FROM \"VORDA_VEN.ROMANEIO\" "
            "WHERE ID_RETORNO_ROTEIRIZADOR < ?1), -1) "
            "AND SEQUENCIAL_ROMANEIO < COALESCE((SELECT MIN(SEQUENCIAL_ROMANEIO) FROM \"VORDA_VEN.ROMANEIO\" "
            "WHERE ID_RETORNO_ROTEIRIZADOR > ?1), 9e18)))",
            retorno);
}

// Whether the return's import recorded what it wrote: its row names the import that made it.
bool RegistrouAlteracoes(sqlite3* db, double retorno)
{
    db::Statement origem(db,
                         "SELECT 1 FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1 "
                         "AND LAYOUT_IMPORTACAO IS NOT NULL");
    origem.Bind(1, retorno);
    return origem.Step();
}

// The order columns that an import may have written, and so an undo may give back.
constexpr std::string_view kColunasDevolvidas[] = {
    "SEQUENCIAL_ROMANEIO", "USUARIO_INCLUSAO_ROMANEIO", "DATA_INCLUSAO_ROMANEIO",    "ORDEM_CARREGAMENTO",
    "ORDEM_ENTREGA",       "ROTA_MONITORAMENTO_ID",     "ROTA_MONITORAMENTO_CODIGO", "ROTA_MONITORAMENTO_POI"};

// Gives every order the return's import touched back the values its columns held before.
void DevolveValoresAnteriores(sqlite3* db, double retorno)
{
    std::string conhecidas;
    for (const auto coluna : kColunasDevolvidas)
        conhecidas += (conhecidas.empty() ? "'" : ", '") + std::string(coluna) + "'";
    db::Statement estranha(db,
                           "SELECT COLUNA FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO\" "
                           "WHERE ID_RETORNO_ROTEIRIZADOR = ?1 AND COLUNA NOT IN (" +
                               conhecidas + ")");
    estranha.Bind(1, retorno);
    if (estranha.Step())
        throw HostError("the return recorded a change of the unknown order column " + estranha.Text(0));
    for (const auto coluna : kColunasDevolvidas) {
        const std::string nome(coluna);
        Executa(
            db,
            "UPDATE \"VORDA_VEN.PEDIDO\" SET " + nome +
                " = (SELECT A.VALOR_ANTERIOR FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO\" A "
                "WHERE A.ID_RETORNO_ROTEIRIZADOR = ?1 AND A.SEQUENCIAL_PEDIDO = \"VORDA_VEN.PEDIDO\".SEQUENCIAL_PEDIDO "
                "AND A.COLUNA = '" +
                nome +
                "') WHERE SEQUENCIAL_PEDIDO IN (SELECT A.SEQUENCIAL_PEDIDO FROM "
                "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO\" A WHERE A.ID_RETORNO_ROTEIRIZADOR = ?1 AND A.COLUNA = '" +
                nome + "')",
            retorno);
    }
}

// The registrations whose coordinates an import may have written: table and key column.
struct CadastroDevolvido {
    std::string_view tabela, chave;
};
constexpr CadastroDevolvido kCadastrosDevolvidos[] = {{"VORDA_FIN.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA"},
                                                      {"VORDA_FIN.CLIENTE", "CODIGO_CLIENTE"}};
constexpr std::string_view kColunasDeCadastro[] = {"LATITUDE", "LONGITUDE"};

constexpr const char* kRegistroDeCadastro =
    "FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO\" A WHERE A.ID_RETORNO_ROTEIRIZADOR = ?1 AND A.TABELA = ?2 "
    "AND A.CHAVE = ?3 AND A.COLUNA = ?4";

// Gives back the columns of other rows that the return's import wrote. A row that holds another
// value than the one the import left was changed since (by hand) and keeps it; a later return that
// wrote the column since holds the row's value, and takes over this return's earlier value as its
// own, so that its undo gives back what the row held before both.
void DevolveCadastros(sqlite3* db, double retorno)
{
    db::Statement registros(db,
                            "SELECT TABELA, CHAVE, COLUNA FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO\" "
                            "WHERE ID_RETORNO_ROTEIRIZADOR = ?1 ORDER BY TABELA, CHAVE, COLUNA");
    registros.Bind(1, retorno);
    while (registros.Step()) {
        const std::string tabela = registros.Text(0), coluna = registros.Text(2);
        const double chave = registros.Real(1);
        const auto* cadastro = std::find_if(std::begin(kCadastrosDevolvidos), std::end(kCadastrosDevolvidos),
                                            [&](const CadastroDevolvido& c) { return c.tabela == tabela; });
        if (cadastro == std::end(kCadastrosDevolvidos) ||
            std::find(std::begin(kColunasDeCadastro), std::end(kColunasDeCadastro), coluna) ==
                std::end(kColunasDeCadastro))
            throw HostError("the return recorded a change of the unknown column " + coluna + " of " + tabela);
        db::Statement posterior(db,
                                "SELECT MIN(ID_RETORNO_ROTEIRIZADOR) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO\" "
                                "WHERE TABELA = ?2 AND CHAVE = ?3 AND COLUNA = ?4 AND ID_RETORNO_ROTEIRIZADOR > ?1");
        posterior.Bind(1, retorno).Bind(2, tabela).Bind(3, chave).Bind(4, coluna);
        if (posterior.Step() && !posterior.IsNull(0)) {
            db::Statement assume(db,
                                 "UPDATE \"VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO\" SET VALOR_ANTERIOR = "
                                 "(SELECT A.VALOR_ANTERIOR " +
                                     std::string(kRegistroDeCadastro) +
                                     ") WHERE ID_RETORNO_ROTEIRIZADOR = ?5 AND TABELA = ?2 AND CHAVE = ?3 AND "
                                     "COLUNA = ?4 AND VALOR_ANTERIOR IS (SELECT A.VALOR_GRAVADO " +
                                     kRegistroDeCadastro + ")");
            assume.Bind(1, retorno).Bind(2, tabela).Bind(3, chave).Bind(4, coluna).Bind(5, posterior.Real(0));
            assume.Run();
            continue;
        }
        const std::string nome = db::QuoteIdentifier(cadastro->tabela), campo = db::QuoteIdentifier(coluna),
                          chaveDaTabela = db::QuoteIdentifier(cadastro->chave);
        db::Statement devolve(db, "UPDATE " + nome + " SET " + campo + " = (SELECT A.VALOR_ANTERIOR " +
                                      kRegistroDeCadastro + ") WHERE " + chaveDaTabela + " = ?3 AND " + campo +
                                      " IS (SELECT A.VALOR_GRAVADO " + kRegistroDeCadastro + ")");
        devolve.Bind(1, retorno).Bind(2, tabela).Bind(3, chave).Bind(4, coluna);
        devolve.Run();
    }
}

// The return's refusals go, and those of earlier returns that its run replaced come back. A
// later return that replaced this one's refusal of an order takes over what this one replaced of
// that order (its undo gives them back); this return's refusals that later ones keep never come
// back.
void DevolveInconsistencias(sqlite3* db, double retorno)
{
    Executa(db, "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1", retorno);
    Executa(db,
            "UPDATE \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT\" AS A SET ID_RETORNO_SUBSTITUTO = (SELECT "
            "MIN(L.ID_RETORNO_SUBSTITUTO) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT\" L WHERE "
            "L.ID_RETORNO_ROTEIRIZADOR = ?1 AND L.SEQUENCIAL_PEDIDO = A.SEQUENCIAL_PEDIDO) WHERE "
            "A.ID_RETORNO_SUBSTITUTO = ?1 AND EXISTS (SELECT 1 FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT\" L "
            "WHERE L.ID_RETORNO_ROTEIRIZADOR = ?1 AND L.SEQUENCIAL_PEDIDO = A.SEQUENCIAL_PEDIDO)",
            retorno);
    Executa(db, "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1", retorno);
    constexpr const char* kColunas =
        "ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, "
        "DATA_IMPORTACAO, PLACA, ID_RETORNO_ROTEIRIZADOR";
    Executa(db,
            std::string("INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" (") + kColunas + ") SELECT " +
                kColunas +
                " FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT\" A WHERE ID_RETORNO_SUBSTITUTO = ?1 AND NOT EXISTS "
                "(SELECT 1 FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" I WHERE I.ID_INCONSISTENCIA = "
                "A.ID_INCONSISTENCIA) ORDER BY ID_INCONSISTENCIA",
            retorno);
    Executa(db, "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT\" WHERE ID_RETORNO_SUBSTITUTO = ?1", retorno);
}

// The loads of the return with their trip expenses.
void ApagaCargas(sqlite3* db, const std::vector<double>& cargas, const std::string& desvincula)
{
    for (const double romaneio : cargas) {
        Executa(db,
                "DELETE FROM \"VORDA_FRO.ITEM_LANCAMENTO_DESPESA\" WHERE SEQUENCIAL_CONTROLE IN "
                "(SELECT SEQUENCIAL_CONTROLE FROM \"VORDA_FRO.LANCAMENTO_DESPESA\" WHERE SEQUENCIAL_ROMANEIO = ?1)",
                romaneio);
        Executa(db, "DELETE FROM \"VORDA_FRO.LANCAMENTO_DESPESA\" WHERE SEQUENCIAL_ROMANEIO = ?1", romaneio);
        if (!desvincula.empty()) Executa(db, desvincula, romaneio);
        Executa(db, "DELETE FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = ?1", romaneio);
    }
}

void DesfazerRoteirizados(sqlite3* db, double retorno)
{
    const std::vector<double> cargas = CargasDoRetorno(db, retorno);
    for (const double romaneio : cargas) {
        if (const std::string motivo = Impedimento(db, romaneio, retorno); !motivo.empty()) {
            Recusa(db, retorno, motivo);
            return;
        }
    }
    if (const std::string motivo = PedidoRetirado(db, retorno, cargas); !motivo.empty()) {
        Recusa(db, retorno, motivo);
        return;
    }
    if (RegistrouAlteracoes(db, retorno)) {
        // What the import recorded, and nothing else: its refusals and those it replaced, the
        // earlier values of the columns it wrote.
        DevolveInconsistencias(db, retorno);
        DevolveValoresAnteriores(db, retorno);
        DevolveCadastros(db, retorno);
        ApagaCargas(db, cargas, {});
        Executa(db, "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1",
                retorno);
        Executa(db, "DELETE FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO\" WHERE ID_RETORNO_ROTEIRIZADOR = ?1",
                retorno);
    } else {
        // A return made before imports recorded their changes: its columns and refusals as they
        // can be told from the return and the company.
        ApagaInconsistencias(db, retorno);
        ApagaCargas(
            db, cargas,
            "UPDATE \"VORDA_VEN.PEDIDO\" SET " + ColunasDoRetorno(db, retorno) + " WHERE SEQUENCIAL_ROMANEIO = ?1");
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
