/*
 * Keeps a constant table with one row per routing layout and finds a row by its number. The rows
 * carry all the differences between layouts, so the lookup has no branch for a particular one.
 * Nothing here changes at run time, and callers get a reference into the table, not a copy.
 */
#include "roteirizacao/listas/LayoutsRoteirizacao.h"

#include <algorithm>
#include <iterator>

#include "frame_comum/CodigosIntegracao.h"

namespace vorda::roteirizacao {
namespace {

namespace numero_layout = frame_comum::layout_roteirizacao;

constexpr const char* kGerar = "&Gerar";
constexpr const char* kEnviar = "Enviar";

// Ravex 2.0 works through the trip-monitoring window and takes only vehicles as an initial load;
// Roadnet takes products and customers, no vehicles.
constexpr LayoutRoteirizacao kLayouts[] = {
    {numero_layout::Nenhum, "Integração Roteirização", Envio::PathFind, Retorno::Nenhum, kGerar, false, true, true,
     true},
    {numero_layout::Roteirizador, "Integração Pedidos Roteirizador", Envio::Generico, Retorno::Nenhum, kGerar, false,
     true, true, true},
    {numero_layout::Visilog, "Integração Pedidos - Visilog", Envio::Visilog, Retorno::Visilog, kGerar, false, true,
     true, true},
    {numero_layout::PathFind, "Integração Pedidos Pathfind", Envio::PathFind, Retorno::PathFind, kGerar, true, true,
     true, true},
    {numero_layout::Ravex2, "Integração Pedidos Ravex 2.0", Envio::Ravex, Retorno::Ravex, kEnviar, true, false, true,
     false},
    {numero_layout::Roadnet, "Integração Pedidos Roadnet", Envio::Roadnet, Retorno::Roadnet, kGerar, true, true, false,
     true},
};

}  // namespace

const LayoutRoteirizacao& LayoutDe(int numero)
{
    const auto* linha =
        std::find_if(std::begin(kLayouts), std::end(kLayouts), [numero](const auto& l) { return l.numero == numero; });
    // The fallback goes by position, not by number, so the Nenhum row has to stay first. The table
    // has static storage, so the reference stays valid for the whole run.
    return linha == std::end(kLayouts) ? kLayouts[0] : *linha;
}

}  // namespace vorda::roteirizacao
