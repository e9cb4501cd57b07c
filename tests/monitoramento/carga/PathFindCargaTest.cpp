// The per-load actions of the monitoring window for a PathFind company, against a fake PathFind:
// which calls each action makes at each state of the load, what state it leaves, and where a
// refused or broken reply stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "monitoramento/CargaMonitorada.h"
#include "monitoramento/JanelaMonitoramento.h"
#include "monitoramento/PathFindFalso.h"
#include "platform/net/Json.h"

namespace vorda::test {
namespace {

using Linhas = std::vector<std::string>;

// Load 70 of company 5, on PathFind route RT-1 with one point of interest per order, at `estado`.
struct CargaPathFind {
    explicit CargaPathFind(int estado)
    {
        CargaMonitorada(w.lib.host);
        w.lib.host.Exec(
            "UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_INTEGRACAO = 'P', ID_API_CARGA_PATHFIND = 1;"
            "UPDATE \"VORDA_VEN.PEDIDO\" SET ROTA_MONITORAMENTO_ID = 'RT-1', ROTA_MONITORAMENTO_POI = CASE "
            "SEQUENCIAL_PEDIDO WHEN 7001 THEN 'POI-A' ELSE 'POI-B' END;"
            "UPDATE \"VORDA_VEN.ROMANEIO\" SET STATUS_MONITORAMENTO = " +
            std::to_string(estado));
        j.vSequencialRomaneio = 70;
        j.Hide();
        j.Show();
    }
    std::string Estado() const
    {
        return w.lib.host.Text(
            "SELECT STATUS_MONITORAMENTO FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = 70");
    }
    // Presses the action's button as its handler; the cancellation is confirmed.
    void Pressiona(const std::string& acao)
    {
        if (acao == "Envia") j.btn_EnviaClick(nullptr);
        if (acao == "Resolve") j.btnCorrigeClick(nullptr);
        if (acao == "Cancela") {
            w.user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrYes);
            j.btnCancelaClick(nullptr);
        }
    }
    std::string UltimaLinha() const { return w.Linhas().empty() ? std::string() : w.Linhas().back().texto; }

    RavexFalso fake{RecursosPathFind()};
    JanelaMonitoramento w{fake, 46000.5, RecursosPathFind()};
    monitoramento::TF_IntegracaoMonitoramentoViagens& j = *w.janela;
};

// Each action at each state: the calls in order, the state afterwards, the last line and the
// last log row.
TEST(PathFindCarga, EachActionAtEachStateMakesItsCallsAndMovesTheStateOnlyWhenConfirmed)
{
    struct Caso {
        const char* acao;
        int estado;
        Linhas chamadas;
        const char* depois;
        const char* linha;
        const char* log;  // the last row, "" when none
    };
    const char* liberacao =
        "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de "
        "monitoramento";
    const Linhas envio = {"Authenticate", "confirmarCarregamento", "consultarliberacaoViagem"};
    const Caso casos[] = {
        {"Envia", 0, envio, "2", liberacao,
         "consultarliberacaoViagem|Liberação de Viagem Concluído INCLUSÃO|70|Integração Concluida|0"},
        {"Envia", 1, envio, "2", liberacao,
         "consultarliberacaoViagem|Liberação de Viagem Concluído INCLUSÃO|70|Integração Concluida|0"},
        {"Envia", 2, {}, "2", "Viagem em Liberação, utilize a opção Resolve", ""},
        {"Envia", 3, {}, "3", "Viagem Liberada", ""},
        {"Resolve", 0, {}, "0", "Atenção, viagem não enviada, utilize o botão Envia", ""},
        {"Resolve",
         1,
         {"Authenticate", "liberarViagem"},
         "2",
         liberacao,
         "liberarViagem|Liberação de Viagem Concluído INCLUSÃO|70|Integração Concluida|0"},
        {"Resolve",
         2,
         {"Authenticate", "consultaliberacaoViagem"},
         "3",
         "Processo de Liberação de Viagem Concluído",
         "consultaliberacaoViagem|Processo de Liberação de Viagem Concluído INCLUSÃO|70|Integração Concluida|0"},
        {"Resolve", 3, {}, "3", "Viagem Liberada", ""},
        {"Cancela", 0, {}, "0", "Atenção viagem não liberada!", ""},
        {"Cancela", 1, {}, "1", "Atenção viagem não liberada!", ""},
        {"Cancela", 2, {}, "2", "Atenção viagem não liberada!", ""},
        {"Cancela",
         3,
         {"Authenticate", "reverterliberacaoViagem"},
         "0",
         "Liberação de Viagem Cancelada",
         "reverterliberacaoViagem|Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO|70|Integração "
         "Concluida|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " at " + std::to_string(c.estado));
        CargaPathFind carga(c.estado);
        carga.Pressiona(c.acao);
        EXPECT_EQ(carga.fake.Recursos(), c.chamadas);
        EXPECT_EQ(carga.Estado(), c.depois);
        EXPECT_EQ(carga.UltimaLinha(), c.linha);
        const Linhas logs = carga.w.Logs();
        EXPECT_EQ(logs.empty() ? std::string() : logs.back(), c.log);
        EXPECT_EQ(carga.j.actionButton, c.acao);
        carga.w.user.Verify();
    }
}

TEST(PathFindCarga, TheLoadingCarriesTheRouteOnceWithEveryPointOfInterestAndTheReleaseTheRouteInItsAddress)
{
    CargaPathFind carga(0);
    carga.w.lib.host.Exec(
        "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
        "SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, ROTA_MONITORAMENTO_ID, ROTA_MONITORAMENTO_POI) VALUES "
        "(7003, 5, 101, 'F', 70, 3, 'RT-1', 'POI C/3'), (7004, 5, 101, 'F', 70, 4, 'RT-1', 'POI-A')");
    carga.Pressiona("Envia");
    const auto chamadas = carga.fake.Chamadas();
    ASSERT_EQ(chamadas.size(), 3u);
    const net::Json corpo = net::Json::parse(chamadas[1].corpo);
    ASSERT_TRUE(corpo.is_array());
    ASSERT_EQ(corpo.size(), 1u);
    EXPECT_EQ(corpo[0]["idRoute"], "RT-1");
    std::vector<std::string> pois = corpo[0]["pois"].get<std::vector<std::string>>();
    std::sort(pois.begin(), pois.end());
    EXPECT_EQ(pois, (Linhas{"POI C/3", "POI-A", "POI-B"}));
    EXPECT_EQ(chamadas[1].corpo.find(' ', chamadas[1].corpo.find("POI C")), chamadas[1].corpo.find("POI C") + 3)
        << "written without blanks of its own";
    EXPECT_EQ(chamadas[2].alvo, "/viagem/RT-1/liberar");
    EXPECT_EQ(chamadas[2].corpo, "{}");
    EXPECT_EQ(chamadas[1].autorizacao, std::string("Bearer ") + kTokenCanario);
    // The release's log row keeps its address as the request.
    EXPECT_NE(carga.w.lib.host
                  .Text("SELECT JSON_ENVIO FROM \"VORDA_MAT.INTEGRACAO_LOG\" ORDER BY ID_INTEGRACAO_LOG "
                        "DESC LIMIT 1")
                  .find("/viagem/RT-1/liberar"),
              std::string::npos);
}

// A refusal at each step of the send in turn: nothing after it runs, the state stays where the
// steps before left it, and the handler reports it with its row, whose reply says what came back
// or why nothing did.
TEST(PathFindCarga, AFailureAtEachStepOfTheSendStopsThereAndKeepsTheStateOfTheStepsBefore)
{
    struct Caso {
        const char* recurso;  // the step that fails
        int status;
        const char* corpo;
        int atrasoMs;
        Linhas chamadas;
        const char* estado;
        const char* linhaDoHandler;
        const char* logDoHandler;
        const char* retorno;  // the start of the handler row's reply
    };
    const Linhas ate1 = {"Authenticate", "confirmarCarregamento"};
    const Linhas ate2 = {"Authenticate", "confirmarCarregamento", "consultarliberacaoViagem"};
    const char* urlErrada = "Falha de Comunicação, verifique a URL no Cadastro de API";
    const char* pendente = "confirmarCarregamento|Confirmação de Careregamento Pendente INCLUSÃO|70|";
    const char* liberacao = "confirmarCarregamento|Liberação de Viagem Pendente INCLUSÃO|70|";
    const Caso casos[] = {
        {"confirmarCarregamento", 400, R"({"erro":"rota"})", 0, ate1, "0", urlErrada, "Integração Pendente (Cliente)|1",
         R"(A resposta (HTTP 400) não confirmou o passo: {"erro":"rota"})"},
        {"confirmarCarregamento", 404, R"({"erro":"rota"})", 0, ate1, "0", urlErrada, "Integração Pendente (Cliente)|1",
         R"(A resposta (HTTP 404) não confirmou o passo: {"erro":"rota"})"},
        // A reply read that does not confirm the step: a local failure that names the status read.
        {"confirmarCarregamento", 201, R"({"ok":true})", 0, ate1, "0", "", "ERRO DESCONHECIDO|1",
         R"(A resposta (HTTP 201) não confirmou o passo: {"ok":true})"},
        {"confirmarCarregamento", 500, R"({"erro":"interno"})", 0, ate1, "0", "", "Integração Pendente (Servidor)|1",
         R"({"erro":"interno"})"},
        {"confirmarCarregamento", 500, "", 0, ate1, "0", "", "Integração Pendente (Servidor)|1",
         "A resposta (HTTP 500) veio vazia"},
        {"confirmarCarregamento", 200, "<html>proxy</html>", 0, ate1, "0", "", "ERRO DESCONHECIDO|1",
         "A resposta (HTTP 200) não é um objeto JSON: <html>proxy</html>"},
        {"confirmarCarregamento", 200, R"({"ok":tr)", 0, ate1, "0", "", "ERRO DESCONHECIDO|1",
         R"(A resposta (HTTP 200) não é um objeto JSON: {"ok":tr)"},
        {"confirmarCarregamento", 200, "[1,2]", 0, ate1, "0", "", "ERRO DESCONHECIDO|1",
         "A resposta (HTTP 200) não é um objeto JSON: [1,2]"},
        // No reply at all: the row says why.
        {"confirmarCarregamento", 200, "{}", 1500, ate1, "0", "", "ERRO DESCONHECIDO|1", "tempo esgotado após 0,3 s"},
        {"consultarliberacaoViagem", 200, "{}", 0, ate2, "1", "", "ERRO DESCONHECIDO|1",
         "A resposta (HTTP 200) não confirmou o passo: {}"},
        {"consultarliberacaoViagem", 401, "{}", 0, ate2, "1",
         "Acesso não Autorizado, verifique as Credenciais no Cadastro de API", "Integração Pendente (Cliente)|1",
         "A resposta (HTTP 401) não confirmou o passo: {}"},
        {"consultarliberacaoViagem", 500, "{}", 0, ate2, "1", "", "Integração Pendente (Servidor)|1", "{}"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.recurso) + " " + std::to_string(c.status) + " " + c.corpo);
        CargaPathFind carga(0);
        carga.j.tempoLimite = std::chrono::milliseconds(300);
        carga.fake.Responde(c.recurso, c.status, c.corpo, c.atrasoMs);
        carga.Pressiona("Envia");
        EXPECT_EQ(carga.fake.Recursos(), c.chamadas);
        EXPECT_EQ(carga.Estado(), c.estado);
        // The handler's line follows the step's own red line; the silent abort's is empty.
        const std::string texto = carga.j.memoRetorno->Text();
        const std::string fim = std::string("\r\n") + c.linhaDoHandler;
        ASSERT_GE(texto.size(), fim.size());
        EXPECT_EQ(texto.substr(texto.size() - fim.size()), fim);
        const Linhas linhas = carga.w.Textos();
        ASSERT_GE(linhas.size(), 2u);
        const std::string& doPasso = *c.linhaDoHandler ? linhas[linhas.size() - 2] : linhas.back();
        EXPECT_EQ(doPasso.rfind("Atenção! Falha na ", 0), 0u) << doPasso;
        EXPECT_GT(doPasso.size(), doPasso.find(" - ") + 3) << "the red line says what failed";
        const std::string& inicio = c.chamadas.size() == 2 ? pendente : liberacao;
        EXPECT_EQ(carga.w.Logs().back(), inicio + std::string(c.logDoHandler));
        EXPECT_EQ(carga.w.UltimoRetorno().rfind(c.retorno, 0), 0u) << carga.w.UltimoRetorno();
    }
}

// The loading confirmation moved by a redirect to a page that answers a GET with a success: it is
// not sent again as a GET and never taken as confirmed. The step fails naming the address, whose
// GET never goes, and the handler's row says so.
TEST(PathFindCarga, ALoadingConfirmationRedirectedIsNotConfirmedByAGetAndItsRowNamesTheAddress)
{
    for (const int status : {301, 302, 303}) {
        SCOPED_TRACE(status);
        CargaPathFind carga(0);
        const std::string destino = carga.fake.servidor.Url("/viagem/RT-1/status");
        carga.fake.Redireciona("confirmarCarregamento", status, "/viagem/RT-1/status");
        carga.Pressiona("Envia");
        EXPECT_EQ(carga.fake.Recursos(), (Linhas{"Authenticate", "confirmarCarregamento"}));
        EXPECT_EQ(carga.fake.Chamadas()[1].metodo, "POST");
        EXPECT_NE(carga.fake.Chamadas()[1].corpo.find("POI-A"), std::string::npos);
        EXPECT_EQ(carga.Estado(), "0");
        const Linhas linhas = carga.w.Textos();
        EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "Carregamento de Pedidos confirmado"), 0);
        ASSERT_FALSE(linhas.empty());
        const std::string motivo = "o servidor respondeu HTTP " + std::to_string(status);
        EXPECT_EQ(linhas.back().rfind("Atenção! Falha na Confirmação do Carregamento de Pedidos - " + motivo, 0), 0u)
            << linhas.back();
        EXPECT_NE(linhas.back().find(destino), std::string::npos) << linhas.back();
        EXPECT_EQ(
            carga.w.Logs().back(),
            "confirmarCarregamento|Confirmação de Careregamento Pendente INCLUSÃO|70|Integração Pendente (Cliente)|1");
        const std::string retorno = carga.w.UltimoRetorno();
        EXPECT_EQ(retorno.rfind(motivo, 0), 0u) << retorno;
        EXPECT_NE(retorno.find(destino), std::string::npos) << retorno;
        EXPECT_NE(retorno.find("o envio não foi repetido nem dado como feito"), std::string::npos) << retorno;
    }
}

// The window's default time-out (30 s) is the whole request's: a reply that sends a byte every
// second ends there, with the step's red line and a row that says how long it ran; the window
// then sends again as ever. The test waits on the request, it does not spin.
TEST(PathFindCarga, AReplyThatDripsEndsAtTheThirtySecondsOfTheWholeRequestAndTheWindowGoesOn)
{
    CargaPathFind carga(0);
    std::atomic<bool> fim{false};
    LocalHttpServer gotejando;
    gotejando.Server().Post("/login", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"token":"tok-CANARIO-9f3e1b"})", "application/json");
    });
    gotejando.Server().Post(".*", DripHandler(fim, std::chrono::milliseconds(1000)));
    gotejando.Start();
    const std::string url = "UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET URL = '";
    carga.w.lib.host.Exec(url + gotejando.Url() + "'");
    EXPECT_EQ(carga.j.tempoLimite, std::chrono::seconds(30));
    const auto inicio = std::chrono::steady_clock::now();
    carga.Pressiona("Envia");
    const auto levou = std::chrono::steady_clock::now() - inicio;
    fim = true;
    EXPECT_GE(levou, std::chrono::seconds(29));
    EXPECT_LT(levou, std::chrono::seconds(33));
    EXPECT_EQ(carga.Estado(), "0");
    const Linhas linhas = carga.w.Textos();
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(
        linhas.back().rfind("Atenção! Falha na Confirmação do Carregamento de Pedidos - tempo esgotado após 30,", 0),
        0u)
        << linhas.back();
    EXPECT_EQ(carga.w.Logs().back(),
              "confirmarCarregamento|Confirmação de Careregamento Pendente INCLUSÃO|70|ERRO DESCONHECIDO|1");
    EXPECT_EQ(carga.w.UltimoRetorno().rfind("tempo esgotado após 30,", 0), 0u) << carga.w.UltimoRetorno();

    carga.w.lib.host.Exec(url + carga.fake.servidor.Url() + "'");
    carga.Pressiona("Envia");
    EXPECT_EQ(carga.Estado(), "2");
}

TEST(PathFindCarga, AReleaseQueryNotDoneIsPendingAndAReversalNotRevertedSaysItsStatus)
{
    struct Caso {
        const char* acao;
        int estado;
        const char* recurso;
        int status;
        const char* corpo;
        const char* linha;
        ui::Color cor;
    };
    const Caso casos[] = {
        {"Resolve", 2, "consultaliberacaoViagem", 200, R"({"status":"done"})",
         "Processo de Liberação Viagem pendente no Pathfind", ui::colors::Highlight},
        {"Resolve", 2, "consultaliberacaoViagem", 200, R"({"status":"RUNNING"})",
         "Processo de Liberação Viagem pendente no Pathfind", ui::colors::Highlight},
        {"Cancela", 3, "reverterliberacaoViagem", 409, R"({"status":"LOCKED"})",
         "statuscode: 409 error: {\"status\":\"LOCKED\"}", ui::colors::Red},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corpo);
        CargaPathFind carga(c.estado);
        carga.fake.Responde(c.recurso, c.status, c.corpo);
        carga.Pressiona(c.acao);
        EXPECT_EQ(carga.Estado(), std::to_string(c.estado)) << "nothing stored";
        EXPECT_EQ(carga.w.Linhas().back(), (LinhaDoLog{c.linha, c.cor, true}));
        EXPECT_EQ(carga.w.Logs(), Linhas{"Authenticate|Atualização Token INCLUSÃO|70|Integração Concluida|0"})
            << "no row of the call";
    }
}

// The reversal's failure stays inside the action: its own red line, no handler row.
TEST(PathFindCarga, AFailedReversalEndsTheActionWithItsOwnLineOnly)
{
    CargaPathFind carga(3);
    carga.fake.Responde("reverterliberacaoViagem", 500, R"({"erro":"x"})");
    carga.Pressiona("Cancela");
    EXPECT_EQ(carga.Estado(), "3");
    EXPECT_EQ(carga.w.Linhas().back(),
              (LinhaDoLog{"Atenção! Falha no Cancelamento da Liberação da Viagem - {\"erro\":\"x\"}", ui::colors::Red,
                          true}));
    EXPECT_EQ(carga.w.Logs(), Linhas{"Authenticate|Atualização Token INCLUSÃO|70|Integração Concluida|0"});
    EXPECT_EQ(carga.j.vRecurso, "confirmarCarregamento");
    EXPECT_EQ(carga.j.vJsonEnvio.rfind("Apenas url: http://127.0.0.1:", 0), 0u);
}

TEST(PathFindCarga, ACancellationAnsweredNoDoesNothing)
{
    CargaPathFind carga(3);
    carga.w.user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrNo);
    carga.j.actionButton = "antes";
    carga.j.btnCancelaClick(nullptr);
    EXPECT_TRUE(carga.fake.Chamadas().empty());
    EXPECT_TRUE(carga.w.Linhas().empty());
    EXPECT_EQ(carga.j.actionButton, "antes");
    EXPECT_EQ(carga.Estado(), "3");
    carga.w.user.Verify();
}

// A route id of 0 would put route 0 in the address: the release is refused before it goes.
TEST(PathFindCarga, ALoadWithoutARouteIdIsRefusedBeforeTheReleaseGoes)
{
    CargaPathFind carga(1);
    carga.w.lib.host.Exec("UPDATE \"VORDA_VEN.PEDIDO\" SET ROTA_MONITORAMENTO_ID = '0'");
    carga.j.Hide();
    carga.j.Show();
    carga.Pressiona("Resolve");
    EXPECT_EQ(carga.fake.Recursos(), (Linhas{"Authenticate"}));
    EXPECT_EQ(carga.Estado(), "1");
    bool recusada = false;
    for (const auto& linha : carga.w.Linhas())
        recusada = recusada || linha == LinhaDoLog{
                                            "Atenção, romaneio 70 sem id de rota de monitoramento, verifique os "
                                            "pedidos do romaneio.",
                                            ui::colors::Red, true};
    EXPECT_TRUE(recusada) << carga.j.memoRetorno->Text();
}

// The user drives the window as its creator shows it for a load: Envia, Resolve, Cancela
// answered No, then Yes; the buttons move the load through its states and the log tells each.
TEST(PathFindCarga, AUserSendsResolvesAndCancelsTheLoadFromTheWindow)
{
    CargaPathFind carga(0);
    ui::ScriptedUser& user = carga.w.user;
    std::vector<std::string> estados;
    auto anota = [&](ui::Form&) { estados.push_back(carga.Estado()); };
    carga.j.pnlRomaneio->SetVisible(true);
    carga.j.pnlOperacoes->SetVisible(true);
    carga.j.Hide();
    user.Click("btn_Envia").Do("state", anota);
    user.Click("btnCorrige").Do("state", anota);
    user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrNo).Click("btnCancela").Do("state", anota);
    user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrYes).Click("btnCancela").Do("state", anota);
    user.CloseForm();
    carga.j.ShowModal();
    user.Verify();
    EXPECT_EQ(estados, (Linhas{"2", "3", "3", "0"}));
    EXPECT_EQ(carga.fake.Recursos(), (Linhas{"Authenticate", "confirmarCarregamento", "consultarliberacaoViagem",
                                             "consultaliberacaoViagem", "reverterliberacaoViagem"}))
        << "the token is asked once and reused";
    EXPECT_EQ(carga.w.Linhas().back(), (LinhaDoLog{"Liberação de Viagem Cancelada", ui::colors::Green, true}));
}

// Another user undoes the route of the load while its window is open, its release asked for: each
// action names the load that is gone and calls no provider, neither for the trip nor its sign-in.
TEST(PathFindCarga, ALoadDeletedUnderItsOpenWindowIsNamedByEachActionAndNothingIsCalled)
{
    CargaPathFind carga(2);
    carga.w.lib.host.Exec(
        "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_ROMANEIO = 70;"
        "DELETE FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = 70");
    for (const char* acao : {"Envia", "Resolve", "Cancela"}) {
        SCOPED_TRACE(acao);
        carga.Pressiona(acao);
        EXPECT_EQ(carga.UltimaLinha(),
                  "Atenção, romaneio 70 não encontrado: outro usuário o excluiu depois que esta janela foi aberta (uma "
                  "rota desfeita, por exemplo). Feche a janela e consulte as cargas de novo.");
    }
    carga.w.user.Verify();
    EXPECT_EQ(carga.fake.Recursos(), Linhas{});
}

// A user who presses again while the provider has not answered: the window is busy, its action
// buttons are disabled and a second press starts nothing; every button is back once it ends.
struct UsuarioApressado : ui::ScriptedUser {
    std::function<void()> durante;
    void ProcessMessages() override
    {
        if (!durante) return;
        auto passo = std::move(durante);
        durante = nullptr;
        passo();
    }
};

TEST(PathFindCarga, ASecondPressWhileAnActionRunsStartsNothing)
{
    for (const char* falha : {"", "confirmarCarregamento"}) {
        SCOPED_TRACE(*falha ? "the first action fails" : "the first action succeeds");
        CargaPathFind carga(0);
        if (*falha) carga.fake.Responde(falha, 500, "{}");
        UsuarioApressado apressado;
        ui::ScopedUser escopo(apressado);
        bool ocupada = false;
        bool desabilitados = false;
        apressado.durante = [&] {
            ocupada = carga.j.Busy();
            desabilitados =
                !carga.j.btn_Envia->Enabled() && !carga.j.btnCorrige->Enabled() && !carga.j.btnCancela->Enabled();
            carga.j.btn_EnviaClick(nullptr);
            carga.j.btnCorrigeClick(nullptr);
        };
        carga.j.btn_EnviaClick(nullptr);
        EXPECT_TRUE(ocupada);
        EXPECT_TRUE(desabilitados);
        const Linhas uma = *falha ? Linhas{"Authenticate", "confirmarCarregamento"}
                                  : Linhas{"Authenticate", "confirmarCarregamento", "consultarliberacaoViagem"};
        EXPECT_EQ(carga.fake.Recursos(), uma);
        EXPECT_FALSE(carga.j.Busy());
        EXPECT_TRUE(carga.j.btn_Envia->Enabled() && carga.j.btnCorrige->Enabled() && carga.j.btnCancela->Enabled());
        EXPECT_EQ(carga.j.actionButton, "Envia");
    }
}

}  // namespace
}  // namespace vorda::test
