#include "parametros_venda/U_ParametrosVenda.h"

#include "platform/app/EmbeddedFile.h"

const vorda::EmbeddedFile* parametros_venda_forms();

namespace vorda::parametros_venda {

TF_ParametrosVenda* F_ParametrosVenda = nullptr;

void TF_ParametrosVenda::Publish(ui::Publisher& p)
{
    p.Resource(FindEmbeddedFile(parametros_venda_forms(), "U_ParametrosVenda.form"));
}

}  // namespace vorda::parametros_venda
