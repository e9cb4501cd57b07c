#pragma once
#include <string_view>

#include "frame_comum/DialogoPesquisa.h"
#include "platform/db/Variant.h"
#include "platform/ui/DataComponents.h"

namespace vorda::frame_roteirizacao {

using frame_comum::pgSingle;
using frame_comum::pgStyle;
using frame_comum::pgWordSearch;

// The library's look-up dialog (the route-planning form's delivery-window look-up), created once
// at load and freed by LibExit. Its rows come from `Query` on "Data_Base".
class TF_PesquisaGlobal5 : public frame_comum::TDialogoPesquisa {
public:
    explicit TF_PesquisaGlobal5(ui::Component* owner) : TDialogoPesquisa(owner) {}
    static void Publish(ui::Publisher& p);

    ui::QueryComponent* Query = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;

    // The value of column resultField (1-based) of the row the user confirmed, Null when the
    // user cancelled. defaultField and defaultOperator preselect the column and the operator
    // (1-based, 1 = "Iniciado"); orderField names a column for the initial order (empty: none).
    db::Variant Open(std::string_view SQL, int resultField, int defaultField, int defaultOperator, pgStyle style,
                     std::string_view orderField = {});

    void QueryAfterOpen(db::DataSet& DataSet);

protected:
    db::Query& Instrucao() override { return *Query; }
    db::DataSet& Linhas() override { return *Query; }
    ui::Control& Grade() override { return *DBGrid1; }
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace vorda::frame_roteirizacao
