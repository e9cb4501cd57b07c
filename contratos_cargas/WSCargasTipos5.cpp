// The loads port's types of registration block 5: their property tables, literals and registration.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

VORDA_CONTRATOS_DEFINE(VORDA_WSCARGAS_TIPOS5)
VORDA_CONTRATOS_REGISTRO(WSCargasTypeRegistration5, VORDA_WSCARGAS_TIPOS5)

}  // namespace vorda::contratos_cargas
