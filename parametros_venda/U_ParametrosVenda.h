#pragma once
#include "platform/ui/Form.h"

namespace vorda::parametros_venda {

// The main form of the sales-parameters plug-in: the companies' sales parameters.
class TF_ParametrosVenda : public ui::Form {
public:
    explicit TF_ParametrosVenda(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);
};

extern TF_ParametrosVenda* F_ParametrosVenda;

}  // namespace vorda::parametros_venda
