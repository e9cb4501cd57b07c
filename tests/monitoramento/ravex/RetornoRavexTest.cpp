// The Ravex route return: routes planned at Ravex become loads with their orders, one route at a
// time, and a failure anywhere leaves only what the route's rule allows.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "monitoramento/JanelaMonitoramento.h"

namespace vorda::test {
namespace {

using Linhas = std::vector<std::string>;

std::string Rota(const std::string& id, const std::string& placa, const std::string& metros = "30500.5")
{
    return R"({"id":")" + id + R"(","distanciaAjustadaemMetros":)" + metros + R"(,"veiculo":{"Placa":")" + placa +
           R"("}})";
}
std::string Rotas(const std::vector<std::string>& rotas)
{
    std::string lista;
    for (const auto& r : rotas) lista += (lista.empty() ? "" : ",") + r;
    return R"({"success":true,"id":"LOTE-1","data":[)" + lista + "]}";
}
std::string Itens(const std::vector<std::pair<int, int>>& itens)
{
    std::string lista;
    for (const auto& [pedido, sequencia] : itens)
        lista += (lista.empty() ? "" : ",") + std::string(R"({"sequencia":)") + std::to_string(sequencia) +
                 R"(,"pedido":{"numero":)" + std::to_string(pedido) + "}}";
    return R"({"success":true,"id":"IT","data":[)" + lista + "]}";
}

// The log rows that the fetch wrote, without the sign-in's.
Linhas SemOLogin(const Linhas& logs)
{
    Linhas daBusca;
    for (const auto& l : logs)
        if (l.rfind("Authenticate|", 0) != 0) daBusca.push_back(l);
    return daBusca;
}

class RetornoRavex : public ::testing::Test {
protected:
    RetornoRavex()
    {
        w.lib.host.Exec(R"(
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (101, 'Cliente');
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, ATIVO_INATIVO) VALUES
  (7, 'Inativo', 'ABC1D23', 'I'), (8, 'Ativo', 'ABC 1D23', 'A'), (9, 'Outro', 'XYZ9K88', 'A');
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES
  (6001, 5, 101, 'F'), (6002, 5, 101, 'F'), (6003, 5, 101, 'C'), (6004, 1, 101, 'F'), (6005, 5, 101, 'F');
UPDATE "VORDA_VEN.PARAMETROS" SET FRETE_PADRAO = '2' WHERE CODIGO_EMPRESA = 5;
)");
        w.janela->FormShow(nullptr);
    }
    std::string Valor(const std::string& sql) const { return w.lib.host.Text(sql); }
    std::string Romaneios() const
    {
        return Valor(
            "SELECT IFNULL(GROUP_CONCAT(SEQUENCIAL_ROMANEIO || ':' || ID_INTEGRACAO_RAVEX || ':' || CODIGO_VEICULO || "
            "':' || "
            "KM_FINAL || ':' || KM_TOTAL_VIAGEM_ROTEIRIZACAO || ':' || CODIGO_MODALIDADE_FRETE || ':' || "
            "ID_RETORNO_ROTEIRIZADOR, ' '), '') "
            "FROM \"VORDA_VEN.ROMANEIO\"");
    }
    std::string Retornos() const
    {
        return Valor(
            "SELECT IFNULL(GROUP_CONCAT(ID_RETORNO_ROTEIRIZADOR || ':' || NOME_ARQUIVO, ' '), '') FROM "
            "\"VORDA_VEN.RETORNO_ROTEIRIZADOR\"");
    }
    std::string Vinculos() const
    {
        return Valor(
            "SELECT IFNULL(GROUP_CONCAT(SEQUENCIAL_PEDIDO || '@' || ORDEM_CARREGAMENTO || '@' || PLACA, ' '), '') FROM "
            "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\"");
    }
    std::string PedidosNoRomaneio() const
    {
        return Valor(
            "SELECT IFNULL(GROUP_CONCAT(SEQUENCIAL_PEDIDO || '>' || SEQUENCIAL_ROMANEIO, ' '), '') FROM "
            "\"VORDA_VEN.PEDIDO\" "
            "WHERE SEQUENCIAL_ROMANEIO IS NOT NULL");
    }
    std::string Ponteiro() const
    {
        return Valor(
            "SELECT PONTEIRO_INTEGRACAO FROM \"VORDA_MAT.INTEGRACAO_RECURSO\" WHERE NOME_RECURSO = 'obterRotas'");
    }
    void Processa() { w.janela->btnProcessaRetornoClick(nullptr); }

    RavexFalso ravex;
    JanelaMonitoramento w{ravex};
};

TEST_F(RetornoRavex, EachRouteBecomesALoadWithItsOrdersInLoadingOrder)
{
    ravex.Responde("obterRotas", 200, Rotas({Rota("R-1", "ABC-1D23"), Rota("R-2", "XYZ9K88", "1000")}));
    ravex.RespondeUmaVez("obterItensRota", 200, Itens({{6002, 1}, {6001, 2}}));
    ravex.RespondeUmaVez("obterItensRota", 200, Itens({{6005, 1}}));
    Processa();
    // 30,500.5 m are 30.5005 km, kept to the two decimals of the load's NUMBER(15,2) columns.
    EXPECT_EQ(Romaneios(), "1:R-1:8:30.5:30.5:2:1 2:R-2:9:1:1:2:2");
    EXPECT_EQ(Retornos(), "1:Retorno Integração RAVEX 2:Retorno Integração RAVEX");
    EXPECT_EQ(Vinculos(), "6002@1@ABC-1D23 6001@2@ABC-1D23 6005@1@XYZ9K88");
    EXPECT_EQ(PedidosNoRomaneio(), "6001>1 6002>1 6005>2");
    EXPECT_EQ(Valor("SELECT USUARIO_INCLUSAO_ROMANEIO FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 6001"),
              w.lib.host.User());
    // The period ran from the stamp to tomorrow, and starts now at this run.
    const auto chamadas = ravex.Chamadas();
    EXPECT_EQ(chamadas.at(1).alvo, "/api/rota?pDataInicial=2025-12-01T08:00:00.000Z&pDataFinal=" +
                                       chamadas.at(1).alvo.substr(chamadas.at(1).alvo.find("&pDataFinal=") + 12));
    EXPECT_EQ(chamadas.at(2).alvo, "/api/rota/R-1/item");
    EXPECT_EQ(Ponteiro(), "09/12/2025 12:00:00");
    const Linhas logs = w.Logs();
    ASSERT_EQ(logs.size(), 5u);
    EXPECT_EQ(logs[1], "obterItensRota|Atualização de Ítens Rotas Concluído INCLUSÃO|IT|Integração Concluida|0");
    EXPECT_EQ(logs[4], "obterRotas|Roteirização id: R-2 concluída... INCLUSÃO|LOTE-1|Integração Concluida|0");
    EXPECT_NE(std::find(w.Linhas().begin(), w.Linhas().end(), LinhaDoLog{"Rota R-1", ui::colors::Blue, true}),
              w.Linhas().end());
}

TEST_F(RetornoRavex, AnEmptyListSaysSoLogsAndDoesNotMoveThePeriod)
{
    Processa();
    EXPECT_EQ(Romaneios(), "");
    EXPECT_EQ(Ponteiro(), "01/12/2025 08:00:00");
    EXPECT_EQ(w.Logs().back(), "obterRotas|Roteirização id:  concluída... INCLUSÃO||Integração Concluida|0");
    EXPECT_EQ(w.Linhas().back(), (LinhaDoLog{"Nenhuma Roteirização Disponível...", ui::colors::Highlight, true}));
}

TEST_F(RetornoRavex, RefusedOrdersDiscardOnlyTheirOwnWorkAndEndTheFetchAfterTheirRoute)
{
    ravex.Responde("obterRotas", 200, Rotas({Rota("R-1", "ABC1D23"), Rota("R-2", "ABC1D23")}));
    // Another company's order first, then a linked one, a cancelled one and one of this company.
    ravex.RespondeUmaVez("obterItensRota", 200, Itens({{6004, 1}, {6001, 2}, {6003, 3}}));
    Processa();
    EXPECT_EQ(Romaneios(), "1:R-1:8:30.5:30.5:2:1") << "the route's load survives its refused first order";
    EXPECT_EQ(Vinculos(), "6001@2@ABC1D23");
    EXPECT_EQ(PedidosNoRomaneio(), "6001>1");
    EXPECT_EQ(ravex.Recursos(), (Linhas{"Authenticate", "obterRotas", "obterItensRota"})) << "the second route waits";
    EXPECT_EQ(Ponteiro(), "01/12/2025 08:00:00");
    const Linhas logs = w.Logs();
    EXPECT_EQ(logs, (Linhas{"Authenticate|Atualização Token INCLUSÃO|0|Integração Concluida|0",
                            "obterItensRota|Atualização de Ítens Rotas Pendente INCLUSÃO|IT|Integração Concluida|0",
                            "obterItensRota|Atualização de Ítens Rotas Concluído INCLUSÃO|IT|Integração Concluida|0",
                            "obterItensRota|O Pedido 6003 está cancelado e não será vinculado ao Romaneio 1 "
                            "INCLUSÃO|IT|Integração Concluida|0"}));
    const Linhas textos = w.Textos();
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Pedido não é da empresa corrente"), textos.end());
}

TEST_F(RetornoRavex, ARouteWithoutALinkedOrderLeavesNoLoad)
{
    w.lib.host.Exec(
        "INSERT INTO \"VORDA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (900, 5);"
        "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = 900 WHERE SEQUENCIAL_PEDIDO = 6001");
    ravex.Responde("obterRotas", 200, Rotas({Rota("R-1", "ABC1D23")}));
    ravex.RespondeUmaVez("obterItensRota", 200, Itens({{6001, 1}, {6003, 2}}));
    Processa();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"VORDA_VEN.ROMANEIO\""), "1");
    EXPECT_EQ(Retornos(), "");
    EXPECT_EQ(w.Logs().size(), 3u) << "the refusals are logged all the same";
}

TEST_F(RetornoRavex, AnUnknownPlateIsRecordedAndEndsTheFetch)
{
    ravex.Responde("obterRotas", 200, Rotas({Rota("R-1", "ABC1D23"), Rota("R-2", "NAO-0000")}));
    ravex.RespondeUmaVez("obterItensRota", 200, Itens({{6001, 1}}));
    Processa();
    EXPECT_EQ(Romaneios(), "1:R-1:8:30.5:30.5:2:1") << "the first route stays";
    EXPECT_EQ(
        Valor(
            "SELECT SEQUENCIAL_ROMANEIO || ':' || DESCRICAO_INCONSISTENCIA || ':' || PLACA || ':' || SEQUENCIAL_PEDIDO "
            "FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\""),
        "2:Veículo não cadastrado.:NAO-0000:0");
    EXPECT_EQ(Ponteiro(), "01/12/2025 08:00:00");
    const Linhas textos = w.Textos();
    EXPECT_NE(
        std::find(textos.begin(), textos.end(), "Atenção! Veículo não cadastrado, verifique no console de integração"),
        textos.end());
    EXPECT_EQ(textos.back(), "Operation aborted");
    EXPECT_EQ(w.janela->vIdentificador, "Atualização de Rotas Pendente");
    // The handler's row names the resource looked up last: the first route's items. The fetch
    // failed, though every reply was a success: the row is not logged as concluded.
    EXPECT_EQ(w.Logs().back(), "obterItensRota|Atualização de Rotas Pendente INCLUSÃO|2|ERRO DESCONHECIDO|1");
}

// Under a 200 status, a list that is not a success (logged as refused) or that cannot be read:
// nothing is written, and the failure is logged as an unknown error to resolve, with the reply.
TEST_F(RetornoRavex, ABrokenListWritesNothing)
{
    struct Caso {
        const char* resposta;
        bool recusada;
    };
    const Caso casos[] = {
        {R"({"success":true,"data":{"id":"R-1"}})", false},
        {R"({"success":true,"data":[{"id":"R-1","distanciaAjustadaemMetros":10}]})", false},
        {R"({"success":false,"data":[]})", true},
        {"not json", true},
    };
    const std::string falha = "obterRotas|Atualização de Rotas Pendente INCLUSÃO|0|ERRO DESCONHECIDO|1";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        ravex.Responde("obterRotas", 200, c.resposta);
        w.lib.host.Exec("DELETE FROM \"VORDA_MAT.INTEGRACAO_LOG\"");
        w.janela->memoRetorno->SetText("");
        Processa();
        EXPECT_EQ(Romaneios(), "");
        EXPECT_EQ(Retornos(), "");
        EXPECT_EQ(w.Textos().at(w.Textos().size() - 2), "Atenção! Falha na Atualização de Rotas");
        EXPECT_EQ(w.janela->vRecurso, "obterRotas");
        EXPECT_EQ(w.janela->vStatusCode, 200);
        EXPECT_EQ(SemOLogin(w.Logs()), c.recusada
                                           ? (Linhas{"obterRotas|Rotas Pendente INCLUSÃO||ERRO DESCONHECIDO|1", falha})
                                           : Linhas{falha});
        EXPECT_EQ(w.UltimoRetorno(), c.resposta);
    }
    // A failing status keeps its own situation.
    ravex.Responde("obterRotas", 500, "{}");
    Processa();
    EXPECT_EQ(w.janela->vStatusCode, 500);
    EXPECT_EQ(w.Logs().back(), "obterRotas|Atualização de Rotas Pendente INCLUSÃO|0|Integração Pendente (Servidor)|1");
}

// A server that does not answer within the limit, and a success status over a body that is not
// JSON, at the route fetch and at the fetch of a route's items: the fetch fails and says so, moves
// no period, writes no load, and its one log row carries the status of the call that failed (none
// for a time-out), not the route list's 200, is never logged as concluded, and holds the error.
TEST_F(RetornoRavex, ATimeOutOrAReplyThatIsNotJsonEndsTheFetchAndWritesNothing)
{
    struct Caso {
        const char* nome;
        const char* recurso;  // the call that fails
        const char* corpo;    // its reply (null: its success)
        int atrasoMs;
        const char* linha;    // the start of the red line of the failing call
        int status;           // the status the window keeps
        const char* log;      // the handler's row, the only one after the sign-in
        const char* retorno;  // the start of the text that row holds
    };
    const char* falhaDosItens = "Atenção! Falha na Atualização de Ítens Rotas - ";
    const char* semDados = "no data received for 2000 ms";
    // The key is the load drawn last: none yet, then one per route that was fetched.
    const Caso casos[] = {
        {"route fetch times out", "obterRotas", nullptr, 8000, "Atenção! Falha na Atualização de Rotas", 0,
         "obterRotas|Atualização de Rotas Pendente INCLUSÃO|0|ERRO DESCONHECIDO|1", semDados},
        {"items fetch times out", "obterItensRota", nullptr, 8000, falhaDosItens, 0,
         "obterItensRota|Atualização de Rotas Pendente INCLUSÃO|1|ERRO DESCONHECIDO|1", semDados},
        {"items reply is not JSON", "obterItensRota", "<html>502 Bad Gateway</html>", 0, falhaDosItens, 200,
         "obterItensRota|Atualização de Rotas Pendente INCLUSÃO|2|ERRO DESCONHECIDO|1", "<html>502 Bad Gateway</html>"},
    };
    // Room enough for the sign-in on a loaded machine, well short of the server's delay.
    w.janela->tempoLimite = std::chrono::milliseconds(2000);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string rotas = Rotas({Rota("R-1", "ABC1D23")});
        const std::string itens = Itens({{6001, 1}});
        ravex.Responde("obterRotas", 200, rotas);
        ravex.Responde("obterItensRota", 200, itens);
        const bool daRota = std::string(c.recurso) == "obterRotas";
        ravex.Responde(c.recurso, 200, c.corpo ? c.corpo : (daRota ? rotas : itens), c.atrasoMs);
        w.lib.host.Exec("DELETE FROM \"VORDA_MAT.INTEGRACAO_LOG\"");
        w.janela->memoRetorno->SetText("");
        Processa();
        EXPECT_EQ(ravex.Recursos().back(), c.recurso);
        const Linhas textos = w.Textos();
        ASSERT_GE(textos.size(), 3u);
        EXPECT_EQ(textos.back(), "Operation aborted");
        EXPECT_EQ(textos.at(textos.size() - 2), "Atenção! Falha na Atualização de Rotas");
        EXPECT_EQ(textos.at(textos.size() - (daRota ? 2 : 3)).rfind(c.linha, 0), 0u);
        EXPECT_EQ(w.janela->vStatusCode, c.status);
        EXPECT_EQ(SemOLogin(w.Logs()), Linhas{c.log});
        EXPECT_EQ(w.UltimoRetorno().rfind(c.retorno, 0), 0u) << w.UltimoRetorno();
        EXPECT_EQ(Romaneios(), "");
        EXPECT_EQ(Retornos(), "");
        EXPECT_EQ(Vinculos(), "");
        EXPECT_EQ(PedidosNoRomaneio(), "");
        EXPECT_EQ(Ponteiro(), "01/12/2025 08:00:00");
    }
}

TEST_F(RetornoRavex, AnItemsFailureRollsTheRouteBack)
{
    ravex.Responde("obterRotas", 200, Rotas({Rota("R-1", "ABC1D23")}));
    ravex.Responde("obterItensRota", 400, R"({"success":false})");
    Processa();
    EXPECT_EQ(Romaneios(), "");
    EXPECT_EQ(Retornos(), "");
    const Linhas textos = w.Textos();
    EXPECT_NE(
        std::find(
            textos.begin(), textos.end(),
            "Atenção! Falha na Atualização de Ítens Rotas - {\"success\":false}, verifique no console de integração"),
        textos.end());
}

// The checks of an order run inside its guard: a database error in one fails that order, and the
// orders linked before it stay with their load and their log rows.
TEST_F(RetornoRavex, ADatabaseErrorInAnOrdersCheckKeepsTheOrdersLinkedBeforeIt)
{
    // Once the first order is linked, the next check of an order is interrupted by the database.
    static bool vinculou = false;
    static bool interrompe = false;
    vinculou = interrompe = false;
    sqlite3* db = w.lib.host.db();
    sqlite3_update_hook(
        db,
        [](void*, int operacao, const char*, const char* tabela, sqlite3_int64) {
            if (operacao == SQLITE_UPDATE && std::string(tabela) == "VORDA_VEN.PEDIDO") vinculou = true;
        },
        nullptr);
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void*, void* comando, void*) {
            const std::string texto = sqlite3_sql(static_cast<sqlite3_stmt*>(comando));
            if (vinculou && texto.rfind("SELECT 1 FROM", 0) == 0) {
                vinculou = false;
                interrompe = true;
            }
            return 0;
        },
        nullptr);
    sqlite3_progress_handler(
        db, 1,
        [](void*) {
            const bool agora = interrompe;
            interrompe = false;
            return agora ? 1 : 0;
        },
        nullptr);
    ravex.Responde("obterRotas", 200, Rotas({Rota("R-1", "ABC1D23")}));
    ravex.Responde("obterItensRota", 200, Itens({{6002, 1}, {6001, 2}}));
    Processa();
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    sqlite3_update_hook(db, nullptr, nullptr);
    EXPECT_EQ(Vinculos(), "6002@1@ABC1D23");
    EXPECT_EQ(PedidosNoRomaneio(), "6002>1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"VORDA_VEN.ROMANEIO\""), "1");
    const Linhas logs = SemOLogin(w.Logs());
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0], "obterItensRota|Atualização de Ítens Rotas Concluído INCLUSÃO|IT|Integração Concluida|0");
    EXPECT_EQ(logs[1], "obterItensRota|Atualização de Rotas Pendente INCLUSÃO|1|ERRO DESCONHECIDO|1");
    EXPECT_EQ(Ponteiro(), "01/12/2025 08:00:00");
}

// A database failure at each statement of a route: what stays is what the route's rule allows.
TEST(RetornoRavexFalhas, ADatabaseFailureAtEachStatementLeavesOnlyWhatTheRuleAllows)
{
    struct Caso {
        const char* gatilho;  // the statement that fails
        int vezes;            // after how many rows of it
        const char* romaneios;
        const char* vinculos;
        Linhas logs;  // after the sign-in
    };
    // Every reply was a success: the failure is logged as an unknown error to resolve, never as
    // concluded, and names the resource looked up last.
    const std::string antesDosItens = "obterRotas|Atualização de Rotas Pendente INCLUSÃO|1|ERRO DESCONHECIDO|1";
    const std::string nosItens = "obterItensRota|Atualização de Rotas Pendente INCLUSÃO|1|ERRO DESCONHECIDO|1";
    const std::string vinculado =
        "obterItensRota|Atualização de Ítens Rotas Concluído INCLUSÃO|IT|Integração Concluida|0";
    const Caso casos[] = {
        {"INSERT ON \"VORDA_VEN.RETORNO_ROTEIRIZADOR\"", 0, "0", "", {antesDosItens}},
        {"INSERT ON \"VORDA_VEN.ROMANEIO\"", 0, "0", "", {antesDosItens}},
        {"INSERT ON \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\"", 0, "0", "", {nosItens}},
        {"UPDATE ON \"VORDA_VEN.PEDIDO\"", 0, "0", "", {nosItens}},
        // The second order fails: the first stays linked to its load.
        {"INSERT ON \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\"", 1, "1", "6002", {vinculado, nosItens}},
        {"UPDATE ON \"VORDA_VEN.PEDIDO\"", 1, "1", "6002", {vinculado, nosItens}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.gatilho) + " after " + std::to_string(c.vezes));
        RavexFalso fake;
        JanelaMonitoramento janela{fake};
        janela.lib.host.Exec(
            "INSERT INTO \"VORDA_FRO.EQUIPAMENTO\" (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) VALUES (8, "
            "'ABC1D23', 'A');"
            "INSERT INTO \"VORDA_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (101, 'C');"
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES "
            "(6001, 5, 101, 'F'), (6002, 5, 101, 'F')");
        janela.lib.host.Exec(
            "CREATE TABLE FALHAS (N INTEGER); INSERT INTO FALHAS VALUES (0);"
            "CREATE TEMP TRIGGER FALHA BEFORE " +
            std::string(c.gatilho) +
            " BEGIN UPDATE FALHAS SET N = N + 1; SELECT RAISE(ABORT, 'falha injetada') WHERE (SELECT N FROM FALHAS) "
            "> " +
            std::to_string(c.vezes) + "; END");
        fake.Responde("obterRotas", 200, Rotas({Rota("R-1", "ABC1D23")}));
        fake.Responde("obterItensRota", 200, Itens({{6002, 1}, {6001, 2}}));
        janela.janela->FormShow(nullptr);
        janela.janela->btnProcessaRetornoClick(nullptr);
        EXPECT_EQ(janela.lib.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.ROMANEIO\""), c.romaneios);
        EXPECT_EQ(janela.lib.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""), c.romaneios);
        EXPECT_EQ(
            janela.lib.host.Text(
                "SELECT IFNULL(GROUP_CONCAT(SEQUENCIAL_PEDIDO), '') FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\""),
            c.vinculos);
        EXPECT_EQ(janela.lib.host.Text("SELECT IFNULL(GROUP_CONCAT(SEQUENCIAL_PEDIDO), '') FROM \"VORDA_VEN.PEDIDO\" "
                                       "WHERE SEQUENCIAL_ROMANEIO IS NOT NULL"),
                  c.vinculos);
        EXPECT_EQ(janela.Textos().at(janela.Textos().size() - 2), "Atenção! Falha na Atualização de Rotas");
        EXPECT_EQ(
            janela.lib.host.Text(
                "SELECT PONTEIRO_INTEGRACAO FROM \"VORDA_MAT.INTEGRACAO_RECURSO\" WHERE NOME_RECURSO = 'obterRotas'"),
            "01/12/2025 08:00:00");
        EXPECT_FALSE(sqlite3_get_autocommit(janela.lib.host.db()) == 0) << "no transaction is left open";
        EXPECT_EQ(SemOLogin(janela.Logs()), c.logs);
        EXPECT_NE(janela.UltimoRetorno().find("falha injetada"), std::string::npos) << janela.UltimoRetorno();
    }
}

}  // namespace
}  // namespace vorda::test
