// The route-planning form's Ravex layout (4) driven as a user drives it, through the plug-in's real
// exports, against a fake Ravex: the trip-monitoring window opens for the action, shows its log
// modally and is gone afterwards, also after a failure.
#include <gtest/gtest.h>
#include "support/Command.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "monitoramento/RavexFalso.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/StdControls.h"

namespace vorda::test {
namespace {

// Two fixtures test the same window from two sides. The first runs the plug-in inside the test
// process: its constructor fills a host database and fixes both clocks, Abre opens the form, and
// the tests queue clicks and a reading step that RunPending then plays. The second starts the
// vorda-host executable on a demo database and judges only its exit code, its printed text and the
// tables it leaves. In both, the fake's address is stored before the plug-in starts, and a special
// reply must be set before the action that triggers the call.
constexpr const char* kFormularioMonitoramentoRavex = "F_IntegracaoPedidosRoteirizacao";
constexpr const char* kJanelaMonitoramentoRavex = "F_IntegracaoMonitoramentoViagens";
// Day number on the scale of PluginHost's clocks, counted from 1899-12-30. The clocks and the
// orders' dates all derive from it, so changing it moves them together.
constexpr double kHojeMonitoramentoRavex = 46000;  // 9 Dec 2025

using Linhas = std::vector<std::string>;

class MonitoramentoRavex : public ::testing::Test {
protected:
    MonitoramentoRavex()
    {
        // The fake's address is known only once it runs, so it is passed from the live object
        // instead of standing in the SQL text below.
        RegistraApiRavex(h.host, ravex.servidor.Url());
        // The customer, its type and the product already carry Ravex ids, and the send test
        // accordingly expects no call that registers them. The plate is stored as 'ABC 1D23' while
        // the route reply spells it 'ABC-1D23'; the return test expects the two to meet in vehicle
        // 8.
        h.host.Exec(R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO, LAYOUT_INTEGRACAO, ID_API_RAVEX, ID_EMPRESA_RAVEX, FRETE_PADRAO) VALUES
  (1, 4, 'F', 'E', 'X', 1, 77, '1');
INSERT INTO "VORDA_MAT.ESTADO" (UF, NOME) VALUES ('GO', 'Goiás');
INSERT INTO "VORDA_FIN.REGIAO_VENDA" (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Centro-Oeste');
INSERT INTO "VORDA_FIN.TIPO_CLIENTE" (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO, ID_INTEGRACAO_RAVEX) VALUES (1, 'Varejo', 'GR-1');
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ENDERECO, CIDADE, BAIRRO, UF, CEP, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TIPO_CLIENTE, ID_INTEGRACAO_RAVEX, ID_UF_RAVEX, ID_CIDADE_RAVEX) VALUES
  (101, 'Supermercado Bom Preço Ltda', 'Bom Preço', 'Rua 1', 'Goiânia', 'Setor Oeste', 'GO', '74000-000', 1, 1, 'PR-101', '52', '5208707');
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (11, 'Carlos Ltda', 'Carlos');
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda');
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, SITUACAO, ID_INTEGRACAO_RAVEX) VALUES
  (1, 'P1', 'Carne', 2, 'KG', 0, 'PROD-1');
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, ATIVO_INATIVO) VALUES (8, 'Caminhão', 'ABC 1D23', 'A');
)");
        // Each order is issued on day 45998 and due on day 46001, around the fixed today of 46000.
        // The item's key reuses the order's number, which keeps it unique without a second
        // counter.
        for (const int pedido : {1001, 1002})
            h.host.Exec(
                "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                "CODIGO_REPRESENTANTE, "
                "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) VALUES (" +
                std::to_string(pedido) + ", 1, 101, 11, 1, 'F', 1, " + std::to_string(kHojeMonitoramentoRavex - 2) +
                ", " + std::to_string(kHojeMonitoramentoRavex + 1) +
                ");"
                "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (" +
                std::to_string(pedido) + ", " + std::to_string(pedido) + ", 1, 5, 10, 'P')");
        // Selects company 1, the owner of the parameters and of both orders, on the connection
        // that Abre later hands to the plug-in.
        h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        PluginHost::Clocks(kHojeMonitoramentoRavex + 0.5, kHojeMonitoramentoRavex + 0.5);
    }

    // Hands over the connection first, then shows the form modelessly, so that the call returns
    // and the test can go on queueing steps. It returns void because the ASSERT macros leave their
    // function with a plain return.
    void Abre()
    {
        ASSERT_TRUE(h.plugin->DBSync(h.host.db())) << host::LastExportFailure();
        ASSERT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
        ASSERT_NE(ui::TheScreen().FindForm(kFormularioMonitoramentoRavex), nullptr);
    }
    // The user reads the window's log and closes it.
    void LeOLog()
    {
        // The step is tied to the window's name and waits in the queue until that window is up. It
        // copies the text before closing, because the window is released afterwards, and the close
        // is what ends the modal show. Queue it after the click that opens the window and before
        // RunPending.
        h.user.Do(
            "read the log",
            [this](ui::Form& f) {
                log = f.Find<ui::RichEdit>("memoRetorno").Text();
                f.Close();
            },
            kJanelaMonitoramentoRavex);
    }
    // Reads through the connection the plug-in works on, so its writes are visible here even while
    // they are uncommitted.
    std::string Valor(const std::string& sql) const { return h.host.Text(sql); }

    // Declared before the host so that it is destroyed after it: the plug-in is unloaded in
    // PluginHost's destructor while the fake server still exists.
    RavexFalso ravex;
    PluginHost h;
    std::string log;
};

// Follows two orders from the search to their marks, comparing the window's log, the marks in the
// database and the calls the fake received.
TEST_F(MonitoramentoRavex, EnviarSendsTheMarkedOrdersThroughTheWindowAndMarksThem)
{
    Abre();
    EXPECT_EQ(ui::TheScreen().FindForm(kFormularioMonitoramentoRavex)->Find<ui::Control>("B_Gerar").Caption(),
              "Enviar");
    // The order matters: the search fills the list, the second click marks what it listed, and the
    // third sends what is marked.
    h.user.Click("B_Localizar").Click("b_SelecionarTodos").Click("B_Gerar");
    LeOLog();
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(ui::TheScreen().FindForm(kJanelaMonitoramentoRavex), nullptr) << "released after the user read it";
    EXPECT_NE(log.find("Pedido 1001 integrado com sucesso..."), std::string::npos) << log;
    EXPECT_NE(log.find("Pedido 1002 integrado com sucesso..."), std::string::npos) << log;
    // Joining the rows into one string also checks their number, since an extra or missing mark
    // would change it. With no file written, the file name column holds the word API.
    EXPECT_EQ(
        Valor("SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || ':' || SITUACAO_INTEGRACAO || ':' || NOME_ARQUIVO, ' ') FROM "
              "\"VORDA_VEN.PEDIDO_INTEGRACAO\""),
        "1001:E:API 1002:E:API");
    // One sign-in serves both orders: 1 + 2 x 2 = 5 calls, with each order's header sent before
    // its items.
    EXPECT_EQ(ravex.Recursos(),
              (Linhas{"Authenticate", "enviarPedido", "enviarItensPedido", "enviarPedido", "enviarItensPedido"}));
    // The password and token used with the fake must not appear in the log the user reads.
    EXPECT_EQ(log.find(kSenhaCanario), std::string::npos);
    EXPECT_EQ(log.find(kTokenCanario), std::string::npos);
}

// Chains two replies: the first names route R-1 with its vehicle and distance, the second lists
// the route's stops. The result is one load with its orders in stop order.
TEST_F(MonitoramentoRavex, ProcessarRetornoTurnsTheRoutesIntoLoads)
{
    // The distance comes in metres and is stored in kilometres: 30500.5 / 1000 = 30.5005, kept
    // with two decimals as 30.5.
    ravex.Responde(
        "obterRotas", 200,
        R"({"success":true,"data":[{"id":"R-1","distanciaAjustadaemMetros":30500.5,"veiculo":{"Placa":"ABC-1D23"}}]})");
    // Order 1002 is the first stop although its number is the higher one, so a result sorted by
    // order number would fail the check below.
    ravex.Responde(
        "obterItensRota", 200,
        R"({"success":true,"data":[{"sequencia":1,"pedido":{"numero":1002}},{"sequencia":2,"pedido":{"numero":1001}}]})");
    Abre();
    // The answer is queued ahead of the click because the box appears while the click is still
    // being handled.
    h.user.ExpectBox("Deseja Confirmar o Processo de Retorno?", ui::mrYes).Click("B_ProcessarRetorno");
    LeOLog();
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(ui::TheScreen().FindForm(kJanelaMonitoramentoRavex), nullptr);
    EXPECT_NE(log.find("Roteirização id: R-1 concluída..."), std::string::npos) << log;
    // The last value, 1, equals the FRETE_PADRAO given to the company in the fixture; the 8 is the
    // vehicle found by its plate.
    EXPECT_EQ(Valor("SELECT ID_INTEGRACAO_RAVEX || ':' || CODIGO_VEICULO || ':' || KM_FINAL || ':' || "
                    "CODIGO_MODALIDADE_FRETE FROM "
                    "\"VORDA_VEN.ROMANEIO\""),
              "R-1:8:30.5:1");  // 30.5005 km in a NUMBER(15,2)
    // GROUP_CONCAT promises no order of its own, so the inner query sorts by key to feed it the
    // rows in sequence.
    EXPECT_EQ(Valor("SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || '@' || ORDEM_CARREGAMENTO, ' ') FROM (SELECT * FROM "
                    "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" ORDER BY ID_RETORNO_ROTEIRIZADOR_PEDIDO)"),
              "1002@1 1001@2");
    // The order list is searched again after the fetch, as "&Localizar" searches it.
    EXPECT_TRUE(
        ui::TheScreen().FindForm(kFormularioMonitoramentoRavex)->Find<ui::QueryComponent>("Q_Pedidos").Active());
}

TEST_F(MonitoramentoRavex, AFailedReturnStillShowsTheLogAndReleasesTheWindow)
{
    // The very first route call fails on the server's side, so there is no route to turn into a
    // load.
    ravex.Responde("obterRotas", 500, R"({"message":"indisponível"})");
    Abre();
    h.user.ExpectBox("Deseja Confirmar o Processo de Retorno?", ui::mrYes).Click("B_ProcessarRetorno");
    LeOLog();
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(ui::TheScreen().FindForm(kJanelaMonitoramentoRavex), nullptr);
    EXPECT_NE(log.find("Atenção! Falha na Atualização de Rotas"), std::string::npos) << log;
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"VORDA_VEN.ROMANEIO\""), "0");
    // The highest id is the latest call logged. Earlier rows may belong to other calls, so only
    // the last one is compared.
    EXPECT_EQ(Valor("SELECT SITUACAO FROM \"VORDA_MAT.INTEGRACAO_LOG\" ORDER BY ID_INTEGRACAO_LOG DESC LIMIT 1"),
              "Integração Pendente (Servidor)");
}

// ---- vorda-host run: the demo's company 1, moved to the Ravex layout (the host's session starts
// on it), sends its orders through the window over a fake Ravex that echoes the canary password
// and token back; what the run prints never shows them.

class VordaHostRunRavex : public ::testing::Test {
protected:
    // The steps build on each other: the environment is inherited by the child processes,
    // init-demo creates the file that both updates change, and the script is written last. The SQL
    // stands in double quotes for the shell, which leaves single quotes free for its literals.
    VordaHostRunRavex()
    {
        setenv("VORDA_DEMO_PASSWORD", "senha-demo-do-teste", 1);
        setenv("VORDA_ROLE_PASSWORD", "PANHT6NE9RNYAF8ZKS967JWWKXO7", 1);
        setenv("VORDA_HOST_COMPANY", "1", 1);
        Executa("init-demo '" + Demo() + "'");
        // Makes the canary the real sign-in password of API row 1, so the host truly handles the
        // text that must stay hidden.
        Executa("sql '" + Demo() + "' \"UPDATE vorda_mat.integracao_api SET url = '" + ravex.servidor.Url() +
                "', senha = '" + kSenhaCanario + "' WHERE id_integracao_api = 1\"");
        Executa("sql '" + Demo() +
                "' \"UPDATE vorda_ven.parametros SET layout_exportacao_dados = 4, layout_integracao = 'X', "
                "id_api_ravex = 1, id_empresa_ravex = 1 WHERE codigo_empresa = 1\"");
        // The end date of 31/12/2099 keeps the demo's orders inside the search whatever the day of
        // the run. The log is printed before its window closes, and that window closes before the
        // form beneath it. The temporary stream is closed at the end of the statement, so the
        // script is complete before it is used.
        std::ofstream(Script()) << "show modal\n"
                                   "type edtDataFinal 31122099\n"
                                   "press B_Localizar\n"
                                   "press b_SelecionarTodos\n"
                                   "press B_Gerar\n"
                                   "print F_IntegracaoMonitoramentoViagens.memoRetorno\n"
                                   "close F_IntegracaoMonitoramentoViagens\n"
                                   "close F_IntegracaoPedidosRoteirizacao\n";
    }
    std::string Demo() const { return (dir / "demo.db").string(); }
    std::string Script() const { return (dir / "ravex.vscript").string(); }
    // Without `codigo` the command must succeed, and its output becomes the failure message; with
    // it, the caller judges the exit code. Error output is merged in, so the searches for secrets
    // cover it too.
    static std::string Executa(const std::string& argumentos, int* codigo = nullptr)
    {
        const auto [estado, saida] =
            RunShellCommand("'" + (BuildDir() / "host" / "vorda-host").string() + "' " + argumentos + " 2>&1");
        if (codigo)
            *codigo = estado;
        else
            EXPECT_EQ(estado, 0) << saida;
        return saida;
    }

    // Left set, the company would be inherited by every later vorda-host run started from this
    // test process.
    ~VordaHostRunRavex() override { unsetenv("VORDA_HOST_COMPANY"); }

    TempDir dir;
    RavexFalso ravex;
};

TEST_F(VordaHostRunRavex, NoCanaryPasswordOrTokenReachesWhatTheRunPrints)
{
    // Every reply below carries the secrets back: a refused sign-in, then a refused call after a
    // sign-in whose token the fake hands out.
    const std::string eco = std::string(R"({"success":false,"access_token":")") + kTokenCanario +
                            R"(","message":"Bearer )" + kTokenCanario + " recusado; password=" + kSenhaCanario +
                            " \x1b[2J\"}";  // a raw escape sequence in the reply's text
    struct Caso {
        const char* recurso;
        int status;
        const char* linha;
    };
    // The two cases fail at different depths: the first at the sign-in itself, the second at a
    // call that is reached only after a sign-in has worked.
    const Caso casos[] = {{"Authenticate", 401, "  Erro ao executar "},
                          {"enviarPontoReferencia", 400, "  Atenção! Falha no Envio do Ponto de Referência - "}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recurso);
        ravex.Responde(c.recurso, c.status, eco);
        int codigo = -1;
        const std::string saida = Executa("run '" + Demo() + "' '" + Script() + "'", &codigo);
        // A refusal by the service is reported in the window's log and is no failure of the run,
        // hence exit code 0.
        EXPECT_EQ(codigo, 0) << saida;
        EXPECT_NE(saida.find("form shown modally: F_IntegracaoMonitoramentoViagens"), std::string::npos) << saida;
        // Proves that the reply's text was printed at all; without this, the searches for absent
        // secrets below would pass on empty output.
        EXPECT_NE(saida.find(c.linha), std::string::npos) << "the echo is printed, masked: " << saida;
        EXPECT_EQ(saida.find(kSenhaCanario), std::string::npos) << saida;
        EXPECT_EQ(saida.find(kTokenCanario), std::string::npos) << saida;
        // The reply's control characters reach the terminal escaped.
        EXPECT_EQ(saida.find('\x1b'), std::string::npos) << saida;
        EXPECT_NE(saida.find("\\x1b[2J"), std::string::npos) << saida;
        const std::string log = Executa("sql '" + Demo() +
                                        "' \"SELECT json_envio || json_retorno || mensagem_retorno || identificador "
                                        "FROM vorda_mat.integracao_log\"");
        // Shows that the log table holds rows before the secrets are searched for in it.
        EXPECT_NE(log.find("Atualização Token"), std::string::npos) << log;
        EXPECT_EQ(log.find(kSenhaCanario), std::string::npos) << log;
        EXPECT_EQ(log.find(kTokenCanario), std::string::npos) << log;
        // Gives the resource a successful reply again. The second case depends on it, since a
        // sign-in still refused would stop the run before enviarPontoReferencia.
        ravex.Responde(c.recurso, 200, RecursosRavex().front().sucesso);
        // Empties the log so that the next round reads only its own rows.
        Executa("sql '" + Demo() + "' \"DELETE FROM vorda_mat.integracao_log\"");
    }
    // The token of the second run reached the host, where it is kept.
    EXPECT_NE(Executa("sql '" + Demo() + "' \"SELECT token FROM vorda_mat.integracao_api\"").find(kTokenCanario),
              std::string::npos);
}

}  // namespace
}  // namespace vorda::test
