// What the server refuses, `sql` refuses alike, with the server's error and nothing stored: a
// text past its column's size, a number past its precision, an overflow, a date before the year
// 1. And what it echoes of a statement shows no password.
#include <gtest/gtest.h>

#include <string>

#include "e2e/host_hardening/HardeningHost.h"

namespace vorda::test {
namespace {

TEST(Refusals, ValuesTheServerRefusesAreRefusedBySqlAndNothingIsStored)
{
    HardeningHost h;
    const std::string before =
        HardeningHost::Program("sql '" + h.Demo() +
                               "' \"SELECT PREFIXO_DOCUMENTO_FUNDEINFRA, DIAS_DATA_ROMANEIO FROM "
                               "VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1\"")
            .output;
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
    };
    for (const auto& [statement, error] : cases) {
        const auto outcome = HardeningHost::Program("sql '" + h.Demo() + "' \"" + statement + "\"");
        EXPECT_EQ(outcome.code, 1) << statement << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(error), std::string::npos) << statement << "\n" << outcome.output;
    }
    EXPECT_EQ(HardeningHost::Program("sql '" + h.Demo() +
                                     "' \"SELECT PREFIXO_DOCUMENTO_FUNDEINFRA, DIAS_DATA_ROMANEIO "
                                     "FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1\"")
                  .output,
              before);
    const auto rounded = HardeningHost::Program(
        "sql '" + h.Demo() + "' \"UPDATE VORDA_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = 2.5 WHERE CODIGO_EMPRESA = 1\"");
    EXPECT_EQ(rounded.output, "1 row affected\n");
    EXPECT_EQ(HardeningHost::Program("sql '" + h.Demo() +
                                     "' \"SELECT DIAS_DATA_ROMANEIO D FROM VORDA_VEN.PARAMETROS "
                                     "WHERE CODIGO_EMPRESA = 1\"")
                  .output,
              "D\n-\n3\n(1 row)\n");
}

TEST(Refusals, SetRoleShowsNoPasswordInItsHeaderNorInItsFailure)
{
    HardeningHost h;
    const std::string right = HardeningHost::kRolePassword;
    const auto granted = h.Sql("DEMO", "SET ROLE VORDA_USER IDENTIFIED BY " + right + ";\n");
    EXPECT_EQ(granted.code, 0) << granted.output;
    EXPECT_NE(granted.output.find("SET ROLE VORDA_USER"), std::string::npos) << granted.output;
    const auto refused = h.Sql("DEMO", "SET ROLE VORDA_USER IDENTIFIED BY Errada0Senha9;\n");
    EXPECT_EQ(refused.code, 1) << refused.output;
    for (const auto* outcome : {&granted, &refused}) {
        EXPECT_EQ(outcome->output.find(right), std::string::npos) << outcome->output;
        EXPECT_EQ(outcome->output.find("Errada0Senha9"), std::string::npos) << outcome->output;
    }
}

}  // namespace
}  // namespace vorda::test
