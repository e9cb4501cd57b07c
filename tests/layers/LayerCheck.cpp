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
    return rest.find('/') == std::string::npos ? std::string{} : FirstComponent(rest);
}

bool IsQt(const Include& include)
{
    static const std::regex qt(R"(^Q[A-Za-z0-9]*$)");
    return include.angled && std::regex_match(FirstComponent(include.target), qt);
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

// The reason an include breaks the layers of the file at `rel`, or empty when it may be used.
class Rules {
public:
    Rules(const fs::path& root, const PlatformUses& uses) : uses_(uses)
    {
        for (const auto& entry : fs::directory_iterator(root)) {
            if (!entry.is_directory()) continue;
            const std::string name = entry.path().filename().string();
            projectFolders_.insert(name);
            if (name != "platform" && name != "host" && fs::exists(entry.path() / "CMakeLists.txt"))
                subsystems_.insert(name);
        }
    }

    bool Checked(const std::string& top) const { return top == "platform" || top == "host" || subsystems_.count(top); }

    std::string Violation(const std::string& rel, const Include& include) const
    {
        const std::string top = FirstComponent(rel);
        if (IsQt(include)) return rel.rfind("host/gui/", 0) == 0 ? "" : "only host/gui includes Qt";
        if (include.angled || !projectFolders_.count(FirstComponent(include.target))) return "";
        const std::string used = FirstComponent(include.target);
        if (top == "platform") return PlatformViolation(SecondComponent(rel), include.target);
        if (top == "host") return used == "platform" || used == "host" ? "" : "the host uses only the platform";
        if (used == "host") return "frames and subsystems never include the host";
        return used == "platform" || subsystems_.count(used) ? ""
                                                             : "frames and subsystems use the platform and each other";
    }

private:
    std::string PlatformViolation(const std::string& part, const std::string& target) const
    {
        if (FirstComponent(target) != "platform") return "the platform uses nothing above it";
        const std::string usedPart = SecondComponent(target);
        if (usedPart == part) return "";
        const auto declared = uses_.find(part);
        if (declared == uses_.end()) return "platform/" + part + " declares no uses";
        if (declared->second.count(usedPart)) return "";
        if (declared->second.empty()) return "platform/" + part + " uses no other platform folder";
        return "platform/" + part + " uses only " + Joined(declared->second);
    }

    const PlatformUses& uses_;
    std::set<std::string> projectFolders_;
    std::set<std::string> subsystems_;
};

}  // namespace

PlatformUses ReadPlatformUses(const fs::path& file)
{
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    PlatformUses uses;
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        auto& used = uses[line.substr(0, colon)];
        std::istringstream rest(line.substr(colon + 1));
        for (std::string part; rest >> part;) used.insert(part);
    }
    return uses;
}

std::vector<std::string> LayerViolations(const fs::path& root, const PlatformUses& uses)
{
    const Rules rules(root, uses);
    std::vector<std::string> violations;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        const std::string top = FirstComponent(rel);
        if (it->is_directory()) {
            if (it.depth() == 0 && (!rules.Checked(top) || kUnchecked.count(top))) it.disable_recursion_pending();
            continue;
        }
        if (!rules.Checked(top) || !IsSourceFile(it->path())) continue;
        for (const auto& include : IncludesOf(it->path()))
            if (const auto why = rules.Violation(rel, include); !why.empty())
                violations.push_back(rel + ": includes " + include.target + " (" + why + ")");
    }
    std::sort(violations.begin(), violations.end());
    return violations;
}

std::string UsesCycle(const PlatformUses& uses)
{
    std::map<std::string, int> state;  // 1 on the path being walked, 2 done
    std::vector<std::string> path;
    std::string cycle;
    auto walk = [&](auto&& self, const std::string& part) -> bool {
        state[part] = 1;
        path.push_back(part);
        if (const auto found = uses.find(part); found != uses.end()) {
            for (const auto& used : found->second) {
                if (state[used] == 1) {
                    for (auto p = std::find(path.begin(), path.end(), used); p != path.end(); ++p) cycle += *p + " -> ";
                    cycle += used;
                    return true;
                }
                if (state[used] == 0 && self(self, used)) return true;
            }
        }
        path.pop_back();
        state[part] = 2;
        return false;
    };
    for (const auto& [part, used] : uses)
        if (state[part] == 0 && walk(walk, part)) return cycle;
    return {};
}

}  // namespace vorda::layers
