/*
 * Shows a plug-in form modelessly or modally, or warns about diverging clocks instead; the
 * returned flag tells MostraFormularioPlugin whether to free it.
 */
#include "frame_comum/MostraFormularioPlugin.h"

#include "platform/text/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace vorda::frame_comum {

bool RelogiosDivergem(double servidor, double local)
{
    // With the server at 10.5, a local 10.375 still passes, while 10.37 diverges.
    return servidor - kToleranciaRelogio > local || servidor + kToleranciaRelogio < local;
}

bool ExibeFormularioPlugin(ui::Form& form, bool modal, const std::function<double()>& dataServidor)
{
    const double servidor = dataServidor();
    const double local = text::Now();
    if (!modal) {
        form.Show();
        return true;
    }
    if (RelogiosDivergem(servidor, local))
        ui::MessageDlg("Data/hora do servidor é muito diferente do computador local.", ui::mtWarning, ui::mbOK);
    else
        form.ShowModal();
    return false;
}

}  // namespace vorda::frame_comum
