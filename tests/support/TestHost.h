#pragma once
// Shared helpers for tests that need the host's database:
//
//   vorda::test::TestHost host;                          // in-memory, schema only, logged on as TESTE
//   vorda::test::TestHost demo(vorda::test::TestHost::Demo);  // schema + demo data, logged on as DEMO
//   host.Exec("INSERT INTO \"VORDA_FIS.EMPRESA\" ...");  host.Text("SELECT ...");
//   db::Database database("Data_Base"); database.AttachHandle(host.db());   // the host's session
//
//   vorda::test::TempDir dir;  auto file = dir / "host.db";               // removed afterwards
//   vorda::test::TestHost onFile(TestHost::Schema, file.string());           // a file in WAL mode
//
// Accounts are hashed with few iterations here, so that logons stay fast in tests.
#include <filesystem>
#include <string>
#include <string_view>

#include "host/HostDatabase.h"

namespace vorda::test {

inline constexpr const char* kTestUser = "TESTE";
inline constexpr const char* kTestPassword = "senha-de-teste";  // of TESTE, and of DEMO and CONSULTA with demo data
inline constexpr const char* kTestRolePassword = "ROLE0TEST0PASSWORD0OF029CHARS";  // of the role VORDA_USER
inline constexpr int kTestIterations = 1000;

class TestHost {
public:
    enum Content {
        Schema,  // the host's tables and the account TESTE; no company rows
        Demo,    // the demo's companies, customers, orders, vehicles ... and its accounts
    };

    // file empty: a private in-memory database; otherwise that file, created when missing.
    explicit TestHost(Content content = Schema, const std::string& file = {});

    sqlite3* db() const { return db_.get(); }
    // The logged-on account: TESTE, or DEMO with demo data.
    const std::string& User() const { return user_; }

    // Run as the host's own code (reaching the host's internal tables), not as a session.
    // Runs SQLite text as it stands (no Oracle adapter); a failure fails the test.
    void Exec(std::string_view sql) const;
    // First column of the first row as text; empty for NULL or no row.
    std::string Text(std::string_view sql) const;

private:
    host::Connection db_;
    std::string user_;
};

// A fresh folder under the system's temporary folder, removed with its contents afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace vorda::test
