#include "contratos_cargas/WS_MDE.h"

#include "contratos_cargas/Modulos.h"

namespace vorda::contratos_cargas {
namespace {

constexpr std::string_view kTiposNamespace = "urn:U_SDM";
soap::UnitInitCounter initCounter;

}  // namespace

VORDA_SOAP_CLASS_DEFINED(NFeStruct)
const soap::ClassInfo& NFeStruct::StaticClass()
{
    static const auto info = soap::Describe<NFeStruct>({
        VORDA_SOAP_PROP(NFeStruct, chave),
        VORDA_SOAP_PROP(NFeStruct, situacao),
        VORDA_SOAP_PROP(NFeStruct, serie),
        VORDA_SOAP_PROP(NFeStruct, dtautorizacao),
        VORDA_SOAP_PROP(NFeStruct, dtemissao),
        VORDA_SOAP_PROP(NFeStruct, dtcancelamento),
        VORDA_SOAP_PROP(NFeStruct, docdestinatario),
        VORDA_SOAP_PROP(NFeStruct, nomedestinatario),
        VORDA_SOAP_PROP(NFeStruct, cnpj),
        VORDA_SOAP_PROP(NFeStruct, nnf),
        VORDA_SOAP_PROP(NFeStruct, codnf),
        VORDA_SOAP_PROP(NFeStruct, xmldestinatario),
        VORDA_SOAP_PROP(NFeStruct, eventos),
        VORDA_SOAP_PROP(NFeStruct, email),
    });
    return info;
}

// RPC style: no invoke option, no operation or parameter registration.
void WS_MDEInitialization()
{
    initCounter.Initialize([] {
        RegistraInterface(
            {soap::InterfaceOf<ISDM>(), "urn:U_SDM-ISDM", "utf-8", "urn:U_SDM-ISDM#%operationName%", false}, {});
        auto r = soap::RemClassRegistry().ForUnit("WS_MDE");
        r.RegisterXSClass<NFeStruct>(kTiposNamespace, "NFeStruct");
        r.RegisterXSInfo<NFeStructArray>(kTiposNamespace, "NFeStructArray");
    });
}

void WS_MDEFinalization()
{
    initCounter.Finalize();
}

}  // namespace vorda::contratos_cargas
