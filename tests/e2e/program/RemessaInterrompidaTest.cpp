// A send of the demo's route planner killed at random points, as a person kills a program that
// hangs: the export folder holds either nothing of the send or all of its files, never some, and
// the next send leaves exactly one set, the one its marks name, and no selection rows of either.
// Killed in the microseconds in which it gives its files their names (after its marks are written,
// before they are committed), the folder holds the names given so far, the order file always last,
// and no mark, until a later program opens the company's send and takes those names back. A route
// planner polling the folder all the while never finds an order file without the customer and
// product files of its send. A send whose export folder goes away at any of its steps leaves no
// mark without its file, after it ends and after the next program opens the company's send.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/BuildFolder.h"
#include "support/Command.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

// Every session's rows of the selection work table.
constexpr const char* kSelectionRows = "SELECT COUNT(*) FROM \"VORDA.CLAUSULA_IN#SESSOES\"";

fs::path HostProgram()
{
    return BuildDir() / "host" / "vorda-host";
}

fs::path Script(const char* name)
{
    return SourceDir() / "examples" / name;
}

// The send: the demo's pending orders of company 1 marked and sent.
const fs::path kSend = Script("roteirizacao-gerar.vscript");
// The route-planning window opened on company 1 and closed, nothing sent.
const fs::path kOpen = Script("roteirizacao-abre.vscript");

// One value of the database file, read beside the program (which has ended).
std::string ValueOf(const fs::path& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// The environment of the program: the test's own, with each of `added` ("NAME=VALUE") in place of
// the test's variable of that name. Never both: a program reads the first of two variables of one
// name, so the test's ASAN_OPTIONS of the sanitized run would hide the one added here, and the
// program would stop at its start refusing the preloaded library.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& added)
{
    const auto name = [](const std::string& variable) { return variable.substr(0, variable.find('=') + 1); };
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string inherited(*variable);
        if (std::none_of(added.begin(), added.end(), [&](const std::string& a) { return name(a) == name(inherited); }))
            variables.push_back(inherited);
    }
    variables.insert(variables.end(), added.begin(), added.end());
    return variables;
}

// The script on `database` in a child process, its output dropped, with `added` in its environment;
// killed after `after` unless it ends before. Returns when the child is gone.
void RunChild(const fs::path& database, const fs::path& script,
              std::chrono::microseconds after = std::chrono::microseconds::max(),
              const std::vector<std::string>& added = {})
{
    const std::string program = HostProgram().string(), base = database.string(), file = script.string();
    const std::vector<std::string> environment = ChildEnvironment(added);
    std::vector<char*> pointers;
    for (const auto& variable : environment) pointers.push_back(const_cast<char*>(variable.c_str()));
    pointers.push_back(nullptr);
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("run"),
                               const_cast<char*>(base.c_str()), const_cast<char*>(file.c_str()), nullptr};
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execve(program.c_str(), arguments, pointers.data());
        ::_exit(127);
    }
    int status = 0;
    if (after != std::chrono::microseconds::max()) {
        const auto end = std::chrono::steady_clock::now() + after;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= end) {
                ::kill(child, SIGKILL);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    ::waitpid(child, &status, 0);
}

// The files of the folder that a planner sees (hidden ones are not), by name; and the hidden ones.
std::vector<std::string> Files(const fs::path& folder, bool hidden)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if ((name.front() == '.') == hidden) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsKind(const std::string& name, const char* kind)
{
    return name.starts_with(std::string(kind) + "-");
}

std::size_t CountOf(const std::vector<std::string>& names, const char* kind)
{
    return static_cast<std::size_t>(
        std::count_if(names.begin(), names.end(), [&](const std::string& name) { return IsKind(name, kind); }));
}

// Whether the names are one whole send: its customer, product and order files, of one name each.
bool OneSet(const std::vector<std::string>& names)
{
    if (names.size() != 3) return false;
    return IsKind(names[0], "REMESSA_CLIENTE") && IsKind(names[1], "REMESSA_PEDIDO") &&
           IsKind(names[2], "REMESSA_PRODUTO") && names[0].substr(15) == names[1].substr(14) &&
           names[0].substr(15) == names[2].substr(15);
}

// What a route planner polling the folder saw: how many listings it took, and those in which it
// would have acted on an order file without the customer and product files of its send beside it.
struct Polled {
    long listings = 0;
    std::vector<std::vector<std::string>> partial;
};

// A route planner polling the folder while it lives, as fast as it can list it (see Polled).
class PollingPlanner {
public:
    explicit PollingPlanner(fs::path folder) : folder_(std::move(folder)), thread_([this] { Poll(); }) {}
    ~PollingPlanner() { Stop(); }
    PollingPlanner(const PollingPlanner&) = delete;
    PollingPlanner& operator=(const PollingPlanner&) = delete;

    Polled Stop()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return seen_;
    }

private:
    void Poll()
    {
        while (!stop_) {
            const auto listing = Files(folder_, false);
            const std::size_t orders = CountOf(listing, "REMESSA_PEDIDO");
            if (orders > CountOf(listing, "REMESSA_CLIENTE") || orders > CountOf(listing, "REMESSA_PRODUTO"))
                seen_.partial.push_back(listing);
            ++seen_.listings;
            std::this_thread::yield();
        }
    }

    fs::path folder_;
    std::atomic<bool> stop_ = false;
    Polled seen_;  // written by the polling thread alone until it is joined
    std::thread thread_;
};

// The script run as RunChild runs it, with a planner polling `folder` from its start to its end.
Polled RunPolled(const fs::path& folder, const fs::path& database, const fs::path& script,
                 std::chrono::microseconds after = std::chrono::microseconds::max(),
                 const std::vector<std::string>& added = {})
{
    PollingPlanner planner(folder);
    RunChild(database, script, after, added);
    return planner.Stop();
}

// Each kill costs two whole runs of the program; under the sanitizers a run is several times slower,
// so that build kills fewer times, at moments drawn alike.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 5;
#else
constexpr int kKills = 20;
#endif

// The files of one send in the order they take their names: the order file last.
const std::vector<const char*> kNamingOrder = {"REMESSA_CLIENTE", "REMESSA_PRODUTO", "REMESSA_PEDIDO"};

// A demo database of `orders` generated orders more, made once for a test, with the folder company
// 1 sends into and the last of the demo's own marks (the send's are those made after it).
struct DemoDaRemessa {
    fs::path pristine, work, folder;
    std::string marcasDaDemo;
};

DemoDaRemessa FazDemo(const TempDir& dir, int orders)
{
    DemoDaRemessa demo{dir / "demo.db", dir / "work.db", {}, {}};
    const auto made = RunShellCommand("'" + HostProgram().string() + "' init-demo '" + demo.pristine.string() +
                                      "' --orders " + std::to_string(orders) + " 2>&1");
    EXPECT_EQ(made.code, 0) << made.output;
    demo.folder = ValueOf(demo.pristine,
                          "SELECT CAMINHO_GRAVACAO_ARQUIVO_EXP FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1");
    demo.marcasDaDemo =
        ValueOf(demo.pristine, "SELECT COALESCE(MAX(ID_PEDIDO_INTEGRACAO), 0) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\"");
    return demo;
}

// The names a send killed inside its renames has given: the first ones of the naming order, the
// order file not among them.
bool NamesGivenBeforeTheOrderFile(const std::vector<std::string>& seen)
{
    if (seen.empty() || seen.size() >= kNamingOrder.size()) return false;
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (CountOf(seen, kNamingOrder[i]) != 1) return false;
    return true;
}

TEST(RemessaInterrompida, AKilledSendLeavesAllItsFilesOrNoneAndTheNextSendLeavesOneSet)
{
    TempDir dir;
    const DemoDaRemessa demo = FazDemo(dir, 1000);
    ASSERT_FALSE(HasFailure());
    const fs::path &pristine = demo.pristine, &work = demo.work, &folder = demo.folder;
    ASSERT_FALSE(folder.empty());
    const std::string& marcasDaDemo = demo.marcasDaDemo;
    const auto fresh = [&] {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) fs::remove_all(entry.path(), error);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(work.string() + suffix, error);
        fs::copy_file(pristine, work);
    };
    // The folder holds one whole send, nothing hidden, no selection rows, and every mark of the
    // send names its order file.
    const auto expectOneSet = [&](const std::string& when) {
        const auto left = Files(folder, false);
        ASSERT_TRUE(OneSet(left)) << when << ": " << testing::PrintToString(left);
        EXPECT_EQ(Files(folder, true), std::vector<std::string>{}) << when;
        // A killed send's selection rows are swept when the next one opens, which takes its own along.
        EXPECT_EQ(ValueOf(work, kSelectionRows), "0") << when;
        EXPECT_EQ(ValueOf(work,
                          "SELECT GROUP_CONCAT(DISTINCT NOME_ARQUIVO) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" "
                          "WHERE ID_PEDIDO_INTEGRACAO > " +
                              marcasDaDemo),
                  (folder / left[1]).string().substr(0, 100))
            << when;
    };
    long listings = 0;
    const auto expectNoOrderFileAlone = [&listings](const Polled& polled, const std::string& when) {
        listings += polled.listings;
        EXPECT_EQ(polled.partial, std::vector<std::vector<std::string>>{})
            << when << ": a planner found an order file alone";
    };

    // A whole send first, for how long one lasts and what it leaves.
    fresh();
    const auto start = std::chrono::steady_clock::now();
    expectNoOrderFileAlone(RunPolled(folder, work, kSend), "a whole send");
    const auto duration =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    expectOneSet("a whole send");

    std::mt19937 random(20261217);
    std::uniform_int_distribution<std::int64_t> moment(0, duration.count());
    int whole = 0, none = 0, renaming = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        fresh();
        const std::chrono::microseconds after(moment(random));
        const std::string when = "killed after " + std::to_string(after.count()) + " us";
        expectNoOrderFileAlone(RunPolled(folder, work, kSend, after), when);
        // Killed inside the renames (microseconds, but a loaded machine may stop the program
        // there), the first names are given and the order file is not among them: the next
        // opening takes them back, as the kills at each name below show.
        const auto seen = Files(folder, false);
        EXPECT_TRUE(seen.empty() || OneSet(seen) || NamesGivenBeforeTheOrderFile(seen))
            << when << ": " << testing::PrintToString(seen);
        (seen.empty() ? none : OneSet(seen) ? whole : renaming) += 1;

        expectNoOrderFileAlone(RunPolled(folder, work, kSend), when + ", then sent");
        expectOneSet(when + ", then sent");
    }
    std::printf(
        "%d kills: %d left nothing, %d the whole send, %d some names before the order file (a whole send "
        "lasts %lld ms)\n",
        kKills, none, whole, renaming, static_cast<long long>(duration.count() / 1000));

    // The moments drawn above fall where a send spends its time; it gives its files their names
    // in microseconds, after its marks are written and before they are committed. Killed there,
    // with none, some or all of them named, the program leaves no mark, and the names given are
    // those that come first: the order file is never among them unless all are. The next program
    // to open the company's send, even one that sends nothing, takes those names back; a send
    // after it sends the orders again as one whole set.
    // The sanitizers' runtime comes after the preloaded library, which it would otherwise refuse.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::vector<std::string> preload = {
        "LD_PRELOAD=" VORDA_FAULT_AT_RENAME,
        std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"};
    for (std::size_t named = 0; named <= kNamingOrder.size(); ++named) {
        fresh();
        const std::string when = "killed after " + std::to_string(named) + " names";
        std::vector<std::string> added = preload;
        added.push_back("VORDA_KILL_AT_RENAME=" + std::to_string(named));
        expectNoOrderFileAlone(RunPolled(folder, work, kSend, std::chrono::microseconds::max(), added), when);
        const auto seen = Files(folder, false);
        ASSERT_EQ(seen.size(), named) << when << ": " << testing::PrintToString(seen);
        for (std::size_t i = 0; i < named; ++i)
            EXPECT_EQ(CountOf(seen, kNamingOrder[i]), 1u) << when << ": " << testing::PrintToString(seen);
        EXPECT_EQ(ValueOf(work, "SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" WHERE ID_PEDIDO_INTEGRACAO > " +
                                    marcasDaDemo),
                  "0")
            << when;

        expectNoOrderFileAlone(RunPolled(folder, work, kOpen), when + ", then opened");
        EXPECT_EQ(Files(folder, false), std::vector<std::string>{}) << when << ", then opened";
        EXPECT_EQ(Files(folder, true), std::vector<std::string>{}) << when << ", then opened";
        expectNoOrderFileAlone(RunPolled(folder, work, kSend), when + ", opened, then sent");
        expectOneSet(when + ", opened, then sent");
    }
    std::printf("a planner polling the folder listed it %ld times\n", listings);
}

// The orders that an order file of PathFind holds, one a line at its positions 44-58, as text
// without the zeros in front; empty when the file cannot be read.
std::vector<std::string> OrdersIn(const fs::path& file)
{
    std::vector<std::string> orders;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return orders;
    char line[8192];
    while (std::fgets(line, sizeof line, in)) {
        const std::string text(line);
        if (text.size() < 58) continue;
        const std::string number = text.substr(43, 15);
        orders.push_back(number.substr(std::min(number.find_first_not_of('0'), number.size())));
    }
    std::fclose(in);
    std::sort(orders.begin(), orders.end());
    return orders;
}

TEST(RemessaInterrompida, ASendWhoseFolderGoesAwayAtAnyStepKeepsNoMarkWithoutItsFile)
{
    TempDir dir;
    const DemoDaRemessa demo = FazDemo(dir, 200);
    ASSERT_FALSE(HasFailure());
    const fs::path &pristine = demo.pristine, &work = demo.work, &folder = demo.folder;
    ASSERT_FALSE(folder.empty());
    const std::string& marcasDaDemo = demo.marcasDaDemo;
    const std::string daRemessa = " FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" WHERE ID_PEDIDO_INTEGRACAO > " + marcasDaDemo;
    // Every order the send marked is in the order file its marks name, under that file's final name;
    // with no mark, every order stays pending.
    const auto expectMarksInTheirFile = [&](const std::string& when) {
        if (ValueOf(work, "SELECT COUNT(*)" + daRemessa) == "0") return;
        // The marks carry the first 100 characters of the order file's full name.
        const std::string mark = ValueOf(work, "SELECT GROUP_CONCAT(DISTINCT NOME_ARQUIVO)" + daRemessa);
        fs::path file;
        for (const auto& name : Files(folder, false))
            if ((folder / name).string().substr(0, 100) == mark && IsKind(name, "REMESSA_PEDIDO")) file = folder / name;
        std::vector<std::string> marked;
        for (std::size_t i = 0;; ++i) {
            const std::string order =
                ValueOf(work, "SELECT SEQUENCIAL_PEDIDO" + daRemessa + " ORDER BY SEQUENCIAL_PEDIDO LIMIT 1 OFFSET " +
                                  std::to_string(i));
            if (order.empty()) break;
            marked.push_back(order);
        }
        std::sort(marked.begin(), marked.end());
        std::vector<std::string> written = OrdersIn(file);
        EXPECT_TRUE(std::includes(written.begin(), written.end(), marked.begin(), marked.end()))
            << when << ": " << marked.size() << " orders marked in " << file << ", which holds " << written.size();
    };
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The list takes its hidden name first, then each file written whole (customers, products,
    // orders); the marks are written before the first name that is not hidden.
    const std::vector<std::string> steps = {"hidden:1", "hidden:2", "hidden:3", "hidden:4",
                                            "final:0",  "final:1",  "final:2"};
    for (const std::string& step : steps) {
        std::error_code error;
        fs::remove_all(folder, error);
        fs::create_directories(folder);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(work.string() + suffix, error);
        fs::copy_file(pristine, work);
        const std::string when = "folder removed at " + step;
        RunChild(work, kSend, std::chrono::microseconds::max(),
                 {"LD_PRELOAD=" VORDA_FAULT_AT_RENAME,
                  std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0",
                  "VORDA_REMOVE_FOLDER_AT_RENAME=" + step});
        // The send refuses itself: its list is no longer where a kill could be taken back from.
        EXPECT_EQ(ValueOf(work, "SELECT COUNT(*)" + daRemessa), "0") << when;
        expectMarksInTheirFile(when);
        RunChild(work, kOpen);
        expectMarksInTheirFile(when + ", then opened");
        EXPECT_EQ(Files(folder, true), std::vector<std::string>{}) << when << ", then opened";
        // The orders it did not write are offered again: the next send sends them all.
        RunChild(work, kSend);
        const auto left = Files(folder, false);
        EXPECT_TRUE(OneSet(left)) << when << ", then sent: " << testing::PrintToString(left);
        EXPECT_NE(ValueOf(work, "SELECT COUNT(*)" + daRemessa), "0") << when << ", then sent";
        expectMarksInTheirFile(when + ", then sent");
    }
}

}  // namespace
}  // namespace vorda::test
