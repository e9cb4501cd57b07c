// The ApisulLog actions of the monitoring window against a fake SMP service on 127.0.0.1 (SOAP 1.1
// document/literal): the per-load Envia, Resolve and Cancela of a company on layout A, what the
// service receives, what the load keeps, the log rows and the window's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "monitoramento/ApisulLogProd.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/soap/XmlCodec.h"
#include "platform/ui/ScriptedUser.h"
#include "support/LocalHttpServer.h"

namespace vorda::test {
namespace {

namespace smp = monitoramento::ApisulLogProd;

// The window receives this namespace through VORDA_APISULLOG_NAMESPACE and Envelope writes it into
// the replies, so both ends of the call use one value.
constexpr const char* kNs = "http://apisullog.example/smp/";
// The same digits stand as literals in the TOKEN column filled by CargaApisul and in the fault
// text of kFalha. Change all three together: if they differ, the searches for a leaked token look
// for text that was never there and still pass.
constexpr const char* kTokenCanario = "918273645";
// The environment gives the window only the server's base address, so the code under test has to
// append exactly this path to reach a handler.
constexpr const char* kCaminho = "/ApisulLog.Integracao.SMP.svc";

// A constructor, not an aggregate: GCC 12 at -O3 takes the body of an aggregate in a table of
// cases for uninitialised.
struct Resposta {
    // Left implicit so that tests can write {200, corpo} straight into Responde or a table of
    // cases. The defaults let the handler declare an empty Resposta first and fill it under the
    // lock.
    Resposta(int status_ = 200, std::string corpo_ = {}, int demoraMs_ = 0)
        : status(status_), corpo(std::move(corpo_)), demoraMs(demoraMs_)
    {}
    int status;
    std::string corpo;
    // Milliseconds the handler waits before it answers; longer than the client's receive time-out,
    // it makes the call time out.
    int demoraMs;
};

// The SMP service: answers each operation as told and keeps every request it received.
class SMPFalso {
public:
    SMPFalso()
    {
        servidor.Server().Post(kCaminho, [this](const httplib::Request& req, httplib::Response& res) {
            const std::string acao = req.get_header_value("SOAPAction");
            // The SOAPAction header arrives in double quotes, so the length also drops the closing
            // one: for "x/InsereSMP" with its quotes, 13 characters and the last slash at index 2,
            // it takes 13 - 2 - 2 = 9 characters from index 3, which is InsereSMP. An unquoted
            // header would lose its last letter.
            const std::string operacao = acao.substr(acao.rfind('/') + 1, acao.size() - acao.rfind('/') - 2);
            Resposta r;
            {
                // The lock covers only the shared containers and ends before the sleep, so a
                // delayed answer doesn't block Responde or Pedidos in the test's thread. The
                // request is kept before any answer goes out, so it is there even when the client
                // gives up waiting.
                const std::lock_guard trava(mutex_);
                pedidos_.push_back({operacao, req.body});
                // An operation that no test prepared gets a 500 whose body is not SOAP. Asking
                // count first matters: indexing the map alone would insert a default Resposta, an
                // empty 200.
                r = respostas_.count(operacao) ? respostas_[operacao] : Resposta{500, "sem resposta"};
            }
            if (r.demoraMs) std::this_thread::sleep_for(std::chrono::milliseconds(r.demoraMs));
            res.status = r.status;
            res.set_content(r.corpo, "text/xml; charset=utf-8");
        });
        servidor.Start();
    }
    // The answer is not used up: it serves every later call of the operation until another
    // Responde replaces it.
    void Responde(const std::string& operacao, Resposta r)
    {
        const std::lock_guard trava(mutex_);
        respostas_[operacao] = std::move(r);
    }
    // Returns a copy made under the lock, as a server thread may be adding to the list meanwhile.
    // Each pair is the operation's name and the raw request body, in order of arrival.
    std::vector<std::pair<std::string, std::string>> Pedidos()
    {
        const std::lock_guard trava(mutex_);
        return pedidos_;
    }
    LocalHttpServer servidor;

private:
    std::mutex mutex_;
    std::map<std::string, Resposta> respostas_;
    std::vector<std::pair<std::string, std::string>> pedidos_;
};

// A WCF reply of the operation: its result element with the given members.
std::string Envelope(const std::string& operacao, const std::string& membros)
{
    // The members are pasted in unescaped and must use the prefixes declared here: b for
    // TransacaoOk and the message lists, a for the SMP's own results, c for the Status inside a
    // looked-up SMP.
    return std::string(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><)") + operacao +
           "Response xmlns=\"" + kNs + "\"><" + operacao +
           "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno\" "
           "xmlns:b=\"http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno\" "
           "xmlns:c=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\" "
           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
           membros + "</" + operacao + "Result></" + operacao + "Response></s:Body></s:Envelope>";
}
// One list element, such as MensagensErro, holding a single message. The window shows its code and
// text together, so code 5 with "Rota estimada" becomes the line "Código: 5 - Rota estimada".
std::string Mensagens(const std::string& nome, int codigo, const std::string& texto)
{
    return "<b:" + nome + "><b:RetornoMensagem><b:Codigo>" + std::to_string(codigo) + "</b:Codigo><b:Mensagem>" +
           texto + "</b:Mensagem></b:RetornoMensagem></b:" + nome + ">";
}
// NumeroSMP and AnoSMP together form the identifier kept in the load, 50123/2025; IdSMP 77 doesn't
// appear in it. The warning stands before the success here, while the window prints the success
// first.
const std::string kInseridoComMensagem =
    Envelope("InsereSMP", "<b:MensagensErro i:nil=\"true\"/><b:TransacaoOk>true</b:TransacaoOk>" +
                              Mensagens("MensagensAviso", 5, "Rota estimada") +
                              Mensagens("MensagensSucesso", 1, "SMP incluída") +
                              "<a:AnoSMP>2025</a:AnoSMP><a:IdSMP>77</a:IdSMP><a:NumeroSMP>50123</a:NumeroSMP>");
// The fault text repeats the token, so a test fails if only the request is masked and the
// service's own words reach the log or the window unmasked.
const std::string kFalha =
    R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
    R"(<faultcode>s:Client</faultcode><faultstring>Token 918273645 inválido</faultstring></s:Fault></s:Body></s:Envelope>)";

void CargaApisul(const TestHost& host)
{
    // The orders cover one rule each: 6001 has no invoice, 6002 goes abroad (state 'ex'), 6003 has
    // no state, and 6004 and 6005 share customer, delivery place and loading order, so that their
    // invoices of 600 and 634.56 must be added up. Customer 104's own address differs from
    // delivery place 9, which shows which of the two is sent.
    host.Exec(R"(
INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO, CIDADE, UF, CEP) VALUES
  (6, 'Vorda Exportadora Ltda', '66.777.888/0001-35', 'Rua 44', '10', 'Goiânia', 'GO', '74063-300');
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, LAYOUT_INTEGRACAO, ID_API_APISUL, CNPJ_EMBARCADOR_APISULLOG) VALUES
  (6, 1, 'A', 2, '66777888000135');
INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME, USUARIO, SENHA, TOKEN) VALUES (2, 'ApisulLog', 'vorda', 'Senha#Canario', '918273645');
INSERT INTO "VORDA_MAT.INTEGRACAO_RECURSO" (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (18, 2, 'SMP');
INSERT INTO "VORDA_VEN.TIPO_OPERACAO_TRANSP" (ID_TIPO_OPERACAO_TRANSP, DESCRICAO, CODIGO_INTEGRACAO_APISULLOG) VALUES (1, 'Distribuição', 3);
INSERT INTO "VORDA_VEN.TRANSPORTADORA" (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC) VALUES (41, 'Transportes Rota', '41414141000141');
INSERT INTO "VORDA_FRO.TIPO_FROTA" (CODIGO_TIPO, DESCRICAO) VALUES (2, 'Truck refrigerado');
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, CODIGO_TIPO, RASTREADOR, ID_FABRICANTE, ID_TIPO_COMUNICACAO) VALUES
  (2, 'Cavalo', 'DEF 4G56', 2, '8841207', 12, 1);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE) VALUES (911, 'Josué', '12345678909', 'F');
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (11, 501, 'Josué Pereira', 911);
INSERT INTO "VORDA_VEN.ROMANEIO" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_SAIDA, HORARIO_SAIDA, CODIGO_VEICULO, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2, CODIGO_MOTORISTA, SEQUENCIAL_TRANSPORTADORA, OBSERVACOES, ID_TIPO_OPERACAO_TRANSP) VALUES
  (2, 6, 45658, 0.3125, 2, 'DEF 4G56', 'MNO-3P45', 'QRS 6T78', 501, 41, NULL, 1);
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES
  (101, 'AÇOUGUE SÃO JOÃO', '12.345.678/0001-95', 'Rua 7', '120', 'Setor Oeste', 'Goiânia', 'GO', '74110-060'),
  (102, 'Importadora Além-Mar', NULL, 'Rua do Porto', '1', 'Centro', 'Lisboa', 'ex', NULL),
  (103, 'Sem Estado', NULL, 'Rua X', '2', 'Centro', 'Nenhuma', NULL, NULL),
  (104, 'Mercado Grande Ltda', '23.456.789/0001-06', 'Avenida Contorno', '9', 'Centro', 'Anápolis', 'GO', '75000-000');
INSERT INTO "VORDA_FIN.LOCAL_ENTREGA" (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES
  (9, 104, 'Avenida Brasil Sul Quadra Cento e Vinte Lote Quinze Galpão', '1234', 'Distrito Industrial', 'Anápolis', 'GO', '75132-000');
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_LOCAL_ENTREGA, SITUACAO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO) VALUES
  (6001, 6, 101, NULL, 'F', 2, 1), (6002, 6, 102, NULL, 'F', 2, 2), (6003, 6, 103, NULL, 'F', 2, 3),
  (6004, 6, 104, 9, 'F', 2, 4), (6005, 6, 104, 9, 'F', 2, 4);
INSERT INTO "VORDA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL) VALUES
  (1, 6, 2, 6004, 600), (2, 6, 2, 6005, 634.56);
)");
}

// The window of company 6 (layout A) on load 2, as its creator shows it, over the fake service.
class JanelaApisul {
public:
    JanelaApisul()
    {
        // The address is looked up at each send, not kept from here: tests that change or unset
        // the variable after construction see the next send follow it.
        setenv("VORDA_APISULLOG_URL", falso.servidor.Url().c_str(), 1);
        setenv("VORDA_APISULLOG_NAMESPACE", kNs, 1);
        smp::ApisulLogProdInitialization();
        CargaApisul(lib.host);
        // The window is also reachable through the global variable passed here, and the destructor
        // frees it through that variable. Only one JanelaApisul may therefore live at a time,
        // which is why the tests build each one in its own scope.
        janela = ui::Create<monitoramento::TF_IntegracaoMonitoramentoViagens>(
            &frame_roteirizacao::Application(), &monitoramento::F_IntegracaoMonitoramentoViagens);
        janela->vCodigoEmpresa = 6;
        janela->vSequencialRomaneio = 2;
        janela->pnlRomaneio->SetVisible(false);
        janela->pnlOperacoes->SetVisible(false);
        janela->Show();
    }
    ~JanelaApisul()
    {
        // Freed in the body, before the members go, so the window still has its database, scripted
        // user and fake service while it is being destroyed.
        ui::FreeAndNil(monitoramento::F_IntegracaoMonitoramentoViagens);
        smp::ApisulLogProdFinalization();
        unsetenv("VORDA_APISULLOG_URL");
        unsetenv("VORDA_APISULLOG_NAMESPACE");
    }
    JanelaApisul(const JanelaApisul&) = delete;
    JanelaApisul& operator=(const JanelaApisul&) = delete;

    void Envia() { janela->btn_EnviaClick(nullptr); }
    void Resolve() { janela->btnCorrigeClick(nullptr); }
    void Cancela()
    {
        // The answer has to be queued before the click, because the click runs the whole
        // cancellation, confirmation box included, before it returns.
        user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrYes);
        janela->btnCancelaClick(nullptr);
    }

    // Gives "state|SMP", with the word null for a NULL column, so a load never sent (null|null)
    // differs from one that was freed (0|null). A stored SMP reads 7|50123/2025.
    std::string Carga() const
    {
        return lib.host.Text(
            "SELECT IFNULL(STATUS_MONITORAMENTO, 'null') || '|' || IFNULL(ID_INTEGRACAO_APISUL, 'null') FROM "
            "\"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = 2");
    }
    // The log rows: "identifier|key|situation".
    std::vector<std::string> Logs() const
    {
        std::vector<std::string> linhas;
        // Text yields a single string, so the rows are fetched one by one, in order of their id.
        // None of the three columns goes through IFNULL, and a NULL in one would make the whole
        // joined value NULL.
        const int total = std::stoi(lib.host.Text("SELECT COUNT(*) FROM \"VORDA_MAT.INTEGRACAO_LOG\""));
        for (int i = 0; i < total; ++i)
            linhas.push_back(lib.host.Text(
                "SELECT IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO FROM \"VORDA_MAT.INTEGRACAO_LOG\" "
                "ORDER BY ID_INTEGRACAO_LOG LIMIT 1 OFFSET " +
                std::to_string(i)));
        return linhas;
    }
    std::string TodoOLog() const
    {
        // Joins the four text columns of all rows for the token searches. The inner IFNULLs are
        // essential: one NULL would turn its whole row into NULL, GROUP_CONCAT would skip that
        // row, and a token in it would go unnoticed. The outer one covers an empty table.
        return lib.host.Text(
            "SELECT IFNULL(GROUP_CONCAT(IFNULL(IDENTIFICADOR,'') || IFNULL(JSON_ENVIO,'') || IFNULL(JSON_RETORNO,'') "
            "|| "
            "IFNULL(MENSAGEM_RETORNO,''), '#'), '') FROM \"VORDA_MAT.INTEGRACAO_LOG\"");
    }
    std::string UltimoEnvio() const
    {
        return lib.host.Text(
            "SELECT IFNULL(JSON_ENVIO, '') FROM \"VORDA_MAT.INTEGRACAO_LOG\" ORDER BY ID_INTEGRACAO_LOG DESC LIMIT 1");
    }
    // The window's lines after the sign-in line, "colour:text".
    std::vector<std::string> Linhas() const
    {
        std::vector<std::string> linhas;
        const auto textos = janela->memoRetorno->Lines();
        for (std::size_t i = 0; i < textos.Count(); ++i) {
            // Skipped lines still advance i, which keeps each text paired with its own colour.
            // Positions in the result therefore don't match those in the memo.
            if (textos[i].empty() || textos[i] == "Executando Autenticação") continue;
            const ui::Color cor = janela->memoRetorno->LineColor(static_cast<int>(i));
            // Any colour other than these three is reported as "preto", so that word proves only
            // that a line is not red, green or blue.
            const char* nome = cor == ui::colors::Red     ? "vermelho"
                               : cor == ui::colors::Green ? "verde"
                               : cor == ui::colors::Blue  ? "azul"
                                                          : "preto";
            linhas.push_back(std::string(nome) + ":" + textos[i]);
        }
        return linhas;
    }
    // Puts the load in the state a successful send leaves, but without a call or a log row, so the
    // look-up and cancellation tests count rows and requests from zero.
    void SMPGravado() const
    {
        lib.host.Exec(
            "UPDATE \"VORDA_VEN.ROMANEIO\" SET STATUS_MONITORAMENTO = 7, ID_INTEGRACAO_APISUL = '50123/2025'");
    }

    SMPFalso falso;
    ui::ScriptedUser user;
    // Refers to the user declared just above, which has to be built before it and destroyed after
    // it.
    ui::ScopedUser escopo{user};
    Biblioteca lib;
    monitoramento::TF_IntegracaoMonitoramentoViagens* janela = nullptr;
};

using Linhas = std::vector<std::string>;
// Situations as the log rows keep them. A send is Cliente when the service answered but refused or
// left out the number, and Servidor when the call itself failed. A cancellation that meets a SOAP
// fault is logged as Cliente all the same.
constexpr const char* kConcluida = "Integração Concluida";
constexpr const char* kCliente = "Integração Pendente (Cliente)";
constexpr const char* kServidor = "Integração Pendente (Servidor)";

TEST(ApisulLog, TheSendOfALoadStoresItsSMPAndLogsTheRequestWithTheTokenMasked)
{
    JanelaApisul w;
    w.falso.Responde("InsereSMP", {200, kInseridoComMensagem});
    w.Envia();
    EXPECT_EQ(w.Carga(), "7|50123/2025");
    EXPECT_EQ(w.Linhas(), (Linhas{"preto:Enviando Romaneio:2", "verde:Código: 1 - SMP incluída",
                                  "azul:Código: 5 - Rota estimada", "verde:SMP Inserido"}));
    ASSERT_EQ(w.Logs().size(), 1U);
    // Only the operation's name and the space after it are compared; the rest of the identifier is
    // left open. The "|2|" searched below is the key column, which holds the load's number.
    EXPECT_EQ(w.Logs()[0].substr(0, 10), "InsereSMP ");
    EXPECT_NE(w.Logs()[0].find("|2|" + std::string(kConcluida)), std::string::npos);
    const std::string envio = w.UltimoEnvio();
    EXPECT_NE(envio.find("InsereSMP"), std::string::npos);
    // Log and request memo must hide the token, while the body received by the service, checked
    // below, must contain it as an element's whole text. Together they show that the masking
    // touches the copies and not the request itself.
    EXPECT_EQ(w.TodoOLog().find(kTokenCanario), std::string::npos);
    EXPECT_EQ(w.janela->mmRequest->Text().find(kTokenCanario), std::string::npos);
    ASSERT_EQ(w.falso.Pedidos().size(), 1U);
    EXPECT_NE(w.falso.Pedidos()[0].second.find(std::string(">") + kTokenCanario + "<"), std::string::npos)
        << "the service gets the token itself";

    // A second send refuses a load that has its SMP, without a call or a row.
    w.Envia();
    EXPECT_EQ(w.Linhas().back(), "verde:Romaneio já possui SMP");
    EXPECT_EQ(w.falso.Pedidos().size(), 1U);
    EXPECT_EQ(w.Logs().size(), 1U);
}

// The request the service received, parsed.
class Pedido {
public:
    // EXPECT rather than ASSERT, because ASSERT returns from its function and can't be used in a
    // constructor. After a failed parse the nodes are null and the look-ups below give empty
    // results.
    explicit Pedido(const std::string& texto) { EXPECT_TRUE(documento.load_string(texto.c_str())) << texto; }
    // Walks Envelope, Body, operation, last argument. This holds while the request has no SOAP
    // header and smp is the operation's last argument.
    pugi::xml_node Smp() const { return documento.document_element().first_child().first_child().last_child(); }
    static std::vector<std::string> Filhos(pugi::xml_node e)
    {
        std::vector<std::string> nomes;
        for (auto f : e.children()) nomes.emplace_back(soap::XmlReader::LocalName(f));
        return nomes;
    }
    static pugi::xml_node Filho(pugi::xml_node e, std::string_view nome) { return soap::XmlReader::FindChild(e, nome); }
    // A missing element and an empty one both give "", so where the difference matters the tests
    // ask Filho first, as for Observacao and ValorCarga.
    static std::string Texto(pugi::xml_node e, std::string_view nome) { return Filho(e, nome).text().get(); }
    pugi::xml_document documento;
};

TEST(ApisulLog, TheRequestCarriesTheLoadAsTheServiceExpectsIt)
{
    JanelaApisul w;
    w.falso.Responde("InsereSMP", {200, kInseridoComMensagem});
    w.Envia();
    ASSERT_EQ(w.falso.Pedidos().size(), 1U);
    const Pedido pedido(w.falso.Pedidos()[0].second);
    const auto smpNo = pedido.Smp();
    EXPECT_EQ(soap::XmlReader::LocalName(smpNo), "smp");
    // Alphabetical order is the default member order of WCF data contracts, and a WCF service
    // silently ignores members that come out of order. A new field has to be sent, and listed
    // here, in its alphabetical place.
    EXPECT_EQ(Pedido::Filhos(smpNo),
              (std::vector<std::string>{"CNPJEmbarcador", "CNPJTransportadora", "DataInicioViagem", "IdTipoOperacao",
                                        "Motoristas", "Observacao", "Pontos", "Veiculos"}));
    const auto primeiro = smpNo.first_child();
    const std::string nome = primeiro.name();
    // Resolves the prefix of the first member to its namespace, so the client may choose any
    // prefix as long as the URI is right.
    EXPECT_EQ(soap::XmlReader::NamespaceOf(primeiro, nome.substr(0, nome.find(':'))),
              "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo");
    // The load's departure is day 45658 (2025-01-01) plus the time 0.3125 of a day, and 0.3125 x
    // 24 = 7.5 hours, 07:30. The operation type below is the integration code 3, not the row's id
    // 1.
    EXPECT_EQ(Pedido::Texto(smpNo, "DataInicioViagem"), "2025-01-01T07:30:00");
    EXPECT_EQ(Pedido::Texto(smpNo, "IdTipoOperacao"), "3");
    EXPECT_EQ(Pedido::Texto(smpNo, "CNPJEmbarcador"), "66777888000135");
    EXPECT_TRUE(Pedido::Filho(smpNo, "Observacao"));  // empty notes travel as an empty element
    EXPECT_EQ(Pedido::Texto(smpNo, "Observacao"), "");

    // The tractor with its tracker, then its two trailers.
    std::vector<std::string> veiculos;
    for (auto v : Pedido::Filho(smpNo, "Veiculos").children())
        veiculos.push_back(Pedido::Texto(v, "Placa") + "/" + Pedido::Texto(v, "IdTipoClassificacao") + "/" +
                           (Pedido::Filho(v, "Rastreadores") ? "rastreador" : "-"));
    // Plates travel without their space or hyphen: 'DEF 4G56' becomes DEF4G56 and 'MNO-3P45'
    // becomes MNO3P45. Type 1 is the tractor and 2 a trailer, and a trailer must have no
    // Rastreadores element at all.
    EXPECT_EQ(veiculos, (std::vector<std::string>{"DEF4G56/1/rastreador", "MNO3P45/2/-", "QRS6T78/2/-"}));
    const auto rastreador = Pedido::Filho(Pedido::Filho(smpNo, "Veiculos").first_child(), "Rastreadores").first_child();
    EXPECT_EQ(Pedido::Filhos(rastreador),
              (std::vector<std::string>{"EmitenteCNPJ", "IdFabricante", "IdTipoComunicacao", "Numero"}));
    EXPECT_EQ(Pedido::Texto(rastreador, "Numero"), "8841207");
    const auto motorista = Pedido::Filho(smpNo, "Motoristas").first_child();
    EXPECT_EQ(Pedido::Texto(motorista, "Nome"), "Josué Pereira");
    EXPECT_EQ(Pedido::Texto(motorista, "IdTipoDocumento"), "1");

    // The company first (type 1, no cargo), then the customers by descending loading order; the
    // orders abroad or without a state give no point; the delivery place's long street is cut.
    std::vector<std::string> pontos;
    for (auto p : Pedido::Filho(smpNo, "Pontos").children()) {
        const auto carga = Pedido::Filho(Pedido::Filho(p, "Cargas"), "SMPPontoCargaModeloIntegracao");
        pontos.push_back(
            Pedido::Texto(p, "Identificador") + "|" + Pedido::Texto(p, "IdTipoPontoSMP") + "|" +
            Pedido::Texto(p, "Endereco") + "|" + Pedido::Texto(p, "CEP") + "|" +
            (carga ? Pedido::Texto(carga, "Projeto") + "/" +
                         (Pedido::Filho(carga, "ValorCarga") ? Pedido::Texto(carga, "ValorCarga") : "sem valor")
                   : "sem carga"));
    }
    // Orders 6004 and 6005 become one point worth 600 + 634.56 = 1234.56, with the delivery
    // place's address and postcode. Its street keeps 45 characters, final space included, which
    // with ",1234" makes 50. Order 6001 has no invoice, so its value is left out instead of sent
    // as zero. Customers' names lose their accents and postcodes their hyphen, while the company's
    // postcode keeps it.
    EXPECT_EQ(pontos, (std::vector<std::string>{
                          "6 - Vorda Exportadora Ltda|1|Rua 44,10|74063-300|sem carga",
                          "104 - Mercado Grande Ltda|2|Avenida Brasil Sul Quadra Cento e Vinte Lote ,1234|75132000|"
                          "DEMAIS PERCURSOS/1234.56",
                          "101 - ACOUGUE SAO JOAO|2|Rua 7,120|74110060|DEMAIS PERCURSOS/sem valor"}));
}

TEST(ApisulLog, EveryWayTheSendCanFailLeavesTheLoadAsItWas)
{
    struct Caso {
        const char* nome;
        Resposta resposta;
        // Left empty for the cases where the call itself fails; the loop then checks the error
        // lines by their beginning. situacoes holds one entry per expected log row, in order.
        Linhas linhas;
        std::vector<std::string> situacoes;
    };
    const std::string recusa = Envelope(
        "InsereSMP", Mensagens("MensagensErro", 10, "Placa inválida") + "<b:TransacaoOk>false</b:TransacaoOk>");
    // The service reports success but gives no number or year. Nothing could be looked up or
    // cancelled later without them, so the load must stay unmarked.
    const std::string semNumero =
        Envelope("InsereSMP", "<b:TransacaoOk>true</b:TransacaoOk>" + Mensagens("MensagensSucesso", 1, "ok"));
    const std::string naoXml = "isto não é XML";
    const std::string outraForma = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                                   R"(<Outra xmlns="urn:x"/></s:Body></s:Envelope>)";
    // Most failed calls leave two Servidor rows, one for the error and one for the abort that
    // follows. The well-formed envelope with an unknown element leaves a single row and no abort
    // line to check.
    const Caso casos[] = {
        {"recusa",
         {200, recusa},
         {"preto:Enviando Romaneio:2", "vermelho:Código: 10 - Mensagem: Placa inválida"},
         {kCliente}},
        {"sem número",
         {200, semNumero},
         {"preto:Enviando Romaneio:2", "verde:Código: 1 - ok",
          "vermelho:Resposta de InsereSMP sem NumeroSMP e AnoSMP: SMP não gravado no romaneio"},
         {kCliente}},
        {"falha SOAP", {500, kFalha}, {}, {kServidor, kServidor}},
        {"HTTP 500", {500, "erro interno"}, {}, {kServidor, kServidor}},
        {"tempo esgotado", {200, kInseridoComMensagem, 1500}, {}, {kServidor, kServidor}},
        {"não XML", {200, naoXml}, {}, {kServidor, kServidor}},
        {"forma errada", {200, outraForma}, {}, {kServidor}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaApisul w;
        // Far below the 1500 ms delay of the "tempo esgotado" case, which therefore times out
        // although its answer is a valid success.
        w.janela->HTTPRIO.SetReceiveTimeout(std::chrono::milliseconds(300));
        w.falso.Responde("InsereSMP", caso.resposta);
        w.Envia();
        EXPECT_EQ(w.Carga(), "null|null");
        if (!caso.linhas.empty()) {
            EXPECT_EQ(w.Linhas(), caso.linhas);
        } else {  // the call failed: its error, then the abort that ends the send
            // The extra line is "Enviando Romaneio:2", which comes first; after it there is one
            // red line for each log row.
            ASSERT_EQ(w.Linhas().size(), caso.situacoes.size() + 1);
            EXPECT_EQ(w.Linhas()[1].substr(0, 15), "vermelho:Erro: ");
            if (caso.situacoes.size() == 2) {
                EXPECT_EQ(w.Linhas().back(), "vermelho:Erro: Operation aborted");
            }
        }
        for (const auto& linha : w.Linhas()) {
            EXPECT_EQ(linha.find("SMP Inserido"), std::string::npos);
            EXPECT_EQ(linha.find(kTokenCanario), std::string::npos);
        }
        const auto logs = w.Logs();
        ASSERT_EQ(logs.size(), caso.situacoes.size());
        for (std::size_t i = 0; i < logs.size(); ++i) {
            EXPECT_EQ(logs[i].substr(0, 10), "InsereSMP ");
            EXPECT_NE(logs[i].find("|2|" + caso.situacoes[i]), std::string::npos) << logs[i];
        }
        EXPECT_EQ(w.TodoOLog().find(kTokenCanario), std::string::npos);
        EXPECT_NE(w.UltimoEnvio().find("smp"), std::string::npos) << "the request that was sent is logged";
    }
}

// The SOAP call's receive time-out is the whole call's: a reply that keeps dripping ends there,
// with its red line and row, and the window sends again as ever.
TEST(ApisulLog, AReplyThatDripsEndsAtTheReceiveTimeOutAndTheWindowGoesOn)
{
    JanelaApisul w;
    // Declared before the server, and so destroyed after it, because the handler keeps a reference
    // to this flag.
    std::atomic<bool> fim{false};
    LocalHttpServer gotejando;
    // The 250 ms given to the drip is well under the 1500 ms time-out set below, so a limit that
    // started again with each piece received would never expire. Only a limit on the whole call
    // can end this one.
    gotejando.Server().Post(kCaminho, DripHandler(fim, std::chrono::milliseconds(250), "text/xml"));
    gotejando.Start();
    setenv("VORDA_APISULLOG_URL", gotejando.Url().c_str(), 1);
    w.janela->HTTPRIO.SetReceiveTimeout(std::chrono::milliseconds(1500));
    const auto inicio = std::chrono::steady_clock::now();
    w.Envia();
    const auto levou = std::chrono::steady_clock::now() - inicio;
    // Set before the assertions, so the drip is already told to stop if an ASSERT leaves the test
    // early.
    fim = true;
    EXPECT_GE(levou, std::chrono::milliseconds(1400));
    EXPECT_LT(levou, std::chrono::milliseconds(3000));
    EXPECT_EQ(w.Carga(), "null|null");
    ASSERT_GE(w.Linhas().size(), 2u);
    // The match stops right after "1,", so any fraction of the elapsed time between one and two
    // seconds is accepted.
    EXPECT_EQ(w.Linhas()[1].rfind("vermelho:Erro: tempo esgotado após 1,", 0), 0u) << w.Linhas()[1];
    ASSERT_FALSE(w.Logs().empty());
    EXPECT_NE(w.Logs().front().find("|2|" + std::string(kServidor)), std::string::npos) << w.Logs().front();

    setenv("VORDA_APISULLOG_URL", w.falso.servidor.Url().c_str(), 1);
    w.falso.Responde("InsereSMP", {200, kInseridoComMensagem});
    w.Envia();
    EXPECT_EQ(w.Carga(), "7|50123/2025");
}

TEST(ApisulLog, ASuccessWithoutSuccessMessagesStoresTheSMPAllTheSame)
{
    JanelaApisul w;
    // There is no message list at all, only TransacaoOk, year and number. In the expected 7|7/2025
    // the first 7 is the monitoring state and the second the SMP's number.
    w.falso.Responde("InsereSMP", {200, Envelope("InsereSMP",
                                                 "<b:TransacaoOk>true</b:TransacaoOk>"
                                                 "<a:AnoSMP>2025</a:AnoSMP><a:NumeroSMP>7</a:NumeroSMP>")});
    w.Envia();
    EXPECT_EQ(w.Carga(), "7|7/2025");
    EXPECT_EQ(w.Linhas().back(), "verde:SMP Inserido");
}

TEST(ApisulLog, TheLookUpFreesASpentSMPAndKeepsAnyOther)
{
    struct Caso {
        const char* status;
        const char* depois;
    };
    // The status is compared exactly, case included: "Cancelada" frees the load for a new send,
    // while "CANCELADA" leaves it as it was, like any status outside the first three.
    const Caso casos[] = {{"Cancelada", "0|null"},
                          {"Não aprovada", "0|null"},
                          {"Recusada", "0|null"},
                          {"CANCELADA", "7|50123/2025"},
                          {"Em viagem", "7|50123/2025"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.status);
        JanelaApisul w;
        w.SMPGravado();
        w.falso.Responde("BuscaSMP", {200, Envelope("BuscaSMP", std::string("<b:TransacaoOk>true</b:TransacaoOk><a:SMP>"
                                                                            "<c:Status>") +
                                                                    caso.status + "</c:Status></a:SMP>")});
        w.Resolve();
        EXPECT_EQ(w.Carga(), caso.depois);
        EXPECT_EQ(w.Linhas().at(1), std::string("verde:") + caso.status);
        ASSERT_EQ(w.Logs().size(), 1U);
        EXPECT_NE(w.Logs()[0].find(kConcluida), std::string::npos);
        const Pedido pedido(w.falso.Pedidos().at(0).second);
        const auto busca = pedido.documento.document_element().first_child().first_child().last_child();
        // The stored 50123/2025 has to be split back into number and year for the look-up, and the
        // two travel in alphabetical order, year first.
        EXPECT_EQ(Pedido::Filhos(busca), (std::vector<std::string>{"AnoSMP", "NumeroSMP"}));
    }
}

TEST(ApisulLog, ALookUpWithoutTheSMPOrWithARefusalChangesNothing)
{
    // First a success that brings no SMP element, then an explicit refusal. Both must end in a red
    // line and a Cliente row, and neither may free the load, since nothing proves that its SMP is
    // spent.
    for (const std::string& membros :
         {std::string("<b:TransacaoOk>true</b:TransacaoOk>"),
          Mensagens("MensagensErro", 3, "SMP inexistente") + "<b:TransacaoOk>false</b:TransacaoOk>"}) {
        JanelaApisul w;
        w.SMPGravado();
        w.falso.Responde("BuscaSMP", {200, Envelope("BuscaSMP", membros)});
        w.Resolve();
        EXPECT_EQ(w.Carga(), "7|50123/2025");
        EXPECT_EQ(w.Linhas().back().substr(0, 9), "vermelho:");
        ASSERT_GE(w.Logs().size(), 1U);
        EXPECT_NE(w.Logs()[0].find(kCliente), std::string::npos);
    }
}

TEST(ApisulLog, ALoadWithoutSMPIsNeitherLookedUpNorCancelled)
{
    // An identifier without "/year" counts as no SMP, just like NULL. As the exact list of lines
    // shows, the cancellation stops before it prints "Cancelando Romaneio:2".
    for (const char* id : {"NULL", "'50123'"}) {
        JanelaApisul w;
        w.lib.host.Exec(std::string("UPDATE \"VORDA_VEN.ROMANEIO\" SET ID_INTEGRACAO_APISUL = ") + id);
        w.Resolve();
        w.Cancela();
        EXPECT_EQ(w.Linhas(), (Linhas{"azul:Romaneio não possui SMP, necessita ser enviado",
                                      "azul:Romaneio não possui SMP, necessita ser enviado"}));
        EXPECT_TRUE(w.falso.Pedidos().empty());
        EXPECT_TRUE(w.Logs().empty());
    }
}

TEST(ApisulLog, TheCancellationFreesTheLoadOnlyWhenTheServiceCancelled)
{
    {
        JanelaApisul w;
        w.SMPGravado();
        w.falso.Responde("CancelaSMP", {200, Envelope("CancelaSMP",
                                                      "<b:TransacaoOk>true</b:TransacaoOk>"
                                                      "<a:SMPCancelada>true</a:SMPCancelada>")});
        w.Cancela();
        EXPECT_EQ(w.Carga(), "0|null");
        EXPECT_EQ(w.Linhas(), (Linhas{"preto:Cancelando Romaneio:2", "verde:Cancelamento SMP Concluído"}));
        ASSERT_EQ(w.Logs().size(), 1U);
        EXPECT_EQ(w.Logs()[0].substr(0, 16), "CancelamentoSMP ");
        EXPECT_NE(w.Logs()[0].find(kConcluida), std::string::npos);
    }
    {
        JanelaApisul w;
        w.SMPGravado();
        // The transaction succeeds but the SMP was not cancelled. SMPCancelada decides: the load
        // keeps its SMP, and the window adds neither a closing line nor a log row.
        w.falso.Responde("CancelaSMP", {200, Envelope("CancelaSMP",
                                                      "<b:TransacaoOk>true</b:TransacaoOk>"
                                                      "<a:SMPCancelada>false</a:SMPCancelada>")});
        w.Cancela();
        EXPECT_EQ(w.Carga(), "7|50123/2025");
        EXPECT_EQ(w.Linhas(), (Linhas{"preto:Cancelando Romaneio:2"}));
        EXPECT_TRUE(w.Logs().empty());
    }
    {
        JanelaApisul w;
        w.SMPGravado();
        w.falso.Responde("CancelaSMP", {500, kFalha});
        w.Cancela();
        EXPECT_EQ(w.Carga(), "7|50123/2025");
        ASSERT_GE(w.Logs().size(), 1U);
        // The log names this operation CancelamentoSMP, although the service's operation is
        // CancelaSMP.
        EXPECT_EQ(w.Logs()[0].substr(0, 16), "CancelamentoSMP ");
        EXPECT_NE(w.Logs()[0].find(kCliente), std::string::npos);
        EXPECT_EQ(w.TodoOLog().find(kTokenCanario), std::string::npos);
        for (const auto& linha : w.Linhas()) EXPECT_EQ(linha.find(kTokenCanario), std::string::npos);
    }
}

TEST(ApisulLog, WithoutTheServiceAddressNothingIsSent)
{
    JanelaApisul w;
    // Removed once the window is open, so the missing address comes up only at the send. The error
    // must name the variable, and any red line may carry it, since its position is not fixed.
    unsetenv("VORDA_APISULLOG_URL");
    w.Envia();
    EXPECT_EQ(w.Carga(), "null|null");
    EXPECT_TRUE(w.falso.Pedidos().empty());
    const auto linhas = w.Linhas();
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const std::string& l) {
        return l.starts_with("vermelho:Erro: ") && l.find("VORDA_APISULLOG_URL") != std::string::npos;
    })) << ::testing::PrintToString(linhas);
}

TEST(ApisulLog, TheTimeZoneOfAStateIsItsRowsOrEmpty)
{
    JanelaApisul w;
    // AP has a row with a NULL time zone and XX has no row; both must come back as an empty
    // string, not as an error.
    w.lib.host.Exec(
        "INSERT INTO \"VORDA_MAT.ESTADO\" (UF, NOME, FUSO_HORARIO) VALUES ('AM', 'Amazonas', '-04:00'), "
        "('AP', 'Amapá', NULL)");
    EXPECT_EQ(w.janela->ObterFusoHorario("AM"), "-04:00");
    EXPECT_EQ(w.janela->ObterFusoHorario("AP"), "");
    EXPECT_EQ(w.janela->ObterFusoHorario("XX"), "");
}

}  // namespace
}  // namespace vorda::test
