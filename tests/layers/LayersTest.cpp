/*
 * Tests the layer checks on a small tree built in the temp folder and then on the project itself.
 * The fixture tests pair FixtureTree with the fixed map kFixtureUses and compare whole messages,
 * so a change of wording in the checker shows up here. The last two tests read layers.txt from the
 * build folder: one runs the checks on the source tree, the other compares the declarations with
 * the README's table. Both need that file to exist, as ReadUses throws without it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "layers/LayerCheck.h"
#include "support/BuildFolder.h"

namespace fs = std::filesystem;
using vorda::layers::DeclarationFaults;
using vorda::layers::LayerViolations;
using vorda::layers::Uses;
using vorda::layers::UsesCycle;
using vorda::test::BuildDir;
using vorda::test::SourceDir;

namespace {

// A small tree of its own: three platform folders, the host with its window, two frames, two
// subsystems and a plug-in's entry points.
class FixtureTree {
public:
    // The process id keeps test processes that run at the same time out of each other's tree. Two
    // trees in one process would share a folder, so a test holds one at a time.
    FixtureTree() : root_(fs::temp_directory_path() / ("layers-" + std::to_string(::getpid())))
    {
        // A run that died before its destructor may have left a tree under the same id, and a
        // stray source file could add violations.
        fs::remove_all(root_);
        for (const char* dir : {"platform/text", "platform/db", "platform/ui", "host/gui", "tests/host", "docs"})
            fs::create_directories(root_ / dir);
        // A CMakeLists.txt is what makes a frame or subsystem count as checked; only its existence
        // is tested, so it can stay empty.
        for (const char* folder :
             {"frame_comum", "frame_roteirizacao", "roteirizacao", "monitoramento", "plugins/roteirizacao"})
            Write(std::string(folder) + "/CMakeLists.txt", "");
    }
    ~FixtureTree() { fs::remove_all(root_); }

    void Write(const std::string& rel, const std::string& text) const
    {
        // Creating the parents lets a case name a folder that the tree lacks, such as
        // platform/net.
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// Uses are not transitive: monitoramento lists frame_roteirizacao but not frame_comum, and
// including the latter is reported. platform/net and contratos_cargas have no entry, which the
// "declares no uses" cases rely on; an empty set is still a declaration.
const Uses kFixtureUses = {
    {"platform/text", {}},
    {"platform/db", {"platform/text"}},
    {"platform/ui", {"platform/db", "platform/text"}},
    {"frame_comum", {}},
    {"frame_roteirizacao", {"frame_comum"}},
    {"monitoramento", {"frame_roteirizacao"}},
    {"roteirizacao", {"frame_roteirizacao", "monitoramento"}},
    {"plugins/roteirizacao", {"frame_roteirizacao", "roteirizacao"}},
};

struct IncludeCase {
    const char* file;
    const char* line;
    const char* violation;  // empty: allowed
};

// The included headers need not exist, because the checker reads only the directive's text. The
// top folder of a quoted target must exist in the tree, though, or the include counts as foreign
// and passes. Expected messages list the declared rooms in the sorted order of the set.
const IncludeCase kIncludeCases[] = {
    {"platform/ui/Screen.cpp", "#include \"platform/db/Query.h\"", ""},
    {"platform/ui/Screen.cpp", "#include \"platform/ui/Form.h\"", ""},
    {"platform/ui/Screen.cpp", "#include \"platform/app/Abort.h\"",
     "platform/ui/Screen.cpp: includes platform/app/Abort.h (platform/ui uses only platform/db, platform/text)"},
    {"platform/text/Strings.h", "  #  include \"platform/db/Variant.h\"",
     "platform/text/Strings.h: includes platform/db/Variant.h (platform/text uses no other platform folder)"},
    {"platform/net/Http.h", "#include \"platform/text/Utf8.h\"",
     "platform/net/Http.h: includes platform/text/Utf8.h (platform/net declares no uses)"},
    {"platform/db/Query.h", "#include \"host/Sql.h\"",
     "platform/db/Query.h: includes host/Sql.h (the platform uses nothing above it)"},
    {"platform/db/Query.h", "#include \"roteirizacao/U_Integracao.h\"",
     "platform/db/Query.h: includes roteirizacao/U_Integracao.h (the platform uses nothing above it)"},
    {"platform/db/Query.h", "// #include \"host/Sql.h\" is not a directive", ""},
    {"platform/db/Query.h", "#include <sqlite3.h>", ""},
    // A platform folder's sub-folders (the database layer's dialect and datasets) belong to its room.
    {"platform/db/oracle/Rewrites.cpp", "#include \"platform/db/Query.h\"", ""},
    {"platform/db/oracle/Rewrites.cpp", "#include <sqlite3.h>", ""},
    {"platform/ui/Screen.cpp", "#include \"platform/db/datasets/DataSet.h\"", ""},
    {"platform/text/Strings.h", "#include \"platform/db/oracle/Sql.h\"",
     "platform/text/Strings.h: includes platform/db/oracle/Sql.h (platform/text uses no other platform folder)"},
    {"host/Loader.cpp", "#include <sqlite3.h>", ""},
    {"host/gui/Window.cpp", "#include <sqlite3.h>", ""},
    {"platform/ui/Screen.cpp", "#include <sqlite3.h>",
     "platform/ui/Screen.cpp: includes sqlite3.h (only platform/db and host include sqlite3.h)"},
    {"frame_roteirizacao/Rotinas.cpp", "#include <sqlite3.h>",
     "frame_roteirizacao/Rotinas.cpp: includes sqlite3.h (only platform/db and host include sqlite3.h)"},
    {"roteirizacao/U_Integracao.cpp", "  #  include <sqlite3.h>",
     "roteirizacao/U_Integracao.cpp: includes sqlite3.h (only platform/db and host include sqlite3.h)"},
    {"plugins/roteirizacao/Plugin.cpp", "#include <sqlite3.h>",
     "plugins/roteirizacao/Plugin.cpp: includes sqlite3.h (only platform/db and host include sqlite3.h)"},
    {"tests/host/HostTest.cpp", "#include <sqlite3.h>", ""},
    {"host/Loader.cpp", "#include \"platform/app/HostProtocol.h\"", ""},
    {"host/Loader.cpp", "#include \"roteirizacao/U_Integracao.h\"",
     "host/Loader.cpp: includes roteirizacao/U_Integracao.h (the host uses only the platform)"},
    {"host/Loader.cpp", "#include <QApplication>",
     "host/Loader.cpp: includes QApplication (only host/gui includes Qt)"},
    {"host/gui/Window.cpp", "#include <QtWidgets/QWidget>", ""},
    // Above the host: the platform, the room itself and what it declares.
    {"roteirizacao/U_Integracao.cpp", "#include \"frame_roteirizacao/Rotinas.h\"", ""},
    {"roteirizacao/U_Integracao.cpp", "#include \"monitoramento/Provedor.h\"", ""},
    {"roteirizacao/U_Integracao.cpp", "#include \"roteirizacao/Formularios.h\"", ""},
    {"roteirizacao/U_Integracao.cpp", "#include \"platform/db/Query.h\"", ""},
    {"roteirizacao/retorno/Importacao.cpp", "#include \"roteirizacao/remessa/Registros.h\"", ""},
    {"roteirizacao/U_Integracao.cpp", "#include \"host/HostSession.h\"",
     "roteirizacao/U_Integracao.cpp: includes host/HostSession.h (nothing above the host includes it)"},
    {"frame_roteirizacao/Rotinas.h", "#include <QString>",
     "frame_roteirizacao/Rotinas.h: includes QString (only host/gui includes Qt)"},
    {"frame_roteirizacao/Rotinas.cpp", "#include \"frame_comum/MostraFormulario.h\"", ""},
    // A frame that includes a business folder.
    {"frame_roteirizacao/Rotinas.cpp", "#include \"roteirizacao/U_Integracao.h\"",
     "frame_roteirizacao/Rotinas.cpp: includes roteirizacao/U_Integracao.h (a frame uses no business folder)"},
    // A business folder that includes one it does not declare.
    {"monitoramento/Chamada.cpp", "#include \"roteirizacao/U_Integracao.h\"",
     "monitoramento/Chamada.cpp: includes roteirizacao/U_Integracao.h (monitoramento uses only frame_roteirizacao)"},
    {"monitoramento/Chamada.cpp", "#include \"roteirizacao/retorno/Importacao.h\"",
     "monitoramento/Chamada.cpp: includes roteirizacao/retorno/Importacao.h (monitoramento uses only "
     "frame_roteirizacao)"},
    {"monitoramento/Chamada.cpp", "#include \"frame_comum/MostraFormulario.h\"",
     "monitoramento/Chamada.cpp: includes frame_comum/MostraFormulario.h (monitoramento uses only frame_roteirizacao)"},
    {"contratos_cargas/Modulos.cpp", "#include \"platform/soap/Registry.h\"", ""},
    {"contratos_cargas/Modulos.cpp", "#include \"frame_comum/MostraFormulario.h\"",
     "contratos_cargas/Modulos.cpp: includes frame_comum/MostraFormulario.h (contratos_cargas declares no uses)"},
    // The plug-ins' entry points sit above both, and nothing includes them.
    {"plugins/roteirizacao/Plugin.cpp", "#include \"roteirizacao/U_Integracao.h\"", ""},
    {"plugins/roteirizacao/Plugin.cpp", "#include \"frame_roteirizacao/Aplicacao.h\"", ""},
    {"plugins/roteirizacao/Plugin.cpp", "#include \"plugins/roteirizacao/Plugin.h\"", ""},
    {"plugins/roteirizacao/Plugin.cpp", "#include \"monitoramento/Provedor.h\"",
     "plugins/roteirizacao/Plugin.cpp: includes monitoramento/Provedor.h (plugins/roteirizacao uses only "
     "frame_roteirizacao, roteirizacao)"},
    {"roteirizacao/U_Integracao.cpp", "#include \"plugins/roteirizacao/Plugin.h\"",
     "roteirizacao/U_Integracao.cpp: includes plugins/roteirizacao/Plugin.h (no other folder uses a plug-in's "
     "entry points)"},
    {"tests/host/HostTest.cpp", "#include \"host/Sql.h\"", ""},
    {"docs/Example.h", "#include \"host/Sql.h\"", ""},
};

TEST(LayerCheck, ReportsEveryIncludeItsRoomMayNotUseInAFixtureTree)
{
    FixtureTree tree;
    // This folder has a build file but no entry in kFixtureUses. Without the build file it would
    // not be checked, and the case that expects "contratos_cargas declares no uses" would find
    // nothing.
    tree.Write("contratos_cargas/CMakeLists.txt", "");
    // The bare tree has to be without violations, so that what a case finds comes from its own
    // file.
    ASSERT_TRUE(LayerViolations(tree.Root(), kFixtureUses).empty());
    for (const auto& c : kIncludeCases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        tree.Write(c.file, "#pragma once\n" + std::string(c.line) + "\n");
        const auto found = LayerViolations(tree.Root(), kFixtureUses);
        // An empty violation string starts with its terminator, which reads as false. Otherwise
        // the whole vector is compared, so a second, unexpected violation fails the case too.
        if (*c.violation)
            EXPECT_EQ(found, std::vector<std::string>{c.violation});
        else
            EXPECT_TRUE(found.empty()) << found.front();
        // A violating file left behind would show up in the later cases as well.
        fs::remove(tree.Root() / c.file);
    }
}

TEST(LayerCheck, NamesTheRoomsThatDeclareNothing)
{
    FixtureTree tree;
    tree.Write("contratos_cargas/CMakeLists.txt", "");
    tree.Write("plugins/parametros_venda/CMakeLists.txt", "");
    // Rooms already in kFixtureUses, the host and the skipped tests and docs must not appear. The
    // result is sorted, so the order of the expected list matters.
    EXPECT_EQ(vorda::layers::UndeclaredRooms(tree.Root(), kFixtureUses),
              (std::vector<std::string>{"contratos_cargas", "plugins/parametros_venda"}));
}

TEST(LayerCheck, RefusesDeclarationsThatBreakTheFloors)
{
    EXPECT_TRUE(DeclarationFaults(kFixtureUses).empty());
    // Each case expects exactly one fault. host has no entry in the map either, yet only its floor
    // fault appears, because a missing entry is looked for only when the floors allow the use.
    // roteirizacao may use contratos_cargas by floor, so that case reaches the second test.
    const struct {
        const char* room;
        const char* used;
        const char* fault;
    } cases[] = {
        {"frame_roteirizacao", "roteirizacao",
         "frame_roteirizacao uses roteirizacao (a frame uses no business folder)"},
        {"platform/db", "frame_comum", "platform/db uses frame_comum (the platform uses nothing above it)"},
        {"roteirizacao", "host", "roteirizacao uses host (nothing above the host includes it)"},
        {"monitoramento", "plugins/roteirizacao",
         "monitoramento uses plugins/roteirizacao (no other folder uses a plug-in's entry points)"},
        {"roteirizacao", "contratos_cargas",
         "roteirizacao uses contratos_cargas (contratos_cargas is declared nowhere)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " uses " + c.used);
        // A fresh copy per case keeps one broken declaration from showing up in the next.
        Uses uses = kFixtureUses;
        uses[c.room].insert(c.used);
        EXPECT_EQ(DeclarationFaults(uses), std::vector<std::string>{c.fault});
    }
}

TEST(LayerCheck, FindsACycleAmongTheDeclaredUses)
{
    EXPECT_EQ(UsesCycle(kFixtureUses), "");
    Uses platformCycle = kFixtureUses;
    // platform/ui already uses platform/db, so this closes the loop. Rooms are walked in map
    // order, so the text starts at platform/db; platform/text is finished before platform/ui is
    // entered and does not appear.
    platformCycle["platform/db"].insert("platform/ui");
    EXPECT_EQ(UsesCycle(platformCycle), "platform/db -> platform/ui -> platform/db");
    Uses subsystemCycle = kFixtureUses;
    // roteirizacao already uses monitoramento. frame_roteirizacao, used by both, was walked
    // earlier and is marked done, so it is not taken for a cycle.
    subsystemCycle["monitoramento"].insert("roteirizacao");
    EXPECT_EQ(UsesCycle(subsystemCycle), "monitoramento -> roteirizacao -> monitoramento");
}

TEST(LayerCheck, TheTreeKeepsItsLayersAndEveryRoomDeclaresItsUses)
{
    const auto uses = vorda::layers::ReadUses(BuildDir() / "layers.txt");
    const fs::path source = SourceDir();
    // Run on a folder that is not the source tree, the checks could find nothing and pass, so both
    // folders are required first.
    ASSERT_TRUE(fs::exists(source / "platform"));
    ASSERT_TRUE(fs::exists(source / "plugins"));
    EXPECT_TRUE(vorda::layers::UndeclaredRooms(source, uses).empty())
        << ::testing::PrintToString(vorda::layers::UndeclaredRooms(source, uses));
    // The floors alone permit two business folders to use each other, so loops need this check of
    // their own.
    EXPECT_EQ(UsesCycle(uses), "");
    EXPECT_TRUE(DeclarationFaults(uses).empty()) << ::testing::PrintToString(DeclarationFaults(uses));
    const auto violations = LayerViolations(source, uses);
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

// The README's table of the floors: each row names rooms in its second column and what they use in
// its third, in backticks ("nothing" for none).
Uses ReadmeFloors()
{
    std::ifstream in(SourceDir() / "README.md");
    // A cell cannot contain a pipe, so only rows of exactly three cells match. A row of dashes
    // holds no name in backticks and adds no room even where it matches.
    static const std::regex row(R"(^\| [^|]+ \| ([^|]+) \| ([^|]+) \|$)");
    static const std::regex name("`([^`]+)`");
    const auto names = [](const std::string& cell) {
        std::set<std::string> found;
        for (auto m = std::sregex_iterator(cell.begin(), cell.end(), name); m != std::sregex_iterator(); ++m)
            found.insert((*m)[1].str());
        return found;
    };
    Uses floors;
    std::smatch m;
    // Every room named in a row gets the same uses: with a and b in the second cell and c in the
    // third, all in backticks, a and b each map to {c}. A third cell without backticks gives an
    // empty set.
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, row))
            for (const auto& room : names(m[1].str())) floors[room] = names(m[2].str());
    return floors;
}

TEST(LayerCheck, TheReadmeDrawsTheFloorsAsDeclared)
{
    const auto floors = ReadmeFloors();
    for (const auto& [room, used] : vorda::layers::ReadUses(BuildDir() / "layers.txt")) {
        if (room.rfind("platform/", 0) == 0) continue;
        // ASSERT ends the test here because at() would throw for a missing room.
        ASSERT_TRUE(floors.count(room)) << room << " has no row in the README's floors";
        EXPECT_EQ(floors.at(room), used) << room;
    }
}

}  // namespace
