/*
 * Checks how connecting prepares a database session, how declared Oracle types become field types,
 * how a second connection gets its parameters and how log lines reach the disk. Most tests build
 * their own BibliotecaXE, call Conecta with the default company as text, and then read the session
 * or the connection parameters. Environment variables and the point of sale flag only influence a
 * connect when they are set before Conecta. The log tests write to a real folder shared between
 * processes, so they run under a file lock.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/text/CodePage.h"
#include "platform/text/DateTime.h"

using namespace vorda;
using frame_parametros::TipoDoCampoOracle;
using test::BibliotecaXE;

namespace {

TEST(GlobalLibraryConnect, PreparesTheSessionWithRoleNlsAndTheDefaultCompany)
{
    struct Caso {
        const char* empresaPadrao;
        std::int64_t empresa;
    };
    // Empty or non-numeric text gives company 0, and the comma is the decimal mark, so "2,0" gives
    // 2. The parameter keeps the text as passed even where the session falls back to 0.
    for (const Caso& caso : {Caso{"3", 3}, Caso{"", 0}, Caso{"abc", 0}, Caso{"2,0", 2}}) {
        SCOPED_TRACE(caso.empresaPadrao);
        BibliotecaXE lib;
        lib.Conecta(caso.empresaPadrao);
        EXPECT_EQ(lib.Sessao().company, caso.empresa);
        EXPECT_EQ(lib.Sessao().user, test::kTestUser);
        EXPECT_TRUE(lib.Sessao().roles.contains("VORDA_USER"));
        EXPECT_EQ(lib.Conexao().Params.Values("DEFAULT COMPANY"), caso.empresaPadrao);
    }
}

TEST(GlobalLibraryConnect, AWrongRolePasswordAbortsTheConnect)
{
    BibliotecaXE lib;
    setenv("VORDA_ROLE_PASSWORD", "WRONG0PASSWORD", 1);
    try {
        lib.Conecta("1");
        FAIL() << "connected";
    } catch (const std::exception& e) {
        // ORA-01979 is Oracle's error for a missing or invalid role password. The message has to
        // carry it for diagnosis, yet must not repeat the password that was tried.
        EXPECT_NE(std::string(e.what()).find("ORA-01979"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("WRONG0PASSWORD"), std::string::npos) << "the password was shown";
    }
    // A failure while preparing the session must also close the connection, so that nobody works
    // in a session without its role.
    EXPECT_FALSE(lib.Conexao().Connected());
}

TEST(GlobalLibraryConnect, ARolePasswordThatIsNoPlainWordIsRefusedBeforeAnyStatement)
{
    BibliotecaXE lib;
    // Placed inside a quoted SQL argument, this value would end the literal and add a second call,
    // so Conecta has to throw and leave the connection closed.
    setenv("VORDA_ROLE_PASSWORD", "X') , vorda_set_role('Y", 1);
    EXPECT_THROW(lib.Conecta("1"), std::runtime_error);
    EXPECT_FALSE(lib.Conexao().Connected());
}

TEST(GlobalLibraryConnect, SetEmpresaSwitchesTheLibrarysSessionOnly)
{
    BibliotecaXE lib;
    lib.Conecta("1");
    lib.holder->SetEmpresa(3.0);
    EXPECT_EQ(lib.Sessao().company, 3);
    // The host database has a session of its own, whose company stays 0 while the library's moves
    // from 1 to 3.
    EXPECT_EQ(host::SessionOf(lib.host.db()).company, 0);
}

TEST(GlobalLibraryConnect, ThePointOfSaleModeSkipsThePreparation)
{
    BibliotecaXE lib;
    // Set before Conecta, because the flag is consulted during the connect. Company "3" then never
    // reaches the session, which keeps company 0 and no roles.
    lib.holder->FePDVOFFLine = true;
    lib.Conecta("3");
    EXPECT_EQ(lib.Sessao().company, 0);
    EXPECT_TRUE(lib.Sessao().roles.empty());
}

TEST(GlobalLibraryTypes, DecimalsMapByDeclaredPrecisionAndScale)
{
    struct Caso {
        const char* declarado;
        db::FieldType tipo;
    };
    // Without decimals, 1 to 2 digits give ShortInt, 3 to 4 SmallInt, 5 to 8 Integer, and 9 or
    // more Unknown. NUMBER(2,0) counts as having no decimals, while a scale above zero gives Float
    // at either precision tried. A bare NUMBER has no declared precision and stays Unknown.
    const Caso casos[] = {
        {"NUMBER(1)", db::FieldType::ShortInt},   {"NUMBER(2,0)", db::FieldType::ShortInt},
        {"NUMBER(3)", db::FieldType::SmallInt},   {"NUMBER(4)", db::FieldType::SmallInt},
        {"NUMBER(5)", db::FieldType::Integer},    {"NUMBER(8)", db::FieldType::Integer},
        {"NUMBER(9)", db::FieldType::Unknown},    {"NUMBER(10)", db::FieldType::Unknown},
        {"NUMBER(10,2)", db::FieldType::Float},   {"NUMBER(38,38)", db::FieldType::Float},
        {"NUMBER", db::FieldType::Unknown},       {"DATE", db::FieldType::DateTime},
        {"VARCHAR2(10)", db::FieldType::Unknown},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TipoDoCampoOracle(db::ParseDeclaredType(caso.declarado)), caso.tipo) << caso.declarado;
}

TEST(GlobalLibraryTypes, QueriesOnTheConnectionReceiveTheMappedTypes)
{
    BibliotecaXE lib;
    // The quotes make the schema, the dot and the table one single name in the host database. The
    // query on the library's connection writes the same name without quotes.
    lib.host.Exec(
        "CREATE TABLE \"VORDA_VEN.TIPOS\" (A NUMBER(1), B NUMBER(4), C NUMBER(6), D NUMBER(12), "
        "E NUMBER(10,2), F DATE)");
    lib.host.Exec("INSERT INTO \"VORDA_VEN.TIPOS\" VALUES (1, 2, 3, 4, 5.5, 45000.5)");
    lib.Conecta("1");
    db::Query consulta(&lib.Conexao());
    consulta.SQL.Add("SELECT A, B, C, D, E, F FROM VORDA_VEN.TIPOS");
    consulta.Open();
    EXPECT_EQ(consulta.FieldByName("A").DataType(), db::FieldType::ShortInt);
    EXPECT_EQ(consulta.FieldByName("B").DataType(), db::FieldType::SmallInt);
    EXPECT_EQ(consulta.FieldByName("C").DataType(), db::FieldType::Integer);
    // Twelve digits map to Unknown, which means no override: the field keeps the default type for
    // its declaration.
    EXPECT_EQ(consulta.FieldByName("D").DataType(), db::DefaultFieldType(db::ParseDeclaredType("NUMBER(12)")));
    EXPECT_EQ(consulta.FieldByName("E").DataType(), db::FieldType::Float);
    EXPECT_EQ(consulta.FieldByName("F").DataType(), db::FieldType::DateTime);
}

TEST(GlobalLibrarySecondConnection, StaysClosedAndCopiesTheFirstConnectionsParameters)
{
    BibliotecaXE lib;
    EXPECT_FALSE(lib.holder->SQLconectionThreads->Connected());
    lib.Conecta("2");
    db::Database& threads = *lib.holder->SQLconectionThreads;
    // Connecting it runs its before-connect handler, so it opens the same database as the first.
    threads.Open();
    EXPECT_TRUE(threads.Connected());
    threads.Close();
    EXPECT_EQ(threads.Params.Values("Database"), lib.Conexao().Params.Values("Database"));
    EXPECT_EQ(threads.Params.Values("DEFAULT COMPANY"), "2");
    EXPECT_EQ(threads.Params.Values("EnableBCD"), "False");
    EXPECT_EQ(threads.Params.IndexOfName("RowsetSize"), -1) << "the template is replaced as a whole";
}

TEST(GlobalLibrarySecondConnection, ThePointOfSaleModeFillsItsOwnAccount)
{
    BibliotecaXE lib;
    setenv("VORDA_PDV_PASSWORD", "a1da08a5e3b57b56", 1);
    lib.Conecta("2");
    lib.holder->FePDVOFFLine = true;
    db::Database& threads = *lib.holder->SQLconectionThreads;
    // The handler is called directly, so its parameters can be read without opening the
    // connection. The flag was switched on only after Conecta, so the first connection was
    // prepared normally and the mode shows just in the second one.
    lib.holder->SQLconectionThreadsBeforeConnect(threads);
    EXPECT_EQ(threads.Params.Values("USER_NAME"), "VORDA$PDV");
    EXPECT_EQ(threads.Params.Values("PASSWORD"), "a1da08a5e3b57b56");
    EXPECT_EQ(threads.Params.Values("DATABASE"), lib.Conexao().Params.Values("Database"));
    EXPECT_EQ(threads.Params.Values("DEFAULT COMPANY"), "2");
    EXPECT_EQ(threads.Params.Values("RowsetSize"), "20");
    EXPECT_EQ(threads.Params.Values("EnableBCD"), "False");
}

// The log folder sits beside the program, so every test of this fixture shares it; ctest runs
// them as parallel processes, and the file lock keeps one from removing the folder under another.
class SaveLogTest : public ::testing::Test {
protected:
    // The exclusive flock blocks until the other process lets go. The lock file lies next to the
    // folder and not inside it, because the folder is deleted while the lock is held.
    void SetUp() override
    {
        trava = ::open((pasta.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(trava, 0);
        ASSERT_EQ(::flock(trava, LOCK_EX), 0);
    }
    // The folder goes first and the lock second. In the other order a waiting process could start
    // writing into a folder that is about to be deleted.
    void TearDown() override
    {
        std::filesystem::remove_all(pasta);
        if (trava >= 0) ::close(trava);
    }
    int trava = -1;
    // Reads the file named by the prefix plus today's date as yymmdd, and converts it from
    // Windows-1252 to UTF-8 to match the literals in the tests. Binary mode keeps the \r\n pairs
    // visible, and a file that does not exist reads as empty text.
    std::string Conteudo(const std::string& nome) const
    {
        std::ifstream arquivo(pasta / (nome + text::FormatDateTime("yymmdd", text::Now()) + ".txt"), std::ios::binary);
        std::stringstream texto;
        texto << arquivo.rdbuf();
        return text::Cp1252ToUtf8(texto.str());
    }
    BibliotecaXE lib;
    std::filesystem::path pasta = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "LogPDV";
};

TEST_F(SaveLogTest, WritesTheDaysFileBesideTheProgram)
{
    std::filesystem::remove_all(pasta);
    // Lines starting with INICIO or FIM are written bare, others get a date and time in front, and
    // FIM is followed by a blank line. "INICIO e FIM" begins with INICIO, so it gets no blank
    // line. An empty second argument selects the Notificacoes_ prefix.
    lib.holder->SaveLog("INICIO da sincronização", "");
    lib.holder->SaveLog("pedido 12 enviado", "");
    lib.holder->SaveLog("FIM da sincronização", "");
    lib.holder->SaveLog("INICIO e FIM", "Vendas_");
    const std::string dia = Conteudo("Notificacoes_");
    EXPECT_TRUE(dia.starts_with("INICIO da sincronização\r\n")) << dia;
    EXPECT_TRUE(dia.ends_with(" - pedido 12 enviado\r\nFIM da sincronização\r\n\r\n")) << dia;
    // Skips the first line and its two break characters, then takes the 19 characters of the
    // stamp. The time part is compared with itself, so just the ten characters of the date are
    // verified.
    const std::string data = dia.substr(dia.find("\r\n") + 2, 19);
    EXPECT_EQ(data, text::FormatDateTime("dd/mm/yyyy", text::Now()) + data.substr(10)) << dia;
    EXPECT_EQ(Conteudo("Vendas_"), "INICIO e FIM\r\n");
}

TEST_F(SaveLogTest, GivesUpSilentlyWhenTheFolderCannotBeMade)
{
    std::filesystem::remove_all(pasta);
    // A plain file of the same name makes creating the folder fail whatever the user's permissions
    // are.
    std::ofstream(pasta) << "a file where the folder should be";
    EXPECT_NO_THROW(lib.holder->SaveLog("mensagem", ""));
    EXPECT_TRUE(std::filesystem::is_regular_file(pasta));
}

}  // namespace
