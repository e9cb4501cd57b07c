#include "frame_roteirizacao/C_PesquisaGlobal.h"

#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

void TF_PesquisaGlobal::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("C_PesquisaGlobal.form"));
}

}  // namespace vorda::frame_roteirizacao
