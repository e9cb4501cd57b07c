#pragma once
#include "platform/ui/Form.h"

namespace vorda::frame_roteirizacao {

// One of the library's look-up dialogs, created once at load and freed by LibExit.
class TF_PesquisaGlobal5 : public ui::Form {
public:
    explicit TF_PesquisaGlobal5(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace vorda::frame_roteirizacao
