/*
 * Binds the root form to its resource; descendants call this Publish before adding theirs.
 */
#include "frame_roteirizacao/C_Global_Form5.h"

#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

void TF_Global_Form5::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("C_Global_Form5.form"));
}

}  // namespace vorda::frame_roteirizacao
