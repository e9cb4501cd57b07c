// A session's selection rows go with the session: removed when its connection closes, and swept
// at the next open when its process ended without closing it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "../OracleSession.h"
#include "host/HostDatabase.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

constexpr const char* kRowsOfEverySession = "SELECT COUNT(*) FROM \"VORDA.CLAUSULA_IN#SESSOES\"";

void Select(sqlite3* db, int orders)
{
    OracleSession session(db);
    for (int order = 1; order <= orders; ++order)
        session.Run("INSERT INTO VORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, " + std::to_string(order) + ")");
}

class SessionEnd : public ::testing::Test {
protected:
    TempDir dir;
    std::string file = (dir / "host.db").string();
    TestHost first{TestHost::Schema, file};
};

TEST_F(SessionEnd, AClosedSessionLeavesNoRowsAndTheOthersKeepTheirs)
{
    Select(first.db(), 2);
    for (int send = 0; send < 3; ++send) {
        auto second = host::OpenHostDatabase(file);
        Select(second.get(), 50);
        EXPECT_EQ(first.Text(kRowsOfEverySession), "52");
    }
    EXPECT_EQ(first.Text(kRowsOfEverySession), "2") << "a closed session's rows stayed";
}

TEST_F(SessionEnd, TheRowsOfAProcessThatEndedWithoutClosingAreSweptAtTheNextOpen)
{
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto db = host::OpenHostDatabase(file);
        Select(db.get(), 20);
        std::_Exit(0);  // as a killed process: the connection is never closed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(first.Text(kRowsOfEverySession), "20");
    Select(first.db(), 1);
    host::OpenHostDatabase(file);
    EXPECT_EQ(first.Text(kRowsOfEverySession), "1") << "the ended session's rows were not swept, or a live one's were";
}

}  // namespace
}  // namespace vorda::test
