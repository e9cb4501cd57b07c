#pragma once
#include <functional>

#include "platform/ui/Component.h"

namespace vorda::ui {
class Form;
}

// The host's show flag of a plug-in's form export, the same rule in both libraries.
namespace vorda::frame_comum {

// The tolerance between the server's clock and the local one, in days (three hours), as the
// single-precision constant the host protocol has always used.
inline constexpr float kToleranciaRelogio = 0.125f;

// The clocks differ by more than the tolerance; a difference of exactly the tolerance passes.
bool RelogiosDivergem(double servidor, double local);

// Both clocks are read first, in either mode (a failing clock query ends the call before
// anything is shown). Modal false: the form is shown modelessly. Modal true: with clocks that
// diverge the warning "Data/hora do servidor é muito diferente do computador local." is shown
// instead of the form, otherwise the form runs modally. Returns whether the form stays alive
// (shown modelessly).
bool ExibeFormularioPlugin(ui::Form& form, bool modal, const std::function<double()>& dataServidor);

// Shows a form just created into its global as the host's flag asks, then frees it and clears
// the global unless it was left open modelessly (also when showing it fails).
template <class T>
void MostraFormularioPlugin(T*& form, bool modal, const std::function<double()>& dataServidor)
{
    bool vivo = false;
    try {
        vivo = ExibeFormularioPlugin(*form, modal, dataServidor);
    } catch (...) {
        ui::FreeAndNil(form);
        throw;
    }
    if (!vivo) ui::FreeAndNil(form);
}

}  // namespace vorda::frame_comum
