#pragma once
#include "frame_parametros/C_Single_FormXE.h"

namespace vorda::frame_parametros {

// A consultation form: the simple dialog with a print button, whose handler the descendant binds.
class TCF_Consult_FormXE : public TCF_Single_FormXE {
public:
    explicit TCF_Consult_FormXE(ui::Component* owner) : TCF_Single_FormXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* b_imprime = nullptr;
};

}  // namespace vorda::frame_parametros
