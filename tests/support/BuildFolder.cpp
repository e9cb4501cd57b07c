#include "support/BuildFolder.h"

#include <cstdlib>

namespace vorda::test {

std::filesystem::path BuildDir()
{
    if (const char* dir = std::getenv("VORDA_BUILD_DIR"); dir && *dir) return dir;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    for (std::filesystem::path dir = executable.parent_path(); dir != dir.parent_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "CMakeCache.txt")) return dir;
    return executable.parent_path().parent_path();
}

// Only this unit knows the folder (tests/CMakeLists.txt defines it here alone): every other unit
// compiles the same wherever the tree is checked out, which lets a clone elsewhere reuse them.
std::filesystem::path SourceDir()
{
    return VORDA_SOURCE_DIR;
}

}  // namespace vorda::test
