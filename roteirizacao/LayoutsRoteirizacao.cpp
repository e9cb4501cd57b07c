/*
 * Holds the fixed table of route-planning layouts and finds one by its number. The result refers
 * to a row that lasts as long as the program, so callers may keep the reference.
 */
#include "roteirizacao/LayoutsRoteirizacao.h"

#include <algorithm>
#include <iterator>

namespace vorda::roteirizacao {
namespace {

constexpr const char* kGerar = "&Gerar";
constexpr const char* kEnviar = "Enviar";

// Ravex 2.0 works through the trip-monitoring window and takes only vehicles as an initial load;
// Roadnet takes products and customers, no vehicles.
constexpr LayoutRoteirizacao kLayouts[] = {
    {0, "Integração Roteirização", Envio::PathFind, Retorno::Nenhum, kGerar, false, true, true, true},
    {1, "Integração Pedidos Roteirizador", Envio::Generico, Retorno::Nenhum, kGerar, false, true, true, true},
    {2, "Integração Pedidos - Visilog", Envio::Visilog, Retorno::Visilog, kGerar, false, true, true, true},
    {3, "Integração Pedidos Pathfind", Envio::PathFind, Retorno::PathFind, kGerar, true, true, true, true},
    {4, "Integração Pedidos Ravex 2.0", Envio::Ravex, Retorno::Ravex, kEnviar, true, false, true, false},
    {5, "Integração Pedidos Roadnet", Envio::Roadnet, Retorno::Roadnet, kGerar, true, true, false, true},
};

}  // namespace

// Rows are matched by their number and not by their place. An unknown number, such as 9 or -1,
// gets the first row, so a caller always receives a layout; keep the intended default first.
const LayoutRoteirizacao& LayoutDe(int numero)
{
    const auto* linha =
        std::find_if(std::begin(kLayouts), std::end(kLayouts), [numero](const auto& l) { return l.numero == numero; });
    return linha == std::end(kLayouts) ? kLayouts[0] : *linha;
}

}  // namespace vorda::roteirizacao
