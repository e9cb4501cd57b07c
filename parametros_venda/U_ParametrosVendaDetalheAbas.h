#pragma once
// What each top page of the parameter editor adds to the frame: its look-up and hour members,
// its published handlers and the show steps that name its controls. Each page keeps them in a
// body file of its own beside the form unit.
#include <vector>

#include "parametros_venda/CamposHora.h"
#include "parametros_venda/CamposPesquisa.h"

namespace vorda::ui {
class Publisher;
}

namespace vorda::parametros_venda {

class TF_ParametrosVendaDetalhe;

// "Parâmetros Gerais"
std::vector<CampoPesquisa> CamposPesquisaGerais();
void PublicaGerais(ui::Publisher& p);
void ReabrePermissoesDoRomaneio(TF_ParametrosVendaDetalhe& editor);
void DivideAsPermissoes(TF_ParametrosVendaDetalhe& editor);

}  // namespace vorda::parametros_venda
