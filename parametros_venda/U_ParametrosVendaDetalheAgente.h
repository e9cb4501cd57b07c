#pragma once
#include "frame_parametros/C_DetailGridXE.h"
#include "platform/ui/DBControls.h"

namespace vorda::parametros_venda {

// The record editor of one user's agent-type permissions. Its controls edit the parameter
// editor's permission list (they bind to F_ParametrosVendaDetalhe.DS_Permissao_Agente), so it is
// created by that editor, which owns it.
class TF_ParametrosVendaDetalheAgente : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_ParametrosVendaDetalheAgente(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::DBEdit* DBEdit1 = nullptr;
    ui::SpeedButton* b_usuario = nullptr;

    // The database accounts that hold the application's role, offered by the user search.
    static constexpr const char* kUsuariosDoPapel =
        "SELECT U.USERNAME \"UserName\", U.USER_ID \"User_Id\" FROM DBA_USERS U "
        "WHERE EXISTS (SELECT 1 FROM DBA_ROLE_PRIVS R "
        "WHERE R.GRANTEE = U.USERNAME AND R.GRANTED_ROLE = 'VORDA_USER')";

    void b_usuarioClick(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
};

}  // namespace vorda::parametros_venda
