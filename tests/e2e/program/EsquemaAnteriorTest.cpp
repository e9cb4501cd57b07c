// A database made by an earlier version of the host, without what this version's schema adds to
// the route returns (the record of what an import wrote, the import on the return row, the return
// on the refusal rows): the program brings it up to date as it opens it, once, and a route is
// then imported and undone on it; a change that cannot be made leaves the file as it was, and a
// copy the user may only read is refused, naming what it lacks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/BuildFolder.h"
#include "support/Command.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

// The program with the arguments (quoted for the shell) after a prefix of the shell, its errors
// with its output, from the repository's root (where the example scripts name their files).
CommandResult Host(const std::string& arguments, const std::string& prefix = "")
{
    return RunShellCommand("cd '" + SourceDir().string() + "' && " + prefix + " '" +
                           (BuildDir() / "host" / "vorda-host").string() + "' " + arguments + " 2>&1");
}

// Runs SQLite text on the file without the host (as the file's owner would with the sqlite3
// shell); gives the first column of the last row.
std::string Direct(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string value;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The session views' triggers name the host's function, which a change of their tables parses.
    sqlite3_create_function(
        db, "vorda_session_id", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_null(c); }, nullptr, nullptr);
    char* error = nullptr;
    const auto keep = [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), keep, &value, &error), SQLITE_OK) << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
    return value;
}

// The demo database as the earlier version made it.
constexpr const char* kEsquemaAnterior = R"(
DROP TABLE "VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO";
DROP TABLE "VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO";
DROP TABLE "VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT";
ALTER TABLE "VORDA_VEN.RETORNO_ROTEIRIZADOR" DROP COLUMN LAYOUT_IMPORTACAO;
ALTER TABLE "VORDA_VEN.RETORNO_ROTEIRIZADOR" DROP COLUMN VARIANTE_IMPORTACAO;
DROP INDEX "VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS#RETORNO";
ALTER TABLE "VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS" DROP COLUMN ID_RETORNO_ROTEIRIZADOR;
DELETE FROM "VORDA.HOST_SETTING" WHERE NAME = 'DEMO_DATA';
PRAGMA user_version = 0;
)";

// What a run says of a file filled with other demo data than the program's.
constexpr const char* kOutrosDados =
    " was filled with other demo data than this program's (an earlier init-demo): the host brought its tables up "
    "to date, not its rows, so a step that needs rows it lacks can be refused; vorda-host init-demo makes a new one";

// What the earlier version lacks, as the file shows it.
std::string Falta(const fs::path& file)
{
    return Direct(file,
                  "SELECT (SELECT COUNT(*) FROM sqlite_schema WHERE name IN "
                  "('VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO', 'VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO', "
                  "'VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS#RETORNO')) || ':' || (SELECT COUNT(*) FROM "
                  "pragma_table_info('VORDA_VEN.RETORNO_ROTEIRIZADOR') WHERE name IN ('LAYOUT_IMPORTACAO', "
                  "'VARIANTE_IMPORTACAO')) || ':' || (SELECT COUNT(*) FROM "
                  "pragma_table_info('VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS') WHERE name = "
                  "'ID_RETORNO_ROTEIRIZADOR')");
}

class EsquemaAnterior : public ::testing::Test {
protected:
    EsquemaAnterior()
    {
        const auto made = Host("init-demo '" + demo.string() + "'",
                               "VORDA_DEMO_PASSWORD=Demo7senha VORDA_ROLE_PASSWORD=PAPEL0DO0TESTE0COM029LETRAS0");
        EXPECT_EQ(made.code, 0) << made.output;
        Direct(demo, kEsquemaAnterior);
        EXPECT_EQ(Falta(demo), "0:0:0");
    }

    TempDir dir;
    fs::path demo = dir / "demo.db";
};

TEST_F(EsquemaAnterior, TheProgramAddsWhatItLacksOnceAndARouteIsImportedAndUndoneOnIt)
{
    const std::string pedidosAntes =
        Direct(demo,
               "SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || ':' || IFNULL(SEQUENCIAL_ROMANEIO, "
               "'-'), ' ') FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" WHERE "
               "SEQUENCIAL_PEDIDO IN (5001, 5002, 5003, 5006, 5015) ORDER BY 1)");
    // The example imports the planner's file, then undoes the demo's own earlier route.
    const auto importa = Host("run '" + demo.string() + "' examples/roteirizacao-retorno.vscript");
    ASSERT_EQ(importa.code, 0) << importa.output;
    EXPECT_NE(importa.output.find("Arquivo importado com sucesso!"), std::string::npos) << importa.output;
    EXPECT_NE(importa.output.find("Processo desfazer rota concluído."), std::string::npos) << importa.output;
    // Its rows are the earlier demo's: the run says so, and what that may mean.
    EXPECT_NE(importa.output.find("vorda-host run: note: " + demo.string() + kOutrosDados), std::string::npos)
        << importa.output;
    EXPECT_EQ(Falta(demo), "3:2:1");
    EXPECT_EQ(Direct(demo,
                     "SELECT LAYOUT_IMPORTACAO || '/' || VARIANTE_IMPORTACAO || ':' || (SELECT COUNT(*) > 0 FROM "
                     "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO\") FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""),
              "PATHFIND/PADRAO:1");
    const std::string versao = Direct(demo, "PRAGMA user_version"), esquema = Direct(demo, "PRAGMA schema_version");
    EXPECT_NE(versao, "0");

    // The route just imported, now the first listed, undone as the user undoes it.
    const fs::path script = dir / "desfaz.vscript";
    std::ofstream(script) << "show modal\n"
                             "choose cmbEmpresa \" 01 - Vorda Alimentos Ltda\"\n"
                             "tab pgPedidos tabPedidoRoteirizado\n"
                             "press B_Localizar\n"
                             "answer Yes\n"
                             "answer OK\n"
                             "press btnExcluirRota\n"
                             "print cxGridRota\n"
                             "close F_IntegracaoPedidosRoteirizacao\n";
    const auto desfaz = Host("run '" + demo.string() + "' '" + script.string() + "'");
    ASSERT_EQ(desfaz.code, 0) << desfaz.output;
    EXPECT_NE(desfaz.output.find("Processo desfazer rota concluído."), std::string::npos) << desfaz.output;
    EXPECT_EQ(Direct(demo,
                     "SELECT (SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\") || ':' || (SELECT COUNT(*) "
                     "FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO\")"),
              "0:0");
    EXPECT_EQ(Direct(demo,
                     "SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || ':' || IFNULL(SEQUENCIAL_ROMANEIO, '-'), ' ') FROM "
                     "(SELECT * FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO IN (5001, 5002, 5003, 5006, 5015) "
                     "ORDER BY 1)"),
              pedidosAntes);
    // Brought up to date once: the later opens change nothing of the schema.
    EXPECT_EQ(Direct(demo, "PRAGMA user_version"), versao);
    EXPECT_EQ(Direct(demo, "PRAGMA schema_version"), esquema);
}

// A table of the earlier file holds the name of an index this version adds: the change fails, the
// user is told why, and the file keeps all it had and nothing of the change.
TEST_F(EsquemaAnterior, AChangeThatCannotBeMadeLeavesTheFileAsItWas)
{
    Direct(demo, "CREATE TABLE \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS#RETORNO\" (X)");
    const auto aberto = Host("sql '" + demo.string() + "' \"SELECT 1 FROM DUAL\"");
    EXPECT_EQ(aberto.code, 1) << aberto.output;
    EXPECT_NE(aberto.output.find("cannot bring the host database " + demo.string() +
                                 " up to date with this version of the host; it was left as it was"),
              std::string::npos)
        << aberto.output;
    EXPECT_NE(aberto.output.find("there is already a table named VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS#RETORNO"),
              std::string::npos)
        << aberto.output;
    EXPECT_EQ(Falta(demo), "1:0:0");
    EXPECT_EQ(Direct(demo, "PRAGMA user_version"), "0");
}

// A copy the user may read but not write cannot take the change: it is refused, naming what it
// lacks, and stays as it is. The copy is one that nobody may write; as root, it is root's and the
// user is nobody.
TEST_F(EsquemaAnterior, AReadOnlyCopyIsRefusedNamingWhatItLacks)
{
    const fs::path pasta = dir / "inspecao";
    fs::create_directory(pasta);
    const fs::path copia = pasta / "copia.db";
    fs::copy_file(demo, copia);
    std::string comoUsuario;
    fs::permissions(copia, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(pasta.c_str(), 65534, 65534), 0);
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
        comoUsuario = "setpriv --reuid=65534 --regid=65534 --clear-groups env";
    }
    const auto aberto = Host("sql '" + copia.string() + "' \"SELECT 1 FROM DUAL\"", comoUsuario);
    EXPECT_EQ(aberto.code, 1) << aberto.output;
    for (const std::string& parte :
         {"cannot open the host database " + copia.string() +
              " read-only: it was made by an earlier version of the host and lacks column "
              "VORDA_VEN.RETORNO_ROTEIRIZADOR.LAYOUT_IMPORTACAO, ",
          std::string("table VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO, "),
          std::string("; open it once as a user who may write the file and its folder, which adds them")})
        EXPECT_NE(aberto.output.find(parte), std::string::npos) << aberto.output;
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(Falta(copia), "0:0:0");
}

}  // namespace
}  // namespace vorda::test
