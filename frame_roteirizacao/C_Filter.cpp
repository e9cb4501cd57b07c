/*
 * Binds the dialog to its resource; both buttons only close the form, without setting a modal
 * result, and key presses go to the Enter navigation shared with the working windows.
 */
#include "frame_roteirizacao/C_Filter.h"

#include "frame_roteirizacao/C_Form5.h"
#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

void TFilter::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("C_Filter.form"));
    p.Field("B_OK", &TFilter::B_OK);
    p.Field("B_Cancela", &TFilter::B_Cancela);
    p.Handler("B_OKClick", &TFilter::B_OKClick);
    p.Handler("B_CancelaClick", &TFilter::B_CancelaClick);
    p.Handler("FormKeyPress", &TFilter::FormKeyPress);
}

void TFilter::B_OKClick(ui::Component*)
{
    Close();
}

void TFilter::B_CancelaClick(ui::Component*)
{
    Close();
}

void TFilter::FormKeyPress(ui::Component*, char32_t& Key)
{
    // With false, a focused grid control does not keep Enter: the focus leaves it.
    NavegacaoPorEnter(*this, Key, false);
}

}  // namespace vorda::frame_roteirizacao
