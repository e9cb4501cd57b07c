#pragma once
#include "platform/ui/Form.h"

namespace vorda::roteirizacao {

// The routing library's business window: the selection of the orders to send to the
// route-planning system and the import of its routes. The form export creates it into
// F_IntegracaoPedidosRoteirizacao, through which the other windows of the library reach it.
class TF_IntegracaoPedidosRoteirizacao : public ui::Form {
public:
    explicit TF_IntegracaoPedidosRoteirizacao(ui::Component* owner) : ui::Form(owner) {}
    ~TF_IntegracaoPedidosRoteirizacao() override;
    static void Publish(ui::Publisher& p);
};

// The running form; empty while none exists (the form clears it when it goes, so that nothing
// reaches a freed form through it).
extern TF_IntegracaoPedidosRoteirizacao* F_IntegracaoPedidosRoteirizacao;

}  // namespace vorda::roteirizacao
