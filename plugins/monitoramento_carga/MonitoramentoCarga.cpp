/*
 * Runs the trip-monitoring window for a host that loads this code as a library. Loading builds a
 * static object that prepares what the window needs, before the host can call an export. DBSync
 * then attaches the host's session, so it must precede the window export. Each entry point passes
 * its work as a lambda to RunExport, along with the shared application object.
 */
#include "plugins/monitoramento_carga/MonitoramentoCarga.h"

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/SincronizacaoHost.h"
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "frame_roteirizacao/U_Erro.h"
#include "monitoramento/ApisulLogProd.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/app/HostProtocol.h"
#include "platform/text/FormatSettings.h"

namespace vorda::frame_roteirizacao {
namespace {

// The library's load and unload: the SMP contract that ApisulLog's actions call, then the error
// dialog and the data module; at the unload the same in the reverse order.
class CargaDaBiblioteca {
public:
    CargaDaBiblioteca()
    {
        app::RunExport(
            "IniciaBiblioteca",
            [] {
                monitoramento::ApisulLogProd::ApisulLogProdInitialization();
                Application().CreateForm(F_Erro);
                Application().CreateForm(DataModule_Library);
                // Comes last, so an exception in an earlier step leaves the date format as it was.
                text::CurrentFormatSettings().ShortDateFormat = "dd/mm/yyyy";
            },
            Application());
    }
    ~CargaDaBiblioteca()
    {
        // Components go first, while the SMP contract is still initialised; this also covers a
        // host that never called LibExit.
        Application().DestroyComponents();
        monitoramento::ApisulLogProd::ApisulLogProdFinalization();
    }
    CargaDaBiblioteca(const CargaDaBiblioteca&) = delete;
    CargaDaBiblioteca& operator=(const CargaDaBiblioteca&) = delete;
};

// Its constructor runs at the library's load and its destructor at the unload.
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

__attribute__((visibility("default"))) void Ex_F_IntegracaoMonitoramentoViagens(void*, int empresa, double romaneio)
{
    vorda::app::RunExport(
        "Ex_F_IntegracaoMonitoramentoViagens",
        [empresa, romaneio] { vorda::monitoramento::MonitoraCarga(&Application(), empresa, romaneio); }, Application());
}

__attribute__((visibility("default"))) void LibExit()
{
    // Frees the dialog before the data module, the reverse of their creation.
    vorda::app::RunExport(
        "LibExit", [] { Application().FreeInOrder(F_Erro, DataModule_Library); }, Application());
}

}  // extern "C"
