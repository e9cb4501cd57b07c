#pragma once
#include "frame_parametros/C_Global_FormXE.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Menus.h"

namespace vorda::frame_parametros {

// A list form over one main query, with new, edit, delete and print buttons whose handlers the
// descendant binds. The buttons follow the current record and the rights: new and delete are
// offered only when neither the descendant nor the host withholds them.
class TCF_EntryGridXE : public TCF_Global_FormXE {
public:
    explicit TCF_EntryGridXE(ui::Component* owner) : TCF_Global_FormXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* btnNovo = nullptr;
    ui::SpeedButton* btnAltera = nullptr;
    ui::SpeedButton* btnExclui = nullptr;
    ui::SpeedButton* btnLocaliza = nullptr;
    ui::SpeedButton* btnPesquisa = nullptr;
    ui::SpeedButton* btnFiltro = nullptr;
    ui::SpeedButton* btnImprime = nullptr;
    ui::SpeedButton* btnSair = nullptr;
    ui::QueryComponent* MainTable = nullptr;
    ui::DataSourceComponent* dsMainTable = nullptr;
    ui::QueryComponent* qryEmpresa = nullptr;
    ui::DataSourceComponent* dsEmpresa = nullptr;
    ui::PopupMenu* Main_PopupMenu = nullptr;
    ui::MenuItem* Novo1 = nullptr;
    ui::MenuItem* Altera1 = nullptr;
    ui::MenuItem* Exclui1 = nullptr;
    ui::MenuItem* Localizar = nullptr;
    ui::MenuItem* LimparFiltro = nullptr;
    ui::MenuItem* Imprime1 = nullptr;
    ui::MenuItem* Sair1 = nullptr;

    // A descendant sets these to withhold new or delete.
    bool notInsert = false;
    bool notUpdate = false;
    bool notDelete = false;

    void FormCreate(ui::Component* Sender);
    void btnSairClick(ui::Component* Sender);
    void MainTableAfterOpen(db::DataSet& DataSet);
    void MainTableAfterPost(db::DataSet& DataSet);
    void MainTableAfterDelete(db::DataSet& DataSet);

protected:
    void AtualizaBotoes();
};

}  // namespace vorda::frame_parametros
