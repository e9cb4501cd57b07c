#pragma once
#include "frame_parametros/C_Single_FormXE.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Grids.h"

namespace vorda::parametros_venda {

// The companies that are no branch, each with its mark of taking part in the shared credit and
// collection figures; a tick is written to the company at once, and nothing else is saved.
class TF_ParametrosVendaDetalheParticipaCreditoCobranca : public frame_parametros::TCF_Single_FormXE {
public:
    explicit TF_ParametrosVendaDetalheParticipaCreditoCobranca(ui::Component* owner) : TCF_Single_FormXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::GridControl* gridEmpresaFilial = nullptr;
    ui::GridTableView* gridEmpresaFilialDBTableView1 = nullptr;
    ui::QueryComponent* Q_EmpresaFilial = nullptr;
    ui::DataSourceComponent* DS_EmpresaFilial = nullptr;

    void FormShow(ui::Component* Sender);
    void columnIncluirPropertiesEditValueChanged(ui::Component* Sender);

    // Set by the caller: the user may not change anything (the mark stays as it is).
    bool SomenteLeitura = false;
};

extern TF_ParametrosVendaDetalheParticipaCreditoCobranca* F_ParametrosVendaDetalheParticipaCreditoCobranca;

}  // namespace vorda::parametros_venda
