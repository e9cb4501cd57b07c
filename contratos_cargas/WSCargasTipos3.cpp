// The loads port's types of registration block 3: their property tables, literals and registration.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

VORDA_CONTRATOS_DEFINE(VORDA_WSCARGAS_TIPOS3)
VORDA_CONTRATOS_REGISTRO(WSCargasTypeRegistration3, VORDA_WSCARGAS_TIPOS3)

}  // namespace vorda::contratos_cargas
