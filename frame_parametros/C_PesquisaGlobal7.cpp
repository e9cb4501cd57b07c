/*
 * Publishes everything the base look-up dialog publishes for a second class, then names that
 * class's own form resource.
 */
#include "frame_parametros/C_PesquisaGlobal7.h"

#include "frame_parametros/Formularios.h"

namespace vorda::frame_parametros {

TF_PesquisaGlobal7* F_PesquisaGlobal7 = nullptr;

void TF_PesquisaGlobal7::Publish(ui::Publisher& p)
{
    TF_PesquisaGlobalXE::Publish(p);
    p.Resource(Formulario("C_PesquisaGlobal7.form"));
}

}  // namespace vorda::frame_parametros
