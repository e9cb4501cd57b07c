#pragma once
#include "frame_parametros/C_DetailGridXE.h"
#include "platform/ui/DBControls.h"

namespace vorda::parametros_venda {

// The record editor of one remark of the company's sanitary-inspection certificate. Its controls
// edit the parameter editor's remark list (F_ParametrosVendaDetalhe.DS_Certificado_Inspecao),
// so it is created by that editor, which owns it. The list reads the first 250 characters of the
// body remark, and the body edit takes no more.
class TF_ParametrosVendaDetalheCertificadoInspecao : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_ParametrosVendaDetalheCertificadoInspecao(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::DBText* DBText1 = nullptr;
    ui::DBMemo* DBMemo1 = nullptr;
    ui::DBMemo* DBMemo2 = nullptr;

    void FormShow(ui::Component* Sender);
};

}  // namespace vorda::parametros_venda
