// The demo database: created once, complete, and without a password in clear.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OracleSession.h"
#include "host/Accounts.h"
#include "host/DemoDatabase.h"
#include "host/HostDatabase.h"
#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/Passwords.h"
#include "platform/base/EmbeddedFile.h"
#include "platform/db/Connection.h"
#include "support/TestHost.h"

// Builds demo databases in memory, in a test host and in temporary files, and checks their schema
// version, their contents and how passwords are kept. The tests of contents go through the Oracle
// adapter or read SQLite's quoted tables directly, and the file tests check what is on disk after
// a creation or an opening was refused. A logon has to come before a role is set, and repeated
// denials are timed by the clock. The function declared here gives the embedded schema files,
// whose hash a new database carries as its version.
const vorda::EmbeddedFile* HostSchemaSql();
std::uint32_t HostSchemaSqlHash32();

namespace vorda::test {
namespace {

std::string FileBytes(const std::filesystem::path& file)
{
    // The buffer gets its full length first, because read() fills existing characters and does not
    // extend the string. file_size throws when the file does not exist, so a missing file cannot
    // pass for an empty one.
    std::string bytes(std::filesystem::file_size(file), '\0');
    // Binary mode keeps the bytes as they are on disk, with no translation of line ends.
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The schema's version, which every open compares with the file's, is the compiler's hash of the
// schema's files: the same as the program's own hash of them, which the files made before carry.
TEST(DemoDatabase, AFileCarriesTheHashOfTheSchemaItWasMadeWith)
{
    // Hashes the embedded files at run time, to be compared with the value the other function
    // returns.
    const std::uint32_t hash = HashOfEmbeddedFiles<std::uint32_t>(HostSchemaSql());
    EXPECT_EQ(HostSchemaSqlHash32(), hash);
    const auto db = host::CreateHostDatabase(":memory:");
    // Declared after db, so it is destroyed before db lets go of the connection.
    db::Statement version(db.get(), "PRAGMA user_version");
    ASSERT_TRUE(version.Step());
    // SQLite's user_version is a signed 32-bit integer, so the top bit of the hash is dropped: a
    // hash of 0x80000001 would be stored as 1.
    EXPECT_EQ(version.Int(0), std::int64_t{hash & 0x7FFFFFFFu});
}

TEST(DemoDatabase, OpensAsTheHostsSessionWithCompaniesOrdersAndVehicles)
{
    TempDir dir;
    const auto file = dir / "demo.db";
    host::CreateDemoDatabaseFile(file.string(), {"demo-senha-1", "ROLE0DEMO", kTestIterations});
    // The working name must be gone once the creation has finished; the database stands under its
    // final name alone.
    EXPECT_FALSE(std::filesystem::exists(dir / "demo.db.building"));

    host::HostSession session(file.string());
    EXPECT_EQ(session.User(), "DEMO");
    // Shares the session's handle, so the session has to outlive it; the order of the declarations
    // sees to that.
    OracleSession oracle(session.Handle());
    struct Count {
        const char* table;
        int rows;
    };
    for (const auto& c :
         {Count{"VORDA_FIS.EMPRESA", 8}, Count{"VORDA_VEN.PARAMETROS", 8}, Count{"VORDA_FIN.CLIENTE", 9},
          Count{"VORDA_FIN.LOCAL_ENTREGA", 3}, Count{"VORDA_VEN.PRODUTO", 7}, Count{"VORDA_VEN.PEDIDO", 24},
          Count{"VORDA_VEN.ITEM_PEDIDO", 28}, Count{"VORDA_FRO.EQUIPAMENTO", 4}, Count{"VORDA.CONFIG_VORDA", 1}})
        EXPECT_EQ(oracle.Value(std::string("SELECT COUNT(*) FROM ") + c.table).AsInteger(), c.rows) << c.table;
    EXPECT_EQ(oracle
                  .Value("SELECT COUNT(*) FROM VORDA_VEN.PARAMETROS P WHERE NOT EXISTS (SELECT 1 FROM "
                         "VORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA)")
                  .AsInteger(),
              0)
        << "every parameter row has its company";

    // The company list of the route planner, as its query asks for it.
    db::Query companies(&oracle.Database());
    companies.SQL.SetText(
        "SELECT /*PRG #9009*/ * FROM ( SELECT CODIGO_EMPRESA, TO_CHAR(CODIGO_EMPRESA,'09')||' - '||RAZAO_SOCIAL "
        "RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA WHERE VORDA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1 ) ORDER BY "
        "RAZAO_SOCIAL");
    companies.Open();
    // The table holds 8 companies, counted above; the permission function answers 1 for 7 of them
    // under this user.
    EXPECT_EQ(companies.RecordCount(), 7);
    // TO_CHAR with '09' leaves a place for the sign, so company 1 gives " 01" with a leading
    // space.
    EXPECT_EQ(companies.FieldByName("RAZAO_SOCIAL").AsString(), " 01 - Vorda Alimentos Ltda");

    // Orders are dated within the route planner's default period, but the one of the demo's imported route.
    EXPECT_EQ(oracle
                  .Value("SELECT COUNT(*) FROM VORDA_VEN.PEDIDO WHERE DATA_EMISSAO BETWEEN TRUNC(SYSDATE) - 30 AND "
                         "TRUNC(SYSDATE)")
                  .AsInteger(),
              23);
    // Every routing layout but the generic one's twin has a company.
    EXPECT_EQ(oracle.Value("SELECT COUNT(DISTINCT LAYOUT_EXPORTACAO_DADOS) FROM VORDA_VEN.PARAMETROS").AsInteger(), 5);
    EXPECT_EQ(
        oracle.Value("SELECT LAYOUT_EXPORTACAO_DADOS FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1").AsInteger(),
        3);
}

// A generated volume: the orders asked for, each with its items, spread over the month, with the
// customers and products they name, and the cases the route planner must cope with.
TEST(DemoDatabase, GeneratesTheOrdersAskedForWithTheirCustomersProductsAndItems)
{
    TestHost host;
    // The last value is the number of orders to generate; the other tests leave it out.
    host::DemoOptions options{"demo-senha-1", "ROLE0DEMO", kTestIterations, 500};
    host::FillDemoDatabase(host.db(), options);
    // stoi throws on text that is not a number, so a query that gave NULL would end the test
    // rather than count as zero.
    const auto count = [&](const std::string& sql) { return std::stoi(host.Text(sql)); };
    // Generated orders have numbers above 100000, which keeps the fixed demo orders out of the
    // counts. The text ends inside a WHERE clause, so further conditions are added with AND.
    const std::string generated = "FROM \"VORDA_VEN.PEDIDO\" P WHERE SEQUENCIAL_PEDIDO > 100000";
    EXPECT_EQ(count("SELECT COUNT(*) " + generated), 500);
    EXPECT_EQ(count("SELECT COUNT(*) " + generated +
                    " AND NOT EXISTS (SELECT 1 FROM \"VORDA_VEN.ITEM_PEDIDO\" I "
                    "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"),
              0);
    // Counts the bad orders and expects none: an unknown customer, a date more than 30 days back
    // or one in the future. The CAST drops the time of day, so the lower limit is midnight, and
    // the parentheses keep the OR within the added AND.
    EXPECT_EQ(count("SELECT COUNT(*) " + generated +
                    " AND (NOT EXISTS (SELECT 1 FROM \"VORDA_FIN.CLIENTE\" C WHERE "
                    "C.CODIGO_CLIENTE = P.CODIGO_CLIENTE) OR DATA_EMISSAO < CAST(vorda_sysdate() AS INTEGER) - 30 OR "
                    "DATA_EMISSAO > vorda_sysdate())"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"VORDA_VEN.ITEM_PEDIDO\" I WHERE SEQUENCIAL_ITEM_PEDIDO > 1000000 AND NOT "
                    "EXISTS (SELECT 1 FROM \"VORDA_VEN.PRODUTO\" R WHERE R.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)"),
              0);
    // The CAST makes orders of the same day count once whatever their hour; the 500 orders must
    // cover at least 26 different days.
    EXPECT_GT(count("SELECT COUNT(DISTINCT CAST(DATA_EMISSAO AS INTEGER)) " + generated), 25);
    EXPECT_GT(count("SELECT COUNT(*) " + generated + " AND SITUACAO_SINTEGRA = 'B'"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" WHERE ID_PEDIDO_INTEGRACAO > 1000"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"VORDA_FIN.CLIENTE\" WHERE CODIGO_CLIENTE > 10000 AND LATITUDE IS NULL"), 0);
    // The sequence must stand above the highest number in use, or the next row to take a number
    // from it would collide with an existing one.
    EXPECT_GT(
        count("SELECT NEXT_NUMBER FROM \"VORDA.HOST_SEQUENCE\" WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_PEDIDO_INTEGRACAO'"),
        count("SELECT MAX(ID_PEDIDO_INTEGRACAO) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\""));
}

// The registers that the parameter editor's look-ups and searches read hold rows on the demo,
// with the codes they are looked up by, and its rows carry the hours a save of the editor needs.
TEST(DemoDatabase, EveryRegisterTheParameterEditorLooksUpHasRows)
{
    TestHost host;
    host::FillDemoDatabase(host.db(), {"demo-senha-1", "ROLE0DEMO", kTestIterations});
    struct Caso {
        const char* consulta;
        // True for a query that looks for rows lacking a code or an hour, where finding none is
        // the good result.
        bool vazia;
    };
    for (const Caso& c : {
             Caso{"FROM \"VORDA_FIS.MODALIDADE_FRETE_NFE\" WHERE CODIGO_MODALIDADE_FRETE IN (0,1,2,3,4,9)", false},
             Caso{"FROM \"VORDA_FIS.TIPO_IMPOSTO\"", false},
             Caso{"FROM \"VORDA_MAT.NATUREZA_OPERACAO\" WHERE OPERACAO = 'S'", false},
             Caso{"FROM \"VORDA_MAT.CAMARA\" WHERE ATIVO = 1", false},
             Caso{"FROM \"VORDA_VEN.TIPO_ATENDIMENTO\" A JOIN \"VORDA_VEN.TIPO_ATENDIMENTO_ITEM\" I ON "
                  "I.ID_TIPO_ATENDIMENTO = A.ID_TIPO_ATENDIMENTO JOIN \"VORDA_FIN.CLIENTE_METRAGEM\" M ON "
                  "M.ID_CLIENTE_METRAGEM = I.ID_CLIENTE_METRAGEM",
                  false},
             Caso{"FROM \"VORDA_PCP.PARAMETRO_BALANCA\" WHERE ESTACAO = 'DEMO' AND CODIGO_EMPRESA = 1", false},
             Caso{"FROM \"VORDA_VEN.LAYOUT_EXP\" WHERE ATIVO = 1 AND NOVO_LAYOUT = 1", false},
             Caso{"FROM \"VORDA_FIN.TIPO_CLIENTE\" WHERE CODIGO_TIPO_CLIENTE IS NULL", true},
             Caso{"FROM \"VORDA_VEN.ENTIDADE\" WHERE CODIGO_ENTIDADE IS NULL", true},
             Caso{"FROM \"VORDA_VEN.PARAMETROS\" WHERE HR_EXECUCAO_MAIOR_ACUMULO IS NULL", true},
         }) {
        const int linhas = std::stoi(host.Text(std::string("SELECT COUNT(*) ") + c.consulta));
        // Only emptiness is compared, so registers can gain rows without a change here.
        EXPECT_EQ(linhas == 0, c.vazia) << c.consulta;
    }
}

TEST(DemoDatabase, KeepsOnlyHashesOfThePasswords)
{
    TempDir dir;
    const auto file = dir / "demo.db";
    // With no passwords given, both are drawn, and the returned credentials carry them in clear
    // for the checks below.
    const auto credentials = host::CreateDemoDatabaseFile(file.string(), {std::nullopt, std::nullopt, kTestIterations});
    EXPECT_TRUE(credentials.passwordDrawn);
    EXPECT_TRUE(credentials.rolePasswordDrawn);
    EXPECT_EQ(credentials.password.size(), 16u);
    EXPECT_EQ(credentials.rolePassword.size(), 29u);
    // The role password is limited to capitals and digits, with no lower case or punctuation.
    for (char c : credentials.rolePassword) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;

    // The search runs over the raw bytes of the file, so it also covers what no query would
    // return, such as pages no longer in use.
    const std::string bytes = FileBytes(file);
    EXPECT_EQ(bytes.find(credentials.password), std::string::npos);
    EXPECT_EQ(bytes.find(credentials.rolePassword), std::string::npos);

    auto db = host::OpenHostDatabase(file.string());
    // The wrong password comes first, to show that a refusal throws. The two calls after it need
    // no EXPECT, since an exception from either fails the test; the user logs on before taking the
    // role.
    EXPECT_THROW(host::Logon(db.get(), "DEMO", "not the password"), host::HostError);
    host::Logon(db.get(), "DEMO", credentials.password);
    host::SetRole(db.get(), "VORDA_USER", credentials.rolePassword);
}

TEST(DemoDatabase, AnExistingFileIsNeverTouched)
{
    TempDir dir;
    const auto file = dir / "demo.db";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // creation is tried.
    std::ofstream(file) << "precious";
    EXPECT_THROW(host::CreateDemoDatabaseFile(file.string(), {"x", "y", kTestIterations}), host::HostError);
    EXPECT_EQ(FileBytes(file), "precious");
}

TEST(DemoDatabase, NamesThatAreNoNewFileAreRefused)
{
    TempDir dir;
    const auto precious = dir / "precious.db";
    std::ofstream(precious) << "precious";
    // exists() follows links and reports false for this one, so a check by exists() alone would
    // take the name as free and create nowhere.db through the link.
    std::filesystem::create_symlink(dir / "nowhere.db", dir / "dangling.db");
    std::filesystem::create_symlink(precious, dir / "link.db");
    // ":memory:" is SQLite's name for a database without a file, so no demo file could come of it.
    for (const std::string& name :
         std::vector<std::string>{":memory:", "", (dir / "dangling.db").string(), (dir / "link.db").string()}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(host::CreateDemoDatabaseFile(name, {"x", "y", kTestIterations}), host::HostError);
    }
    // Neither link was followed or replaced: the missing target is still missing and the existing
    // one keeps its text.
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere.db"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.db"));
    EXPECT_EQ(FileBytes(precious), "precious");
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

TEST(Accounts, NewHashesUseTheCurrentCountAndOldCountsStillVerify)
{
    // The count used when the caller names none.
    EXPECT_EQ(host::HashPassword("x").iterations, 600000);
    // The count is kept beside the salt and the hash, so a hash made with 1000 rounds verifies
    // although new ones use 600000.
    const auto cheap = host::HashPassword("segredo", 1000);
    EXPECT_TRUE(host::VerifyPassword("segredo", cheap));
    // With the same salt and hash but one round more, the derived value differs and the password
    // is refused.
    EXPECT_FALSE(host::VerifyPassword("segredo", {cheap.salt, cheap.hash, 1001}));
}

TEST(Accounts, EachDeniedLogonInARowWaitsLonger)
{
    TestHost host;
    using Clock = std::chrono::steady_clock;
    // Measures one refused logon. The steady clock is not moved by changes to the system time, and
    // EXPECT_THROW can stand in a lambda that returns a value, where a fatal ASSERT could not.
    auto deniedAfter = [&](const char* user) {
        const auto start = Clock::now();
        EXPECT_THROW(host::Logon(host.db(), user, "not the password"), host::HostError);
        return Clock::now() - start;
    };
    // The limits are lower bounds, as hashing adds its own time: 250 ms for the first denial and
    // 500 ms for the second in a row.
    EXPECT_GE(deniedAfter(kTestUser), std::chrono::milliseconds(250));
    EXPECT_GE(deniedAfter(kTestUser), std::chrono::milliseconds(500));
    EXPECT_GE(deniedAfter("NOBODY"), std::chrono::milliseconds(250));  // an unknown user waits as well
    host::Logon(host.db(), kTestUser, kTestPassword);
    // Two denials came before the success. Had the wait doubled once more it would be 1000 ms, so
    // a shorter one shows that the count began again.
    EXPECT_LT(deniedAfter(kTestUser), std::chrono::milliseconds(1000));  // a success starts the count again
}

TEST(DemoDatabase, AFileThatIsNotAHostDatabaseIsRefusedOnOpen)
{
    TempDir dir;
    const auto file = dir / "other.db";
    std::ofstream(file) << "this is not a database, only some text that is long enough to look like a header";
    // The refusal may come from any layer here, hence the general exception type; for a missing
    // file it has to be the host's own error.
    EXPECT_THROW(host::HostSession{file.string()}, std::exception);
    EXPECT_THROW(host::HostSession{(dir / "missing.db").string()}, host::HostError);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.db")) << "opening must not create a database";
}

}  // namespace
}  // namespace vorda::test
