#include "roteirizacao/U_IntegracaoPedidosRoteirizacao.h"

#include "roteirizacao/Formularios.h"

namespace vorda::roteirizacao {

TF_IntegracaoPedidosRoteirizacao* F_IntegracaoPedidosRoteirizacao = nullptr;

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao()
{
    if (F_IntegracaoPedidosRoteirizacao == this) F_IntegracaoPedidosRoteirizacao = nullptr;
}

void TF_IntegracaoPedidosRoteirizacao::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("U_IntegracaoPedidosRoteirizacao.form"));
}

}  // namespace vorda::roteirizacao
