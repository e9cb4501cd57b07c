#pragma once
#include <initializer_list>
#include <string_view>

#include "frame_parametros/C_Print_FormXE.h"
#include "platform/db/datasets/Field.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Grids.h"

namespace vorda::parametros_venda {

// The company's supplier of each Brazilian state, at most one per state. Every change is written
// to the database at once. Created and owned by the parameter editor, whose row names the company.
class TF_ParametrosVendaDetalheFornecedorUF : public frame_parametros::TF_Print_FormXE {
public:
    explicit TF_ParametrosVendaDetalheFornecedorUF(ui::Component* owner) : TF_Print_FormXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* btnAdiciona = nullptr;
    ui::SpeedButton* btnExcluir = nullptr;
    ui::GridControl* cxGrid1 = nullptr;
    ui::GridTableView* cxGrid1DBTableView1 = nullptr;
    ui::QueryComponent* Q_parametros_uf = nullptr;
    ui::DataSourceComponent* DS_parametros_uf = nullptr;

    void FormShow(ui::Component* Sender);
    void btnAdicionaClick(ui::Component* Sender);
    void btnExcluirClick(ui::Component* Sender);
    void Q_parametros_ufAfterOpen(db::DataSet& DataSet);
    void Q_parametros_ufAfterInsert(db::DataSet& DataSet);
    void Q_parametros_ufBeforePost(db::DataSet& DataSet);
    // The supplier's own state and name, into the current row.
    void retornaUF(double codigo);

    // As the form framework's routines of the same purpose.
    static void DefineChaveCampos(db::DataSet& DataSet, std::initializer_list<std::string_view> Keys);
    static void DefineFlagsCampos(db::DataSet& DataSet, std::initializer_list<std::string_view> Field,
                                  db::ProviderFlag Flags);

private:
    double Empresa() const;
    // Applies the list's pending change in a transaction of its own (or the one already open).
    void Aplica();
};

}  // namespace vorda::parametros_venda
