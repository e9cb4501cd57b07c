#pragma once
#include <string_view>

#include "frame_comum/DialogoPesquisa.h"
#include "platform/db/Variant.h"
#include "platform/ui/DataComponents.h"

namespace vorda::frame_roteirizacao {

using frame_comum::pgSingle;
using frame_comum::pgStyle;
using frame_comum::pgWordSearch;

// A look-up dialog of the library, created once at load and freed by LibExit: the search
// dialog with "Contendo" as its first operator, an always enabled "&Pesquisar" button, the ROWID
// column treated as any other and no automatic acceptance of a single row.
class TF_PesquisaGlobal2 : public frame_comum::TDialogoPesquisa {
public:
    explicit TF_PesquisaGlobal2(ui::Component* owner) : TDialogoPesquisa(owner) {}
    static void Publish(ui::Publisher& p);

    ui::QueryComponent* Query = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;

    // The value of column resultField (1-based) of the row the user confirmed, Null when the
    // user cancelled; defaultField and defaultOperator (1-based) preselect the column and the
    // operator (1 = "Contendo").
    db::Variant Open(std::string_view SQL, int resultField, int defaultField, int defaultOperator, pgStyle style);

    void B_PesquisaClick(ui::Component* Sender);
    void DBGrid1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

protected:
    Regras RegrasDoDialogo() const override { return {.semRowid = false, .aceitaLinhaUnica = false}; }
    db::Query& Instrucao() override { return *Query; }
    db::DataSet& Linhas() override { return *Query; }
    ui::Control& Grade() override { return *DBGrid1; }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace vorda::frame_roteirizacao
