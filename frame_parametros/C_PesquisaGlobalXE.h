#pragma once
#include "platform/ui/Form.h"

namespace vorda::frame_parametros {

// The parameters library's look-up dialog, created once at load and freed at unload.
class TF_PesquisaGlobalXE : public ui::Form {
public:
    explicit TF_PesquisaGlobalXE(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);
};

extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

}  // namespace vorda::frame_parametros
