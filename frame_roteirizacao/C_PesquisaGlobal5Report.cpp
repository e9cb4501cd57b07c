#include "frame_roteirizacao/C_PesquisaGlobal5Report.h"

#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

void TF_PesquisaGlobal5Report::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("C_PesquisaGlobal5Report.form"));
}

}  // namespace vorda::frame_roteirizacao
