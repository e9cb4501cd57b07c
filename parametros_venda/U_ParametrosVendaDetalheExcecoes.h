#pragma once
#include "frame_parametros/C_DetailGridXE.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"

namespace vorda::parametros_venda {

// The products a company exempts from the tendal weight confirmation at shipping; every change
// is written at once. Opened by the parameter editor's Expedição page, which owns it.
class TF_ParametrosVendaDetalheExcecoes : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_ParametrosVendaDetalheExcecoes(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::QueryComponent* Q_ParametrosProdutoExpedicao = nullptr;
    ui::DataSourceComponent* DS_ParametrosProdutoExpedicao = nullptr;
    ui::SpeedButton* btnAdicionarProduto = nullptr;
    ui::SpeedButton* btnExcluirProduto = nullptr;

    void btnAdicionarProdutoClick(ui::Component* Sender);
    void btnExcluirProdutoClick(ui::Component* Sender);
    void Q_ParametrosProdutoExpedicaoAfterInsert(db::DataSet& DataSet);
};

extern TF_ParametrosVendaDetalheExcecoes* F_ParametrosVendaDetalheExcecoes;

}  // namespace vorda::parametros_venda
