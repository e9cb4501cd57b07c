/*
 * Registers the base dialog's members first, then this dialog's own resource and its print button.
 */
#include "frame_parametros/C_Consult_FormXE.h"

#include "frame_parametros/Formularios.h"

namespace vorda::frame_parametros {

void TCF_Consult_FormXE::Publish(ui::Publisher& p)
{
    TCF_Single_FormXE::Publish(p);
    p.Resource(Formulario("C_Consult_FormXE.form"));
    p.Field("b_imprime", &TCF_Consult_FormXE::b_imprime);
}

}  // namespace vorda::frame_parametros
