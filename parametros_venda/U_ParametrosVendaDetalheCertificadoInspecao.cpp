/*
 * Binds the remark editor's form to its class and decides where typing starts, by naming DBMemo1
 * as the first field before the base class shows the form.
 */
#include "parametros_venda/U_ParametrosVendaDetalheCertificadoInspecao.h"

#include "parametros_venda/Formularios.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

void TF_ParametrosVendaDetalheCertificadoInspecao::Publish(ui::Publisher& p)
{
    TCF_DetailGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheCertificadoInspecao.form"));
    p.Handler("FormShow", &TF_ParametrosVendaDetalheCertificadoInspecao::FormShow);
    p.Field("DBText1", &TF_ParametrosVendaDetalheCertificadoInspecao::DBText1);
    p.Field("DBMemo1", &TF_ParametrosVendaDetalheCertificadoInspecao::DBMemo1);
    p.Field("DBMemo2", &TF_ParametrosVendaDetalheCertificadoInspecao::DBMemo2);
}

void TF_ParametrosVendaDetalheCertificadoInspecao::FormShow(ui::Component* Sender)
{
    // Set before the inherited FormShow, so the base finds the field already chosen while it runs.
    FirstTabField = DBMemo1;
    TCF_DetailGridXE::FormShow(Sender);
}

}  // namespace vorda::parametros_venda
