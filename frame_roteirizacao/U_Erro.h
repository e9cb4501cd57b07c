#pragma once
#include <exception>
#include <string>

#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdControls.h"

namespace vorda::frame_roteirizacao {

// The library's error dialog, created once at load and reused for every error: DBSync installs
// its Translate as the application's exception hook, so the exceptions that escape the library's
// event handlers (all but the silent abort) are shown here with the host's translation. A
// message of the online accounting ("CTB_ONLINE") lists the inconsistencies instead.
class TF_Erro : public ui::Form {
public:
    explicit TF_Erro(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    ui::Memo* Memo1 = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;
    ui::PopupMenu* PopupMenu1 = nullptr;
    // The untranslated message of the last exception.
    std::string sMensagemTecnica;

    void Translate(ui::Component* Sender, const std::exception& E);
    void SpeedButton1Click(ui::Component* Sender);
    void Copiarinformaestcnicas1Click(ui::Component* Sender);

private:
    void MostraMensagemTraduzida(const std::string& mensagem);
    void ListaInconsistenciasContabeis();
};

extern TF_Erro* F_Erro;

}  // namespace vorda::frame_roteirizacao
