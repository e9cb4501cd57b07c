// The demo database: created once, complete, and without a password in clear.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include "OracleSession.h"
#include "host/Accounts.h"
#include "host/DemoDatabase.h"
#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/Passwords.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

std::string FileBytes(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

TEST(DemoDatabase, OpensAsTheHostsSessionWithCompaniesOrdersAndVehicles) {
    TempDir dir;
    const auto file = dir / "demo.db";
    host::CreateDemoDatabaseFile(file.string(), {"demo-senha-1", "ROLE0DEMO", kTestIterations});
    EXPECT_FALSE(std::filesystem::exists(dir / "demo.db.building"));

    host::HostSession session(file.string());
    EXPECT_EQ(session.User(), "DEMO");
    OracleSession oracle(session.Handle());
    struct Count {
        const char* table;
        int rows;
    };
    for (const auto& c : {Count{"VORDA_FIS.EMPRESA", 3}, Count{"VORDA_VEN.PARAMETROS", 3}, Count{"VORDA_FIN.CLIENTE", 6},
                          Count{"VORDA_FIN.LOCAL_ENTREGA", 3}, Count{"VORDA_VEN.PRODUTO", 6}, Count{"VORDA_VEN.PEDIDO", 11},
                          Count{"VORDA_VEN.ITEM_PEDIDO", 15}, Count{"VORDA_FRO.EQUIPAMENTO", 4}, Count{"VORDA.CONFIG_VORDA", 1}})
        EXPECT_EQ(oracle.Value(std::string("SELECT COUNT(*) FROM ") + c.table).AsInteger(), c.rows) << c.table;

    // The company list of the route planner, as its query asks for it.
    db::Query companies(&oracle.Database());
    companies.SQL.SetText(
        "SELECT /*PRG #9009*/ * FROM ( SELECT CODIGO_EMPRESA, TO_CHAR(CODIGO_EMPRESA,'09')||' - '||RAZAO_SOCIAL "
        "RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA WHERE VORDA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1 ) ORDER BY "
        "RAZAO_SOCIAL");
    companies.Open();
    EXPECT_EQ(companies.RecordCount(), 3);
    EXPECT_EQ(companies.FieldByName("RAZAO_SOCIAL").AsString(), " 01 - Vorda Alimentos Ltda");

    // Orders are dated within the route planner's default period.
    EXPECT_EQ(oracle.Value("SELECT COUNT(*) FROM VORDA_VEN.PEDIDO WHERE DATA_EMISSAO BETWEEN TRUNC(SYSDATE) - 30 AND "
                           "TRUNC(SYSDATE)").AsInteger(), 11);
    EXPECT_EQ(oracle.Value("SELECT LAYOUT_EXPORTACAO_DADOS FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1").AsInteger(),
              3);
}

TEST(DemoDatabase, KeepsOnlyHashesOfThePasswords) {
    TempDir dir;
    const auto file = dir / "demo.db";
    const auto credentials = host::CreateDemoDatabaseFile(file.string(), {std::nullopt, std::nullopt, kTestIterations});
    EXPECT_TRUE(credentials.passwordDrawn);
    EXPECT_TRUE(credentials.rolePasswordDrawn);
    EXPECT_EQ(credentials.password.size(), 16u);
    EXPECT_EQ(credentials.rolePassword.size(), 29u);
    for (char c : credentials.rolePassword) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;

    const std::string bytes = FileBytes(file);
    EXPECT_EQ(bytes.find(credentials.password), std::string::npos);
    EXPECT_EQ(bytes.find(credentials.rolePassword), std::string::npos);

    auto db = host::OpenHostDatabase(file.string());
    EXPECT_THROW(host::Logon(db.get(), "DEMO", "not the password"), host::HostError);
    host::Logon(db.get(), "DEMO", credentials.password);
    host::SetRole(db.get(), "VORDA_USER", credentials.rolePassword);
}

TEST(DemoDatabase, AnExistingFileIsNeverTouched) {
    TempDir dir;
    const auto file = dir / "demo.db";
    std::ofstream(file) << "precious";
    EXPECT_THROW(host::CreateDemoDatabaseFile(file.string(), {"x", "y", kTestIterations}), host::HostError);
    EXPECT_EQ(FileBytes(file), "precious");
}

TEST(DemoDatabase, NamesThatAreNoNewFileAreRefused) {
    TempDir dir;
    const auto precious = dir / "precious.db";
    std::ofstream(precious) << "precious";
    std::filesystem::create_symlink(dir / "nowhere.db", dir / "dangling.db");
    std::filesystem::create_symlink(precious, dir / "link.db");
    for (const std::string& name : std::vector<std::string>{":memory:", "", (dir / "dangling.db").string(), (dir / "link.db").string()}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(host::CreateDemoDatabaseFile(name, {"x", "y", kTestIterations}), host::HostError);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere.db"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.db"));
    EXPECT_EQ(FileBytes(precious), "precious");
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

TEST(Accounts, NewHashesUseTheCurrentCountAndOldCountsStillVerify) {
    EXPECT_EQ(host::HashPassword("x").iterations, 600000);
    const auto cheap = host::HashPassword("segredo", 1000);
    EXPECT_TRUE(host::VerifyPassword("segredo", cheap));
    EXPECT_FALSE(host::VerifyPassword("segredo", {cheap.salt, cheap.hash, 1001}));
}

TEST(Accounts, EachDeniedLogonInARowWaitsLonger) {
    TestHost host;
    using Clock = std::chrono::steady_clock;
    auto deniedAfter = [&](const char* user) {
        const auto start = Clock::now();
        EXPECT_THROW(host::Logon(host.db(), user, "not the password"), host::HostError);
        return Clock::now() - start;
    };
    EXPECT_GE(deniedAfter(kTestUser), std::chrono::milliseconds(250));
    EXPECT_GE(deniedAfter(kTestUser), std::chrono::milliseconds(500));
    EXPECT_GE(deniedAfter("NOBODY"), std::chrono::milliseconds(250));  // an unknown user waits as well
    host::Logon(host.db(), kTestUser, kTestPassword);
    EXPECT_LT(deniedAfter(kTestUser), std::chrono::milliseconds(1000));  // a success starts the count again
}

TEST(DemoDatabase, AFileThatIsNotAHostDatabaseIsRefusedOnOpen) {
    TempDir dir;
    const auto file = dir / "other.db";
    std::ofstream(file) << "this is not a database, only some text that is long enough to look like a header";
    EXPECT_THROW(host::HostSession{file.string()}, std::exception);
    EXPECT_THROW(host::HostSession{(dir / "missing.db").string()}, host::HostError);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.db")) << "opening must not create a database";
}

}  // namespace
}  // namespace vorda::test
