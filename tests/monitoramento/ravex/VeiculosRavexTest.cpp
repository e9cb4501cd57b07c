// The Ravex vehicle dispatch and the route cancellation of the monitoring window against a fake
// Ravex.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitoramento/JanelaMonitoramento.h"
#include "platform/net/Json.h"

namespace vorda::test {
namespace {

using Linhas = std::vector<std::string>;

// The fixture pairs a scripted remote service with a real window over a seeded database. A test
// sets a vehicle code, fires the send button's handler, then checks four traces of the run: the
// calls the fake recorded, the ids written back to the tables, the lines shown on screen and the
// integration log rows.
class VeiculosRavex : public ::testing::Test {
protected:
    // The two vehicles take opposite paths. Vehicle 8 has a type without an integration id and an
    // owner with a document, so it needs the type call and the owner lookup. Vehicle 9 has type 2,
    // already known as TV-9, and an owner with a null document, so it needs neither.
    VeiculosRavex()
    {
        w.lib.host.Exec(R"(
INSERT INTO "VORDA_FRO.TIPO_FROTA" (CODIGO_TIPO, DESCRICAO, CAPACIDADE_M3, CAPACIDADE_KG, ID_INTEGRACAO_RAVEX) VALUES
  (1, 'Toco', 1.5, 1000, NULL), (2, 'Truck', 3, 2000, 'TV-9');
INSERT INTO "VORDA_FRO.PROPRIETARIO" (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF) VALUES
  (1, 'Transportes Cerrado', '55.666.777/0001-24'), (2, 'Sem Documento', NULL);
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO, CODIGO_TIPO, CODIGO_PROPRIETARIO, NUMERO_PATRIMONIO, TARA_KG, TIPO_RODADO) VALUES
  (8, 'ABC1D23', 'A', 1, 1, 'F-8', 2.25, '02'), (9, 'XYZ9K88', 'A', 2, 2, 'F-9', 4, '03');
)");
        // By default the owner is unknown at the service. This 404 is an ordinary outcome that
        // lets the vehicle go on, whereas the 500 in the failure table below ends it.
        ravex.Responde("localizarTransportadora", 404, R"({"success":false})");
    }
    // Gives the body of the first call to that resource, so a second call to it in the same test
    // would not be seen. A function that returns a value cannot use ASSERT, so a call that never
    // came is recorded as a failure and an empty Json is returned.
    net::Json Corpo(const std::string& recurso) const
    {
        for (const auto& c : ravex.Chamadas())
            if (c.recurso == recurso) return net::Json::parse(c.corpo);
        ADD_FAILURE() << recurso << " was not called";
        return {};
    }
    // The handler takes the vehicle from the window's member, so the code has to be set before the
    // click.
    void Envia(double equipamento)
    {
        w.janela->vCodigoEquipamento = equipamento;
        w.janela->btnEnviaCargaClick(nullptr);
    }
    std::string Valor(const std::string& sql) const { return w.lib.host.Text(sql); }

    // The window holds a reference to the fake, so the fake is declared first: it is built before
    // the window and destroyed after it.
    RavexFalso ravex;
    JanelaMonitoramento w{ravex};
};

TEST_F(VeiculosRavex, TypeOwnerAndVehicleMissingAtRavexAreSentInTurn)
{
    Envia(8);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ(ravex.Recursos(),
              (Linhas{"Authenticate", "enviarTipoVeiculo", "localizarTransportadora", "enviarVeiculo"}));
    // Index 2 relies on the call order checked just above. Left as it is, the slash in the
    // document would split it into two path segments.
    EXPECT_EQ(ravex.Chamadas()[2].alvo, "/api/transportadora/55.666.777%2F0001-24") << "the document is encoded";
    // The type body keeps the local decimal comma, the vehicle body has points.
    EXPECT_EQ(
        Corpo("enviarTipoVeiculo").dump(),
        R"({"nome":"Transportes Cerrado","peso":"1,5","cubagem":"1000","tara":"2,25","descricao":"","ehCavalo":false})");
    // Values from the earlier calls end up here: transportadoraId is empty because the lookup gave
    // 404, and tipoVeiculoId is the TV-1 just returned for the type. The axle count is sent
    // without its leading zero, '02' as "2".
    EXPECT_EQ(
        Corpo("enviarVeiculo").dump(),
        R"({"transportadoraId":"","tipoVeiculoId":"TV-1","frota":"F-8","placa":"ABC1D23","peso":"1.5","cubagem":"1000",)"
        R"("tara":"2.25","eixos":"2","spot":false,"estrangeiro":false})");
    // Both new ids are written back to their rows, while the owner that was not found keeps a null
    // id, which IFNULL turns into "-".
    EXPECT_EQ(Valor("SELECT ID_INTEGRACAO_RAVEX FROM \"VORDA_FRO.TIPO_FROTA\" WHERE CODIGO_TIPO = 1"), "TV-1");
    EXPECT_EQ(Valor("SELECT ID_INTEGRACAO_RAVEX FROM \"VORDA_FRO.EQUIPAMENTO\" WHERE CODIGO_EQUIPAMENTO = 8"), "VE-1");
    EXPECT_EQ(
        Valor("SELECT IFNULL(ID_INTEGRACAO_RAVEX, '-') FROM \"VORDA_FRO.PROPRIETARIO\" WHERE CODIGO_PROPRIETARIO = 1"),
        "-");
    const auto linhas = w.Linhas();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(),
                        LinhaDoLog{"Transportadora não localizada", ui::colors::Highlight, true}),
              linhas.end());
    EXPECT_EQ(w.Logs().back(), "enviarVeiculo|VE-1 INCLUSÃO|8|Integração Concluida|0");
}

// Replaces the 404 set by the constructor. The type has already been sent when the owner is found,
// so its call stays in the list, but the click ends after the owner's id is stored.
TEST_F(VeiculosRavex, AnOwnerFoundAtRavexIsStoredAndTheVehicleIsNotSent)
{
    ravex.Responde("localizarTransportadora", 200, R"({"success":true,"id":"TR-1"})");
    Envia(8);
    EXPECT_EQ(ravex.Recursos(), (Linhas{"Authenticate", "enviarTipoVeiculo", "localizarTransportadora"}));
    EXPECT_EQ(Valor("SELECT ID_INTEGRACAO_RAVEX FROM \"VORDA_FRO.PROPRIETARIO\" WHERE CODIGO_PROPRIETARIO = 1"),
              "TR-1");
    const auto textos = w.Textos();
    EXPECT_EQ(std::find(textos.begin(), textos.end(), "Transportadora não localizada"), textos.end());
}

// Vehicle 9 leaves only the login and the vehicle itself: the null document rules out the lookup,
// and the type's stored TV-9 goes straight into the body.
TEST_F(VeiculosRavex, AnOwnerWithoutDocumentIsNotLookedUp)
{
    Envia(9);
    EXPECT_EQ(ravex.Recursos(), (Linhas{"Authenticate", "enviarVeiculo"}));
    EXPECT_EQ(Corpo("enviarVeiculo")["tipoVeiculoId"], "TV-9");
    EXPECT_EQ(Corpo("enviarVeiculo")["eixos"], "3");
}

// The 400 is given once, so it hits vehicle 8 only. Vehicle 9 then gets VE-1, the first vehicle id
// of the test, because vehicle 8 stopped at its type before any vehicle was sent.
TEST_F(VeiculosRavex, AFailedVehicleDoesNotStopTheNextOfTheRun)
{
    ravex.RespondeUmaVez("enviarTipoVeiculo", 400, R"({"success":false})");
    Envia(8);
    EXPECT_EQ(w.Textos().back(), "Falha de Comunicação, verifique a URL no Cadastro de API");
    EXPECT_EQ(w.Logs().back(),
              "enviarTipoVeiculo|Envio de Tipo Veículo Pendente INCLUSÃO|0|Integração Pendente (Cliente)|1");
    // Drops the recorded calls of the first click, so the list below holds those of vehicle 9
    // alone and would show a second login.
    ravex.Esquece();
    Envia(9);
    EXPECT_EQ(ravex.Recursos(), Linhas{"enviarVeiculo"}) << "the token is reused and the vehicle sent";
    EXPECT_EQ(Valor("SELECT ID_INTEGRACAO_RAVEX FROM \"VORDA_FRO.EQUIPAMENTO\" WHERE CODIGO_EQUIPAMENTO = 9"), "VE-1");
}

// A failure at each vehicle call: the call's red line, then the handler's text by the status, its
// log row with that text as its reply (empty after the silent abort), and nothing stored past the
// call.
TEST_F(VeiculosRavex, AFailureAtEachCallEndsTheVehicleWithTheHandlersTextAndRow)
{
    struct Caso {
        const char* recurso;
        int status;
        const char* falha;  // the call's red line, before the reply
        const char* texto;  // the handler's red line
        const char* log;
        const char* tipo;             // the type's Ravex id afterwards
        const char* veiculo;          // the vehicle's
        const char* corpo = nullptr;  // the reply, when not the refusal
    };
    // The status picks both the text and the log's situation: 400, 401 and 403 each have a text of
    // their own and count as the client's, 500 has no text and counts as the server's. From the
    // second case on the type keeps TV-1, since its call succeeded before the failing one.
    const Caso casos[] = {
        {"enviarTipoVeiculo", 400, "Atenção! Falha no Envio do Tipo Veículo - ",
         "Falha de Comunicação, verifique a URL no Cadastro de API",
         "enviarTipoVeiculo|Envio de Tipo Veículo Pendente INCLUSÃO|0|Integração Pendente (Cliente)|1", "-", "-"},
        {"localizarTransportadora", 500, "Atenção! Falha na Consulta da Transportadora - ", "",
         "localizarTransportadora|Consulta de Transportadora Pendente INCLUSÃO|0|Integração Pendente (Servidor)|1",
         "TV-1", "-"},
        {"enviarVeiculo", 403, "Atenção! Falha no Envio do Veículo - ",
         "Falha de Comunicação, verifique as regras de Acesso a Internet",
         "enviarVeiculo|Envio de Veículo Pendente INCLUSÃO|0|Integração Pendente (Cliente)|1", "TV-1", "-"},
        {"enviarVeiculo", 401, "Atenção! Falha no Envio do Veículo - ",
         "Acesso não Autorizado, verifique as Credenciais no Cadastro de API",
         "enviarVeiculo|Envio de Veículo Pendente INCLUSÃO|0|Integração Pendente (Cliente)|1", "TV-1", "-"},
        // A success status over a body that is not JSON tells nothing of the failure.
        {"enviarVeiculo", 200, "Atenção! Falha no Envio do Veículo - ", "",
         "enviarVeiculo|Envio de Veículo Pendente INCLUSÃO|0|ERRO DESCONHECIDO|1", "TV-1", "-",
         "<html>502 Bad Gateway</html>"},
    };
    const std::string recusa = R"({"success":false,"message":"recusado"})";
    for (const auto& c : casos) {
        const std::string resposta = c.corpo ? c.corpo : recusa;
        SCOPED_TRACE(std::string(c.recurso) + " " + std::to_string(c.status));
        // A type that already has an id is not sent again, so the ids are cleared to make each
        // case start from the same state and go through the whole sequence.
        w.lib.host.Exec(
            "UPDATE \"VORDA_FRO.TIPO_FROTA\" SET ID_INTEGRACAO_RAVEX = NULL WHERE CODIGO_TIPO = 1;"
            "UPDATE \"VORDA_FRO.EQUIPAMENTO\" SET ID_INTEGRACAO_RAVEX = NULL; DELETE FROM "
            "\"VORDA_MAT.INTEGRACAO_LOG\"");
        // The 403 and 401 cases expect the very same red line, so one left over from the first
        // could pass for the second.
        w.janela->memoRetorno->SetText("");
        // Only the named call fails, and only once. The calls before it keep their usual replies,
        // so the run really gets as far as the case under test.
        ravex.RespondeUmaVez(c.recurso, c.status, resposta);
        Envia(8);
        const auto linhas = w.Linhas();
        const std::string falha = std::string(c.falha) + resposta + ", verifique no console de integração";
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), LinhaDoLog{falha, ui::colors::Red, true}), linhas.end());
        // The same text is expected in the window's member and as the reply in the log; for the
        // 500 and the HTML body both are empty.
        EXPECT_EQ(w.janela->vJsonRetorno, c.texto);
        EXPECT_EQ(w.Logs().back(), c.log);
        EXPECT_EQ(w.UltimoRetorno(), c.texto);
        EXPECT_EQ(Valor("SELECT IFNULL(ID_INTEGRACAO_RAVEX, '-') FROM \"VORDA_FRO.TIPO_FROTA\" WHERE CODIGO_TIPO = 1"),
                  c.tipo);
        EXPECT_EQ(Valor("SELECT IFNULL(ID_INTEGRACAO_RAVEX, '-') FROM \"VORDA_FRO.EQUIPAMENTO\" WHERE "
                        "CODIGO_EQUIPAMENTO = 8"),
                  c.veiculo);
    }
}

class CancelamentoRavex : public ::testing::Test {
protected:
    CancelamentoRavex()
    {
        // The id holds a space and a slash so that the request path shows whether both are
        // encoded.
        w.lib.host.Exec(
            "INSERT INTO \"VORDA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_INTEGRACAO_RAVEX) VALUES (40, "
            "5, 'R 1/x')");
    }
    void Cancela() { w.janela->btnCancelaRotaClick(nullptr); }
    RavexFalso ravex;
    JanelaMonitoramento w{ravex};
};

// No route is set on the window, so the click logs in, shows a red line and sends no cancellation.
TEST_F(CancelamentoRavex, WithoutARouteNothingIsCancelled)
{
    Cancela();
    EXPECT_EQ(ravex.Recursos(), Linhas{"Authenticate"});
    EXPECT_EQ(w.Linhas().back().cor, ui::colors::Red);
}

TEST_F(CancelamentoRavex, TheRouteAndThenItsOrdersAreCancelledLoggedOrderFirst)
{
    w.janela->vSequencialRomaneio = 40;
    Cancela();
    EXPECT_EQ(ravex.Recursos(), (Linhas{"Authenticate", "cancelarRota", "cancelarPedido"}));
    // The space becomes %20 and the slash %2F, which keeps 'R 1/x' a single path segment.
    EXPECT_EQ(ravex.Chamadas()[1].alvo, "/api/rota/R%201%2Fx/cancelar");
    EXPECT_EQ(ravex.Chamadas()[1].corpo, "{}");
    const Linhas logs = w.Logs();
    // Fatal on purpose, because the rows are read by index next. The calls went route first, but
    // the rows are written the other way round.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[1], "cancelarPedido|P-CANC INCLUSÃO||Integração Concluida|0");
    EXPECT_EQ(logs[2], "cancelarRota|R-CANC INCLUSÃO||Integração Concluida|0");
    const auto textos = w.Textos();
    EXPECT_EQ(std::count(textos.begin(), textos.end(), "Roteirização Cancelada com sucesso..."), 1);
}

// The route stays cancelled at Ravex when its orders are refused; only the handler's row is written.
TEST_F(CancelamentoRavex, ARefusalOfTheOrdersEndsTheCancellationAfterTheRoute)
{
    w.janela->vSequencialRomaneio = 40;
    ravex.Responde("cancelarPedido", 400, R"({"success":false})");
    Cancela();
    EXPECT_EQ(ravex.Recursos(), (Linhas{"Authenticate", "cancelarRota", "cancelarPedido"}));
    const auto textos = w.Textos();
    // Guards the index below: size() is unsigned, so subtracting 2 from a shorter list would wrap
    // around.
    ASSERT_GE(textos.size(), 2u);
    EXPECT_EQ(
        textos[textos.size() - 2],
        "Atenção! Falha no Cancelamento da Roteirização - {\"success\":false}, verifique no console de integração");
    EXPECT_EQ(textos.back(), "Operation aborted");
    const Linhas logs = w.Logs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1],
              "cancelarPedido|Cancelamento da Roteirização Pendente INCLUSÃO|40|Integração Pendente (Cliente)|1");
    EXPECT_EQ(w.UltimoRetorno(), "Operation aborted");
}

// A failed route cancellation asks nothing of the orders; the handler's row holds the abort's
// message, and the failure's status only when that status tells it.
TEST_F(CancelamentoRavex, AFailureAtTheRouteAsksNothingOfTheOrders)
{
    struct Caso {
        int status;
        const char* corpo;
        const char* situacao;
    };
    // The second case has a success status, but its body is not JSON. The call still counts as
    // failed, and 200 names neither client nor server, so the situation is the unknown error.
    const Caso casos[] = {{500, R"({"success":false})", "Integração Pendente (Servidor)|1"},
                          {200, "<html>502 Bad Gateway</html>", "ERRO DESCONHECIDO|1"}};
    w.janela->vSequencialRomaneio = 40;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corpo);
        // Forgets the calls of the previous case. The last call is compared rather than the whole
        // list, because a login appears only when no token is held yet.
        ravex.Esquece();
        ravex.Responde("cancelarRota", c.status, c.corpo);
        Cancela();
        const Linhas recursos = ravex.Recursos();
        EXPECT_EQ(recursos.back(), "cancelarRota");
        EXPECT_EQ(std::find(recursos.begin(), recursos.end(), "cancelarPedido"), recursos.end());
        // The status is kept as received, even the 200 of the reply that could not be read.
        EXPECT_EQ(w.janela->vStatusCode, c.status);
        EXPECT_EQ(w.Textos().back(), "Operation aborted");
        EXPECT_EQ(w.Logs().back(),
                  "cancelarRota|Cancelamento da Roteirização Pendente INCLUSÃO|40|" + std::string(c.situacao));
        EXPECT_EQ(w.UltimoRetorno(), "Operation aborted");
    }
}

}  // namespace
}  // namespace vorda::test
