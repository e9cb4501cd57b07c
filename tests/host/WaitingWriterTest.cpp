// A writer waits for another session's write to end, as the server makes it wait for a row
// lock; only past the busy time-out does it fail, with a message that names the file, the wait
// and the setting that gives it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "OracleSession.h"
#include "host/HostDatabase.h"
#include "host/HostError.h"
#include "host/HostSettings.h"
#include "platform/db/LockWait.h"
#include "platform/db/Transaction.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

using Clock = std::chrono::steady_clock;

// Opens two connections on one database file and lets the first hold an uncommitted update while
// the second tries to write. The wait comes from an environment variable that the whole process
// shares, so each test has to leave it as it found it.
class WaitingWriter : public ::testing::Test {
protected:
    ~WaitingWriter() override
    {
        // Removed before the call below, which reads it; otherwise a short wait set by one test
        // would remain for the next.
        unsetenv(host::kBusyTimeoutVariable);
        host::ApplyBusyTimeout();  // the default wait again
    }

    TempDir dir;
    std::string file = (dir / "host.db").string();
    TestHost first{TestHost::Demo, file};
};

TEST_F(WaitingWriter, ASecondWriterWaitsOutASixSecondWriteAndThenSucceeds)
{
    auto second = host::OpenHostDatabase(file);
    std::promise<void> holding;
    std::thread longWrite([&] {
        OracleSession one(first.db());
        db::Transaction transaction(one.Database());
        one.Run("UPDATE VORDA_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = 5 WHERE CODIGO_EMPRESA = 1");
        // Signalled only after the update, when the write lock is held. Any earlier, the second
        // writer could get in first and have nothing to wait for.
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::seconds(6));
        transaction.Commit();
    });
    holding.get_future().wait();
    // Part of the six seconds may already be over when the clock starts, so the check below asks
    // for at least 5.
    const auto start = Clock::now();
    std::string outcome = "ok";
    try {
        OracleSession(second.get())
            .Run("UPDATE VORDA_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = 7 WHERE CODIGO_EMPRESA = 1");
    } catch (const std::exception& e) {
        // Kept until after the join: leaving the test with the thread still joinable would end the
        // whole program.
        outcome = e.what();
    }
    const auto waited = Clock::now() - start;
    longWrite.join();
    EXPECT_EQ(outcome, "ok");
    EXPECT_GE(waited, std::chrono::seconds(5));
    // The second write came last, so its 7 replaces the 5 committed before it.
    EXPECT_EQ(first.Text("SELECT DIAS_DATA_ROMANEIO FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"), "7");
}

TEST_F(WaitingWriter, AWaitThatRunsOutNamesTheFileTheWaitAndTheSetting)
{
    // Set before the second connection is opened, so that it waits 300 ms, which the message gives
    // as 0.3 s.
    setenv(host::kBusyTimeoutVariable, "300", 1);
    auto second = host::OpenHostDatabase(file);
    OracleSession one(first.db());
    // Held on the same thread as the second writer, so it cannot end during the wait and the
    // time-out is certain to run out.
    db::Transaction transaction(one.Database());
    one.Run("UPDATE VORDA_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = 5 WHERE CODIGO_EMPRESA = 1");
    try {
        OracleSession(second.get()).Run("UPDATE VORDA_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = 7");
        FAIL() << "the second writer did not wait for the first";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        for (const std::string& part :
             {std::string("database is locked"), file, std::string("0.3 s"), std::string(host::kBusyTimeoutVariable)})
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST_F(WaitingWriter, ABusyTimeOutThatIsNoNumberOfMillisecondsIsRefusedNamingTheSetting)
{
    // A unit after the number, a value that is too small, one millisecond more than an hour, and a
    // negative one.
    for (const char* wrong : {"5s", "50", "3600001", "-1"}) {
        setenv(host::kBusyTimeoutVariable, wrong, 1);
        try {
            host::ApplyBusyTimeout();
            ADD_FAILURE() << wrong;
        } catch (const host::HostError& e) {
            EXPECT_NE(std::string(e.what()).find(host::kBusyTimeoutVariable), std::string::npos) << e.what();
        }
    }
    unsetenv(host::kBusyTimeoutVariable);
    host::ApplyBusyTimeout();
    // Without the variable the default wait applies, whatever values were refused before.
    EXPECT_EQ(db::LockWaitMs(), db::kLockWaitMs);
}

}  // namespace
}  // namespace vorda::test
