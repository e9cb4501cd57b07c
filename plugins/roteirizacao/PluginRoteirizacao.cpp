#include "plugins/roteirizacao/PluginRoteirizacao.h"

#include <stdexcept>
#include <string>

#include "contratos_cargas/Modulos.h"
#include "frame_comum/MostraFormularioPlugin.h"
#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/C_PesquisaGlobal.h"
#include "frame_roteirizacao/C_PesquisaGlobal2.h"
#include "frame_roteirizacao/C_PesquisaGlobal5.h"
#include "frame_roteirizacao/C_PesquisaGlobal5Report.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "frame_roteirizacao/SincronizacaoHost.h"
#include "frame_roteirizacao/UDeDadosParaJSON.h"
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "frame_roteirizacao/U_Erro.h"
#include "frame_roteirizacao/WS_CEP.h"
#include "monitoramento/ApisulLogProd.h"
#include "monitoramento/WSIntegracaoRavex.h"
#include "monitoramento/WSIntegracaoSafeTrace.h"
#include "monitoramento/WS_PamCard.h"
#include "platform/app/HostProtocol.h"
#include "platform/text/FormatSettings.h"
#include "roteirizacao/U_IntegracaoPedidosRoteirizacao.h"
#include "roteirizacao/U_RoterizacaoVisilogWS.h"

namespace vorda::frame_roteirizacao {

void IniciaBiblioteca()
{
    // The grid components of this platform need no start-up inside a loadable library.
    Application().CreateForm(F_PesquisaGlobal);
    Application().CreateForm(F_PesquisaGlobal2);
    Application().CreateForm(F_PesquisaGlobal5);
    Application().CreateForm(F_PesquisaGlobal5Report);
    Application().CreateForm(F_Erro);
    Application().CreateForm(DataModule_Library);
    text::CurrentFormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

namespace {

void MostraIntegracaoPedidos(bool modal)
{
    // One route-planning form at a time: the writers, the SEFAZ check and the imports reach the
    // form through its global, so a second one would leave them working on the other window's
    // company and lists. While a form is shown, the export brings it forward instead; one that
    // the user closed (a modeless form only hides) gives way to a new one.
    if (auto* aberto = roteirizacao::F_IntegracaoPedidosRoteirizacao) {
        if (aberto->Showing()) {
            aberto->Show();
            return;
        }
        ui::FreeAndNil(roteirizacao::F_IntegracaoPedidosRoteirizacao);
    }
    Application().CreateForm(roteirizacao::F_IntegracaoPedidosRoteirizacao);
    frame_comum::MostraFormularioPlugin(roteirizacao::F_IntegracaoPedidosRoteirizacao, modal, DataServidor);
}

void FinalizaBiblioteca()
{
    Application().FreeInOrder(F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report, F_Erro,
                              DataModule_Library);
    // The grid components of this platform need no shut-down before the unload.
}

// The library's load and unload: the units' initialisations in unit order, then the start block;
// at the unload what LibExit left (a form open modelessly) goes first, then the units'
// finalisations in the reverse order.
class CargaDaBiblioteca {
public:
    CargaDaBiblioteca()
    {
        app::RunExport(
            "IniciaBiblioteca",
            [] {
                WS_CEPInitialization();
                roteirizacao::U_RoterizacaoVisilogWSInitialization();
                monitoramento::ApisulLogProd::ApisulLogProdInitialization();
                monitoramento::WSIntegracaoRavex::WSIntegracaoRavexInitialization();
                monitoramento::WSIntegracaoSafeTrace::WSIntegracaoSafeTraceInitialization();
                monitoramento::WS_PamCard::WS_PamCardInitialization();
                contratos_cargas::WSCargasInitialization();
                contratos_cargas::WSNFeInitialization();
                contratos_cargas::WSCTeInitialization();
                contratos_cargas::WSMDFeInitialization();
                CriaListasCampos();
                contratos_cargas::InvoiceCareServicesInitialization();
                contratos_cargas::WS_MDEInitialization();
                contratos_cargas::U_AverbacaoSeguroATMInitialization();
                IniciaBiblioteca();
            },
            Application());
    }
    ~CargaDaBiblioteca()
    {
        Application().DestroyComponents();
        NomeFormularioAtual.clear();
        contratos_cargas::U_AverbacaoSeguroATMFinalization();
        contratos_cargas::WS_MDEFinalization();
        contratos_cargas::InvoiceCareServicesFinalization();
        LiberaListasCampos();
        contratos_cargas::WSMDFeFinalization();
        contratos_cargas::WSCTeFinalization();
        contratos_cargas::WSNFeFinalization();
        contratos_cargas::WSCargasFinalization();
        monitoramento::WS_PamCard::WS_PamCardFinalization();
        monitoramento::WSIntegracaoSafeTrace::WSIntegracaoSafeTraceFinalization();
        monitoramento::WSIntegracaoRavex::WSIntegracaoRavexFinalization();
        monitoramento::ApisulLogProd::ApisulLogProdFinalization();
        roteirizacao::U_RoterizacaoVisilogWSFinalization();
        WS_CEPFinalization();
    }
    CargaDaBiblioteca(const CargaDaBiblioteca&) = delete;
    CargaDaBiblioteca& operator=(const CargaDaBiblioteca&) = delete;
};

const CargaDaBiblioteca kCarga;

}  // namespace
}  // namespace vorda::frame_roteirizacao

using namespace vorda::frame_roteirizacao;

extern "C" {

__attribute__((visibility("default"))) void DBSync(void*, void* handle, void*)
{
    vorda::app::RunExport(
        "DBSync", [handle] { SincronizaComHost(static_cast<sqlite3*>(handle)); }, Application());
}

__attribute__((visibility("default"))) void Ex_F_IntegracaoPedidosRoteirizacao(void*, unsigned char flag)
{
    vorda::app::RunExport(
        "Ex_F_IntegracaoPedidosRoteirizacao", [flag] { MostraIntegracaoPedidos(flag != 0); }, Application());
}

__attribute__((visibility("default"))) void LibExit()
{
    vorda::app::RunExport(
        "LibExit", [] { FinalizaBiblioteca(); }, Application());
}

}  // extern "C"
