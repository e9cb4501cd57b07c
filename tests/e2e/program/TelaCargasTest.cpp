// The host's load screen played by `vorda-host run` on the demo database: the monitoring window
// opened on a load of each provider's company ("show carga N"), Envia, Resolve and Cancela
// (answered No, then Yes) pressed against fakes of the providers on 127.0.0.1; what the fakes
// received, the load's state and ids and the log rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "monitoramento/RavexFalso.h"
#include "platform/net/Json.h"
#include "support/Command.h"
#include "support/LocalHttpServer.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;
using Linhas = std::vector<std::string>;

fs::path Programa()
{
    const char* build = std::getenv("VORDA_BUILD_DIR");
    return fs::path(build ? build : ".") / "host" / "vorda-host";
}

constexpr const char* kNamespaceSmp = "http://apisullog.example/smp/";

// The provider's resources at the demo's addresses, each answering with its success.
const std::vector<RecursoRavex> kPathFind = {
    {"Authenticate", "POST", "", "/api/login", R"({"token":"tok-pathfind"})"},
    {"confirmarCarregamento", "POST", "", "/api/carregamento", R"({"ok":true})"},
    {"reverterliberacaoViagem", "POST", "", "/api/rota/[^/]+/liberacao/reverter", R"({"status":"REVERTED"})"},
    {"consultaliberacaoViagem", "GET", "", "/api/rota/[^/]+/liberacao/status", R"({"status":"DONE"})"},
    {"liberacao", "POST", "", "/api/rota/[^/]+/liberacao", "{}", 202},
};
const std::vector<RecursoRavex> kTrafegus = {
    {"BuscarVeiculo", "GET", "", "/ws/veiculo/.+", R"({"codigo":811})"},
    {"BuscarMotorista", "GET", "", "/ws/motorista/.+", R"({"codigo":57})"},
    {"BuscarAjudante", "GET", "", "/ws/ajudante/.+", R"({"codigo":58})"},
    {"BuscarTransportador", "GET", "", "/ws/transportador/.+", R"({"codigo":4})"},
    {"InserirViagem", "POST", "", "/ws/viagem", R"({"cod_viagem":9876})"},
    {"status", "PUT", "", "/ws/viagem/[^/]+/status", R"({"ok":true})", 201},
};
const std::vector<RecursoRavex> kRavex = {
    {"Authenticate", "POST", "", "/token", R"({"access_token":"tok-ravex","token_type":"bearer"})"},
    {"localizarViagemFaturadaIdentificador", "GET", "", "/api/viagem-faturada/identificador/.*",
     R"({"success":false})"},
    {"localizarEntrega", "GET", "", "/api/viagem-faturada/[^/]+/entrega/[^/]+", R"({"success":false})"},
    {"enviarItensNotasFiscais", "POST", "", "/api/viagem-faturada/[^/]+/entrega/[^/]+/nota-fiscal/[^/]+/item",
     R"({"success":true,"data":"IT-X"})"},
    {"enviarNotasFiscais", "POST", "", "/api/viagem-faturada/[^/]+/entrega/[^/]+/nota-fiscal",
     R"({"success":true,"data":"NF-1"})"},
    {"enviarEntregas", "POST", "", "/api/viagem-faturada/[^/]+/entrega", R"({"success":true,"data":"EN-1"})"},
    {"cancelarViagemFaturada", "PUT", "", "/api/viagem-faturada/[^/]+/cancelar", R"({"success":true})"},
    {"enviarViagemFaturada", "POST", "", "/api/viagem-faturada", R"({"success":true,"data":"VF-1"})"},
};

// ApisulLog's SMP service: each operation answered with its success; the requests kept.
class SmpFalso {
public:
    SmpFalso()
    {
        servidor.Server().Post("/ApisulLog.Integracao.SMP.svc", [this](const httplib::Request& req,
                                                                       httplib::Response& res) {
            const std::string acao = req.get_header_value("SOAPAction");
            const std::string operacao = acao.substr(acao.rfind('/') + 1, acao.size() - acao.rfind('/') - 2);
            {
                const std::lock_guard trava(mutex_);
                operacoes_.push_back(operacao);
                corpos_.push_back(req.body);
            }
            const std::string membros =
                operacao == "InsereSMP"  ? "<b:TransacaoOk>true</b:TransacaoOk><a:AnoSMP>2025</a:AnoSMP>"
                                           "<a:NumeroSMP>50123</a:NumeroSMP>"
                : operacao == "BuscaSMP" ? "<b:TransacaoOk>true</b:TransacaoOk><a:SMP><c:Status>Em andamento</c:Status>"
                                           "</a:SMP>"
                                         : "<b:TransacaoOk>true</b:TransacaoOk><a:SMPCancelada>true</a:SMPCancelada>";
            res.set_content(
                std::string(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><)") + operacao +
                    "Response xmlns=\"" + kNamespaceSmp + "\"><" + operacao +
                    "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/"
                    "ApisulLog.Integracao.Modelo.Retorno\" xmlns:b=\"http://schemas.datacontract.org/"
                    "2004/07/ApisulLog.Modelo.Retorno\" xmlns:c=\"http://schemas.datacontract.org/2004/"
                    "07/ApisulLog.Integracao.Modelo\">" +
                    membros + "</" + operacao + "Result></" + operacao + "Response></s:Body></s:Envelope>",
                "text/xml; charset=utf-8");
        });
        servidor.Start();
    }
    Linhas Operacoes()
    {
        const std::lock_guard trava(mutex_);
        return operacoes_;
    }
    std::string Corpo(std::size_t i)
    {
        const std::lock_guard trava(mutex_);
        return corpos_.at(i);
    }
    LocalHttpServer servidor;

private:
    std::mutex mutex_;
    Linhas operacoes_;
    Linhas corpos_;
};

// The demo database with its providers' API rows pointed at the fakes.
class TelaCargas : public ::testing::Test {
protected:
    TelaCargas()
    {
        const auto criada = Roda("init-demo '" + banco + "'");
        EXPECT_EQ(criada.code, 0) << criada.output;
        Sql("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET URL = CASE ID_INTEGRACAO_API WHEN 1 THEN '" +
            ravex.servidor.Url() + "' WHEN 3 THEN '" + pathFind.servidor.Url() + "' WHEN 4 THEN '" +
            trafegus.servidor.Url() + "' ELSE URL END");
        Sql("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET TOKEN = '918273645' WHERE ID_INTEGRACAO_API = 2");
    }

    CommandResult Roda(const std::string& argumentos)
    {
        const std::string ambiente = "env -u VORDA_HOST_COMPANY VORDA_TRAFEGUS_APP_CODE=DXE VORDA_APISULLOG_URL='" +
                                     smp.servidor.Url() + "' VORDA_APISULLOG_NAMESPACE='" + kNamespaceSmp + "' ";
        return RunShellCommand(ambiente + "'" + Programa().string() + "' " + argumentos + " 2>&1");
    }
    std::string Sql(const std::string& comando)
    {
        const auto r = Roda("sql '" + banco + "' \"" + Escapa(comando) + "\"");
        EXPECT_EQ(r.code, 0) << comando << "\n" << r.output;
        return r.output;
    }
    static std::string Escapa(const std::string& texto)
    {
        std::string escapado;
        for (char c : texto) {
            if (c == '"' || c == '\\' || c == '$' || c == '`') escapado += '\\';
            escapado += c;
        }
        return escapado;
    }
    // Envia, Resolve, Cancela answered No and then Yes, on the load; the log printed.
    CommandResult Joga(int carga)
    {
        const fs::path roteiro = pasta / ("carga" + std::to_string(carga) + ".vscript");
        std::ofstream(roteiro) << "show carga " << carga
                               << "\npress btn_Envia\npress btnCorrige\nanswer No\npress btnCancela\nanswer Yes\n"
                                  "press btnCancela\nprint memoRetorno\nclose F_IntegracaoMonitoramentoViagens\n";
        return Roda("run '" + banco + "' '" + roteiro.string() + "'");
    }
    std::string Carga(int carga, const char* colunas)
    {
        return Sql(std::string("SELECT ") + colunas +
                   " FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = " + std::to_string(carga));
    }
    // The situations of the log rows of the API, in order.
    std::string Situacoes(int api)
    {
        return Sql(
            "SELECT L.IDENTIFICADOR || ' | ' || L.SITUACAO FROM \"VORDA_MAT.INTEGRACAO_LOG\" L JOIN "
            "\"VORDA_MAT.INTEGRACAO_RECURSO\" R ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO WHERE "
            "R.ID_INTEGRACAO_API = " +
            std::to_string(api) + " ORDER BY L.ID_INTEGRACAO_LOG");
    }
    static Linhas Alvos(const RavexFalso& falso)
    {
        Linhas alvos;
        for (const auto& c : falso.Chamadas()) alvos.push_back(c.metodo + " " + c.alvo);
        return alvos;
    }

    TempDir pasta;
    const std::string banco = (pasta / "demo.db").string();
    RavexFalso pathFind{kPathFind};
    RavexFalso trafegus{kTrafegus};
    RavexFalso ravex{kRavex};
    SmpFalso smp;
};

void EsperaNaSaida(const CommandResult& r, const Linhas& trechos)
{
    EXPECT_EQ(r.code, 0) << r.output;
    for (const auto& trecho : trechos)
        EXPECT_NE(r.output.find(trecho), std::string::npos) << trecho << "\n" << r.output;
}

TEST_F(TelaCargas, PathFindConfirmsReleasesQueriesAndRevertsTheLoadsTrip)
{
    EsperaNaSaida(Joga(1), {"form shown modally: F_IntegracaoMonitoramentoViagens", "Liberação de Viagem Cancelada"});
    EXPECT_EQ(Alvos(pathFind),
              (Linhas{"POST /api/login", "POST /api/carregamento", "POST /api/rota/RT-DEMO-1/liberacao",
                      "GET /api/rota/RT-DEMO-1/liberacao/status", "POST /api/rota/RT-DEMO-1/liberacao/reverter"}));
    const auto chamadas = pathFind.Chamadas();
    // The sign-in's members, whatever password init-demo drew.
    const net::Json login = net::Json::parse(chamadas[0].corpo);
    EXPECT_EQ(login["userCode"], "vorda.demo");
    EXPECT_TRUE(login.contains("uuid"));
    EXPECT_EQ(net::Json::parse(chamadas[1].corpo), net::Json::parse(R"([{"idRoute":"RT-DEMO-1","pois":["POI-101"]}])"));
    EXPECT_EQ(chamadas[1].autorizacao, "Bearer tok-pathfind");
    EXPECT_EQ(net::Json::parse(chamadas[2].corpo), net::Json::object());
    EXPECT_NE(Carga(1, "STATUS_MONITORAMENTO").find("\n0\n"), std::string::npos) << Carga(1, "STATUS_MONITORAMENTO");
    const std::string logs = Situacoes(3);
    for (const char* linha :
         {"Atualização Token INCLUSÃO | Integração Concluida",
          "Confirmação de Careregamento Concluído INCLUSÃO | "
          "Integração Concluida",
          "Liberação de Viagem Concluído INCLUSÃO | Integração Concluida",
          "Processo de Liberação de Viagem Concluído INCLUSÃO | Integração Concluida",
          "Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO | Integração Concluida"})
        EXPECT_NE(logs.find(linha), std::string::npos) << linha << "\n" << logs;
}

TEST_F(TelaCargas, TrafegusLooksUpTheCrewInsertsConfirmsAndCancelsTheTrip)
{
    EsperaNaSaida(Joga(3), {"form shown modally: F_IntegracaoMonitoramentoViagens", "Viagem Cancelada com sucesso!"});
    EXPECT_EQ(Alvos(trafegus), (Linhas{"GET /ws/veiculo/DEF4G56", "GET /ws/motorista/123.456.789-09",
                                       "GET /ws/ajudante/987.654.321-00", "GET /ws/transportador/41.414.141%2F0001-41",
                                       "POST /ws/viagem", "PUT /ws/viagem/9876/status", "PUT /ws/viagem/9876/status"}));
    const auto chamadas = trafegus.Chamadas();
    for (const auto& c : chamadas) EXPECT_EQ(c.aplicativo, "DXE") << c.alvo;
    const net::Json viagem = net::Json::parse(chamadas[4].corpo)["viagem"][0];
    // The trip carries the plate and the documents as the database holds them, as the unit does; only
    // the look-ups strip the plate.
    EXPECT_EQ(viagem["viag_codigo_externo"], "3");
    EXPECT_EQ(viagem["veiculos"], net::Json::parse(R"([{"placa":"DEF 4G56"}])"));
    EXPECT_EQ(viagem["cnpj_emba"], "77.888.999/0001-50");
    EXPECT_EQ(net::Json::parse(chamadas[5].corpo), net::Json::parse(R"({"status_viagem":{"id_novo_status":1}})"));
    EXPECT_EQ(net::Json::parse(chamadas[6].corpo), net::Json::parse(R"({"status_viagem":{"id_novo_status":2}})"));
    const std::string carga = Carga(3, "STATUS_MONITORAMENTO || ' ' || ID_VIAGEM_TRAFEGUS");
    EXPECT_NE(carga.find("\n3 9876\n"), std::string::npos) << carga;
    const std::string logs = Situacoes(4);
    EXPECT_NE(logs.find("InserirViagem Romaneio: 3 INCLUSÃO | Integração Concluida"), std::string::npos) << logs;
    EXPECT_NE(logs.find("Efetivando viagem INCLUSÃO | Integração Concluida"), std::string::npos) << logs;
}

TEST_F(TelaCargas, RavexSendsTheInvoicedTripWithItsDeliveryInvoiceAndItemsAndCancelsIt)
{
    ravex.RespondeUmaVez("enviarItensNotasFiscais", 200, R"({"success":true,"data":"IT-1"})");
    ravex.RespondeUmaVez("enviarItensNotasFiscais", 200, R"({"success":true,"data":"IT-2"})");
    EsperaNaSaida(Joga(4), {"form shown modally: F_IntegracaoMonitoramentoViagens", "Notas Fiscal Concluída",
                            "Viagem Faturada cancelada com sucesso"});
    const Linhas alvos = Alvos(ravex);
    const Linhas esperados = {"POST /token",
                              "GET /api/viagem-faturada/identificador/4",
                              "POST /api/viagem-faturada",
                              "GET /api/viagem-faturada/VF-1/entrega/PR-DEMO-105",
                              "POST /api/viagem-faturada/VF-1/entrega",
                              "POST /api/viagem-faturada/VF-1/entrega/EN-1/nota-fiscal",
                              "POST /api/viagem-faturada/VF-1/entrega/EN-1/nota-fiscal/NF-1/item",
                              "POST /api/viagem-faturada/VF-1/entrega/EN-1/nota-fiscal/NF-1/item",
                              "PUT /api/viagem-faturada/VF-1/cancelar"};
    EXPECT_EQ(alvos, esperados);
    const auto chamadas = ravex.Chamadas();
    ASSERT_EQ(chamadas.size(), esperados.size());
    const net::Json viagem = net::Json::parse(chamadas[2].corpo);
    EXPECT_EQ(viagem["identificador"], "4");
    EXPECT_EQ(viagem["veiculoId"], "VE-DEMO-4");
    EXPECT_EQ(viagem["valor"], "810");
    EXPECT_EQ(net::Json::parse(chamadas[6].corpo)["produtoId"], "PROD-DEMO-1");
    EXPECT_EQ(net::Json::parse(chamadas[8].corpo), net::Json::parse(R"({"motivoId":20020})"));
    // The cancellation clears every Ravex id of the load.
    const std::string ids = Sql(
        "SELECT IFNULL(ID_VIAGEM_MONITORAMENTO, '-') || ' ' || (SELECT IFNULL(ID_ENTREGA_MONITORAMENTO, '-') FROM "
        "\"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 6501) || ' ' || (SELECT IFNULL(ID_INTEGRACAO_MONITORAMENTO, "
        "'-') FROM \"VORDA_NFE.NOTA_FISCAL\" WHERE ID_NOTA_FISCAL = 4) FROM \"VORDA_VEN.ROMANEIO\" WHERE "
        "SEQUENCIAL_ROMANEIO = 4");
    EXPECT_NE(ids.find("\n- - -\n"), std::string::npos) << ids;
    const std::string logs = Situacoes(1);
    EXPECT_NE(logs.find("Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO | Integração Concluida"),
              std::string::npos)
        << logs;
    EXPECT_NE(logs.find("Envio Itens da Nota Fiscal Concluído INCLUSÃO | Integração Concluida"), std::string::npos)
        << logs;
    EXPECT_NE(logs.find("Cancelamento Viagem Faturada Concluído INCLUSÃO | Integração Concluida"), std::string::npos)
        << logs;
}

TEST_F(TelaCargas, ApisulLogInsertsLooksUpAndCancelsTheLoadsMonitoringRequest)
{
    EsperaNaSaida(Joga(2), {"form shown modally: F_IntegracaoMonitoramentoViagens", "SMP Inserido",
                            "Cancelamento SMP Concluído"});
    EXPECT_EQ(smp.Operacoes(), (Linhas{"InsereSMP", "BuscaSMP", "CancelaSMP"}));
    EXPECT_NE(smp.Corpo(0).find("<NS2:Placa>DEF4G56</NS2:Placa>"), std::string::npos) << smp.Corpo(0);
    EXPECT_NE(smp.Corpo(2).find("50123"), std::string::npos) << smp.Corpo(2);
    const std::string carga =
        Carga(2, "IFNULL(STATUS_MONITORAMENTO, 'null') || ' ' || IFNULL(ID_INTEGRACAO_APISUL, 'null')");
    EXPECT_NE(carga.find("\n0 null\n"), std::string::npos) << carga;
    const std::string logs = Situacoes(2);
    for (const char* linha : {"InsereSMP INCLUSÃO | Integração Concluida", "BuscaSMP INCLUSÃO | Integração Concluida",
                              "CancelamentoSMP INCLUSÃO | Integração Concluida"})
        EXPECT_NE(logs.find(linha), std::string::npos) << linha << "\n" << logs;
}

// A load of another company than the host's, or one that is not there, is refused before any
// library is loaded.
TEST_F(TelaCargas, ALoadThatIsNotTheHostCompanysIsRefused)
{
    const fs::path roteiro = pasta / "outra.vscript";
    std::ofstream(roteiro) << "show carga 3\n";
    const auto outra = RunShellCommand("VORDA_HOST_COMPANY=1 '" + Programa().string() + "' run '" + banco + "' '" +
                                       roteiro.string() + "' 2>&1");
    EXPECT_NE(outra.code, 0);
    EXPECT_NE(outra.output.find("load 3 is not a load of company 1 (VORDA_HOST_COMPANY), but of company 7"),
              std::string::npos)
        << outra.output;
    std::ofstream(roteiro) << "show carga 99\n";
    const auto nenhuma = Roda("run '" + banco + "' '" + roteiro.string() + "'");
    EXPECT_NE(nenhuma.output.find("there is no load 99"), std::string::npos) << nenhuma.output;
    EXPECT_TRUE(pathFind.Chamadas().empty());
}

}  // namespace
}  // namespace vorda::test
