#pragma once
// How a round-trip case of a form gives a control its value, as the user gives it.
#include <string>

#include "platform/ui/ScriptedUser.h"

namespace vorda::test {

// `valor` typed into the edit `controle`, which is then left for `saida` when one is named (so
// that the edit's exit runs); without a value (null or empty) the check box `controle` ticked.
inline void DigitaOuMarca(ui::ScriptedUser& user, const std::string& controle, const char* valor,
                          const std::string& saida = {})
{
    if (valor && *valor) {
        user.Type(controle, valor);
        if (!saida.empty()) user.Focus(saida);
    } else {
        user.Check(controle);
    }
}

}  // namespace vorda::test
