// Preloaded into the host program by the killed-send tests, so that a fault falls inside the few
// microseconds of a send's step, where no timing can aim:
// - with VORDA_KILL_AT_RENAME=N the program kills itself just after the Nth rename to a name that
//   is not hidden (0: just before the first);
// - with VORDA_REMOVE_FOLDER_AT_RENAME=hidden:N the folder of the Nth rename to a hidden name is
//   removed with all it holds just after that rename (a send's list takes its name first, then
//   each file written whole), and with final:N just before the rename to a name that is not
//   hidden that follows the Nth (0: before the first), as a network share drops.
// Every other rename passes through untouched.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

int finalNamesGiven = 0;
int hiddenNamesGiven = 0;

// A count from the environment, or -1 for none.
int CountOf(const char* variable, const char* prefix = "")
{
    const char* value = std::getenv(variable);
    if (!value || std::strncmp(value, prefix, std::strlen(prefix)) != 0) return -1;
    value += std::strlen(prefix);
    return *value ? std::atoi(value) : -1;
}

bool IsFinalName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return (slash ? slash[1] : path[0]) != '.';
}

void RemoveFolderOf(const char* path)
{
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), error);
}

template <typename Call>
int Renamed(const char* to, Call call)
{
    const bool final = IsFinalName(to);
    if (final && finalNamesGiven == 0 && CountOf("VORDA_KILL_AT_RENAME") == 0) ::kill(::getpid(), SIGKILL);
    if (final && finalNamesGiven == CountOf("VORDA_REMOVE_FOLDER_AT_RENAME", "final:")) RemoveFolderOf(to);
    const int result = call();
    if (final && result == 0 && ++finalNamesGiven == CountOf("VORDA_KILL_AT_RENAME")) ::kill(::getpid(), SIGKILL);
    if (!final && result == 0 && ++hiddenNamesGiven == CountOf("VORDA_REMOVE_FOLDER_AT_RENAME", "hidden:"))
        RemoveFolderOf(to);
    return result;
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return Renamed(to, [&] { return next(from, to); });
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return Renamed(to, [&] { return next(fromFolder, from, toFolder, to); });
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return Renamed(to, [&] { return next(fromFolder, from, toFolder, to, flags); });
}
