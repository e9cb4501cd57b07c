#pragma once
#include "frame_parametros/C_DetailGridXE.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"

namespace vorda::parametros_venda {

// The scale workstations of a company allowed to ship one kind of goods (v_caixaria 1: boxed
// goods, otherwise bone-in meat); every change is written at once. Opened by the parameter
// editor's Expedição page, which owns it.
class TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    int v_caixaria = 0;
    ui::QueryComponent* Q_ParametrosEstacao = nullptr;
    ui::DataSourceComponent* DS_ParametrosEstacao = nullptr;
    ui::SpeedButton* btnAdicionarProduto = nullptr;
    ui::SpeedButton* btnExcluirProduto = nullptr;

    void FormShow(ui::Component* Sender);
    void btnAdicionarProdutoClick(ui::Component* Sender);
    void btnExcluirProdutoClick(ui::Component* Sender);
    void Q_ParametrosEstacaoAfterInsert(db::DataSet& DataSet);

private:
    bool Caixaria() const { return v_caixaria == 1; }
};

extern TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao* F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao;

}  // namespace vorda::parametros_venda
