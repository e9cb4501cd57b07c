/*
 * These tests drive the parameters plug-in through its exports against a temporary host database
 * and check what the user, the screen and the database server saw. Most begin with DBSyncXE, which
 * hands over a connection text and makes the plug-in log on by itself; the form, the company
 * change or LibExit follow on that session. The exports return nothing, so success is judged from
 * the error boxes the host shows, while the server's side comes from the statement trace. The
 * trace, both clocks and the role's password are shared by the whole process, so the fixture sets
 * or resets what a test depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/parametros/PluginParametros.h"
#include "host/Accounts.h"
#include "host/Loader.h"
#include "host/SessionState.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/text/CodePage.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedUser.h"
#include "support/TestHost.h"

using namespace vorda;
using test::PluginParametros;
using test::RastroDoServidor;

namespace {

constexpr double kAgora = 45500.5;  // the local clock of these tests
constexpr const char* kAviso = "Data/hora do servidor é muito diferente do computador local.";

// A user that also notes which forms go, in order, and how many failures the host showed.
class Usuario : public ui::ScriptedUser {
public:
    void FormDestroyed(ui::Form& form) override { destruidos.push_back(form.Name()); }
    ui::ModalResult AnswerMessageBox(const ui::MessageBoxRequest& request) override
    {
        // The caption tells the host's failure box from the plug-in's own messages, such as the
        // clock warning, which must not count as a failed export.
        if (request.caption == "vorda-host") ++falhasDoHost;
        return ui::ScriptedUser::AnswerMessageBox(request);
    }
    std::vector<std::string> destruidos;
    int falhasDoHost = 0;
};

class PluginParametrosVenda : public ::testing::Test {
protected:
    // Members are built before this body runs, so the plug-in is already loaded here, but it needs
    // none of these settings until a test calls an export.
    PluginParametrosVenda() : host(test::TestHost::Schema, (dir / "host.db").string()), escopo(usuario)
    {
        setenv("VORDA_ROLE_PASSWORD", test::kTestRolePassword, 1);
        // Companies 1 and 3 are the ones the tests select; 99 is left out so that selecting it is
        // refused.
        host.Exec(
            "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
            "(1, 'Empresa Um', 'GO'), (3, 'Empresa Três', 'MG')");
        text::SetLocalClock([] { return kAgora; });
        // Clearing comes after the host has opened its own connection, so Abertas() then lists
        // only what is opened during the test.
        RastroDoServidor::Instancia().Limpa();
    }
    ~PluginParametrosVenda() override
    {
        text::SetLocalClock({});
        db::SetServerClock({});
    }

    // Each export call tells whether it ended without a failure shown by the host.
    template <class Call>
    bool SemFalha(Call&& chamada)
    {
        // The counter grows over the whole test, so each call is judged by whether it moved, not
        // by its being zero.
        const int antes = usuario.falhasDoHost;
        chamada();
        return usuario.falhasDoHost == antes;
    }
    bool DBSyncXE(const std::string& texto)
    {
        return SemFalha([&] { plugin.DBSyncXE(texto); });
    }
    bool SetEmpresa(double codigo)
    {
        return SemFalha([&] { plugin.SetEmpresa(codigo); });
    }
    bool MostraFormulario(bool modal)
    {
        return SemFalha([&] { plugin.MostraFormulario(modal); });
    }
    bool LibExit()
    {
        return SemFalha([&] { plugin.LibExit(); });
    }

    // The host's connection text, each line ended by CR LF.
    std::string Texto(const std::vector<std::string>& linhas) const
    {
        std::string texto;
        for (const auto& linha : linhas) texto += linha + "\r\n";
        return texto;
    }
    // An empty company leaves the DEFAULT COMPANY line out altogether. Since every line ends in CR
    // LF, a test can append further lines to the result.
    std::string TextoPadrao(const std::string& empresa = "3") const
    {
        std::vector<std::string> linhas{"SERVER NAME=" + (dir / "host.db").string(),
                                        std::string("USER NAME=") + test::kTestUser,
                                        std::string("PASSWORD=") + test::kTestPassword};
        if (!empresa.empty()) linhas.push_back("DEFAULT COMPANY=" + empresa);
        return Texto(linhas);
    }
    // The connection that the plug-in opened for its session (the only one it opens).
    sqlite3* ConexaoDoPlugin() const
    {
        const auto abertas = RastroDoServidor::Instancia().Abertas();
        // The newest connection is taken. A statement after a refused logon connects again, so a
        // test that wants the earlier connection must keep its pointer first.
        return abertas.empty() ? nullptr : abertas.back();
    }
    // Shows the form modally with the server's clock this far from the local one.
    void MostraComDiferenca(double diferenca)
    {
        // The difference is captured by value because the clock stays installed after this method
        // returns, until the destructor or another call replaces it.
        db::SetServerClock([diferenca] { return kAgora + diferenca; });
        ASSERT_TRUE(MostraFormulario(true)) << host::LastExportFailure();
    }

    // The order of these members matters: they are destroyed in reverse, so the plug-in is
    // unloaded while the scripted user and the database still exist, and the folder goes last.
    test::TempDir dir;
    test::TestHost host;
    Usuario usuario;
    ui::ScopedUser escopo;
    PluginParametros plugin;
};

TEST_F(PluginParametrosVenda, DBSyncXEOpensItsOwnSessionAndPreparesIt)
{
    ASSERT_TRUE(DBSyncXE(TextoPadrao("3"))) << host::LastExportFailure();
    sqlite3* sessao = ConexaoDoPlugin();
    ASSERT_NE(sessao, nullptr);
    ASSERT_NE(sessao, host.db());
    const host::SessionState& estado = host::SessionOf(sessao);
    EXPECT_EQ(estado.user, test::kTestUser);
    EXPECT_EQ(estado.company, 3);
    EXPECT_TRUE(estado.roles.contains("VORDA_USER"));
    EXPECT_EQ(host::SessionOf(host.db()).company, 0) << "the host's own session is not touched";

    // What the server saw of the session, in order: the logon, the role, the NLS settings, the company.
    const auto comandos = RastroDoServidor::Instancia().Comandos(sessao);
    // One entry is kept for each match, in the order the statements ran, so the comparison below
    // fails on a wrong order and also on a missing or repeated call.
    std::vector<std::string> chamadas;
    for (const auto& c : comandos)
        for (const char* marca :
             {"vorda_logon", "vorda_set_role", "VORDA.SET_NLS_PARAMETERS", "VORDA.PKG_VORDA.SET_EMPRESA"})
            if (c.find(marca) != std::string::npos) chamadas.push_back(marca);
    EXPECT_EQ(chamadas, (std::vector<std::string>{"vorda_logon", "vorda_set_role", "VORDA.SET_NLS_PARAMETERS",
                                                  "VORDA.PKG_VORDA.SET_EMPRESA"}));
    const auto empresa = std::find_if(comandos.begin(), comandos.end(),
                                      [](const std::string& c) { return c.find("SET_EMPRESA") != std::string::npos; });
    ASSERT_NE(empresa, comandos.end());
    // The trace holds the statement with its values filled in, where SQLite writes a bound double
    // as 3.0 and an integer as 3.
    EXPECT_NE(empresa->find("(3.0)"), std::string::npos) << *empresa << ": the company is bound as a number";
    // The text as written is searched, not the expanded one, which would contain any password
    // passed as a bound value. Open and close events have an empty text and pass.
    for (const auto& evento : RastroDoServidor::Instancia().Eventos())
        EXPECT_EQ(evento.texto.find(test::kTestPassword), std::string::npos)
            << "the account's password is in " << evento.texto;
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, WithoutADefaultCompanyTheSessionWorksForCompanyZero)
{
    // The additional lines must not make the export fail.
    ASSERT_TRUE(DBSyncXE(TextoPadrao("") + "LANGUAGE=2\r\nOUTRO=valor\r\n")) << host::LastExportFailure();
    EXPECT_EQ(host::SessionOf(ConexaoDoPlugin()).company, 0);
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, TheTextIsReadInTheWorkstationsCodePage)
{
    // The accents make the encoding matter: "ã" is one byte in code page 1252 and two in UTF-8, so
    // the logon succeeds only if the plug-in converts the text before checking the password.
    host::CreateAccount(host.db(), {"ACENTOS", "pão-de-açúcar", {}, true, {}, test::kTestIterations});
    const std::string texto =
        text::Utf8ToCp1252(Texto({"SERVER NAME=" + (dir / "host.db").string(), "USER NAME=ACENTOS",
                                  "PASSWORD=pão-de-açúcar", "DEFAULT COMPANY=1"}));
    ASSERT_TRUE(DBSyncXE(texto)) << host::LastExportFailure();
    EXPECT_EQ(host::SessionOf(ConexaoDoPlugin()).user, "ACENTOS");
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, AWrongPasswordFailsClearlyAndLeavesNoSession)
{
    usuario.ExpectBoxContaining("ORA-01017", ui::mrOk);
    const std::string texto =
        Texto({"SERVER NAME=" + (dir / "host.db").string(), std::string("USER NAME=") + test::kTestUser,
               "PASSWORD=senha-errada", "DEFAULT COMPANY=1"});
    EXPECT_FALSE(DBSyncXE(texto));
    EXPECT_NE(host::LastExportFailure().find("ORA-01017: invalid username/password; logon denied"), std::string::npos)
        << host::LastExportFailure();
    EXPECT_EQ(host::LastExportFailure().find("senha-errada"), std::string::npos) << "the password was shown";
    // The pointer is taken, and its closing checked, before SetEmpresa below causes another
    // connection attempt.
    sqlite3* tentativa = ConexaoDoPlugin();
    ASSERT_NE(tentativa, nullptr);
    EXPECT_TRUE(RastroDoServidor::Instancia().Fechada(tentativa)) << "the refused connection stays open";
    for (const auto& c : RastroDoServidor::Instancia().Comandos(tentativa))
        EXPECT_EQ(c.find("SET_EMPRESA"), std::string::npos) << "the session was prepared after a refused logon";

    // A statement on the closed connection connects again with the same parameters, and is refused again.
    usuario.ExpectBoxContaining("ORA-01017", ui::mrOk);
    EXPECT_FALSE(SetEmpresa(1.0)) << "a company was selected without a session";
    usuario.Verify();
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, ADatabaseThatDoesNotExistFailsWithoutCreatingOne)
{
    const auto arquivo = dir / "nao-existe.db";
    usuario.ExpectBoxContaining("nao-existe.db", ui::mrOk);
    EXPECT_FALSE(DBSyncXE(Texto({"SERVER NAME=" + arquivo.string(), std::string("USER NAME=") + test::kTestUser,
                                 std::string("PASSWORD=") + test::kTestPassword})));
    // SQLite creates a missing file by default when it opens one, so a mistyped server name could
    // otherwise leave an empty database behind.
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    usuario.Verify();
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, SetEmpresaChangesTheCompanyOfTheLibrarysSession)
{
    ASSERT_TRUE(DBSyncXE(TextoPadrao("1"))) << host::LastExportFailure();
    ASSERT_TRUE(SetEmpresa(3.0)) << host::LastExportFailure();
    EXPECT_EQ(host::SessionOf(ConexaoDoPlugin()).company, 3);

    usuario.ExpectBoxContaining("ORA-20001", ui::mrOk);
    EXPECT_FALSE(SetEmpresa(99.0)) << "the host's refusal reaches the caller";
    // The refused change must leave the company selected before it, not reset it to zero.
    EXPECT_EQ(host::SessionOf(ConexaoDoPlugin()).company, 3);
    usuario.Verify();
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, ClocksExactlyThreeHoursApartShowTheFormModally)
{
    ASSERT_TRUE(DBSyncXE(TextoPadrao())) << host::LastExportFailure();
    // 0.125 of a day is three hours: with the local clock at 45500.5, the server says 45500.625,
    // then 45500.375. Both limits are still accepted.
    for (double diferenca : {0.125, -0.125, 0.0}) {
        SCOPED_TRACE(diferenca);
        // The steps are queued before the form is shown, because the modal call returns only once
        // the form has closed.
        usuario.Do("sees the form", [](ui::Form& f) {
            EXPECT_EQ(f.Name(), "F_ParametrosVenda");
            EXPECT_EQ(f.Caption(), "Parâmetros Módulo de Vendas");
        });
        usuario.CloseForm();
        MostraComDiferenca(diferenca);
        EXPECT_EQ(ui::TheScreen().FindForm("F_ParametrosVenda"), nullptr) << "the modal form is freed";
    }
    usuario.Verify();
    EXPECT_TRUE(usuario.Boxes().empty());
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, ClocksFurtherApartRefuseTheFormAndFreeIt)
{
    ASSERT_TRUE(DBSyncXE(TextoPadrao())) << host::LastExportFailure();
    // 0.1251 of a day is three hours and about 8.6 seconds, just past the limit on either side.
    for (double diferenca : {0.1251, -0.1251, 2.0}) {
        SCOPED_TRACE(diferenca);
        usuario.ExpectBox(kAviso, ui::mrOk);
        // The refusal is a warning and not a failed export, so this helper still expects the call
        // to succeed.
        MostraComDiferenca(diferenca);
        EXPECT_EQ(ui::TheScreen().FindForm("F_ParametrosVenda"), nullptr);
        ASSERT_FALSE(usuario.destruidos.empty());
        EXPECT_EQ(usuario.destruidos.back(), "F_ParametrosVenda");
    }
    usuario.Verify();
    ASSERT_EQ(usuario.Boxes().size(), 3u);
    EXPECT_EQ(usuario.Boxes()[0].request.kind, ui::mtWarning);
    EXPECT_EQ(usuario.Boxes()[0].request.buttons, std::vector<ui::ModalResult>{ui::mrOk});
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, AZeroFlagLeavesTheFormOpenWhateverTheClocks)
{
    ASSERT_TRUE(DBSyncXE(TextoPadrao())) << host::LastExportFailure();
    // Five days apart would refuse the modal form, so its opening shows that the check does not
    // apply to a zero flag.
    db::SetServerClock([] { return kAgora + 5; });
    ASSERT_TRUE(MostraFormulario(false)) << host::LastExportFailure();
    ui::Form* formulario = ui::TheScreen().FindForm("F_ParametrosVenda");
    ASSERT_NE(formulario, nullptr);
    EXPECT_TRUE(formulario->Visible());
    EXPECT_TRUE(usuario.Boxes().empty());

    // LibExit leaves a modeless form open; the unload takes it.
    ASSERT_TRUE(LibExit());
    EXPECT_NE(ui::TheScreen().FindForm("F_ParametrosVenda"), nullptr);
    // After this no export may be called, as the pointers lead into the unloaded library. The
    // fixture's destructor unloads again, which does nothing because the handle is already null.
    plugin.Descarrega();
    EXPECT_EQ(ui::TheScreen().FindForm("F_ParametrosVenda"), nullptr);
}

TEST_F(PluginParametrosVenda, AFailingServerClockEndsTheExportBeforeTheFormShows)
{
    ASSERT_TRUE(DBSyncXE(TextoPadrao())) << host::LastExportFailure();
    db::SetServerClock([]() -> double { throw std::runtime_error("relógio do servidor indisponível"); });
    // Both flags are tried because the server's clock is read for the modeless form too, although
    // its difference refuses nothing there.
    for (bool modal : {true, false}) {
        usuario.ExpectBoxContaining("relógio do servidor indisponível", ui::mrOk);
        EXPECT_FALSE(MostraFormulario(modal));
        EXPECT_EQ(ui::TheScreen().FindForm("F_ParametrosVenda"), nullptr);
    }
    usuario.Verify();
    EXPECT_TRUE(LibExit());
}

TEST_F(PluginParametrosVenda, LibExitFreesTheDialogsThenTheHolderAndItsSession)
{
    ASSERT_TRUE(DBSyncXE(TextoPadrao())) << host::LastExportFailure();
    // Once LibExit has closed the connection, this pointer serves only to find its events in the
    // trace and must not be used as a connection.
    sqlite3* sessao = ConexaoDoPlugin();
    ASSERT_TRUE(LibExit());
    // The list covers the whole test, so equality also shows that no other form was destroyed, and
    // that Global_Library went after both dialogs.
    EXPECT_EQ(usuario.destruidos,
              (std::vector<std::string>{"F_PesquisaGlobalXE", "F_PesquisaGlobal7", "Global_Library"}));
    EXPECT_TRUE(RastroDoServidor::Instancia().Fechada(sessao));
}

}  // namespace
