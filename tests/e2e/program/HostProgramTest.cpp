// The vorda-host program itself: what it loads to start, and its window command.
#include <gtest/gtest.h>
#include "support/Command.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/wait.h>

#include "support/TestHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

fs::path Program()
{
    const char* build = std::getenv("VORDA_BUILD_DIR");
    return fs::path(build ? build : ".") / "host" / "vorda-host";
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

}  // namespace
}  // namespace vorda::test
