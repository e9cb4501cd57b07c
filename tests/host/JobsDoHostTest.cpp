// The host's timed jobs as the parameters plug-in schedules them: the job packages' procedures
// through the Oracle adapter, writing the job view in the caller's transaction.
#include <gtest/gtest.h>

#include <string>

#include "OracleSession.h"
#include "platform/db/Transaction.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Creates and drops timed jobs by calling the procedures of two packages in PL/SQL blocks, then
// reads the numbers back from DBA_JOBS. The calls and the reads share one connection, so the list
// also shows jobs of a transaction that is still open.
class JobsDoHost : public ::testing::Test {
protected:
    TestHost host;
    OracleSession session{host.db()};

    // The prefix chooses the procedure: "VORDA." leads to NOTIFICACAO, while "VORDA_FIN." does not
    // match because of its underscore and leads to MAIOR_EXPOSICAO. The text of what goes between
    // quotes unescaped, so it must hold no apostrophe.
    void Cria(const std::string& pacote, int job, const std::string& what = "begin null; end;")
    {
        session.Run("BEGIN " + pacote + ".CRIAR_JOB_" +
                    (pacote.starts_with("VORDA.") ? "NOTIFICACAO" : "MAIOR_EXPOSICAO") + "(" + std::to_string(job) +
                    ", 46000.25, 'trunc(SYSDATE) + 1 +  0.25', '" + what + "'); END;");
    }
    std::string Erro(const std::string& sql)
    {
        try {
            session.Run(sql);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }
    std::string Jobs() const
    {
        // Sorted by number, not by creation: 200001 made before 7 still gives "7,200001". No jobs
        // give an empty string.
        return host.Text("SELECT group_concat(JOB, ',') FROM (SELECT JOB FROM \"DBA_JOBS\" ORDER BY JOB)");
    }
};

TEST_F(JobsDoHost, BothPackagesCreateAndDropJobsOfTheView)
{
    Cria("VORDA.PKG_NOTIFICACAO", 200001);
    Cria("VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO", 7);
    EXPECT_EQ(Jobs(), "7,200001");
    EXPECT_EQ(host.Text("SELECT NEXT_DATE || ' ' || INTERVAL FROM \"DBA_JOBS\" WHERE JOB = 7"),
              "46000.25 trunc(SYSDATE) + 1 +  0.25");
    session.Run("BEGIN VORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001); END;");
    session.Run("BEGIN VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(7); END;");
    EXPECT_EQ(Jobs(), "");
}

TEST_F(JobsDoHost, ATakenNumberOrAMissingJobFailsClearly)
{
    Cria("VORDA.PKG_NOTIFICACAO", 5);
    // Job 5 belongs to the other package; the two share one set of numbers.
    EXPECT_NE(Erro("BEGIN VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO(5, 46000, 'x', 'y'); END;")
                  .find("O job 5 já existe."),
              std::string::npos);
    EXPECT_NE(Erro("BEGIN VORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(6); END;")
                  .find("job number 6 is not a job in the job queue"),
              std::string::npos);
    // A fraction is refused, not cut down to job 1, as the list below confirms.
    EXPECT_NE(Erro("BEGIN VORDA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(1.5, 46000, 'x', 'y'); END;").find("inválido"),
              std::string::npos);
    EXPECT_EQ(Jobs(), "5");
}

TEST_F(JobsDoHost, TheProceduresCommitNothingOfTheirOwn)
{
    {
        // Never committed, so leaving the block rolls both jobs back; a commit inside a procedure
        // would make them outlive it.
        db::Transaction transacao(host.db());
        Cria("VORDA.PKG_NOTIFICACAO", 200001);
        Cria("VORDA.PKG_NOTIFICACAO", 3);
        EXPECT_EQ(Jobs(), "3,200001") << "seen inside the transaction";
    }
    EXPECT_EQ(Jobs(), "") << "rolled back with the caller's transaction";
}

}  // namespace
}  // namespace vorda::test
