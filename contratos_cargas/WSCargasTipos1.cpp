// The loads port's types of registration block 1: their property tables, literals and registration.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

VORDA_CONTRATOS_DEFINE(VORDA_WSCARGAS_TIPOS1)
VORDA_CONTRATOS_REGISTRO(WSCargasTypeRegistration1, VORDA_WSCARGAS_TIPOS1)

}  // namespace vorda::contratos_cargas
