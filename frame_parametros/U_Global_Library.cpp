/*
 * Holds the library's two database connections and prepares them for use. Loading the form
 * installs the field type mapping on DBXConnection and forbids both connections to create a
 * missing database; the after-connect handler then prepares the session for its company.
 * SQLconectionThreads receives its parameters just before it connects, either copied from
 * DBXConnection or built for the point-of-sale account, as FePDVOFFLine decides.
 * ConexaoDaBiblioteca hands the main connection to other code, while SaveLog writes text files and
 * needs neither connection.
 */
#include "frame_parametros/U_Global_Library.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "frame_comum/RotinasComuns.h"
#include "frame_parametros/Formularios.h"
#include "platform/app/Settings.h"
#include "platform/text/CodePage.h"
#include "platform/text/DateTime.h"

namespace vorda::frame_parametros {

TGlobal_Library* Global_Library = nullptr;

namespace {

// One rule of the connection's type mapping: a decimal column within these bounds of precision
// and scale becomes a field of that type.
struct RegraDeTipo {
    // Both ends of each range are inclusive.
    int precisaoMinima, precisaoMaxima;
    int escalaMinima, escalaMaxima;
    db::FieldType tipo;
};

// The ranges do not overlap, so the order of the rules does not matter. Precision 10 with scale 2
// gives Float, precision 4 with scale 0 gives SmallInt, and precision 12 with scale 0 fits no rule
// and ends as Unknown.
constexpr RegraDeTipo kRegrasDecimais[] = {
    {0, 38, 1, 38, db::FieldType::Float},   // formatted decimals
    {0, 2, 0, 0, db::FieldType::ShortInt},  // whole decimals by their precision
    {3, 4, 0, 0, db::FieldType::SmallInt},
    {5, 8, 0, 0, db::FieldType::Integer},
};

bool Decimal(const std::string& nome)
{
    // The comparison is exact and case-sensitive, so the name must arrive in upper case and
    // without a precision in parentheses.
    return nome == "NUMBER" || nome == "NUMERIC" || nome == "DECIMAL";
}

bool DataHora(const std::string& nome)
{
    return nome == "DATE" || nome == "TIMESTAMP" || nome == "DATETIME";
}

// The point-of-sale account's password: a setting of the installation, never in the code.
std::string SenhaPontoDeVenda()
{
    return app::SettingValue("VORDA_PDV_PASSWORD");
}

std::filesystem::path PastaDoPrograma()
{
    // On Linux this link names the running executable, not the library, which is why the log
    // folder lands beside the host program. It throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string LinhaDoLog(const std::string& mensagem)
{
    // These marker messages go out without a timestamp. The match is case-sensitive and works
    // anywhere in the text, even inside a longer word.
    if (mensagem.find("INICIO") != std::string::npos || mensagem.find("FIM") != std::string::npos) return mensagem;
    return text::FormatDateTime("dd/mm/yyyy hh:nn:ss", text::Now()) + " - " + mensagem;
}

}  // namespace

db::FieldType TipoDoCampoOracle(const db::DeclaredType& declarado)
{
    if (DataHora(declarado.name)) return db::FieldType::DateTime;
    if (!Decimal(declarado.name) || declarado.precision < 0) return db::FieldType::Unknown;
    // A negative scale counts as 0, so precision 5 with scale -2 becomes Integer.
    const int escala = declarado.scale < 0 ? 0 : declarado.scale;
    for (const RegraDeTipo& regra : kRegrasDecimais)
        if (declarado.precision >= regra.precisaoMinima && declarado.precision <= regra.precisaoMaxima &&
            escala >= regra.escalaMinima && escala <= regra.escalaMaxima)
            return regra.tipo;
    return db::FieldType::Unknown;
}

db::Database& ConexaoDaBiblioteca()
{
    if (!Global_Library) throw std::logic_error("Global_Library does not exist");
    return *Global_Library->DBXConnection;
}

void TGlobal_Library::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("U_Global_Library.form"));
    p.Handler("FormCreate", &TGlobal_Library::FormCreate);
    p.Handler("DBXConnectionAfterConnect", &TGlobal_Library::DBXConnectionAfterConnect);
    p.Field("DBXConnection", &TGlobal_Library::DBXConnection);
    p.Field("SQLconectionThreads", &TGlobal_Library::SQLconectionThreads);
}

void TGlobal_Library::Loaded()
{
    ui::Form::Loaded();
    DBXConnection->TypeMap = TipoDoCampoOracle;
    // The host's database exists; a server name that names no database must fail, not create one.
    DBXConnection->Options.createIfMissing = false;
    SQLconectionThreads->Options.createIfMissing = false;
    // Publish does not register this handler, so this assignment is what attaches it. The lambda
    // holds this form's pointer, so the connection must not open through it once the form is gone.
    SQLconectionThreads->BeforeConnect = [this](db::Database& conexao) { SQLconectionThreadsBeforeConnect(conexao); };
}

void TGlobal_Library::FormCreate(ui::Component*)
{
    // Leaves the second connection closed, whatever state the form was loaded with.
    SQLconectionThreads->Close();
}

void TGlobal_Library::DBXConnectionAfterConnect(db::Database& Sender)
{
    if (FePDVOFFLine) return;
    // The company is read from the connection's own parameters, so DEFAULT COMPANY has to be set
    // before Open, as SincronizaConexao does.
    frame_comum::PreparaSessao(Sender, frame_comum::EmpresaPadrao(Sender.Params, 0));
}

void TGlobal_Library::SQLconectionThreadsBeforeConnect(db::Database& Sender)
{
    if (FePDVOFFLine) {
        Sender.Params.SetValue("DriverName", "Oracle (Core Lab)");
        Sender.Params.SetValue("ConnectionName", "Oracle (Core Lab)");
        Sender.Params.SetValue("LibraryName", "dbexpoda.dll");
        Sender.Params.SetValue("GetDriverFunc", "getSQLDriverORA");
        // Only the database and the company come from the main connection here; the account is a
        // different one, so the list is not copied whole.
        Sender.Params.SetValue("DATABASE", DBXConnection->Params.Values("DATABASE"));
        Sender.Params.SetValue("USER_NAME", "VORDA$PDV");
        Sender.Params.SetValue("PASSWORD", SenhaPontoDeVenda());
        Sender.Params.SetValue("DEFAULT COMPANY", DBXConnection->Params.Values("DEFAULT COMPANY"));
    } else {
        Sender.Params.Assign(DBXConnection->Params);
    }
    // Set after both branches, because Assign replaces the whole list and would discard an earlier
    // value.
    Sender.Params.SetValue("EnableBCD", "False");
}

void TGlobal_Library::SQLconectionThreadsAfterConnect(db::Database& Sender)
{
    DBXConnectionAfterConnect(Sender);
}

void TGlobal_Library::SetEmpresa(double codigo_empresa)
{
    frame_comum::SelecionaEmpresa(*DBXConnection, codigo_empresa);
}

void TGlobal_Library::SaveLog(const std::string& Mensagem, const std::string& Nome)
{
    const std::filesystem::path pasta = PastaDoPrograma() / "LogPDV";
    std::error_code erro;
    // The error code keeps a failed creation from throwing. The directory test then decides:
    // without a folder the message is dropped silently, whereas a file that cannot be opened or
    // written raises an error.
    std::filesystem::create_directories(pasta, erro);
    if (!std::filesystem::is_directory(pasta)) return;
    // An empty Nome gives "Notificacoes_" followed by two digits each for year, month and day, so
    // a new day starts a new file.
    const std::filesystem::path arquivo = pasta / ((Nome.empty() ? std::string("Notificacoes_") : Nome) +
                                                   text::FormatDateTime("yymmdd", text::Now()) + ".txt");
    std::ofstream log(arquivo, std::ios::app | std::ios::binary);
    if (!log) throw std::system_error(errno, std::generic_category(), "SaveLog: " + arquivo.string());
    log << text::Utf8ToCp1252(LinhaDoLog(Mensagem)) << "\r\n";
    // A closing message gets an extra blank line, which separates its block from the next; one
    // that also contains INICIO does not.
    if (Mensagem.find("INICIO") == std::string::npos && Mensagem.find("FIM") != std::string::npos) log << "\r\n";
    // Flushing now brings a write failure, such as a full disk, to the test below; left to the
    // destructor, it would go unreported.
    log.flush();
    if (!log) throw std::system_error(errno, std::generic_category(), "SaveLog: " + arquivo.string());
}

}  // namespace vorda::frame_parametros
