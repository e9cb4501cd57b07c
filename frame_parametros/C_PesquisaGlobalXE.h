#pragma once
#include <string_view>

#include "frame_comum/DialogoPesquisa.h"
#include "platform/db/Variant.h"
#include "platform/ui/DataComponents.h"

namespace vorda::frame_parametros {

using frame_comum::pgSingle;
using frame_comum::pgStyle;
using frame_comum::pgWordSearch;

// The parameters library's look-up dialog, created once at load and freed at unload. Its
// statement runs in `query` on the library's own connection; the whole result is copied into the
// client table `cdsMain`, whose rows the grid shows, the search counts and the result is read from.
class TF_PesquisaGlobalXE : public frame_comum::TDialogoPesquisa {
public:
    explicit TF_PesquisaGlobalXE(ui::Component* owner) : TDialogoPesquisa(owner) {}
    static void Publish(ui::Publisher& p);

    ui::QueryComponent* query = nullptr;
    ui::MemTableComponent* cdsMain = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;

    // The value of column resultField (1-based) of the row the user confirmed, Null when the user
    // cancelled. defaultField and defaultOperator preselect the column and the operator (1-based,
    // 1 = "Iniciado"); orderField names a column for the initial order (empty: none).
    db::Variant Open(std::string_view SQL, int resultField, int defaultField, int defaultOperator, pgStyle style,
                     std::string_view orderField = {});

    void cdsMainAfterOpen(db::DataSet& DataSet);

protected:
    db::Query& Instrucao() override { return *query; }
    db::DataSet& Linhas() override { return *cdsMain; }
    ui::Control& Grade() override { return *DBGrid1; }
    // Runs the statement and fetches its whole result into cdsMain.
    void ReabreLinhas() override;
};

extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

}  // namespace vorda::frame_parametros
