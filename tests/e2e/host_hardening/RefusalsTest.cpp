// What the server refuses, `sql` refuses alike, with the server's error and nothing stored: a
// text past its column's size, a number past its precision, an overflow, a date before the year
// 1. And what it echoes of a statement shows no password.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "e2e/host_hardening/HardeningHost.h"

namespace vorda::test {
namespace {

// Every statement runs in its own process on the one demo database, so a change that slipped
// through would stay in the file for the queries after the loop to find. The order matters: read
// the old values, run the refused statements, compare, and only then make the one update that is
// meant to succeed.
TEST(Refusals, ValuesTheServerRefusesAreRefusedBySqlAndNothingIsStored)
{
    HardeningHost h;
    // The whole printed result is kept, not a value, so the test need not know what the demo data
    // holds in the two columns.
    const std::string before =
        HardeningHost::Program("sql '" + h.Demo() +
                               "' \"SELECT PREFIXO_DOCUMENTO_FUNDEINFRA, DIAS_DATA_ROMANEIO FROM "
                               "VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1\"")
            .output;
    // Each statement is put between double quotes on a shell command line, so it may hold single
    // quotes but no bare double quote; the expected errors never pass through the shell. In the
    // first case RPAD gives 3000 characters for a column of 60; in the second 12345678901.5 has
    // eleven digits before the point where ten are allowed.
    const std::pair<const char*, const char*> cases[] = {
        {"UPDATE VORDA_VEN.PARAMETROS SET PREFIXO_DOCUMENTO_FUNDEINFRA = RPAD('x', 3000, 'x') "
         "WHERE CODIGO_EMPRESA = 1",
         "ORA-12899: value too large for column \"VORDA_VEN\".\"PARAMETROS\".\"PREFIXO_DOCUMENTO_FUNDEINFRA\" "
         "(actual: 3000, maximum: 60)"},
        {"UPDATE VORDA_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = 12345678901.5 WHERE CODIGO_EMPRESA = 1",
         "ORA-01438: value 12345678901.5 greater than specified precision (10, 0) for column "
         "\"VORDA_VEN\".\"PARAMETROS\".\"DIAS_DATA_ROMANEIO\""},
        {"UPDATE VORDA_VEN.PEDIDO SET VALOR = POWER(10,400) WHERE SEQUENCIAL_PEDIDO = 5001",
         "ORA-01426: numeric overflow"},
        {"SELECT POWER(10,400) X FROM DUAL", "ORA-01426: numeric overflow"},
        {"SELECT EXP(1000) X FROM DUAL", "ORA-01426: numeric overflow"},
        {"SELECT TO_DATE('01/01/0001','dd/mm/yyyy') - 1 D FROM DUAL", "ORA-01841"},
        // A row-value update is kept to its columns as a plain one is.
        {"UPDATE VORDA_VEN.PEDIDO SET (SITUACAO, VALOR) = (SELECT RPAD('x',3000,'x'), 1 FROM DUAL) "
         "WHERE SEQUENCIAL_PEDIDO = 5001",
         "ORA-12899: value too large for column \"VORDA_VEN\".\"PEDIDO\".\"SITUACAO\" (actual: 3000, maximum: 1)"},
        {"UPDATE VORDA_VEN.PEDIDO SET (VALOR) = (SELECT POWER(10,400) FROM DUAL) WHERE SEQUENCIAL_PEDIDO = 5001",
         "ORA-01426: numeric overflow"},
        {"UPDATE VORDA_VEN.PEDIDO SET (ORDEM_CARREGAMENTO, DATA_EMISSAO) = (SELECT 123456789.7, SYSDATE FROM DUAL) "
         "WHERE SEQUENCIAL_PEDIDO = 5001",
         "ORA-01438"},
        {"UPDATE VORDA_VEN.PEDIDO SET (DATA_EMISSAO) = (SELECT TO_DATE('01/01/0001','dd/mm/yyyy') - 1 FROM DUAL) "
         "WHERE SEQUENCIAL_PEDIDO = 5001",
         "ORA-01841"},
        // The server's NUMBER ends below 10^126; LN, LOG and SQRT keep to their domain.
        {"UPDATE VORDA_VEN.PARAMETROS SET PESO_MINIMO_EXPEDICAO = 1e200 WHERE CODIGO_EMPRESA = 1",
         "ORA-01426: numeric overflow"},
        {"UPDATE VORDA_VEN.PARAMETROS SET PESO_MINIMO_EXPEDICAO = 1e126 WHERE CODIGO_EMPRESA = 1",
         "ORA-01426: numeric overflow"},
        {"SELECT LN(0) X FROM DUAL", "ORA-01428: argument '0' is out of range"},
        {"SELECT SQRT(-1) X FROM DUAL", "ORA-01428: argument '-1' is out of range"},
        {"SELECT LOG(10, 0) X FROM DUAL", "ORA-01428: argument '0' is out of range"},
        // A number is no date.
        {"UPDATE VORDA_VEN.PEDIDO SET DATA_EMISSAO = 45000 WHERE SEQUENCIAL_PEDIDO = 5001",
         "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
        // A key refuses NULL; a reference refuses a missing parent and a parent that has children.
        {"INSERT INTO VORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (NULL, 1, 101)",
         "ORA-01400: cannot insert NULL into (\"VORDA_VEN\".\"PEDIDO\".\"SEQUENCIAL_PEDIDO\")"},
        {"INSERT INTO VORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO) VALUES (990001, 987654)",
         "ORA-02291: integrity constraint (VORDA_MAT.INTEGRACAO_LOG.ID_INTEGRACAO_RECURSO) violated - parent key "
         "not found"},
        {"DELETE FROM VORDA_MAT.INTEGRACAO_API",
         "ORA-02292: integrity constraint (VORDA_MAT.INTEGRACAO_RECURSO."
         "ID_INTEGRACAO_API) violated - child record found"},
    };
    for (const auto& [statement, error] : cases) {
        // Exit code 1 is the program's own refusal; a crash or a kill would end with another code
        // and fail here.
        const auto outcome = HardeningHost::Program("sql '" + h.Demo() + "' \"" + statement + "\"");
        EXPECT_EQ(outcome.code, 1) << statement << "\n" << outcome.output;
        // The error is searched for within the output, so an entry may give the full message or
        // just its ORA number.
        EXPECT_NE(outcome.output.find(error), std::string::npos) << statement << "\n" << outcome.output;
    }
    EXPECT_EQ(HardeningHost::Program("sql '" + h.Demo() +
                                     "' \"SELECT PREFIXO_DOCUMENTO_FUNDEINFRA, DIAS_DATA_ROMANEIO "
                                     "FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1\"")
                  .output,
              before);
    // Counts the traces the refused PEDIDO statements would leave: a row with a null key, or order
    // 5001 with a SITUACAO longer than one character, a huge VALOR, an ORDEM_CARREGAMENTO such as
    // 123456789.7 or a date below zero. One query covers them all, and 0 means none was stored.
    EXPECT_EQ(HardeningHost::Program("sql '" + h.Demo() +
                                     "' \"SELECT COUNT(*) N FROM VORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IS NULL "
                                     "OR (SEQUENCIAL_PEDIDO = 5001 AND (LENGTH(SITUACAO) > 1 OR VALOR > 1e15 "
                                     "OR ORDEM_CARREGAMENTO > 99999 OR DATA_EMISSAO < 0))\"")
                  .output,
              "N\n-\n0\n(1 row)\n");
    // A fraction that fits the precision is rounded to the column's scale of 0 instead of refused:
    // 2.5 becomes 3, the half going away from zero. It has to follow the comparison with `before`,
    // because it changes one of the columns compared there.
    const auto rounded = HardeningHost::Program(
        "sql '" + h.Demo() + "' \"UPDATE VORDA_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = 2.5 WHERE CODIGO_EMPRESA = 1\"");
    EXPECT_EQ(rounded.output, "1 row affected\n");
    // A new process reads the value back, so this also shows that the update was committed.
    EXPECT_EQ(HardeningHost::Program("sql '" + h.Demo() +
                                     "' \"SELECT DIAS_DATA_ROMANEIO D FROM VORDA_VEN.PARAMETROS "
                                     "WHERE CODIGO_EMPRESA = 1\"")
                  .output,
              "D\n-\n3\n(1 row)\n");
}

TEST(Refusals, SetRoleShowsNoPasswordInItsHeaderNorInItsFailure)
{
    HardeningHost h;
    // `Program` hands this same constant to init-demo, so the role accepts it.
    const std::string right = HardeningHost::kRolePassword;
    const auto granted = h.Sql("DEMO", "SET ROLE VORDA_USER IDENTIFIED BY " + right + ";\n");
    EXPECT_EQ(granted.code, 0) << granted.output;
    // Proves that the statement is echoed at all; without it, a run that printed nothing would
    // pass the password checks below.
    EXPECT_NE(granted.output.find("SET ROLE VORDA_USER"), std::string::npos) << granted.output;
    const auto refused = h.Sql("DEMO", "SET ROLE VORDA_USER IDENTIFIED BY Errada0Senha9;\n");
    EXPECT_EQ(refused.code, 1) << refused.output;
    // Both outputs are searched for both passwords, the accepted and the wrong one.
    for (const auto* outcome : {&granted, &refused}) {
        EXPECT_EQ(outcome->output.find(right), std::string::npos) << outcome->output;
        EXPECT_EQ(outcome->output.find("Errada0Senha9"), std::string::npos) << outcome->output;
    }
}

// The exit code is left unchecked in the loop, so a case holds whether its statement runs or is
// refused; what counts is the text printed.
TEST(Refusals, NoEchoOfAStatementShowsAPasswordInAnyCase)
{
    HardeningHost h;
    // `canary` must be spelled exactly as in `statement`, or the search finds nothing and the case
    // passes without testing anything.
    struct Case {
        const char* statement;
        const char* canary;
    };
    // The password stands in the second statement, in the first, alone, as an unquoted word and
    // between double quotes. In the last case the C++ literal yields a backslash and a quote,
    // which the shell turns into a plain quote for the program.
    const Case cases[] = {
        {"SELECT 1 X FROM DUAL; SET ROLE VORDA_USER IDENTIFIED BY RolePwCanary9924", "RolePwCanary9924"},
        {"SELECT 1 X FROM DUAL; SELECT vorda_logon('DEMO', 'DemoPw-Canary-7731') FROM DUAL", "DemoPw-Canary-7731"},
        {"SELECT vorda_logon('DEMO', 'DemoPw-Canary-7731') FROM DUAL; SELECT 1 X FROM DUAL", "DemoPw-Canary-7731"},
        {"SELECT vorda_logon('DEMO', 'DemoPw-Canary-7731') FROM DUAL", "DemoPw-Canary-7731"},
        {"SELECT vorda_set_role('VORDA_USER', 'RoleFnCanary5150') FROM DUAL", "RoleFnCanary5150"},
        {"SELECT vorda_logon('DEMO', PwCanary8) FROM DUAL", "PwCanary8"},
        {"SET ROLE VORDA_USER IDENTIFIED BY \\\"QuotedCanary42\\\"", "QuotedCanary42"},
    };
    for (const auto& [statement, canary] : cases) {
        const auto outcome = HardeningHost::Program("sql '" + h.Demo() + "' \"" + statement + "\"");
        // Column headings come out in upper case, so a leaked PwCanary8 could show as PWCANARY8.
        // The cast is needed because `toupper` is undefined for negative char values.
        std::string upper = canary;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& shown : {std::string(canary), upper})
            EXPECT_EQ(outcome.output.find(shown), std::string::npos) << statement << "\n" << outcome.output;
    }
    // A logon that succeeds heads its column with the call, the password masked.
    const auto logon = HardeningHost::Program("sql '" + h.Demo() + "' \"SELECT vorda_logon('DEMO', '" +
                                              HardeningHost::kDemoPassword + "') FROM DUAL\"");
    EXPECT_EQ(logon.code, 0) << logon.output;
    // The mask is four asterisks although the password has 19 characters, so its length does not
    // show either; the account name stays readable.
    EXPECT_NE(logon.output.find("VORDA_LOGON('DEMO', '****')"), std::string::npos) << logon.output;
}

TEST(Refusals, AQuotedRolePasswordIsReadAsTheServerReadsIt)
{
    HardeningHost h;
    // Single quotes for the shell let the double quotes reach the program as they are. They must
    // be taken as delimiters: counted as part of the password, they would make it wrong and the
    // role would be refused.
    const auto granted = HardeningHost::Program("sql '" + h.Demo() + "' 'SET ROLE VORDA_USER IDENTIFIED BY \"" +
                                                HardeningHost::kRolePassword + "\"'");
    EXPECT_EQ(granted.code, 0) << granted.output;
    EXPECT_EQ(granted.output.find(HardeningHost::kRolePassword), std::string::npos) << granted.output;
}

}  // namespace
}  // namespace vorda::test
