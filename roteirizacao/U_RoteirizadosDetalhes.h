#pragma once
#include "frame_roteirizacao/C_Form5.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"

namespace vorda::roteirizacao {

// The loads and orders of one imported route return, and the cross-docking of each load: with
// it a load's orders are loaded in their delivery order, without it in the reverse order. The
// route-planning form creates one and, before each show, points dsrRetorno at the return its list
// stands on and tells it what it needs of the company's parameters (`empresa`).
class TF_RoteirizadosDetalhes : public frame_roteirizacao::TF_Single_Form5 {
public:
    explicit TF_RoteirizadosDetalhes(ui::Component* owner) : TF_Single_Form5(owner) {}
    ~TF_RoteirizadosDetalhes() override;
    static void Publish(ui::Publisher& p);

    ui::DataSourceComponent* dsrRetorno = nullptr;
    ui::QueryComponent* qryRomaneios = nullptr;
    ui::QueryComponent* qryPedidos = nullptr;
    ui::Label* lblRetorno = nullptr;
    ui::GridTableView* cxGridPedidosDBTableView = nullptr;
    ui::GridTableView* cxGridPedidosDBTableView2 = nullptr;
    ui::Panel* pnlBotoesSelecao = nullptr;

    // What the shown return's company uses: the Ravex 2.0 layout (the Ravex ids show) and
    // cross-docking (its column and the marking buttons show).
    struct Empresa {
        bool ravex = false;
        bool crossDocking = false;
    };
    Empresa empresa;

    void FormShow(ui::Component* Sender);
    void qryRomaneiosBeforeOpen(db::DataSet& DataSet);
    void qryPedidosBeforeOpen(db::DataSet& DataSet);
    // After the user ticks or clears a load's cross-docking box (the load's row is posted).
    void cxGridPedidosDBTableViewCross_DockingPropertiesEditValueChanged(db::DataSet& DataSet);
    void b_SelecionarTodosClick(ui::Component* Sender);
    void b_DesmarcarTodosClick(ui::Component* Sender);
    void b_InverterSelecaoClick(ui::Component* Sender);

    void ativarCrossDocking(double romaneio);
    void desativarCrossDocking(double romaneio);

private:
    void marcarTodos(int valor);
    void inverterSelecao();
    void defineCrossDocking(int valor);
    bool marcando_ = false;  // the buttons post the rows themselves
};

extern TF_RoteirizadosDetalhes* F_RoteirizadosDetalhes;

}  // namespace vorda::roteirizacao
