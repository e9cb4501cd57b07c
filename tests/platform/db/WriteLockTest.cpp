// A writer waits its turn behind another session's write: the guards take the write lock before
// the work reads, a transaction that has read takes it again from scratch, and a save that asks
// the person lets it go while the box waits. A wait that runs out tells the wait that happened.
#include "DbTestSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/LockWait.h"
#include "platform/db/Transaction.h"
#include "support/OtherSessionWrite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>

namespace vorda::db {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Another session's write of row 100, holding the lock for `hold`.
struct OtherWriter : vorda::test::OtherSessionWrite {
    OtherWriter(const std::string& file, milliseconds hold)
        : OtherSessionWrite(file, "INSERT OR IGNORE INTO T (ID) VALUES (100)", hold)
    {}
};

class WriteLock : public ::testing::Test, public test::DatabaseFixture {
protected:
    void SetUp() override { Exec("CREATE TABLE T (ID INTEGER PRIMARY KEY)"); }
    ~WriteLock() override { SetLockWait(kLockWaitMs, {}); }
    std::string Ids()
    {
        return Scalar("SELECT IFNULL(GROUP_CONCAT(ID, ' '), '-') FROM (SELECT ID FROM T ORDER BY ID)");
    }
    void Insert(int id) const { Exec("INSERT INTO T (ID) VALUES (" + std::to_string(id) + ")"); }
    // Whether another connection could take the write lock now.
    bool OtherMayWrite() const
    {
        sqlite3* other = nullptr;
        sqlite3_open_v2(file.Path().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
        const bool begun = sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(other);
        return begun;
    }
    // The failure of `work`, and how long it took ("" when it succeeded).
    static std::string FailureOf(const std::function<void()>& work, Clock::duration& took)
    {
        const auto start = Clock::now();
        std::string failure;
        try {
            work();
        } catch (const DbError& e) {
            failure = e.what();
        }
        took = Clock::now() - start;
        return failure;
    }
};

// The fault the guards mend: SQLite answers a transaction that has read "locked" at once, however
// long the wait; the message says it was given no wait, not that it waited out the setting.
TEST_F(WriteLock, AWriteAfterAReadInOneTransactionIsGivenNoWaitAndSaysSo)
{
    SetLockWait(5000, "VORDA_BUSY_TIMEOUT_MS");
    Database reader(session, "Reader");
    reader.Params.Add("SERVER NAME=" + file.Path());
    reader.Open();
    reader.GetConnection().Execute("BEGIN DEFERRED; SELECT COUNT(*) FROM T");
    OtherWriter other(file.Path(), milliseconds(800));
    Clock::duration took{};
    const std::string failure =
        FailureOf([&] { reader.GetConnection().Execute("INSERT INTO T (ID) VALUES (1)"); }, took);
    reader.GetConnection().Execute("ROLLBACK");
    EXPECT_LT(took, milliseconds(500)) << "no wait";
    EXPECT_NE(failure.find("was given no wait"), std::string::npos) << failure;
    EXPECT_NE(failure.find(file.Path()), std::string::npos) << failure;
    EXPECT_NE(failure.find("up to 5 s (VORDA_BUSY_TIMEOUT_MS, in milliseconds)"), std::string::npos) << failure;
}

// Each guard of a write takes the lock before the work reads, waiting out the other session's
// write, including over a transaction that had read already.
TEST_F(WriteLock, EveryWritingGuardWaitsForAnotherSessionsWriteAndThenWrites)
{
    const std::pair<const char*, std::function<void(int)>> guards[] = {
        {"Transaction",
         [this](int id) {
             Transaction transaction(db);
             Insert(id);
             transaction.Commit();
         }},
        {"BeginOrTakeOver over a transaction that has read",
         [this](int id) {
             Exec("BEGIN DEFERRED");
             Scalar("SELECT COUNT(*) FROM T");
             auto transaction = Transaction::BeginOrTakeOver(db);
             Scalar("SELECT COUNT(*) FROM T");
             Insert(id);
             transaction.Commit();
         }},
        {"Savepoint of its own",
         [this](int id) {
             Savepoint savepoint(db);
             Scalar("SELECT COUNT(*) FROM T");
             Insert(id);
             savepoint.Release();
         }},
        {"Savepoint over a transaction that has read",
         [this](int id) {
             Exec("BEGIN DEFERRED");
             Scalar("SELECT COUNT(*) FROM T");
             {
                 Savepoint savepoint(db);
                 Insert(id);
                 savepoint.Release();
             }
             Exec("COMMIT");
         }},
    };
    int id = 0;
    for (const auto& [name, write] : guards) {
        SCOPED_TRACE(name);
        Exec("DELETE FROM T");
        OtherWriter other(file.Path(), milliseconds(600));
        Clock::duration took{};
        EXPECT_EQ(FailureOf([&, &write = write] { write(++id); }, took), "");
        EXPECT_GE(took, milliseconds(400));
        EXPECT_EQ(Ids(), std::to_string(id) + " 100");
        EXPECT_FALSE(db.InTransaction());
    }
}

// Held past the wait: the failure tells how long this statement really waited and the setting,
// and the work is wholly absent.
TEST_F(WriteLock, AWaitThatRunsOutTellsTheWaitThatHappened)
{
    SetLockWait(300, "VORDA_BUSY_TIMEOUT_MS");
    db.Close();
    db.Open();  // the new wait
    Insert(1);
    OtherWriter other(file.Path(), milliseconds(1500));
    Clock::duration took{};
    const std::string failure = FailureOf(
        [&] {
            auto transaction = Transaction::BeginOrTakeOver(db);
            Insert(2);
            transaction.Commit();
        },
        took);
    EXPECT_LT(took, milliseconds(1200));
    EXPECT_NE(failure.find("database is locked: another session kept " + file.Path() +
                           " locked; this statement waited 0.3 s of the 0.3 s a session waits for it "
                           "(VORDA_BUSY_TIMEOUT_MS, in milliseconds)"),
              std::string::npos)
        << failure;
    EXPECT_TRUE(TellsOfALock(failure));
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Ids(), "1");
}

// While the person is asked, a save that has written nothing holds no lock; the statement after
// the answer takes it again, waiting for the write made meanwhile, and reads it. A save that has
// written keeps its lock.
TEST_F(WriteLock, ASaveLetsTheLockGoWhileThePersonIsAskedAndTakesItBeforeItsNextStatement)
{
    {
        auto save = Transaction::BeginOrTakeOver(db);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM T"), "0");
        EXPECT_FALSE(OtherMayWrite());
        EXPECT_TRUE(save.LetGoWhileThePersonIsAsked());
        EXPECT_TRUE(OtherMayWrite()) << "the box holds no lock";
        {
            OtherWriter other(file.Path(), milliseconds(500));
            Clock::duration took{};
            EXPECT_EQ(FailureOf([&] { EXPECT_EQ(Scalar("SELECT COUNT(*) FROM T"), "1"); }, took), "");
            EXPECT_GE(took, milliseconds(300)) << "the statement after the answer waited its turn";
        }
        EXPECT_FALSE(OtherMayWrite()) << "and holds the lock again";
        Insert(1);
        EXPECT_FALSE(save.LetGoWhileThePersonIsAsked()) << "a save that has written keeps its lock";
        EXPECT_FALSE(OtherMayWrite());
        save.Commit();
    }
    EXPECT_EQ(Ids(), "1 100");

    // Refused after the answer: the rollback needs no lock and undoes nothing of the other's.
    {
        auto save = Transaction::BeginOrTakeOver(db);
        Scalar("SELECT COUNT(*) FROM T");
        EXPECT_TRUE(save.LetGoWhileThePersonIsAsked());
        OtherWriter other(file.Path(), milliseconds(300));
        const auto start = Clock::now();
        save.Rollback();
        EXPECT_LT(Clock::now() - start, milliseconds(200));
    }
    EXPECT_EQ(Ids(), "1 100");
}

}  // namespace
}  // namespace vorda::db
