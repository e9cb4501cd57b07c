/*
 * Publishes the form's resource on top of what its base grid form publishes, and defines the
 * global form pointer, which starts out null.
 */
#include "parametros_venda/U_ParametrosVendaDetalheModalidadeFrete.h"

#include "parametros_venda/Formularios.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

TF_ParametrosVendaDetalheModalidadeFrete* F_ParametrosVendaDetalheModalidadeFrete = nullptr;

void TF_ParametrosVendaDetalheModalidadeFrete::Publish(ui::Publisher& p)
{
    TCF_DetailGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheModalidadeFrete.form"));
}

}  // namespace vorda::parametros_venda
