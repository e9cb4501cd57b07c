#include "frame_roteirizacao/C_PesquisaGlobal2.h"

#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

void TF_PesquisaGlobal2::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("C_PesquisaGlobal2.form"));
}

}  // namespace vorda::frame_roteirizacao
