// The selection hand-over is the session's own: two users handing over the same key at once
// each read, change and clear only their own values.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../OracleSession.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "platform/db/Query.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

constexpr const char* kChave1 = "SELECT COUNT(*) FROM VORDA.CLAUSULA_IN WHERE CHAVE = 1";

class ClausulaInPorSessao : public ::testing::Test {
protected:
    ClausulaInPorSessao()
    {
        // The account has to exist in the file before the second connection can log on as it.
        host::CreateAccount(primeiro.db(), {"OUTRO", "outra-senha", {}, true, {}, kTestIterations});
        segundoDb = host::OpenHostDatabase(arquivo.string());
        host::LogonTrusted(segundoDb.get(), "OUTRO");
        segundo = std::make_unique<OracleSession>(segundoDb.get());
        primeiro.Exec("CREATE TABLE \"VORDA_VEN.PEDIDO_TESTE\" (SEQUENCIAL_PEDIDO NUMBER(10))");
        primeiro.Exec("INSERT INTO \"VORDA_VEN.PEDIDO_TESTE\" VALUES (1), (2), (3), (4)");
    }

    static void Seleciona(OracleSession& sessao, int pedido)
    {
        sessao.Run("INSERT INTO VORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, " + std::to_string(pedido) + ")");
    }
    static int Conta(OracleSession& sessao, const std::string& sql) { return sessao.Value(sql).AsInteger(); }

    // The order matters: each member uses those above it, and destruction runs in reverse, so both
    // sessions go before the connections they point to, and the directory goes last.
    TempDir dir;
    std::filesystem::path arquivo = dir / "host.db";
    TestHost primeiro{TestHost::Schema, arquivo.string()};
    OracleSession um{primeiro.db()};
    host::Connection segundoDb;
    std::unique_ptr<OracleSession> segundo;
};

TEST_F(ClausulaInPorSessao, TwoSessionsHandingOverTheSameKeyEachSeeOnlyTheirOwn)
{
    Seleciona(um, 1);
    Seleciona(um, 2);
    Seleciona(*segundo, 3);
    EXPECT_EQ(Conta(um, kChave1), 2);
    EXPECT_EQ(Conta(*segundo, kChave1), 1);
    // A statement that picks the selected orders picks only the session's.
    const std::string selecionados =
        "SELECT SUM(SEQUENCIAL_PEDIDO) FROM VORDA_VEN.PEDIDO_TESTE WHERE SEQUENCIAL_PEDIDO IN "
        "(SELECT NUMERO FROM VORDA.CLAUSULA_IN WHERE CHAVE = 1)";
    // The first session picked orders 1 and 2 and the second picked 3, so both sums are 3; a
    // shared selection would give 6 to each.
    EXPECT_EQ(Conta(um, selecionados), 3);
    EXPECT_EQ(Conta(*segundo, selecionados), 3);
    segundo->Run("UPDATE VORDA.CLAUSULA_IN SET NUMERO = 4 WHERE CHAVE = 1");
    EXPECT_EQ(Conta(*segundo, selecionados), 4);
    EXPECT_EQ(Conta(um, selecionados), 3) << "another session's update leaves these rows alone";

    um.Run("DELETE VORDA.CLAUSULA_IN WHERE CHAVE = 1");
    EXPECT_EQ(Conta(um, kChave1), 0);
    EXPECT_EQ(Conta(*segundo, kChave1), 1) << "another session's clearing leaves this selection";
    // Only the second session's row is left in the common table: the DELETE really removed the
    // first session's two rows and did not just hide them.
    EXPECT_EQ(primeiro.Text("SELECT COUNT(*) FROM \"VORDA.CLAUSULA_IN#SESSOES\""), "1");
}

TEST_F(ClausulaInPorSessao, TheSelectionReadsWithItsColumnTypesAndHidesTheSession)
{
    // The values arrive as text in the session's format, so the reads below also show that a write
    // through the hand-over converts like one to a table: '12,5' must come back as 12.5 and DATA
    // as a date.
    um.Run("INSERT INTO VORDA.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER) VALUES (5, '12,5', '15/12/2025', 'x')");
    db::Query lista(&um.Database());
    lista.SQL.SetText("SELECT * FROM VORDA.CLAUSULA_IN WHERE CHAVE = 5");
    lista.Open();
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.FindField("SESSAO"), nullptr);
    EXPECT_EQ(lista.FieldByName("NUMERO").AsFloat(), 12.5);
    EXPECT_EQ(lista.FieldByName("DATA").DataType(), db::FieldType::DateTime);
    EXPECT_EQ(lista.FieldByName("DATA").AsString(), "15/12/2025");
}

}  // namespace
}  // namespace vorda::test
