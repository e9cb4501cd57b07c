// Inputs that once made the Oracle layer hang or answer wrongly. A hang is this folder's failure:
// ctest stops its tests after a time limit (tests/CMakeLists.txt).
#include "platform/db_oracle/OracleTestDb.h"

#include "platform/db/DbError.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vorda::db {
namespace {

using testing::OracleTestDb;

// (name, number of arguments; -1 for any) of every function a connection has.
std::set<std::pair<std::string, int>> FunctionsOf(OracleTestDb& db)
{
    std::set<std::pair<std::string, int>> functions;
    for (const auto& row : db.Run("SELECT name, narg FROM pragma_function_list"))
        functions.emplace(row.at(0).substr(1, row.at(0).size() - 2), std::stoi(row.at(1)));
    return functions;
}

// Awkward arguments: NULL, the empty text and blob, huge, tiny and negative numbers, infinity,
// a date, masks and patterns.
const std::vector<std::string> kAwkwardArguments = {
    "NULL",   "''",    "X''", "'abc'",           "0",          "-1",           "1e18",
    "-1e300", "1e999", "0.5", "vorda_sysdate()", "'9G999D99'", "'dd/mm/yyyy'", "'%_'",
};

void CallEveryCombination(OracleTestDb& db, const std::string& name, int arguments, std::vector<std::string>& args)
{
    if (static_cast<int>(args.size()) == arguments) {
        std::string call = "\"" + name + "\"(";
        for (std::size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + args[i];
        db.Eval(call + ")");  // a value or an error: either is an answer
        return;
    }
    for (const std::string& value : kAwkwardArguments) {
        args.push_back(value);
        CallEveryCombination(db, name, arguments, args);
        args.pop_back();
    }
}

TEST(OracleFunctionLimits, EveryFunctionAnswersEveryAwkwardArgument)
{
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    std::set<std::pair<std::string, int>> builtIn;
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(plain, "SELECT name, narg FROM pragma_function_list", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            builtIn.emplace(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), sqlite3_column_int(stmt, 1));
        sqlite3_finalize(stmt);
        sqlite3_close(plain);
    }
    OracleTestDb db;
    std::size_t tried = 0;
    for (const auto& [name, narg] : FunctionsOf(db)) {
        if (builtIn.count({name, narg})) continue;
        // Functions of any number of arguments are tried with one to three.
        for (int arguments = narg < 0 ? 1 : narg; arguments <= (narg < 0 ? 3 : narg); ++arguments) {
            std::vector<std::string> args;
            CallEveryCombination(db, name, arguments, args);
            ++tried;
        }
    }
    EXPECT_GT(tried, 30u) << "the Oracle functions were not found";
}

TEST(OracleFunctionLimits, EmptyPadsAndSearchesEndWithOraclesAnswer)
{
    OracleTestDb db;
    const std::pair<const char*, const char*> cases[] = {
        {"RPAD('ab', 5, X'')", "NULL"},    {"LPAD('ab', 5, X'')", "NULL"},        {"RPAD('ab', 5, '')", "NULL"},
        {"LPAD('ab', 4, 'xy')", "'xyab'"}, {"REPLACE('abc', X'', 'z')", "'abc'"}, {"REPLACE('abc', 'b', X'')", "'ac'"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(db.Eval(expression), expected) << expression;
}

TEST(OracleFunctionLimits, AddMonthsPastTheYearsFailsInsteadOfWrappingRound)
{
    OracleTestDb db;
    const std::string date = "TO_DATE('15/01/2000', 'dd/mm/yyyy')";
    // 12 * 2^32 months would land on the same day once the year is cut to 32 bits.
    for (const char* months : {"51539607552", "-51539607552", "96000", "-24000", "1e30"}) {
        const std::string result = db.Eval("ADD_MONTHS(" + date + ", " + months + ")");
        EXPECT_NE(result.find("ORA-01841"), std::string::npos) << months << " months gave " << result;
    }
    EXPECT_EQ(db.Eval("TO_CHAR(ADD_MONTHS(" + date + ", 95999), 'dd/mm/yyyy')"), "'15/12/9999'");
    EXPECT_EQ(db.Eval("TO_CHAR(ADD_MONTHS(" + date + ", -23988), 'dd/mm/yyyy')"), "'15/01/0001'");
}

// Values past what Oracle's numbers and dates hold fail as Oracle fails, instead of printing a
// made-up number or a date in the year two thousand million.
TEST(OracleFunctionLimits, InfinitiesAndDatesPastTheYearsFailWithOraclesErrors)
{
    OracleTestDb db;
    const std::pair<const char*, const char*> cases[] = {
        {"TO_CHAR(1e308 * 10)", "ORA-01426"},
        {"TO_CHAR(-1e308 * 10)", "ORA-01426"},
        {"TO_CHAR(1e308 * 10, '999G999D99')", "ORA-01426"},
        {"vorda_concat('x', 1e308 * 10)", "ORA-01426"},
        {"TO_CHAR(vorda_sysdate() + 1e15, 'dd/mm/yyyy')", "ORA-01841"},
        {"TRUNC(vorda_sysdate() + 1e15, 'DD')", "ORA-01841"},
        {"TRUNC(vorda_sysdate() - 1e7, 'MM')", "ORA-01841"},
        {"ADD_MONTHS(vorda_sysdate() + 3e6, 1)", "ORA-01841"},
        {"LAST_DAY(vorda_sysdate() + 1e15)", "ORA-01841"},
    };
    for (const auto& [expression, error] : cases) {
        const std::string result = db.Eval(expression);
        EXPECT_NE(result.find(error), std::string::npos) << expression << " gave " << result;
    }
    EXPECT_EQ(db.Eval("TO_CHAR(1e308)").size(), 311u) << "the largest finite number still prints";
    EXPECT_EQ(db.Eval("TO_CHAR(TRUNC(TO_DATE('31/12/9999 23:59', 'dd/mm/yyyy hh24:mi')), 'dd/mm/yyyy')"),
              "'31/12/9999'");
}

std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Statements of about 60 KB in the shapes whose translation once grew with the square of their
// nesting: each is translated, or refused for its nesting, well within the time limit.
TEST(OracleAdapterLimits, LongNestedStatementsTranslateOrAreRefusedByTheirNesting)
{
    const int n = 3000;
    const std::string deep[] = {
        "SELECT " + Repeated("(", n) + "1" + Repeated(")", n) + " FROM DUAL",
        "SELECT " + Repeated("CAST(", n) + "1" + Repeated(" AS NUMBER(10,2))", n) + " FROM DUAL",
        "SELECT " + Repeated("(1 / ", n) + "1" + Repeated(")", n) + " FROM DUAL",
        "SELECT " + Repeated("CASE WHEN A = 1 THEN ", n) + "1" + Repeated(" END", n) + " FROM DUAL",
    };
    for (const std::string& statement : deep) {
        try {
            TranslateOracle(statement);
            ADD_FAILURE() << "nesting of " << n << " levels was accepted: " << statement.substr(0, 40);
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find("deeper than 100 levels"), std::string::npos) << e.what();
        }
    }
    // As long, but nested no deeper than the limit allows: translated whole.
    const std::string nested = Repeated("CAST(", 90) + "X" + Repeated(" AS NUMBER(10,2))", 90);
    const std::string wide[] = {
        "SELECT 'a'" + Repeated(" || CAST(X AS VARCHAR2(10))", n) + " FROM T",
        "SELECT 1" + Repeated(" / (X + (Y * 2))", n) + " FROM T",
        "SELECT " + nested + Repeated(", " + nested, 30) + " FROM T",
    };
    for (const std::string& statement : wide) {
        const Translation& translation = TranslateOracle(statement);
        ASSERT_EQ(translation.statements.size(), 1u);
        EXPECT_EQ(translation.statements[0].find("CAST"), std::string::npos) << "a CAST was left untranslated";
    }
}

TEST(OracleAdapterLimits, NestedCastsTranslateAsTheyDidOneByOne)
{
    EXPECT_EQ(TranslateOracle("SELECT CAST(CAST(A AS VARCHAR2(5)) AS NUMBER(10, 2)) FROM T").statements.at(0),
              "SELECT ROUND(TO_NUMBER(SUBSTR(A, 1, 5)), 2) FROM T");
    EXPECT_EQ(TranslateOracle("SELECT CAST( (A||B) AS CHAR) X FROM T").statements.at(0),
              "SELECT RPAD((vorda_concat(A,B)), 1) X FROM T");
}

TEST(OracleAdapterLimits, TheCacheKeepsNoMoreTextThanItsLimit)
{
    // 700 distinct statements of 60 KB: more than the cache may hold, each still translated.
    const std::string text(60000, 'x');
    for (int i = 0; i < 700; ++i) {
        const std::string statement = "SELECT '" + std::to_string(i) + text + "' A FROM T";
        ASSERT_EQ(TranslateOracle(statement).statements.at(0), statement);
        ASSERT_LE(TranslationCacheBytes(), 32u << 20);
    }
    EXPECT_GT(TranslationCacheBytes(), 16u << 20) << "the cache kept too little to show its limit";
}

TEST(OracleAdapterLimits, TheEmptyBlobLiteralStaysABlob)
{
    OracleTestDb db;
    EXPECT_EQ(TranslateOracle("SELECT X'', x'41', '' FROM DUAL").statements.at(0), "SELECT X'', x'41', NULL");
    EXPECT_EQ(db.RunOracle("SELECT TYPEOF(X'') A FROM DUAL").at(0), std::vector<std::string>{"'blob'"});
}

}  // namespace
}  // namespace vorda::db

namespace vorda::db {
namespace {

std::size_t Occurrences(const std::string& text, const std::string& word)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++count;
    return count;
}

// Flat chains of 40,000 operands (about 80 KB), whose translation once walked the chain again
// from each operand, and the calls nested as deep as the chain that the division and
// concatenation rewrites make of them: each is translated whole, its calls counted.
TEST(OracleAdapterLimits, FlatChainsOfFortyThousandOperandsTranslateWhole)
{
    const int n = 40000;
    struct Chain {
        std::string link;
        const char* call;
        std::size_t calls;
    };
    const Chain chains[] = {
        {" - 1", "vorda_", 0},
        {" + X", "vorda_", 0},
        {" * 2", "vorda_", 0},
        {" / 2", "vorda_div(", n},
        {" || 'a'", "vorda_concat(", 1},
        {" || 'a' - 1", "vorda_concat(", n},
        {" / 2 || 'a'", "vorda_div(", n},
        {" * (X / 2)", "vorda_div(", n},
        {", 'a' || X", "vorda_concat(", n},
    };
    for (const Chain& chain : chains) {
        const std::string statement = "SELECT 1" + Repeated(chain.link, n) + " FROM T";
        const Translation& translation = TranslateOracle(statement);
        ASSERT_EQ(translation.statements.size(), 1u) << chain.link;
        EXPECT_EQ(Occurrences(translation.statements[0], chain.call), chain.calls) << chain.link;
    }
    // What the chains mean is what the short ones meant.
    EXPECT_EQ(TranslateOracle("SELECT 1 / 2 * 3 / 4 FROM T").statements.at(0),
              "SELECT vorda_div(vorda_div(1, 2) * 3, 4) FROM T");
    EXPECT_EQ(TranslateOracle("SELECT A || B - C || D, (E || F) || G FROM T").statements.at(0),
              "SELECT vorda_concat(vorda_concat(A, B) - C, D), vorda_concat((vorda_concat(E, F)), G) FROM T");
}

}  // namespace
}  // namespace vorda::db
