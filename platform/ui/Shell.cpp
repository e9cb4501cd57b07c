/*
 * Opens a document through the screen's current user, whose default is to run xdg-open and wait
 * for its exit code; a user class that overrides User::OpenDocument answers in its place.
 */
#include "platform/ui/Shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/ui/Screen.h"

extern char** environ;

namespace vorda::ui {

bool User::OpenDocument(const std::string& path)
{
    return OpenWithDesktopProgram(path);
}

bool OpenDocument(const std::filesystem::path& file)
{
    return TheScreen().CurrentUser().OpenDocument(file.string());
}

bool OpenWithDesktopProgram(const std::string& file)
{
    std::string program = "xdg-open", argument = file;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // A signal can interrupt the wait, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vorda::ui
