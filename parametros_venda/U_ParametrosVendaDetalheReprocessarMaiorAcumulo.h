#pragma once
#include "frame_comum/NumEdit.h"
#include "frame_parametros/C_Single_FormXE.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

// Recomputes a customer's (or every customer's) greatest debt accumulation over a past period
// through the host's credit package; the parameter row is not touched.
class TF_ParametrosVendaDetalheReprocessarMaiorAcumulo : public frame_parametros::TCF_Single_FormXE {
public:
    explicit TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(ui::Component* owner) : TCF_Single_FormXE(owner) {}
    static void Publish(ui::Publisher& p);

    frame_comum::TNumEdit* edtClienteMac = nullptr;
    ui::SpeedButton* btn_ClienteMac = nullptr;
    ui::Label* lblClienteMac = nullptr;
    ui::SpeedButton* B_OK = nullptr;
    ui::Panel* pnlReprocesso = nullptr;
    ui::DateEdit* edtDataInicial = nullptr;
    ui::DateEdit* edtDataFinal = nullptr;

    void FormShow(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void btn_ClienteMacClick(ui::Component* Sender);
    void edtClienteMacKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void edtClienteMacExit(ui::Component* Sender);
};

extern TF_ParametrosVendaDetalheReprocessarMaiorAcumulo* F_ParametrosVendaDetalheReprocessarMaiorAcumulo;

}  // namespace vorda::parametros_venda
