// The SEFAZ check that "&Gerar" runs before a first send, through the plug-in's real exports and
// a fake fiscal-document manager: what the user reads in the check's list, the customer's
// occurrences and blocks, the orders' SEFAZ situations, the unmarked orders left out of the
// send, and the release of the orders that could not be checked.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "host/Accounts.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"
#include "roteirizacao/CadastroSefaz.h"

namespace vorda::test {
namespace {

constexpr const char* kFormularioConsultaSefaz = "F_IntegracaoPedidosRoteirizacao";
constexpr const char* kConsulta = "F_ConsultaClienteSefazMultiSelecao";
constexpr double kHojeConsultaSefaz = 46000;  // 9 Dec 2025
constexpr const char* kPerguntaConsultaSefaz =
    "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?";
constexpr const char* kSucessoConsultaSefaz = "Arquivo gerado com sucesso!";
constexpr const char* kSenhaSupervisor = "Sup3r-Vis0R";

using Linhas = std::vector<std::string>;

class ConsultaSefaz : public ::testing::Test {
protected:
    ConsultaSefaz()
    {
        h.host.Exec(R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO) VALUES (1, 1, 'F', 'E');
UPDATE "VORDA_FIS.EMPRESA" SET CGC = '11.222.333/0001-81';
INSERT INTO "VORDA_MAT.ESTADO" (UF, NOME) VALUES ('GO', 'Goiás');
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (11, 'Carlos Ltda', 'Carlos');
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CONSULTA_SIT_CLIENTE_SEFAZ) VALUES
  (1, 'Venda', 0), (2, 'Venda com consulta SEFAZ', 1);
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, ENDERECO, CIDADE, BAIRRO, UF) VALUES
  (101, 'Ativo Ltda', '12.345.678/0001-95', 'J', 'Rua 1', 'Goiânia', 'Centro', 'GO'),
  (102, 'Inativo Ltda', '23.456.789/0001-06', 'J', 'Rua 2', 'Goiânia', 'Centro', 'GO'),
  (103, 'Pessoa Física', '123.456.789-09', 'F', 'Rua 3', 'Goiânia', 'Centro', 'GO'),
  (104, 'Sem Consulta Ltda', '45.678.901/0001-28', 'J', 'Rua 4', 'Goiânia', 'Centro', 'GO'),
  (105, 'Fora do Ar Ltda', '56.789.012/0001-39', 'J', 'Rua 5', 'Goiânia', 'Centro', 'GO');
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, SITUACAO) VALUES
  (1, 'P1', 'Carne', 2, 'KG', 0);
)");
        for (const auto& [pedido, cliente, categoria] :
             {std::tuple{1001, 101, 2}, {1002, 102, 2}, {1003, 103, 2}, {1004, 104, 1}, {1005, 105, 2}}) {
            const std::string p = std::to_string(pedido);
            h.host.Exec(
                "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                "CODIGO_REPRESENTANTE, "
                "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) VALUES (" +
                p + ", 1, " + std::to_string(cliente) + ", 11, " + std::to_string(categoria) + ", 'F', 1, " +
                std::to_string(kHojeConsultaSefaz - 2) + ", " + std::to_string(kHojeConsultaSefaz + 1) + ")");
            h.host.Exec(
                "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (" +
                p + ", " + p + ", 1, 1, 10, 'P')");
        }
        manager.respostas["12345678000195"] = Ativo();
        manager.respostas["23456789000106"] = Inativo();
        manager.respostas["56789012000139"] = "EspdManNFeException|Serviço indisponível";
        h.host.Exec(
            "INSERT INTO \"VORDA_NFE.PARAMETROS\" (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, MENSAGEIRO) "
            "VALUES "
            "(1, '127.0.0.1', " +
            std::to_string(manager.servidor.Port()) + ", 'g', 'X')");
        h.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + pasta.string() + "'");
        h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        PluginHost::Clocks(kHojeConsultaSefaz + 0.5, kHojeConsultaSefaz + 0.5);
        std::filesystem::create_directories(pasta);
    }

    void Abre()
    {
        ASSERT_TRUE(h.plugin->DBSync(h.host.db())) << host::LastExportFailure();
        ASSERT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
        h.user.Click("B_Localizar").Click("b_SelecionarTodos");
        h.user.RunPending();
    }
    // The check's list as the user reads it: "order customer situation blocked", by order.
    std::function<void(ui::Form&)> LeLista(Linhas& linhas)
    {
        return [&linhas](ui::Form& f) {
            auto& grade = f.Find<ui::GridTableView>("cxGridConsultaView");
            for (int i = 0; i < grade.DisplayRowCount(); ++i) {
                std::string linha;
                for (const char* campo : {"PEDIDO", "CLIENTE", "SITUACAO", "BLOQUEADO"})
                    linha += (linha.empty() ? "" : "|") + grade.CellText(i, *grade.ColumnByField(campo));
                linhas.push_back(linha);
            }
            std::sort(linhas.begin(), linhas.end());
        };
    }
    // What the check's dialog shows as the batch ends: its list, its caption, its summary.
    struct FimDaConsulta {
        Linhas lista;
        std::string aviso, resumo;
    };
    // "&Gerar" on every order: the check's dialog read as it ends and closed, the send confirmed.
    FimDaConsulta GeraLendoAConsulta()
    {
        Abre();
        FimDaConsulta fim;
        h.user.ExpectBox(kPerguntaConsultaSefaz, ui::mrYes).ExpectBox(kSucessoConsultaSefaz, ui::mrOk);
        h.user.Click("B_Gerar")
            .Do("read the check's list", LeLista(fim.lista), kConsulta)
            .Do(
                "read the check's caption and summary",
                [&fim](ui::Form& f) {
                    fim.aviso = f.Find<ui::Label>("lblConsultandoPedido").Caption();
                    fim.resumo = f.Find<ui::Memo>("memResumo").Text();
                },
                kConsulta)
            .Click(std::string(kConsulta) + ".B_Sair");
        h.user.RunPending();
        h.user.Verify();
        return fim;
    }
    std::string Situacoes() const
    {
        return h.host.Text(
            "SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || ':' || IFNULL(SITUACAO_SINTEGRA, '-'), ' ') FROM "
            "(SELECT * FROM \"VORDA_VEN.PEDIDO\" ORDER BY SEQUENCIAL_PEDIDO)");
    }

    PluginHost h;
    Gerenciador manager;
    std::filesystem::path pasta = h.dir / "exportacao";
};

TEST_F(ConsultaSefaz, TheCheckRecordsEachAnswerBlocksTheInactiveCustomerAndLeavesItsOrderOutOfTheSend)
{
    Abre();
    Linhas lista;
    h.user.ExpectBox(kPerguntaConsultaSefaz, ui::mrYes).ExpectBox(kSucessoConsultaSefaz, ui::mrOk);
    h.user.Click("B_Gerar")
        .Do("read the check's list", LeLista(lista), kConsulta)
        .Click(std::string(kConsulta) + ".B_Sair");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(lista, (Linhas{"1001|     101-Carlos|HABILITADO|NÃO", "1002|     102-Carlos|BLOQUEADO|SIM",
                             "1003|     103-Carlos|HABILITADO|NÃO", "1005|     105-Carlos|NAO CONSULTADO|NÃO"}));
    EXPECT_EQ(Situacoes(), "1001:H 1002:B 1003:H 1004:- 1005:N");
    // Three look-ups (the person is not looked up), each recorded with the reply as its file.
    EXPECT_EQ(manager.Pedidos().size(), 3u);
    EXPECT_EQ(h.host.Text("SELECT GROUP_CONCAT(CODIGO_CLIENTE || ':' || TIPO_CONSULTA || ':' || USUARIO || ':' || "
                          "IFNULL(NOME_ARQUIVO, '-') || ':' || SUBSTR(HISTORICO, 1, 25), ' | ') FROM "
                          "(SELECT * FROM \"VORDA_FIN.OCORRENCIA_CLIENTE\" ORDER BY CODIGO_CLIENTE)"),
              "101:Z:TESTE:12.345.678/0001-9509122025.xml:Consulta Automática Sefaz | "
              "102:Z:TESTE:23.456.789/0001-0609122025.xml:Consulta Automática Sefaz | "
              "105:Z:TESTE:56.789.012/0001-3909122025.xml:Não foi possível efetuar ");
    EXPECT_EQ(h.host.Text("SELECT ARQUIVO FROM \"VORDA_FIN.OCORRENCIA_CLIENTE\" WHERE CODIGO_CLIENTE = 101"),
              Ativo() + "\r\n");
    EXPECT_EQ(h.host.Text(
                  "SELECT GROUP_CONCAT(CODIGO_CLIENTE || ':' || MOTIVO || ':' || TIPO || ':' || TIPO_MOTIVO || ':' || "
                  "USUARIO) FROM \"VORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE\""),
              "102:NEGATIVADO - INATIVO NA SEFAZ:B:7:TESTE");
    // The blocked customer's order is neither written nor marked; the one not consulted is sent.
    EXPECT_EQ(h.host.Text("SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO) FROM (SELECT SEQUENCIAL_PEDIDO FROM "
                          "\"VORDA_VEN.PEDIDO_INTEGRACAO\" ORDER BY 1)"),
              "1001,1003,1004,1005");
}

// How a manager fails each look-up, as a transfer fails: it never answers, refuses the
// connection, closes it without a word, answers in something that is not HTTP, or cuts its reply
// short.
enum class FalhaDoGerenciador { Mudo, Recusa, Fecha, NaoHttp, Cortada };

// A manager that fails every look-up in one such way: a silent one waits for each look-up's read
// time-out. It counts the connections it was asked for.
class GerenciadorQueFalha {
public:
    explicit GerenciadorQueFalha(FalhaDoGerenciador falha = FalhaDoGerenciador::Mudo) : falha_(falha)
    {
        escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        // A port bound and never listened on refuses every connection, and no one else takes it.
        if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0 ||
            (falha != FalhaDoGerenciador::Recusa && ::listen(escuta_, 64) != 0) ||
            ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
            throw std::runtime_error("the failing manager cannot listen");
        porta_ = ntohs(endereco.sin_port);
        if (falha == FalhaDoGerenciador::Recusa) return;
        aceita_ = std::thread([this] {
            for (;;) {
                pollfd espera{escuta_, POLLIN, 0};
                if (parar_) return;
                if (::poll(&espera, 1, 50) <= 0) continue;
                const int conexao = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
                if (conexao < 0) continue;
                if (falha_ != FalhaDoGerenciador::Mudo) Responde(conexao);
                const std::lock_guard<std::mutex> guarda(mutex_);
                conexoes_.push_back(conexao);
            }
        });
    }
    ~GerenciadorQueFalha()
    {
        parar_ = true;
        if (aceita_.joinable()) aceita_.join();
        for (const int conexao : conexoes_) ::close(conexao);
        ::close(escuta_);
    }
    GerenciadorQueFalha(const GerenciadorQueFalha&) = delete;
    GerenciadorQueFalha& operator=(const GerenciadorQueFalha&) = delete;
    int Porta() const { return porta_; }
    std::size_t Conexoes()
    {
        const std::lock_guard<std::mutex> guarda(mutex_);
        return conexoes_.size();
    }

private:
    // Reads the request (up to its blank line, or what a client that speaks TLS sends at first),
    // so that the close is not a reset, then answers as the failure goes and closes the writing.
    void Responde(int conexao) const
    {
        std::string pedido;
        char bloco[4096];
        for (pollfd espera{conexao, POLLIN, 0};
             pedido.find("\r\n\r\n") == std::string::npos && ::poll(&espera, 1, 200) > 0;) {
            const ssize_t lidos = ::recv(conexao, bloco, sizeof bloco, 0);
            if (lidos <= 0) break;
            pedido.append(bloco, static_cast<std::size_t>(lidos));
        }
        const std::string_view resposta = falha_ == FalhaDoGerenciador::NaoHttp ? "Bom dia\r\n\r\n"
                                          : falha_ == FalhaDoGerenciador::Cortada
                                              ? "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n<a"
                                              : "";
        if (!resposta.empty()) (void)!::send(conexao, resposta.data(), resposta.size(), MSG_NOSIGNAL);
        ::shutdown(conexao, SHUT_WR);
    }

    FalhaDoGerenciador falha_;
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::mutex mutex_;
    std::vector<int> conexoes_;
    std::thread aceita_;
};

// The manager takes the connections and never answers: after the setting's run of look-ups that
// timed out, the rest of the batch is not consulted without waiting again, the window says so,
// and the send goes on with those orders, as with any order not consulted.
TEST_F(ConsultaSefaz, AManagerThatNeverAnswersEndsTheBatchAfterARunOfTimeOuts)
{
    GerenciadorQueFalha mudo;
    ::setenv("VORDA_SEFAZ_FALHAS_SEGUIDAS", "2", 1);
    ::setenv("VORDA_SEFAZ_ESPERA_MS", "300", 1);
    h.host.Exec("UPDATE \"VORDA_NFE.PARAMETROS\" SET EDOC_PORTA = " + std::to_string(mudo.Porta()));
    for (int pedido = 2001; pedido <= 2050; ++pedido) {
        const std::string p = std::to_string(pedido);
        h.host.Exec(
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE, "
            "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) VALUES (" +
            p + ", 1, 101, 11, 2, 'F', 1, " + std::to_string(kHojeConsultaSefaz - 2) + ", " +
            std::to_string(kHojeConsultaSefaz + 1) + ")");
        h.host.Exec(
            "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
            "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (" +
            p + ", " + p + ", 1, 1, 10, 'P')");
    }
    Abre();
    Linhas lista;
    std::string aviso;
    h.user.ExpectBox(kPerguntaConsultaSefaz, ui::mrYes).ExpectBox(kSucessoConsultaSefaz, ui::mrOk);
    h.user.Click("B_Gerar")
        .Do("read the check's list", LeLista(lista), kConsulta)
        .Do(
            "read the check's caption",
            [&aviso](ui::Form& f) { aviso = f.Find<ui::Label>("lblConsultandoPedido").Caption(); }, kConsulta)
        .Click(std::string(kConsulta) + ".B_Sair");
    h.user.RunPending();
    ::unsetenv("VORDA_SEFAZ_FALHAS_SEGUIDAS");
    ::unsetenv("VORDA_SEFAZ_ESPERA_MS");
    h.user.Verify();
    EXPECT_EQ(mudo.Conexoes(), 2u);
    EXPECT_EQ(aviso,
              "A Sefaz não respondeu a 2 consultas seguidas: os demais pedidos ficam NAO CONSULTADO, sem nova "
              "consulta.");
    ASSERT_EQ(lista.size(), 54u);  // 53 legal entities and the person
    EXPECT_EQ(std::count_if(lista.begin(), lista.end(),
                            [](const std::string& l) { return l.find("|NAO CONSULTADO|") != std::string::npos; }),
              53);
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO\" WHERE SITUACAO_SINTEGRA = 'N'"), "53");
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_FIN.OCORRENCIA_CLIENTE\" WHERE NOME_ARQUIVO IS NULL"), "53");
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\""), "55");
}

// Three rejections of the request (656), then three look-ups the manager fails at (HTTP 503):
// the rejections are answers, recorded in the registry's words, and do not end the batch; the
// three failures in a row do, and the order after them is not consulted. The summary under the
// list names every order not consulted and why.
// Only the customers 201..207, each with its order 3001..3007 to check: the manager answers
// customer 200 + i as `comoResponde(i, document)` sets it up.
void ClientesEmSequencia(const TestHost& host, const std::function<void(int, const std::string&)>& comoResponde)
{
    host.Exec("UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    for (int i = 1; i <= 7; ++i) {
        const std::string cliente = std::to_string(200 + i), pedido = std::to_string(3000 + i);
        const std::string cnpj = "3000000000010" + std::to_string(i);
        host.Exec(
            "INSERT INTO \"VORDA_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, ENDERECO, "
            "CIDADE, BAIRRO, UF) VALUES (" +
            cliente + ", 'Cliente " + cliente + "', '" + cnpj + "', 'J', 'Rua', 'Goiânia', 'Centro', 'GO')");
        host.Exec(
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) "
            "VALUES (" +
            pedido + ", 1, " + cliente + ", 11, 2, 'F', 1, " + std::to_string(kHojeConsultaSefaz - 2) + ", " +
            std::to_string(kHojeConsultaSefaz + 1) + ")");
        host.Exec(
            "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
            "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (" +
            pedido + ", " + pedido + ", 1, 1, 10, 'P')");
        comoResponde(i, cnpj);
    }
}

TEST_F(ConsultaSefaz, RejectionsAreAnswersAndOnlyFailuresInARowEndTheBatch)
{
    ClientesEmSequencia(h.host, [this](int i, const std::string& cnpj) {
        if (i <= 3)
            manager.respostas[cnpj] = Resposta("656", "Rejeição: Consumo Indevido");
        else
            manager.statusPorDocumento[cnpj] = 503;
    });
    const auto [lista, aviso, resumo] = GeraLendoAConsulta();
    EXPECT_EQ(manager.Pedidos().size(), 6u);
    EXPECT_EQ(aviso,
              "A Sefaz não respondeu a 3 consultas seguidas: os demais pedidos ficam NAO CONSULTADO, sem nova "
              "consulta.");
    ASSERT_EQ(lista.size(), 7u);
    for (const auto& linha : lista) EXPECT_NE(linha.find("|NAO CONSULTADO|"), std::string::npos) << linha;
    EXPECT_EQ(resumo,
              "Pedidos não consultados na Sefaz:\r\n"
              "Pedido 3001: 656 - Rejeição: Consumo Indevido\r\n"
              "Pedido 3002: 656 - Rejeição: Consumo Indevido\r\n"
              "Pedido 3003: 656 - Rejeição: Consumo Indevido\r\n"
              "Pedido 3004: a Sefaz não respondeu (O gerenciador de documentos fiscais respondeu com o código HTTP "
              "503)\r\n"
              "Pedido 3005: a Sefaz não respondeu (O gerenciador de documentos fiscais respondeu com o código HTTP "
              "503)\r\n"
              "Pedido 3006: a Sefaz não respondeu (O gerenciador de documentos fiscais respondeu com o código HTTP "
              "503)\r\n"
              "Pedido 3007: não consultado, a Sefaz não respondeu a 3 consultas seguidas");
    EXPECT_EQ(h.host.Text("SELECT GROUP_CONCAT(CODIGO_CLIENTE || ':' || HISTORICO, ' | ') FROM (SELECT * FROM "
                          "\"VORDA_FIN.OCORRENCIA_CLIENTE\" WHERE CODIGO_CLIENTE IN (201, 204, 207) ORDER BY 1)"),
              "201:Não foi possível efetuar a consulta na Sefaz no momento da Expedição: 656 - Rejeição: Consumo "
              "Indevido | "
              "204:Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na "
              "Internet. | "
              "207:Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na "
              "Internet.");
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO\" WHERE SITUACAO_SINTEGRA = 'N'"), "7");
}

// Three rejections of the request (656), then three look-ups that the manager takes and never
// answers, each waiting for the client's time-out: the rejections do not end the batch, the
// silences do, and the summary names every order not consulted and why.
TEST_F(ConsultaSefaz, RejectionsDoNotEndTheBatchThreeSilencesInARowDo)
{
    ClientesEmSequencia(h.host, [this](int i, const std::string& cnpj) {
        if (i <= 3)
            manager.respostas[cnpj] = Resposta("656", "Rejeição: Consumo Indevido");
        else
            manager.mudos.insert(cnpj);
    });
    ::setenv("VORDA_SEFAZ_ESPERA_MS", "300", 1);
    const auto [lista, aviso, resumo] = GeraLendoAConsulta();
    ::unsetenv("VORDA_SEFAZ_ESPERA_MS");
    EXPECT_EQ(manager.Pedidos().size(), 6u);
    EXPECT_EQ(aviso,
              "A Sefaz não respondeu a 3 consultas seguidas: os demais pedidos ficam NAO CONSULTADO, sem nova "
              "consulta.");
    ASSERT_EQ(lista.size(), 7u);
    for (const auto& linha : lista) EXPECT_NE(linha.find("|NAO CONSULTADO|"), std::string::npos) << linha;
    // A silence is told in Portuguese, then by the client's time-out, of the read or of the whole
    // exchange.
    const std::regex tempoEsgotado(
        R"(\(O serviço não respondeu a tempo: ele pode estar sobrecarregado ou fora do ar, ou a rede está lenta\. )"
        R"(Tente de novo mais tarde\. Detalhe: (Operation timed out after \d+ milliseconds with 0 bytes received|no )"
        R"(data received for 300 ms) \[http://127\.0\.0\.1:\d+/ManagerAPIWeb/nfe/conscad\?[^\]]*\]\))");
    EXPECT_EQ(std::regex_replace(resumo, tempoEsgotado, "(SILENCIO)"),
              "Pedidos não consultados na Sefaz:\r\n"
              "Pedido 3001: 656 - Rejeição: Consumo Indevido\r\n"
              "Pedido 3002: 656 - Rejeição: Consumo Indevido\r\n"
              "Pedido 3003: 656 - Rejeição: Consumo Indevido\r\n"
              "Pedido 3004: a Sefaz não respondeu (SILENCIO)\r\n"
              "Pedido 3005: a Sefaz não respondeu (SILENCIO)\r\n"
              "Pedido 3006: a Sefaz não respondeu (SILENCIO)\r\n"
              "Pedido 3007: não consultado, a Sefaz não respondeu a 3 consultas seguidas");
    EXPECT_EQ(h.host.Text("SELECT GROUP_CONCAT(CODIGO_CLIENTE || ':' || HISTORICO, ' | ') FROM (SELECT * FROM "
                          "\"VORDA_FIN.OCORRENCIA_CLIENTE\" WHERE CODIGO_CLIENTE IN (203, 204, 207) ORDER BY 1)"),
              "203:Não foi possível efetuar a consulta na Sefaz no momento da Expedição: 656 - Rejeição: Consumo "
              "Indevido | "
              "204:Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na "
              "Internet. | "
              "207:Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na "
              "Internet.");
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO\" WHERE SITUACAO_SINTEGRA = 'N'"), "7");
}

// A look-up whose transfer fails: the summary line tells the failure in Portuguese first and
// keeps libcurl's words after it as the detail.
struct FalhaDeTransferencia {
    const char* nome;
    FalhaDoGerenciador falha;
    const char* esquema;   // of the manager's address
    const char* conselho;  // how the line's reason begins
    const char* detalhe;   // libcurl's words, kept after it
};

void PrintTo(const FalhaDeTransferencia& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class ConsultaSefazFalhaDeTransferencia : public ConsultaSefaz,
                                          public ::testing::WithParamInterface<FalhaDeTransferencia> {};

TEST_P(ConsultaSefazFalhaDeTransferencia, TheSummaryTellsTheFailureInPortugueseWithLibcurlsWordsAsDetail)
{
    const FalhaDeTransferencia& caso = GetParam();
    GerenciadorQueFalha falho(caso.falha);
    h.host.Exec("UPDATE \"VORDA_NFE.PARAMETROS\" SET EDOC_HOST = '" + std::string(caso.esquema) +
                "127.0.0.1', EDOC_PORTA = " + std::to_string(falho.Porta()));
    ClientesEmSequencia(h.host, [](int, const std::string&) {});
    const FimDaConsulta fim = GeraLendoAConsulta();
    const std::string linha = "Pedido 3001: a Sefaz não respondeu (" + std::string(caso.conselho);
    const auto inicio = fim.resumo.find(linha);
    ASSERT_NE(inicio, std::string::npos) << fim.resumo;
    const std::string texto = fim.resumo.substr(inicio, fim.resumo.find("\r\n", inicio) - inicio);
    EXPECT_NE(texto.find(std::string(" Detalhe: ") + caso.detalhe), std::string::npos) << texto;
    EXPECT_NE(fim.resumo.find("Pedido 3004: não consultado, a Sefaz não respondeu a 3 consultas seguidas"),
              std::string::npos)
        << fim.resumo;
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO\" WHERE SITUACAO_SINTEGRA = 'N'"), "7");
}

constexpr const char* kSemConexao = "Não foi possível conectar ao serviço: ele está fora do ar ou recusou a conexão";
constexpr const char* kRespostaQuebrada = "O serviço fechou a conexão sem responder, ou mandou uma resposta incompleta";

INSTANTIATE_TEST_SUITE_P(
    Falhas, ConsultaSefazFalhaDeTransferencia,
    ::testing::Values(
        FalhaDeTransferencia{"Recusada", FalhaDoGerenciador::Recusa, "", kSemConexao, "Failed to connect to 127.0.0.1"},
        FalhaDeTransferencia{"Fechada", FalhaDoGerenciador::Fecha, "", kRespostaQuebrada, "Empty reply from server"},
        FalhaDeTransferencia{"NaoHttp", FalhaDoGerenciador::NaoHttp, "", kRespostaQuebrada, "Received HTTP/0.9"},
        FalhaDeTransferencia{"Cortada", FalhaDoGerenciador::Cortada, "", kRespostaQuebrada, "transfer closed with"},
        FalhaDeTransferencia{"TlsComUmServidorHttp", FalhaDoGerenciador::NaoHttp, "https://",
                             "A conexão segura com o serviço falhou", "OpenSSL"}),
    [](const ::testing::TestParamInfo<FalhaDeTransferencia>& parametro) { return std::string(parametro.param.nome); });

TEST_F(ConsultaSefaz, NoMarkedOrderThatNeedsTheCheckShowsNothingAndWritesNothing)
{
    h.host.Exec("UPDATE \"VORDA_VEN.CATEGORIA_PEDIDO\" SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
    Abre();
    h.user.ExpectBox(kPerguntaConsultaSefaz, ui::mrNo).Click("B_Gerar");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_TRUE(manager.Pedidos().empty());
    EXPECT_EQ(Situacoes(), "1001:- 1002:- 1003:- 1004:- 1005:-");
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_FIN.OCORRENCIA_CLIENTE\""), "0");
}

TEST_F(ConsultaSefaz, AnOrderNotConsultedIsReleasedOnlyByAnAccountWithTheRightThatProvesItsPassword)
{
    host::CreateAccount(h.host.db(), {"SUPERVISOR", kSenhaSupervisor, {}, true, {}, kTestIterations});
    h.host.Exec(
        "INSERT INTO \"VORDA_RH.FUNCIONARIO\" (ID_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA) VALUES "
        "(1, 'Operador', 'TESTE', 0), (2, 'Supervisor', 'SUPERVISOR', 1)");
    Abre();
    // The session's user may not release.
    h.user.ExpectBox("Usuário sem permissão para Liberar Romaneio", ui::mrOk);
    h.user.Click("B_Gerar").Click(std::string(kConsulta) + ".B_Liberar");
    // With the right, the supervisor proves the password (capitals included) at the keyboard.
    h.user.Do("the right given", [this](ui::Form&) {
        h.host.Exec("UPDATE \"VORDA_RH.FUNCIONARIO\" SET LIBERA_PEDIDO_SEM_SINTEGRA = 1 WHERE USERNAME = 'TESTE'");
    });
    h.user.Click(std::string(kConsulta) + ".B_Liberar")
        .Do(
            "the supervisor", [](ui::Form& f) { f.Find<ui::Edit>("Usuario").SetText("SUPERVISOR"); },
            "F_ExpedicaoLogin")
        .Type("F_ExpedicaoLogin.Senha", kSenhaSupervisor)
        .Key("F_ExpedicaoLogin.Senha", ui::VK_RETURN);
    Linhas lista;
    h.user.Do("read the check's list", LeLista(lista), kConsulta).Click(std::string(kConsulta) + ".B_Sair");
    h.user.ExpectBox(kPerguntaConsultaSefaz, ui::mrNo);
    h.user.RunPending();
    h.user.Verify();
    EXPECT_NE(std::find(lista.begin(), lista.end(), "1005|     105-Carlos|LIBERADO SEM CONSULTA|NÃO"), lista.end());
    EXPECT_EQ(Situacoes(), "1001:H 1002:B 1003:H 1004:- 1005:H");
    // The release names the account that proved the password, not the session's user.
    EXPECT_EQ(h.host.Text(
                  "SELECT USUARIO || ':' || HISTORICO FROM \"VORDA_FIN.OCORRENCIA_CLIENTE\" WHERE CODIGO_CLIENTE = 105 "
                  "AND HISTORICO LIKE 'Pedido%'"),
              "SUPERVISOR:Pedido 1005 liberado sem consulta na Sefaz por SUPERVISOR");
}

}  // namespace
}  // namespace vorda::test
