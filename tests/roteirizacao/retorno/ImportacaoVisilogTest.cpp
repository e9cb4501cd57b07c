// The Visilog route import over a real host database, and the route service's client against a
// fake service on the loopback address.
#include "roteirizacao/U_ImportacaoVisilogRotas.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frame_roteirizacao/Aplicacao.h"
#include "platform/net/NetError.h"
#include "roteirizacao/U_RoterizacaoVisilogWS.h"
#include "roteirizacao/retorno/Retorno.h"
#include "support/LocalHttpServer.h"

namespace vorda::test {
namespace {

using roteirizacao::TF_ImportacaoVisilogRotas;

// The fixture hands the route service's answer to the form as JSON text, so no file is involved.
// Unlike the file imports, a run with refusals returns 0 but still keeps what passed and stores
// the refusals. An answer of the wrong shape gives -1 and keeps nothing.
class ImportacaoVisilog : public Retorno, public ::testing::Test {
protected:
    ImportacaoVisilog() : form(ui::Create<TF_ImportacaoVisilogRotas>(&frame_roteirizacao::Application()))
    {
        // Sets the session's company to the same number that Processa passes to the form.
        lib.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        // This default appears as freight mode 3 on the loads, so the test that reads
        // CODIGO_MODALIDADE_FRETE depends on it.
        lib.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET FRETE_PADRAO = '3' WHERE CODIGO_EMPRESA = 1");
    }
    // The import into company 1, the one the session works in, as the route-planning form hands it.
    double Processa(const std::string& json) { return form->processaRetorno(json, 1); }
    // Order 0 again stands for a refusal of the route. The texts follow the form's own order,
    // which is not simply that of the answer.
    std::vector<std::string> Recusas() const
    {
        std::vector<std::string> textos;
        for (const auto& i : form->Inconsistencias())
            textos.push_back(std::to_string(static_cast<int>(i.pedido)) + " " + i.placa + " " + i.descricao);
        return textos;
    }
    ui::Owned<TF_ImportacaoVisilogRotas> form;
};

TEST_F(ImportacaoVisilog, RoutesBecomeLoadsWithTheLastDeliveryLoadedFirst)
{
    user.ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    // PED_DOC may be a number or a numeric text, and an unknown member such as OUTRO is ignored.
    EXPECT_EQ(Processa(R"([{"ROT_PLACA":"ABC1234","ROT_CODROTA":"R-9","ROT_LISTPED":[
        {"PED_DOC":3001,"PED_ROTA_SEQ":1,"PED_ROTA":"R-9"},{"PED_DOC":"3002","PED_ROTA_SEQ":2,"PED_ROTA":"R-9"},
        {"PED_DOC":3003,"PED_ROTA_SEQ":3,"PED_ROTA":"R-9","OUTRO":true}]}])"),
              1);
    // The service gives the delivery sequence, and the loading order is its reverse within the
    // route: with three orders, sequence 1 becomes 3 + 1 - 1 = 3 and sequence 3 becomes 1.
    EXPECT_EQ(
        Valor("SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || ORDEM_CARREGAMENTO, ' ') "
              "FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO <= 3003 ORDER BY 1)"),
        "3001:100:3 3002:100:2 3003:100:1");
    // The answer has no distance, so the final kilometre is 0. FRETE stays NULL, while the freight
    // mode is the default set up by the fixture.
    EXPECT_EQ(Valor("SELECT TIPO_TRANSPORTE || ':' || COALESCE(FRETE, '-') || ':' || CODIGO_MODALIDADE_FRETE || ':' || "
                    "CODIGO_VEICULO || ':' || PLACA_VEICULO || ':' || KM_FINAL FROM \"VORDA_VEN.ROMANEIO\" WHERE "
                    "SEQUENCIAL_ROMANEIO = 100"),
              "TE:-:3:5:ABC1234:0");
    EXPECT_EQ(Valor("SELECT group_concat(CODIGO_ROTA_VISILOG || ':' || PLACA, ' ') FROM "
                    "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\""),
              "R-9:ABC1234 R-9:ABC1234 R-9:ABC1234");
    // There is no source file to keep, so the name is a fixed one and ARQUIVO stays NULL.
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO || ':' || COALESCE(ARQUIVO, '-') FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""),
              "WSVisilog.txt:-");
}

TEST_F(ImportacaoVisilog, KeepsWhatPassedAndStoresTheRefusals)
{
    user.ExpectBox(roteirizacao::kPedidosNaoImportados, ui::mrOk);
    // One route for each outcome: no plate, one good and one refused order, only a refused order,
    // an unregistered plate with a good order, and no order list at all.
    EXPECT_EQ(Processa(R"([
        {"ROT_PLACA":"","ROT_CODROTA":"R-1","ROT_LISTPED":[{"PED_DOC":3004,"PED_ROTA_SEQ":1,"PED_ROTA":"R-1"}]},
        {"ROT_PLACA":"ABC-1234","ROT_CODROTA":"R-2","ROT_LISTPED":[{"PED_DOC":3001,"PED_ROTA_SEQ":1,"PED_ROTA":"R-2"},
            {"PED_DOC":3005,"PED_ROTA_SEQ":2,"PED_ROTA":"R-2"}]},
        {"ROT_PLACA":"ABC-1234","ROT_CODROTA":"R-3","ROT_LISTPED":[{"PED_DOC":3006,"PED_ROTA_SEQ":1,"PED_ROTA":"R-3"}]},
        {"ROT_PLACA":"ZZZ-0000","ROT_CODROTA":"R-4","ROT_LISTPED":[{"PED_DOC":3002,"PED_ROTA_SEQ":1,"PED_ROTA":"R-4"}]},
        {"ROT_PLACA":"ABC-1234","ROT_CODROTA":"R-5"}])"),
              0);
    // Both route refusals come before the order refusals, although ZZZ-0000 stands after 3005 in
    // the answer. A comparison in the answer's order would fail.
    EXPECT_EQ(Recusas(), (std::vector<std::string>{"0  Placa não Cadastrada para a Rota: R-1",
                                                   "0 ZZZ-0000 Veículo não cadastrado.",
                                                   "3005 ABC-1234 O pedido está cancelado ou reprovado.",
                                                   "3006 ABC-1234 O pedido não é da empresa selecionada."}));
    // Kept: 3001 in load 101 (two orders listed, 3005 refused, so loaded second of two), 3002 in
    // the load without vehicle; the load of R-3 and the empty R-5 are gone again.
    EXPECT_EQ(
        Valor("SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || ORDEM_CARREGAMENTO, ' ') "
              "FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_ROMANEIO >= 100 ORDER BY 1)"),
        "3001:101:2 3002:103:1");
    // The numbers 100 and 102 are missing: a load that is dropped does not give its number back.
    // The load without a vehicle holds 0 here and not NULL.
    EXPECT_EQ(
        Valor("SELECT group_concat(SEQUENCIAL_ROMANEIO || ':' || CODIGO_VEICULO, ' ') FROM \"VORDA_VEN.ROMANEIO\" "
              "WHERE SEQUENCIAL_ROMANEIO >= 100"),
        "101:5 103:0");
    // Order 3005 already had a refusal before the run; it is replaced and not joined by a second
    // one.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" WHERE SEQUENCIAL_PEDIDO = 3005"),
              "1");
}

// A route whose plate is not registered keeps its load, without a vehicle, with the route's
// orders: the user is told the file was imported, which is what the tables hold, and the
// unregistered plate stays recorded against the load.
TEST_F(ImportacaoVisilog, AnUnregisteredPlateKeepsItsOrdersAndTheMessageSaysSo)
{
    user.ExpectBox(roteirizacao::kImportadoComSucesso, ui::mrOk);
    // A single route with an unregistered plate and a good order. The refusal alone does not turn
    // the result into 0, because no order was left out.
    const double retorno = Processa(
        R"([{"ROT_PLACA":"ZZZ 0000","ROT_CODROTA":"R-8","ROT_LISTPED":[{"PED_DOC":3002,"PED_ROTA_SEQ":1,"PED_ROTA":"R-8"}]}])");
    user.Verify();
    EXPECT_EQ(retorno, 1);
    // The join yields a row only if the order really points to an existing load. The 1 at the end
    // links that load to the returned id.
    EXPECT_EQ(Valor("SELECT P.SEQUENCIAL_ROMANEIO || ':' || R.CODIGO_VEICULO || ':' || R.ID_RETORNO_ROTEIRIZADOR FROM "
                    "\"VORDA_VEN.PEDIDO\" P JOIN \"VORDA_VEN.ROMANEIO\" R ON R.SEQUENCIAL_ROMANEIO = "
                    "P.SEQUENCIAL_ROMANEIO WHERE P.SEQUENCIAL_PEDIDO = 3002"),
              "100:0:1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 3002"),
              "1");
    // The refusal is stored with load 100 and order 0, so it can be traced to the load that lacks
    // its vehicle.
    EXPECT_EQ(Valor("SELECT SEQUENCIAL_ROMANEIO || ':' || SEQUENCIAL_PEDIDO || ':' || PLACA || ':' || "
                    "DESCRICAO_INCONSISTENCIA FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" "
                    "WHERE ID_RETORNO_ROTEIRIZADOR = 1"),
              "100:0:ZZZ 0000:Veículo não cadastrado.");
}

// One unusable answer and the reason the user must see. motivo is the complete end of the message,
// since the test compares the whole box text.
struct RespostaRuim {
    const char* nome;
    const char* json;
    const char* motivo;
};

class RespostaVisilogRuim : public ImportacaoVisilog, public ::testing::WithParamInterface<RespostaRuim> {};

// Routes and orders are counted from 1 in the messages. A ROT_LISTPED that is present but no list
// is an error, whereas a route without that member is accepted, as R-5 shows above. "30O1"
// contains a letter, so accepting numeric text for PED_DOC does not mean accepting any text.
INSTANTIATE_TEST_SUITE_P(
    Casos, RespostaVisilogRuim,
    ::testing::Values(
        RespostaRuim{"NotJson", "<html>erro</html>", "a resposta não é JSON"},
        RespostaRuim{"Empty", "", "a resposta não é JSON"},
        RespostaRuim{"RootNotArray", R"({"ROT_PLACA":"X"})", "a resposta não é uma lista de rotas"},
        RespostaRuim{"RouteWithoutPlate", R"([{"ROT_CODROTA":"R"}])", "rota 1 sem ROT_PLACA"},
        RespostaRuim{"OrdersNotAList", R"([{"ROT_PLACA":"ABC-1234","ROT_LISTPED":{}}])",
                     "rota 1: ROT_LISTPED não é uma lista"},
        RespostaRuim{"OrderWithoutSequence",
                     R"([{"ROT_PLACA":"ABC-1234","ROT_LISTPED":[{"PED_DOC":3001,"PED_ROTA":"R"}]}])",
                     "rota 1, pedido 1 sem PED_ROTA_SEQ"},
        RespostaRuim{"OrderNotANumber",
                     R"([{"ROT_PLACA":"ABC-1234","ROT_LISTPED":[{"PED_DOC":"30O1","PED_ROTA_SEQ":1,"PED_ROTA":"R"}]}])",
                     "rota 1, pedido 1: PED_DOC \"30O1\" não é um número"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(RespostaVisilogRuim, IsAnErrorAndKeepsNothing)
{
    const std::string antes = Estado();
    // Built from the general failure text, the fixed words about the service's answer and the
    // case's reason, so a change to any of the three shows here.
    user.ExpectBox(std::string(roteirizacao::kFalhaImportacao) + "Retorno da Visilog inválido: " + GetParam().motivo,
                   ui::mrOk);
    EXPECT_EQ(Processa(GetParam().json), -1);
    user.Verify();
    EXPECT_EQ(Estado(), antes);
}

// ---- The route service's client

class ServicoVisilog : public ::testing::Test {
protected:
    // The order matters. The namespace is set before the unit is initialised and the handler is
    // registered before the server starts. The server's address exists only after Start, so its
    // variable comes last, and the client has to read it when it is created and not at
    // initialisation.
    void SetUp() override
    {
        setenv("VORDA_VISILOG_NAMESPACE", "http://visilog.example/rotas/", 1);
        roteirizacao::U_RoterizacaoVisilogWSInitialization();
        // The handler records what the client sent and answers with the status and reply that hold
        // at the moment of the call, so a test can change both after SetUp.
        server.Server().Post(roteirizacao::kVisilogPath.data(),
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 request = req.body;
                                 soapAction = req.get_header_value("SOAPAction");
                                 res.status = status;
                                 res.set_content(reply, "text/xml");
                             });
        server.Start();
        setenv("VORDA_VISILOG_SERVER", server.Url("").c_str(), 1);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, so that neither the unit nor its environment variables carry
        // over into other tests of the same process.
        roteirizacao::U_RoterizacaoVisilogWSFinalization();
        unsetenv("VORDA_VISILOG_SERVER");
        unsetenv("VORDA_VISILOG_NAMESPACE");
    }
    // Wraps a result in the SOAP envelope of the method's answer. The text is inserted unchanged,
    // so the caller must escape XML characters in it.
    static std::string Resposta(const std::string& resultado)
    {
        return R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
               R"(<soap:Body><getRotasPerResponse xmlns="http://visilog.example/rotas/"><getRotasPerResult>)" +
               resultado + R"(</getRotasPerResult></getRotasPerResponse></soap:Body></soap:Envelope>)";
    }

    // The handler fills the first two and reads the third. The tests set reply before the call and
    // look at the others after it has returned.
    std::string request, soapAction, reply;
    // Success unless a test changes it, as the fault test does.
    int status = 200;
    LocalHttpServer server;  // last: stopped before the state its handlers use goes
};

TEST_F(ServicoVisilog, GetRotasPerSendsTheSixTextsDocumentStyleAndAnswersTheResultText)
{
    reply = Resposta("T:[{&quot;ROT_PLACA&quot;:&quot;ABC1234&quot;}]");
    auto servico = roteirizacao::GetVisiLog_Rotas_PRO_WSSoap();
    // The entities must be decoded, but the leading "T:" has to arrive as it is: the client
    // returns the result text without interpreting it.
    EXPECT_EQ(servico->getRotasPer(R"([{"AUT_CONTA":212}])", "", "", "", "01/12/2026", "14/12/2026"),
              R"(T:[{"ROT_PLACA":"ABC1234"}])");
    // The action is the namespace followed by the method name, with the quotes as part of the
    // header value.
    EXPECT_EQ(soapAction, "\"http://visilog.example/rotas/getRotasPer\"");
    // Most fragments start at the colon, which leaves the prefix of the elements open while fixing
    // their names and contents. The fragment for Lote expects an empty text as a closed element,
    // so it is sent and not left out.
    for (const char* parte :
         {":getRotasPer>", "xmlns:NS1=\"http://visilog.example/rotas/\"", ":SeacAut>[{\"AUT_CONTA\":212}]</", ":Lote/>",
          ":dateI>01/12/2026</", ":dateF>14/12/2026</"})
        EXPECT_NE(request.find(parte), std::string::npos) << parte << " in " << request;
}

TEST_F(ServicoVisilog, AFaultOrAnUnreachableServiceIsAnError)
{
    status = 500;
    // The fault is well-formed XML sent with status 500, so the error has to reach the caller as
    // an exception and not as a result text.
    reply =
        R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault>)"
        R"(<faultcode>soap:Server</faultcode><faultstring>Conta inválida</faultstring></soap:Fault></soap:Body></soap:Envelope>)";
    auto servico = roteirizacao::GetVisiLog_Rotas_PRO_WSSoap();
    EXPECT_THROW(servico->getRotasPer("[]", "", "", "", "a", "b"), std::exception);
    // An explicit address replaces the one from the environment. Nothing normally listens on port
    // 1 of the loopback address, so the connection fails without leaving the machine.
    auto longe = roteirizacao::GetVisiLog_Rotas_PRO_WSSoap(false, "http://127.0.0.1:1/x.asmx");
    EXPECT_THROW(longe->getRotasPer("[]", "", "", "", "a", "b"), std::exception);
}

}  // namespace
}  // namespace vorda::test
