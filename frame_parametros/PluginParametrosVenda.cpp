// The parameters plug-in's side of the host protocol: the start block run at load and the four
// exports. Nothing but the exports is visible outside the library, and no exception crosses them:
// a failure is handed to the host as its protocol documents.
#include <string>

#include "frame_comum/MostraFormularioPlugin.h"
#include "frame_comum/RotinasComuns.h"
#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/C_PesquisaGlobal7.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/FronteiraHost.h"
#include "frame_parametros/RotinasHostXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "platform/text/CodePage.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Strings.h"

namespace vorda::frame_parametros {
namespace {

void IniciaBiblioteca()
{
    Application().CreateForm(Global_Library);
    Application().CreateForm(F_PesquisaGlobal7);
    Application().CreateForm(F_PesquisaGlobalXE);
    text::CurrentFormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

// The library's start block, run when the host loads the library (after the other units).
const bool kIniciada = FronteiraHost("IniciaBiblioteca", [] { IniciaBiblioteca(); });

// The host's connection text: 8-bit NAME=value lines, in the workstation's code page.
text::Strings ParametrosDoHost(const char* texto)
{
    text::Strings lista;
    lista.SetText(text::Cp1252ToUtf8(texto ? texto : ""));
    return lista;
}

void SincronizaConexao(const char* texto)
{
    const text::Strings host = ParametrosDoHost(texto);
    db::Database& conexao = ConexaoDaBiblioteca();
    conexao.Close();
    conexao.Params.SetValue("Database", host.Values("SERVER NAME"));
    conexao.Params.SetValue("User_Name", host.Values("USER NAME"));
    conexao.Params.SetValue("Password", host.Values("PASSWORD"));
    conexao.Params.SetValue("DEFAULT COMPANY", host.Values("DEFAULT COMPANY"));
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
}

}  // namespace
}  // namespace vorda::frame_parametros

using namespace vorda::frame_parametros;

extern "C" {

__attribute__((visibility("default"))) void DBSyncXE(void*, void*, const char* texto)
{
    FronteiraHost("DBSyncXE", [texto] { SincronizaConexao(texto); });
}

__attribute__((visibility("default"))) void SetEmpresa(double codigo)
{
    FronteiraHost("SetEmpresa", [codigo] { vorda::frame_comum::SelecionaEmpresa(ConexaoDaBiblioteca(), codigo); });
}

__attribute__((visibility("default"))) void Ex_F_ParametrosVenda(void*, unsigned char modal)
{
    FronteiraHost("Ex_F_ParametrosVenda", [modal] { MostraParametrosVenda(modal != 0); });
}

__attribute__((visibility("default"))) void LibExit()
{
    FronteiraHost("LibExit", [] { FinalizaBiblioteca(); });
}

}  // extern "C"
