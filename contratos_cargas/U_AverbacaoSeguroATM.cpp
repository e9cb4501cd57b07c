#include "contratos_cargas/U_AverbacaoSeguroATM.h"

#include "contratos_cargas/Modulos.h"
#include "contratos_cargas/RegistroContratos.h"

namespace vorda::contratos_cargas {
namespace {

soap::UnitInitCounter averbacaoSeguroInit;

}  // namespace

// RPC style in ISO-8859-1; no operation, parameter or type registration.
void U_AverbacaoSeguroATMInitialization()
{
    averbacaoSeguroInit.Initialize([] {
        RegistraInterface({soap::InterfaceOf<ATMWebSvrPortType>(), "urn:ATMWebSvr", "ISO-8859-1",
                           "urn:ATMWebSvr#%operationName%", false},
                          {});
    });
}

void U_AverbacaoSeguroATMFinalization()
{
    averbacaoSeguroInit.Finalize();
}

}  // namespace vorda::contratos_cargas
