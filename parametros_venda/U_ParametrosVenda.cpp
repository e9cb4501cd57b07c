#include "parametros_venda/U_ParametrosVenda.h"

#include "parametros_venda/Formularios.h"

namespace vorda::parametros_venda {

TF_ParametrosVenda* F_ParametrosVenda = nullptr;

void TF_ParametrosVenda::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("U_ParametrosVenda.form"));
}

}  // namespace vorda::parametros_venda
