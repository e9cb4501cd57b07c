// The monitoring window: its show, its log lines, the integration log and the provider sign-in,
// against a fake Ravex on the loopback address and a host database file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitoramento/JanelaMonitoramento.h"
#include "monitoramento/LogIntegracao.h"
#include "platform/text/DateTime.h"

namespace vorda::test {
namespace {

using monitoramento::getCamposJsonString;
using Linhas = std::vector<std::string>;

constexpr double kAgora = 46000.5;  // 9 Dec 2025 12:00:00
// Times are counted in days, so a minute is 1/1440 and a second 1/86400. Adding multiples of them
// to kAgora moves the window's clock.
constexpr double kMinuto = 1.0 / 1440;
constexpr double kSegundo = 1.0 / 86400;

// Each range is tried at both of its ends and just outside: 200 to 299 is done, 300 to 414 is
// pending at the client, 500 to 511 at the server, and 999 stands alone for a local failure. The
// resolve flag is 0 in the first range and 1 elsewhere.
TEST(LogIntegracao, SituationAndResolveFollowTheStatusBoundaries)
{
    struct Caso {
        int status;
        const char* situacao;
        int resolve;
    };
    const Caso casos[] = {
        {199, "ERRO DESCONHECIDO", 1},
        {200, "Integração Concluida", 0},
        {299, "Integração Concluida", 0},
        {300, "Integração Pendente (Cliente)", 1},
        {414, "Integração Pendente (Cliente)", 1},
        {415, "ERRO DESCONHECIDO", 1},
        {499, "ERRO DESCONHECIDO", 1},
        {500, "Integração Pendente (Servidor)", 1},
        {511, "Integração Pendente (Servidor)", 1},
        {512, "ERRO DESCONHECIDO", 1},
        {999, "Integração Pendente (Falha)", 1},
        {1000, "ERRO DESCONHECIDO", 1},
    };
    // Two separate functions read the same status. Taking both expectations from one row keeps a
    // log entry from being called concluded while it still asks to be resolved.
    for (const auto& c : casos) {
        EXPECT_EQ(monitoramento::SituacaoDoStatus(c.status), c.situacao) << c.status;
        EXPECT_EQ(monitoramento::ResolveIntegracao(c.status), c.resolve) << c.status;
    }
    // The operation number picks the suffix: 0 gives INCLUSÃO, 2 CONSULTA, 4 PATCH. An empty text
    // gives the suffix alone, without a leading blank.
    EXPECT_EQ(monitoramento::IdentificadorDoLog("Confirmação de Envio do Grupo de Referência Concluído", 0),
              "Confirmação de Envio do Grupo de Referência Concluído INCLUSÃO");
    EXPECT_EQ(monitoramento::IdentificadorDoLog("", 2), "CONSULTA");
    EXPECT_EQ(monitoramento::IdentificadorDoLog("x", 4), "x PATCH");
}

TEST(LogIntegracao, TheReplyIsCutAt2000CharactersNeverInsideOne)
{
    const std::string ascii(2001, 'a');
    EXPECT_EQ(monitoramento::CortaParaColuna(ascii), std::string(2000, 'a'));
    // 1999 letters, then "ção": the cut keeps "ç" whole and drops "ão".
    const std::string acentos = std::string(1999, 'x') + "ção";
    // The limit counts characters, not bytes: "ç" is the 2000th character but takes two bytes in
    // UTF-8, so the result is 2001 bytes long. A cut by bytes would split it.
    EXPECT_EQ(monitoramento::CortaParaColuna(acentos), std::string(1999, 'x') + "ç");
}

TEST(LogIntegracao, StatusChecksOfThePerLoadCalls)
{
    struct Caso {
        int status;
        const char* mensagem;
    };
    // The check throws from 400 to 499. 400 and 404 share one message, 401 and 403 have their own
    // and the rest get the short one. 500 passes here, so a server error has to be noticed by
    // other means.
    const Caso casos[] = {{200, nullptr},
                          {399, nullptr},
                          {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
                          {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
                          {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
                          {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
                          {402, "Falha de Comunicação"},
                          {405, "Falha de Comunicação"},
                          {499, "Falha de Comunicação"},
                          {500, nullptr}};
    for (const auto& c : casos) {
        // A null message stands for a status that must not throw.
        if (!c.mensagem) {
            EXPECT_NO_THROW(monitoramento::VerificarStatusHTTP(c.status)) << c.status;
            continue;
        }
        try {
            monitoramento::VerificarStatusHTTP(c.status);
            // Reached when nothing was thrown; without it a status that wrongly passes would go
            // unnoticed.
            ADD_FAILURE() << c.status << " passed";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
}

// The search goes down in document order and returns the first match that is not empty, so in the
// first case the nested 7 wins over the later 3. Names compare without case, accents or
// surrounding blanks.
TEST(LogIntegracao, JsonMemberSearch)
{
    struct Caso {
        const char* json;
        const char* nome;
        const char* valor;
    };
    // An array of objects is searched from its first element, but an empty array ends the search,
    // so the success that follows items is not found. A root array, a null and a text that is not
    // JSON all give an empty result instead of an error.
    const Caso casos[] = {
        {R"({"data":{"id":7},"id":3})", "id", "7"},
        {R"({"items":[],"success":true})", "success", ""},
        {R"({"Success":true})", "success", "true"},
        {R"({"nome":"São"})", "nome", "São"},        // the value stays as it came
        {R"({"Descrição":"x"})", "descricao", "x"},  // names compare without accents
        {R"({" id ":12.5})", "id", "12.5"},
        {R"({"data":[{"id":"A"},{"id":"B"}]})", "id", "A"},
        {R"({"data":[1,2],"id":4})", "id", ""},   // an array of scalars ends the search
        {R"({"a":"","b":{"a":"x"}})", "a", "x"},  // an empty match does not end it
        {R"({"data":{"x":1}})", "data", ""},      // objects are never a match
        {R"([{"id":1}])", "id", ""},
        {"não é json", "id", ""},
        {R"({"id":null})", "id", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(getCamposJsonString(c.json, c.nome), c.valor) << c.json << " " << c.nome;
}

TEST(LogIntegracao, TheRegistryDateFormRoundTrips)
{
    // Whole seconds, because the text form has no smaller unit; with milliseconds the value read
    // back would not be equal.
    const double instante = text::EncodeDateTime({2025, 12, 9, 7, 5, 3, 0});
    EXPECT_EQ(monitoramento::TextoDataHora(instante), "09/12/2025 07:05:03");
    EXPECT_EQ(monitoramento::LeDataHora("09/12/2025 07:05:03"), instante);
    // Three ways to get no value: an empty text, a day that the month does not have, and a date
    // without its time.
    EXPECT_FALSE(monitoramento::LeDataHora(""));
    EXPECT_FALSE(monitoramento::LeDataHora("31/02/2025 00:00:00"));
    EXPECT_FALSE(monitoramento::LeDataHora("09/12/2025"));
    // The hour stays 07:05:03 although the text ends in Z: the local time is written as it is,
    // without a shift to UTC.
    EXPECT_EQ(monitoramento::DataIso(instante), "2025-12-09T07:05:03.000Z");
}

// The window starts with its clock at kAgora, and a test moves it through w.relogio, so token ages
// and log times are exact. The fake service is declared first because the window object takes it.
class Janela : public ::testing::Test {
protected:
    RavexFalso ravex;
    JanelaMonitoramento w{ravex, kAgora};
    monitoramento::TF_IntegracaoMonitoramentoViagens& j = *w.janela;

    std::string Token() const { return w.lib.host.Text("SELECT TOKEN FROM \"VORDA_MAT.INTEGRACAO_API\""); }
    // The text of a resource's last stamp. For Authenticate it is the moment from which the
    // token's age is counted.
    std::string Ponteiro(const char* recurso) const
    {
        return w.lib.host.Text(
            std::string("SELECT PONTEIRO_INTEGRACAO FROM \"VORDA_MAT.INTEGRACAO_RECURSO\" WHERE NOME_RECURSO = '") +
            recurso + "'");
    }
    // Plants a token of known age. Both rows are needed: a token without a start time counts as
    // expired whatever its age.
    void TokenGuardado(double inicio) const
    {
        w.lib.host.Exec("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET TOKEN = 'antigo'");
        w.lib.host.Exec("UPDATE \"VORDA_MAT.INTEGRACAO_RECURSO\" SET PONTEIRO_INTEGRACAO = '" +
                        monitoramento::TextoDataHora(inicio) + "' WHERE NOME_RECURSO = 'Authenticate'");
    }
    // Clears the failure flag first, because a flag left by an earlier call would abort the
    // sign-in before it starts.
    bool Autentica()
    {
        j.vErro = false;
        return j.Autenticacao(j.vIdApi, "Authenticate");
    }
};

TEST_F(Janela, ShowTakesTheProviderFromTheCompanysMonitoringLayout)
{
    // Besides the caption, the layout decides the API and which panels and buttons are visible.
    EXPECT_EQ(j.Caption(), "Integração Monioramento de Viagem - Ravex");
    EXPECT_EQ(j.vIdApi, 1);
    EXPECT_FALSE(j.pnlRomaneio->Visible());
    EXPECT_FALSE(j.pnlOperacoes->Visible());
    EXPECT_EQ(j.btnEnviaPedidos->Caption(), "Envia Pedidos");
    EXPECT_FALSE(j.btnEnviaPedidos->Visible());
    EXPECT_TRUE(j.btn_Envia->Visible());

    // X without an API: still " - Ravex", API 0; R: the design caption.
    w.lib.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET ID_API_RAVEX = NULL");
    // The parameters are read while the window shows, so the change has no effect until it is
    // shown again.
    j.Hide();
    j.Show();
    EXPECT_EQ(j.vIdApi, 0);
    EXPECT_EQ(j.Caption(), "Integração Monioramento de Viagem - Ravex");
    // A second window is needed for the design caption, since the first one already carries the
    // provider's name.
    auto outra = ui::Create<monitoramento::TF_IntegracaoMonitoramentoViagens>(&frame_roteirizacao::Application());
    w.lib.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_INTEGRACAO = 'R'");
    // Set before Show, which looks up the parameters of this company.
    outra->vCodigoEmpresa = 5;
    outra->Show();
    EXPECT_EQ(outra->Caption(), "Integração Monioramento de Viagem");
    EXPECT_EQ(outra->vIdApi, 0);
    // This window was created outside the fixture, so the test has to free it itself.
    ui::Free(outra);
}

TEST_F(Janela, BlackLinesArePlainAndColouredOnesBold)
{
    j.exibirLog("progresso", ui::colors::Black);
    j.exibirLog("sucesso", ui::colors::Green);
    j.exibirLog("falha", ui::colors::Red);
    // The caller passes just the colour; the bold flag follows from it.
    EXPECT_EQ(w.Linhas(), (std::vector<LinhaDoLog>{{"progresso", ui::colors::Black, false},
                                                   {"sucesso", ui::colors::Green, true},
                                                   {"falha", ui::colors::Red, true}}));
}

TEST_F(Janela, ARavexTokenIsAskedWithThePasswordGrantStoredAndReusedForExactly120Minutes)
{
    ASSERT_TRUE(Autentica());
    // ASSERT because the next line takes the first call.
    ASSERT_EQ(ravex.Recursos(), Linhas{"Authenticate"});
    const auto pedido = ravex.Chamadas()[0];
    // The body is a form, so the # of the password travels as %23; sent bare it would not be
    // encoded form data.
    EXPECT_EQ(pedido.corpo, "password=Canario%23Senha-7731&username=vorda&grant_type=password");
    EXPECT_EQ(Token(), kTokenCanario);
    // The stamp is the clock's time at the sign-in, and the 120 minutes below are counted from it.
    EXPECT_EQ(Ponteiro("Authenticate"), "09/12/2025 12:00:00");
    // The columns are resource, identifier, key, situation and resolve flag. The token request is
    // logged like any other call, with 0 for nothing left to resolve.
    EXPECT_EQ(w.Logs(), Linhas{"Authenticate|Atualização Token INCLUSÃO|0|Integração Concluida|0"});
    EXPECT_EQ(w.Textos(), Linhas{"Executando Autenticação"});

    // A call afterwards carries the token.
    ravex.Esquece();
    j.vSequencialTipoCliente = 1;
    w.lib.host.Exec("INSERT INTO \"VORDA_FIN.TIPO_CLIENTE\" (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES (1, 'Varejo')");
    // The customer type is inserted before the queries open, so they can find it.
    j.openQuerys("EnviaPedidoRavex");
    EXPECT_TRUE(j.enviarGrupoReferencia(1, "enviarGrupoReferencia"));
    EXPECT_EQ(ravex.Chamadas().at(0).autorizacao, std::string("Bearer ") + kTokenCanario);

    ravex.Esquece();
    // 120 minutes are 1/12 of a day, which has no exact binary form. A bare comparison of day
    // numbers could fall on either side of the limit, so this case guards the way the age is
    // compared.
    w.relogio = kAgora + 120 * kMinuto;
    ASSERT_TRUE(Autentica());
    EXPECT_TRUE(ravex.Chamadas().empty()) << "reused at exactly 120 minutes";
    // The reused token must also reach the field that the later calls take it from.
    EXPECT_EQ(j.accessToken, kTokenCanario);

    // The limit itself is still valid and the first second beyond it is not.
    w.relogio = kAgora + 120 * kMinuto + kSegundo;
    ASSERT_TRUE(Autentica());
    EXPECT_EQ(ravex.Recursos(), Linhas{"Authenticate"}) << "asked again one second later";
}

TEST_F(Janela, AStoredTokenWithoutStartTimeCountsAsExpired)
{
    // Written directly instead of through TokenGuardado, which would also store the start time.
    w.lib.host.Exec("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET TOKEN = 'antigo'");
    ASSERT_TRUE(Autentica());
    EXPECT_EQ(ravex.Recursos(), Linhas{"Authenticate"});
    // The stored token is replaced, not merely passed over.
    EXPECT_EQ(Token(), kTokenCanario);
}

TEST_F(Janela, ARefusedTokenRequestStoresNothingStampsNothingAndNeverShowsItsSecrets)
{
    struct Caso {
        int status;
        const char* corpo;
    };
    // A 401 that still carries a token member, a 500, a reply that is not JSON and a 200 without token.
    const Caso casos[] = {{401, R"({"error":"invalid_grant","access_token":"tok-CANARIO-9f3e1b"})"},
                          {500, R"({"message":"password Canario#Senha-7731 rejected"})"},
                          {200, "<html>proxy</html>"},
                          {200, R"({"token_type":"bearer"})"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corpo);
        // 180 minutes old and so past the 120: the sign-in has to ask, and the old values are
        // there to show whether a refusal overwrites them.
        TokenGuardado(kAgora - 3 * 60 * kMinuto);
        // Log and memo are emptied for each case, so the checks below see one row and two lines of
        // this case alone.
        w.lib.host.Exec("DELETE FROM \"VORDA_MAT.INTEGRACAO_LOG\"");
        j.memoRetorno->SetText("");
        ravex.Responde("Authenticate", c.status, c.corpo);
        EXPECT_FALSE(Autentica());
        EXPECT_TRUE(j.vErro);
        // Token and start time must both stay. A new stamp on the old token would make an expired
        // token look fresh for another two hours.
        EXPECT_EQ(Token(), "antigo");
        EXPECT_EQ(Ponteiro("Authenticate"), monitoramento::TextoDataHora(kAgora - 3 * 60 * kMinuto));
        EXPECT_EQ(j.vIdentificador, "Validação Token Pendente");
        EXPECT_EQ(j.vRecurso, "Authenticate");
        // Logged as the local failure whatever the reply's own status was, the two cases with 200
        // included: a reply without a usable token is a failure.
        EXPECT_EQ(w.Logs(), Linhas{"Authenticate|Atualização Token Falha INCLUSÃO|0|Integração Pendente (Falha)|1"});
        // The first line announces the sign-in and the second is the red one with the error.
        ASSERT_EQ(w.Linhas().size(), 2u);
        EXPECT_EQ(w.Linhas()[1].cor, ui::colors::Red);
        EXPECT_EQ(w.Linhas()[1].texto.rfind("Erro ao executar ", 0), 0u);
        // Gathers the places where a secret could surface: the log table, the memo and the two
        // JSON fields of the window. Two of the replies carry a secret themselves, so hiding it in
        // the request alone would not be enough.
        std::string visto = w.TodoOLog() + j.memoRetorno->Text() + j.vJsonEnvio + j.vJsonRetorno;
        EXPECT_EQ(visto.find(kSenhaCanario), std::string::npos) << visto;
        EXPECT_EQ(visto.find(kTokenCanario), std::string::npos) << visto;
    }
}

// The token of a sign-in goes on the calls after it, never on the next token request.
TEST_F(Janela, ASecondSignInAsksForItsTokenWithoutTheFirstOnesAuthorization)
{
    ASSERT_TRUE(Autentica());
    // One minute past the limit, so the second sign-in cannot reuse the stored token.
    w.relogio = kAgora + 121 * kMinuto;
    // Forgets the first request, so that index 0 below is the second one.
    ravex.Esquece();
    ASSERT_TRUE(Autentica());
    ASSERT_EQ(ravex.Recursos(), Linhas{"Authenticate"});
    // The window still holds the first token at this point, so an empty header shows that the
    // token request leaves it out on purpose.
    EXPECT_EQ(ravex.Chamadas().at(0).autorizacao, "");
}

// A sign-in that fails says why: the reply when one came, else the reason the request got none.
TEST_F(Janela, AFailedSignInsLineTellsARefusedConnectionAnUnknownHostAndARefusalApart)
{
    // The expected line is just a beginning, because the address or further detail may follow it.
    struct Caso {
        std::string url;  // of the API
        int status;       // of the fake's reply
        const char* linha;
    };
    // Nothing listens on this port, so the connection is refused at once without leaving the
    // machine.
    const std::string recusa = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort());
    const Caso casos[] = {
        {recusa, 200, "Erro ao executar conexão recusada pelo servidor ("},
        {"http://api-ravex.invalid", 200, "Erro ao executar nome do servidor não encontrado (http://api-ravex.invalid"},
        {ravex.servidor.Url(), 401, "Erro ao executar {\"error\":\"invalid_grant\",\"password\":\"****\"}"},
    };
    std::vector<std::string> linhas;
    // The fake's reply is prepared in each round but reached in the last one alone; the first two
    // addresses fail before any reply exists.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.url);
        w.lib.host.Exec("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET URL = '" + c.url + "'");
        ravex.Responde("Authenticate", c.status,
                       std::string(R"({"error":"invalid_grant","password":")") + kSenhaCanario + R"("})");
        j.memoRetorno->SetText("");
        EXPECT_FALSE(Autentica());
        ASSERT_EQ(w.Linhas().size(), 2u);
        const std::string linha = w.Linhas()[1].texto;
        // A search that may match at position 0 alone, which makes it a test of the beginning of
        // the line.
        EXPECT_EQ(linha.rfind(c.linha, 0), 0u) << linha;
        // The last reply repeats the password, and the line shows it as asterisks while keeping
        // the rest of the reply readable.
        EXPECT_EQ(linha.find(kSenhaCanario), std::string::npos) << linha;
        EXPECT_EQ(linha.find(kTokenCanario), std::string::npos) << linha;
        linhas.push_back(linha);
    }
    EXPECT_NE(linhas[0], linhas[1]);
    EXPECT_NE(linhas[1], linhas[2]);
    // The log table was not emptied between the rounds, so this covers the rows of all three; the
    // memo holds the last one.
    const std::string visto = w.TodoOLog() + j.memoRetorno->Text();
    EXPECT_EQ(visto.find(kSenhaCanario), std::string::npos) << visto;
}

TEST_F(Janela, APathFindSignInSendsItsJsonLoginAsksAgainAfterAFailureAndMasksThePassword)
{
    // The domain is stored with blanks around it and must arrive as op-7 in the operation code.
    w.lib.host.Exec(
        "UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_INTEGRACAO = 'P', ID_API_CARGA_PATHFIND = 1;"
        "UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET DOMINIO = ' op-7 '");
    // Shown again so that the window takes up the PathFind layout and its API.
    j.Hide();
    j.Show();
    ASSERT_EQ(j.vIdApi, 1);
    // The error reply repeats the password inside a free text, not as the value of a member, so
    // masking by member name would miss it.
    ravex.Responde("Authenticate", 500, std::string(R"({"message":"uuid )") + kSenhaCanario + R"( rejected"})");
    EXPECT_FALSE(Autentica());
    // The request itself carries the real password; the masking applies to what is logged and
    // shown, checked further down.
    EXPECT_EQ(ravex.Chamadas().at(0).corpo,
              std::string(R"({"operationCode":"op-7","userCode":"vorda","uuid":")") + kSenhaCanario + R"("})");
    // Here the field keeps the status of the reply.
    EXPECT_EQ(j.vStatusCode, 500);

    // Nothing was stored: the next sign-in asks again, and PathFind's token is the member "token".
    ravex.Esquece();
    ravex.Responde("Authenticate", 200, std::string(R"({"token":")") + kTokenCanario + R"("})");
    EXPECT_TRUE(Autentica());
    EXPECT_EQ(ravex.Recursos(), Linhas{"Authenticate"});
    EXPECT_EQ(Token(), kTokenCanario);
    // Two rows joined by #, one for the failed and one for the successful sign-in, both with the
    // password masked.
    EXPECT_EQ(w.lib.host.Text("SELECT GROUP_CONCAT(JSON_ENVIO, '#') FROM \"VORDA_MAT.INTEGRACAO_LOG\""),
              R"({"operationCode":"op-7","userCode":"vorda","uuid":"****"}#)"
              R"({"operationCode":"op-7","userCode":"vorda","uuid":"****"})");
    const std::string visto = w.TodoOLog() + j.memoRetorno->Text() + j.vJsonEnvio;
    EXPECT_EQ(visto.find(kSenhaCanario), std::string::npos) << visto;
    EXPECT_EQ(visto.find(kTokenCanario), std::string::npos) << visto;
}

TEST_F(Janela, AFlaggedFailureAbortsTheNextSignInOfTheSameWindow)
{
    // Leaves the lower-case name as the only registration, so the last check can pass only through
    // it.
    w.lib.host.Exec(
        "UPDATE \"VORDA_MAT.INTEGRACAO_RECURSO\" SET NOME_RECURSO = 'authenticate' WHERE NOME_RECURSO = "
        "'Authenticate'");
    // Set by hand and followed by a direct call, because Autentica would clear the flag.
    j.vErro = true;
    EXPECT_THROW(j.Autenticacao(1, "Authenticate"), app::EAbort);
    // The abort comes before the request, so the service sees nothing.
    EXPECT_TRUE(ravex.Chamadas().empty());
    // The lower-case registration is accepted.
    EXPECT_TRUE(Autentica());
}

TEST_F(Janela, MissingLoginOrResourceIsRefusedBeforeAnyCall)
{
    // Without a password there is nothing to send: the method fills the report fields, writes a
    // line and aborts.
    w.lib.host.Exec("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET SENHA = NULL");
    EXPECT_THROW(Autentica(), app::EAbort);
    EXPECT_EQ(j.vIdentificador, "Autenticação Pendente");
    EXPECT_EQ(j.vStatusCode, 999);
    EXPECT_EQ(w.Textos().back(), "Atenção, recurso login não parametrizado no Console de Integração");
    EXPECT_TRUE(ravex.Chamadas().empty());
    // The abort itself writes no log row. The button handler does that from the report fields, as
    // the last test of this file shows.
    EXPECT_TRUE(w.Logs().empty());
}

TEST_F(Janela, TheLogStampsEveryResourceButTheRouteFetchWrittenExactly)
{
    // Written exactly like this, the route fetch is logged but keeps its old stamp of 1 December.
    j.GravarLogIntegracao("obterRotas", 0, 1, 200, "k", "{}", "{}", "x");
    EXPECT_EQ(Ponteiro("obterRotas"), "01/12/2025 08:00:00");
    // The upper-case name finds the same resource, as the log rows show, but does not match the
    // exception and so moves the stamp. The second argument is the operation: 2 becomes CONSULTA.
    j.GravarLogIntegracao("OBTERROTAS", 2, 1, 999, "k", "{}", "{}", "");
    EXPECT_EQ(Ponteiro("obterRotas"), "09/12/2025 12:00:00");
    EXPECT_EQ(w.Logs(), (Linhas{"obterRotas|x INCLUSÃO|k|Integração Concluida|0",
                                "obterRotas|CONSULTA|k|Integração Pendente (Falha)|1"}));
    // An unregistered resource logs nothing.
    j.GravarLogIntegracao("semRegistro", 0, 1, 200, "k", "{}", "{}", "x");
    EXPECT_EQ(w.Logs().size(), 2u);
    // A long reply is cut in both columns, the request is kept whole.
    const std::string longo = std::string(1999, 'x') + "ção";
    // The unregistered call added no row, so this one is number 3, the id that the queries below
    // ask for.
    j.GravarLogIntegracao("obterRotas", 0, 1, 200, "k", longo, longo, "x");
    EXPECT_EQ(w.lib.host.Text("SELECT JSON_RETORNO FROM \"VORDA_MAT.INTEGRACAO_LOG\" WHERE ID_INTEGRACAO_LOG = 3"),
              std::string(1999, 'x') + "ç");
    EXPECT_EQ(w.lib.host.Text("SELECT MENSAGEM_RETORNO FROM \"VORDA_MAT.INTEGRACAO_LOG\" WHERE ID_INTEGRACAO_LOG = 3"),
              std::string(1999, 'x') + "ç");
    // The request may be longer than 2000 characters; the limit applies to the two columns of the
    // reply.
    EXPECT_EQ(w.lib.host.Text("SELECT JSON_ENVIO FROM \"VORDA_MAT.INTEGRACAO_LOG\" WHERE ID_INTEGRACAO_LOG = 3"),
              longo);
    // The time comes from the window's clock, not from the database.
    EXPECT_EQ(w.lib.host.Text("SELECT TIMESTAMP_LOG FROM \"VORDA_MAT.INTEGRACAO_LOG\" WHERE ID_INTEGRACAO_LOG = 3"),
              "09/12/2025 12:00:00");
}

TEST_F(Janela, SequenceDrawsOnlyTheWindowsSequences)
{
    // Blanks and case are ignored: both spellings draw from one sequence, so the second call gives
    // 2.
    EXPECT_EQ(j.Sequence(" vorda_ven.sq_romaneio "), 1);
    EXPECT_EQ(j.Sequence("VORDA_VEN.SQ_ROMANEIO"), 2);
    // A name that the window does not know is refused, even one with SQL behind it. The message
    // repeats it as it was passed, without trimming or change of case.
    for (const char* nome : {"VORDA_VEN.SQ_NAO_EXISTE", "dual; DROP TABLE x", "VORDA_VEN.SQ_CLIENTE_INTEGRACAO"}) {
        try {
            j.Sequence(nome);
            // Reached when a draw succeeds that should have been refused.
            ADD_FAILURE() << nome;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Sequence ") + nome + " não existe!");
        }
    }
}

TEST_F(Janela, TheVehicleHandlerTurnsTheSilentAbortIntoAnEmptyRedLineAndALogRow)
{
    // Without a user name the sign-in aborts just as it does without a password, this time inside
    // a button handler.
    w.lib.host.Exec("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET USUARIO = NULL");
    // The handler catches the abort, so the call returns normally; it also works without a sender.
    j.btnEnviaCargaClick(nullptr);
    EXPECT_EQ(w.Textos(),
              (Linhas{"Executando Autenticação", "Atenção, recurso login não parametrizado no Console de Integração"}));
    EXPECT_EQ(j.memoRetorno->Text(),
              "Executando Autenticação\r\nAtenção, recurso login não parametrizado no Console de "
              "Integração\r\n")
        << "an empty line for the abort";
    EXPECT_EQ(j.vJsonRetorno, "");
    EXPECT_EQ(j.actionButton, "Envia Carga");
    EXPECT_EQ(w.Logs(), Linhas{"Authenticate|Autenticação Pendente INCLUSÃO|0|Integração Pendente (Falha)|1"});
    // The IFNULL lets a null and an empty reply column pass alike: no request was made, so there
    // is no reply to store.
    EXPECT_EQ(w.lib.host.Text("SELECT IFNULL(JSON_RETORNO, '') FROM \"VORDA_MAT.INTEGRACAO_LOG\""), "");
}

}  // namespace
}  // namespace vorda::test
