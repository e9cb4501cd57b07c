#pragma once
#include "frame_parametros/C_PesquisaGlobalXE.h"

namespace vorda::frame_parametros {

// The same look-up dialog under a second class name; the library creates it at load and nothing
// opens it.
class TF_PesquisaGlobal7 : public TF_PesquisaGlobalXE {
public:
    explicit TF_PesquisaGlobal7(ui::Component* owner) : TF_PesquisaGlobalXE(owner) {}
    static void Publish(ui::Publisher& p);
};

extern TF_PesquisaGlobal7* F_PesquisaGlobal7;

}  // namespace vorda::frame_parametros
