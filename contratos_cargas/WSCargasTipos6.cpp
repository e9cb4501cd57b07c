// The loads port's types of registration block 6: their property tables, literals and registration.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

VORDA_CONTRATOS_DEFINE(VORDA_WSCARGAS_TIPOS6)
VORDA_CONTRATOS_REGISTRO(WSCargasTypeRegistration6, VORDA_WSCARGAS_TIPOS6)

}  // namespace vorda::contratos_cargas
