// The ordered string aggregate and a pipelined package function read as a table, as the adapter
// translates them.
#include "OracleTestDb.h"

#include "platform/db/DbError.h"

#include <gtest/gtest.h>

namespace vorda::db {
namespace {

using testing::OracleTestDb;

TEST(OracleAggregates, ListaggJoinsInTheOrderOfItsKeysAndLeavesNullsOut)
{
    OracleTestDb db;
    // Group 1 holds a null name, group 2 two equal names and group 3 nothing but nulls, so the
    // cases below meet skipped values, ties and an empty result.
    db.Run(
        "CREATE TABLE item (grupo INTEGER, codigo TEXT, nome TEXT, peso REAL);"
        "INSERT INTO item VALUES (1, '30', 'Costela', 2), (1, '10', 'Picanha, resfriada', 1), (1, '20', NULL, 3),"
        " (2, '5', 'Lombo', 1), (2, '6', 'Lombo', 2), (3, NULL, NULL, NULL);");
    struct Caso {
        const char* consulta;
        std::vector<std::vector<std::string>> linhas;
    };
    // By nome, group 1 gives 30, 10, 20, as the null name sorts last; in group 2 the names tie and
    // peso desc puts 6 before 5. A null value is skipped together with its separator, but codigo
    // || '-' || nome is not null for codigo 20, so 20- stays.
    const Caso casos[] = {
        {"SELECT listagg(nome, ';') within group (order by codigo) FROM item WHERE grupo = 1",
         {{"'Picanha, resfriada;Costela'"}}},
        {"SELECT LISTAGG(codigo || '-' || nome, ', ') WITHIN GROUP (ORDER BY peso DESC) FROM item WHERE grupo = 1",
         {{"'20-, 30-Costela, 10-Picanha, resfriada'"}}},
        {"SELECT grupo, listagg(codigo, '/') within group (order by nome, peso desc) FROM item GROUP BY grupo ORDER BY "
         "grupo",
         {{"1", "'30/10/20'"}, {"2", "'6/5'"}, {"3", "NULL"}}},
        {"SELECT listagg(codigo) within group (order by codigo) FROM item WHERE grupo = 2", {{"'56'"}}},
        {"SELECT listagg(codigo, ';') within group (order by codigo) FROM item WHERE grupo = 9", {{"NULL"}}},
    };
    for (const Caso& c : casos) EXPECT_EQ(db.RunOracle(c.consulta), c.linhas) << c.consulta;
    // Without WITHIN GROUP there is no order to join by, and the statement is refused.
    EXPECT_THROW(db.RunOracle("SELECT listagg(codigo, ';') FROM item"), DbError);
}

TEST(OracleAggregates, APipelinedFunctionIsReadFromTheViewNamedAfterIt)
{
    OracleTestDb db;
    // The dots are part of one quoted name, so the view needs neither a schema nor a package.
    db.Run(
        "CREATE VIEW \"VORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL\" (CAMPO, SIGNIFICADO) AS VALUES"
        " ('<a>', 'Primeira'), ('<b>', 'Segunda');");
    EXPECT_EQ(db.RunOracle("SELECT T.CAMPO \"Campo\", T.SIGNIFICADO \"Significado\" FROM "
                           "TABLE(VORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) T ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"'<a>'", "'Primeira'"}, {"'<b>'", "'Segunda'"}}));
    // An empty argument list leads to the same view.
    EXPECT_EQ(db.RunOracle("SELECT COUNT(*) FROM TABLE(VORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL())"),
              (std::vector<std::vector<std::string>>{{"2"}}));
}

}  // namespace
}  // namespace vorda::db
