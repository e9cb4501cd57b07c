#pragma once
#include <string>

// The statements of the route-planning form's three order lists. They share one shape: an inner
// set of the company's orders in the period (one selection per date the company filters on),
// joined with the customer, the delivery place and the registers the grids and the remittance
// show, one row per order, with the order's volumes, weight and value summed over its items.
namespace vorda::roteirizacao {

enum class ListaPedidos {
    Pendentes,       // waiting to be sent
    Inconsistentes,  // held back: the customer is blocked at SEFAZ
    Enviados,        // already sent, with the file of the last send
};

// Parameters: CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL (inclusive) and ID_JANELA_ENTREGA
// (0 for every delivery window).
std::string InstrucaoListaPedidos(ListaPedidos lista);

// The display formats the lists give their totals after opening.
inline constexpr const char* kFormatoPeso = "##,##0.00";
inline constexpr const char* kFormatoVolumes = "##,##0";

}  // namespace vorda::roteirizacao
