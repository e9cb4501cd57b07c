// Which expression columns of a query are dates: proven from the expression as the server types
// it, never guessed from the values (a date and a number are both day numbers in the engine).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/DateColumns.h"

namespace vorda::test {
namespace {

TEST(DateColumns, EachItemOfTheSelectListIsADateOnlyWhenItsExpressionIsOne)
{
    struct Case {
        const char* statement;
        std::vector<bool> dates;
    };
    const Case cases[] = {
        {"SELECT SYSDATE \"Data\" FROM DUAL", {true}},
        {"select sysdate, current_date d, 1 from dual", {true, true, false}},
        {"SELECT SYSDATE + 1, 1 + SYSDATE, SYSDATE - 1/24, SYSDATE - SYSDATE, -SYSDATE FROM DUAL",
         {true, true, true, false, false}},
        {"SELECT TRUNC(SYSDATE), ROUND(SYSDATE, 'MM'), TRUNC(2.5), TRUNC(D.DATA) FROM DUAL",
         {true, true, false, false}},
        {"SELECT TO_DATE('01/02/2020', 'dd/mm/yyyy') A, ADD_MONTHS(SYSDATE, 2) AS B, LAST_DAY(X) C, DATE '2020-01-05' "
         "FROM DUAL",
         {true, true, true, true}},
        {"SELECT NVL(SYSDATE, SYSDATE + 1), NVL(SYSDATE, 1), GREATEST(SYSDATE, '01/01/2020'), NVL2(X, SYSDATE, "
         "SYSDATE) FROM DUAL",
         {true, false, false, true}},
        // Not proven: a table's column, text, CASE, a subquery, a package's function, an analytic call.
        {"SELECT DATA_EMISSAO, SYSDATE || 'x', CASE WHEN 1 = 1 THEN SYSDATE END, (SELECT SYSDATE FROM DUAL), "
         "VORDA.PKG.TRUNC(SYSDATE), MAX(SYSDATE) OVER () FROM T",
         {false, false, false, false, false, false}},
        {"SELECT DISTINCT (SYSDATE), COUNT(*) FROM T WHERE A = SYSDATE UNION SELECT SYSDATE, 1 FROM DUAL",
         {true, false}},
        {"SELECT TO_CHAR(SYSDATE, 'dd/mm/yyyy'), SUBSTR(F(SYSDATE, 1), 1, 2) FROM DUAL", {false, false}},
        // Not a query that starts with SELECT: nothing to say.
        {"INSERT INTO T (A) VALUES (SYSDATE)", {}},
        {"WITH X AS (SELECT SYSDATE D FROM DUAL) SELECT D FROM X", {}},
        {"SELECT 'unterminated FROM DUAL", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(host::DateColumns(c.statement), c.dates) << c.statement;
}

// The heading Oracle gives an item without an alias, and the query that finds a column's
// declared type where the engine declares none (an aggregate of it).
TEST(DateColumns, EachItemIsHeadedAsOracleHeadsIt)
{
    struct Case {
        const char* statement;
        std::vector<std::string> headings;
        std::vector<std::string> columnQueries;
    };
    const Case cases[] = {
        {"SELECT SYSDATE, user FROM DUAL", {"SYSDATE", "USER"}, {"", "SELECT user FROM DUAL"}},
        {"select max(p.data_emissao), MIN(DATA_EMISSAO) primeira, count(*) from vorda_ven.pedido p where 1 = 1",
         {"MAX(P.DATA_EMISSAO)", "", "COUNT(*)"},
         {"SELECT p.data_emissao from vorda_ven.pedido p where 1 = 1",
          "SELECT DATA_EMISSAO from vorda_ven.pedido p where 1 = 1", ""}},
        {"SELECT \"Nome\", t.codigo, 1 + 1 AS \"Soma\", nvl(x, 'a') FROM t",
         {"Nome", "CODIGO", "", "NVL(X, 'A')"},
         {"", "SELECT t.codigo FROM t", "", ""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> headings, queries;
        for (const host::SelectItem& item : host::SelectItems(c.statement)) {
            headings.push_back(item.heading);
            queries.push_back(item.columnQuery);
        }
        EXPECT_EQ(headings, c.headings) << c.statement;
        EXPECT_EQ(queries, c.columnQueries) << c.statement;
    }
    EXPECT_TRUE(host::SelectItems("SELECT t.*, 1 FROM t").empty()) << "a * is not one column";
}

}  // namespace
}  // namespace vorda::test
