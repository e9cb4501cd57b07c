// The advice put before a failure's own words: each common failure of the database and of a
// transfer, in the words SQLite and libcurl (7.88, OpenSSL) tell it, gets its line in Portuguese.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/FailureAdvice.h"

namespace vorda::test {
namespace {

// One failure text and the beginning of the advice it must get; the beginning is enough, so the
// rest of a line can be reworded without touching the table.
struct AdviceCase {
    const char* failure;
    const char* adviceStart;  // empty: no advice
};

TEST(FailureAdvice, EachCommonFailureHasItsLineAndAnyOtherTextNone)
{
    // Several texts fit more than one kind, and the more telling part has to win. "Failed to
    // connect" followed by "Timeout was reached" counts as a timeout, a lock that names another
    // session differs from the bare "database is locked", and an unreadable client certificate is
    // not reported as a failed secure connection although its text mentions OpenSSL. The last two
    // are messages already in Portuguese and must get no advice.
    const AdviceCase cases[] = {
        {"database is locked", "Não foi possível gravar: a base está em uso por outro programa (base.db)"},
        {"database is locked: another session wrote to /srv/base.db after this transaction began to read it; run the "
         "transaction again",
         "Não foi possível gravar: outro usuário gravou na base enquanto esta operação a lia"},
        {"Record not found or changed by another user", "Outro usuário alterou ou excluiu este registro"},
        {"Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn't connect to server [http://127.0.0.1:9/]",
         "Não foi possível conectar ao serviço"},
        {"Could not resolve host: sefaz.exemplo [http://sefaz.exemplo/]", "O endereço do serviço não foi encontrado"},
        {"Could not resolve proxy: proxy.exemplo", "O endereço do serviço não foi encontrado"},
        {"URL using bad/illegal format or missing URL [/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx]",
         "O endereço do serviço configurado está vazio ou mal escrito"},
        {"Protocol \"htp\" not supported or disabled in libcurl [htp://rotas.exemplo/]",
         "O endereço do serviço configurado está vazio ou mal escrito"},
        {"Operation timed out after 12001 milliseconds with 0 bytes received", "O serviço não respondeu a tempo"},
        {"no data received for 300 ms [http://127.0.0.1:8080/]", "O serviço não respondeu a tempo"},
        {"Failed to connect to 10.0.0.1 port 80 after 5000 ms: Timeout was reached", "O serviço não respondeu a tempo"},
        {"OpenSSL/3.0.19: error:0A00010B:SSL routines::wrong version number", "A conexão segura com o serviço"},
        {"SSL certificate problem: self-signed certificate", "A conexão segura com o serviço"},
        {"SSL: no alternative certificate subject name matches target host name '127.0.0.1'",
         "A conexão segura com o serviço"},
        {"could not load PEM client certificate from /srv/cert.pem, OpenSSL error error:0480006C",
         "O certificado digital desta máquina não pôde ser lido"},
        {"Empty reply from server", "O serviço fechou a conexão sem responder"},
        {"Recv failure: Connection reset by peer", "O serviço fechou a conexão sem responder"},
        {"transfer closed with 97 bytes remaining to read", "O serviço fechou a conexão sem responder"},
        {"Received HTTP/0.9 when not allowed", "O serviço fechou a conexão sem responder"},
        {"Informe o cliente.", ""},
        {"O gerenciador de documentos fiscais respondeu com o código HTTP 503", ""},
    };
    for (const AdviceCase& c : cases) {
        // The second argument names the database; the first case expects it in brackets within the
        // advice.
        const std::string advice = app::FailureAdvice(c.failure, "base.db");
        // An empty start needs an exact comparison: rfind with an empty text returns 0 for any
        // advice, so the other branch would accept a line where none is wanted.
        if (*c.adviceStart == '\0')
            EXPECT_EQ(advice, "") << c.failure;
        else
            EXPECT_EQ(advice.rfind(c.adviceStart, 0), 0u) << c.failure << "\n -> " << advice;
    }
}

// The box form separates advice and failure with a blank line, the one-line form with " Detalhe:
// "; in both the original words stay whole at the end.
TEST(FailureAdvice, TheAdviceComesFirstOnceInABoxAndOnALine)
{
    const std::string failure = "Empty reply from server [http://127.0.0.1:9/]";
    // No database name is given, as this failure comes from a transfer.
    const std::string advice = app::FailureAdvice(failure, {});
    EXPECT_EQ(app::WithFailureAdvice(failure, {}), advice + "\n\n" + failure);
    EXPECT_EQ(app::WithFailureAdviceInLine(failure), advice + " Detalhe: " + failure);
    const std::string line = app::WithFailureAdviceInLine(failure);
    // The line still contains "Empty reply from server", which would match again. Applied twice it
    // must stay "advice Detalhe: failure" and not become "advice Detalhe: advice Detalhe:
    // failure".
    EXPECT_EQ(app::WithFailureAdviceInLine(line), line);
    EXPECT_EQ(app::WithFailureAdvice(line, {}), line) << "a box showing the line gets no second advice";
    // A text without advice comes back as it was, with no "Detalhe:" put before it.
    EXPECT_EQ(app::WithFailureAdviceInLine("Informe o cliente."), "Informe o cliente.");
}

}  // namespace
}  // namespace vorda::test
