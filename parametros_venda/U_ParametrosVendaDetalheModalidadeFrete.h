#pragma once
#include "frame_parametros/C_DetailGridXE.h"
#include "platform/ui/DBControls.h"

namespace vorda::parametros_venda {

// The record editor of an NF-e freight modality (code, description, kind of transport): the
// framework's new, save and delete over the parameter editor's list of modalities, which it
// binds to. Created by the parameter editor for each new or deleted modality.
class TF_ParametrosVendaDetalheModalidadeFrete : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_ParametrosVendaDetalheModalidadeFrete(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p);
};

extern TF_ParametrosVendaDetalheModalidadeFrete* F_ParametrosVendaDetalheModalidadeFrete;

}  // namespace vorda::parametros_venda
