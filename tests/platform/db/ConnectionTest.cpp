/*
 * Opens real SQLite files and in-memory handles through Connection, Database and Query, and checks
 * who owns the session, when rows become visible and what a failed open leaves behind. A Database
 * gets its session in one of two ways: Open reads Params and makes a connection, while
 * AttachHandle borrows an sqlite3 handle that its owner must still close. Queries run on whatever
 * session their Database holds, so closing the Database closes them as well. Tests that need host
 * sessions install process-wide hooks and must take them out again.
 */
#include "DbTestSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/oracle/Nls.h"
#include "platform/db/oracle/OracleFunctions.h"

#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "host/HostExtension.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace vorda::db {
namespace {

using test::TempDatabaseFile;

// Counts through the given Database's own session, so the result includes that session's
// uncommitted rows and leaves out another's. The table name is pasted into the SQL as it stands,
// and the alias N is what FieldByName looks up.
int CountRows(Database& db, const std::string& table)
{
    Query q(&db);
    q.SQL.Add("SELECT COUNT(*) N FROM " + table);
    q.Open();
    return q.FieldByName("N").AsInteger();
}

// Makes the connections opened while it lives host sessions, as in the host's process. The host
// extension stays installed for the whole process once registered, so without this the other
// tests' plain databases would open as host sessions too (whose authorizer refuses them, for
// instance, the switch of a new file to WAL).
class HostSessionsWhileAlive {
public:
    HostSessionsWhileAlive() { host::RegisterHostExtension(); }
    ~HostSessionsWhileAlive()
    {
        // SQLite keeps its automatic extensions in one list for the process, so this empties the
        // whole list, not just the host's entry. Connections opened afterwards are plain ones
        // again.
        sqlite3_reset_auto_extension();
        SetBeforeClose(nullptr);
    }
    HostSessionsWhileAlive(const HostSessionsWhileAlive&) = delete;
    HostSessionsWhileAlive& operator=(const HostSessionsWhileAlive&) = delete;
};

TEST(Connection, TwoSessionsOnOneFileSeeEachOthersCommittedRows)
{
    TempDatabaseFile file;
    Session session;
    Database first(session, "Primeira"), second(session, "Segunda");
    first.Params.Add("SERVER NAME=" + file.Path());
    second.Params.Add("SERVER NAME=" + file.Path());
    first.Options.createIfMissing = true;
    first.Open();
    first.GetConnection().Execute("CREATE TABLE T (ID INTEGER)");
    // The second database opens after the first has created the file, since createIfMissing was
    // set on the first alone.
    second.Open();

    first.StartTransaction();
    Query insert(&first);
    insert.SQL.Add("INSERT INTO T VALUES (1)");
    insert.ExecSQL();
    EXPECT_EQ(CountRows(first, "T"), 1);
    EXPECT_EQ(CountRows(second, "T"), 0);  // not committed yet; the reader is not blocked
    first.Commit();
    EXPECT_EQ(CountRows(second, "T"), 1);

    Query other(&second);
    other.SQL.Add("INSERT INTO T VALUES (2)");
    other.ExecSQL();  // autocommit
    EXPECT_EQ(CountRows(first, "T"), 2);
}

TEST(Connection, AnOpenedFileIsInWalModeWithForeignKeysAndOracleFunctions)
{
    TempDatabaseFile file;
    OpenOptions create;
    create.createIfMissing = true;
    Connection c = Connection::Open(file.Path(), create);
    EXPECT_TRUE(c.OwnsHandle());
    EXPECT_TRUE(OracleFunctionsRegistered(c.Handle()));
    // The Database borrows the handle that c owns. It is declared after c and so destroyed before
    // it, which keeps the handle valid for as long as db and q use it.
    Database db("x");
    db.AttachHandle(c.Handle());
    Query q(&db);
    q.SQL.Add("SELECT 1 N FROM DUAL");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(c.Handle(), "PRAGMA journal_mode", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    c.Execute("CREATE TABLE PAI (ID INTEGER PRIMARY KEY)");
    c.Execute("CREATE TABLE FILHO (PAI INTEGER REFERENCES PAI(ID))");
    // PAI has no row 7, so the insert breaks the reference. SQLite normally leaves foreign keys
    // unenforced until a connection turns them on, so the error shows that opening did so.
    EXPECT_THROW(c.Execute("INSERT INTO FILHO VALUES (7)"), DbError);
}

TEST(Connection, AnAttachedHandleIsTheOwnersSessionAndIsNeverClosed)
{
    sqlite3* host = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &host), SQLITE_OK);
    RegisterOracleFunctions(host);
    // Set after the functions are registered and before the attach, so that an attach which reset
    // the session's settings would be noticed below.
    NlsOf(host).decimalCharacter = '.';  // the host's own session setting
    // The table is created before BEGIN and is therefore already committed. The row belongs to the
    // open transaction, so the later rollback removes the row and keeps the table.
    sqlite3_exec(host, "CREATE TABLE T (ID INTEGER); BEGIN; INSERT INTO T VALUES (1);", nullptr, nullptr, nullptr);
    {
        Session session;
        Database db(session, "Data_Base");
        int connects = 0;
        db.AfterConnect = [&](Database&) { ++connects; };
        db.AttachHandle(host);
        EXPECT_EQ(connects, 0);                        // attaching is no connect
        EXPECT_TRUE(db.InTransaction());               // the host's transaction
        EXPECT_EQ(NlsOf(host).decimalCharacter, '.');  // its settings survive the attach
        EXPECT_EQ(CountRows(db, "T"), 1);
        EXPECT_THROW(db.StartTransaction(), DbError);
        // Detaching gives up the handle without ending the transaction: the second attach finds it
        // still open and can roll it back.
        db.Detach();
        EXPECT_FALSE(db.Connected());
        db.AttachHandle(host);
        db.Rollback();
        EXPECT_FALSE(db.InTransaction());
    }
    // Still open after the database is gone.
    EXPECT_EQ(sqlite3_exec(host, "INSERT INTO T VALUES (2)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(host);
}

TEST(Connection, ConnectFromParametersRunsAfterConnectAndAFailureLeavesItClosed)
{
    TempDatabaseFile file;
    Session session;
    Database db(session, "Data_Base");
    db.Params.SetText("SERVER NAME=" + file.Path() + "\r\nDEFAULT COMPANY=3");
    // A session that must find its database creates no empty file under a wrong name.
    db.Options.createIfMissing = false;
    EXPECT_THROW(db.Open(), DbError);
    EXPECT_FALSE(std::filesystem::exists(file.Path()));
    db.Options.createIfMissing = true;
    std::string company;
    std::vector<std::string> order;
    db.BeforeConnect = [&](Database&) { order.push_back("before"); };
    db.AfterConnect = [&](Database& d) {
        order.push_back(d.Connected() ? "after, connected" : "after");
        // The name is matched without regard to case: "default company" finds the line "DEFAULT
        // COMPANY=3".
        company = d.Params.Values("default company");
    };
    db.Open();
    EXPECT_EQ(company, "3");
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after, connected"}));
    db.Close();
    db.BeforeConnect = nullptr;

    // This handler runs once the connection is already up, so Open has to close it again before
    // passing the error on.
    db.AfterConnect = [](Database&) { throw DbError("ORA-01924: role not granted"); };
    EXPECT_THROW(db.Open(), DbError);
    EXPECT_FALSE(db.Connected());

    Database nothing(session, "Sem Parametros");
    EXPECT_THROW(nothing.Open(), DbError);
}

TEST(Connection, ConnectFromParametersLogsOnAsTheUser)
{
    // Declared first so that it is destroyed last, after db has closed, and the hooks stay in
    // place for the whole life of the sessions.
    const HostSessionsWhileAlive hostSessions;  // every connection below is a host session
    TempDatabaseFile file;
    {
        host::Connection hostDb = host::CreateHostDatabase(file.Path());
        host::AccountSpec account;
        account.user = "VENDAS";
        account.password = "Segredo1";
        account.iterations = 1000;
        host::CreateAccount(hostDb.get(), account);
    }
    Session session;
    Database db(session, "Data_Base");
    // The account was created as VENDAS and the logon gives vendas: user names match in any case,
    // and USER reports the stored spelling.
    db.Params.SetText("SERVER NAME=" + file.Path() + "\r\nUSER NAME=vendas\r\nPASSWORD=Segredo1");
    db.Open();
    Query q(&db);
    q.SQL.Add("select user \"USER\" from dual");
    q.Open();
    EXPECT_EQ(q.FieldByName("USER").AsString(), "VENDAS");
    db.Close();

    db.Params.SetValue("PASSWORD", "errada");
    try {
        db.Open();
        // FAIL returns from the test instead of throwing by default, so the catch below cannot
        // mistake it for the expected logon error.
        FAIL();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "ORA-01017: invalid username/password; logon denied");
    }
    EXPECT_FALSE(db.Connected());
}

TEST(Connection, ClosingADatabaseClosesItsQueries)
{
    test::DatabaseFixture f;
    Query q(f.session, "data_base");
    q.SQL.Add("SELECT 1 N FROM DUAL");
    q.Open();
    // CloseDatasets closes the query but leaves the database connected. Close goes further: it
    // also drops the prepared statement, which cannot outlive its connection.
    f.db.CloseDatasets();
    EXPECT_FALSE(q.Active());
    q.Open();
    f.db.Close();
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(q.Prepared());
    q.Open();  // connects again from its parameters
    EXPECT_TRUE(q.Active());
}

TEST(Connection, StatementsAreOneAtATime)
{
    test::DatabaseFixture f;
    // Text after the first statement is refused if it holds another statement. A trailing
    // semicolon and comment hold none, so the next case passes.
    EXPECT_THROW(Statement(f.db.Handle(), "SELECT 1; SELECT 2"), DbError);
    EXPECT_NO_THROW(Statement(f.db.Handle(), "SELECT 1; -- done"));
}

}  // namespace
}  // namespace vorda::db
