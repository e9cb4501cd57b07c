#pragma once
#include "frame_parametros/C_DetailGridXE.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Grids.h"

namespace vorda::parametros_venda {

// The earlier versions of the company's invoice additional-data text, as the host's change log
// keeps them; the chosen one goes back into the parameter editor's memo (saved with the row),
// the database is not changed here. Created and owned by the parameter editor.
class TF_ParametrosVendaDetalheHistoricoDadosAdicionais : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_ParametrosVendaDetalheHistoricoDadosAdicionais(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::GridControl* cxGrid1 = nullptr;
    ui::GridTableView* cxGrid1DBTableView1 = nullptr;
    ui::QueryComponent* Q_historico = nullptr;
    ui::DataSourceComponent* DS_historico = nullptr;

    void B_GravaClick(ui::Component* Sender);
    void cxGrid1DBTableView1DblClick(ui::GridTableView* Sender);
};

}  // namespace vorda::parametros_venda
