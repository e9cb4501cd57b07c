#pragma once
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"

namespace vorda::frame_roteirizacao {

// A small OK/Cancel dialog with Enter-key navigation (the cell area of a grid control gets no
// exception here: Enter moves on). Esc does nothing unless a descendant adds it.
class TFilter : public ui::Form {
public:
    explicit TFilter(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* B_OK = nullptr;
    ui::SpeedButton* B_Cancela = nullptr;

    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, char32_t& Key);
};

}  // namespace vorda::frame_roteirizacao
