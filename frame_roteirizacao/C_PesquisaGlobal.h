#pragma once
#include "platform/ui/Form.h"

namespace vorda::frame_roteirizacao {

// One of the library's look-up dialogs, created once at load and freed by LibExit.
class TF_PesquisaGlobal : public ui::Form {
public:
    explicit TF_PesquisaGlobal(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

}  // namespace vorda::frame_roteirizacao
