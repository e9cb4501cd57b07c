// A key declared PRIMARY KEY refuses NULL, and a declared reference refuses a child without its
// parent and a parent that still has children, with the server's errors; no session turns the
// references off, and the demo data keeps to every one of them.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Connection.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Runs statements directly on the SQLite connection, without the Oracle adapter, and compares the
// outcome with the text Oracle would give. ResultOf turns each statement into "ok" or its error
// message, so a table of cases can be checked in one loop. The tests then look at the data and the
// settings, to show that a refusal also left them as they were.
std::string ResultOf(sqlite3* db, const std::string& sql)
{
    try {
        // Inside the try as well, so a statement refused while it is being prepared is reported
        // like one that fails when run.
        db::Statement statement(db, sql);
        statement.Run();
        return "ok";
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(KeysAndReferences, ANullKeyAndABrokenReferenceAreRefusedWithTheServersErrors)
{
    TestHost host(TestHost::Demo);
    // A key set to NULL and a key left out must give the same error. SQLite alone would fill in an
    // INTEGER key and let NULL into other keys of an ordinary table not declared NOT NULL. In the
    // reference cases 987654 is a parent that does not exist, and the error names the child's
    // column even when the parent is the table being changed.
    const std::pair<const char*, const char*> cases[] = {
        {"INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (NULL, 1, 101)",
         "ORA-01400: cannot insert NULL into (\"VORDA_VEN\".\"PEDIDO\".\"SEQUENCIAL_PEDIDO\")"},
        {"INSERT INTO \"VORDA_VEN.PEDIDO\" (CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (1, 101)",
         "ORA-01400: cannot insert NULL into (\"VORDA_VEN\".\"PEDIDO\".\"SEQUENCIAL_PEDIDO\")"},
        {"UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_PEDIDO = NULL WHERE SEQUENCIAL_PEDIDO = 5001",
         "ORA-01407: cannot update (\"VORDA_VEN\".\"PEDIDO\".\"SEQUENCIAL_PEDIDO\") to NULL"},
        // A key of two columns refuses NULL in each.
        {"INSERT INTO \"VORDA_FIN.REGIAO_REPRESENTANTE\" (SEQUENCIAL_REGIAO_VENDA) VALUES (1)",
         "ORA-01400: cannot insert NULL into (\"VORDA_FIN\".\"REGIAO_REPRESENTANTE\".\"CODIGO_REPRESENTANTE\")"},
        {"INSERT INTO \"VORDA_MAT.INTEGRACAO_LOG\" (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO) VALUES (990001, 987654)",
         "ORA-02291: integrity constraint (VORDA_MAT.INTEGRACAO_LOG.ID_INTEGRACAO_RECURSO) violated - parent key "
         "not found"},
        {"UPDATE \"VORDA_MAT.INTEGRACAO_RECURSO\" SET ID_INTEGRACAO_API = 987654",
         "ORA-02291: integrity constraint (VORDA_MAT.INTEGRACAO_RECURSO.ID_INTEGRACAO_API) violated - parent key "
         "not found"},
        {"DELETE FROM \"VORDA_MAT.INTEGRACAO_API\"",
         "ORA-02292: integrity constraint (VORDA_MAT.INTEGRACAO_RECURSO.ID_INTEGRACAO_API) violated - child "
         "record found"},
        {"UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET ID_INTEGRACAO_API = ID_INTEGRACAO_API + 1000",
         "ORA-02292: integrity constraint (VORDA_MAT.INTEGRACAO_RECURSO.ID_INTEGRACAO_API) violated - child "
         "record found"},
    };
    const std::string counts =
        "SELECT (SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO\") || ' ' || (SELECT COUNT(*) FROM "
        "\"VORDA_MAT.INTEGRACAO_API\") || ' ' || (SELECT COUNT(*) FROM "
        "\"VORDA_MAT.INTEGRACAO_LOG\")";
    // Taken before the loop, since the cases run one after another on the same database and none
    // may leave a trace.
    const std::string before = host.Text(counts);
    for (const auto& [statement, error] : cases) EXPECT_EQ(ResultOf(host.db(), statement), error) << statement;
    EXPECT_EQ(host.Text(counts), before);
    // The counts above would not notice a key updated to NULL, so such rows are looked for
    // separately.
    EXPECT_EQ(host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO IS NULL"), "0");
}

TEST(KeysAndReferences, NoSessionTurnsTheReferencesOffAndTheDemoDataKeepsToThem)
{
    TestHost host(TestHost::Demo);
    for (const char* off : {"PRAGMA foreign_keys = OFF", "PRAGMA foreign_keys = 0", "PRAGMA main.foreign_keys=no"}) {
        EXPECT_NE(ResultOf(host.db(), off), "ok") << off;
        EXPECT_EQ(host.Text("PRAGMA foreign_keys"), "1") << off;
    }
    EXPECT_EQ(ResultOf(host.db(), "PRAGMA foreign_keys = ON"), "ok");
    // Gives one row for each broken reference. Enforcement checks rows as they change, so data
    // already in the tables needs this scan.
    EXPECT_EQ(host.Text("SELECT COUNT(*) FROM pragma_foreign_key_check"), "0");
    // Shows that references are still enforced after the attempts, not just that the setting reads
    // 1.
    EXPECT_EQ(ResultOf(host.db(),
                       "INSERT INTO \"VORDA_MAT.INTEGRACAO_LOG\" (ID_INTEGRACAO_LOG, "
                       "ID_INTEGRACAO_RECURSO) VALUES (990002, 987654)")
                  .substr(0, 9),
              "ORA-02291");
}

}  // namespace
}  // namespace vorda::test
