// The loads port's types of registration block 2: their property tables, literals and registration.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

VORDA_CONTRATOS_DEFINE(VORDA_WSCARGAS_TIPOS2)
VORDA_CONTRATOS_REGISTRO(WSCargasTypeRegistration2, VORDA_WSCARGAS_TIPOS2)

}  // namespace vorda::contratos_cargas
