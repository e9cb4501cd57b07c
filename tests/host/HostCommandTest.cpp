// The vorda-host command: a demo database made by init-demo, statements run by sql.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/HostCommands.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome RunCommand(std::vector<std::string> args) {
    std::ostringstream out, err;
    host::CommandOutput output{out, err};
    const int code = host::RunHostCommand(args, output);
    return {code, out.str(), err.str()};
}

class HostCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        demo_ = new std::string((*dir_ / "demo.db").string());
        const auto made = RunCommand({"init-demo", *demo_});
        ASSERT_EQ(made.code, 0) << made.err;
        initOutput_ = new std::string(made.out);
    }
    static void TearDownTestSuite() {
        delete initOutput_;
        delete demo_;
        delete dir_;
    }
    static Outcome Sql(const std::string& statement) { return RunCommand({"sql", *demo_, statement}); }

    static inline TempDir* dir_ = nullptr;
    static inline std::string* demo_ = nullptr;
    static inline std::string* initOutput_ = nullptr;
};

TEST_F(HostCommand, InitDemoTellsTheDrawnPasswordsOnce) {
    EXPECT_NE(initOutput_->find("Password of both accounts: "), std::string::npos) << *initOutput_;
    EXPECT_NE(initOutput_->find("Password of the role VORDA_USER: "), std::string::npos) << *initOutput_;
    const auto again = RunCommand({"init-demo", *demo_});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
}

TEST_F(HostCommand, ServerDateAndUser) {
    const auto date = Sql("SELECT SYSDATE \"Data\" FROM DUAL");
    ASSERT_EQ(date.code, 0) << date.err;
    EXPECT_EQ(date.out.substr(0, 5), "Data\n");
    EXPECT_NE(date.out.find("(1 row)"), std::string::npos) << date.out;

    const auto user = Sql("select user \"USER\" from dual");
    ASSERT_EQ(user.code, 0) << user.err;
    EXPECT_EQ(user.out, "USER\n----\nDEMO\n(1 row)\n");
}

TEST_F(HostCommand, EachNextvalGivesANewValue) {
    const auto first = Sql("SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL");
    const auto second = Sql("SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL");
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(first.out, second.out) << first.out;
}

TEST_F(HostCommand, PackageCallsAndTheHandOverTable) {
    struct Case {
        const char* statement;
        const char* expected;
    };
    const Case cases[] = {
        {"select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual", "EMPRESA\n-------\n0\n(1 row)\n"},
        {"BEGIN VORDA.PKG_VORDA.SET_EMPRESA(2); END;", "PL/SQL procedure successfully completed.\n"},
        {"INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '2')", "1 row affected\n"},
        {"INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('*bde*x', 2, 'y')", "1 row affected\n"},
        {"delete vorda.vorda_session where name like '*BDE*%'", "1 row affected\n"},
        {"select name from vorda.vorda_session", "NAME\n------\n*bde*x\n(1 row)\n"},
    };
    for (const auto& c : cases) {
        const auto outcome = Sql(c.statement);
        EXPECT_EQ(outcome.code, 0) << c.statement << "\n" << outcome.err;
        if (*c.expected) {
            EXPECT_EQ(outcome.out, c.expected) << c.statement;
        }
    }
}

TEST_F(HostCommand, AFailingStatementPrintsItsMessageAndChangesNothing) {
    const auto unknown = Sql("MERGE INTO VORDA.CLAUSULA_IN C USING DUAL ON (1 = 1) WHEN MATCHED THEN UPDATE SET NUMERO = 1");
    EXPECT_EQ(unknown.code, 1);
    EXPECT_NE(unknown.err.find("MERGE"), std::string::npos) << unknown.err;

    const auto sequence = Sql("SELECT VORDA_VEN.SQ_NADA.NEXTVAL FROM DUAL");
    EXPECT_EQ(sequence.code, 1);
    EXPECT_NE(sequence.err.find("ORA-02289: sequence does not exist"), std::string::npos) << sequence.err;

    // A block fails at its second call: what the first call wrote is rolled back with it.
    ASSERT_EQ(Sql("INSERT INTO VORDA_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, CHAVE) VALUES (1, 'NF 1')").code, 0);
    const auto block =
        Sql("BEGIN VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; VORDA.PKG_VORDA.SET_EMPRESA(77); END;");
    EXPECT_EQ(block.code, 1);
    EXPECT_NE(block.err.find("Empresa 77"), std::string::npos) << block.err;
    EXPECT_EQ(Sql("SELECT COUNT(*) N FROM VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO").out, "N\n-\n0\n(1 row)\n");
}

TEST_F(HostCommand, WrongUsageShowsTheCommands) {
    for (const auto& args : {std::vector<std::string>{}, {"nope"}, {"sql", "only-a-file"},
                             {"init-demo", "x.db", "--orders"}, {"init-demo", "x.db", "--orders", "mil"},
                             {"init-demo", "x.db", "--orders", "-5"}, {"init-demo", "x.db", "--pedidos", "5"}}) {
        const auto outcome = RunCommand(args);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_NE(outcome.err.find("vorda-host init-demo FILE"), std::string::npos) << outcome.err;
    }
}

}  // namespace
}  // namespace vorda::test
