// A value that the server would refuse for its column is refused at the write, with the server's
// error, and nothing of the statement is stored: a text longer than its VARCHAR2(n), a number past
// its NUMBER(p,s) (rounded to the scale first), an infinity, a date before the year 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Writes values at and just past the limits of a small table's columns and checks both the server
// error and that the rows stayed as they were. The constructor creates the table, Run executes one
// statement and folds its outcome into a string, and Rows prints the table with NULLs visible. The
// same limits are reached by several routes: literals, bound parameters, INSERT from a SELECT,
// upserts and row-value updates. Run's dialect argument matters for dates, because a plain number
// for a DATE column is refused in Oracle's words and accepted in SQLite's.
class DeclaredSizes : public ::testing::Test {
protected:
    // The host member is already constructed when this body runs, although it is declared at the
    // end of the class. LIVRE has no precision, so it meets just the overall range of NUMBER,
    // while CONTAGEM rounds to whole numbers.
    DeclaredSizes()
    {
        host.Exec(
            "CREATE TABLE \"VORDA_VEN.ITEM_TESTE\" (ID NUMBER(10) PRIMARY KEY, VALOR NUMBER(15,2), "
            "DIA DATE, NOME VARCHAR2(5), OBS VARCHAR2(3), LIVRE NUMBER, CONTAGEM INTEGER)");
    }

    // Runs the statement as written (no Oracle adapter), with the texts bound in order; "ok" or
    // its error. `dialect`: whose words the statement is in.
    std::string Run(const std::string& sql, std::initializer_list<std::string> bound = {},
                    db::Dialect dialect = db::Dialect::Sqlite)
    {
        // Preparing, binding and running all happen inside the try, so the caller sees the same
        // kind of result whichever step refuses the value.
        try {
            db::Statement statement(host.db(), sql, dialect);
            int index = 0;
            // Parameters count from 1, hence the increment before the use.
            for (const std::string& text : bound) statement.Bind(++index, text);
            statement.Run();
            return "ok";
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    std::string Rows()
    {
        // Without quote(), one NULL column would make the whole concatenation NULL and
        // group_concat would skip that row. It also sets text in apostrophes, so '12345' can be
        // told from 12345.
        return host.Text(
            "SELECT group_concat(ID || ' ' || quote(VALOR) || ' ' || quote(NOME) || ' ' || quote(CONTAGEM), ' | ') "
            "FROM (SELECT * FROM \"VORDA_VEN.ITEM_TESTE\" ORDER BY ID)");
    }

    TestHost host;
};

TEST_F(DeclaredSizes, ATextLongerThanItsColumnIsRefusedNamingTheColumnAndBothLengths)
{
    // In UTF-8 'çãé' takes six bytes but has three characters; it fits VARCHAR2(3) because the
    // size is counted in characters.
    EXPECT_EQ(Run("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME, OBS) VALUES (1, 'cinco', 'çãé')"), "ok");
    EXPECT_EQ(Run("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME) VALUES (2, ?1)", {"ações"}), "ok");
    EXPECT_EQ(Run("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME) VALUES (3, 12345)"), "ok");
    // Parameters numbered by the statement, and bare ones, each keep their own value.
    EXPECT_EQ(Run("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME, VALOR) VALUES (?3, ?1, ?2)", {"doze", "1,5", "12"}),
              "ok");
    struct Case {
        const char* statement;
        std::initializer_list<std::string> bound;
        const char* error;
    };
    // Lengths are those of the value that would be stored, after any concatenation or change to
    // text: 'çãé' || 'x' is 4, the number 123456 is 6 digits, and 'ações demais' is 5 + 1 + 6 = 12
    // characters. In the UNION ALL case the first row fits and the second does not, and neither
    // may stay.
    const Case cases[] = {
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME) VALUES (4, 'seis c')",
         {},
         "ORA-12899: value too large for column \"VORDA_VEN\".\"ITEM_TESTE\".\"NOME\" (actual: 6, maximum: 5)"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME) VALUES (4, ?1)",
         {std::string(10000, 'x')},
         "ORA-12899: value too large for column \"VORDA_VEN\".\"ITEM_TESTE\".\"NOME\" (actual: 10000, maximum: 5)"},
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET OBS = ?1 || 'x' WHERE ID = 1",
         {"çãé"},
         "ORA-12899: value too large for column \"VORDA_VEN\".\"ITEM_TESTE\".\"OBS\" (actual: 4, maximum: 3)"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME) SELECT 5, 'curto' UNION ALL SELECT 6, 'comprido'",
         {},
         "(actual: 8, maximum: 5)"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME) VALUES (7, 123456)", {}, "(actual: 6, maximum: 5)"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, NOME) VALUES (?, ?)",
         {"8", "ações demais"},
         "(actual: 12, maximum: 5)"},
        {"INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID) VALUES (1) ON CONFLICT (ID) DO UPDATE SET NOME = 'longo demais'",
         {},
         "(actual: 12, maximum: 5)"},
    };
    for (const auto& c : cases) {
        // Some cases give just the tail of the message, so the error is searched rather than
        // compared whole.
        const std::string error = Run(c.statement, c.bound);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.statement << "\n" << error;
    }
    // Keys 4 to 8 are absent, including 5, whose own value fitted. Row 12 comes from the numbered
    // parameters: ?3 is its ID, ?1 'doze' and ?2 the text "1,5", stored as 1.5.
    EXPECT_EQ(Rows(), "1 NULL 'cinco' NULL | 2 NULL 'ações' NULL | 3 NULL '12345' NULL | 12 1.5 'doze' NULL");
}

// A parameter that a write stores as it stands is kept to its column where its value is bound,
// whatever the value's type, as a value written in the statement is.
TEST_F(DeclaredSizes, AValueBoundToAParameterIsKeptToItsColumnAsAWrittenOneIs)
{
    using Bind = std::function<void(db::Statement&)>;
    struct Case {
        Bind bind;            // ID, VALOR, DIA, NOME, CONTAGEM by their places
        const char* outcome;  // what is stored, or the error
    };
    // Makes a binder that sets ID and VALOR and then runs the case's own bindings, which may bind
    // place 2 again and so replace the first value. Places left unbound are stored as NULL. The
    // lambda captures by copy because it is called after this one has returned.
    const auto values = [](std::int64_t id, double valor, Bind rest = {}) -> Bind {
        return [=](db::Statement& s) {
            s.Bind(1, id).Bind(2, valor);
            // An empty std::function tests false; calling it would throw.
            if (rest) rest(s);
        };
    };
    // The column decides what becomes of the bound type: the number 1.5 turns into the text '1.5'
    // in NOME, the text "31/12/2020" into day 44196 in DIA, and a NaN into NULL. Of the numbers
    // too large for VALOR, 1e100 is a precision error, but 1e300 is already an overflow. Day
    // -700000 lies some 1916 years before 1899, so before the year 1.
    const Case cases[] = {
        {values(1, 2.675, [](db::Statement& s) { s.Bind(3, 45000.5).Bind(4, "ações").Bind(5, 2.5); }),
         "1 2.68 45000.5 'ações' 3"},
        {values(1, 1, [](db::Statement& s) { s.Bind(2, "1,5").Bind(3, "31/12/2020").Bind(4, 1.5); }),
         "1 1.5 44196 '1.5' NULL"},
        {values(1, std::nan("")), "1 NULL NULL NULL NULL"},
        {values(1, 1, [](db::Statement& s) { s.Bind(2, std::string_view()); }), "1 NULL NULL NULL NULL"},
        {values(12345678901, 1),
         "ORA-01438: value 12345678901 greater than specified precision (10, 0) for column "
         "\"VORDA_VEN\".\"ITEM_TESTE\".\"ID\""},
        {values(1, 1e100), "ORA-01438: value 1e+100 greater than specified precision (15, 2)"},
        {values(1, 1e300), "ORA-01426: numeric overflow"},
        {values(1, HUGE_VAL), "ORA-01426: numeric overflow"},
        {values(1, 1, [](db::Statement& s) { s.Bind(2, "um"); }), "ORA-01722"},
        {values(1, 1, [](db::Statement& s) { s.Bind(3, -700000.0); }), "ORA-01841"},
        {values(1, 1, [](db::Statement& s) { s.Bind(4, 123456); }),
         "ORA-12899: value too large for column \"VORDA_VEN\".\"ITEM_TESTE\".\"NOME\" (actual: 6, maximum: 5)"},
        {values(1, 1, [](db::Statement& s) { s.Bind(4, "seis c"); }), "(actual: 6, maximum: 5)"},
    };
    for (const Case& c : cases) {
        // The cases reuse ID 1, which is the primary key, so a row left behind would make the next
        // insert fail for the wrong reason.
        host.Exec("DELETE FROM \"VORDA_VEN.ITEM_TESTE\"");
        std::string outcome = "ok";
        try {
            db::Statement statement(host.db(),
                                    "INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR, DIA, NOME, CONTAGEM) "
                                    "VALUES (:ID, :VALOR, :DIA, :NOME, :CONTAGEM)");
            // Binding belongs inside the try, since a value may be refused here, before the
            // statement runs.
            c.bind(statement);
            statement.Run();
        } catch (const std::exception& e) {
            outcome = e.what();
        }
        // With no rows group_concat gives NULL, which is read here as an empty string; the error
        // branch relies on that to show that nothing was stored.
        const std::string stored = host.Text(
            "SELECT group_concat(ID || ' ' || quote(VALOR) || ' ' || quote(DIA) || ' ' || quote(NOME) || ' ' || "
            "quote(CONTAGEM)) FROM \"VORDA_VEN.ITEM_TESTE\"");
        if (outcome == "ok") {
            EXPECT_EQ(stored, c.outcome);
        } else {
            EXPECT_NE(outcome.find(c.outcome), std::string::npos) << outcome;
            EXPECT_EQ(stored, "") << "nothing stored after " << outcome;
        }
    }
    // Named twice, the parameter's value stays as bound for the statement's other use: only the
    // column keeps it rounded.
    host.Exec("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID) VALUES (2)");
    // Both uses of :V are one SQLite parameter, number 1, so a single Bind serves the two columns.
    db::Statement twice(host.db(), "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET VALOR = :V, LIVRE = :V WHERE ID = 2");
    twice.Bind(1, 2.675).Run();
    EXPECT_EQ(host.Text("SELECT VALOR || ' ' || LIVRE FROM \"VORDA_VEN.ITEM_TESTE\" WHERE ID = 2"), "2.68 2.675");
}

TEST_F(DeclaredSizes, ANumberIsRoundedToItsScaleAndRefusedPastItsPrecision)
{
    struct Case {
        const char* values;  // ID, VALOR, CONTAGEM
        const char* rows;    // what is stored, or the error
    };
    // Halves round away from zero, -2.5 to -3 and -0.125 to -0.13. The doubles nearest to 1.005
    // and 2.675 lie slightly below them, so the expected 1.01 and 2.68 need rounding by decimal
    // digits, not by the binary value. Rounding comes before the precision check: 9999999999.5
    // becomes 10000000000, which has 11 digits and no longer fits NUMBER(10). VALOR has 15 - 2 =
    // 13 digits before the point, so 10000000000000, with 14, is refused.
    const Case cases[] = {
        {"2.5, 1.005, 2.5", "3 1.01 3"},
        {"-2.5, -0.125, -0.5", "-3 -0.13 -1"},
        {"'7,5', '2,675', '1,4'", "8 2.68 1"},
        {"9999999999, 9999999999999.99, 1", "9999999999 9999999999999.99 1"},
        {"12345678901, 1, 1",
         "ORA-01438: value 12345678901 greater than specified precision (10, 0) for column "
         "\"VORDA_VEN\".\"ITEM_TESTE\".\"ID\""},
        {"'12345678901,5', 1, 1", "ORA-01438: value 12345678901.5 greater than specified precision (10, 0)"},
        {"9999999999.5, 1, 1", "ORA-01438"},
        {"1, 10000000000000, 1", "ORA-01438"},
        {"1, 1, 1e39", "ORA-01438"},
    };
    for (const auto& c : cases) {
        host.Exec("DELETE FROM \"VORDA_VEN.ITEM_TESTE\"");
        const std::string outcome =
            Run(std::string("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR, CONTAGEM) VALUES (") + c.values + ")");
        // The columns are joined without quote(), which works because each case gives all three
        // values.
        const std::string stored =
            host.Text("SELECT ID || ' ' || VALOR || ' ' || CONTAGEM FROM \"VORDA_VEN.ITEM_TESTE\"");
        if (outcome == "ok")
            EXPECT_EQ(stored, c.rows) << c.values;
        else
            EXPECT_NE(outcome.find(c.rows), std::string::npos) << c.values << "\n" << outcome;
    }
    host.Exec("DELETE FROM \"VORDA_VEN.ITEM_TESTE\"");
    // The largest values of a column without precision lie just under 10^126, and this one must
    // pass.
    EXPECT_EQ(Run("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, LIVRE) VALUES (1, 9.99e125)"), "ok");
}

TEST_F(DeclaredSizes, AnInfinityIsRefusedAsAnOverflowWhereverItComesFrom)
{
    host.Exec("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR) VALUES (1, 1)");
    // Two kinds of value end in the same error: those that are infinite as a double, such as 1e400
    // or -1e308 * 10, and finite doubles beyond NUMBER's range, such as 1e126. The last literal is
    // a 1 followed by 126 zeros, the same number written out in digits.
    const std::string statements[] = {
        "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET VALOR = POWER(10, 400)",
        "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET LIVRE = EXP(1000)",
        "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET LIVRE = 1e400",
        "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET LIVRE = -1e308 * 10",
        "INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, LIVRE) VALUES (2, 1" + std::string(400, '0') + ")",
        // The server's NUMBER ends below 10^126.
        "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET LIVRE = 1e126",
        "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET LIVRE = -1e200",
        "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET LIVRE = POWER(10, 130)",
        "INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, LIVRE) VALUES (2, 1" + std::string(126, '0') + ")",
    };
    for (const std::string& statement : statements)
        EXPECT_EQ(Run(statement), "ORA-01426: numeric overflow") << statement;
    // These three are finite doubles, so a test for infinity alone would let them through. Bind
    // and Run sit in one expression, so it does not matter which of them refuses.
    for (const double bound : {1e126, -1e308, 1e200}) {
        db::Statement update(host.db(), "UPDATE \"VORDA_VEN.ITEM_TESTE\" SET LIVRE = ?1");
        EXPECT_THROW(update.Bind(1, bound).Run(), std::exception) << bound;
    }
    // VALOR still holds the 1 from the insert and LIVRE is still NULL after all the refused
    // updates.
    EXPECT_EQ(host.Text("SELECT quote(VALOR) || ' ' || quote(LIVRE) FROM \"VORDA_VEN.ITEM_TESTE\""), "1 NULL");

    // A query's value too: the server's arithmetic overflows where SQLite's gives an infinity.
    db::Database database("Data_Base");
    // The query runs on the host's own connection rather than on one opened by name.
    database.AttachHandle(host.db());
    db::Query query(&database);
    query.SQL.SetText("SELECT POWER(10, 400) X FROM DUAL");
    try {
        query.Open();
        // Without this, a query that opened normally would pass the test unnoticed.
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ORA-01426: numeric overflow");
    }
}

TEST_F(DeclaredSizes, ADateBeforeTheFirstYearOrAfterTheLastIsRefused)
{
    EXPECT_EQ(Run("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, DIA) VALUES (1, TO_DATE('01/01/0001', 'dd/mm/yyyy'))"),
              "ok");
    // One day outside each end of the range; the first day itself was accepted by the insert
    // above.
    for (const char* value : {"TO_DATE('01/01/0001', 'dd/mm/yyyy') - 1", "TO_DATE('31/12/9999', 'dd/mm/yyyy') + 1"}) {
        const std::string error = Run(std::string("UPDATE \"VORDA_VEN.ITEM_TESTE\" SET DIA = ") + value);
        EXPECT_NE(error.find("ORA-01841"), std::string::npos) << value << "\n" << error;
    }
    EXPECT_EQ(host.Text("SELECT TO_CHAR(DIA, 'dd/mm/yyyy') FROM \"VORDA_VEN.ITEM_TESTE\""), "01/01/0001");
}

TEST_F(DeclaredSizes, ARowValueUpdateIsKeptToItsColumnsAsAPlainOneIs)
{
    host.Exec("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR, NOME) VALUES (1, 1, 'um')");
    // RPAD is asked for 5000 characters and the error counts 4000, so the function's own limit
    // applies before the column's. 1e14 has 15 digits before the point where VALOR allows 13. The
    // last case mixes a plain assignment with a row value whose query yields two rows; the first,
    // 'comprido', is the one that counts.
    const std::pair<const char*, const char*> cases[] = {
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET (NOME, VALOR) = (SELECT RPAD('x', 5000, 'x'), 2)",
         "ORA-12899: value too large for column \"VORDA_VEN\".\"ITEM_TESTE\".\"NOME\" (actual: 4000, maximum: 5)"},
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET (VALOR) = (SELECT POWER(10, 400))", "ORA-01426: numeric overflow"},
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET (CONTAGEM, VALOR) = (SELECT 1, 1e14)", "ORA-01438"},
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET (DIA) = (SELECT -700000)", "ORA-01841"},
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET (NOME) = (WITH t(v) AS (SELECT 'comprido') SELECT v FROM t)",
         "(actual: 8, maximum: 5)"},
        {"UPDATE \"VORDA_VEN.ITEM_TESTE\" SET OBS = 'a', (NOME, CONTAGEM) = (SELECT 'comprido', 2 UNION ALL "
         "SELECT 'x', 1)",
         "(actual: 8, maximum: 5)"},
    };
    for (const auto& [statement, error] : cases) {
        const std::string outcome = Run(statement);
        EXPECT_NE(outcome.find(error), std::string::npos) << statement << "\n" << outcome;
    }
    EXPECT_EQ(Rows(), "1 1 'um' NULL");
    // What fits is converted and rounded, the query reading the row it updates.
    EXPECT_EQ(Run("UPDATE \"VORDA_VEN.ITEM_TESTE\" SET (VALOR, NOME, CONTAGEM) = (SELECT '2,675', NOME || 's', "
                  "ID + 1.5)"),
              "ok");
    // The text '2,675' rounds to 2.68, 'um' gains its 's', and ID + 1.5 = 2.5 rounds up to 3.
    EXPECT_EQ(Rows(), "1 2.68 'ums' 3");
}

TEST_F(DeclaredSizes, ANumberStoredIntoADateIsRefusedWhereDatesAndTheirArithmeticPass)
{
    // This date is day 45000, the value the check after the loop expects to find.
    host.Exec(
        "INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, VALOR, DIA) VALUES (1, 1, TO_DATE('15/03/2023', 'dd/mm/yyyy'))");
    // The type of the expression is refused, not its size: 45000 would be a valid day number. DIA
    // - DIA is in the list because the difference of two dates is a number of days.
    for (const char* value : {"45000", "-1", "45000 + 1", "(2 * 3)", "ABS(-45000)", "VALOR", "DIA - DIA",
                              "ROUND(45000.5)", "NVL(VALOR, 0)"}) {
        EXPECT_EQ(Run(std::string("UPDATE \"VORDA_VEN.ITEM_TESTE\" SET DIA = ") + value, {}, db::Dialect::Oracle),
                  "ORA-00932: inconsistent datatypes: expected DATE got NUMBER")
            << value;
        EXPECT_EQ(Run(std::string("INSERT INTO \"VORDA_VEN.ITEM_TESTE\" (ID, DIA) VALUES (2, ") + value + ")", {},
                      db::Dialect::Oracle),
                  "ORA-00932: inconsistent datatypes: expected DATE got NUMBER")
            << value;
    }
    // A count of 1 shows that none of the inserts added row 2, and the minimum that no update
    // changed the date.
    EXPECT_EQ(host.Text("SELECT COUNT(*) || ' ' || MIN(DIA) FROM \"VORDA_VEN.ITEM_TESTE\""), "1 45000");
    // The host's own SQLite text writes a date as the day number a DATE column keeps.
    EXPECT_EQ(Run("UPDATE \"VORDA_VEN.ITEM_TESTE\" SET DIA = 45001"), "ok");
    // Date plus or minus a number stays a date, in either order for the sum. The updates run in
    // turn on one row, so DIA is what the one before left: NULL empties it and ?1 fills it with
    // 45001 before ADD_MONTHS reads it.
    for (const char* value :
         {"DIA + 1", "1 + DIA", "DIA - 0.5", "vorda_sysdate()", "TRUNC(vorda_sysdate()) - 7",
          "TO_DATE('01/02/2024', 'dd/mm/yyyy')", "NULL", "?1", "ADD_MONTHS(DIA, 1)", "CASE WHEN ID = 1 THEN DIA END"}) {
        db::Statement update(host.db(), std::string("UPDATE \"VORDA_VEN.ITEM_TESTE\" SET DIA = ") + value,
                             db::Dialect::Oracle);
        // The string_view makes this a comparison of characters; two const char pointers would
        // compare addresses. The parameter carries a DateTime, so its type is known to be a date.
        if (std::string_view(value) == "?1") update.BindValue(1, db::Variant::DateTime(45001));
        EXPECT_NO_THROW(update.Run()) << value;
    }
}

TEST_F(DeclaredSizes, LnLogAndSqrtRefuseAnArgumentOutsideTheirDomain)
{
    // The message quotes the argument at fault, not the whole call. LOG takes the base first, so
    // LOG(1, 10) is refused for its base and LOG(10, 0) for its second argument.
    const std::pair<const char*, const char*> cases[] = {
        {"LN(0)", "ORA-01428: argument '0' is out of range"},
        {"LN(-2.5)", "ORA-01428: argument '-2.5' is out of range"},
        {"SQRT(-1)", "ORA-01428: argument '-1' is out of range"},
        {"LOG(10, 0)", "ORA-01428: argument '0' is out of range"},
        {"LOG(1, 10)", "ORA-01428: argument '1' is out of range"},
        {"LOG(-10, 10)", "ORA-01428: argument '-10' is out of range"},
    };
    for (const auto& [call, error] : cases) EXPECT_EQ(Run(std::string("SELECT ") + call), error) << call;
    // NULL is no domain error: it gives NULL, which quote() makes visible.
    EXPECT_EQ(host.Text("SELECT LN(1) || ' ' || SQRT(6.25) || ' ' || LOG(10, 1000) || ' ' || quote(LN(NULL))"),
              "0 2.5 3 NULL");
}

}  // namespace
}  // namespace vorda::test
