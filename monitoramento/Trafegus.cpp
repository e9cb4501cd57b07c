// The Trafegus provider: a trip-monitoring REST API with basic credentials on every request.
#include "monitoramento/Provedor.h"

namespace vorda::monitoramento {

const Provedor& Trafegus()
{
    static const Provedor trafegus{.letra = "T",
                                   .nome = "Trafegus",
                                   .colunaApi = "ID_API_CARGA_TRAFEGUS",
                                   .acesso = Acesso::Basica,
                                   .dadosDaCarga = DadosDaCarga::CabecalhoTripulacaoViagem,
                                   .mensagemPropriaNoLog = true};
    return trafegus;
}

}  // namespace vorda::monitoramento
