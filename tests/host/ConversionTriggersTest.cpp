// Text stored into NUMBER and DATE columns is converted the way Oracle converts it implicitly,
// under the session's NLS settings.
#include <gtest/gtest.h>

#include <string>

#include "OracleSession.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/Nls.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Stores text in NUMBER, DATE and VARCHAR2 columns and reads back the value and SQLite's storage
// class, which tells a converted number from text that merely looks like one. Insert turns an
// exception into its return value, so a test can compare one string with "ok" or search it for an
// ORA code, and Rows then shows whether anything was stored. The values arrive bound, as literals,
// through the Oracle adapter and in a table created during the test.
class ConversionTriggers : public ::testing::Test {
protected:
    TestHost host;

    // Inserts one selection row with its three values bound as text; "ok" or the error.
    std::string Insert(std::string_view numero, std::string_view data, std::string_view caracter)
    {
        // The statement is built inside the try as well, so an error raised while preparing,
        // binding or running it comes back as text.
        try {
            db::Statement insert(host.db(),
                                 "INSERT INTO \"VORDA.CLAUSULA_IN\" (CHAVE, NUMERO, DATA, CARACTER) "
                                 "VALUES (1, ?1, ?2, ?3)");
            insert.Bind(1, numero).Bind(2, data).Bind(3, caracter).Run();
            return "ok";
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    std::string Rows() { return host.Text("SELECT COUNT(*) FROM \"VORDA.CLAUSULA_IN\""); }
};

TEST_F(ConversionTriggers, TextBecomesNumbersAndDatesUnderTheSessionsNls)
{
    struct Case {
        const char* numero;
        const char* data;
        double expectedNumero;
        double expectedData;  // days since 1899-12-30
    };
    // A day counts as 1 and the time of day as its fraction: 06:00 adds 0.25 to 46006, and noon on
    // 31/12/1899 is one day after day 0 plus a half, 1.5.
    const Case cases[] = {
        {"12,5", "15/12/2025", 12.5, 46006},
        {"-3", "15/12/2025 06:00:00", -3, 46006.25},
        {"0,001", "01/01/1900", 0.001, 2},
        {"1000000", "31/12/1899 12:00:00", 1000000, 1.5},
    };
    for (const auto& c : cases) {
        // Insert writes CHAVE 1 for each case and the SELECT below has no WHERE, so the row of the
        // case before must go first.
        host.Exec("DELETE FROM \"VORDA.CLAUSULA_IN\"");
        ASSERT_EQ(Insert(c.numero, c.data, c.numero), "ok") << c.numero << " / " << c.data;
        db::Statement row(host.db(),
                          "SELECT NUMERO, DATA, CARACTER, typeof(NUMERO), typeof(DATA) FROM \"VORDA.CLAUSULA_IN\"");
        ASSERT_TRUE(row.Step());
        EXPECT_DOUBLE_EQ(row.Real(0), c.expectedNumero) << c.numero;
        EXPECT_DOUBLE_EQ(row.Real(1), c.expectedData) << c.data;
        EXPECT_EQ(row.Text(2), c.numero) << "a VARCHAR2 column keeps its text";
        // SQLite may keep -3 as an integer and 12.5 as a real; either will do as long as it is not
        // text.
        EXPECT_NE(row.Text(3), "text");
        EXPECT_NE(row.Text(4), "text");
    }
}

TEST_F(ConversionTriggers, TextThatDoesNotConvertAbortsTheStatement)
{
    const std::string number = Insert("doze", "15/12/2025", "x");
    EXPECT_NE(number.find("ORA-01722"), std::string::npos) << number;
    const std::string date = Insert("1", "dia 15", "x");
    EXPECT_NE(date.find("ORA-01"), std::string::npos) << date;
    EXPECT_EQ(Rows(), "0");
}

TEST_F(ConversionTriggers, UpdatesAreConvertedToo)
{
    ASSERT_EQ(Insert("1", "15/12/2025", "x"), "ok");
    // Both columns take the same parameter, so the column's type alone decides: NUMERO becomes
    // 7.25 and CARACTER keeps the comma.
    db::Statement update(host.db(), "UPDATE \"VORDA.CLAUSULA_IN\" SET NUMERO = ?1, CARACTER = ?1");
    update.Bind(1, std::string_view("7,25")).Run();
    EXPECT_EQ(host.Text("SELECT NUMERO || ' ' || CARACTER FROM \"VORDA.CLAUSULA_IN\""), "7.25 7,25");

    db::Statement wrong(host.db(), "UPDATE \"VORDA.CLAUSULA_IN\" SET DATA = 'amanhã'");
    EXPECT_THROW(wrong.Run(), std::exception);
    EXPECT_EQ(host.Text("SELECT DATA = 46006 FROM \"VORDA.CLAUSULA_IN\""), "1")
        << "the failed update left the row as it was";
}

TEST_F(ConversionTriggers, ValuesBoundAsTextThroughTheAdapterAreStoredTyped)
{
    // What the routing library's selection routine does: every value bound as its text form.
    OracleSession session(host.db());
    db::Query insert(&session.Database());
    insert.SQL.SetText("INSERT INTO VORDA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )");
    insert.ParamByName("CHAVE").SetAsInteger(1);
    insert.ParamByName("DADOS").SetAsString("5001,75");
    insert.ExecSQL();
    // A stored text '5001,75' would not equal the number 5001.75, so a count of 1 shows that a
    // number was stored.
    EXPECT_EQ(session.Value("SELECT COUNT(*) FROM VORDA.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = 5001.75").AsInteger(),
              1);
}

TEST_F(ConversionTriggers, TablesAddedLaterAreConvertedWithoutATriggerOfTheirOwn)
{
    host.Exec("CREATE TABLE \"VORDA_VEN.NOVA\" (ID NUMBER(10), VALOR NUMBER(15,2), DIA DATE, NOME VARCHAR2(10))");
    host.Exec("INSERT INTO \"VORDA_VEN.NOVA\" VALUES ('1', '2,5', '01/02/2026', '3,5')");
    EXPECT_EQ(
        host.Text("SELECT typeof(ID) || ' ' || VALOR || ' ' || (DIA = 46054) || ' ' || NOME FROM \"VORDA_VEN.NOVA\""),
        "integer 2.5 1 3,5");
    EXPECT_EQ(host.Text("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'trigger' AND name LIKE '%$TO_TYPE_%'"), "0");
}

TEST_F(ConversionTriggers, TheDecimalCharacterIsAHostSetting)
{
    EXPECT_EQ(db::NlsOf(host.db()).decimalCharacter, ',');
    OracleSession session(host.db());
    // The first character of the pair is the decimal sign and the second the group sign. The row
    // is changed before the procedure runs, and the settings are read after it.
    host.Exec("UPDATE \"VORDA.HOST_SETTING\" SET VALUE = '.,' WHERE NAME = 'NLS_NUMERIC_CHARACTERS'");
    session.Run("BEGIN VORDA.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(db::NlsOf(host.db()).decimalCharacter, '.');
    EXPECT_EQ(db::NlsOf(host.db()).groupCharacter, ',');
    EXPECT_EQ(db::NlsOf(host.db()).dateFormat, "dd/mm/yyyy hh24:mi:ss");
    ASSERT_EQ(Insert("12.5", "15/12/2025", "x"), "ok");
    EXPECT_EQ(host.Text("SELECT NUMERO FROM \"VORDA.CLAUSULA_IN\""), "12.5");
}

}  // namespace
}  // namespace vorda::test
