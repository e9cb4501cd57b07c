/*
 * Checks the guards that end a transaction or a savepoint by scope, then the statement and script
 * helpers under them. Each test works on table T of the fixture's database and reads the outcome
 * back through Ids(), so a row's presence tells whether its insert was kept or undone. The guards
 * are built either from the raw SQLite handle or from the Database, and the tests cover both forms
 * because they differ in when the write lock is taken and in what a failure says. A second raw
 * connection to the same file stands in for another session where locking matters.
 */
#include "DbTestSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorda::db {
namespace {

class TransactionTest : public ::testing::Test, public test::DatabaseFixture {
protected:
    void SetUp() override { Exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, NOME TEXT)"); }
    sqlite3* Handle() const { return db.Handle(); }
    std::string Ids()
    {
        // The inner query sorts before GROUP_CONCAT joins, so rows 2 and 1 read "1 2".
        // GROUP_CONCAT over no rows gives NULL, which IFNULL turns into "-".
        return Scalar("SELECT IFNULL(GROUP_CONCAT(ID, ' '), '-') FROM (SELECT ID FROM T ORDER BY ID)");
    }
    void Insert(int id) const { Exec("INSERT INTO T (ID) VALUES (" + std::to_string(id) + ")"); }
};

TEST_F(TransactionTest, ATransactionLeftByAnExceptionIsRolledBackAndACommittedOneStays)
{
    try {
        Transaction transaction(Handle());
        Insert(1);
        // Unwinding destroys the guard before the handler is entered, so the checks after the try
        // see the state its destructor left.
        throw std::runtime_error("failure half-way");
    } catch (const std::runtime_error&) {}
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Ids(), "-");

    {
        Transaction transaction(db);
        Insert(2);
        transaction.Commit();
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Ids(), "2");
}

TEST_F(TransactionTest, ASecondTransactionIsRefusedButOneCanTakeTheOpenOneOver)
{
    db.StartTransaction();
    // Braces matter here: with parentheses the statement would parse as the declaration of a
    // function named Handle, and nothing would be constructed.
    EXPECT_THROW(Transaction{Handle()}, DbError);
    EXPECT_TRUE(db.InTransaction()) << "the refusal leaves the owner's transaction open";
    // Row 1 is written before the takeover, so its absence later shows that the guard's rollback
    // covers the whole transaction and not just row 2.
    Insert(1);
    {
        auto taken = Transaction::BeginOrTakeOver(Handle());
        Insert(2);
    }
    EXPECT_FALSE(db.InTransaction()) << "the taken-over transaction ends with the guard";
    EXPECT_EQ(Ids(), "-") << "the owner's work goes with it";

    db.StartTransaction();
    EXPECT_THROW(Transaction{db}, DbError);
    Insert(3);
    auto taken = Transaction::BeginOrTakeOver(db);
    taken.Commit();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Ids(), "3");

    // The committed guard `taken` is still in scope here, so it must neither block nor end the
    // transaction begun now.
    auto begun = Transaction::BeginOrTakeOver(Handle());
    EXPECT_TRUE(db.InTransaction()) << "without an open transaction it begins one";
    Insert(4);
    begun.Rollback();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Ids(), "3");
}

TEST_F(TransactionTest, ASavepointUndoesOnlyItsOwnWorkAndNests)
{
    Transaction transaction(Handle());
    Insert(1);
    {
        Savepoint outer(Handle());
        Insert(2);
        {
            Savepoint inner(Handle());
            Insert(3);
        }  // left without a release
        EXPECT_EQ(Ids(), "1 2");
        Savepoint kept(Handle());
        Insert(4);
        // Nested savepoints are released from the inside out. Row 4 passes to `outer` and from
        // there to the transaction, and becomes permanent at its commit.
        kept.Release();
        outer.Release();
    }
    EXPECT_TRUE(db.InTransaction());
    {
        Savepoint undone(Handle());
        Insert(5);
    }
    transaction.Commit();
    EXPECT_EQ(Ids(), "1 2 4");

    // Without a transaction a savepoint is one of its own.
    Savepoint alone(Handle());
    Insert(6);
    EXPECT_TRUE(db.InTransaction());
    // Releasing the outermost savepoint commits in SQLite when that savepoint opened the
    // transaction.
    alone.Release();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Ids(), "1 2 4 6");
}

TEST_F(TransactionTest, OnTheDatabaseASavepointOfItsOwnTakesTheWriteLockAtOnce)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.Path().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto otherBegins = [other] {
        const bool begun = sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        // The probe gives the lock back at once. Kept, it would stand in the way of the savepoint
        // on the database taken further down.
        if (begun) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        return begun;
    };
    {
        Savepoint deferred(Handle());
        EXPECT_TRUE(otherBegins()) << "on the handle, the lock waits for the first write";
    }
    {
        Savepoint locked(db);
        EXPECT_FALSE(otherBegins()) << "another session cannot write between its reads and its writes";
        // The insert comes after the probe, so the refusal there is owed to the savepoint's start
        // and not to a write.
        Insert(1);
        locked.Release();
    }
    EXPECT_TRUE(otherBegins());
    EXPECT_EQ(Ids(), "1");
    sqlite3_close(other);
}

TEST_F(TransactionTest, GuardsOnADatabaseThatIsNotConnectedFail)
{
    Database closed("closed");
    EXPECT_THROW(Transaction{closed.Handle()}, DbError);
    EXPECT_THROW(Transaction::BeginOrTakeOver(closed.Handle()), DbError);
    EXPECT_THROW(Savepoint{closed.Handle()}, DbError);
    // Gives the message of the DbError, or "no failure" when nothing was thrown, so a guard that
    // wrongly succeeds shows up as a plain text mismatch.
    const auto failure = [](auto&& guard) {
        try {
            guard();
        } catch (const DbError& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure([&] { Transaction{closed}; }), "The database closed is not connected");
    EXPECT_EQ(failure([&] { Transaction::BeginOrTakeOver(closed); }), "The database closed is not connected");
    EXPECT_EQ(failure([&] { Savepoint{closed}; }), "The database closed is not connected");
}

TEST_F(TransactionTest, AStatementBindsAndReadsBackEveryKindOfValue)
{
    // X has no declared type, so SQLite stores each value in the class it was bound with. A TEXT
    // column would turn 7 into '7'.
    Exec("CREATE TABLE V (X)");
    Statement insert(Handle(), "INSERT INTO V VALUES (?1)");
    const auto run = [&](auto bind) {
        // SQLite refuses a bind on a statement still in the middle of a run, so the reset comes
        // first.
        insert.Reset();
        bind(insert);
        insert.Run();
    };
    run([](Statement& s) { s.Bind(1, std::string_view("texto, com ção")); });
    // This is 2^53 + 1, which a double cannot hold: a detour through floating point would read
    // back 9007199254740992.
    run([](Statement& s) { s.Bind(1, std::int64_t{9007199254740993}); });
    run([](Statement& s) { s.Bind(1, 7); });
    run([](Statement& s) { s.Bind(1, 2.5); });
    run([](Statement& s) { s.BindNull(1); });
    run([](Statement& s) { s.Bind(1, std::string_view("")); });

    Statement read(Handle(), "SELECT X, typeof(X) FROM V ORDER BY rowid");
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.Text(0), "texto, com ção");
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.Int(0), 9007199254740993);
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.Int(0), 7);
    ASSERT_TRUE(read.Step());
    EXPECT_DOUBLE_EQ(read.Real(0), 2.5);
    ASSERT_TRUE(read.Step());
    EXPECT_TRUE(read.IsNull(0));
    EXPECT_EQ(read.OptionalText(0), std::nullopt);
    ASSERT_TRUE(read.Step());
    EXPECT_FALSE(read.IsNull(0)) << "the empty text stays text at this level";
    EXPECT_EQ(read.OptionalText(0), std::optional<std::string>(""));
    EXPECT_FALSE(read.Step());
}

TEST_F(TransactionTest, StatementsAndScriptsReportTheServersMessage)
{
    EXPECT_THROW(Statement(Handle(), "SELECT 1; SELECT 2"), DbError) << "a second statement would never run";
    Execute(Handle(), "INSERT INTO T (ID) VALUES (1); INSERT INTO T (ID) VALUES (2)");
    EXPECT_EQ(Ids(), "1 2");
    try {
        // The script is not atomic: with no transaction open, row 3 is committed before the
        // duplicate 1 fails, which is why 3 appears in the list below.
        Execute(Handle(), "INSERT INTO T (ID) VALUES (3); INSERT INTO T (ID) VALUES (1)");
        FAIL() << "the duplicate key is refused";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("UNIQUE constraint failed: T.ID"), std::string::npos) << e.what();
    }
    Statement duplicate(Handle(), "INSERT INTO T (ID) VALUES (?1)");
    duplicate.Bind(1, 2);
    EXPECT_THROW(duplicate.Run(), DbError);
    duplicate.Bind(1, 9).Run();  // reset by the failure, ready to run again
    EXPECT_EQ(Ids(), "1 2 3 9");
    EXPECT_TRUE(TableExists(Handle(), "T"));
    EXPECT_FALSE(TableExists(Handle(), "t_missing"));
    // Inner quotes are doubled and the dot stays inside the one quoted name, so it does not
    // separate a schema from a table.
    EXPECT_EQ(QuoteIdentifier("VORDA.\"X\""), "\"VORDA.\"\"X\"\"\"");
}

// Only the main database's tables and views count, whatever the case of the name's letters;
// an index, a trigger or a table of the connection's temporary database is none.
TEST_F(TransactionTest, TableExistsFindsTheMainDatabasesTablesAndViews)
{
    Exec("CREATE TABLE \"VORDA.X#Y\" (A)");
    Exec("CREATE VIEW V_T AS SELECT ID FROM T");
    Exec("CREATE INDEX I_T ON T (NOME)");
    Exec("CREATE TRIGGER TR_T AFTER INSERT ON T BEGIN SELECT 1; END");
    Exec("CREATE TEMP TABLE SCRATCH (A)");
    // The last rows guard against loose matching. "VORDA.X" is only a prefix of an existing name,
    // and the three-character name with a NUL in it would match T if it were cut at the NUL.
    const struct {
        std::string_view name;
        bool exists;
    } cases[] = {
        {"T", true},        {"t", true},    {"VORDA.X#Y", true},  {"vorda.x#y", true}, {"V_T", true},
        {"v_t", true},      {"I_T", false}, {"TR_T", false},      {"SCRATCH", false},  {"t_missing", false},
        {"VORDA.X", false}, {"", false},    {{"T\0X", 3}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(TableExists(Handle(), c.name), c.exists) << std::string(c.name);
}

}  // namespace
}  // namespace vorda::db
