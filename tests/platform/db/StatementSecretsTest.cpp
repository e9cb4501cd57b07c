// What a statement holds that no echo of it may show is decided in one place: the password of
// SET ROLE ... IDENTIFIED BY, bare or quoted, anywhere in the text, and the arguments that a
// function was registered to take as secrets, as typed (a literal with its doubled quotes too)
// and as a bare word; each is masked in any case, never inside a longer word.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/oracle/StatementSecrets.h"

namespace vorda::db {
namespace {

TEST(StatementSecrets, EverySecretOfAStatementIsMaskedInAnyCaseAndNothingElse)
{
    RegisterSecretArgument("teste_logon", 1);
    struct Case {
        const char* statement;
        const char* echo;    // what a message shows of it
        const char* masked;  // the message as it is shown
    };
    const Case cases[] = {
        {"SELECT 1; SET ROLE R IDENTIFIED BY Senha9", "more than one: SELECT 1; SET ROLE R IDENTIFIED BY Senha9",
         "more than one: SELECT 1; SET ROLE R IDENTIFIED BY ****"},
        {"SET ROLE R IDENTIFIED BY \"Com Espaco\"", "SET ROLE R IDENTIFIED BY \"Com Espaco\"",
         "SET ROLE R IDENTIFIED BY \"****\""},
        {"SELECT teste_logon('U', 'Pw-Canario') FROM DUAL", "TESTE_LOGON('U', 'PW-CANARIO')",
         "TESTE_LOGON('U', '****')"},
        {"SELECT \"TESTE_LOGON\"('U', 'it''s') FROM DUAL", "TESTE_LOGON('U', 'it''s') / it's",
         "TESTE_LOGON('U', '****') / ****"},
        {"SELECT teste_logon('U', Palavra8) FROM DUAL", "no such column: Palavra8", "no such column: ****"},
        // Only the registered argument: the user is no secret, nor a call inside the argument.
        {"SELECT teste_logon('U', UPPER('x')) FROM DUAL", "UPPER('x') does not exist", "UPPER('****') does not exist"},
        {"SELECT teste_logon('U', 'x') FROM DUAL", "role 'U' does not exist: x", "role 'U' does not exist: ****"},
        {"SELECT 'IDENTIFIED' FROM DUAL", "IDENTIFIED", "IDENTIFIED"},
        {"SELECT other('U', 'Pw') FROM DUAL", "OTHER('U', 'PW')", "OTHER('U', 'PW')"},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskStatementSecrets(c.echo, c.statement), c.masked) << c.statement;
}

}  // namespace
}  // namespace vorda::db
