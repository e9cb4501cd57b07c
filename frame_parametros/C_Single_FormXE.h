/*
 * Derives a dialog from the library's global form, adding a speed button, a popup menu with its
 * item pointers, and create and click handlers that a descendant form can call.
 */
#pragma once
#include "frame_parametros/C_Global_FormXE.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Menus.h"

namespace vorda::frame_parametros {

// A simple dialog of the library with an exit button.
class TCF_Single_FormXE : public TCF_Global_FormXE {
public:
    explicit TCF_Single_FormXE(ui::Component* owner) : TCF_Global_FormXE(owner) {}
    static void Publish(ui::Publisher& p);

    // Null until the form's components are assigned.
    ui::SpeedButton* B_Sair = nullptr;
    ui::PopupMenu* Main_PopupMenu = nullptr;
    ui::MenuItem* Localizar = nullptr;
    ui::MenuItem* LimparFiltro = nullptr;
    ui::MenuItem* Sair1 = nullptr;

    void FormCreate(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
};

}  // namespace vorda::frame_parametros
