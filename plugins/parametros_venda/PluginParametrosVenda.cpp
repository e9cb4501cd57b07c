#include "plugins/parametros_venda/PluginParametrosVenda.h"

#include <string>

#include "frame_comum/MostraFormularioPlugin.h"
#include "frame_comum/RotinasComuns.h"
#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/C_PesquisaGlobal7.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "platform/app/HostProtocol.h"
#include "platform/app/Settings.h"
#include "platform/text/CodePage.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Strings.h"

namespace vorda::frame_parametros {

void IniciaBiblioteca()
{
    // The grid components of this platform need no start-up inside a loadable library.
    Application().CreateForm(Global_Library);
    Application().CreateForm(F_PesquisaGlobal7);
    Application().CreateForm(F_PesquisaGlobalXE);
    text::CurrentFormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

namespace {

// The host's connection text: 8-bit NAME=value lines in the workstation's code page.
text::Strings ParametrosDoHost(const char* texto)
{
    text::Strings lista;
    lista.SetText(text::Cp1252ToUtf8(texto ? texto : ""));
    return lista;
}

void SincronizaConexao(const char* texto)
{
    // The library has no window of its own to create: the application object needs none. It
    // installs no exception hook either: the application's standard error box shows failures.
    const text::Strings host = ParametrosDoHost(texto);
    db::Database& conexao = ConexaoDaBiblioteca();
    conexao.Close();
    conexao.Params.SetValue("Database", host.Values("SERVER NAME"));
    conexao.Params.SetValue("User_Name", host.Values("USER NAME"));
    conexao.Params.SetValue("Password", host.Values("PASSWORD"));
    conexao.Params.SetValue("DEFAULT COMPANY", host.Values("DEFAULT COMPANY"));
    // A role password the host was given for this load: this library's sessions use it, those
    // opened now and any opened later from these parameters.
    conexao.Params.SetValue(app::kRolePasswordParameter, host.Values(app::kRolePasswordParameter));
    conexao.Open();
}

void MostraParametrosVenda(bool modal)
{
    Application().CreateForm(parametros_venda::F_ParametrosVenda);
    frame_comum::MostraFormularioPlugin(parametros_venda::F_ParametrosVenda, modal, DataServidor);
}

void FinalizaBiblioteca()
{
    Application().FreeInOrder(F_PesquisaGlobalXE, F_PesquisaGlobal7, Global_Library);
    // The grid components of this platform need no shut-down before the unload.
}

// The library's load and unload: the start block after the units' initialisations; at the unload
// what LibExit left (a form open modelessly) goes first.
class CargaDaBiblioteca {
public:
    CargaDaBiblioteca()
    {
        app::RunExport(
            "IniciaBiblioteca", [] { IniciaBiblioteca(); }, Application());
    }
    ~CargaDaBiblioteca() { Application().DestroyComponents(); }
    CargaDaBiblioteca(const CargaDaBiblioteca&) = delete;
    CargaDaBiblioteca& operator=(const CargaDaBiblioteca&) = delete;
};

const CargaDaBiblioteca kCarga;

}  // namespace
}  // namespace vorda::frame_parametros

using namespace vorda::frame_parametros;

extern "C" {

__attribute__((visibility("default"))) void DBSyncXE(void*, void*, const char* texto)
{
    vorda::app::RunExport(
        "DBSyncXE", [texto] { SincronizaConexao(texto); }, Application());
}

__attribute__((visibility("default"))) void SetEmpresa(double codigo)
{
    vorda::app::RunExport(
        "SetEmpresa", [codigo] { vorda::frame_comum::SelecionaEmpresa(ConexaoDaBiblioteca(), codigo); }, Application());
}

__attribute__((visibility("default"))) void Ex_F_ParametrosVenda(void*, unsigned char flag)
{
    vorda::app::RunExport(
        "Ex_F_ParametrosVenda", [flag] { MostraParametrosVenda(flag != 0); }, Application());
}

__attribute__((visibility("default"))) void LibExit()
{
    vorda::app::RunExport(
        "LibExit", [] { FinalizaBiblioteca(); }, Application());
}

}  // extern "C"
