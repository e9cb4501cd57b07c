// The Trafegus send of a load against a fake Trafegus: the look-ups of the vehicle, driver, first
// helper and carrier (registering what is not found), the trip's insertion and confirmation; a
// failure at each step stops the chain there; the trip's body as Trafegus receives it; the
// updates of a registered record.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "monitoramento/TrafegusFalso.h"
#include "platform/net/Json.h"
#include "support/ZonaHoraria.h"

namespace vorda::test {
namespace {

using Linhas = std::vector<std::string>;

// The order is part of the contract: the first and last tests compare whole call lists with it,
// AteOPasso cuts prefixes from it, and the failure test breaks each entry in turn. A step added or
// moved here changes what all of them expect.
const Linhas kCadeiaEncontrada = {"BuscarVeiculo",       "BuscarMotorista", "BuscarAjudante",
                                  "BuscarTransportador", "InserirViagem",   "AtualizarViagem"};

// Both cases end in the same state with the same ids, whether the records were found or had to be
// registered. Only the calls and the log rows differ, so a registration must store its id just as
// a look-up does.
TEST(TrafegusEnvio, TheChainLooksUpEachRecordRegistersWhatIsNotFoundAndStoresEveryId)
{
    // The code each request has to carry; it comes back below as the call's aplicativo.
    CodigoDoAplicativo codigo("A7Z");
    struct Caso {
        const char* nome;
        bool encontrados;
        Linhas chamadas;
        Linhas logs;
    };
    const Caso casos[] = {
        {"every record found",
         true,
         kCadeiaEncontrada,
         {"BuscarVeiculo|BuscarVeiculo Placa: ABC1D23 CONSULTA|70|Integração Concluida|0",
          "BuscarMotorista|BuscarMotorista Romaneio: 70 CONSULTA|301|Integração Concluida|0",
          "BuscarAjudante|BuscarAjudante Romaneio:70 CONSULTA|302|Integração Concluida|0",
          "BuscarTransportador|BuscarTransportador Romaneio: 70 CONSULTA|12.000.111/0001-00|Integração Concluida|0",
          "InserirViagem|InserirViagem Romaneio: 70 INCLUSÃO|70|Integração Concluida|0",
          "AtualizarViagem|Efetivando viagem INCLUSÃO|70|Integração Concluida|0"}},
        // The vehicle's look-up logs only what it found; the helper's logs its reply always.
        {"none found",
         false,
         {"BuscarVeiculo", "EnviarVeiculo", "BuscarMotorista", "EnviarMotorista", "BuscarAjudante", "EnviarAjudante",
          "BuscarTransportador", "EnviarTransportador", "InserirViagem", "AtualizarViagem"},
         {"EnviarVeiculo|EnviarVeiculo Placa: ABC1D23 INCLUSÃO|70|Integração Concluida|0",
          "EnviarMotorista|EnviarMotorista Romaneio: 70 INCLUSÃO|301|Integração Concluida|0",
          "BuscarAjudante|BuscarAjudante Romaneio:70 CONSULTA|302|Integração Concluida|0",
          "EnviarAjudante|EnviarAjudante Romaneio: 70 INCLUSÃO|302|Integração Concluida|0",
          "EnviarTransportador|EnviarTransportador Romaneio: 70 INCLUSÃO|12.000.111/0001-00|Integração Concluida|0",
          "InserirViagem|InserirViagem Romaneio: 70 INCLUSÃO|70|Integração Concluida|0",
          "AtualizarViagem|Efetivando viagem INCLUSÃO|70|Integração Concluida|0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new load for each case, because calls, log rows and stored ids gather in it and the
        // comparisons below take the complete lists.
        CargaTrafegus carga(0);
        // Not found means a 200 with an empty object, which leads to the registration. A 404 is
        // something else: in the next test it stops the chain.
        if (!c.encontrados)
            for (const char* busca : {"BuscarVeiculo", "BuscarMotorista", "BuscarAjudante", "BuscarTransportador"})
                carga.fake.Responde(busca, 200, "{}");
        carga.Pressiona("Envia");
        EXPECT_EQ(carga.fake.Recursos(), c.chamadas);
        EXPECT_EQ(carga.Estado(), "2");
        // The trip, then the vehicle, then driver and helper joined by a comma. 9876 is the id
        // that the confirmation's path uses below, and the update test shows the other places by
        // changing one at a time.
        EXPECT_EQ(carga.Ids(), "9876 811 57,58");
        EXPECT_EQ(carga.w.Logs(), c.logs);
        // The canary password must not reach the log rows, the lines on screen or, further down,
        // the path of a request.
        EXPECT_EQ(carga.w.TodoOLog().find(kSenhaCanario), std::string::npos) << "credentials in no log row";
        for (const auto& linha : carga.w.Textos()) EXPECT_EQ(linha.find(kSenhaCanario), std::string::npos);
        for (const auto& chamada : carga.fake.Chamadas()) {
            SCOPED_TRACE(chamada.recurso);
            EXPECT_EQ(chamada.aplicativo, "A7Z");
            // rfind with position 0 looks only at the start of the text, so 0 means that the
            // prefix is there. The rest of the header is not compared.
            EXPECT_EQ(chamada.autorizacao.rfind("Basic ", 0), 0u);
            EXPECT_EQ(chamada.alvo.find(kSenhaCanario), std::string::npos);
        }
        // Gives the path of the first call to the resource. A resource that was not called gives
        // an empty string, so the comparison fails instead of passing unnoticed.
        const auto alvo = [&](const std::string& recurso) {
            for (const auto& chamada : carga.fake.Chamadas())
                if (chamada.recurso == recurso) return chamada.alvo;
            return std::string();
        };
        // Plate without its blank; the carrier's document percent-encoded.
        EXPECT_EQ(alvo("BuscarVeiculo"), "/veiculo/ABC1D23");
        EXPECT_EQ(alvo("BuscarMotorista"), "/motorista/111.222.333-44");
        EXPECT_EQ(alvo("BuscarAjudante"), "/ajudante/555.666.777-88");
        // The slash inside 12.000.111/0001-00 has to become %2F, otherwise it would split the
        // document into two segments of the path.
        EXPECT_EQ(alvo("BuscarTransportador"), "/transportador/12.000.111%2F0001-00");
        EXPECT_EQ(alvo("AtualizarViagem"), "/viagem/9876/status");
        // Registration bodies exist only when the look-ups came back empty.
        if (!c.encontrados) {
            const auto corpo = [&](const std::string& recurso) {
                for (const auto& chamada : carga.fake.Chamadas())
                    if (chamada.recurso == recurso) return chamada.corpo;
                return std::string();
            };
            // These bodies are compared as text, so key order and the lack of spaces count. The
            // plate goes without its blank here, while the trip's body keeps "ABC 1D23".
            EXPECT_EQ(corpo("EnviarVeiculo"), R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"7"}]})");
            EXPECT_EQ(corpo("EnviarMotorista"),
                      R"({"motorista":[{"cpf_motorista":"111.222.333-44","nome":"José Motorista"}]})");
            EXPECT_EQ(corpo("EnviarAjudante"),
                      R"({"ajudante":[{"cpf_ajudante":"555.666.777-88","nome":"Ana Ajudante"}]})");
            EXPECT_EQ(corpo("EnviarTransportador"),
                      R"({"transportador":[{"documento_transportador":"12.000.111/0001-00","tipo_pessoa":"pjur",)"
                      R"("nome":"Transportes Rota Ltda","razao_social":"Transportes Rota Ltda"}]})");
        }
    }
}

// A reply at one step: its resource, status, body and delay.
struct Quebra {
    const char* recurso;
    int status;
    const char* corpo;
    // Without a value the reply comes at once, which lets the rows of the missing-id test give
    // three values only.
    int atrasoMs = 0;
};

// The chain up to and including `recurso`.
Linhas AteOPasso(const char* recurso)
{
    Linhas chamadas;
    for (const auto& passo : kCadeiaEncontrada) {
        chamadas.push_back(passo);
        // The name is added before it is compared, so the failing step is part of the result:
        // "BuscarMotorista" gives BuscarVeiculo and BuscarMotorista. A name outside the chain
        // would give the whole chain.
        if (passo == recurso) break;
    }
    return chamadas;
}

// Crosses the six steps with four kinds of failure. All records are found in these runs, so no
// registration appears among the calls.
TEST(TrafegusEnvio, AFailureAtEachStepStopsTheChainThereWithTheStateAndTripOfTheStepsBefore)
{
    CodigoDoAplicativo codigo("A7Z");
    struct Tipo {
        const char* nome;
        int status;
        const char* corpo;
        int atrasoMs;
        const char* situacao;
    };
    // The status decides who is named in the log: 404 the client, 500 the server. A 200 whose body
    // is not an object, or a reply that never arrives in time, counts as unknown. The "{}" of the
    // time-out would be a readable reply, so only its delay makes that row fail.
    const Tipo tipos[] = {
        {"refused", 404, R"({"erro":"nao achei"})", 0, "Integração Pendente (Cliente)"},
        {"server error", 500, R"({"erro":"x"})", 0, "Integração Pendente (Servidor)"},
        {"not an object", 200, "[1]", 0, "ERRO DESCONHECIDO"},
        {"time-out", 200, "{}", 3000, "ERRO DESCONHECIDO"},
    };
    for (const auto& passo : kCadeiaEncontrada) {
        for (const auto& tipo : tipos) {
            SCOPED_TRACE(passo + " " + tipo.nome);
            CargaTrafegus carga(0);
            // Must stay well under the 3000 ms delay of the time-out row, and it also keeps these
            // runs short.
            carga.j.tempoLimite = std::chrono::milliseconds(300);
            carga.fake.Responde(passo, tipo.status, tipo.corpo, tipo.atrasoMs);
            carga.Pressiona("Envia");
            EXPECT_EQ(carga.fake.Recursos(), AteOPasso(passo.c_str())) << "no step after the failing one";
            // Only a failure of the confirmation comes after the insertion, so only then is the
            // trip's id 9876 stored and the state moved to 1. At earlier steps the state stays 0
            // and the trip is still "VG 9".
            const bool inserida = passo == "AtualizarViagem";
            EXPECT_EQ(carga.Estado(), inserida ? "1" : "0");
            // Only the trip's part is compared, because the ids after it depend on how far the
            // chain went. The blank in the prefix keeps a longer number from matching.
            EXPECT_EQ(carga.Ids().rfind(inserida ? "9876 " : "VG 9 ", 0), 0u) << carga.Ids();
            const Linhas logs = carga.w.Logs();
            // Stops the run here when there are no rows, since back() on an empty vector is
            // undefined.
            ASSERT_FALSE(logs.empty());
            EXPECT_EQ(logs.back().rfind(passo + "|", 0), 0u) << logs.back();
            // The closing 1 marks a pending integration, where a completed one ends in 0. The text
            // is searched for inside the row because the fields before it differ from step to
            // step.
            EXPECT_NE(logs.back().find("|" + std::string(tipo.situacao) + "|1"), std::string::npos) << logs.back();
        }
    }
}

// A registration that fails in any way leaves a row whose reply says what came back or why
// nothing did, and a red line with it after the step's text.
TEST(TrafegusEnvio, EveryWayARegistrationFailsLeavesARowAndALineThatSayWhy)
{
    CodigoDoAplicativo codigo("A7Z");
    const struct {
        const char* nome;
        int status;
        const char* corpo;
        int atrasoMs;
        // Only the start is fixed, since more of the body may follow, as after "<html>".
        const char* retorno;  // the start of the failure row's reply
    } tipos[] = {
        {"server error", 500, R"({"erro":"x"})", 0, R"({"erro":"x"})"},
        {"server error without a body", 500, "", 0, "A resposta (HTTP 500) veio vazia"},
        {"not JSON", 200, "<html>proxy</html>", 0, "A resposta (HTTP 200) não é um objeto JSON: <html>"},
        {"cut off", 200, R"({"codigo_)", 0, R"(A resposta (HTTP 200) não é um objeto JSON: {"codigo_)"},
        {"time-out", 200, "{}", 3000, "tempo esgotado após 0,3 s"},
    };
    // The helper's registration is not in this list; the next test covers it, where a missing id
    // lets the chain go on.
    const struct {
        const char* busca;
        const char* registro;
        const char* linha;
    } passos[] = {
        {"BuscarVeiculo", "EnviarVeiculo", "Atenção! Falha no Envio de Veículo - "},
        {"BuscarMotorista", "EnviarMotorista", "Atenção! Falha no Envio do Motorista - "},
        {"BuscarTransportador", "EnviarTransportador", "Atenção! Falha no Envio do Transportador - "},
    };
    for (const auto& passo : passos) {
        for (const auto& tipo : tipos) {
            SCOPED_TRACE(std::string(passo.registro) + " " + tipo.nome);
            CargaTrafegus carga(0);
            // The expected reply "tempo esgotado após 0,3 s" spells out these 300 ms, so the two
            // have to change together.
            carga.j.tempoLimite = std::chrono::milliseconds(300);
            // The empty look-up is what brings the chain to the registration under test.
            carga.fake.Responde(passo.busca, 200, "{}");
            carga.fake.Responde(passo.registro, tipo.status, tipo.corpo, tipo.atrasoMs);
            carga.Pressiona("Envia");
            EXPECT_EQ(carga.fake.Recursos().back(), passo.registro) << "no step after the failing one";
            // The highest id is the latest row, the one of the failure. A null reply is read as an
            // empty string, which cannot start with any of the expected texts and so fails the
            // check.
            const std::string retorno = carga.w.lib.host.Text(
                "SELECT IFNULL(JSON_RETORNO, '') FROM \"VORDA_MAT.INTEGRACAO_LOG\" ORDER BY ID_INTEGRACAO_LOG DESC "
                "LIMIT 1");
            EXPECT_EQ(retorno.rfind(tipo.retorno, 0), 0u) << retorno;
            // The line must be longer than the step's text: "Atenção! Falha no Envio de Veículo -
            // " with nothing after it gives no reason and does not count.
            bool disse = false;
            for (const auto& linha : carga.w.Textos())
                disse = disse || (linha.rfind(passo.linha, 0) == 0 && linha.size() > std::string(passo.linha).size());
            EXPECT_TRUE(disse) << carga.j.memoRetorno->Text();
        }
    }
}

// All these replies have status 200, so the absence of the id alone decides. It ends the chain for
// vehicle, driver, carrier and trip, but not for the helper.
TEST(TrafegusEnvio, ARegistrationOrInsertionWithoutItsNewIdStopsTheChainAndTheHelperOnesDoesNot)
{
    CodigoDoAplicativo codigo("A7Z");
    struct Caso {
        std::vector<Quebra> respostas;
        Linhas chamadas;
        // An error that is an object or a list is shown as JSON, as in Falha! ["cpf"], while a
        // plain string is shown without quotes, as in Falha! cpf. The insertion shows its
        // "mensagem" without the word Falha.
        const char* linha;   // the red line of the missing id
        const char* ultimo;  // the last log row
        const char* estado;
    };
    // The vehicle's row expects no log at all: its empty look-up logs nothing, and neither does
    // its registration without an id. The driver's and carrier's registrations do leave a pending
    // row.
    const Caso casos[] = {
        {{{"BuscarVeiculo", 200, "{}"}, {"EnviarVeiculo", 200, R"({"error":{"placa":"inválida"}})"}},
         {"BuscarVeiculo", "EnviarVeiculo"},
         R"(Falha! {"placa":"inválida"})",
         "",
         "0"},
        {{{"BuscarMotorista", 200, "{}"}, {"EnviarMotorista", 200, R"({"error":["cpf"]})"}},
         {"BuscarVeiculo", "BuscarMotorista", "EnviarMotorista"},
         R"(Falha! ["cpf"])",
         "EnviarMotorista|EnviarMotorista Romaneio: 70 INCLUSÃO|301|Integração Pendente (Falha)|1",
         "0"},
        // The helper not registered: two rows, and the chain goes on to the carrier.
        {{{"BuscarAjudante", 200, "{}"}, {"EnviarAjudante", 200, R"({"error":"cpf"})"}},
         {"BuscarVeiculo", "BuscarMotorista", "BuscarAjudante", "EnviarAjudante", "BuscarTransportador",
          "InserirViagem", "AtualizarViagem"},
         "Falha! cpf",
         "AtualizarViagem|Efetivando viagem INCLUSÃO|70|Integração Concluida|0",
         "2"},
        {{{"BuscarTransportador", 200, "{}"}, {"EnviarTransportador", 200, R"({"error":"cnpj"})"}},
         {"BuscarVeiculo", "BuscarMotorista", "BuscarAjudante", "BuscarTransportador", "EnviarTransportador"},
         "Falha! cnpj",
         "EnviarTransportador|EnviarTransportador Romaneio: 70 INCLUSÃO|12.000.111/0001-00|Integração Pendente "
         "(Falha)|1",
         "0"},
        {{{"InserirViagem", 200, R"({"mensagem":["placa sem rastreador"]})"}},
         AteOPasso("InserirViagem"),
         R"(["placa sem rastreador"])",
         "InserirViagem|InserirViagem Romaneio: 70 INCLUSÃO|70|Integração Pendente (Falha)|1",
         "0"},
    };
    for (const auto& c : casos) {
        // The last reply of each case belongs to the step without an id, so it names the case; the
        // one before it, if present, only makes the look-up come back empty.
        SCOPED_TRACE(c.respostas.back().recurso);
        CargaTrafegus carga(0);
        for (const auto& r : c.respostas) carga.fake.Responde(r.recurso, r.status, r.corpo);
        carga.Pressiona("Envia");
        EXPECT_EQ(carga.fake.Recursos(), c.chamadas);
        EXPECT_EQ(carga.Estado(), c.estado);
        bool mostrada = false;
        // Text, colour and flag must all match in one line; the right text in another colour is
        // not enough.
        for (const auto& linha : carga.w.Linhas())
            mostrada = mostrada || linha == LinhaDoLog{c.linha, ui::colors::Red, true};
        EXPECT_TRUE(mostrada) << carga.j.memoRetorno->Text();
        const Linhas logs = carga.w.Logs();
        // An empty log is read as "", which is what the vehicle's case expects, and back() is not
        // called on an empty vector.
        EXPECT_EQ(logs.empty() ? std::string() : logs.back(), c.ultimo);
    }
    // The helper's two rows: its reply's, then the missing id's.
    CargaTrafegus carga(0);
    // The helper's case runs again because the loop above sees only the last log row, and there
    // the chain went on to the confirmation.
    carga.fake.Responde("BuscarAjudante", 200, "{}");
    carga.fake.Responde("EnviarAjudante", 200, R"({"error":"cpf"})");
    carga.Pressiona("Envia");
    Linhas doAjudante;
    for (const auto& log : carga.w.Logs())
        if (log.rfind("EnviarAjudante|", 0) == 0) doAjudante.push_back(log);
    // The order matters: the 200 itself is logged as completed, then the missing id adds the
    // pending row.
    EXPECT_EQ(doAjudante,
              (Linhas{"EnviarAjudante|EnviarAjudante Romaneio: 70 INCLUSÃO|302|Integração Concluida|0",
                      "EnviarAjudante|EnviarAjudante Romaneio: 70 INCLUSÃO|302|Integração Pendente (Falha)|1"}));
}

// Two places of delivery (the order's delivery place, with a street of 55 characters, and the
// client's own address), a transport document covering both invoices, the origin at the company.
TEST(TrafegusEnvio, TheTripBodyCarriesTheLoadsPlacesDocumentsAndDatesAsTrafegusReadsThem)
{
    CodigoDoAplicativo codigo("A7Z");
    // In this POSIX form the number counts hours west of UTC, so 3 gives the "-03:00" at the end
    // of the trip's dates whatever the machine's own zone is.
    test::ZonaHoraria zona("<-03>3");
    CargaTrafegus carga(0);
    // The values are chosen to show each conversion: accents, blanks around street and number,
    // dots in the postal code, and coordinates with too many decimals. Client 500 has the
    // company's own CGC and carries the coordinates expected for the origin.
    carga.w.lib.host.Exec(R"(
UPDATE "VORDA_FIS.EMPRESA" SET NOME_FANTASIA = 'Cinco Alimentos', CGC = '55.666.777/0001-24', ENDERECO = 'Rua das Indústrias',
  NUMERO = '10', BAIRRO = 'Setor Industrial', CIDADE = 'Goiânia', UF = 'GO', CEP = '74.000-000' WHERE CODIGO_EMPRESA = 5;
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, LATITUDE, LONGITUDE) VALUES (500, 'Cinco Alimentos', '55.666.777/0001-24', '-16.6869', '-49.2648');
INSERT INTO "VORDA_FIN.CIDADE" (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'Goiânia', 'GO', 5208707), (2, 'Anápolis', 'GO', 5201108);
UPDATE "VORDA_FIN.CLIENTE" SET NOME_FANTAZIA = 'AÇOUGUE SÃO JOÃO E FILHOS DO CERRADO', CGC = '01.234.567/0001-89', ENDERECO = ' Rua 9 ',
  NUMERO = ' 120 ', CEP = '74.230-010', ID_CIDADE = 1 WHERE CODIGO_CLIENTE = 101;
UPDATE "VORDA_FIN.LOCAL_ENTREGA" SET ENDERECO = 'Avenida Presidente Juscelino Kubitschek de Oliveira Sul', NUMERO = '1500',
  CEP = '75.000-100', LATITUDE = '-16.32856789012', LONGITUDE = '-48.9530123456' WHERE SEQUENCIAL_LOCAL_ENTREGA = 9;
UPDATE "VORDA_VEN.ROMANEIO" SET POLYLINE_ROTEIRIZADOR = 'h~lmBn{wkH' WHERE SEQUENCIAL_ROMANEIO = 70;
UPDATE "VORDA_FIS.CTE" SET VALOR_PRESTACAO_SERVICO_TOTAL = 150 WHERE ID_CTE = 41;
INSERT INTO "VORDA_FIS.CTE_VIAGEM_PEDIDO" (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, SEQUENCIAL_NOTA_SAIDA) VALUES (63, 51, 901);
)");
    // The rows changed after the load was set up, so the window is hidden and shown again to work
    // on the new data.
    carga.j.Hide();
    carga.j.Show();
    carga.Pressiona("Envia");
    std::string corpo;
    for (const auto& chamada : carga.fake.Chamadas())
        if (chamada.recurso == "InserirViagem") corpo = chamada.corpo;
    ASSERT_FALSE(corpo.empty()) << carga.j.memoRetorno->Text();
    // Checked on the raw text, because the comparison of parsed values at the end ignores white
    // space.
    EXPECT_NE(corpo.find("\n  "), std::string::npos) << "indented";
    // The documents' values go as the host writes them, with its decimal comma.
    const auto conhecimento = R"({"vlco_numero": "3001", "vlco_valor": "150", "notas_fiscais": [
          {"vnfi_numero": "1501", "vnfi_pedido": "7001", "vnfi_valor": "100,5"},
          {"vnfi_numero": "1502", "vnfi_pedido": "7002", "vnfi_valor": "200"}]})";
    // In the places, names lose their accents and stop at 30 characters, the long street stops at
    // 45 before ",1500", and -16.32856789012 is cut, not rounded, to -16.328567. Postal codes keep
    // digits only, but the origin's keeps its punctuation. The destination repeats the first place
    // with the full street and no number. The load's value is 100.5 + 200 = 300.5, with a decimal
    // point unlike the invoices.
    const std::string esperado = std::string(R"({"viagem": [{
      "viag_codigo_externo": "70", "viag_ttra_codigo": "2", "viag_pgpg_codigo": "PGR-9",
      "documento_transportador": "12.000.111/0001-00", "cnpj_emba": "55.666.777/0001-24", "viag_valor_carga": "300.5",
      "veiculos": [{"placa": "ABC 1D23"}], "motoristas": [{"cpf_moto": "111.222.333-44"}],
      "viag_previsao_inicio": "2025-12-09T12:10:00.000-03:00", "viag_previsao_fim": "2025-12-10T12:00:00.000-03:00",
      "coordenadas": "h~lmBn{wkH",
      "origem": {"vloc_descricao": "Cinco Alimentos", "logradouro": "Rua das Indústrias", "complemento": "",
        "cep": "74.000-000", "numero": "10", "bairro": "Setor Industrial", "cida_descricao_ibge": "Goiânia",
        "sigla_estado": "GO", "pais": "", "refe_latitude": "-16.6869", "refe_longitude": "-49.2648"},
      "locais": [
        {"vloc_descricao": "ACOUGUE SAO JOAO E FILHOS DO C",
         "logradouro": "Avenida Presidente Juscelino Kubitschek de Ol,1500", "complemento": "", "cep": "75000100",
         "numero": "1500", "bairro": "Centro", "cida_descricao_ibge": "5201108", "sigla_estado": "GO", "pais": "",
         "refe_latitude": "-16.328567", "refe_longitude": "-48.953012", "conhecimentos": [)") +
                                 conhecimento + R"(]},
        {"vloc_descricao": "ACOUGUE SAO JOAO E FILHOS DO C", "logradouro": "Rua 9,120", "complemento": "",
         "cep": "74230010", "numero": " 120 ", "bairro": "Setor Bueno", "cida_descricao_ibge": "5208707",
         "sigla_estado": "GO", "pais": "", "refe_latitude": "-16.7", "refe_longitude": "-49.27",
         "conhecimentos": [)" + conhecimento +
                                 R"(]}],
      "destino": {"vloc_descricao": "ACOUGUE SAO JOAO E FILHOS DO C",
        "logradouro": "Avenida Presidente Juscelino Kubitschek de Oliveira Sul", "complemento": "", "cep": "75000100",
        "numero": "1500", "bairro": "Centro", "cida_descricao_ibge": "5201108", "sigla_estado": "GO", "pais": "",
        "refe_latitude": "-16.328567", "refe_longitude": "-48.953012", "conhecimentos": [)" +
                                 conhecimento + R"(]}}]})";
    EXPECT_EQ(net::Json::parse(corpo), net::Json::parse(esperado)) << corpo;
}

// A load without shipped invoices has no trip header: the trip is one empty object.
TEST(TrafegusEnvio, ALoadWithoutInvoicesSendsOneEmptyTrip)
{
    CodigoDoAplicativo codigo("A7Z");
    CargaTrafegus carga(0);
    carga.w.lib.host.Exec("DELETE FROM \"VORDA_MAT.NOTA_SAIDA\"");
    // The carrier has to count as found here; an empty object would send the chain to its
    // registration, as in the first test.
    carga.fake.Responde("BuscarTransportador", 200, R"({"codigo":4})");
    carga.Pressiona("Envia");
    std::string corpo;
    for (const auto& chamada : carga.fake.Chamadas())
        if (chamada.recurso == "InserirViagem") corpo = chamada.corpo;
    // The list still holds one element: an empty trip is sent, not an empty list.
    EXPECT_EQ(net::Json::parse(corpo), net::Json::parse(R"({"viagem":[{}]})"));
    // The carrier's look-up has no document to append.
    for (const auto& chamada : carga.fake.Chamadas()) {
        if (chamada.recurso == "BuscarTransportador") {
            EXPECT_EQ(chamada.alvo, "/transportador/");
        }
    }
}

// The updates of a registered helper, driver and vehicle: only a 200 stores the id Trafegus
// answers and logs the update; any other status is silent.
TEST(TrafegusEnvio, AnUpdateStoresTheAnsweredIdOnlyOnA200)
{
    CodigoDoAplicativo codigo("A7Z");
    using Operacao = bool (monitoramento::TF_IntegracaoMonitoramentoViagens::*)(double, const std::string&);
    struct Caso {
        const char* recurso;
        Operacao operacao;
        // Helper and vehicle are addressed by CPF and plate, the driver by the stored Trafegus id
        // D-1.
        const char* alvo;
        const char* corpo;
        // Before the update the ids read "VG 9 - D-1,-". Each operation may change its own place
        // only: the driver's turns D-1 into 59 and leaves the helper's dash.
        const char* ids;  // after a 200
        const char* log;
    };
    const Caso casos[] = {
        {"AtualizarAjudante", &monitoramento::TF_IntegracaoMonitoramentoViagens::AtualizarAjudante,
         "/ajudante/555.666.777-88", R"({"cpf_ajudante":"555.666.777-88","nome":"Ana Ajudante"})", "VG 9 - D-1,60",
         "AtualizarAjudante|70 ALTERAÇÃO|302|Integração Concluida|0"},
        {"AtualizarMotorista", &monitoramento::TF_IntegracaoMonitoramentoViagens::AtualizarMotorista, "/motorista/D-1",
         R"({"cpf_motorista":"111.222.333-44","nome":"José Motorista"})", "VG 9 - 59,-",
         "AtualizarMotorista|70 ALTERAÇÃO|301|Integração Concluida|0"},
        {"AtualizarVeiculo", &monitoramento::TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo, "/veiculo/ABC1D23",
         R"({"placa":"ABC1D23","tipo_veiculo":"7"})", "VG 9 812 D-1,-",
         "AtualizarVeiculo|ABC1D23 ALTERAÇÃO|70|Integração Concluida|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recurso);
        for (const int status : {200, 201}) {
            CargaTrafegus carga(2);
            // Gives the driver an id to be addressed by, which also shows that the other two
            // updates leave it alone.
            carga.w.lib.host.Exec(
                "UPDATE \"VORDA_RH.FUNCIONARIO\" SET ID_MOTORISTA_TRAFEGUS = 'D-1' WHERE ID_FUNCIONARIO = 1");
            carga.j.Hide();
            carga.j.Show();
            // The 201 carries ids as well, so a stored 1 would show that the body was used without
            // regard to the status.
            if (status != 200) carga.fake.Responde(c.recurso, status, R"({"codigo":1,"codigo_embarcador":1})");
            // The operation is called directly and not through Envia, so the authentication is
            // done here first. It leaves no call in the fake, as the count of one below requires.
            ASSERT_TRUE(carga.j.Autenticacao(1, "Authenticate"));
            // The result is true for the 201 too, so it does not tell whether an id was stored.
            // The parentheses around the member access are needed, since a call binds tighter than
            // .*.
            EXPECT_TRUE((carga.j.*c.operacao)(1, c.recurso));
            ASSERT_EQ(carga.fake.Chamadas().size(), 1u);
            EXPECT_EQ(carga.fake.Chamadas()[0].metodo, "PUT");
            EXPECT_EQ(carga.fake.Chamadas()[0].alvo, c.alvo);
            EXPECT_EQ(carga.fake.Chamadas()[0].corpo, c.corpo);
            EXPECT_EQ(carga.fake.Chamadas()[0].aplicativo, "A7Z");
            EXPECT_EQ(carga.Ids(), status == 200 ? c.ids : "VG 9 - D-1,-");
            EXPECT_EQ(carga.w.Logs(), status == 200 ? Linhas{c.log} : Linhas{});
        }
    }
}

// The user drives the window opened on a Trafegus load: Envia, Resolve (the trip confirmed
// already: nothing beyond the checks), Cancela answered No, then Yes.
TEST(TrafegusEnvio, AUserSendsResolvesAndCancelsTheTrip)
{
    CodigoDoAplicativo codigo("A7Z");
    CargaTrafegus carga(0);
    ui::ScriptedUser& user = carga.w.user;
    Linhas estados;
    // Runs inside the window's modal loop, after each click, so it notes the state between one
    // action and the next.
    auto anota = [&](ui::Form&) { estados.push_back(carga.Estado()); };
    carga.j.pnlRomaneio->SetVisible(true);
    carga.j.pnlOperacoes->SetVisible(true);
    // ShowModal opens the window itself, so it must not be visible already.
    carga.j.Hide();
    user.Click("btn_Envia").Do("state", anota);
    user.Click("btnCorrige").Do("state", anota);
    // The answer is queued ahead of the click that opens the box. The No must leave the state at
    // 2.
    user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrNo).Click("btnCancela").Do("state", anota);
    user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrYes).Click("btnCancela").Do("state", anota);
    // The whole script is queued before ShowModal, which returns only once the window closes;
    // without this step it would have no end.
    user.CloseForm();
    carga.j.ShowModal();
    user.Verify();
    EXPECT_EQ(estados, (Linhas{"2", "2", "2", "3"}));
    // The chain plus one cancellation proves that neither Resolve nor the refused cancellation
    // called Trafegus.
    Linhas esperadas = kCadeiaEncontrada;
    esperadas.push_back("cancelarViagem");
    EXPECT_EQ(carga.fake.Recursos(), esperadas);
    EXPECT_EQ(carga.w.Linhas().back(), (LinhaDoLog{"Viagem Cancelada com sucesso!", ui::colors::Green, true}));
}

}  // namespace
}  // namespace vorda::test
