// The window tests read and write no settings of the desktop's: a file-dialog history that
// another Qt program left pointing at /proc (where a dialog blocks reading /proc/kmsg) is neither
// read nor changed by them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Command.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DesktopSettings, APoisonedFileDialogHistoryIsNeitherReadNorChangedByTheFileDialogTests)
{
    TempDir scratch;
    const fs::path home = scratch / "home";
    const fs::path settings = home / ".config" / "QtProject.conf";
    fs::create_directories(settings.parent_path());
    const std::string poison =
        "[FileDialog]\nhistory=file:///proc\nlastVisited=file:///proc\nqtVersion=6.4.2\nshortcuts=file:///proc\n"
        "viewMode=Detail\n";
    std::ofstream(settings) << poison;

    // The desktop's settings as a fresh login has them: in the home's own ~/.config.
    const std::string tests =
        "Portugues.TheFileDialogSpeaksPortuguese:"
        "JanelaRelatorio.TheExportDialogSavesTheSheetUnderTheNameGivenInTheFileDialog:"
        "Editores.TheFolderChooserOffersCreatingAFolderAndItsAnswerFillsTheField:"
        "Renderer.MessageBoxesAndFileDialogsAreQtsWithTheModelsButtons";
    const CommandResult run = RunShellCommand(
        "env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR HOME='" + home.string() + "' timeout 150 '" +
        fs::read_symlink("/proc/self/exe").string() + "' --gtest_filter='" + tests + "' 2>&1");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 4 tests."), std::string::npos) << run.output;
    EXPECT_EQ(Contents(settings), poison);
}

}  // namespace
}  // namespace vorda::test
