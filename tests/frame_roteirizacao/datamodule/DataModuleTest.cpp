/*
 * Checks how the data module sets up a host session, which company and role are in force after a
 * connect, and what its language and grid localizer components hold after start. Tests build a
 * Biblioteca, act on its database or on DataModule_Library, then read the outcome through
 * host::SessionOf or the component itself. The last test launches a copy of the running program,
 * and an environment variable sends that child through the same test body's other branch.
 */
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "support/Command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "frame_roteirizacao/Biblioteca.h"
#include "host/SessionState.h"

namespace vorda::frame_roteirizacao {
namespace {

using test::Biblioteca;

// Opens Database1 from its own parameters, as a connect without the host's handle does.
void ConectaPelosParametros(Biblioteca& lib, const std::string& empresaPadrao)
{
    db::Database& banco = lib.Banco();
    // The list is rebuilt from nothing, so a company line that is left out is really absent from
    // the connect.
    banco.Params.Clear();
    banco.Params.Add("SERVER NAME=" + lib.Arquivo().string());
    banco.Params.Add(std::string("USER NAME=") + test::kTestUser);
    banco.Params.Add(std::string("PASSWORD=") + test::kTestPassword);
    // An empty argument adds no line at all, which is a different case from "DEFAULT COMPANY="
    // with nothing after the sign.
    if (!empresaPadrao.empty()) banco.Params.Add(empresaPadrao);
    banco.Open();
}

struct CasoEmpresa {
    const char* linha;  // the "DEFAULT COMPANY" line, or none
    std::int64_t empresa;
};

class AfterConnect : public ::testing::TestWithParam<CasoEmpresa> {};

TEST_P(AfterConnect, EnablesTheRoleAndSelectsTheDefaultCompany)
{
    // Built without a connection, so the session inspected below is the one the helper's Open
    // creates.
    Biblioteca lib(Biblioteca::Desconectado);
    ConectaPelosParametros(lib, GetParam().linha);
    const host::SessionState& sessao = host::SessionOf(lib.Banco().Handle());
    EXPECT_EQ(sessao.company, GetParam().empresa);
    EXPECT_TRUE(sessao.roles.contains("VORDA_USER"));
}

// The last three cases cover the fallback: with no line, an empty value or a value that is not a
// number, the session is expected in company 1.
INSTANTIATE_TEST_SUITE_P(DataModule, AfterConnect,
                         ::testing::Values(CasoEmpresa{"DEFAULT COMPANY=3", 3}, CasoEmpresa{"", 1},
                                           CasoEmpresa{"DEFAULT COMPANY=", 1}, CasoEmpresa{"DEFAULT COMPANY=três", 1}));

TEST(DataModule, AWrongRolePasswordFailsTheConnect)
{
    Biblioteca lib(Biblioteca::Desconectado);
    // Set before Open, because the role is enabled as part of connecting.
    setenv("VORDA_ROLE_PASSWORD", "WRONG0PASSWORD", 1);
    EXPECT_ANY_THROW(ConectaPelosParametros(lib, "DEFAULT COMPANY=2"));
}

TEST(DataModule, AttachingTheHostsHandleRunsNoConnectStatement)
{
    Biblioteca lib;
    // The connect tests fall back to company 1, so company 0 together with an empty role set shows
    // that no connect statement ran on this session.
    const host::SessionState& sessao = host::SessionOf(lib.host.db());
    EXPECT_EQ(sessao.company, 0);
    EXPECT_TRUE(sessao.roles.empty());
}

TEST(DataModule, SetEmpresaSelectsTheSessionsCompany)
{
    Biblioteca lib;
    DataModule_Library->SetEmpresa(2);
    EXPECT_EQ(host::SessionOf(lib.host.db()).company, 2);
    EXPECT_ANY_THROW(DataModule_Library->SetEmpresa(77));  // the host refuses a company it does not know
    // The refused call must leave the earlier selection alone, so the session stays in company 2.
    EXPECT_EQ(host::SessionOf(lib.host.db()).company, 2);
}

TEST(DataModule, StartsInPortugueseWithItsThreeLanguages)
{
    Biblioteca lib;
    const auto& idiomas = *DataModule_Library->siLangDispatcher_Main;
    // Language numbers count from 1, so 1 is the first name in the list, Portuguese.
    EXPECT_EQ(idiomas.ActiveLanguage(), 1);
    EXPECT_EQ(idiomas.LangNames(), (text::Strings{"Portuguese", "Spanish", "English"}));
    EXPECT_EQ(idiomas.ActiveLanguageName(), "Portuguese");
}

// ---- The grid localizer and its translation file beside the host program. The file is looked
// for beside the running program, so the test with a file runs a copy of this program from a
// folder of its own.

constexpr const char* kFilho = "VORDA_TEST_LOCALIZER_CHILD";

TEST(Localizador, WithoutTheFileBesideTheProgramStaysInactive)
{
    // In the child the translation file does exist beside the program, so the assertion below
    // could not hold there.
    if (std::getenv(kFilho)) GTEST_SKIP() << "the copy run by the other test";
    ASSERT_FALSE(std::filesystem::exists(PastaDoProgramaHost() / kArquivoTraducaoGrid));
    Biblioteca lib;
    EXPECT_FALSE(DataModule_Library->cxLocalizer->Active());
}

TEST(Localizador, ReadsTheTranslationFileBesideTheHostProgram)
{
    // This branch runs in the child. Its return matters: without it the child would copy and
    // launch the program again, without end.
    if (std::getenv(kFilho)) {
        Biblioteca lib;
        const auto& localizador = *DataModule_Library->cxLocalizer;
        EXPECT_TRUE(localizador.Active());
        EXPECT_EQ(localizador.LanguageIndex(), 1);
        EXPECT_EQ(localizador.FileName(), (PastaDoProgramaHost() / kArquivoTraducaoGrid).string());
        EXPECT_EQ(localizador.Translate("scxGridNoDataInfoText", "<No data to display>"), "<Nenhum dado>");
        // A key the file does not hold gives back the default text passed in.
        EXPECT_EQ(localizador.Translate("scxOutro", "Other"), "Other");
        return;
    }
    test::TempDir pasta;
    const auto copia = pasta / "programa-host";
    // On Linux /proc/self/exe links to the running program; the link's file name gives the name to
    // copy.
    std::filesystem::copy_file(PastaDoProgramaHost() / std::filesystem::read_symlink("/proc/self/exe").filename(),
                               copia);
    // Windows-1252, as the grid library's tool writes it.
    std::ofstream(pasta / kArquivoTraducaoGrid, std::ios::binary)
        << "[Portugu\xEAs (Brasil)]\r\nscxGridNoDataInfoText=<Nenhum dado>\r\n";
    // The leading assignment sets the variable for the child alone, and 2>&1 puts its error output
    // into the text shown on failure.
    const std::string comando = std::string(kFilho) + "=1 '" + copia.string() +
                                "' --gtest_filter=Localizador.ReadsTheTranslationFileBesideTheHostProgram 2>&1";
    const test::CommandResult filho = test::RunShellCommand(comando);
    // A googletest program exits with a nonzero code when an expectation fails, so the child's
    // failures surface here.
    EXPECT_EQ(filho.code, 0) << filho.output;
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
