/*
 * Describes one document-style service interface and its two text result types to the SOAP
 * runtime, through a counter that the finalization also goes through.
 */
#include "contratos_cargas/InvoiceCareServices1.h"

#include "contratos_cargas/Modulos.h"

namespace vorda::contratos_cargas {
namespace {

soap::UnitInitCounter invoiceCareServicesInit;

}  // namespace

// Document style, but no operation or parameter registration: the runtime's defaults hold.
void InvoiceCareServicesInitialization()
{
    invoiceCareServicesInit.Initialize([] {
        // The action has no interface name before the operation, unlike what AcaoPadrao builds.
        const std::string acao = std::string(ServiceNamespace) + "%operationName%";
        // With an empty operation list, RegistraInterface never enters its loop.
        RegistraInterface({soap::InterfaceOf<InvoiceCareServicesSoap>(), ServiceNamespace, "utf-8", acao, true}, {});
        auto r = soap::RemClassRegistry().ForUnit("InvoiceCareServices1");
        r.RegisterXSInfo<ObterDadosNFeResult>(ServiceNamespace, "ObterDadosNFeResult");
        r.RegisterXSInfo<ObterListagemNFeResult>(ServiceNamespace, "ObterListagemNFeResult");
    });
}

void InvoiceCareServicesFinalization()
{
    invoiceCareServicesInit.Finalize();
}

}  // namespace vorda::contratos_cargas
