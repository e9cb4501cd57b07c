/*
 * Runs whole Oracle statements, from queries to a PL/SQL block, and compares the rows with what
 * Oracle's rules give. The fixture first registers stubs for the host functions that the
 * translated SQL calls, then creates tables whose quoted names hold schema and table together.
 * RunOracle takes Oracle text and goes through the translation; Run takes SQLite text and prepares
 * or inspects the tables without it. Rows, sequences and the company belong to the fixture, so
 * each test starts afresh.
 */
#include "OracleTestDb.h"

#include "platform/text/DateTime.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vorda::db {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Oracle statements of the libraries, translated and run on SQLite with the Oracle functions.
// The host's functions are stood in for by small stubs registered here; they keep their state
// (sequence values, the current company) in `state`.
class OracleStatements : public ::testing::Test {
protected:
    void SetUp() override
    {
        Stub("vorda_user", 0,
             [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_text(c, "ALICE", -1, SQLITE_STATIC); });
        Stub("vorda_nextval", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
            // The stubs must convert to plain function pointers and so cannot capture anything;
            // they get the map through the user data given at registration.
            auto& host = *static_cast<std::map<std::string, int>*>(sqlite3_user_data(c));
            // A name not seen before starts at 0, so its first value is 1, and each sequence
            // counts by itself.
            sqlite3_result_int(c, ++host[reinterpret_cast<const char*>(sqlite3_value_text(v[0]))]);
        });
        Stub("\"VORDA.PKG_VORDA.SET_EMPRESA\"", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
            auto& host = *static_cast<std::map<std::string, int>*>(sqlite3_user_data(c));
            host["company"] = sqlite3_value_int(v[0]);
            sqlite3_result_null(c);
        });
        Stub("\"VORDA.PKG_VORDA.GET_EMPRESA\"", 0, [](sqlite3_context* c, int, sqlite3_value**) {
            auto& host = *static_cast<std::map<std::string, int>*>(sqlite3_user_data(c));
            sqlite3_result_int(c, host["company"]);
        });
        // Company 3 is the one refused, which keeps GAMA out of the company list.
        Stub("\"VORDA.PERMISSAO_EMPRESA\"", 1,
             [](sqlite3_context* c, int, sqlite3_value** v) { sqlite3_result_int(c, sqlite3_value_int(v[0]) != 3); });
        db.Run(
            "CREATE TABLE \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA INTEGER, RAZAO_SOCIAL TEXT);"
            "INSERT INTO \"VORDA_FIS.EMPRESA\" VALUES (12, 'BETA'), (1, 'ALFA'), (3, 'GAMA');"
            "CREATE TABLE \"VORDA.VORDA_SESSION\" (name TEXT, n_value INTEGER, c_value TEXT);"
            "INSERT INTO \"VORDA.VORDA_SESSION\" VALUES ('*BDE*LANGUAGE', 2, '2'), ('*BDE*SERVER NAME', 1, 'X'),"
            " ('*bde*lower', 3, 'y'), ('OTHER', 4, 'z');"
            "CREATE TABLE \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO INTEGER, ORDEM_CARREGAMENTO INTEGER);"
            "INSERT INTO \"VORDA_VEN.PEDIDO\" VALUES (1, 1), (2, NULL), (3, 3);");
    }

    template <typename F>
    void Stub(const char* quotedOrPlainName, int args, F f)
    {
        std::string name = quotedOrPlainName;
        // The quotes are SQL syntax and not part of the name; sqlite3_create_function needs the
        // bare name, dots included.
        if (name.front() == '"') name = name.substr(1, name.size() - 2);
        ASSERT_EQ(
            sqlite3_create_function(db.Handle(), name.c_str(), args, SQLITE_UTF8, &state,
                                    static_cast<void (*)(sqlite3_context*, int, sqlite3_value**)>(f), nullptr, nullptr),
            SQLITE_OK);
    }

    testing::OracleTestDb db;
    // Its address is registered with the functions of db, so the map has to stay in place while
    // statements run.
    std::map<std::string, int> state;
};

TEST_F(OracleStatements, CompanyListWithSignPositionAndHostFunction)
{
    // The table is reached with its schema in FROM but as plain EMPRESA in the condition, and both
    // must find it. The outer sort uses the built text, so ' 01 - ALFA' comes first.
    const Rows rows = db.RunOracle(
        "SELECT /*PRG #9009*/ * FROM ( SELECT CODIGO_EMPRESA, TO_CHAR(CODIGO_EMPRESA,'09')||' - '||RAZAO_SOCIAL "
        "RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA WHERE VORDA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1 ) ORDER BY "
        "RAZAO_SOCIAL");
    EXPECT_EQ(rows, (Rows{{"1", "' 01 - ALFA'"}, {"12", "' 12 - BETA'"}}));
}

TEST_F(OracleStatements, SessionHandOverIsReadInOrderAndDeletedByCaseSensitivePrefix)
{
    EXPECT_EQ(db.RunOracle("select * from vorda.vorda_session where name like '*BDE*%' order by n_value"),
              (Rows{{"'*BDE*SERVER NAME'", "1", "'X'"}, {"'*BDE*LANGUAGE'", "2", "'2'"}}));
    // Oracle lets DELETE go without FROM. The lower-case row survives because the prefix is
    // compared by case.
    db.RunOracle("delete vorda.vorda_session where name like '*BDE*%'");
    EXPECT_EQ(db.Run("SELECT name FROM \"VORDA.VORDA_SESSION\" ORDER BY name"), (Rows{{"'*bde*lower'"}, {"'OTHER'"}}));
}

TEST_F(OracleStatements, NullsSortAsInOracle)
{
    // Oracle treats null as the largest value, first when descending and last when ascending;
    // SQLite's default is the reverse.
    EXPECT_EQ(db.RunOracle("SELECT P.SEQUENCIAL_PEDIDO FROM VORDA_VEN.PEDIDO P ORDER BY P.ORDEM_CARREGAMENTO DESC"),
              (Rows{{"2"}, {"3"}, {"1"}}));
    EXPECT_EQ(db.RunOracle("SELECT SEQUENCIAL_PEDIDO FROM VORDA_VEN.PEDIDO ORDER BY ORDEM_CARREGAMENTO"),
              (Rows{{"1"}, {"3"}, {"2"}}));
}

TEST_F(OracleStatements, SequencesPackagesAndBlocksReachTheHost)
{
    const std::string next = "SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL";
    const std::string first = db.RunOracle(next).at(0).at(0);
    EXPECT_NE(db.RunOracle(next).at(0).at(0), first);
    db.RunOracle("BEGIN VORDA.PKG_VORDA.SET_EMPRESA(2); END;");
    // The function is called without parentheses and in mixed case, and still has to reach the
    // stub that reads the company set by the block.
    EXPECT_EQ(db.RunOracle("select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual"), (Rows{{"2"}}));
    EXPECT_EQ(db.RunOracle("select user \"USER\" from dual"), (Rows{{"'ALICE'"}}));
}

TEST_F(OracleStatements, ConcatenationAndEmptyTextFollowOracle)
{
    EXPECT_EQ(db.RunOracle("SELECT 'a' || NULL || 'b' X FROM DUAL"), (Rows{{"'ab'"}}));
    EXPECT_EQ(db.RunOracle("SELECT NULL || '' X FROM DUAL"), (Rows{{"NULL"}}));
    // In Oracle + and || rank equally and go from left to right, giving 3 and then 3x; in SQLite
    // || binds tighter and would join 2 and x first.
    EXPECT_EQ(db.RunOracle("SELECT 1 + 2 || 'x' X FROM DUAL"), (Rows{{"'3x'"}}));
    EXPECT_EQ(db.RunOracle("SELECT COUNT(*) FROM VORDA_FIS.EMPRESA WHERE RAZAO_SOCIAL = ''"), (Rows{{"0"}}));
    EXPECT_EQ(db.RunOracle("SELECT NVL('', 'vazio') FROM DUAL"), (Rows{{"'vazio'"}}));
}

TEST_F(OracleStatements, DivisionIsDecimalAndRefusesZero)
{
    // Plain SQLite would divide the integers to 3, and 0.3 / 0.1 falls just short of 3 as a
    // double. A null operand wins over the zero divisor.
    EXPECT_EQ(db.RunOracle("SELECT 7 / 2 A, 0.3 / 0.1 B, NULL / 0 C FROM DUAL"), (Rows{{"3.5", "3", "NULL"}}));
    EXPECT_THROW(db.RunOracle("SELECT 1 / 0 FROM DUAL"), std::runtime_error);
}

TEST_F(OracleStatements, UpdateWithAliasAndQualifiedSetColumns)
{
    // SQLite takes no qualifier on a column in SET, so the P. has to go there while it stays valid
    // in WHERE.
    db.RunOracle("UPDATE VORDA_VEN.PEDIDO P SET P.ORDEM_CARREGAMENTO = 9 WHERE P.SEQUENCIAL_PEDIDO = 1");
    db.RunOracle("UPDATE VORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 8 WHERE PEDIDO.SEQUENCIAL_PEDIDO = 3");
    EXPECT_EQ(db.Run("SELECT ORDEM_CARREGAMENTO FROM \"VORDA_VEN.PEDIDO\" ORDER BY SEQUENCIAL_PEDIDO"),
              (Rows{{"9"}, {"NULL"}, {"8"}}));
}

TEST_F(OracleStatements, ServerDateAndDateLiterals)
{
    SetServerClock([] { return text::EncodeDateTime({2026, 12, 14, 10, 30, 0}); });
    EXPECT_EQ(db.RunOracle("SELECT TO_CHAR(SYSDATE, 'dd/mm/yyyy hh24:mi') \"Data\" FROM DUAL"),
              (Rows{{"'14/12/2026 10:30'"}}));
    // A DATE literal means midnight, so 10:30 equals it only after TRUNC.
    EXPECT_EQ(db.RunOracle("SELECT COUNT(*) FROM DUAL WHERE TRUNC(SYSDATE) = DATE '2026-12-14'"), (Rows{{"1"}}));
    SetServerClock({});
}

TEST_F(OracleStatements, SetOperatorsTrimFromAndCast)
{
    // The cast to three characters cuts the text, and the cast to NUMBER reads the session's
    // decimal comma.
    EXPECT_EQ(db.RunOracle("SELECT CAST('abcdef' AS VARCHAR2(3)) A, CAST('12,5' AS NUMBER) B FROM DUAL"),
              (Rows{{"'abc'", "12.5"}}));
    EXPECT_EQ(db.RunOracle("SELECT CODIGO_EMPRESA FROM VORDA_FIS.EMPRESA MINUS SELECT 12 FROM DUAL ORDER BY 1"),
              (Rows{{"1"}, {"3"}}));
    EXPECT_EQ(db.RunOracle("SELECT TRIM(LEADING '0' FROM '0012') X FROM DUAL"), (Rows{{"'12'"}}));
}

}  // namespace
}  // namespace vorda::db
