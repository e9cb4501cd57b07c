#pragma once
#include "platform/ui/Form.h"

namespace vorda::frame_roteirizacao {

// One of the library's look-up dialogs, created once at load and freed by LibExit.
class TF_PesquisaGlobal2 : public ui::Form {
public:
    explicit TF_PesquisaGlobal2(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace vorda::frame_roteirizacao
