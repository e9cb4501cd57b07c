#pragma once
// The load-time registration of each service-contract module (interface and types, once per load
// of the library) and its finalization, which withdraws nothing.
namespace vorda::contratos_cargas {

void WSCargasInitialization();
void WSCargasFinalization();

}  // namespace vorda::contratos_cargas
