#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "layers/LayerCheck.h"

namespace fs = std::filesystem;
using vorda::layers::LayerViolations;
using vorda::layers::PlatformUses;

namespace {

fs::path BuildDir()
{
    const char* dir = std::getenv("VORDA_BUILD_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}

// A small tree of its own: three platform folders, the host with its window, a frame and a subsystem.
class FixtureTree {
public:
    FixtureTree() : root_(fs::temp_directory_path() / ("layers-" + std::to_string(::getpid())))
    {
        fs::remove_all(root_);
        for (const char* dir : {"platform/text", "platform/db", "platform/ui", "host/gui", "tests/host", "docs"})
            fs::create_directories(root_ / dir);
        for (const char* folder : {"frame_roteirizacao", "roteirizacao"})
            Write(std::string(folder) + "/CMakeLists.txt", "");
    }
    ~FixtureTree() { fs::remove_all(root_); }

    void Write(const std::string& rel, const std::string& text) const
    {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

const PlatformUses kFixtureUses = {{"text", {}}, {"db", {"text"}}, {"ui", {"db", "text"}}};

struct IncludeCase {
    const char* file;
    const char* line;
    const char* violation;  // empty: allowed
};

const IncludeCase kIncludeCases[] = {
    {"platform/ui/Screen.cpp", "#include \"platform/db/Query.h\"", ""},
    {"platform/ui/Screen.cpp", "#include \"platform/ui/Form.h\"", ""},
    {"platform/ui/Screen.cpp", "#include \"platform/app/Abort.h\"",
     "platform/ui/Screen.cpp: includes platform/app/Abort.h (platform/ui uses only db, text)"},
    {"platform/text/Strings.h", "  #  include \"platform/db/Variant.h\"",
     "platform/text/Strings.h: includes platform/db/Variant.h (platform/text uses no other platform folder)"},
    {"platform/net/Http.h", "#include \"platform/text/Utf8.h\"",
     "platform/net/Http.h: includes platform/text/Utf8.h (platform/net declares no uses)"},
    {"platform/db/Query.h", "#include \"host/Sql.h\"",
     "platform/db/Query.h: includes host/Sql.h (the platform uses nothing above it)"},
    {"platform/db/Query.h", "// #include \"host/Sql.h\" is not a directive", ""},
    {"platform/db/Query.h", "#include <sqlite3.h>", ""},
    {"host/Loader.cpp", "#include \"platform/app/HostProtocol.h\"", ""},
    {"host/Loader.cpp", "#include \"roteirizacao/U_Integracao.h\"",
     "host/Loader.cpp: includes roteirizacao/U_Integracao.h (the host uses only the platform)"},
    {"host/Loader.cpp", "#include <QApplication>",
     "host/Loader.cpp: includes QApplication (only host/gui includes Qt)"},
    {"host/gui/Window.cpp", "#include <QtWidgets/QWidget>", ""},
    {"roteirizacao/U_Integracao.cpp", "#include \"frame_roteirizacao/Rotinas.h\"", ""},
    {"roteirizacao/U_Integracao.cpp", "#include \"platform/db/Query.h\"", ""},
    {"roteirizacao/U_Integracao.cpp", "#include \"host/HostSession.h\"",
     "roteirizacao/U_Integracao.cpp: includes host/HostSession.h (frames and subsystems never include the host)"},
    {"frame_roteirizacao/Rotinas.h", "#include <QString>",
     "frame_roteirizacao/Rotinas.h: includes QString (only host/gui includes Qt)"},
    {"tests/host/HostTest.cpp", "#include \"host/Sql.h\"", ""},
    {"docs/Example.h", "#include \"host/Sql.h\"", ""},
};

TEST(LayerCheck, ReportsEveryIncludeItsLayerMayNotUseInAFixtureTree)
{
    for (const auto& c : kIncludeCases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        FixtureTree tree;
        tree.Write(c.file, "#pragma once\n" + std::string(c.line) + "\n");
        const auto found = LayerViolations(tree.Root(), kFixtureUses);
        if (*c.violation)
            EXPECT_EQ(found, std::vector<std::string>{c.violation});
        else
            EXPECT_TRUE(found.empty()) << found.front();
    }
}

TEST(LayerCheck, FindsACycleAmongTheDeclaredUses)
{
    EXPECT_EQ(vorda::layers::UsesCycle(kFixtureUses), "");
    PlatformUses cyclic = kFixtureUses;
    cyclic["db"].insert("ui");
    EXPECT_EQ(vorda::layers::UsesCycle(cyclic), "db -> ui -> db");
}

TEST(LayerCheck, TheTreeKeepsItsLayersAndEveryPlatformFolderDeclaresItsUses)
{
    const auto uses = vorda::layers::ReadPlatformUses(BuildDir() / "layers.txt");
    const fs::path source = VORDA_SOURCE_DIR;
    ASSERT_TRUE(fs::exists(source / "platform"));
    for (const auto& entry : fs::directory_iterator(source / "platform")) {
        if (entry.is_directory()) {
            EXPECT_TRUE(uses.count(entry.path().filename().string())) << entry.path();
        }
    }
    EXPECT_EQ(vorda::layers::UsesCycle(uses), "");
    const auto violations = LayerViolations(source, uses);
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

}  // namespace
