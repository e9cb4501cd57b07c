#include "platform/text/Strings.h"

#include <gtest/gtest.h>

namespace vorda::text {
namespace {

TEST(Strings, NameValueLinesMatchWithoutRegardToCase)
{
    Strings params;
    params.SetText("SERVER NAME=host.db\r\nuser name=VORDA\nPASSWORD=a=b\rLANGUAGE=");
    ASSERT_EQ(params.Count(), 4u);
    EXPECT_EQ(params.Values("server name"), "host.db");
    EXPECT_EQ(params.Values("USER NAME"), "VORDA");
    EXPECT_EQ(params.Values("PASSWORD"), "a=b");  // the first '=' ends the name
    EXPECT_EQ(params.Values("LANGUAGE"), "");
    EXPECT_EQ(params.IndexOfName("LANGUAGE"), 3);
    EXPECT_EQ(params.Values("MISSING"), "");

    params.SetValue("language", "2");
    EXPECT_EQ(params[3], "language=2");
    params.SetValue("DEFAULT COMPANY", "5");
    EXPECT_EQ(params.Values("default company"), "5");
    params.SetValue("DEFAULT COMPANY", "");
    EXPECT_EQ(params.IndexOfName("DEFAULT COMPANY"), -1);
}

TEST(Strings, TextEndsEveryLineWithCrLf)
{
    Strings lines{"SELECT 1", "FROM DUAL"};
    EXPECT_EQ(lines.Text(), "SELECT 1\r\nFROM DUAL\r\n");
    lines.SetText(lines.Text());
    EXPECT_EQ(lines.Count(), 2u);
    int changes = 0;
    lines.OnChange = [&] { ++changes; };
    lines.Add("x");
    lines.Clear();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(lines.Text(), "");
}

}  // namespace
}  // namespace vorda::text
