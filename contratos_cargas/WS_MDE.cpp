/*
 * Registers the RPC-style interface ISDM, then the NFeStruct contract and its array type, and
 * defines the class description that NFeStruct builds on first use from its property table.
 */
#include "contratos_cargas/WS_MDE.h"

#include "contratos_cargas/Modulos.h"

namespace vorda::contratos_cargas {
namespace {

constexpr std::string_view kTiposNamespace = "urn:U_SDM";
soap::UnitInitCounter wsMdeInit;

}  // namespace

VORDA_SOAP_CLASS_DEFINED(NFeStruct)
const soap::ClassInfo& NFeStruct::StaticClass()
{
    using Self = NFeStruct;
    static const auto info = soap::Describe<Self>({VORDA_SOAP_ROWS(CONTRATO_NFeStruct)});
    return info;
}

// RPC style: no invoke option, no operation or parameter registration.
void WS_MDEInitialization()
{
    wsMdeInit.Initialize([] {
        // The interface lives in urn:U_SDM-ISDM but its types in urn:U_SDM, so the two literals
        // can't be merged.
        RegistraInterface(
            {soap::InterfaceOf<ISDM>(), "urn:U_SDM-ISDM", "utf-8", "urn:U_SDM-ISDM#%operationName%", false}, {});
        auto r = soap::RemClassRegistry().ForUnit("WS_MDE");
        r.RegisterXSClass<NFeStruct>(kTiposNamespace, "NFeStruct");
        r.RegisterXSInfo<NFeStructArray>(kTiposNamespace, "NFeStructArray");
    });
}

void WS_MDEFinalization()
{
    wsMdeInit.Finalize();
}

}  // namespace vorda::contratos_cargas
