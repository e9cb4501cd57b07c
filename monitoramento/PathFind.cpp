// The PathFind provider: a route-planning and trip-release REST API signed in with a bearer token
// from a JSON login.
#include "monitoramento/Provedor.h"

namespace vorda::monitoramento {

const Provedor& PathFind()
{
    static const Provedor pathFind{.letra = "P",
                                   .nome = "PathFind",
                                   .colunaApi = "ID_API_CARGA_PATHFIND",
                                   .acesso = Acesso::TokenBearer,
                                   .pedidoDeToken = PedidoDeToken::Json,
                                   .membroDoToken = "token",
                                   .dadosDaCarga = DadosDaCarga::CabecalhoMotorista,
                                   .exigeRotaDosPedidos = true};
    return pathFind;
}

}  // namespace vorda::monitoramento
