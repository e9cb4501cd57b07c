// The contract modules of the routing plug-in with nothing to register: linked into the twin
// library that the load benchmark compares with the real one.
#include "contratos_cargas/Modulos.h"

namespace vorda::contratos_cargas {

void WSCargasInitialization() {}
void WSCargasFinalization() {}
void WSNFeInitialization() {}
void WSNFeFinalization() {}
void WSCTeInitialization() {}
void WSCTeFinalization() {}
void WSMDFeInitialization() {}
void WSMDFeFinalization() {}
void InvoiceCareServicesInitialization() {}
void InvoiceCareServicesFinalization() {}
void WS_MDEInitialization() {}
void WS_MDEFinalization() {}
void U_AverbacaoSeguroATMInitialization() {}
void U_AverbacaoSeguroATMFinalization() {}

}  // namespace vorda::contratos_cargas
