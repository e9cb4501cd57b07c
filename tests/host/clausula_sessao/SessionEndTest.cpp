// A session's selection rows go with the session: removed when its connection closes, and swept
// at the next open when its process ended without closing it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "../OracleSession.h"
#include "host/HostDatabase.h"
#include "host/SessionState.h"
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

// A forked child's sessions carry its own process id, and are never those that its parent opens
// next: with ids drawn from its parent's, the two would read and remove each other's rows.
TEST_F(SessionEnd, AForkedChildsSessionsAreItsOwn)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto db = host::OpenHostDatabase(file);
        const std::int64_t id = host::SessionOf(db.get()).sessionId;
        const bool written = ::write(pipe[1], &id, sizeof id) == sizeof id;
        std::_Exit(written ? 0 : 1);
    }
    std::int64_t childs = 0;
    EXPECT_EQ(::read(pipe[0], &childs, sizeof childs), static_cast<ssize_t>(sizeof childs));
    ::close(pipe[0]);
    ::close(pipe[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(host::ProcessOfSession(childs), child & ((1 << host::kSessionBits) - 1));
    const auto next = host::OpenHostDatabase(file);
    EXPECT_NE(host::SessionOf(next.get()).sessionId, childs);
}

}  // namespace
}  // namespace vorda::test
