// Input as an unlucky or hostile user gives it: a NUL inside a statement or a script line, a
// byte-order mark, a device or a huge file given as the script, arguments that would drive the
// terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/host_hardening/HardeningHost.h"

namespace vorda::test {
namespace {

std::string Example(const char* name)
{
    return (SourceDir() / "examples" / name).string();
}

std::string Written(const HardeningHost& h, const char* name, const std::string& text)
{
    const std::filesystem::path file = h.dir / name;
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

// The address-space limit keeps a script read without end from eating the machine; AddressSanitizer
// reserves terabytes of shadow address space at start, so under it only the CPU limit holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kLimites = "ulimit -t 20;";
#else
constexpr const char* kLimites = "ulimit -t 20; ulimit -v 4000000;";
#endif

CommandResult PlayScript(const HardeningHost& h, const std::string& script)
{
    return HardeningHost::Program("run '" + h.Demo() + "' '" + script + "'", kLimites);
}

TEST(Input, ANulInAStatementRefusesTheScriptNamingItsLineAndRunsNothing)
{
    HardeningHost h;
    const std::string script =
        std::string("INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('antes', 1, 'a');\n") +
        "SELECT 1 X FROM DUAL" + std::string(1, '\0') + "; DELETE FROM vorda.vorda_session;\n";
    const auto outcome = h.Sql("DEMO", script);
    EXPECT_EQ(outcome.code, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("line 2: the statement holds a NUL character"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("affected"), std::string::npos) << outcome.output;
    EXPECT_EQ(h.Sql("DEMO", "SELECT COUNT(*) N FROM vorda.vorda_session;").output, "N\n-\n0\n(1 row)\n");
}

TEST(Input, ANulInAScriptLineIsRefusedNamingTheLine)
{
    HardeningHost h;
    const auto outcome =
        PlayScript(h, Written(h, "nul.vscript", "show modal\nclose F_Integracao" + std::string(1, '\0') + "X\n"));
    EXPECT_EQ(outcome.code, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("line 2: the line holds a NUL character"), std::string::npos) << outcome.output;
}

// An editor's byte-order mark before the first line, of a user script or of the shell's input.
TEST(Input, ALeadingByteOrderMarkIsTheEditorsNotTheFirstLines)
{
    HardeningHost h;
    std::ifstream example(Example("roteirizacao-abre.vscript"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(example), std::istreambuf_iterator<char>()};
    const auto run = PlayScript(h, Written(h, "bom.vscript", "\xEF\xBB\xBF" + text));
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("form shown modally: F_IntegracaoPedidosRoteirizacao"), std::string::npos) << run.output;
    const auto sql = h.Sql("CONSULTA", "\xEF\xBB\xBFSELECT 1 X FROM DUAL;\n");
    EXPECT_EQ(sql.output, "X\n-\n1\n(1 row)\n");
}

// Only a regular file of a script's size is read as a script: a device, a folder or a pipe reads
// as nothing or never ends, and a huge file is no script.
TEST(Input, OnlyARegularFileUpToTheLimitIsReadAsAScript)
{
    HardeningHost h;
    const std::string huge = Written(h, "huge.vscript", std::string((1u << 20) + 1, '#'));
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/zero", "cannot read the script /dev/zero: it is not a regular file"},
        {h.dir.path().string(), "it is not a regular file"},
        {(h.dir / "none.vscript").string(), "none.vscript: there is no such file"},
        {huge, "is larger than 1048576 bytes, the most a script may have"},
    };
    for (const auto& [script, message] : cases) {
        const auto outcome = PlayScript(h, script);
        EXPECT_EQ(outcome.code, 1) << script << "\n" << outcome.output.substr(0, 300);
        EXPECT_NE(outcome.output.find(message), std::string::npos) << script << "\n" << outcome.output.substr(0, 300);
    }
    std::ifstream example(Example("roteirizacao-abre.vscript"), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(example), std::istreambuf_iterator<char>()};
    text += "#" + std::string((1u << 20) - text.size() - 2, '#') + "\n";
    const std::string limit = Written(h, "limit.vscript", text);
    EXPECT_EQ(PlayScript(h, limit).code, 0) << "a script of exactly the limit plays";
}

// An answer written where no box comes says so, not that a box of no text was never shown.
TEST(Input, AnAnswerThatNoBoxTakesIsNamedAsSuch)
{
    HardeningHost h;
    const auto outcome = PlayScript(h, Written(h, "resposta.vscript", "show modeless\nanswer OK\n"));
    EXPECT_EQ(outcome.code, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("the answer Ok waits for a message box, but no message box was shown after it"),
              std::string::npos)
        << outcome.output;
}

// What the script says reaches the terminal escaped: in the action lines and in the failure.
TEST(Input, ArgumentsThatWouldDriveTheTerminalAreEchoedEscaped)
{
    HardeningHost h;
    const auto outcome = PlayScript(
        h, Written(h, "escape.vscript", "show modal\ntype edtDataFinal \x1b[2J\x1b]0;x\x07\nclose \x1b[31mF\n"));
    EXPECT_EQ(outcome.output.find('\x1b'), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find('\x07'), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("action: type \"\\x1b[2J\\x1b]0;x\\x07\" into edtDataFinal"), std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("\\x1b[31mF"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace vorda::test
