#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vorda::roteirizacao {

// One route of Visilog's reply, with its orders in the reply's order.
struct PedidoVisilog {
    double documento = 0;  // PED_DOC, the order
    double sequencia = 0;  // PED_ROTA_SEQ, its position in the delivery sequence
    std::string rota;      // PED_ROTA, its Visilog route code
};
struct RotaVisilog {
    std::string placa;       // ROT_PLACA
    std::string codigoRota;  // ROT_CODROTA
    std::vector<PedidoVisilog> pedidos;
};

// The routes of a reply: a JSON array of route objects. A text that is not JSON, a root that is not
// an array, a route without ROT_PLACA, a ROT_LISTPED that is not an array, an order without
// PED_DOC, PED_ROTA_SEQ or PED_ROTA, or a value that is not a number where one is due raise
// std::runtime_error naming what is wrong.
std::vector<RotaVisilog> LeRotasVisilog(std::string_view json);

}  // namespace vorda::roteirizacao
