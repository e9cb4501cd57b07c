#pragma once
#include <filesystem>

namespace vorda::test {

// The build folder of the running test executable: VORDA_BUILD_DIR when set (ctest sets it),
// otherwise the nearest folder above the executable that holds the build's CMakeCache.txt, so
// that an executable run by hand finds the programs and plug-ins built beside it.
std::filesystem::path BuildDir();

// The source tree the tests were built from, for the tests that read the tree itself (its README,
// its examples, its golden files).
std::filesystem::path SourceDir();

}  // namespace vorda::test
