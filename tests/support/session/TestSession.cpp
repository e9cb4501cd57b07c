// Linked into every test executable: the process runs in a session of its own, set up before
// any test (and before Qt) starts.
//
// - Its own home: HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR and TMPDIR name folders
//   of a fresh folder under the temporary folder, removed at the end; so no test reads or writes
//   the desktop's settings (Qt's file-dialog history in ~/.config/QtProject.conf above all, which
//   another program may have pointed at a folder where a dialog blocks), and what the tests
//   leave in the temporary folder goes with the session. A run fails if the desktop's
//   QtProject.conf names the session's folders at its end.
// - A watchdog for each case: a case still running after VORDA_TEST_CASE_SECONDS (180) is
//   reported with the scripted user's last step and every thread's stack, and fails the run.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/ui/ScriptedUser.h"
#include "support/Watchdog.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path DesktopConfigFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config;
    const char* home = std::getenv("HOME");
    if ((!home || !*home) && ::getpwuid(::getuid())) home = ::getpwuid(::getuid())->pw_dir;
    return fs::path(home ? home : "/") / ".config";
}

class Session {
public:
    Session() : desktopQtSettings_(DesktopConfigFolder() / "QtProject.conf")
    {
        before_ = Contents(desktopQtSettings_);
        std::string pattern = (fs::temp_directory_path() / "vorda-session-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw fs::filesystem_error("cannot make the test session's folder", pattern, {});
        root_ = pattern;
        struct Folder {
            const char* variable;
            const char* path;
        };
        static constexpr Folder kFolders[] = {{"HOME", "home"},
                                              {"XDG_CONFIG_HOME", "home/.config"},
                                              {"XDG_CACHE_HOME", "home/.cache"},
                                              {"XDG_RUNTIME_DIR", "runtime"},
                                              {"TMPDIR", "tmp"}};
        for (const Folder& folder : kFolders) {
            fs::create_directories(root_ / folder.path);
            ::setenv(folder.variable, (root_ / folder.path).c_str(), 1);
        }
        // Qt refuses a runtime folder that others may read. The temporary folder is open to all
        // as the system's is (a test may run a program as another user on a file there).
        fs::permissions(root_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::replace);
        fs::permissions(root_ / "tmp", fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
        // Under the session's home, as they are by default.
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_STATE_HOME");
    }
    ~Session()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Empty, or what is wrong with the desktop's Qt settings now.
    std::string DesktopSettingsFault() const
    {
        const std::optional<std::string> now = Contents(desktopQtSettings_);
        if (now == before_ || !now || now->find(root_.string()) == std::string::npos) return {};
        return desktopQtSettings_.string() + " was changed by the tests: it names their folder " + root_.string();
    }

private:
    fs::path desktopQtSettings_;
    std::optional<std::string> before_;
    fs::path root_;
};

Session& TheSession()
{
    static Session session;
    return session;
}

class DesktopSettingsCheck : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (const std::string fault = TheSession().DesktopSettingsFault(); !fault.empty()) ADD_FAILURE() << fault;
    }
};

// The step a scripted user logged last ("action: Click B_OK on F_X"), as far as it tells one.
std::string LastScriptedStep()
{
    const auto* user = dynamic_cast<const ui::ScriptedUser*>(ui::TheScreen().InstalledUser());
    if (!user || user->Log().empty()) return "the case to end";
    return "the case to end after the scripted user's \"" + user->Log().back() + "\"";
}

std::chrono::seconds CaseLimit()
{
    const char* seconds = std::getenv("VORDA_TEST_CASE_SECONDS");
    return std::chrono::seconds(seconds && *seconds ? std::atoi(seconds) : 180);
}

class CaseWatchdog : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        watchdog_.emplace("the case", CaseLimit(), std::function<void()>{}, std::chrono::seconds(0));
        watchdog_->AwaitingFrom(LastScriptedStep);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { watchdog_.reset(); }

private:
    std::optional<Watchdog> watchdog_;
};

const bool kSessionStarted = [] {
    TheSession();
    ::testing::AddGlobalTestEnvironment(new DesktopSettingsCheck);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseWatchdog);
    return true;
}();

}  // namespace
}  // namespace vorda::test
