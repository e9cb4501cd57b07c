/*
 * Checks the string list in its three roles: a set of name=value lines, a text split into lines
 * and joined again, and a value whose copies stay independent. The tests pass text in through
 * SetText or a constructor, change it through the list's calls and compare what Text, Values and
 * the change handler report.
 */
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vorda::text {
namespace {

TEST(Strings, NameValueLinesMatchWithoutRegardToCase)
{
    Strings params;
    // Mixes the three line endings, CR LF, LF and CR alone, and leaves the last line without one;
    // the result must still be four lines.
    params.SetText("SERVER NAME=host.db\r\nuser name=VORDA\nPASSWORD=a=b\rLANGUAGE=");
    ASSERT_EQ(params.Count(), 4u);
    EXPECT_EQ(params.Values("server name"), "host.db");
    EXPECT_EQ(params.Values("USER NAME"), "VORDA");
    EXPECT_EQ(params.Values("PASSWORD"), "a=b");  // the first '=' ends the name
    EXPECT_EQ(params.Values("LANGUAGE"), "");
    // An empty value and a missing name both read as "", so only the index tells them apart.
    EXPECT_EQ(params.IndexOfName("LANGUAGE"), 3);
    EXPECT_EQ(params.Values("MISSING"), "");

    // The whole line is rewritten, so the name takes the spelling of the call.
    params.SetValue("language", "2");
    EXPECT_EQ(params[3], "language=2");
    params.SetValue("DEFAULT COMPANY", "5");
    EXPECT_EQ(params.Values("default company"), "5");
    // Setting an empty value removes the line.
    params.SetValue("DEFAULT COMPANY", "");
    EXPECT_EQ(params.IndexOfName("DEFAULT COMPANY"), -1);
}

TEST(Strings, TextEndsEveryLineWithCrLf)
{
    Strings lines{"SELECT 1", "FROM DUAL"};
    EXPECT_EQ(lines.Text(), "SELECT 1\r\nFROM DUAL\r\n");
    // The CR LF at the end closes the last line and does not start an empty third one.
    lines.SetText(lines.Text());
    EXPECT_EQ(lines.Count(), 2u);
    int changes = 0;
    lines.OnChange = [&] { ++changes; };
    lines.Add("x");
    lines.Clear();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(lines.Text(), "");
}

// Copies share their lines: a change of one, by any of the changing calls, leaves the others
// (and the list they were copied from) as they were.
TEST(Strings, AChangedCopyLeavesTheOthersAlone)
{
    const std::vector<std::function<void(Strings&)>> changes{
        [](Strings& s) { s.Set(0, "changed"); },
        [](Strings& s) { s.Add("added"); },
        [](Strings& s) { s.Insert(0, "inserted"); },
        [](Strings& s) { s.Delete(1); },
        [](Strings& s) { s.Clear(); },
        [](Strings& s) { s.SetText("other"); },
        [](Strings& s) { s.SetValue("B", "2"); },
        [](Strings& s) { s.Assign(Strings{"assigned"}); },
    };
    // Two lines are needed: Delete(1) removes the second, and SetValue("B", "2") must find a "B"
    // to change.
    const Strings original{"SELECT A", "B=1"};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        Strings first = original;
        Strings second;
        second.Assign(first);
        changes[i](second);
        EXPECT_FALSE(second == original);
        EXPECT_EQ(first.Text(), "SELECT A\r\nB=1\r\n");
        EXPECT_EQ(original.Text(), "SELECT A\r\nB=1\r\n");
        // The same change made to the other copy must give the same result, so sharing does not
        // alter what a call does.
        changes[i](first);
        EXPECT_TRUE(first == second);
    }
}

}  // namespace
}  // namespace vorda::text
