#pragma once
#include <string>

#include "frame_roteirizacao/C_Filter.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/StdControls.h"

namespace vorda::frame_roteirizacao {

// Asks for the database password again before an action that needs a confirmed person, and
// proves it by opening a second connection with the typed user and password. The caller
// creates it, shows it modally, reads Conectou (and who was proven) and frees it.
class TF_ExpedicaoLogin : public TFilter {
public:
    explicit TF_ExpedicaoLogin(ui::Component* owner) : TFilter(owner) {}
    static void Publish(ui::Publisher& p);

    ui::Edit* Usuario = nullptr;
    ui::Edit* Senha = nullptr;
    ui::DatabaseComponent* Database_Login = nullptr;
    bool Conectou = false;
    // The account that the proving connection logged on with, and its id; empty and 0 until a
    // login succeeds.
    std::string Current_User;
    int Codigo_User = 0;

    void FormShow(ui::Component* Sender);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void UsuarioExit(ui::Component* Sender);
    void SenhaExit(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void BitBtn21Click(ui::Component* Sender);

private:
    bool ConectaComASenha();
};

}  // namespace vorda::frame_roteirizacao
