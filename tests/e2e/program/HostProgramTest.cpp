// The vorda-host program itself: what it loads to start, its window command, its version, its
// transcript when stopped, and the demo script that drives it.
#include <gtest/gtest.h>
#include "support/Command.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>
#include <vector>

#include "support/BuildFolder.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

fs::path Program()
{
    return BuildDir() / "host" / "vorda-host";
}

struct Run {
    int code;
    std::string output;
};

// Runs the program with the arguments (already quoted for the shell) and a prefix of environment settings.
Run RunProgram(const std::string& arguments, const std::string& environment = "")
{
    const std::string command = environment + " '" + Program().string() + "' " + arguments + " 2>&1";
    test::CommandResult result = test::RunShellCommand(command);
    return {result.code, std::move(result.output)};
}

TEST(HostProgram, StartsWithoutTheWindowLibraries)
{
    // The dynamic loader lists what the program needs to start, and stops there.
    const auto loaded = RunProgram("", "LD_TRACE_LOADED_OBJECTS=1");
    EXPECT_NE(loaded.output.find("libvorda_host_lib"), std::string::npos) << loaded.output;
    EXPECT_EQ(loaded.output.find("libQt6"), std::string::npos) << loaded.output;
    EXPECT_EQ(loaded.output.find("vorda_qt_renderer"), std::string::npos) << loaded.output;
    // Nor the libraries of the plug-ins' HTTP, nor the one of the passwords (loaded when one is checked).
    for (const char* library : {"libcurl", "libssl", "libcrypto"})
        EXPECT_EQ(loaded.output.find(library), std::string::npos) << library << '\n' << loaded.output;
}

// A statement that checks no password runs without the cryptography library; one that checks a
// password loads it then, and the check answers as it always did. The loader's log of the files
// it maps (LD_DEBUG) comes with the output.
TEST(HostProgram, LoadsTheCryptographyLibraryOnlyToCheckAPassword)
{
    TempDir dir;
    const std::string demo = (dir / "demo.db").string();
    ASSERT_EQ(RunProgram("init-demo '" + demo + "'", "VORDA_DEMO_PASSWORD=x VORDA_ROLE_PASSWORD=RIGHT").code, 0);
    const auto select = RunProgram("sql '" + demo + "' \"SELECT USER FROM DUAL\"", "LD_DEBUG=files");
    EXPECT_EQ(select.code, 0) << select.output;
    EXPECT_NE(select.output.find("DEMO"), std::string::npos) << select.output;
    EXPECT_EQ(select.output.find("libcrypto"), std::string::npos) << select.output;
    const auto role = RunProgram("sql '" + demo + "' \"SET ROLE VORDA_USER IDENTIFIED BY WRONG\"", "LD_DEBUG=files");
    EXPECT_EQ(role.code, 1) << role.output;
    EXPECT_NE(role.output.find("file=libcrypto.so"), std::string::npos) << role.output;
    EXPECT_NE(role.output.find("vorda-host sql: ORA-01979: missing or invalid password for role 'VORDA_USER'"),
              std::string::npos)
        << role.output;
}

TEST(HostProgram, HelpPrintsTheUsageWithTheWindowCommand)
{
    for (const char* option : {"--help", "-h"}) {
        const auto help = RunProgram(option);
        EXPECT_EQ(help.code, 0) << option;
        EXPECT_EQ(help.output.rfind("usage: vorda-host COMMAND ARGUMENTS\n", 0), 0u) << help.output;
        if (fs::exists(Program().parent_path() / "gui" / "libvorda_qt_renderer.so")) {
            EXPECT_NE(help.output.find("vorda-host gui FILE"), std::string::npos) << help.output;
        }
    }
    // Each command's own help, the window's too, succeeds and opens nothing.
    std::vector<std::string> commands{"init-demo", "sql", "run", "role-password"};
    if (fs::exists(Program().parent_path() / "gui" / "libvorda_qt_renderer.so")) commands.push_back("gui");
    for (const std::string& command : commands) {
        const auto help = RunProgram(command + " --help", "env -u DISPLAY -u QT_QPA_PLATFORM");
        EXPECT_EQ(help.code, 0) << command;
        EXPECT_EQ(help.output.rfind("usage: vorda-host " + command + " ", 0), 0u) << help.output;
    }
}

TEST(HostProgram, TheWindowCommandRunsInTheRendererItLoads)
{
    if (!fs::exists(Program().parent_path() / "gui" / "libvorda_qt_renderer.so")) GTEST_SKIP() << "built without Qt";
    TempDir dir;
    const std::string file = (dir / "host.db").string();
    {
        TestHost host(TestHost::Schema, file);
    }
    // The renderer's own checks answer: the database is missing, or there is no display.
    const auto missing = RunProgram("gui '" + (dir / "none.db").string() + "'");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.output.find("vorda-host gui: no host database"), std::string::npos) << missing.output;
    const auto headless = RunProgram("gui '" + file + "'", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(headless.code, 1);
    EXPECT_NE(headless.output.find("vorda-host gui: no display"), std::string::npos) << headless.output;
}

TEST(HostProgram, VersionNamesTheCommitItWasBuiltFrom)
{
    const auto version = RunProgram("--version");
    EXPECT_EQ(version.code, 0);
    const std::regex shown("vorda-host \\d+\\.\\d+\\.\\d+ \\(commit ([0-9a-f]{12}(-dirty)?|unknown [^)]*)\\)\n");
    EXPECT_TRUE(std::regex_match(version.output, shown)) << version.output;
}

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A port on the loopback that takes connections and never answers them.
class SilentServer {
public:
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no loopback socket");
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// The transcript goes out line by line: a run stopped while the SEFAZ check waits for a manager
// that never answers keeps, in the file it was piped into, every line played before.
TEST(HostProgram, AStoppedRunKeepsTheLinesItPlayed)
{
    TempDir dir;
    const std::string demo = (dir / "demo.db").string();
    ASSERT_EQ(RunProgram("init-demo '" + demo + "'", "VORDA_DEMO_PASSWORD=x VORDA_ROLE_PASSWORD=Y").code, 0);
    const SilentServer manager;
    ASSERT_EQ(RunProgram("sql '" + demo + "' \"UPDATE VORDA_NFE.PARAMETROS SET EDOC_PORTA = " +
                         std::to_string(manager.Port()) + " WHERE CODIGO_EMPRESA = 1\"")
                  .code,
              0);
    const fs::path transcript = dir / "transcript.txt";
    const std::string script = (SourceDir() / "examples" / "roteirizacao-gerar.vscript").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words{Program().string(), "run", demo, script};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (FileText(transcript).find("action: click B_Gerar") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    const std::string kept = FileText(transcript);
    EXPECT_NE(kept.find("grid cxGridPendentes: 8 rows"), std::string::npos) << kept;
    EXPECT_NE(kept.find("action: click B_Gerar"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("Arquivos gerados com sucesso!"), std::string::npos) << kept;
}

// A refused or missing role password ends the parameters plug-in's run with its error box, which
// goes to the error output too, followed by the setting to set and where the value tried came from.
TEST(HostProgram, ARoleRefusalSaysWhichSettingToSetAndWhereItsValueCameFrom)
{
    TempDir dir;
    const std::string demo = (dir / "demo.db").string();
    ASSERT_EQ(RunProgram("init-demo '" + demo + "'", "VORDA_DEMO_PASSWORD=x VORDA_ROLE_PASSWORD=RIGHT").code, 0);
    // Only what the run writes to its error output.
    const auto run = [&demo](const std::string& environment) {
        return test::RunShellCommand(environment + " '" + Program().string() + "' run '" + demo + "' '" +
                                     SourceDir().string() + "/examples/parametros-altera.vscript' 2>&1 >/dev/null");
    };
    struct Case {
        const char* environment;
        std::string errors;
    };
    const std::string remedy =
        "set VORDA_ROLE_PASSWORD to the role's password that init-demo printed (or was "
        "given) when it created " +
        demo + ", or give the role a new one with vorda-host role-password " + demo + "\n";
    const Case cases[] = {
        {"VORDA_ROLE_PASSWORD=WRONG",
         "vorda-host run: ORA-01979: missing or invalid password for role 'VORDA_USER'\n"
         "vorda-host run: the role VORDA_USER refused the password taken from VORDA_ROLE_PASSWORD in the "
         "environment: " +
             remedy},
        {"env -u VORDA_ROLE_PASSWORD",
         "vorda-host run: A senha do papel VORDA_USER não está configurada (VORDA_ROLE_PASSWORD).\n"
         "vorda-host run: VORDA_ROLE_PASSWORD is not set in the environment, and the parameters plug-in needs it "
         "for the role VORDA_USER: " +
             remedy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const auto outcome = run(c.environment);
        EXPECT_EQ(outcome.code, 1);
        EXPECT_EQ(outcome.output, c.errors);
    }
    const auto right = run("VORDA_ROLE_PASSWORD=RIGHT");
    EXPECT_EQ(right.code, 0);
    EXPECT_EQ(right.output, "");
}

// An hour typed unfinished into the editor ("1" in "Horário Execução": "1_:__") is refused at
// "&Grava", naming its box, and the company keeps the hour it had; Esc gives the box its hour back.
TEST(HostProgram, AnUnfinishedHourIsRefusedAtTheSaveAndTheRowKeepsItsHour)
{
    TempDir dir;
    const std::string demo = (dir / "demo.db").string();
    ASSERT_EQ(RunProgram("init-demo '" + demo + "'", "VORDA_DEMO_PASSWORD=x VORDA_ROLE_PASSWORD=RIGHT").code, 0);
    const std::string hour =
        "sql '" + demo + "' \"SELECT HR_EXECUCAO_MAIOR_ACUMULO FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1\"";
    ASSERT_EQ(RunProgram("sql '" + demo +
                         "' \"UPDATE VORDA_VEN.PARAMETROS SET PROCESSA_MAIOR_ACUMULO = 1, HR_EXECUCAO_MAIOR_ACUMULO = "
                         "0.5 WHERE CODIGO_EMPRESA = 1\"")
                  .code,
              0);
    const fs::path script = dir / "hora.vscript";
    std::ofstream(script) << "plugin parametros\nshow modal\npress btnAltera\ntab PageControl1 TabSheet9\n"
                             "tab pgCreditoCobranca tsMaiorAcumulo\ntype edtHrExec \"1\"\nanswer OK\npress B_Grava\n"
                             "key Esc edtHrExec\npress B_Sair\nclose F_ParametrosVenda\n";
    const auto run = RunProgram("run '" + demo + "' '" + script.string() + "'", "VORDA_ROLE_PASSWORD=RIGHT");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("action: click B_Grava on F_ParametrosVendaDetalhe\n"
                              "message box: mtError \"\"Horário Execução\" não aceita 1_:__: falta digitar parte da "
                              "hora (hh:mm, de 00:00 a 23:59).\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(RunProgram(hour).output.find("\n0,5\n"), std::string::npos) << RunProgram(hour).output;
}

// scripts/demo.sh on a fresh copy of the tree plays the whole send and lists only its own files;
// played again, it says the send ran before and how to play it again.
TEST(HostProgram, TheDemoSendsOnAFreshCopyAndSaysSoTheSecondTime)
{
    TempDir copy;
    for (const char* folder : {"scripts", "examples"})
        fs::copy(SourceDir() / folder, copy / folder, fs::copy_options::recursive);
    const std::string demo =
        "env -u VORDA_ROLE_PASSWORD -u VORDA_DEMO_PASSWORD -u VORDA_HOST_COMPANY VORDA_DEMO_HOST='" +
        fs::absolute(Program()).string() + "' bash '" + (copy / "scripts" / "demo.sh").string() + "' 2>&1";
    const std::string folder = (copy / "demo-files" / "remessa" / "empresa1").string();
    const std::regex ownFiles(
        "Files written in " + folder +
        ":\ntotal \\d+\n(-.* REMESSA_(CLIENTE|PEDIDO|PRODUTO)-\\d\\d-\\d\\d-\\d{4}\\.txt\n){3}SEFAZ");

    const auto first = test::RunShellCommand(demo);
    EXPECT_EQ(first.code, 0) << first.output;
    for (const char* shown : {"grid cxGridConsulta: 1 rows", "5003   |      105-Fernanda | NAO CONSULTADO | NÃO",
                              "\"Arquivos gerados com sucesso!\"", "grid cxGridPendentes: 0 rows",
                              "Arquivo importado com sucesso!", "form shown modally: F_ParametrosVenda"})
        EXPECT_NE(first.output.find(shown), std::string::npos) << shown << "\n" << first.output;
    EXPECT_TRUE(std::regex_search(first.output, ownFiles)) << first.output;
    EXPECT_EQ(first.output.find("ran before"), std::string::npos) << first.output;
    // The loads listed are those of the imported routes (load 5 with orders 5001 to 5003, load 6 with
    // 5006 and 5015), not the monitoring demo's loads of the other companies.
    const std::regex routeLoads(
        "Loads of the imported routes, orders in loading order:\n.*\n-.*\n"
        "(5 +\\| ABC 1D23 .*\n){3}(6 +\\| DEF 4G56 .*\n){2}\\(5 rows\\)\n");
    EXPECT_TRUE(std::regex_search(first.output, routeLoads)) << first.output;

    const auto second = test::RunShellCommand(demo);
    EXPECT_EQ(second.code, 0) << second.output;
    EXPECT_NE(second.output.find("The demo's send ran before on this demo.db: its files are in " + folder + ".\n" +
                                 "To play it again: rm -r demo.db " + (copy / "demo-files").string() +
                                 " && bash scripts/demo.sh\n"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("Arquivos gerados"), std::string::npos) << second.output;
    // The role's password was told by the first run only: the second says how to give it a new one.
    EXPECT_NE(second.output.find("role-password demo.db gives the role a new one"), std::string::npos) << second.output;
    EXPECT_TRUE(std::regex_search(second.output, ownFiles)) << second.output;
}

}  // namespace
}  // namespace vorda::test
