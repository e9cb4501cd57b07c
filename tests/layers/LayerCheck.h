#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorda::layers {

// The platform folders and, for each, the other platform folders it declares it uses.
using PlatformUses = std::map<std::string, std::set<std::string>>;

// The build's layers.txt: one "part: used parts" line per platform folder.
PlatformUses ReadPlatformUses(const std::filesystem::path& file);

// Every include in the tree at root that its layer may not use, as "file: includes target (why)".
// A platform folder includes itself and the folders it uses; the host includes the platform and
// itself; frames and subsystems (the other top folders with a CMakeLists.txt) include the platform
// and each other, never the host; only host/gui includes Qt. Tests, benchmarks, fuzz targets and
// the build's own folders are not checked.
std::vector<std::string> LayerViolations(const std::filesystem::path& root, const PlatformUses& uses);

// A cycle among the declared uses ("a -> b -> a"), or empty when there is none.
std::string UsesCycle(const PlatformUses& uses);

}  // namespace vorda::layers
