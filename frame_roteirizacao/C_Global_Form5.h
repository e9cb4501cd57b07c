#pragma once
#include "platform/ui/Form.h"

namespace vorda::frame_roteirizacao {

// The visual root of the library's business forms: the white tool-bar band at the top. It has
// no behaviour of its own.
class TF_Global_Form5 : public ui::Form {
public:
    explicit TF_Global_Form5(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);
};

}  // namespace vorda::frame_roteirizacao
