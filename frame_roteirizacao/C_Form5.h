#pragma once
#include "frame_roteirizacao/C_Global_Form5.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Menus.h"

namespace vorda::frame_roteirizacao {

// Enter moves the focus to the next control in tab order (the key is swallowed), except in a
// data grid (whose selected column moves one to the right, back to the first after the last),
// in a multi-line text control and, when `gradeRecebeEnter`, in the cell area of a grid
// control: those receive the Enter key themselves. Other keys pass untouched.
void NavegacaoPorEnter(ui::Form& Form, char32_t& Key, bool gradeRecebeEnter);

// A working window of the library: an exit button (also Esc, through the popup menu's
// "&Sair"), Enter-key navigation and the bookkeeping of the form shown last. Its behaviour sits
// in handlers that the resource binds by name; a descendant that declares a handler of the same
// name replaces it and calls it when it wants the base behaviour.
class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(ui::Component* owner) : TF_Global_Form5(owner) {}
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* B_Sair = nullptr;
    ui::PopupMenu* PopupMenu3 = nullptr;
    ui::MenuItem* Sair1 = nullptr;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, char32_t& Key);
    void B_SairClick(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
};

}  // namespace vorda::frame_roteirizacao
