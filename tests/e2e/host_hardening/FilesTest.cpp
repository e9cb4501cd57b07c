// Files the host is given that are not what it would make: a read-only copy, files that are no
// host database, a leftover of an interrupted init-demo, a write limit that kills the program.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/host_hardening/HardeningHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A copy that nobody may write, read by another user: as root, the copy is root's and the user is
// nobody (in a folder of nobody's); otherwise the user is the one running the test.
TEST(Files, AReadOnlyCopyIsQueriedAndAWriteIsRefusedAsReadOnly)
{
    HardeningHost h;
    const fs::path folder = h.dir / "inspecao";
    fs::create_directory(folder);
    const fs::path copy = folder / "copia.db";
    fs::copy_file(h.Demo(), copy);
    std::string asUser;
    fs::permissions(copy, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        fs::permissions(h.dir.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
        asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups env";
    }
    const std::string before = Bytes(copy);
    const auto query = HardeningHost::Program(
        "sql '" + copy.string() + "' \"SELECT COUNT(*) N FROM VORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1\"", asUser);
    EXPECT_EQ(query.code, 0) << query.output;
    EXPECT_EQ(query.output, "N\n-\n1\n(1 row)\n");
    const auto write = HardeningHost::Program("sql '" + copy.string() + "' \"DELETE FROM VORDA_FIS.EMPRESA\"", asUser);
    EXPECT_EQ(write.code, 1) << write.output;
    EXPECT_NE(write.output.find("readonly database"), std::string::npos) << write.output;
    EXPECT_EQ(Bytes(copy), before);
}

// An inspection copy on a share, which nobody may write: another user may read the file but write
// neither it nor its folder, so the engine has nowhere to keep its shared-memory file. Without a
// write-ahead log the copy is queried all the same; with one the owner is told what to do; a file
// the user may not read at all is called so, and one that its owner may be writing is refused
// (read as immutable under a writer, its pages would not hold together).
TEST(Files, ACopyInAFolderTheUserMayNotWriteIsQueriedAndAnUnreadableOneIsRefused)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user to read root's files";
    HardeningHost h;
    const fs::path folder = h.dir / "compartilhada";
    fs::create_directory(folder);
    const fs::path copy = folder / "copia.db", secret = folder / "fechada.db", logged = folder / "com-log.db";
    fs::copy_file(h.Demo(), copy);
    fs::copy_file(h.Demo(), secret);
    {
        // A copy taken while a session still had changes in its log.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(h.Demo().c_str(), &db), SQLITE_OK);
        const char* change =
            "PRAGMA wal_autocheckpoint = 0; CREATE TABLE anotacao (texto TEXT); "
            "INSERT INTO anotacao VALUES (1)";
        ASSERT_EQ(sqlite3_exec(db, change, nullptr, nullptr, nullptr), SQLITE_OK);
        fs::copy_file(h.Demo(), logged);
        fs::copy_file(h.Demo() + "-wal", logged.string() + "-wal");
        sqlite3_close(db);
    }
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const fs::path& file : {copy, logged, fs::path(logged.string() + "-wal")}) fs::permissions(file, readable);
    const fs::path written = folder / "em-uso.db";
    fs::copy_file(h.Demo(), written);
    fs::permissions(written, readable | fs::perms::owner_write);
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    const auto folderOnly = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder, folderOnly);
    fs::permissions(h.dir.path(), folderOnly);
    const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups env";
    const std::string count = "\"SELECT COUNT(*) N FROM VORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1\"";

    const auto query = HardeningHost::Program("sql '" + copy.string() + "' " + count, asNobody);
    EXPECT_EQ(query.code, 0) << query.output;
    EXPECT_EQ(query.output, "N\n-\n1\n(1 row)\n");
    EXPECT_FALSE(fs::exists(copy.string() + "-shm"));
    const auto write =
        HardeningHost::Program("sql '" + copy.string() + "' \"DELETE FROM VORDA_FIS.EMPRESA\"", asNobody);
    EXPECT_EQ(write.code, 1) << write.output;

    const std::pair<fs::path, const char*> refused[] = {
        {secret, "permission denied"},
        {logged, "ask the file's owner to close every session on it"},
        {written, "O dono do arquivo (o usuário root) deve manter uma sessão aberta na base"},
    };
    for (const auto& [file, message] : refused) {
        const auto outcome = HardeningHost::Program("sql '" + file.string() + "' " + count, asNobody);
        EXPECT_EQ(outcome.code, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(file.string()), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find(message), std::string::npos) << outcome.output;
    }
    fs::permissions(h.dir.path(), fs::perms::owner_all);
}

// An SQLite file of somebody else's, in its own journal mode.
void MakeOtherDatabase(const fs::path& file)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notas (texto TEXT); INSERT INTO notas VALUES ('minha')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST(Files, AFileThatIsNoHostDatabaseIsRefusedAndLeftUnchanged)
{
    HardeningHost h;
    const fs::path empty = h.dir / "vazio.db", text = h.dir / "texto.db", other = h.dir / "outro.db";
    std::ofstream(empty).close();
    std::ofstream(text) << "not a database at all, but long enough to have a header\n";
    MakeOtherDatabase(other);
    const std::pair<fs::path, const char*> cases[] = {
        {empty, "is not a host database: it is empty"},
        {text, "is not a host database: it is not an SQLite database file"},
        {other, "is not a host database: it has no host accounts; it was left unchanged"},
        {"/dev/null", "host database"},
    };
    for (const auto& [file, message] : cases) {
        const std::string before = file == "/dev/null" ? std::string() : Bytes(file);
        for (const char* command : {"sql", "run"}) {
            const std::string arguments =
                std::string(command) + " '" + file.string() + "' " +
                (std::string(command) == "sql"
                     ? "\"SELECT 1 X FROM DUAL\""
                     : "'" + (SourceDir() / "examples" / "roteirizacao-abre.vscript").string() + "'");
            const auto outcome = HardeningHost::Program(arguments);
            EXPECT_EQ(outcome.code, 1) << file << " " << command << "\n" << outcome.output;
            EXPECT_NE(outcome.output.find(file.string()), std::string::npos) << outcome.output;
            EXPECT_NE(outcome.output.find(message), std::string::npos) << file << " " << command << "\n"
                                                                       << outcome.output;
        }
        if (file == "/dev/null") continue;
        EXPECT_EQ(Bytes(file), before) << file;
        EXPECT_FALSE(fs::exists(file.string() + "-wal")) << file;
    }
}

TEST(Files, InitDemoLeavesAFileOfAnEarlierRunAsItIsAndNamesIt)
{
    HardeningHost h;
    const fs::path target = h.dir / "novo.db";
    for (const char* suffix : {".building", ".building-wal"}) {
        const fs::path leftover = target.string() + suffix;
        std::ofstream(leftover) << "um banco inteiro";
        const auto outcome = HardeningHost::Program("init-demo '" + target.string() + "'");
        EXPECT_EQ(outcome.code, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(leftover.string() + " already exists"), std::string::npos) << outcome.output;
        EXPECT_EQ(Bytes(leftover), "um banco inteiro");
        EXPECT_FALSE(fs::exists(target));
        fs::remove(leftover);
    }
    EXPECT_EQ(HardeningHost::Program("init-demo '" + target.string() + "'").code, 0);
    EXPECT_FALSE(fs::exists(target.string() + ".building"));
}

// The plug-ins' connection refuses a role password that is not letters and digits: init-demo
// refuses it first, with the same message, and makes no file.
TEST(Files, InitDemoRefusesARolePasswordThePlugInsWouldRefuse)
{
    TempDir dir;
    const fs::path target = dir / "demo.db";
    const std::string program = (BuildDir() / "host" / "vorda-host").string();
    const auto outcome = RunShellCommand("VORDA_ROLE_PASSWORD='SENHA-COM-HIFEN' '" + program + "' init-demo '" +
                                         target.string() + "' 2>&1");
    EXPECT_EQ(outcome.code, 1) << outcome.output;
    EXPECT_NE(
        outcome.output.find("A configuração VORDA_ROLE_PASSWORD contém caracteres que não são letras ou dígitos."),
        std::string::npos)
        << outcome.output;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".building"));
}

// A file size limit that kills the program (SIGXFSZ at its default) as it writes the database at
// the end: every statement that was committed has been reported.
TEST(Files, EveryCommittedStatementIsReportedWhenTheProgramIsKilledAfterwards)
{
    HardeningHost h;
    const int statements = 30;
    std::size_t reported = 0, killed = 0;
    for (int i = 0; i < statements; ++i) {
        const auto outcome = HardeningHost::Program(
            "sql '" + h.Demo() + "' \"INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('limite', " +
                std::to_string(i) + ", RPAD('x', 3000, 'x'))\"",
            "ulimit -f 200;");
        reported += Count(outcome.output, "1 row affected\n");
        if (outcome.code != 0 && outcome.code != 1) ++killed;
    }
    const auto committed = h.Sql("DEMO", "SELECT COUNT(*) N FROM vorda.vorda_session WHERE name = 'limite';");
    EXPECT_EQ(committed.output, "N\n" + std::string(std::to_string(reported).size(), '-') + "\n" +
                                    std::to_string(reported) + "\n(1 row)\n")
        << killed << " runs were killed";
    EXPECT_GT(killed, 0u) << "the limit killed no run: the case was not shown";
}

}  // namespace
}  // namespace vorda::test
