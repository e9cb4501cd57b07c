#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The readers of the Ravex replies that the route-planning operations act on: the sign-in's token,
// the planned routes and a route's items. Each reads the whole reply before anything is written
// and refuses a reply that does not have the shape it needs.
namespace vorda::monitoramento {

struct RotaRavex {
    std::string id;     // the route's id at Ravex (text, or a number as written)
    std::string placa;  // the plate of its vehicle, as received
    double metros = 0;  // distanciaAjustadaemMetros
};

struct ItemRotaRavex {
    double pedido = 0;     // the order number (sequencial_pedido)
    double sequencia = 0;  // its loading position
};

// The token of a sign-in reply: the member's text, when the status is 2xx and the reply a JSON
// object whose member is a non-empty string; nothing otherwise.
std::optional<std::string> LeToken(int status, std::string_view resposta, std::string_view membro);
// The routes of a route-list reply: nothing when `data` is not an array, or a route is not an
// object with a vehicle object and a distance that is a number.
std::optional<std::vector<RotaRavex>> LeRotas(std::string_view resposta);
// The items of a route: nothing when `data` is not an array, or an item lacks its order number or
// its sequence as numbers.
std::optional<std::vector<ItemRotaRavex>> LeItensRota(std::string_view resposta);

}  // namespace vorda::monitoramento
