// Statements that a person may type at the shell and that would not end, or would eat the
// machine's memory: each ends, with its rows printed as they come or a clear error.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/host_hardening/HardeningHost.h"

namespace vorda::test {
namespace {

std::string Chain(const std::string& link, int times)
{
    std::string statement = "SELECT 1";
    for (int i = 0; i < times; ++i) statement += link;
    return statement + " X FROM DUAL;\n";
}

// The CPU the shell allows a chain: a fraction of a second is the program's own cost, and a
// sanitized program runs several times slower, so it gets a limit that still stops a walk that
// is not linear.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kChainLimit = "ulimit -t 10;";
#else
constexpr const char* kChainLimit = "ulimit -t 2;";
#endif

// 40,000 terms (80 KB): the engine's own answer, within a second or two of CPU (the shell stops
// the program past the limit).
TEST(StatementsEnd, AFlatChainOfFortyThousandTermsIsAnsweredAtOnce)
{
    HardeningHost h;
    for (const char* link : {"-1", " || 'a'", " / 2"}) {
        const auto outcome = h.Sql("CONSULTA", Chain(link, 40000), kChainLimit);
        EXPECT_EQ(outcome.code, 1) << link << "\n" << outcome.output.substr(0, 300);
        EXPECT_NE(outcome.output.find("vorda-host sql: line 1: "), std::string::npos) << link << "\n"
                                                                                      << outcome.output.substr(0, 300);
    }
}

}  // namespace
}  // namespace vorda::test

namespace vorda::test {
namespace {

// A query that never ends prints its first rows at once, holding no more than a batch: in a
// process that may take 600 MB, stopped when the reader has its first rows.
TEST(StatementsEnd, AnEndlessQueryPrintsItsFirstRowsAtOnceInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitized program reserves more address space than the limit";
#endif
    HardeningHost h;
    const std::string input = (h.dir / "endless.sql").string();
    std::ofstream(input) << "WITH N (X) AS (SELECT 1 FROM DUAL UNION ALL SELECT X + 1 FROM N) SELECT X FROM N;\n";
    const auto outcome = HardeningHost::Program("sql '" + h.Demo() + "' < '" + input + "' | head -n 5",
                                                "ulimit -v 600000; VORDA_HOST_USER=CONSULTA timeout 60 env");
    EXPECT_EQ(outcome.output, "X\n---\n1\n2\n3\n");
}

// Runaway values end at the length limit, at once; the limit is the setting's.
TEST(StatementsEnd, ARunawayValueIsRefusedByTheLengthLimit)
{
    HardeningHost h;
    struct Case {
        const char* statement;
        const char* setting;
    };
    const Case cases[] = {
        {"SELECT LENGTH(zeroblob(1000000000)) X FROM DUAL;", ""},
        {"SELECT LENGTH(randomblob(500000000)) X FROM DUAL;", ""},
        {"SELECT LENGTH(zeroblob(2000000)) X FROM DUAL;", "VORDA_MAX_VALUE_BYTES=1000000"},
    };
    for (const Case& c : cases) {
        const auto outcome = h.Sql("CONSULTA", c.statement, std::string("ulimit -t 10; ") + c.setting);
        EXPECT_EQ(outcome.code, 1) << c.statement << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find("line 1: string or blob too big"), std::string::npos) << c.statement << "\n"
                                                                                            << outcome.output;
    }
    const auto within = h.Sql("CONSULTA", "SELECT LENGTH(zeroblob(50000000)) X FROM DUAL;");
    EXPECT_EQ(within.output, "X\n--------\n50000000\n(1 row)\n");
    const auto wrong = h.Sql("CONSULTA", "SELECT 1 X FROM DUAL;", "VORDA_MAX_VALUE_BYTES=lots");
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.output.find("VORDA_MAX_VALUE_BYTES is not a number of bytes from 1000000 to "), std::string::npos)
        << wrong.output;
}

}  // namespace
}  // namespace vorda::test
