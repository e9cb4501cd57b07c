// The accounting inconsistencies are the session's own: two users on one host file record,
// list and clear theirs without touching the other's.
#include <gtest/gtest.h>

#include <string>

#include "../OracleSession.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Follows accounting inconsistencies through two sessions on one host file: rows are inserted as
// pending, a package call records them in the list, and further calls clear them. The fixture
// opens the second connection under another account and wraps both in an OracleSession. Tests act
// in one session and then count in both, so a row that crossed over shows up as a wrong count. The
// statements are kept in Oracle's form, such as DELETE without FROM, and rely on that wrapper to
// run.
constexpr const char* kGrava = "BEGIN  VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
constexpr const char* kZera = "BEGIN  VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;END;";
constexpr const char* kApaga = "DELETE VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO";
constexpr const char* kLista = "SELECT COUNT(*) FROM VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO";
constexpr const char* kPendentes = "SELECT COUNT(*) FROM VORDA_FIS.INCONSISTENCIA_PENDENTE";

class InconsistenciaPorSessao : public ::testing::Test {
protected:
    InconsistenciaPorSessao()
    {
        host::CreateAccount(primeiro.db(), {"OUTRO", "outra-senha", {}, true, {}, kTestIterations});
        segundoDb = host::OpenHostDatabase(arquivo.string());
        host::LogonTrusted(segundoDb.get(), "OUTRO");
        segundo = std::make_unique<OracleSession>(segundoDb.get());
    }

    static void Pendente(OracleSession& sessao, const std::string& chave)
    {
        // The key is pasted into the SQL literal as it is, so it must hold no single quote. The
        // date is passed as text in the session's dd/mm/yyyy format.
        sessao.Run(
            "INSERT INTO VORDA_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, "
            "DESCRICAO_ERRO) VALUES (1, '15/03/2024', '" +
            chave + "', 'NF', '10', 'Conta não informada')");
    }
    static int Conta(OracleSession& sessao, const char* sql) { return sessao.Value(sql).AsInteger(); }

    // Declared in order of need: the file lies in the directory, and each session points to a
    // connection above it. Destruction runs the other way, so no session outlives its connection.
    TempDir dir;
    std::filesystem::path arquivo = dir / "host.db";
    TestHost primeiro{TestHost::Schema, arquivo.string()};
    OracleSession um{primeiro.db()};
    host::Connection segundoDb;
    std::unique_ptr<OracleSession> segundo;
};

TEST_F(InconsistenciaPorSessao, EachSessionRecordsListsAndClearsOnlyItsOwnRows)
{
    Pendente(um, "NF 1");
    Pendente(*segundo, "NF 2");
    Pendente(*segundo, "NF 3");
    // Recording copies the pending rows and does not use them up: the second session, which clears
    // nothing, still has its 2 pending rows at the end.
    um.Run(kGrava);
    segundo->Run(kGrava);
    EXPECT_EQ(Conta(um, kLista), 1);
    EXPECT_EQ(Conta(*segundo, kLista), 2);
    EXPECT_EQ(um.Value("SELECT CHAVE FROM VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO").AsString(), "NF 1");

    // It takes both calls to clear a session. The DELETE names only the list, so it is the package
    // call that has to bring the pending count to 0.
    um.Run(kZera);
    um.Run(kApaga);
    EXPECT_EQ(Conta(um, kLista), 0);
    EXPECT_EQ(Conta(um, kPendentes), 0);
    EXPECT_EQ(Conta(*segundo, kLista), 2) << "another user's list is untouched";
    EXPECT_EQ(Conta(*segundo, kPendentes), 2);
    // Every row is still in the table, kept apart by its session.
    EXPECT_EQ(primeiro.Text("SELECT COUNT(*) FROM \"VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO#SESSOES\""), "2");
}

TEST_F(InconsistenciaPorSessao, AnUpdateChangesOnlyTheSessionsOwnRows)
{
    // Both sessions hold the same key, so the WHERE below fits either row and only the session can
    // keep them apart. As each sees a single row, the reads need no WHERE.
    Pendente(um, "NF 1");
    Pendente(*segundo, "NF 1");
    um.Run("UPDATE VORDA_FIS.INCONSISTENCIA_PENDENTE SET DESCRICAO_ERRO = 'Revisada' WHERE CHAVE = 'NF 1'");
    EXPECT_EQ(um.Value("SELECT DESCRICAO_ERRO FROM VORDA_FIS.INCONSISTENCIA_PENDENTE").AsString(), "Revisada");
    EXPECT_EQ(segundo->Value("SELECT DESCRICAO_ERRO FROM VORDA_FIS.INCONSISTENCIA_PENDENTE").AsString(),
              "Conta não informada");
}

TEST_F(InconsistenciaPorSessao, TheListReadsWithItsColumnTypesAndConvertsTextAsATableWould)
{
    Pendente(um, "NF 1");
    um.Run(kGrava);
    db::Query lista(&um.Database());
    // The query mixes i.* with a computed column, uses lower case and breaks its lines, so column
    // types and the hidden session column must hold up in more than a plain SELECT. The date was
    // written as text by Pendente and must arrive here as a DateTime, after passing through the
    // recording call.
    lista.SQL.SetText(
        "select i.*,\n       substr(i.descricao_erro, 1, 250) descricao\n"
        "  from vorda_fis.inconsistencia_contabilizacao i\norder by i.data,\n         i.especie");
    lista.Open();
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.FindField("SESSAO"), nullptr) << "the session column stays hidden";
    EXPECT_EQ(lista.FieldByName("DATA").DataType(), db::FieldType::DateTime);
    EXPECT_EQ(lista.FieldByName("DATA").AsString(), "15/03/2024");
    EXPECT_TRUE(db::IsNumericType(lista.FieldByName("CODIGO_EMPRESA").DataType()));
    EXPECT_EQ(lista.FieldByName("DESCRICAO").AsString(), "Conta não informada");
}

TEST_F(InconsistenciaPorSessao, ABlockThatFailsAtItsSecondCallKeepsNothingOfTheFirst)
{
    Pendente(um, "NF 1");
    // The first call alone would put one row in the list; the second throws, and the block must
    // then be undone as a whole. The pending row stays because an earlier statement inserted it,
    // outside the block.
    EXPECT_THROW(um.Run("BEGIN VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; "
                        "VORDA.PKG_VORDA.SET_EMPRESA(77); END;"),
                 db::DbError);
    EXPECT_EQ(Conta(um, kLista), 0);
    EXPECT_EQ(Conta(um, kPendentes), 1);
}

}  // namespace
}  // namespace vorda::test
