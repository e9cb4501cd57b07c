#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorda::layers {

// Each room of the tree and the rooms it declares it uses. A room is a platform folder
// ("platform/db"), a plug-in's entry points ("plugins/roteirizacao") or a frame or subsystem (a
// top folder: "frame_roteirizacao", "roteirizacao").
using Uses = std::map<std::string, std::set<std::string>>;

// The build's layers.txt: one "room: used rooms" line per room that the build declares.
Uses ReadUses(const std::filesystem::path& file);

// Every include in the tree at root that its room may not use, as "file: includes target (why)".
// A room includes itself and the rooms it declares; the frames, the subsystems and the plug-ins'
// entry points include the platform as well, never the host; the host includes the platform and
// itself; nothing includes a plug-in's entry points; only host/gui includes Qt. Tests, benchmarks,
// fuzz targets and the build's own folders are not checked.
std::vector<std::string> LayerViolations(const std::filesystem::path& root, const Uses& uses);

// The rooms of the tree at root that the build declares nothing for: each platform folder, each
// folder of plugins/ and each other top folder with a CMakeLists.txt (but the host and the folders
// that are not checked) declares its uses.
std::vector<std::string> UndeclaredRooms(const std::filesystem::path& root, const Uses& uses);

// Every declaration that breaks the floors, as "room uses used (why)": the platform uses nothing
// above it, a frame (a top folder named frame_*) uses no business folder, no room uses the host or
// a plug-in's entry points, and a room uses only rooms that are declared themselves.
std::vector<std::string> DeclarationFaults(const Uses& uses);

// A cycle among the declared uses ("a -> b -> a"), or empty when there is none.
std::string UsesCycle(const Uses& uses);

}  // namespace vorda::layers
