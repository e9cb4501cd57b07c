#include "frame_roteirizacao/C_PesquisaGlobal5.h"

#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

void TF_PesquisaGlobal5::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("C_PesquisaGlobal5.form"));
}

}  // namespace vorda::frame_roteirizacao
