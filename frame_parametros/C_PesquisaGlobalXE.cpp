#include "frame_parametros/C_PesquisaGlobalXE.h"

#include "frame_parametros/FormulariosXE.h"

namespace vorda::frame_parametros {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

void TF_PesquisaGlobalXE::Publish(ui::Publisher& p)
{
    p.Resource(FormularioXE("C_PesquisaGlobalXE.form"));
}

}  // namespace vorda::frame_parametros
