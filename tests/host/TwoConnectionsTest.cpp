// Two sessions on one host database file: the host's own and a plug-in's second connection.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "OracleSession.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "host/HostSchema.h"
#include "host/HostSettings.h"
#include "host/Sequences.h"
#include "host/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/Nls.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "support/Command.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

class TwoConnections : public ::testing::Test {
protected:
    TempDir dir;
    std::string file = (dir / "host.db").string();
    TestHost first{TestHost::Demo, file};
};

TEST_F(TwoConnections, EachSeesTheOthersCommittedRowsOnly)
{
    auto second = host::OpenHostDatabase(file);
    OracleSession one(first.db());
    OracleSession two(second.get());

    one.Database().StartTransaction();
    one.Run("INSERT INTO VORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (7, 'Norte')");
    EXPECT_EQ(two.Value("SELECT COUNT(*) FROM VORDA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = 7").AsInteger(), 0)
        << "the second session read a row that was not committed";
    one.Database().Commit();
    EXPECT_EQ(two.Value("SELECT COUNT(*) FROM VORDA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = 7").AsInteger(),
              1);

    two.Run("DELETE VORDA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = 7");
    EXPECT_EQ(one.Value("SELECT COUNT(*) FROM VORDA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = 7").AsInteger(),
              0);
}

// The second connection's check of the file's header goes through SQLite: a read of the file
// outside it would release, on its close, the locks of the first connection, and another program
// closing the database would then delete the log and the shared memory the first still uses.
TEST_F(TwoConnections, OpeningTheSecondKeepsTheFirstsLocksForOtherPrograms)
{
    first.Exec("CREATE TABLE marca (x)");
    auto second = host::OpenHostDatabase(file);
    const CommandResult outro = RunShellCommand("sqlite3 '" + file + "' 'SELECT COUNT(*) FROM marca' 2>&1");
    ASSERT_EQ(outro.code, 0) << outro.output;
    EXPECT_TRUE(std::filesystem::exists(file + "-wal")) << "another program deleted the log";
    EXPECT_TRUE(std::filesystem::exists(file + "-shm")) << "another program deleted the shared memory";
    first.Exec("INSERT INTO marca VALUES (42)");
    EXPECT_EQ(RunShellCommand("sqlite3 '" + file + "' 'SELECT x FROM marca' 2>&1").output, "42\n");
}

TEST_F(TwoConnections, ATableDeclaredPerSessionBecomesAViewOfEachSessionsOwnRows)
{
    first.Exec("CREATE TABLE \"VORDA.NOTA#SESSOES\" (SESSAO NUMBER(19) NOT NULL, TEXTO VARCHAR2(10), VALOR NUMBER)");
    host::ApplyHostSchema(first.db());
    auto second = host::OpenHostDatabase(file);
    OracleSession one(first.db());
    OracleSession two(second.get());

    one.Run("INSERT INTO VORDA.NOTA (TEXTO, VALOR) VALUES ('um', '12')");
    one.Run("INSERT INTO VORDA.NOTA (TEXTO, VALOR) VALUES ('dois', 2)");
    two.Run("INSERT INTO VORDA.NOTA (TEXTO, VALOR) VALUES ('um', 12)");
    EXPECT_EQ(one.Value("SELECT SUM(VALOR) FROM VORDA.NOTA").AsInteger(), 14) << "the text '12' was not converted";
    EXPECT_EQ(two.Value("SELECT COUNT(*) FROM VORDA.NOTA").AsInteger(), 1);

    one.Run("DELETE FROM VORDA.NOTA WHERE TEXTO = 'um'");
    EXPECT_EQ(one.Value("SELECT COUNT(*) FROM VORDA.NOTA").AsInteger(), 1);
    EXPECT_EQ(two.Value("SELECT COUNT(*) FROM VORDA.NOTA WHERE TEXTO = 'um'").AsInteger(), 1)
        << "a session deleted another session's row";
}

TEST_F(TwoConnections, AConnectionOpenedByAnyoneGetsTheHostFunctionsAndASessionOfItsOwn)
{
    // A plug-in opens its connection with SQLite itself; the host's extension serves it too.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    host::Connection second(raw);
    sqlite3_busy_timeout(raw, 5000);
    ASSERT_TRUE(host::HasSession(raw));

    OracleSession one(first.db());
    OracleSession two(raw);
    EXPECT_TRUE(two.Value("select user from dual").IsNull()) << "not logged on yet";
    two.Value(std::string("SELECT vorda_logon('CONSULTA', '") + kTestPassword + "')");
    EXPECT_EQ(two.Value("select user from dual").AsString(), "CONSULTA");
    EXPECT_EQ(one.Value("select user from dual").AsString(), "DEMO");

    one.Run("BEGIN VORDA.PKG_VORDA.SET_EMPRESA(2); END;");
    two.Run("BEGIN VORDA.PKG_VORDA.SET_EMPRESA(1); END;");
    EXPECT_EQ(one.Value("select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual").AsInteger(), 2);
    EXPECT_EQ(two.Value("select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual").AsInteger(), 1);

    // Both draw from the same sequence and never get the same value.
    const auto a = one.Value("SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL FROM DUAL").AsInteger();
    const auto b = two.Value("SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL FROM DUAL").AsInteger();
    EXPECT_NE(a, b);
    EXPECT_EQ(two.Value("SELECT VORDA_VEN.SQ_ROMANEIO.CURRVAL FROM DUAL").AsInteger(), b);
    EXPECT_EQ(one.Value("SELECT VORDA_VEN.SQ_ROMANEIO.CURRVAL FROM DUAL").AsInteger(), a);

    // The converting triggers run on the second connection too.
    two.Run("INSERT INTO VORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PESO_LIQUIDO) VALUES (88, 'X', '3,5')");
    EXPECT_EQ(one.Value("SELECT PESO_LIQUIDO FROM VORDA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 88").AsFloat(), 3.5);
}

TEST_F(TwoConnections, DrawsRacingOnOneSequenceNeverGiveTheSameNumberTwice)
{
    // Each connection draws on its own thread, outside any transaction: every draw reads the
    // sequence and advances it, and a draw that loses the race to the other starts again.
    constexpr int kDraws = 1500;
    auto second = host::OpenHostDatabase(file);
    std::vector<std::int64_t> drawn[2];
    auto draw = [&](sqlite3* db, std::vector<std::int64_t>& into) {
        for (int i = 0; i < kDraws; ++i) into.push_back(host::NextValue(db, "VORDA_VEN.SQ_ROMANEIO"));
    };
    std::thread other(draw, second.get(), std::ref(drawn[1]));
    draw(first.db(), drawn[0]);
    other.join();

    std::set<std::int64_t> distinct(drawn[0].begin(), drawn[0].end());
    distinct.insert(drawn[1].begin(), drawn[1].end());
    EXPECT_EQ(distinct.size(), 2u * kDraws) << "two draws gave the same number";
    EXPECT_EQ(*distinct.rbegin() - *distinct.begin() + 1, 2 * kDraws) << "a number was skipped";
}

TEST_F(TwoConnections, ANewConnectionTakesTheServersDecimalCharacter)
{
    first.Exec("UPDATE \"VORDA.HOST_SETTING\" SET VALUE = '.,' WHERE NAME = 'NLS_NUMERIC_CHARACTERS'");
    auto second = host::OpenHostDatabase(file);
    EXPECT_EQ(db::NlsOf(second.get()).decimalCharacter, '.');
    EXPECT_EQ(db::NlsOf(first.db()).decimalCharacter, ',') << "an open session keeps its settings";
}

TEST_F(TwoConnections, TheSessionStateGoesWithItsConnection)
{
    sqlite3* address = nullptr;
    {
        auto second = host::OpenHostDatabase(file);
        address = second.get();
        host::LogonTrusted(second.get(), "CONSULTA");
        EXPECT_TRUE(host::HasSession(address));
    }
    EXPECT_FALSE(host::HasSession(address));
}

}  // namespace
}  // namespace vorda::test
