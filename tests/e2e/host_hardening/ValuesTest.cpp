// Values the shell would once print wrong: an infinity as 0, a date in the year 2012841463.
#include <gtest/gtest.h>

#include <string>

#include "e2e/host_hardening/HardeningHost.h"

namespace vorda::test {
namespace {

TEST(Values, AnInfinityOrADatePastTheYearsFailsWithOraclesError)
{
    HardeningHost h;
    // 1e308 * 10 passes the largest double, about 1.8e308, and becomes an infinity. The dates
    // leave Oracle's range at both ends: 1e15 days ahead is far beyond 9999, and 1e7 days back is
    // some 27,000 years, well before -4713.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT TO_CHAR(1e308 * 10) X FROM DUAL;", "line 1: ORA-01426: numeric overflow"},
        {"SELECT SYSDATE + 1e15 D FROM DUAL;", "line 1: ORA-01841"},
        {"SELECT TRUNC(SYSDATE) - 1e7 D FROM DUAL;", "line 1: ORA-01841"},
    };
    for (const auto& [statement, error] : cases) {
        const auto outcome = h.Sql("CONSULTA", statement);
        EXPECT_EQ(outcome.code, 1) << statement << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(error), std::string::npos) << statement << "\n" << outcome.output;
    }
    // The last valid day must still print, so the limit is not drawn too early.
    const auto last = h.Sql("CONSULTA", "SELECT TO_DATE('31/12/9999', 'dd/mm/yyyy') D FROM DUAL;");
    EXPECT_EQ(last.output, "D\n----------\n31/12/9999\n(1 row)\n");
}

}  // namespace
}  // namespace vorda::test
