// The routing plug-in end to end: loaded with dlopen from the build, driven through its three
// exports the way the host drives it, over a real host database file.
#include <gtest/gtest.h>
#include "support/Command.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "e2e/roteirizacao/PluginHost.h"
#include "host/HostDatabase.h"
#include "platform/db/Connection.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/StdControls.h"

namespace vorda::test {
namespace {

// Tests the plug-in at two levels. The first groups load it into the test process through
// PluginHost: DBSync takes over the connection and the hand-over rows, ShowForm opens the form,
// LibExit frees the globals, and the tests inspect the live objects between these calls. Expected
// boxes and steps are queued before a call that blocks on them. The VordaHostRun group instead
// starts the vorda-host executable on a fresh demo database, plays a script and compares exit
// code, printed text and stored rows.
constexpr const char* kFormularioPluginRoteirizacao = "F_IntegracaoPedidosRoteirizacao";
constexpr const char* kAvisoRelogio = "Data/hora do servidor é muito diferente do computador local.";
const double kServidorPluginRoteirizacao = 46000.5;  // 9 Dec 2025, noon

// Reaches the plug-in's own database component, not a copy. It works only while the data module
// exists: once LibExit has freed the globals, the lookup throws std::logic_error.
ui::DatabaseComponent& Banco(const PluginHost& h)
{
    return h.Global<ui::DatabaseComponent>("DataModule_Library", "Database1");
}

// Reads the language in force after DBSync; 1 is what remains when the rows give no usable number.
int Idioma(const PluginHost& h)
{
    return h.Global<i18n::LangDispatcher>("DataModule_Library", "siLangDispatcher_Main").ActiveLanguage();
}

// Takes the connection as an argument so that a test can compare what two sessions see. The filter
// is pasted into the statement unchanged, so it has to be a complete SQL condition.
std::string LinhasDaSessao(sqlite3* db, const char* filtro)
{
    db::Statement query(db, std::string("SELECT COUNT(*) FROM \"VORDA.VORDA_SESSION\" WHERE ") + filtro);
    query.Step();
    return std::to_string(query.Int(0));
}

// Both libraries show the host only their entry points, and neither needs Qt: the window
// renderer is the host's alone.
TEST(Exports, EachLibraryShowsOnlyItsEntryPointsAndNeedsNoQt)
{
    // Each set is the library's whole public surface. Adding an export on purpose means adding its
    // name here as well.
    const struct {
        std::string_view file;
        std::set<std::string> exports;
    } bibliotecas[] = {
        {host::RoutingPlugin::FileName, {"DBSync", "Ex_F_IntegracaoPedidosRoteirizacao", "LibExit"}},
        {host::ParametersPlugin::FileName, {"DBSyncXE", "SetEmpresa", "Ex_F_ParametrosVenda", "LibExit"}},
    };
    for (const auto& biblioteca : bibliotecas) {
        const std::string arquivo = (BuildDir() / biblioteca.file).string();
        // nm prints address, type and name per symbol, so the name is what follows the last space:
        // \"0000 T DBSync\" gives \"DBSync\". The -D option reads the dynamic table, which is what
        // a loader can see.
        const auto [codigoNm, listagem] = RunShellCommand("nm -D --defined-only '" + arquivo + "' 2>&1");
        ASSERT_EQ(codigoNm, 0) << listagem;
        std::set<std::string> nomes;
        std::istringstream linhas(listagem);
        for (std::string linha; std::getline(linhas, linha);)
            if (const auto espaco = linha.rfind(' '); espaco != std::string::npos)
                nomes.insert(linha.substr(espaco + 1));
        // Compares whole sets, so a symbol that leaks out fails the test just as a missing entry
        // point does.
        EXPECT_EQ(nomes, biblioteca.exports) << listagem;
        // The dynamic section lists the libraries that this file itself asks for. Finding the
        // platform library first shows that the listing was read, which gives the two absence
        // checks after it their meaning.
        const auto [codigoReadelf, dependencias] = RunShellCommand("readelf -d '" + arquivo + "' 2>&1");
        ASSERT_EQ(codigoReadelf, 0) << dependencias;
        EXPECT_NE(dependencias.find("libvorda_platform.so"), std::string::npos) << dependencias;
        EXPECT_EQ(dependencias.find("libQt"), std::string::npos) << dependencias;
        EXPECT_EQ(dependencias.find("vorda_qt_renderer"), std::string::npos) << dependencias;
    }
}

// ---- DBSync and the hand-over rows

TEST(HandOver, TheRowsBecomeTheParameterLinesInsideTheHostsTransaction)
{
    PluginHost h;
    // The rows are inserted against their N_VALUE order, LANGUAGE with 2 before SERVER NAME with
    // 1, and the parameter lines are expected in N_VALUE order. The lower-case prefix and the row
    // without a prefix must be left alone.
    h.host.Exec(
        "INSERT INTO \"VORDA.VORDA_SESSION\" (NAME, N_VALUE, C_VALUE) VALUES "
        "('*BDE*LANGUAGE', 2, '2'), ('*BDE*SERVER NAME', 1, 'X'), ('*bde*USER NAME', 0, 'stays'), "
        "('OTHER', 3, 'stays too')");
    // A second connection to the same file sees only committed data, which makes it the witness
    // that DBSync commits nothing.
    const auto outraSessao = host::OpenHostDatabase((h.dir / "host.db").string());
    h.host.Exec("BEGIN");

    ASSERT_TRUE(h.plugin->DBSync(h.host.db())) << host::LastExportFailure();

    EXPECT_EQ(Banco(h).Params.Text(), "SERVER NAME=X\r\nLANGUAGE=2\r\n");
    // The plug-in must work on the host's very connection; one of its own would be outside the
    // open transaction.
    EXPECT_EQ(Banco(h).Handle(), h.host.db());
    EXPECT_EQ(Idioma(h), 2);
    // substr compares with case, whereas SQLite's LIKE ignores it for ASCII letters and would
    // count the '*bde*' row too.
    EXPECT_EQ(LinhasDaSessao(h.host.db(), "substr(NAME, 1, 5) = '*BDE*'"), "0");
    EXPECT_EQ(LinhasDaSessao(h.host.db(), "NAME IN ('*bde*USER NAME', 'OTHER')"), "2");
    // Nothing was committed: the host's transaction is still open, other sessions see the rows.
    EXPECT_EQ(sqlite3_get_autocommit(h.host.db()), 0);
    EXPECT_EQ(LinhasDaSessao(outraSessao.get(), "substr(NAME, 1, 5) = '*BDE*'"), "2");
    // Undoing the host's transaction brings the two rows back, so their deletion was part of it.
    h.host.Exec("ROLLBACK");
    EXPECT_EQ(LinhasDaSessao(h.host.db(), "substr(NAME, 1, 5) = '*BDE*'"), "2");
    h.user.Verify();
}

// The first call consumes the rows. The second then starts from nothing: the parameter lines are
// emptied and the language falls back from 3 to 1 instead of keeping the earlier value.
TEST(HandOver, ASecondDBSyncFindsNoRowsLeft)
{
    PluginHost h;
    h.HandOver({{"SERVER NAME", "X"}, {"LANGUAGE", "3"}});
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    EXPECT_EQ(Idioma(h), 3);
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    EXPECT_TRUE(Banco(h).Params.Empty());
    EXPECT_EQ(Idioma(h), 1);
    EXPECT_EQ(Banco(h).Handle(), h.host.db());
}

// One hand-over and the language it must produce. `nome` becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct CasoIdioma {
    const char* nome;
    std::vector<host::HandOverParameter> linhas;
    int idioma;
};

class Idiomas : public ::testing::TestWithParam<CasoIdioma> {};

// Unusable values fall back to 1 without failing DBSync. A fraction counts as unusable and is not
// cut: \"2.5\" gives 1, not 2.
TEST_P(Idiomas, LanguageIsAWholeNumberOr1)
{
    PluginHost h;
    host::WriteHandOver(h.host.db(), GetParam().linhas);
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    EXPECT_EQ(Idioma(h), GetParam().idioma);
}

INSTANTIATE_TEST_SUITE_P(HandOver, Idiomas,
                         ::testing::Values(CasoIdioma{"Missing", {{"SERVER NAME", "X"}}, 1},
                                           CasoIdioma{"Empty", {{"LANGUAGE", ""}}, 1},
                                           CasoIdioma{"NotANumber", {{"LANGUAGE", "es"}}, 1},
                                           CasoIdioma{"NotWhole", {{"LANGUAGE", "2.5"}}, 1},
                                           CasoIdioma{"English", {{"LANGUAGE", "3"}}, 3}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// ---- The form export and its clock rule

struct CasoRelogio {
    const char* nome;
    // Positive when the local clock is ahead. The rule has to hold in both directions, so the
    // cases come in pairs of opposite sign.
    double diferenca;  // local clock minus the server's, in days
    // True when the form must appear, false when the warning box must appear in its place.
    bool mostra;
};

class RegraDoRelogio : public ::testing::TestWithParam<CasoRelogio> {};

// Runs the modal export once for each distance between the clocks. Either outcome has to be queued
// before ShowForm, which returns only when the form or the box has been dealt with.
TEST_P(RegraDoRelogio, ModalShowsTheFormOnlyWithinTheTolerance)
{
    PluginHost h;
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    // Only the local clock is shifted; the server's stays at noon, so the difference between the
    // two is the case's value.
    PluginHost::Clocks(kServidorPluginRoteirizacao, kServidorPluginRoteirizacao + GetParam().diferenca);
    if (GetParam().mostra) {
        h.user.Do("the route-planning form runs modally", [](ui::Form& form) {
            EXPECT_EQ(form.Name(), kFormularioPluginRoteirizacao);
            EXPECT_EQ(form.Caption(), "Integração Roteirização");
            EXPECT_TRUE(form.InModalLoop());
        });
        // Ends the modal loop. Without a queued close, the export would have no reason to return.
        h.user.CloseForm(kFormularioPluginRoteirizacao);
    } else {
        h.user.ExpectBox(kAvisoRelogio, ui::mrOk);
    }

    // True in both outcomes: a show declined because of the clocks counts as handled, not as a
    // failed export.
    EXPECT_TRUE(h.plugin->ShowForm(true)) << host::LastExportFailure();

    h.user.Verify();
    EXPECT_EQ(ui::TheScreen().FindForm(kFormularioPluginRoteirizacao), nullptr);  // freed in both cases
    if (!GetParam().mostra) {
        ASSERT_EQ(h.user.Boxes().size(), 1u);
        EXPECT_EQ(h.user.Boxes()[0].request.kind, ui::mtWarning);
        EXPECT_EQ(h.user.Boxes()[0].request.buttons, std::vector<ui::ModalResult>{ui::mrOk});
        // The user's log holds one entry, the box. A form shown as well would have added another.
        EXPECT_TRUE(h.user.Log().size() == 1) << "the form was shown";
    }
}

// The tolerance is 0.125 day, or 3 hours, and the limit itself is still accepted. 46000.5 and
// 46000.625 are exact in binary, so the difference is exactly 0.125 and the limit is truly hit.
// The 1e-6 day added beyond it is about 0.09 seconds.
INSTANTIATE_TEST_SUITE_P(FormExport, RegraDoRelogio,
                         ::testing::Values(CasoRelogio{"LocalExactlyAhead", 0.125, true},
                                           CasoRelogio{"LocalExactlyBehind", -0.125, true},
                                           CasoRelogio{"SameTime", 0, true},
                                           CasoRelogio{"LocalALittleMoreAhead", 0.125 + 1e-6, false},
                                           CasoRelogio{"LocalALittleMoreBehind", -0.125 - 1e-6, false}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A modeless show returns with the form still open, so no step is queued for it. The form then
// outlives LibExit and goes only when the library is unloaded.
TEST(FormExport, FlagZeroLeavesTheFormOpenModelesslyUntilTheUnload)
{
    PluginHost h;
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    int leiturasDoServidor = 0;
    // The comma expression counts the reading first and then yields the fixed time, which lets the
    // test tell how often the server is asked.
    db::SetServerClock([&leiturasDoServidor] { return ++leiturasDoServidor, kServidorPluginRoteirizacao; });
    text::SetLocalClock([] { return kServidorPluginRoteirizacao + 3; });  // far apart: modeless shows compare nothing

    EXPECT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();

    // The export reads the server's clock once; the form's start-up once for each of its four dates.
    EXPECT_EQ(leiturasDoServidor, 1 + 4);
    EXPECT_TRUE(h.user.Boxes().empty());
    ui::Form* form = ui::TheScreen().FindForm(kFormularioPluginRoteirizacao);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Showing());
    EXPECT_FALSE(form->InModalLoop());
    EXPECT_TRUE(h.plugin->LibExit());
    // Compares the pointer and not just the name, so a form freed and created again would not
    // pass.
    EXPECT_EQ(ui::TheScreen().FindForm(kFormularioPluginRoteirizacao), form);  // LibExit leaves it to the unload
    // Destroying the plug-in object unloads the library, and that is the step that frees the form.
    h.plugin.reset();
    EXPECT_EQ(ui::TheScreen().FindForm(kFormularioPluginRoteirizacao), nullptr);
}

// ---- LibExit

class Registro : public ui::Component {
public:
    explicit Registro(ui::Component* owner) : ui::Component(owner) {}
    // Names in the order in which the components were freed.
    std::vector<std::string> liberados;
    // Called when a watched component goes away. The name is copied at once, because the component
    // itself is about to disappear.
    void Notification(ui::Component* component, ui::Operation operation) override
    {
        if (operation == ui::Operation::Remove) liberados.push_back(component->Name());
    }
};

// Watches each global through a free notification, so that the order of destruction is recorded
// and not merely the fact that all are gone.
TEST(LibExit, FreesTheGlobalsInTheirOrderAndDropsTheHookOfTheFreedErrorDialog)
{
    PluginHost h;
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    // Looked up now because the search goes through the plug-in's forms, and LibExit frees them.
    // The application object itself remains and is used again below.
    app::Application& aplicacao = h.Application();
    EXPECT_TRUE(aplicacao.HasOnException());
    // The expected order of release: the search dialogs, then the error dialog, and the data
    // module last.
    const std::vector<std::string> ordem{
        "F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report",
        "F_Erro",           "DataModule_Library"};
    // Created without an owner, so that it is neither freed by LibExit nor counted among the
    // application's components, which must come down to 0.
    ui::Owned<Registro> registro(ui::Create<Registro>(nullptr));
    for (const auto& nome : ordem) registro->FreeNotification(&aplicacao.Find<ui::Component>(nome));

    EXPECT_TRUE(h.plugin->LibExit());

    EXPECT_EQ(registro->liberados, ordem);
    EXPECT_EQ(aplicacao.ComponentCount(), 0);
    EXPECT_FALSE(aplicacao.HasOnException());
    // An exception that reaches the application now gets the standard error box, not the freed
    // error dialog.
    h.user.ExpectBox("Falha depois do LibExit.", ui::mrOk);
    // The exception's text has no final period but the expected box has one: the standard handler
    // adds it.
    aplicacao.HandleException(std::make_exception_ptr(std::runtime_error("Falha depois do LibExit")), nullptr);
    h.user.Verify();
}

// The hook set by DBSync leads an exception to F_Erro, which shows a message for the user in place
// of the raw Oracle text: ORA-00001 appears as a duplicate key.
TEST(ExceptionHook, DBSyncSendsTheLibrarysExceptionsToTheErrorDialog)
{
    PluginHost h;
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    h.user.Do("the error dialog shows the host's translation", [](ui::Form& form) {
        EXPECT_EQ(form.Name(), "F_Erro");
        EXPECT_EQ(form.Find<ui::Memo>("Memo1").Lines()[0], "Registro já cadastrado (chave duplicada).");
    });
    // The click dismisses the dialog after the step above has read it. Both are queued before
    // HandleException, which opens the dialog.
    h.user.Click("SpeedButton1");
    h.Application().HandleException(
        std::make_exception_ptr(std::runtime_error("ORA-00001: unique constraint (X) violated")), nullptr);
    h.user.Verify();
}

// ---- Failures of the exports

TEST(Failures, AFailingDBSyncIsShownByTheHostAndTheExportReturns)
{
    PluginHost h;
    // Without the session table, DBSync cannot read its hand-over rows, which makes it fail
    // partway through.
    h.host.Exec("DROP TABLE \"VORDA.VORDA_SESSION\"");
    h.user.ExpectBoxContaining("VORDA_SESSION", ui::mrOk);

    EXPECT_FALSE(h.plugin->DBSync(h.host.db()));

    // The reason must be available to the caller as text as well as in the box, and must name the
    // table.
    EXPECT_NE(host::LastExportFailure().find("VORDA_SESSION"), std::string::npos) << host::LastExportFailure();
    h.user.Verify();
    // The box is the host's own, as its caption shows: the failure is reported to the host and
    // displayed there.
    EXPECT_EQ(h.user.Boxes()[0].request.kind, ui::mtError);
    EXPECT_EQ(h.user.Boxes()[0].request.caption, "vorda-host");
    // The steps done before the failure stay done.
    EXPECT_TRUE(h.Application().HasOnException());
}

// After LibExit the globals are gone, so both exports have to fail in an orderly way: each returns
// false and shows one box, and no half-made form stays on the screen.
TEST(Failures, ExportsAfterLibExitReportAndLeaveNoForm)
{
    PluginHost h;
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    ASSERT_TRUE(h.plugin->LibExit());
    // The wording of the boxes is not the point here, so all are answered alike and only counted
    // at the end.
    h.user.AnswerEveryBox(ui::mrOk);

    EXPECT_FALSE(h.plugin->ShowForm(true));
    EXPECT_EQ(ui::TheScreen().FindForm(kFormularioPluginRoteirizacao), nullptr);
    EXPECT_FALSE(h.plugin->DBSync(h.host.db()));
    EXPECT_NE(host::LastExportFailure().find("DataModule_Library"), std::string::npos) << host::LastExportFailure();
    EXPECT_EQ(h.user.Boxes().size(), 2u);
}

// ---- vorda-host run

class VordaHostRun : public ::testing::Test {
protected:
    // Gives each test a demo database of its own. The passwords go into the environment because
    // the host runs as a child process and inherits them. A failed ASSERT in SetUp keeps the test
    // body from running on a missing database.
    void SetUp() override
    {
        setenv("VORDA_DEMO_PASSWORD", kSenhaDemo, 1);
        setenv("VORDA_ROLE_PASSWORD", kSenhaPapel, 1);
        const auto [codigo, saida] = RunShellCommand(Comando("init-demo '" + Demo() + "'"));
        ASSERT_EQ(codigo, 0) << saida;
    }

    std::string Demo() const { return (dir / "demo.db").string(); }
    // vorda-host with the arguments, its errors written with its output.
    static std::string Comando(const std::string& argumentos)
    {
        // The program's path is quoted for the shell; callers quote their own arguments. Errors
        // join the output, so one string is enough for both the expected messages and the
        // forbidden ones.
        return "'" + (BuildDir() / "host" / "vorda-host").string() + "' " + argumentos + " 2>&1";
    }
    CommandResult Roda(const std::string& script) const
    {
        return RunShellCommand(Comando("run '" + Demo() + "' '" + script + "'"));
    }

    // The statement travels inside double quotes in a shell command, so it may use single quotes
    // but no double ones. Only the text is returned; a failing command shows through its message
    // in it.
    std::string Sql(const std::string& comando) const
    {
        return RunShellCommand(Comando("sql '" + Demo() + "' \"" + comando + "\"")).output;
    }

    // Kept as constants because they serve twice: as the passwords handed to the host and as the
    // text that must be missing from its output.
    static constexpr const char* kSenhaDemo = "senha-demo-do-teste";
    static constexpr const char* kSenhaPapel = "PAPEL0DO0TESTE0COM029LETRAS0";
    TempDir dir;
};

TEST_F(VordaHostRun, PlaysTheExampleOnTheDemoDatabase)
{
    const auto [codigo, saida] = Roda((SourceDir() / "examples" / "roteirizacao-abre.vscript").string());

    EXPECT_EQ(codigo, 0) << saida;
    EXPECT_NE(saida.find("form shown modally: F_IntegracaoPedidosRoteirizacao \"Integração Roteirização\""),
              std::string::npos)
        << saida;
    // Neither the password's value nor the name of the parameter that carries it may be printed.
    EXPECT_EQ(saida.find(kSenhaDemo), std::string::npos) << saida;
    EXPECT_EQ(saida.find("PASSWORD"), std::string::npos) << saida;
    const std::string sobra =
        RunShellCommand(Comando("sql '" + Demo() + "' \"SELECT COUNT(*) N FROM vorda.vorda_session\"")).output;
    EXPECT_NE(sobra.find('0'), std::string::npos) << sobra;
}

// The main job: the demo's company 1 searched, its three lists printed with their totals.
TEST_F(VordaHostRun, TheSearchExamplePrintsEachListsRowsAndTotals)
{
    const auto [codigo, saida] = Roda((SourceDir() / "examples" / "roteirizacao-localizar.vscript").string());
    EXPECT_EQ(codigo, 0) << saida;
    // Each expected line runs to its line break, so the last total is compared whole: \"Volumes
    // 9\" cannot be satisfied by \"Volumes 90\".
    for (const char* linha : {"grid cxGridPendentes: 8 rows; Pedido 8, Peso 602,40, Volumes 255\n",
                              "grid cxGridInconsistentes: 2 rows; Pedido 2, Peso 90,00, Volumes 9\n",
                              "grid cxGridEnviados: 3 rows; Pedido 3, Peso 102,35, Volumes 51\n"})
        EXPECT_NE(saida.find(linha), std::string::npos) << linha << saida;
}

// The main job's whole send: the SEFAZ check of order 5003's customer (the demo's manager is not
// reachable: not consulted, still sent), then every pending order written and marked.
TEST_F(VordaHostRun, TheSendExampleChecksAtSefazThenSendsAndMarksEveryPendingOrder)
{
    const auto [codigo, saida] = Roda((SourceDir() / "examples" / "roteirizacao-gerar.vscript").string());
    EXPECT_EQ(codigo, 0) << saida;
    // The pending list ends with 0 rows and zero totals, since orders leave it once they are sent.
    for (const char* linha :
         {"form shown modally: F_ConsultaClienteSefazMultiSelecao \"Consulta Cliente Sefaz\"\n",
          "grid cxGridConsulta: 1 rows\n", "grid cxGridPendentes: 0 rows; Pedido 0, Peso 0,00, Volumes 0\n"})
        EXPECT_NE(saida.find(linha), std::string::npos) << linha << saida;
    // The command prints a heading, a rule, the value and a row count on separate lines. Searching
    // for the letter between two line breaks therefore finds it as the value and not inside a
    // column name.
    const std::string situacao = Sql("SELECT SITUACAO_SINTEGRA FROM VORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 5003");
    EXPECT_NE(situacao.find("\nN\n"), std::string::npos) << situacao;
    const std::string marca =
        Sql("SELECT SITUACAO_INTEGRACAO FROM VORDA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 5003");
    EXPECT_NE(marca.find("\nE\n"), std::string::npos) << marca;
}

// The route return's example, played from the source folder (its file dialog names a file under
// examples/): two routes imported, the demo's earlier route shown in detail and undone.
TEST_F(VordaHostRun, TheReturnExampleImportsTheRoutesThenUndoesTheEarlierOne)
{
    // The script names its return file by a relative path, so the shell changes to the source
    // folder before starting the host.
    const auto [codigo, saida] = RunShellCommand("cd '" + SourceDir().string() + "' && " +
                                                 Comando("run '" + Demo() + "' examples/roteirizacao-retorno.vscript"));
    EXPECT_EQ(codigo, 0) << saida;
    // The route list shows 2 rows after the import and 1 after the undo; the single row counted in
    // the table below confirms it.
    for (const char* linha : {"\"Arquivo importado com sucesso!\"", "grid cxGridRota: 2 rows\n",
                              "form shown modally: F_RoteirizadosDetalhes \"Pedidos Detalhes\"\n",
                              "\"Processo desfazer rota concluído.\"", "grid cxGridRota: 1 rows\n"})
        EXPECT_NE(saida.find(linha), std::string::npos) << linha << saida;
    const std::string rotas = Sql("SELECT COUNT(*) N FROM VORDA_VEN.RETORNO_ROTEIRIZADOR");
    EXPECT_NE(rotas.find("\n1\n"), std::string::npos) << rotas;
}

// The stored return file through the host's command: the demo's earlier route undone, a Windows-1252
// return with accents imported, then its stored file opened twice; the program that opens it keeps
// a copy of what it was given each time, which is the imported file byte for byte.
TEST_F(VordaHostRun, TheStoredReturnFileOpensAsItsOwnBytesEveryTime)
{
    // Read in binary, because the test compares bytes and no conversion of line ends may come
    // between.
    std::ifstream exemplo(SourceDir() / "examples" / "retorno-pathfind.txt", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(exemplo)), std::istreambuf_iterator<char>());
    const std::string poly = "POLY            ";
    // A replacement of length 0 inserts without removing anything. The bytes E2 and E1 are
    // accented letters in Windows-1252 but are not valid UTF-8 in this position, so any
    // re-encoding on the way would change the file. The letter after each escape must not be a hex
    // digit, or the compiler would read it as part of the escape.
    bytes.replace(bytes.find(poly) + poly.size(), 0, "Goi\xE2nia-An\xE1polis ");
    // The space in the name is deliberate input: the file is expected to be opened under a name
    // with an underscore in its place.
    const auto arquivo = dir / "retorno acentuado.txt";
    std::ofstream(arquivo, std::ios::binary) << bytes;
    const auto script = dir / "visualiza.vscript";
    // Answers, the file to choose and the document's copy are given before the press that needs
    // them, since the dialogs come up while the press is handled. The earlier route is removed
    // first, then the return is imported and opened twice.
    std::ofstream(script) << "show modal\n"
                             "choose cmbEmpresa \" 01 - Vorda Alimentos Ltda\"\n"
                             "tab pgPedidos tabPedidoRoteirizado\n"
                             "answer Yes\nanswer OK\npress btnExcluirRota\n"
                             "answer Yes\nfile \""
                          << arquivo.string()
                          << "\"\nanswer OK\npress B_ProcessarRetorno\n"
                             "document \""
                          << (dir / "copia1.txt").string() << "\"\npress btnVisualizarArq\ndocument \""
                          << (dir / "copia2.txt").string()
                          << "\"\npress btnVisualizarArq\n"
                             "close F_IntegracaoPedidosRoteirizacao\n";
    const auto [codigo, saida] = Roda(script.string());
    ASSERT_EQ(codigo, 0) << saida;
    EXPECT_NE(saida.find("\"Processo desfazer rota concluído.\""), std::string::npos) << saida;
    EXPECT_NE(saida.find("retorno_acentuado.txt\" -> copy kept at"), std::string::npos) << saida;
    // Two copies are compared so that the first opening is shown to leave the stored bytes
    // unchanged for the second.
    for (const char* copia : {"copia1.txt", "copia2.txt"}) {
        std::ifstream lida(dir / copia, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(lida)), std::istreambuf_iterator<char>()), bytes)
            << copia;
    }
}

// The initial loads' example: company 1's product, vehicle and customer files in its export folder.
TEST_F(VordaHostRun, TheInitialLoadExampleWritesTheProductVehicleAndCustomerFiles)
{
    // The folder is only named, not created, so its existence after the run is the plug-in's work.
    const auto pasta = dir / "carga";
    Sql("UPDATE VORDA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + pasta.string() +
        "' WHERE CODIGO_EMPRESA = 1");
    const auto [codigo, saida] = Roda((SourceDir() / "examples" / "roteirizacao-carga-inicial.vscript").string());
    EXPECT_EQ(codigo, 0) << saida;
    for (const char* linha : {"grid cxGridProdutos: 3 rows\n", "grid cxGridVeiculos: 3 rows\n",
                              "\"Deseja gerar a carga inicial dos produtos selecionados?\"",
                              "\"Deseja gerar a carga inicial dos veículos selecionados?\""})
        EXPECT_NE(saida.find(linha), std::string::npos) << linha << saida;
    // The kinds' files with their number of records: the six active products of the active groups,
    // the three active vehicles, a record per customer the search listed.
    std::map<std::string, std::size_t> registros;
    // Iterating over a missing folder throws. With this check the map stays empty instead, and the
    // comparison at the end reports what is missing.
    if (std::filesystem::exists(pasta))
        for (const auto& e : std::filesystem::directory_iterator(pasta)) {
            std::ifstream arquivo(e.path(), std::ios::binary);
            const std::string texto((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
            const std::string nome = e.path().filename().string();
            // The part of the name before the first hyphen is the kind of file and serves as the
            // key. Line breaks are counted as records, which requires each record to end with one.
            registros[nome.substr(0, nome.find('-'))] =
                static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n'));
        }
    const std::string clientes = "grid cxGridClientes: ";
    const auto listados = saida.find(clientes);
    ASSERT_NE(listados, std::string::npos) << saida;
    // stoul stops at the first character that is no digit, so from \"12 rows\" it reads 12. The
    // ASSERT before it guarantees that the position is valid.
    const std::size_t linhasClientes = std::stoul(saida.substr(listados + clientes.size()));
    EXPECT_GT(linhasClientes, 0u);
    // The customer file is measured against the list the run printed, the other two against fixed
    // numbers of the demo data.
    EXPECT_EQ(registros, (std::map<std::string, std::size_t>{
                             {"REMESSA_CLIENTE", linhasClientes}, {"REMESSA_PRODUTO", 6}, {"REMESSA_VEICULO", 3}}));
}

// A message box may carry outside text: here the export folder's name, read from the database, in
// the refusal of a product load that cannot create it. Its control characters reach the terminal
// escaped, as a memo's or a table's do; its accented letters stay, and a lone carriage return
// prints as the line break it is.
TEST_F(VordaHostRun, AMessageBoxsTextReachesTheTerminalEscaped)
{
    // A plain file takes the place of a parent folder, so the path beneath it can never be created
    // and the load must be refused.
    std::ofstream(dir / "arquivo") << "not a folder";
    // The folder's name carries a raw escape character and, through CHAR(13), a lone carriage
    // return, so both have to pass through the database before they reach the box.
    Sql("UPDATE VORDA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + (dir / "arquivo").string() +
        "/sub\x1b[2J' || CHAR(13) || 'fim' WHERE CODIGO_EMPRESA = 1");
    const auto script = dir / "produtos.vscript";
    std::ofstream(script) << "show modal\n"
                             "choose cmbEmpresa \" 01 - Vorda Alimentos Ltda\"\n"
                             "tab pgPrincipal tbCargaInicial\n"
                             "press btnSelecionarTodosProdutos\n"
                             "answer Yes\n"
                             "press btnCargaProdutos\n"
                             "close F_IntegracaoPedidosRoteirizacao\n";
    const auto [codigo, saida] = Roda(script.string());
    EXPECT_EQ(codigo, 0) << saida;
    // The escape character appears as the four visible characters \\x1b, and the carriage return
    // as a line break before \"fim\".
    EXPECT_NE(saida.find("message box: mtError \"OPERAÇÃO NÃO PERMITIDA! A pasta \"" + (dir / "arquivo").string() +
                         "/sub\\x1b[2J\nfim\", o \"Caminho Arquivo Exportação\" da empresa"),
              std::string::npos)
        << saida;
    // No raw escape or carriage return may be left anywhere in the output, not only in the box's
    // line.
    EXPECT_EQ(saida.find('\x1b'), std::string::npos) << saida;
    EXPECT_EQ(saida.find('\r'), std::string::npos) << saida;
}

// The parameters plug-in's example: the list of the demo user's companies, the first one's exchange
// limit changed in its editor and saved.
TEST_F(VordaHostRun, TheParametersExampleEditsAndSavesTheFirstCompany)
{
    const auto [codigo, saida] = Roda((SourceDir() / "examples" / "parametros-altera.vscript").string());
    EXPECT_EQ(codigo, 0) << saida;
    for (const char* linha :
         {"form shown modally: F_ParametrosVenda \"Parâmetros Módulo de Vendas\"\n", "grid cxGridParametros: 7 rows\n",
          "  Empresa | Razão Social\n", "  1       | Vorda Alimentos Ltda\n", "  (7 rows)\n",
          "form shown modally: F_ParametrosVendaDetalhe \"Detalhes Parâmetros Módulo de Vendas\"\n"})
        EXPECT_NE(saida.find(linha), std::string::npos) << linha << saida;
    for (const char* segredo : {kSenhaDemo, kSenhaPapel, "PASSWORD"})
        EXPECT_EQ(saida.find(segredo), std::string::npos) << saida;
    // NVL turns an empty limit into a hyphen, so \"2:-\" shows that company 2 was left untouched
    // while company 1 received 7.
    const std::string limites =
        Sql("SELECT CODIGO_EMPRESA || ':' || NVL(TO_CHAR(PERCENTUAL_LIMITE_TROCA), '-') L FROM vorda_ven.parametros "
            "WHERE CODIGO_EMPRESA IN (1, 2) ORDER BY 1");
    EXPECT_NE(limites.find("1:7"), std::string::npos) << limites;
    EXPECT_NE(limites.find("2:-"), std::string::npos) << limites;
}

// The parameters plug-in's tab example: a setting changed on each tab of the first company's
// editor and on each part of the second half of its tabs, all saved together.
TEST_F(VordaHostRun, TheParametersTabsExampleChangesASettingOnEachTab)
{
    const auto [codigo, saida] = Roda((SourceDir() / "examples" / "parametros-abas.vscript").string());
    EXPECT_EQ(codigo, 0) << saida;
    // Nine settings joined by slashes are compared in one go, in the order of the SELECT, so a
    // value saved to the wrong column breaks the match.
    const std::string linha = Sql(
        "SELECT PERCENTUAL_LIMITE_TROCA || '/' || MODO_ESTOQUE_COMERCIAL || '/' || OBSERVACAO_LOCAL_ENTREGA || '/' || "
        "OBSERVACAO_CTRC || '/' || PESO_MINIMO_EXPEDICAO || '/' || SCANNER_RECEPCAO || '/' || "
        "INCLUIR_NOTA_DEV_REG_ENTRADA || '/' || ROTEIRIZAR_PEDIDOS_FILTRO || '/' || ESPECIE_TITULO_MEIA_NOTA L FROM "
        "vorda_ven.parametros WHERE CODIGO_EMPRESA = 1");
    EXPECT_NE(linha.find("8/1/Entregar na doca 3/Frete conferido na portaria/55/1/1/E/41"), std::string::npos)
        << linha << saida;
    const std::string segundaMetade =
        Sql("SELECT PREFIXO_DOCUMENTO_FUNDEINFRA || '/' || GERA_ESTOQUE_IMPORTACAO_NOTA || '/' || "
            "ALMOXARIFADO_ESTOQUE_NOTA || "
            "'/' || TIPO_MOVIMENTACAO_IMPORTACAO || '/' || INCLUIR_LINHA_DIGITAVEL_DANFE || '/' || "
            "DESCONSIDERA_FRETE_BASE_IPI || '/' || CONSULTAR_SEFAZ_PEDIDO || '/' || BANDEJADO || '/' || "
            "ATIVAR_INTEGRACAO_MULTI_CTE || '/' || ID_INTEGRACAO_API_MULTI_CTE || '/' || MULTICTE_CATEGORIA || '/' || "
            "MULTICTE_CONTA_CONTABIL L FROM vorda_ven.parametros WHERE CODIGO_EMPRESA = 1");
    // Twelve values. The prefix itself contains a slash and ends in a space, \"FDI / \", so the
    // separators proper begin with the one before the first 1.
    EXPECT_NE(segundaMetade.find("FDI / /1/41/43/1/1/1/1/1/41/41/21002"), std::string::npos) << segundaMetade << saida;
}

// Without the role's password the plug-in's own session cannot open: the run says so, fails and
// writes nothing.
TEST_F(VordaHostRun, TheParametersPluginWithoutTheRolePasswordFailsAndWritesNothing)
{
    // Removed only now, after SetUp has created the demo database with it. The SetUp of the next
    // test sets it again.
    unsetenv("VORDA_ROLE_PASSWORD");
    const auto [codigo, saida] = Roda((SourceDir() / "examples" / "parametros-altera.vscript").string());
    EXPECT_EQ(codigo, 1) << saida;
    EXPECT_NE(saida.find("(VORDA_ROLE_PASSWORD).\" caption \"vorda-host\""), std::string::npos) << saida;
    // The failure comes before any window: the output mentions no form, and the table below holds
    // no limit for any company.
    EXPECT_EQ(saida.find("form shown"), std::string::npos) << saida;
    const std::string limites =
        Sql("SELECT COUNT(*) N FROM vorda_ven.parametros WHERE PERCENTUAL_LIMITE_TROCA IS NOT NULL");
    EXPECT_NE(limites.find('0'), std::string::npos) << limites;
}

TEST_F(VordaHostRun, AScriptThatCannotPlayFailsNamingWhy)
{
    const auto script = dir / "errado.vscript";
    // The form does open, but the second line names a control that does not exist. The exit code
    // must be 1 and the message must repeat the name, so that the script's author can find the
    // line.
    std::ofstream(script) << "show modal\npress B_QueNaoExiste\n";
    const auto [codigo, saida] = Roda(script.string());
    EXPECT_EQ(codigo, 1) << saida;
    EXPECT_NE(saida.find("B_QueNaoExiste"), std::string::npos) << saida;
}

TEST_F(VordaHostRun, AFolderIsNoScript)
{
    // Passes the temporary folder where a script file is expected; the host must report that it
    // cannot read it and not play an empty script.
    const auto [codigo, saida] = Roda(dir.path().string());
    EXPECT_EQ(codigo, 1) << saida;
    EXPECT_NE(saida.find("cannot read the script"), std::string::npos) << saida;
}

TEST_F(VordaHostRun, APlugInThatCannotLoadLeavesNoHandOverRows)
{
    const auto script = dir / "abre.vscript";
    std::ofstream(script) << "show modal\n";
    // The variable is set for this one command only and points to a folder that holds no plug-in,
    // so loading fails.
    const auto [codigo, saida] = RunShellCommand("VORDA_PLUGIN_DIR='" + dir.path().string() + "' " +
                                                 Comando("run '" + Demo() + "' '" + script.string() + "'"));
    EXPECT_EQ(codigo, 1) << saida;
    EXPECT_NE(saida.find("PluginRoteirizacao.so"), std::string::npos) << saida;
    const std::string sobra =
        RunShellCommand(Comando("sql '" + Demo() + "' \"SELECT COUNT(*) N FROM vorda.vorda_session\"")).output;
    // The whole output is compared: heading, rule, the value 0 and the row count. Rows left behind
    // would still be there for the next session to take over.
    EXPECT_EQ(sobra, "N\n-\n0\n(1 row)\n");
}

// With a modeless show the export returns at once, so the script's remaining steps are played by
// the host afterwards and not inside a modal loop.
TEST_F(VordaHostRun, AModelessFormIsDrivenAfterTheExportReturns)
{
    const auto script = dir / "relogio.vscript";
    // A modeless show followed by a close of the form through its close box.
    std::ofstream(script) << "# comment\nshow modeless\nclose F_IntegracaoPedidosRoteirizacao\n";
    const auto [codigo, saida] = Roda(script.string());
    EXPECT_EQ(codigo, 0) << saida;
    EXPECT_NE(saida.find("form shown modelessly: F_IntegracaoPedidosRoteirizacao"), std::string::npos) << saida;
    // The log line proves that the close was carried out on the open form, and that the run did
    // not simply end after the show.
    EXPECT_NE(saida.find("action: close the form F_IntegracaoPedidosRoteirizacao"), std::string::npos) << saida;
}

}  // namespace
}  // namespace vorda::test
