// The loads port's types of registration block 7: their property tables, literals and registration.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

VORDA_CONTRATOS_DEFINE(VORDA_WSCARGAS_TIPOS7)
VORDA_CONTRATOS_REGISTRO(WSCargasTypeRegistration7, VORDA_WSCARGAS_TIPOS7)

}  // namespace vorda::contratos_cargas
