// Statements that a person may type at the shell and that would not end, or would eat the
// machine's memory: each ends, with its rows printed as they come or a clear error.
#include <gtest/gtest.h>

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

// 40,000 terms (80 KB): the engine's own answer, within a second or two of CPU (the shell stops
// the program past two).
TEST(StatementsEnd, AFlatChainOfFortyThousandTermsIsAnsweredAtOnce)
{
    HardeningHost h;
    for (const char* link : {"-1", " || 'a'", " / 2"}) {
        const auto outcome = h.Sql("CONSULTA", Chain(link, 40000), "ulimit -t 2;");
        EXPECT_EQ(outcome.code, 1) << link << "\n" << outcome.output.substr(0, 300);
        EXPECT_NE(outcome.output.find("vorda-host sql: line 1: "), std::string::npos) << link << "\n"
                                                                                      << outcome.output.substr(0, 300);
    }
}

}  // namespace
}  // namespace vorda::test
