// The ISO 8601 text of a local date-time carries the machine's offset from UTC at that instant.
#include <gtest/gtest.h>

#include "platform/text/DateTime.h"
#include "support/ZonaHoraria.h"

namespace vorda::text {
namespace {

TEST(DateToIso8601Local, WritesMillisecondsAndTheLocalOffset)
{
    const double instante = EncodeDateTime({2026, 12, 16, 21, 5, 9, 37});
    struct Caso {
        const char* tz;
        const char* texto;
    };
    const Caso casos[] = {
        {"<-03>3", "2026-12-16T21:05:09.037-03:00"},
        {"UTC0", "2026-12-16T21:05:09.037Z"},
        {"<+0530>-5:30", "2026-12-16T21:05:09.037+05:30"},
        // Summer time in force on that date moves the offset.
        {"<-03>3<-02>,M10.3.0/0,M2.3.0/0", "2026-12-16T21:05:09.037-02:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tz);
        test::ZonaHoraria zona(c.tz);
        EXPECT_EQ(DateToIso8601Local(instante), c.texto);
    }
    test::ZonaHoraria zona("<-03>3");
    EXPECT_EQ(DateToIso8601Local(EncodeDateTime({2027, 1, 1, 0, 0, 0, 999})), "2027-01-01T00:00:00.999-03:00");
}

}  // namespace
}  // namespace vorda::text
