// Preloaded into the host program by the killed-send test, so that a kill falls inside the few
// microseconds in which a send gives its files their names: with VORDA_KILL_AT_RENAME=N the
// program kills itself just after the Nth rename to a name that is not hidden (0: just before the
// first). Every other rename passes through untouched.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int finalNamesGiven = 0;

// The kill's moment from the environment, or -1 for none.
int KillAt()
{
    const char* at = std::getenv("VORDA_KILL_AT_RENAME");
    return at && *at ? std::atoi(at) : -1;
}

bool IsFinalName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return (slash ? slash[1] : path[0]) != '.';
}

template <typename Call>
int Renamed(const char* to, Call call)
{
    const bool final = IsFinalName(to);
    if (final && finalNamesGiven == 0 && KillAt() == 0) ::kill(::getpid(), SIGKILL);
    const int result = call();
    if (final && result == 0 && ++finalNamesGiven == KillAt()) ::kill(::getpid(), SIGKILL);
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
