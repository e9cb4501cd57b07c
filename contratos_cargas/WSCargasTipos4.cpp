// The loads port's types of registration block 4: their property tables, literals and registration.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

VORDA_CONTRATOS_DEFINE(VORDA_WSCARGAS_TIPOS4)
VORDA_CONTRATOS_REGISTRO(WSCargasTypeRegistration4, VORDA_WSCARGAS_TIPOS4)

}  // namespace vorda::contratos_cargas
