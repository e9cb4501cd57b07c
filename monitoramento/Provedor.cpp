/*
 * Compares a layout letter with each provider's own in turn; the first match wins, otherwise null.
 */
#include "monitoramento/Provedor.h"

namespace vorda::monitoramento {

const Provedor* ProvedorDoLayout(std::string_view letra)
{
    for (const Provedor* provedor : {&PathFind(), &Trafegus(), &Ravex(), &ApisulLog()})
        if (provedor->letra == letra) return provedor;
    return nullptr;
}

}  // namespace vorda::monitoramento
