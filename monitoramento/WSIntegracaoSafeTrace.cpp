/*
 * Registers the LeitorCarnesWS interface with the shared SOAP registry, as a document-style
 * service with UTF-8 encoding and an empty default action, under a namespace taken from a setting.
 */
#include "monitoramento/WSIntegracaoSafeTrace.h"

#include "platform/app/Settings.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/UnitInitCounter.h"

namespace vorda::monitoramento::WSIntegracaoSafeTrace {
namespace {

soap::UnitInitCounter initCounter;

}  // namespace

std::string NamespaceServico()
{
    return app::SettingIfSet("VORDA_SAFETRACE_NAMESPACE").value_or(std::string(kNamespaceNaoConfigurado));
}

void WSIntegracaoSafeTraceInitialization()
{
    initCounter.Initialize([] {
        auto& invokables = soap::InvRegistry();
        // The interface entry comes first; the two calls after it address the same interface by
        // its typeid.
        invokables.RegisterInterface(soap::InterfaceOf<LeitorCarnesWS>(), NamespaceServico(), "UTF-8");
        invokables.RegisterDefaultSOAPAction(typeid(LeitorCarnesWS), "");
        invokables.RegisterInvokeOptions(typeid(LeitorCarnesWS), soap::ioDocument);
    });
}

void WSIntegracaoSafeTraceFinalization()
{
    initCounter.Finalize();
}

}  // namespace vorda::monitoramento::WSIntegracaoSafeTrace
