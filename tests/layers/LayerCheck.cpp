/*
 * Finds the includes of a source tree that break its layering, working on the text of the files
 * alone. Paths are cut down to a room and rooms to a floor, and FloorFault says which floors may
 * use which; LayerViolations applies it to real includes and DeclarationFaults to the declared
 * uses. Where the floors leave a use open, the declared map decides. UndeclaredRooms and UsesCycle
 * check that map itself, against the tree and for loops.
 */
#include "layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vorda::layers {
namespace {

const std::set<std::string> kUnchecked = {"tests", "bench", "fuzz", "cmake", "scripts", "docs", "examples"};

struct Include {
    std::string target;
    bool angled;
};

std::vector<Include> IncludesOf(const fs::path& file)
{
    // Spaces are allowed around the hash, so "  #  include <x.h>" counts, while the anchor leaves
    // out "// #include". No preprocessor runs, so a directive under a false #if is found too.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(file);
    std::vector<Include> found;
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, directive)) found.push_back({m[2].str(), m[1].str() == "<"});
    return found;
}

std::string FirstComponent(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

std::string SecondComponent(const std::string& path)
{
    const auto slash = path.find('/');
    if (slash == std::string::npos) return {};
    const auto rest = path.substr(slash + 1);
    // A second component counts only as a folder, with another slash after it:
    // "platform/db/Query.h" gives "db", while "platform/Query.h" gives nothing.
    return rest.find('/') == std::string::npos ? std::string{} : FirstComponent(rest);
}

// The floors, bottom to top; a frame's units are what the business folders build on.
enum class Floor { Platform, Host, Frame, Business, Plugin };

// The platform and the plug-ins' entry points keep one room per folder below them; every other
// top folder is one room.
std::string RoomOf(const std::string& path)
{
    // "platform/db/oracle/Sql.h" becomes "platform/db", "host/gui/Window.cpp" becomes "host", and
    // a file directly in platform falls in the room "platform".
    const std::string top = FirstComponent(path);
    if (top != "platform" && top != "plugins") return top;
    const std::string second = SecondComponent(path);
    return second.empty() ? top : top + "/" + second;
}

Floor FloorOf(const std::string& room)
{
    const std::string top = FirstComponent(room);
    if (top == "platform") return Floor::Platform;
    if (top == "host") return Floor::Host;
    if (top == "plugins") return Floor::Plugin;
    // rfind from position 0 is a starts-with test. A folder with no special name lands on the
    // business floor, so a new subsystem needs no entry here.
    return top.rfind("frame_", 0) == 0 ? Floor::Frame : Floor::Business;
}

bool IsQt(const Include& include)
{
    static const std::regex qt(R"(^Q[A-Za-z0-9]*$)");
    return include.angled && std::regex_match(FirstComponent(include.target), qt);
}

bool IsSqlite(const Include& include)
{
    return include.angled && include.target == "sqlite3.h";
}

// The database layer and the host speak SQLite's own interface; everyone else goes through them.
bool MayUseSqlite(const std::string& rel)
{
    return rel.rfind("platform/db/", 0) == 0 || rel.rfind("host/", 0) == 0;
}

bool IsSourceFile(const fs::path& file)
{
    const auto ext = file.extension();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".in";
}

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const auto& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

// Why a room may not use another, judged by their floors alone, or empty when the floors allow it.
std::string FloorFault(const std::string& room, const std::string& used)
{
    // The order matters: the platform and the host return first, so the later tests see only
    // frames, business folders and plug-ins. Equal rooms get no special treatment, and ("host",
    // "host") yields a fault, so a caller that lets a room use itself must test that beforehand.
    const Floor from = FloorOf(room);
    const Floor to = FloorOf(used);
    if (from == Floor::Platform) return to == Floor::Platform ? "" : "the platform uses nothing above it";
    if (from == Floor::Host) return to == Floor::Platform ? "" : "the host uses only the platform";
    if (to == Floor::Host) return "nothing above the host includes it";
    if (to == Floor::Plugin) return "no other folder uses a plug-in's entry points";
    if (from == Floor::Frame && to == Floor::Business) return "a frame uses no business folder";
    return "";
}

// The reason an include breaks the layers of the file at `rel`, or empty when it may be used.
class Rules {
public:
    Rules(const fs::path& root, const Uses& uses) : uses_(uses)
    {
        for (const auto& entry : fs::directory_iterator(root)) {
            if (!entry.is_directory()) continue;
            const std::string name = entry.path().filename().string();
            // Unchecked folders are recorded too, because Violation needs every top folder to tell
            // a project path from another quoted include.
            projectFolders_.insert(name);
            if (name == "platform" || name == "host" || name == "plugins" ||
                (fs::exists(entry.path() / "CMakeLists.txt") && !kUnchecked.count(name)))
                checked_.insert(name);
        }
    }

    bool Checked(const std::string& top) const { return checked_.count(top) > 0; }

    std::string Violation(const std::string& rel, const Include& include) const
    {
        // Qt and SQLite come first because the test after them lets all other angled includes
        // pass. That test also passes quoted targets whose first component is no top folder.
        if (IsQt(include)) return rel.rfind("host/gui/", 0) == 0 ? "" : "only host/gui includes Qt";
        if (IsSqlite(include)) return MayUseSqlite(rel) ? "" : "only platform/db and host include sqlite3.h";
        if (include.angled || !projectFolders_.count(FirstComponent(include.target))) return "";
        const std::string room = RoomOf(rel);
        const std::string used = RoomOf(include.target);
        // This precedes FloorFault, which would refuse the host and the plug-ins their own
        // headers.
        if (used == room) return "";
        if (auto fault = FloorFault(room, used); !fault.empty()) return fault;
        // Above the host the platform is everyone's floor; inside it each part names what it uses.
        const Floor from = FloorOf(room);
        // After the floor test a host include can only be a platform one. What is left for the
        // declarations is one platform folder using another, and a room above the host using a
        // frame or a business folder.
        if (from == Floor::Host || (from != Floor::Platform && FloorOf(used) == Floor::Platform)) return "";
        return Undeclared(room, used);
    }

private:
    std::string Undeclared(const std::string& room, const std::string& used) const
    {
        const auto declared = uses_.find(room);
        // A missing entry and an empty one differ: the first means the room was never declared,
        // the second that it declares using nothing.
        if (declared == uses_.end()) return room + " declares no uses";
        if (declared->second.count(used)) return "";
        if (declared->second.empty())
            return room +
                   (FloorOf(room) == Floor::Platform ? " uses no other platform folder" : " uses only the platform");
        return room + " uses only " + Joined(declared->second);
    }

    // Held by reference, so the map passed in must outlive this object.
    const Uses& uses_;
    std::set<std::string> projectFolders_;
    std::set<std::string> checked_;
};

}  // namespace

Uses ReadUses(const fs::path& file)
{
    std::ifstream in(file);
    // An unreadable file must not pass as an empty map, in which DeclarationFaults and UsesCycle
    // would find nothing.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    Uses uses;
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // operator[] creates the entry even when nothing follows the colon, so "platform/text:"
        // declares a room with no uses. The name is taken untrimmed, and a repeated room adds to
        // its earlier set.
        auto& used = uses[line.substr(0, colon)];
        std::istringstream rest(line.substr(colon + 1));
        for (std::string room; rest >> room;) used.insert(room);
    }
    return uses;
}

std::vector<std::string> LayerViolations(const fs::path& root, const Uses& uses)
{
    const Rules rules(root, uses);
    std::vector<std::string> violations;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        const std::string top = FirstComponent(rel);
        if (it->is_directory()) {
            if (it.depth() == 0 && !rules.Checked(top)) it.disable_recursion_pending();
            continue;
        }
        // For a file directly at the root, top is its own name, which is not a checked folder.
        if (!rules.Checked(top) || !IsSourceFile(it->path())) continue;
        for (const auto& include : IncludesOf(it->path()))
            if (const auto why = rules.Violation(rel, include); !why.empty())
                violations.push_back(rel + ": includes " + include.target + " (" + why + ")");
    }
    std::sort(violations.begin(), violations.end());
    return violations;
}

std::vector<std::string> UndeclaredRooms(const fs::path& root, const Uses& uses)
{
    std::vector<std::string> undeclared;
    const auto check = [&](const std::string& room) {
        if (!uses.count(room)) undeclared.push_back(room);
    };
    for (const auto& entry : fs::directory_iterator(root)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (name == "platform" || name == "plugins") {
            for (const auto& inner : fs::directory_iterator(entry.path()))
                if (inner.is_directory()) check(name + "/" + inner.path().filename().string());
        } else if (name != "host" && !kUnchecked.count(name) && fs::exists(entry.path() / "CMakeLists.txt")) {
            check(name);
        }
    }
    std::sort(undeclared.begin(), undeclared.end());
    return undeclared;
}

std::vector<std::string> DeclarationFaults(const Uses& uses)
{
    std::vector<std::string> faults;
    for (const auto& [room, used] : uses)
        for (const auto& u : used) {
            std::string why = FloorFault(room, u);
            // A floor fault takes precedence, so a declared use gives one message at most.
            if (why.empty() && !uses.count(u)) why = u + " is declared nowhere";
            if (!why.empty()) faults.push_back(room + " uses " + u + " (" + why + ")");
        }
    return faults;
}

std::string UsesCycle(const Uses& uses)
{
    std::map<std::string, int> state;  // 1 on the path being walked, 2 done
    std::vector<std::string> path;
    std::string cycle;
    // A depth-first walk; the lambda receives itself as self because it cannot name itself.
    // Returning true means cycle is filled, and ends every level of the walk.
    auto walk = [&](auto&& self, const std::string& room) -> bool {
        state[room] = 1;
        path.push_back(room);
        if (const auto found = uses.find(room); found != uses.end()) {
            for (const auto& used : found->second) {
                if (state[used] == 1) {
                    // Meeting a room still on the path closes a loop. The text starts at that
                    // room, so with path x, a, b and used a it reads "a -> b -> a", without x.
                    for (auto p = std::find(path.begin(), path.end(), used); p != path.end(); ++p) cycle += *p + " -> ";
                    cycle += used;
                    return true;
                }
                if (state[used] == 0 && self(self, used)) return true;
            }
        }
        path.pop_back();
        state[room] = 2;
        return false;
    };
    for (const auto& [room, used] : uses)
        if (state[room] == 0 && walk(walk, room)) return cycle;
    return {};
}

}  // namespace vorda::layers
