// The host's functions and procedures as the plug-ins call them: through the Oracle adapter on
// the host's session.
#include <gtest/gtest.h>

#include <string>

#include "OracleSession.h"
#include "host/Accounts.h"
#include "host/HostError.h"
#include "host/Sequences.h"
#include "host/SessionState.h"
#include "platform/db/DbError.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Calls the host's functions in Oracle dialect through an OracleSession and checks the answers,
// partly against the session state read straight from host.db(). The adapter and the direct reads
// share one connection, so a company, account or role set through SQL shows at once on both sides.
// GoogleTest builds a new fixture for each test, so such a change does not reach the next one.
// Tests that need a second logon open further connections of their own.
class HostFunctions : public ::testing::Test {
protected:
    TestHost host{TestHost::Demo};
    // Works on the handle of host, so it must be declared after it: members are built in order of
    // declaration and destroyed in reverse.
    OracleSession session{host.db()};

    // Value opens the text as a query and reads its first column, so this suits statements that
    // return a row. A statement that runs gives "no error", which makes a comparison with an
    // expected message fail instead of passing unnoticed.
    std::string Error(std::string_view sql)
    {
        try {
            session.Value(sql);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(HostFunctions, UserAndUidAreTheLoggedOnAccount)
{
    EXPECT_EQ(session.Value("select user \"USER\" from dual").AsString(), "DEMO");
    EXPECT_EQ(session.Value("select uid \"CODIGO_USER\" from dual").AsInteger(), host::SessionOf(host.db()).userId);
    // Without this check, a user id of 0 on both sides would pass as equal.
    EXPECT_GT(host::SessionOf(host.db()).userId, 0);
}

TEST_F(HostFunctions, CompanyOfTheSessionFollowsSetEmpresa)
{
    // 0 means no company: the session starts with it, and SET_EMPRESA(0) goes back to it after the
    // 2 in between has shown that the value really moves.
    EXPECT_EQ(session.Value("select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual").AsInteger(), 0);
    session.Run("BEGIN VORDA.PKG_VORDA.SET_EMPRESA(2); END;");
    EXPECT_EQ(session.Value("select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual").AsInteger(), 2);
    session.Run("BEGIN VORDA.PKG_VORDA.SET_EMPRESA(0); END;");  // no company chosen
    EXPECT_EQ(session.Value("select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual").AsInteger(), 0);
}

TEST_F(HostFunctions, SetEmpresaRefusesAnUnknownCompanyAndKeepsTheCurrentOne)
{
    // Company 3 is chosen first so that the last check can tell a kept company from a reset to 0,
    // the value a session starts with.
    session.Run("BEGIN VORDA.PKG_VORDA.SET_EMPRESA(3); END;");
    EXPECT_THROW(session.Run("BEGIN VORDA.PKG_VORDA.SET_EMPRESA(99); END;"), db::DbError);
    // The same refusal is asked for as a function in a select, because Error needs a query; the
    // block above only shows the type of the exception.
    EXPECT_NE(Error("select VORDA.PKG_VORDA.SET_EMPRESA(99) from dual").find("Empresa 99 não cadastrada"),
              std::string::npos);
    EXPECT_EQ(session.Value("select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual").AsInteger(), 3);
}

TEST_F(HostFunctions, RightsAndCompaniesComeFromTheAccount)
{
    const char* rights =
        "SELECT NVL(vorda.pkg_vorda.get_NO_INSERT,0) NO_INSERT, NVL(vorda.pkg_vorda.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(vorda.pkg_vorda.get_NO_DELETE,0) NO_DELETE from DUAL";
    const char* companies =
        "SELECT COUNT(*) FROM VORDA_FIS.EMPRESA WHERE VORDA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1";
    // Value gives the first column only, here NO_INSERT; the query below reads all three rights by
    // name.
    EXPECT_EQ(session.Value(rights).AsInteger(), 0);
    EXPECT_EQ(session.Value(companies).AsInteger(), 7);  // every company of the demo but 9

    // The logon replaces the account on the same connection, so the same two statements now answer
    // differently: NO_INSERT goes from 0 to 1 and the permitted companies from 7 to 1.
    session.Value(std::string("SELECT vorda_logon('consulta', '") + kTestPassword + "')");
    db::Query query(&session.Database());
    query.SQL.SetText(rights);
    query.Open();
    EXPECT_EQ(query.FieldByName("NO_INSERT").AsInteger(), 1);
    EXPECT_EQ(query.FieldByName("NO_UPDATE").AsInteger(), 1);
    EXPECT_EQ(query.FieldByName("NO_DELETE").AsInteger(), 1);
    EXPECT_EQ(session.Value(companies).AsInteger(), 1);
    // The single answers must agree with the count of 1: company 1 is permitted, company 2 is not,
    // and EMPRESAS_PERMITIDAS holds one row.
    EXPECT_EQ(session.Value("SELECT VORDA.PERMISSAO_EMPRESA(1) FROM DUAL").AsInteger(), 1);
    EXPECT_EQ(session.Value("SELECT VORDA.PERMISSAO_EMPRESA(2) FROM DUAL").AsInteger(), 0);
    EXPECT_EQ(session.Value("SELECT COUNT(*) FROM VORDA.EMPRESAS_PERMITIDAS").AsInteger(), 1);
}

TEST_F(HostFunctions, LogonProvesThePassword)
{
    // A wrong password, an unknown name and a NULL password must give the same text, so the answer
    // does not tell whether the account exists.
    EXPECT_EQ(Error("SELECT vorda_logon('CONSULTA', 'wrong')"), "ORA-01017: invalid username/password; logon denied");
    EXPECT_EQ(Error("SELECT vorda_logon('NOBODY', 'x')"), "ORA-01017: invalid username/password; logon denied");
    EXPECT_EQ(Error("SELECT vorda_logon('CONSULTA', NULL)"), "ORA-01017: invalid username/password; logon denied");
    EXPECT_EQ(session.Value("select user from dual").AsString(), "DEMO");  // a refused logon changes nothing

    // The name is accepted in mixed case and read back in upper case.
    session.Value(std::string("SELECT vorda_logon('Consulta', '") + kTestPassword + "')");
    EXPECT_EQ(session.Value("select user from dual").AsString(), "CONSULTA");
}

TEST_F(HostFunctions, ThePlugInsOwnConnectionLogsOnFromItsParameters)
{
    TempDir dir;
    const auto file = (dir / "host.db").string();
    // Built on a file so that another connection can reach the same database by its path; the
    // fixture's own host is not used in this test.
    TestHost onFile(TestHost::Demo, file);

    db::Database second("Data_Base");
    second.Params.SetValue("SERVER NAME", file);
    second.Params.SetValue("USER NAME", "CONSULTA");
    second.Params.SetValue("PASSWORD", "wrong");
    try {
        // The logon is part of opening: the wrong password has to make Open itself throw, not a
        // later statement.
        second.Open();
        ADD_FAILURE() << "a wrong password was accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01017"), std::string::npos) << e.what();
    }
    // The refused logon must leave the object closed, because the same object is opened again
    // below with only the password changed.
    EXPECT_FALSE(second.Connected());

    second.Params.SetValue("PASSWORD", kTestPassword);
    second.Open();
    OracleSession plugin(second.Handle());
    EXPECT_EQ(plugin.Value("select user from dual").AsString(), "CONSULTA");
}

TEST_F(HostFunctions, AnIssuedSessionPasswordLogsOnAsTheHostsUser)
{
    const std::string issued = host::IssueSessionPassword(host.db());
    TestHost other;  // another connection, another database: the password is proven per account name
    // DEMO has a different password of its own in this database, so the logon below can succeed
    // only through the issued one.
    host::CreateAccount(other.db(), {"DEMO", "something else", {}, true, {}, kTestIterations});
    OracleSession second(other.db());
    second.Value("SELECT vorda_logon('DEMO', '" + issued + "')");
    EXPECT_EQ(second.Value("select user from dual").AsString(), "DEMO");
    EXPECT_THROW(second.Value("SELECT vorda_logon('TESTE', '" + issued + "')"), db::DbError);
}

TEST_F(HostFunctions, SetRoleChecksTheRolesPassword)
{
    session.Run(std::string("SET ROLE VORDA_USER IDENTIFIED BY ") + kTestRolePassword);
    // Read from the session state itself, where the role stands under its upper-case name.
    EXPECT_EQ(host::SessionOf(host.db()).roles.count("VORDA_USER"), 1u);
    // The role is already set at this point, and a wrong password is still refused. An unknown
    // role gets an error of its own, unlike an unknown account at logon.
    EXPECT_EQ(Error("SELECT vorda_set_role('VORDA_USER', 'WRONG')"),
              "ORA-01979: missing or invalid password for role 'VORDA_USER'");
    EXPECT_EQ(Error("SELECT vorda_set_role('OTHER_ROLE', 'X')"),
              "ORA-01924: role 'OTHER_ROLE' not granted or does not exist");
}

TEST_F(HostFunctions, SequencesGiveNewValuesAndTheSessionsCurrentOne)
{
    const char* next = "SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL";
    // CURRVAL has to be asked before the first NEXTVAL; after a draw the session has a current
    // value and this error can no longer be shown.
    EXPECT_EQ(Error("SELECT VORDA_VEN.SQ_ROMANEIO.CURRVAL FROM DUAL"),
              "ORA-08002: sequence VORDA_VEN.SQ_ROMANEIO.CURRVAL is not yet defined in this session");
    const auto first = session.Value(next).AsFloat();
    const auto second = session.Value(next).AsFloat();
    // Only the step of 1 is checked, so the test does not depend on where the sequence stands in
    // the demo data.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(session.Value("SELECT vorda_ven.sq_romaneio.currval FROM DUAL").AsFloat(), second);
    EXPECT_EQ(Error("SELECT VORDA_VEN.SQ_NAO_EXISTE.NEXTVAL FROM DUAL"), "ORA-02289: sequence does not exist");
    // A sequence that does not exist is reported as such for CURRVAL too, not as ORA-08002,
    // although this session has drawn nothing from it.
    EXPECT_EQ(Error("SELECT VORDA_VEN.SQ_NAO_EXISTE.CURRVAL FROM DUAL"), "ORA-02289: sequence does not exist");

    // With start 100 and step 10 the first draw gives the start itself, 100, and the next 110. The
    // name is created in lower case and found in upper case.
    host::CreateSequence(host.db(), "vorda_ven.sq_teste", 100, 10);
    EXPECT_EQ(host::NextValue(host.db(), "VORDA_VEN.SQ_TESTE"), 100);
    EXPECT_EQ(host::NextValue(host.db(), "VORDA_VEN.SQ_TESTE"), 110);
}

TEST_F(HostFunctions, SoNumeroKeepsTheDigitsOnly)
{
    struct Case {
        // SQL text that goes into the statement as it stands, so its own quotes decide whether the
        // function gets a string, a number or NULL.
        const char* argument;
        const char* expected;  // nullptr: NULL
    };
    // The result is text, so '0001' keeps its zeros, and the number 12.5 loses its point and
    // becomes 125. Input without a digit gives NULL, not an empty string.
    const Case cases[] = {
        {"'74.043-010'", "74043010"},
        {"'(62) 3212-4000'", "6232124000"},
        {"'0001'", "0001"},
        {"'sem número'", nullptr},
        {"NULL", nullptr},
        {"74043010", "74043010"},
        {"12.5", "125"},
    };
    for (const auto& c : cases) {
        const auto value = session.Value(std::string("SELECT VORDA.SO_NUMERO(") + c.argument + ") X FROM DUAL");
        if (c.expected)
            EXPECT_EQ(value.AsString(), c.expected) << c.argument;
        else
            EXPECT_TRUE(value.IsNull()) << c.argument;
    }
}

TEST_F(HostFunctions, ConverteNumeroEmHorasShowsTheFractionOfADay)
{
    struct Case {
        const char* argument;
        const char* expected;
    };
    // A day is 1440 minutes, rounded to the nearest: 0.34375 is 495 minutes, 08:15, and 0.999999
    // is 1439.999, shown as 24:00. Hours do not start again after a day, so 1.5 gives 36:00, and a
    // negative value keeps its sign in front.
    const Case cases[] = {
        {"0", "00:00"},   {"0.5", "12:00"},      {"0.34375", "08:15"}, {"(23 * 60 + 59) / 1440.0", "23:59"},
        {"1.5", "36:00"}, {"0.999999", "24:00"}, {"-0.25", "-06:00"},  {"0.0006944", "00:01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(session.Value(std::string("SELECT VORDA.CONVERTE_NUMERO_EM_HORAS(") + c.argument + ") X FROM DUAL")
                      .AsString(),
                  c.expected)
            << c.argument;
    EXPECT_TRUE(session.Value("SELECT VORDA.CONVERTE_NUMERO_EM_HORAS(NULL) X FROM DUAL").IsNull());
}

TEST_F(HostFunctions, MensagemErroTranslatesServerMessages)
{
    const char* translate = "select vorda.pkg_erro.mensagem_erro(:1) mensagem from dual";
    auto message = [&](const std::string& text) {
        db::Query query(&session.Database());
        query.SQL.SetText(translate);
        // The placeholder :1 is bound under the name "1", so line breaks and quotes in a message
        // need no escaping.
        query.ParamByName("1").SetAsString(text);
        query.Open();
        return query.FieldByName("MENSAGEM").AsString();
    };
    EXPECT_EQ(message("ORA-00001: unique constraint (VORDA_VEN.PK) violated"),
              "Registro já cadastrado (chave duplicada).");
    // An ORA-20001 text loses its number and the ORA-06512 line after it, leaving the sentence for
    // the user; text without an ORA number comes back unchanged.
    EXPECT_EQ(message("ORA-20001: Empresa 9 não cadastrada.\nORA-06512: at line 1"), "Empresa 9 não cadastrada.");
    EXPECT_EQ(message("Access violation at address 0"), "Access violation at address 0");
}

TEST_F(HostFunctions, AccountingInconsistenciesAreRecordedAndReset)
{
    // Written past the adapter, so the table goes by its SQLite name, one quoted identifier with
    // the dot inside. grava_inconsistencia must turn this one pending row into one recorded row.
    host.Exec(
        "INSERT INTO \"VORDA_FIS.INCONSISTENCIA_PENDENTE\" (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, "
        "DESCRICAO_ERRO) VALUES (1, 46000, 'NF 10', 'NF', '10', 'Conta contábil não informada')");
    session.Run("BEGIN  VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(host.Text("SELECT COUNT(*) FROM \"VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO\""), "1");
    session.Run("BEGIN  VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;END;");
    // Names only the table of recorded rows; the pending table is not mentioned here and must be
    // empty as well when both are counted.
    session.Run("DELETE VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO");
    EXPECT_EQ(host.Text("SELECT COUNT(*) FROM \"VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO\""), "0");
    EXPECT_EQ(host.Text("SELECT COUNT(*) FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE\""), "0");
}

TEST_F(HostFunctions, SessionHandOverRowsAreDeletedCaseSensitively)
{
    session.Run("INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('*BDE*SERVER NAME', 1, 'X')");
    session.Run("INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 2, '2')");
    // Differs from the pattern only in case. SQLite's own LIKE ignores the case of ASCII letters
    // and would count 3 and delete this row too; Oracle's does not.
    session.Run("INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('*bde*OTHER', 3, 'y')");
    EXPECT_EQ(session.Value("select count(*) from vorda.vorda_session where name like '*BDE*%'").AsInteger(), 2);
    session.Run("delete vorda.vorda_session where name like '*BDE*%'");
    EXPECT_EQ(host.Text("SELECT group_concat(NAME) FROM \"VORDA.VORDA_SESSION\""), "*bde*OTHER");
}

}  // namespace
}  // namespace vorda::test
