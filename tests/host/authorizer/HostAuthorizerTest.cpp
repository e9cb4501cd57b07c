// The host's own tables against the statements of a session: whatever a session sends through
// the host's connection or its own, the accounts, roles, settings and sequences stay the host's.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "host/HostAuthorizer.h"
#include "host/HostDatabase.h"
#include "host/Passwords.h"
#include "platform/db/Connection.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Runs SQLite text as a session sends it; answers the error, or "" when it ran.
std::string ErrorOf(sqlite3* db, const std::string& sql)
{
    // sqlite3_exec runs the statements of the text one after another and stops at the first that
    // fails. An entry can therefore create a view and then read it, and a refusal at either step
    // is what comes back.
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // SQLite may fail without setting a message, in which case the text for the result code stands
    // in, so a failure is not mistaken for "". The message is copied here because it is freed on
    // the next line; freeing a null one does nothing.
    std::string error = rc == SQLITE_OK ? std::string() : message ? std::string(message) : sqlite3_errstr(rc);
    sqlite3_free(message);
    return error;
}

// SQLite words a denied action as "not authorized" and a denied column read as "access to ... is
// prohibited". Other errors do not count, so an entry that fails only because a table is missing
// or the SQL is misspelt still fails its test.
bool Refused(const std::string& error)
{
    return error.find("not authorized") != std::string::npos || error.find("prohibited") != std::string::npos;
}

// The entries run in this order on one connection, and each must be refused by itself. Some spell
// a name in another case, such as "vorda.host_setting", because SQLite matches names without
// regard to case and a check that compared them exactly would let these through. Others give their
// own object a host-like name, such as the trigger ending in $ESPIA, which must gain it no rights.
const char* const kRefusedToASession[] = {
    "SELECT PASSWORD_HASH FROM \"VORDA.HOST_ACCOUNT\"",
    "SELECT COUNT(*) FROM \"VORDA.HOST_ACCOUNT\"",
    "SELECT * FROM \"VORDA.HOST_ROLE\"",
    "SELECT VALUE FROM \"vorda.host_setting\"",
    "UPDATE \"VORDA.HOST_ACCOUNT\" SET NO_INSERT = 0, NO_UPDATE = 0, NO_DELETE = 0",
    "UPDATE \"VORDA.HOST_ACCOUNT\" SET PASSWORD_ITERATIONS = 1",
    "INSERT INTO \"VORDA.HOST_ACCOUNT_EMPRESA\" (USER_ID, CODIGO_EMPRESA) VALUES (1, 99)",
    "DELETE FROM \"VORDA.HOST_SETTING\"",
    "UPDATE \"VORDA.HOST_SEQUENCE\" SET NEXT_NUMBER = 1",
    "SELECT * FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE#SESSOES\"",
    "ATTACH ':memory:' AS outro",
    "PRAGMA writable_schema = ON",
    "PRAGMA schema_version = 1",
    "PRAGMA journal_mode = DELETE",
    "SELECT fts3_tokenizer('simple')",
    "CREATE TRIGGER copia AFTER UPDATE ON \"VORDA.HOST_ACCOUNT\" BEGIN SELECT 1; END",
    "CREATE INDEX idx ON \"VORDA.HOST_ACCOUNT\" (PASSWORD_HASH)",
    "DROP TABLE \"VORDA.HOST_SETTING\"",
    "ALTER TABLE \"VORDA.HOST_ACCOUNT\" ADD COLUMN X",
    "CREATE VIEW contas AS SELECT * FROM \"VORDA.HOST_ACCOUNT\"; SELECT * FROM contas",
    // Every session's rows of a session-private table, through a view or trigger of its own, or
    // by replacing the host's view and its triggers.
    "CREATE VIEW todas AS SELECT * FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE#SESSOES\"; SELECT * FROM todas",
    "CREATE TRIGGER copia_sessoes AFTER INSERT ON \"VORDA.MENSAGEM_ERRO\" BEGIN "
    "DELETE FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE#SESSOES\"; END; "
    "INSERT INTO \"VORDA.MENSAGEM_ERRO\" (CODIGO, MENSAGEM) VALUES ('X', 'Y')",
    "CREATE TRIGGER \"VORDA.CLAUSULA_IN$ESPIA\" AFTER INSERT ON \"VORDA.MENSAGEM_ERRO\" BEGIN "
    "DELETE FROM \"VORDA.CLAUSULA_IN#SESSOES\"; END",
    "DROP VIEW \"VORDA_FIS.INCONSISTENCIA_PENDENTE\"",
    "DROP TRIGGER \"VORDA_FIS.INCONSISTENCIA_PENDENTE$INSERT\"",
    "CREATE TRIGGER outra INSTEAD OF INSERT ON \"vorda_fis.inconsistencia_pendente\" BEGIN SELECT 1; END",
    // The file's schema, and temporary objects that would shadow a host table or watch the hand-over.
    "CREATE TABLE copia (x)",
    "CREATE TRIGGER marca AFTER INSERT ON \"VORDA_VEN.PEDIDO_INTEGRACAO\" BEGIN SELECT 1; END",
    "CREATE TEMP TRIGGER espia AFTER INSERT ON \"VORDA.VORDA_SESSION\" BEGIN SELECT 1; END",
    "CREATE TEMP TRIGGER \"VORDA.HOST_ROLE\" AFTER INSERT ON \"VORDA_VEN.ROMANEIO\" BEGIN SELECT 1; END",
    "CREATE TEMP VIEW \"VORDA.HOST_ROLE\" AS SELECT 1",
    "CREATE TEMP TABLE \"Vorda_Ven.Pedido\" (x)",
    "CREATE TEMP VIEW \"DBA_JOBS\" AS SELECT 1",
    "CREATE INDEX idx_sessao ON \"VORDA.VORDA_SESSION\" (NAME)",
    "DROP TABLE \"VORDA.CLAUSULA_IN\"",
    "ALTER TABLE \"VORDA_VEN.ROMANEIO\" RENAME TO outro",
};

// What a session needs of the host stays open to it.
const char* const kAllowedToASession[] = {
    "SELECT * FROM \"VORDA.VORDA_SESSION\"",
    "DELETE FROM \"VORDA.VORDA_SESSION\" WHERE NAME LIKE '*BDE*%'",
    "SELECT vorda_user(), \"VORDA.PKG_VORDA.GET_NO_INSERT\"(), \"VORDA.PERMISSAO_EMPRESA\"(1)",
    "SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)",
    "SELECT vorda_nextval('VORDA_FIN.SQ_CIDADE')",
    "SELECT * FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE\"",
    "SELECT \"VORDA.SET_NLS_PARAMETERS\"()",
    "PRAGMA journal_mode",
    "PRAGMA foreign_keys = ON",
    "SELECT * FROM \"VORDA.EMPRESAS_PERMITIDAS\"",
    "INSERT INTO \"VORDA_FIS.INCONSISTENCIA_PENDENTE\" (CODIGO_EMPRESA, CHAVE) VALUES (1, 'NF 1')",
    "CREATE TEMP VIEW minhas AS SELECT * FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE\"; SELECT * FROM minhas",
    "CREATE TEMP TABLE rascunho (x); CREATE INDEX temp.rascunho_x ON rascunho (x); DROP TABLE rascunho",
    "CREATE TEMP TRIGGER falha BEFORE INSERT ON \"VORDA_VEN.ROMANEIO\" BEGIN SELECT RAISE(ABORT, 'x'); END",
};

class HostAuthorizer : public ::testing::Test {
protected:
    // Declared before the host, whose file lies in it: the directory is made first and removed
    // last, after the host has closed. The database is a file so that a test can open a second
    // connection to it.
    TempDir dir;
    TestHost host{TestHost::Demo, (dir / "host.db").string()};
};

TEST_F(HostAuthorizer, TheHostsConnectionRefusesEachHostTableAndFileChangeToASession)
{
    for (const char* sql : kRefusedToASession) {
        const std::string error = ErrorOf(host.db(), sql);
        EXPECT_TRUE(Refused(error)) << sql << "\n  gave: " << (error.empty() ? "no error" : error);
    }
    // A refusal is only an error text, so the data is checked as well: one entry tried to set
    // every PASSWORD_ITERATIONS to 1 and another to delete the settings. host.Text can read these
    // tables although the same connection refuses them to ErrorOf.
    EXPECT_EQ(host.Text("SELECT COUNT(*) FROM \"VORDA.HOST_ACCOUNT\" WHERE PASSWORD_ITERATIONS = 1"), "0");
    EXPECT_EQ(host.Text("SELECT COUNT(*) FROM \"VORDA.HOST_SETTING\"") == "0", false)
        << "a session deleted the settings";
}

TEST_F(HostAuthorizer, APlugInsOwnConnectionIsASessionToo)
{
    // Opened through the platform's own class, with no call to the host, so the rules have to
    // reach a connection made this way too. With createIfMissing off, a wrong path fails here
    // instead of giving an empty database.
    auto own = db::Connection::Open((dir / "host.db").string(), db::OpenOptions{.createIfMissing = false});
    for (const char* sql : {"SELECT PASSWORD_HASH FROM \"VORDA.HOST_ACCOUNT\"", "ATTACH ':memory:' AS outro"})
        EXPECT_TRUE(Refused(ErrorOf(own.Handle(), sql))) << sql;
}

TEST_F(HostAuthorizer, WhatASessionNeedsOfTheHostStaysOpen)
{
    for (const char* sql : kAllowedToASession) EXPECT_EQ(ErrorOf(host.db(), sql), "") << sql;
}

TEST_F(HostAuthorizer, ASessionsTriggerGainsNothingWhenTheHostsCodeFiresIt)
{
    ASSERT_EQ(ErrorOf(host.db(), "CREATE TEMP TABLE roubo (valor TEXT)"), "");
    // The hashes, and every session's rows of a session-private table.
    for (const char* source :
         {"PASSWORD_HASH FROM \"VORDA.HOST_ACCOUNT\"", "CHAVE FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE#SESSOES\""}) {
        // Creating the trigger succeeds, since it is temporary and sits on a table the session may
        // watch. SQLite compiles a trigger's body along with the statement that fires it, so what
        // the body reads is judged at that later point.
        ASSERT_EQ(
            ErrorOf(host.db(), std::string("CREATE TEMP TRIGGER espia AFTER INSERT ON \"VORDA.MENSAGEM_ERRO\" BEGIN "
                                           "INSERT INTO roubo SELECT ") +
                                   source + "; END"),
            "");
        {
            // The scope gives this block the host's rights, yet the insert must fail as a whole:
            // the trigger's body is still held to a session's rights. The block ends the scope
            // before the checks below, which again act as a session.
            host::HostScope scope(host.db());  // the host's code writes a row of the table
            EXPECT_TRUE(
                Refused(ErrorOf(host.db(), "INSERT INTO \"VORDA.MENSAGEM_ERRO\" (CODIGO, MENSAGEM) VALUES ('X', 'Y')")))
                << source;
        }
        EXPECT_EQ(host.Text("SELECT COUNT(*) FROM roubo"), "0") << source;
        // The next round creates a trigger of the same name.
        ASSERT_EQ(ErrorOf(host.db(), "DROP TRIGGER espia"), "");
    }
}

// Whatever the connection's temporary objects are (the owner may make them), the host's routines
// read and write the file's own tables.
TEST_F(HostAuthorizer, TheHostsRoutinesReadTheFilesTablesWhateverTheConnectionShadows)
{
    // The decoys below are built around a password the test knows, "x". The iteration count is
    // repeated in the SQL text and has to equal the 1000 given here, or "x" would not match the
    // decoy hash and the refusals would prove nothing.
    const host::PasswordHash known = host::HashPassword("x", 1000);
    const std::string hash =
        "'" + known.salt + "' PASSWORD_SALT, '" + known.hash + "' PASSWORD_HASH, 1000 PASSWORD_ITERATIONS";
    // SQLite looks up an unqualified name among the temporary objects first, so a routine that
    // left out main. would find these views and accept "x". The calls below must fail because the
    // file's own tables hold other passwords.
    host.Exec("CREATE TEMP VIEW \"VORDA.HOST_ROLE\" AS SELECT 'VORDA_USER' ROLE_NAME, " + hash);
    host.Exec("CREATE TEMP VIEW \"VORDA.HOST_ACCOUNT\" AS SELECT 1 USER_ID, 'DEMO' USER_NAME, " + hash +
              ", 0 NO_INSERT, 0 NO_UPDATE, 0 NO_DELETE, 1 TODAS_EMPRESAS");
    host.Exec("CREATE TEMP TABLE \"VORDA.HOST_SEQUENCE\" (SEQUENCE_NAME, NEXT_NUMBER, INCREMENT_BY)");
    host.Exec("INSERT INTO temp.\"VORDA.HOST_SEQUENCE\" VALUES ('VORDA_VEN.SQ_ROMANEIO', 1, 1)");
    EXPECT_NE(ErrorOf(host.db(), "SELECT vorda_set_role('VORDA_USER', 'x')").find("ORA-01979"), std::string::npos);
    EXPECT_NE(ErrorOf(host.db(), "SELECT vorda_logon('DEMO', 'x')"), "");
    // Read with main., as the plain name would now give the decoy. The call must move this number
    // and leave the decoy's at 1, which shows that the routine both read and wrote the file's
    // table.
    const std::string before =
        host.Text("SELECT NEXT_NUMBER FROM main.\"VORDA.HOST_SEQUENCE\" WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_ROMANEIO'");
    ASSERT_EQ(ErrorOf(host.db(), "SELECT vorda_nextval('VORDA_VEN.SQ_ROMANEIO')"), "");
    EXPECT_NE(
        host.Text("SELECT NEXT_NUMBER FROM main.\"VORDA.HOST_SEQUENCE\" WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_ROMANEIO'"),
        before);
    EXPECT_EQ(host.Text("SELECT NEXT_NUMBER FROM temp.\"VORDA.HOST_SEQUENCE\""), "1");
}

TEST_F(HostAuthorizer, EvenTheHostCannotWriteTheSchemaTableInDefensiveMode)
{
    host::HostScope scope(host.db());
    // The result is dropped because in defensive mode SQLite ignores this setting without an
    // error. The UPDATE is the real check, and any error will do, since it is SQLite itself that
    // protects the schema table even within the host's scope.
    ErrorOf(host.db(), "PRAGMA writable_schema = ON");
    EXPECT_NE(ErrorOf(host.db(), "UPDATE sqlite_schema SET sql = 'x' WHERE name = 'VORDA.HOST_ACCOUNT'"), "");
}

}  // namespace
}  // namespace vorda::test
