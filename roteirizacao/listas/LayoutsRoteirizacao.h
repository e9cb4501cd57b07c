#pragma once

// The route-planning systems that a company's routing layout (LAYOUT_EXPORTACAO_DADOS of its
// parameters) chooses, as one table that the route-planning form consults whenever the company
// changes: what a send writes (or hands to the trip-monitoring window), which return the form
// imports, its captions and the pages it shows.
namespace vorda::roteirizacao {

enum class Envio { Generico, Visilog, PathFind, Roadnet, Ravex };
enum class Retorno { Nenhum, Visilog, PathFind, Roadnet, Ravex };

struct LayoutRoteirizacao {
    int numero;                // 0 stands for every number outside the table (no parameter row)
    const char* titulo;        // the window's caption
    Envio envio;               // the send and the re-send; also the writer of the initial loads
    Retorno retorno;           // "&Processar Retorno"; Nenhum hides it and the "Roteirizados" tab
    const char* legendaEnvio;  // the caption of "&Gerar" and of the vehicles' load
    bool cargaInicial;         // the "Carga Inicial" tab
    bool folhaProdutos, folhaVeiculos, folhaClientes;  // its sheets
};

// The row of a layout number; a number outside the table gets the row of 0.
const LayoutRoteirizacao& LayoutDe(int numero);

}  // namespace vorda::roteirizacao
