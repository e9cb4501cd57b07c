#include "monitoramento/Provedor.h"

namespace vorda::monitoramento {

const Provedor& ApisulLog()
{
    static const Provedor apisul{
        .letra = "A", .nome = "ApisulLog", .colunaApi = "ID_API_APISUL", .transporte = Transporte::Soap};
    return apisul;
}

const Provedor* ProvedorDoLayout(std::string_view letra)
{
    for (const Provedor* provedor : {&PathFind(), &Trafegus(), &Ravex(), &ApisulLog()})
        if (provedor->letra == letra) return provedor;
    return nullptr;
}

}  // namespace vorda::monitoramento
