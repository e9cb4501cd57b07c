#pragma once
#include "frame_parametros/C_DetailGridXE.h"
#include "platform/ui/DBControls.h"

namespace vorda::parametros_venda {

// The record editor of one user who may type orders outside the company's order hours, with the
// user's own window. Its controls edit the parameter editor's exception list (they bind to
// F_ParametrosVendaDetalhe.DS_ExcecoesUsuarioPedidos); the parameter editor creates it for one
// action and frees it afterwards.
class TF_ParametrosVendaDetalheExcecoesHorario : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_ParametrosVendaDetalheExcecoesHorario(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::DBEdit* edtUsuario = nullptr;
    ui::SpeedButton* btnUsuario = nullptr;
    ui::DBTimeEdit* cxdbHoraInicial = nullptr;
    ui::DBTimeEdit* cxdbHoraFinal = nullptr;

    // The employees of the record's company with an account and no exception yet (in any
    // company); a chosen one is validated as if typed.
    void btnUsuarioClick(ui::Component* Sender);
    // A typed user must be an employee's account; an empty field is left alone.
    void edtUsuarioExit(ui::Component* Sender);
};

}  // namespace vorda::parametros_venda
