#pragma once
// The load-time registration of each service-contract module (interface and types, once per load
// of the library) and its finalization, which withdraws nothing.
namespace vorda::contratos_cargas {

void WSCargasInitialization();
void WSCargasFinalization();
void WSNFeInitialization();
void WSNFeFinalization();
void WSCTeInitialization();
void WSCTeFinalization();
void WSMDFeInitialization();
void WSMDFeFinalization();
void InvoiceCareServicesInitialization();
void InvoiceCareServicesFinalization();
void WS_MDEInitialization();
void WS_MDEFinalization();
void U_AverbacaoSeguroATMInitialization();
void U_AverbacaoSeguroATMFinalization();

}  // namespace vorda::contratos_cargas
