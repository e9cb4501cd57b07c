// Every form of a write converts the text it stores into NUMBER and DATE columns under the
// session's NLS settings (decimal comma, dd/mm/yyyy), and leaves every other value as it is.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Connection.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Sends writes to a table through db::Statement and reads back both the stored values and their
// SQLite storage types, so that a number kept as text cannot pass for a number. The fixture's
// table has two number columns, a date column and a text column, the last being the control that
// must keep what it was given. Run turns an exception into a string, so a test compares success
// and failure alike, and Rows flattens the table into one line for comparison. Each test has its
// own fixture, and so starts from an empty table.
class WriteConversions : public ::testing::Test {
protected:
    WriteConversions()
    {
        host.Exec(
            "CREATE TABLE \"VORDA_VEN.ITEM_TESTE\" (ID NUMBER(10) PRIMARY KEY, VALOR NUMBER(15,2), "
            "DIA DATE, NOME VARCHAR2(20))");
    }

    // Runs the statement as written (no Oracle adapter); "ok" or its error.
    std::string Run(const std::string& sql)
    {
        try {
            db::Statement(host.db(), sql).Run();
            return "ok";
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // ID, VALOR, DIA and NOME of each row with their storage types, as "1:integer 2.5:real ...".
    std::string Rows()
    {
        // quote() prints a missing value as the word NULL, where a bare NULL would turn the whole
        // row's string into NULL, and it puts text in quotes, so '2,5' is told apart from 2.5. The
        // inner ORDER BY keeps the result independent of insertion order. With no rows
        // group_concat gives NULL, which the tests of failed writes expect to read as "".
        return host.Text(
            "SELECT group_concat(ID || ':' || typeof(ID) || ' ' || quote(VALOR) || ':' || typeof(VALOR) || ' ' || "
            "quote(DIA) || ' ' || quote(NOME), ' | ') FROM (SELECT * FROM \"VORDA_VEN.ITEM_TESTE\" ORDER BY ID)");
    }

    TestHost host;
};

TEST_F(WriteConversions, EachFormOfAWriteConvertsTheTextItStoresIntoNumbersAndDates)
{
    struct Case {
        const char* statement;
        const char* rows;
    };
    // Dates are stored as day numbers counted from 30/12/1899 as 0: 02/01/1900 is 3, and noon of
    // 31/12/1899 is 1.5. In the second case, which names no columns, the same text becomes 3 in
    // DIA and stays text in NOME. In the last case the key '1' must count as the number 1 to
    // collide with the row before it; the conflict branch then stores '9,5' as 9.5 in VALOR only.
    const Case cases[] = {
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (NOME, VALOR, ID) VALUES ('2,5', '2,5', '1')",
         "1:integer 2.5:real NULL '2,5'"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" VALUES ('1', '-0,75', '02/01/1900', '02/01/1900')",
         "1:integer -0.75:real 3 '02/01/1900'"},
        {"INSERT INTO main.\"VORDA_VEN.ITEM_TESTE\" AS I (ID, VALOR) VALUES ('1', '1,5'), ('2', 3), (3, NULL)",
         "1:integer 1.5:real NULL NULL | 2:integer 3:integer NULL NULL | 3:integer NULL:null NULL NULL"},
        {"REPLACE INTO \"VORDA_VEN.ITEM_TESTE\" (ID, DIA) VALUES (7, '31/12/1899 12:00:00')",
         "7:integer NULL:null 1.5 NULL"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR, NOME) SELECT '4', '4,25' || '', '4,25' UNION ALL "
         "SELECT '5', 5, 'cinco'",
         "4:integer 4.25:real NULL '4,25' | 5:integer 5:integer NULL 'cinco'"},
        {"WITH fonte(a, b) AS (VALUES ('6', '0,5')) INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR) "
         "SELECT a, b FROM fonte",
         "6:integer 0.5:real NULL NULL"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR) VALUES (1, '1'), ('1', '2') "
         "ON CONFLICT (ID) DO UPDATE SET VALOR = '9,5', NOME = '9,5'",
         "1:integer 9.5:real NULL '9,5'"},
    };
    for (const auto& c : cases) {
        // The cases reuse ID 1, and each expected string holds the rows of one statement alone.
        host.Exec("DELETE FROM \"VORDA_VEN.ITEM_TESTE\"");
        ASSERT_EQ(Run(c.statement), "ok") << c.statement;
        EXPECT_EQ(Rows(), c.rows) << c.statement;
    }
}

TEST_F(WriteConversions, UpdatesConvertEachAssignmentByItsOwnColumn)
{
    host.Exec("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID) VALUES (1)");
    struct Case {
        const char* statement;
        const char* rows;
    };
    // The cases run in order on one row and build on each other: NOME keeps the '1,5' of the first
    // case to the end, and the DIA of 2 set by the second is cleared by the third. The last one's
    // WHERE reads the 3.5 left before it, so its conflict branch does update.
    const Case cases[] = {
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET VALOR = '1,5', NOME = '1,5' WHERE ID = 1",
         "1:integer 1.5:real NULL '1,5'"},
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET (VALOR, DIA) = ('2,5', '01/01/1900') WHERE ID = '1'",
         "1:integer 2.5:real 2 '1,5'"},
        {"UPDATE OR ABORT \"VORDA_VEN.ITEM_TESTE\" AS I SET VALOR = CASE WHEN ID = 1 THEN '3,5' ELSE 0 END, "
         "DIA = NULL",
         "1:integer 3.5:real NULL '1,5'"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID) VALUES (1) ON CONFLICT (ID) DO UPDATE SET VALOR = '4,5' "
         "WHERE VALOR > 0",
         "1:integer 4.5:real NULL '1,5'"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.statement), "ok") << c.statement;
        EXPECT_EQ(Rows(), c.rows) << c.statement;
    }
}

TEST_F(WriteConversions, ATextThatIsNoNumberOrDateFailsTheWholeStatement)
{
    // In the first two statements the first row is good and the second is not, so a row left
    // behind would show that the statement was only half undone. The third puts the bad text in
    // the key.
    const char* statements[] = {
        "INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR) VALUES (1, '1,5'), (2, 'dois')",
        "INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, DIA) SELECT 1, '01/01/1900' UNION ALL SELECT 2, 'ontem'",
        "INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR) VALUES ('um', 1)",
    };
    for (const char* statement : statements) {
        // The prefix covers both kinds of failure, since Oracle's codes for a bad number
        // (ORA-01722) and for a bad date both start with it.
        EXPECT_NE(Run(statement).find("ORA-01"), std::string::npos) << statement;
        EXPECT_EQ(Rows(), "") << statement;
    }
    host.Exec("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR) VALUES (1, 1), (2, 2)");
    // The bad text comes out of an expression and for row 2 only: row 1 could take '5', yet it
    // must still hold 1 afterwards.
    EXPECT_NE(Run("UPDATE \"VORDA_VEN.ITEM_TESTE\" SET VALOR = CASE ID WHEN 2 THEN 'x' ELSE '5' END").find("ORA-01722"),
              std::string::npos);
    EXPECT_EQ(Rows(), "1:integer 1:integer NULL NULL | 2:integer 2:integer NULL NULL");
}

TEST_F(WriteConversions, AColumnAddedLaterIsConvertedToo)
{
    host.Exec("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR) VALUES ('1', '1,5')");
    host.Exec("ALTER TABLE \"VORDA_VEN.ITEM_TESTE\" ADD COLUMN PESO NUMBER(10,3)");
    // PESO did not exist when the table was created, so this passes only if the conversion follows
    // the table's present columns: '0,125' must become the real 0.125.
    host.Exec("UPDATE \"VORDA_VEN.ITEM_TESTE\" SET PESO = '0,125'");
    EXPECT_EQ(host.Text("SELECT PESO || ' ' || typeof(PESO) FROM \"VORDA_VEN.ITEM_TESTE\""), "0.125 real");
}

}  // namespace
}  // namespace vorda::test
