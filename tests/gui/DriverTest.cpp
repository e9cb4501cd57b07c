// The driver of the window tests keeps its time-out also when the loop it plays on is stuck.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "gui/GuiTest.h"
#include "support/SilentPipe.h"

namespace vorda::test {
namespace {

TEST(Driver, AStepThatNeverBecomesPossibleFailsTheTestNamingIt)
{
    GuiFixture f;
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        f.driver.When(
            "the window that never comes", [] { return false; }, [] {});
        f.driver.Play({}, std::chrono::seconds(1));
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message())
                  .find("the step \"the window that never comes\" never became possible"),
              std::string::npos)
        << failures.GetTestPartResult(0).message();
    EXPECT_TRUE(f.user.Abandoned());
}

// A step stuck in a read (as a file dialog stuck reading /proc/kmsg) never lets the loop run
// again: the watchdog names the step and the read, prints the stacks and ends the process.
TEST(Driver, AHungPlayEndsTheProcessNamingTheStepAndTheBlockedRead)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            GuiFixture f;
            SilentPipe pipe;
            f.driver.Then("the read that never ends", [&pipe] { pipe.ReadForEver(); });
            f.driver.Play({}, std::chrono::seconds(1), std::chrono::seconds(1));
        },
        ::testing::ExitedWithCode(1),
        "waiting for the step \"the read that never ends\" to end.*in read\\(fd [0-9]+: pipe:.*"
        "the wait did not end after the time-out: the test "
        "Driver.AHungPlayEndsTheProcessNamingTheStepAndTheBlockedRead "
        "fails");
}

}  // namespace
}  // namespace vorda::test
