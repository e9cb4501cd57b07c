// The Ravex order dispatch of the monitoring window against a fake Ravex: what is sent, what is
// stored of each reply, and where each refusal or broken reply stops the dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitoramento/JanelaMonitoramento.h"
#include "platform/net/Json.h"

namespace vorda::test {
namespace {

using Linhas = std::vector<std::string>;

// Company 5's order 5001 for client 101 (type 1, no Ravex ids yet) with three items, two of them
// of the same product; order 5002 of the same client, already at Ravex with all it needs.
void Pedidos(const TestHost& host)
{
    // Dates are stored as day numbers with the time as a fraction: 46000.25 is 9 December 2025 at
    // 06:00 and 46002.5 is 11 December at 12:00, the values expected later in the order's body.
    // Order 5002 has ids on its client, client type, product, item and on the order itself, so a
    // test that needs work to do on it must clear one first.
    host.Exec(R"(
INSERT INTO "VORDA_FIN.TIPO_CLIENTE" (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES (1, 'Açougue'), (2, 'Varejo');
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TELEFONE) VALUES (1, 'Bom Preço', '(62) 3241-0000');
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, E_MAIL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, LATITUDE, LONGITUDE, SEQUENCIAL_TIPO_CLIENTE, ID_ENTIDADE) VALUES
  (101, 'Supermercado Bom Preço Ltda', '12.345.678/0001-90', '10.111.222-3', 'compras@bompreco.example', 'Avenida T-9', '100', 'Setor Bueno', 'Goiânia', 'GO', '74210-010', '-16.7', '-49.27', 1, 1),
  (102, 'Cliente Pronto', '98.765.432/0001-10', NULL, NULL, 'Rua 1', NULL, NULL, 'Goiânia', 'GO', NULL, NULL, NULL, 2, NULL);
UPDATE "VORDA_FIN.TIPO_CLIENTE" SET ID_INTEGRACAO_RAVEX = 'GR-9' WHERE SEQUENCIAL_TIPO_CLIENTE = 2;
UPDATE "VORDA_FIN.CLIENTE" SET ID_INTEGRACAO_RAVEX = 'PR-9', ID_UF_RAVEX = '52', ID_CIDADE_RAVEX = '5208707' WHERE CODIGO_CLIENTE = 102;
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, PESO_LIQUIDO, UNIDADE_MEDIDA_INDEA, ID_INTEGRACAO_RAVEX) VALUES
  (1, 'P1', 'Picanha', 1.5, 1.25, 'KG', NULL), (2, 'P2', 'Alcatra', 2, 2, 'KG', NULL), (3, 'P3', 'Costela', 1, 1, 'KG', 'PROD-9');
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, DATA_ENTREGA, VALOR, OBSERVACAO_PEDIDO, ID_INTEGRACAO_RAVEX) VALUES
  (5001, 5, 101, 'F', 46000.25, 46002.5, 1234.5, 'Portão 2', NULL),
  (5002, 5, 102, 'F', 46000, 46001, 10, NULL, 'PED-9');
INSERT INTO "VORDA_VEN.ITEM_PEDIDO" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, ID_INTEGRACAO_RAVEX) VALUES
  (11, 5001, 1, 10, 54.9, 'P', NULL), (12, 5001, 2, 4, 32.4, 'P', NULL), (13, 5001, 1, 2, 54.9, 'P', NULL),
  (21, 5002, 3, 1, 10, 'P', 'IT-9');
)");
}

// The orders above, with order 5001 marked to be sent.
void PedidoMarcado(const TestHost& host)
{
    // Tests that loop over cases build their own window each time and cannot use the fixture, so
    // they get the same data and selection from here.
    Pedidos(host);
    // The dispatch takes its orders from the rows under CHAVE 1; without this row it would only
    // sign in.
    host.Exec("INSERT INTO \"VORDA.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (1, 5001)");
}

// Each test starts with both orders stored and order 5001 selected. A test changes the selection
// or the fake's replies first, then calls Envia once or more and reads the results through the
// helpers.
class PedidosRavex : public ::testing::Test {
protected:
    // The members are built before this body runs, so the window's database already exists when
    // the rows go in.
    PedidosRavex()
    {
        Pedidos(w.lib.host);
        Seleciona({5001});
    }
    // Replaces the selection instead of adding to it: the old rows under CHAVE 1 go first. An
    // empty list therefore leaves no order selected.
    void Seleciona(std::initializer_list<int> pedidos) const
    {
        w.lib.host.Exec("DELETE FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 1");
        for (int p : pedidos)
            w.lib.host.Exec("INSERT INTO \"VORDA.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (1, " + std::to_string(p) + ")");
    }
    std::string Valor(const std::string& sql) const { return w.lib.host.Text(sql); }
    // Joins order situation, integration situation and file name into one text, so "FEAPI" reads
    // as F, E and API. An order without a row gives an empty text, which the tests use as proof
    // that it was not marked.
    std::string Marca(int pedido) const
    {
        return Valor(
            "SELECT SITUACAO_PEDIDO || SITUACAO_INTEGRACAO || NOME_ARQUIVO FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" "
            "WHERE SEQUENCIAL_PEDIDO = " +
            std::to_string(pedido));
    }
    // Takes the first call to the resource. With several calls, such as the two products or three
    // items, the later bodies are not looked at. A resource never called fails the test but does
    // not stop it, and the null Json returned keeps the checks after it running.
    net::Json Corpo(const std::string& recurso) const
    {
        for (const auto& c : ravex.Chamadas())
            if (c.recurso == recurso) return net::Json::parse(c.corpo);
        ADD_FAILURE() << recurso << " was not called";
        return {};
    }
    // Also the first call, but a resource that was not called gives an empty text without a
    // failure of its own; the comparison at the caller then fails.
    std::string Alvo(const std::string& recurso) const
    {
        for (const auto& c : ravex.Chamadas())
            if (c.recurso == recurso) return c.alvo;
        return {};
    }
    // Runs the button's handler directly. The replies are checked right after it returns, so the
    // dispatch must be finished by then.
    void Envia() { w.janela->btnEnviaPedidosClick(nullptr); }

    // Must stay declared before the window, which is built from it and is destroyed first.
    RavexFalso ravex;
    JanelaMonitoramento w{ravex};
};

TEST_F(PedidosRavex, AnOrderGoesOutWithAllItNeedsAndEveryIdIsStored)
{
    Envia();
    // The order of calls follows the ids: the order's body carries the point's id, and each item's
    // body carries its product's id, so those must be obtained first. Items 11 and 13 share
    // product 1, hence two product calls for three items.
    EXPECT_EQ(ravex.Recursos(), (Linhas{"Authenticate", "enviarGrupoReferencia", "ObterEstado", "obterCidade",
                                        "enviarPontoReferencia", "enviarProdutos", "enviarProdutos", "enviarPedido",
                                        "enviarItensPedido", "enviarItensPedido", "enviarItensPedido"}))
        << "a product of two items is sent once";
    EXPECT_EQ(Valor("SELECT ID_INTEGRACAO_RAVEX FROM \"VORDA_FIN.TIPO_CLIENTE\" WHERE SEQUENCIAL_TIPO_CLIENTE = 1"),
              "GR-1");
    EXPECT_EQ(Valor("SELECT ID_UF_RAVEX || '/' || ID_CIDADE_RAVEX || '/' || ID_INTEGRACAO_RAVEX FROM "
                    "\"VORDA_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = 101"),
              "52/5208707/PR-101");
    // Product 3 belongs to no item of order 5001 and keeps the PROD-9 it was stored with. The
    // first two are equal because the fake gives the same id to both product calls.
    EXPECT_EQ(Valor("SELECT GROUP_CONCAT(ID_INTEGRACAO_RAVEX) FROM \"VORDA_VEN.PRODUTO\""), "PROD-1,PROD-1,PROD-9");
    EXPECT_EQ(Valor("SELECT ID_INTEGRACAO_RAVEX FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 5001"), "PED-1");
    EXPECT_EQ(
        Valor("SELECT GROUP_CONCAT(ID_INTEGRACAO_RAVEX) FROM \"VORDA_VEN.ITEM_PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 5001"),
        "IT-1,IT-1,IT-1");
    EXPECT_EQ(Marca(5001), "FEAPI");

    // Bodies in member order, with the texts Ravex reads.
    EXPECT_EQ(Corpo("enviarGrupoReferencia").dump(), R"({"nome":"Açougue"})") << "the order's own client type";
    // The whole text is compared, so member order counts too: "numero" stands before
    // "estimativaEntrega", which an alphabetical order would reverse. Day 46002.5 becomes noon of
    // 11 December and 46000.25 becomes 06:00 of 9 December.
    EXPECT_EQ(
        Corpo("enviarPedido").dump(),
        R"({"numero":"5001","estimativaEntrega":"2025-12-11T12:00:00.000Z","dataPedido":"2025-12-09T06:00:00.000Z",)"
        R"("pesoBruto":"12.00","pesoLiquido":"12.00","valorPedido":"1234.5","observacoes":"Portão 2","unidadeId":"77",)"
        R"("pontoReferenciaId":"PR-101"})");
    const net::Json ponto = Corpo("enviarPontoReferencia");
    EXPECT_EQ(ponto["tipoPessoa"], "F");
    EXPECT_EQ(ponto["contato"], "compras@bompreco.example");
    // The phone comes from the client's linked entity with everything but the digits removed:
    // "(62) 3241-0000" becomes 6232410000.
    EXPECT_EQ(ponto["telefone"], "6232410000");
    // Street and number are two columns in the database and one text in the body.
    EXPECT_EQ(ponto["endereco"], "Avenida T-9, 100");
    EXPECT_EQ(ponto["cidadeId"], "5208707");
    EXPECT_EQ(ponto.begin().key(), "codigo");
    EXPECT_EQ(Corpo("enviarItensPedido").dump(), R"({"quantidade":"10","valorUnitario":"54.9","produtoId":"PROD-1"})");
    // The first product call is for product 1, whose net weight is stored as 1.25. The decimal
    // comma here differs from the order's own weights, which are sent with a point.
    const net::Json produto = Corpo("enviarProdutos");
    EXPECT_EQ(produto["pesoLiquido"], "1,25") << "the product's weights in the local format";
    // Values placed into addresses are encoded.
    EXPECT_EQ(Alvo("ObterEstado"), "/api/estado?sigla=GO&pais=Brasil");
    // The â of Goiânia is two bytes in UTF-8, C3 and A2, and each is escaped by itself. The 52 is
    // the id that the state look-up returned just before.
    EXPECT_EQ(Alvo("obterCidade"), "/api/cidade?estadoId=52&nome=Goi%C3%A2nia");
    EXPECT_EQ(Alvo("enviarItensPedido"), "/api/pedido/PED-1/item");

    // A row reads as resource, description with the operation, key, situation and a last field
    // that is 0 for a concluded call and 1 for a pending one.
    EXPECT_EQ(w.Logs().front(), "Authenticate|Atualização Token INCLUSÃO|0|Integração Concluida|0");
    EXPECT_EQ(
        w.Logs().at(1),
        "enviarGrupoReferencia|Confirmação de Envio do Grupo de Referência Concluído INCLUSÃO||Integração Concluida|0");
    // One row for each of the eleven calls listed above, the sign-in included.
    EXPECT_EQ(w.Logs().size(), 11u);
    EXPECT_EQ(w.Linhas().back(), (LinhaDoLog{"....................................", ui::colors::Black, false}));
    // The comparison covers text, colour and bold together, so the right words in another colour
    // would not be found.
    EXPECT_NE(std::find(w.Linhas().begin(), w.Linhas().end(),
                        LinhaDoLog{"Pedido 5001 integrado com sucesso...", ui::colors::Green, true}),
              w.Linhas().end());
}

// The state and city are looked up for the delivery place when it has a state, otherwise for the
// client; their ids land where the order reads them back, so the order goes out either way.
TEST(PedidosRavexLugares, AnOrderWithADeliveryPlaceLooksUpAndStoresThePlacesIdsOnTheRowItReads)
{
    // Exactly one of the two id texts is filled in each case: the row that supplied the state also
    // receives the ids.
    struct Caso {
        const char* uf;  // of the delivery place
        const char* cidade;
        const char* estado;  // the address of the state look-up
        const char* idsCliente;
        const char* idsLocal;
    };
    // The second case still links a delivery place to the order but leaves its state null, so the
    // choice depends on the state and not on whether a place exists. The fake answers both
    // look-ups with the same ids, hence 52 for SP as well.
    const Caso casos[] = {
        {"SP", "Campinas", "/api/estado?sigla=SP&pais=Brasil", "", "52/5208707"},
        {nullptr, nullptr, "/api/estado?sigla=GO&pais=Brasil", "52/5208707", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf ? c.uf : "no state");
        RavexFalso fake;
        JanelaMonitoramento janela{fake};
        Pedidos(janela.lib.host);
        // Quotes a value for the SQL text below and turns a null pointer into the bare word NULL,
        // so that the column is really null and not an empty text.
        auto texto = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("NULL"); };
        janela.lib.host.Exec(
            "INSERT INTO \"VORDA_FIN.LOCAL_ENTREGA\" (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, CIDADE, UF) "
            "VALUES (31, 101, 'Rodovia 2', " +
            texto(c.cidade) + ", " + texto(c.uf) +
            ");"
            "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_LOCAL_ENTREGA = 31 WHERE SEQUENCIAL_PEDIDO = 5001;"
            "INSERT INTO \"VORDA.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (1, 5001)");
        janela.janela->btnEnviaPedidosClick(nullptr);
        std::string estado;
        for (const auto& chamada : fake.Chamadas())
            if (chamada.recurso == "ObterEstado") estado = chamada.alvo;
        EXPECT_EQ(estado, c.estado);
        // Joining with a null gives null in SQL, so the result is empty as soon as one of the two
        // ids is missing.
        EXPECT_EQ(janela.lib.host.Text("SELECT IFNULL(ID_UF_RAVEX || '/' || ID_CIDADE_RAVEX, '') FROM "
                                       "\"VORDA_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = 101"),
                  c.idsCliente);
        EXPECT_EQ(janela.lib.host.Text("SELECT IFNULL(ID_UF_RAVEX || '/' || ID_CIDADE_RAVEX, '') FROM "
                                       "\"VORDA_FIN.LOCAL_ENTREGA\" WHERE SEQUENCIAL_LOCAL_ENTREGA = 31"),
                  c.idsLocal);
        EXPECT_EQ(janela.lib.host.Text("SELECT ID_INTEGRACAO_RAVEX FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = "
                                       "5001"),
                  "PED-1");
        // This line is what the dispatch leaves when it has no city id, so its absence shows that
        // the order read the ids from the row they were written to.
        for (const auto& linha : janela.Textos()) EXPECT_EQ(linha.find("cidadeId não encontrada"), std::string::npos);
    }
}

// Three runs over the same order: the first creates the mark, the second finds it at E and changes
// nothing, the third finds it at P and brings it back to E.
TEST_F(PedidosRavex, AnOrderWithEverythingAtRavexIsOnlyMarkedAndAMarkedOrderStaysAsItIs)
{
    Seleciona({5002});
    Envia();
    EXPECT_EQ(ravex.Recursos(), Linhas{"Authenticate"});
    EXPECT_EQ(Marca(5002), "FEAPI");
    // A file name other than API makes an unwanted rewrite visible: a second marking would put API
    // back. No WHERE is needed because order 5002 has the only row.
    w.lib.host.Exec("UPDATE \"VORDA_VEN.PEDIDO_INTEGRACAO\" SET NOME_ARQUIVO = 'REMESSA.txt'");
    Envia();
    EXPECT_EQ(Marca(5002), "FEREMESSA.txt") << "already E: no update";
    w.lib.host.Exec("UPDATE \"VORDA_VEN.PEDIDO_INTEGRACAO\" SET SITUACAO_INTEGRACAO = 'P'");
    Envia();
    // Only the situation went from P to E; the file name of the existing row was kept.
    EXPECT_EQ(Marca(5002), "FEREMESSA.txt");
}

// The sign-in comes before the selection is read, so it happens even when there is nothing to
// send.
TEST_F(PedidosRavex, NoSelectedOrderSendsNothing)
{
    Seleciona({});
    Envia();
    EXPECT_EQ(ravex.Recursos(), Linhas{"Authenticate"});
    EXPECT_EQ(w.Textos(), Linhas{"Executando Autenticação"});
}

// One refused call and its expected outcome. A null line means that no line is checked for that
// case.
struct Recusa {
    const char* recurso;
    const char* linha;          // the red (or highlight) line it leaves
    bool marcado;               // the order is marked all the same
    const char* ultimoChamado;  // the last resource asked for
};

TEST(PedidosRavexRecusas, ARefusalAtEachCallStopsWhereItSays)
{
    const std::string recusa = R"({"success":false,"message":"recusado"})";
    // The cases follow the order of the calls. A refused client type or state does not stop the
    // dispatch, which goes on to the items and marks the order. From the city on, a refusal is
    // final: the refused call is the last one and the order stays unmarked.
    const Recusa casos[] = {
        {"enviarGrupoReferencia", nullptr, true, "enviarItensPedido"},
        {"ObterEstado", "Estado não encontrada", true, "enviarItensPedido"},
        {"obterCidade",
         "cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma Ravex e "
         "envie novamente.",
         false, "obterCidade"},
        {"enviarPontoReferencia",
         "Atenção! Falha no Envio do Ponto de Referência - {\"success\":false,\"message\":\"recusado\"}, verifique no "
         "console de integração",
         false, "enviarPontoReferencia"},
        {"enviarProdutos",
         "Atenção! Falha no Envio do Produto - {\"success\":false,\"message\":\"recusado\"}, verifique no console de "
         "integração",
         false, "enviarProdutos"},
        {"enviarPedido",
         "Atenção! Falha no Envio do Pedido - {\"success\":false,\"message\":\"recusado\"}, verique no console de "
         "integração",
         false, "enviarPedido"},
        {"enviarItensPedido",
         "Atenção! Falha no Envio de Itens do Pedido - {\"success\":false,\"message\":\"recusado\"}, verifique no "
         "console de integração",
         false, "enviarItensPedido"},
    };
    // A new fake and a new window for each case, so that ids stored by one case cannot spare the
    // next one its calls.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recurso);
        RavexFalso fake;
        JanelaMonitoramento janela{fake};
        PedidoMarcado(janela.lib.host);
        fake.Responde(c.recurso, 400, recusa);
        janela.janela->btnEnviaPedidosClick(nullptr);
        EXPECT_EQ(fake.Recursos().back(), c.ultimoChamado);
        // The query has no WHERE because one order is selected: a single row means marked, and an
        // empty text means there is none.
        EXPECT_EQ(!janela.lib.host.Text("SELECT 1 FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\"").empty(), c.marcado);
        if (c.linha) {
            const auto linhas = janela.Linhas();
            const auto achada =
                std::find_if(linhas.begin(), linhas.end(), [&](const LinhaDoLog& l) { return l.texto == c.linha; });
            // Must stop the test here, since the checks below read through the iterator.
            ASSERT_NE(achada, linhas.end());
            EXPECT_NE(achada->cor, ui::colors::Black);
            EXPECT_TRUE(achada->negrito);
        }
    }
}

TEST(PedidosRavexRecusas, ABrokenReplyIsAFailureOfTheCallWhateverItsForm)
{
    struct Caso {
        int status;
        const char* corpo;
        int statusDaJanela;
    };
    // A call counts as successful only with status 200 and a body that says success. Each case
    // misses one part: a 500 and a 201 over a good body, a 200 that is not JSON, and a 200 without
    // the success member.
    const Caso casos[] = {{500, R"({"success":true,"data":"PED-1"})", 500},
                          {200, "<html>gateway</html>", 200},
                          {200, R"({"data":"PED-1"})", 200},
                          {201, R"({"success":true,"data":"PED-1"})", 201}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corpo);
        RavexFalso fake;
        JanelaMonitoramento janela{fake};
        PedidoMarcado(janela.lib.host);
        fake.Responde("enviarPedido", c.status, c.corpo);
        janela.janela->btnEnviaPedidosClick(nullptr);
        EXPECT_EQ(fake.Recursos().back(), "enviarPedido");
        // Three of the four bodies do carry PED-1, so the dash shows that an id in a failed reply
        // is not stored.
        EXPECT_EQ(
            janela.lib.host.Text(
                "SELECT IFNULL(ID_INTEGRACAO_RAVEX, '-') FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 5001"),
            "-");
        EXPECT_EQ(janela.janela->vStatusCode, c.statusDaJanela);
        EXPECT_EQ(janela.janela->vIdentificador, "Envio de Pedido Pendente");
        EXPECT_EQ(janela.janela->vRecurso, "enviarPedido");
        // Looking backwards from position 0 can match only at the start, so this is a prefix test;
        // the rest of the line differs from case to case.
        EXPECT_EQ(janela.Textos().back().rfind("Atenção! Falha no Envio do Pedido - ", 0), 0u);
        EXPECT_TRUE(janela.lib.host.Text("SELECT 1 FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\"").empty());
    }
}

// A failure of each kind at a call that ends in the silent abort: the call's red line carries what
// came back, the handler logs the abort's message in black, and its row holds the failure's own
// status only when that status tells it, with the abort's message as its reply text.
TEST(PedidosRavexFalhas, AnAbortingCallLeavesTheHandlersRowWhateverTheFailure)
{
    struct Caso {
        const char* nome;
        int status;
        const char* corpo;
        int atrasoMs;
        bool falhaNoBanco;  // storing the point's id fails
        const char* linha;  // what the red line carries after the call's failure text
        const char* situacao;
    };
    const char* ok = R"({"success":true,"data":"PR-1"})";
    // Only the 400 tells its own situation. The other three end as an unknown error, two of them
    // although a 200 arrived: its body was unreadable, or storing the id failed afterwards.
    const Caso casos[] = {
        {"refused", 400, R"({"success":false})", 0, false, R"({"success":false})", "Integração Pendente (Cliente)|1"},
        {"not JSON", 200, "<html>502 Bad Gateway</html>", 0, false, "<html>502 Bad Gateway</html>",
         "ERRO DESCONHECIDO|1"},
        {"time-out", 200, ok, 8000, false, "no data received for 2000 ms", "ERRO DESCONHECIDO|1"},
        {"database error", 200, ok, 0, true, ok, "ERRO DESCONHECIDO|1"},
    };
    const std::string falha = "Atenção! Falha no Envio do Ponto de Referência - ";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        RavexFalso fake;
        JanelaMonitoramento janela{fake};
        PedidoMarcado(janela.lib.host);
        // The trigger fires only when the integration id is updated, so the state and city ids
        // stored earlier on the same client row pass and the failure falls on the point's reply.
        if (c.falhaNoBanco)
            janela.lib.host.Exec(
                "CREATE TEMP TRIGGER FALHA BEFORE UPDATE OF ID_INTEGRACAO_RAVEX ON \"VORDA_FIN.CLIENTE\" BEGIN "
                "SELECT RAISE(ABORT, 'falha injetada'); END");
        // Room enough for the sign-in on a loaded machine, well short of the server's delay.
        janela.janela->tempoLimite = std::chrono::milliseconds(2000);
        fake.Responde("enviarPontoReferencia", c.status, c.corpo, c.atrasoMs);
        janela.janela->btnEnviaPedidosClick(nullptr);
        EXPECT_EQ(fake.Recursos().back(), "enviarPontoReferencia");
        const auto linhas = janela.Linhas();
        ASSERT_GE(linhas.size(), 2u);
        // The last two lines belong together: first the call's own red line, then the black one of
        // the handler that caught the abort. The size check above keeps this index valid.
        const LinhaDoLog& vermelha = linhas[linhas.size() - 2];
        EXPECT_EQ(vermelha.texto.rfind(falha + c.linha, 0), 0u) << vermelha.texto;
        EXPECT_EQ(vermelha.cor, ui::colors::Red);
        EXPECT_EQ(linhas.back(), (LinhaDoLog{"Operation aborted", ui::colors::Black, false}));
        EXPECT_EQ(janela.Logs().back(),
                  "enviarPontoReferencia|Envio de Ponto de Referência Pendente INCLUSÃO|0|" + std::string(c.situacao));
        EXPECT_EQ(janela.UltimoRetorno(), "Operation aborted");
        EXPECT_EQ(janela.lib.host.Text("SELECT IFNULL(ID_INTEGRACAO_RAVEX, '-') FROM \"VORDA_FIN.CLIENTE\" WHERE "
                                       "CODIGO_CLIENTE = 101"),
                  "-");
        EXPECT_TRUE(janela.lib.host.Text("SELECT 1 FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\"").empty());
    }
}

TEST_F(PedidosRavex, ATimeOutIsAFailureOfTheCall)
{
    // The limit holds for the sign-in too: room enough for it on a loaded machine.
    ravex.Responde("enviarPedido", 200, R"({"success":true,"data":"PED-1"})", 8000);
    w.janela->tempoLimite = std::chrono::milliseconds(2000);
    Envia();
    EXPECT_EQ(ravex.Recursos().back(), "enviarPedido");
    // No reply came within the limit, so there is no HTTP status to keep and the field holds 0.
    EXPECT_EQ(w.janela->vStatusCode, 0);
    EXPECT_EQ(w.Textos().back().rfind("Atenção! Falha no Envio do Pedido - ", 0), 0u);
    EXPECT_TRUE(Marca(5001).empty());
}

// The city look-up does not report a failed request itself: the handler does, with the status.
TEST_F(PedidosRavex, AServerErrorAtTheCityLookUpGoesToTheHandler)
{
    ravex.Responde("obterCidade", 500, R"({"message":"indisponível"})");
    Envia();
    EXPECT_EQ(ravex.Recursos().back(), "obterCidade");
    EXPECT_EQ(w.Linhas().back().cor, ui::colors::Black);
    EXPECT_EQ(w.Textos().back().rfind("HTTP status 500", 0), 0u) << w.Textos().back();
    // The description is the bare operation, since the look-up set no text of its own before
    // failing. The 500 gives the server situation, where a 400 gives the client one.
    EXPECT_EQ(w.Logs().back(), "obterCidade|INCLUSÃO|0|Integração Pendente (Servidor)|1");
    EXPECT_EQ(w.UltimoRetorno(), w.Textos().back());
    EXPECT_TRUE(Marca(5001).empty());
}

TEST_F(PedidosRavex, TwoOrdersWhoseSecondFailsLeaveTheFirstMarked)
{
    // Without its id the order has to be sent again; its client, product and item keep theirs.
    w.lib.host.Exec("UPDATE \"VORDA_VEN.PEDIDO\" SET ID_INTEGRACAO_RAVEX = NULL WHERE SEQUENCIAL_PEDIDO = 5002");
    Seleciona({5001, 5002});
    ravex.Responde("enviarPedido", 400, R"({"success":false})");
    // The single reply is used up before the standing one: the first order gets PED-1 and the
    // second gets the 400.
    ravex.RespondeUmaVez("enviarPedido", 200, R"({"success":true,"data":"PED-1"})");
    Envia();
    EXPECT_EQ(Marca(5001), "FEAPI");
    EXPECT_TRUE(Marca(5002).empty());
    EXPECT_EQ(ravex.Recursos().back(), "enviarPedido") << "its items are not sent";
    EXPECT_EQ(w.Textos().back(),
              "Atenção! Falha no Envio do Pedido - {\"success\":false}, verique no console de integração");
}

TEST_F(PedidosRavex, NoCanaryReachesTheLogTheLinesOrTheFields)
{
    // The reply sends the token back, so it would reach the log and the window's fields if they
    // kept the text as it came.
    ravex.Responde("enviarPontoReferencia", 500,
                   std::string(R"({"success":false,"echo":"Bearer )") + kTokenCanario + "\"}");
    Envia();
    // Every place checked is joined into one text, so a single search covers the log, the return
    // memo and the last request and reply.
    const std::string visto =
        w.TodoOLog() + w.janela->memoRetorno->Text() + w.janela->vJsonEnvio + w.janela->vJsonRetorno;
    EXPECT_EQ(visto.find(kSenhaCanario), std::string::npos) << visto;
    EXPECT_EQ(visto.find(kTokenCanario), std::string::npos) << visto;
    // Shows that the echoed text did arrive, with the token masked. Without this check the two
    // searches above would also pass if nothing had been logged.
    EXPECT_NE(visto.find("Bearer ****"), std::string::npos) << visto;
}

}  // namespace
}  // namespace vorda::test
