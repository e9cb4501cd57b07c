#include "parametros_venda/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include <stdexcept>

#include "parametros_venda/Formularios.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::Publish(ui::Publisher& p)
{
    TCF_DetailGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheHistoricoDadosAdicionais.form"));
    p.Handler("B_GravaClick", &TF_ParametrosVendaDetalheHistoricoDadosAdicionais::B_GravaClick);
    p.Handler("cxGrid1DBTableView1DblClick",
              &TF_ParametrosVendaDetalheHistoricoDadosAdicionais::cxGrid1DBTableView1DblClick);
    p.Field("cxGrid1", &TF_ParametrosVendaDetalheHistoricoDadosAdicionais::cxGrid1);
    p.Field("cxGrid1DBTableView1", &TF_ParametrosVendaDetalheHistoricoDadosAdicionais::cxGrid1DBTableView1);
    p.Field("Q_historico", &TF_ParametrosVendaDetalheHistoricoDadosAdicionais::Q_historico);
    p.Field("DS_historico", &TF_ParametrosVendaDetalheHistoricoDadosAdicionais::DS_historico);
}

// The whole logged text of the chosen version (not the grid's excerpt) replaces the memo's; with
// no version the memo is emptied. The memo writes it into the row as the user's typing would.
void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::B_GravaClick(ui::Component*)
{
    auto* editor = dynamic_cast<TF_ParametrosVendaDetalhe*>(Owner());
    if (!editor || !editor->mmDados) throw std::logic_error(Name() + ": the history needs the parameter editor");
    // An editor opened for reading takes no text back.
    if (editor->NO_Update) {
        Close();
        return;
    }
    const std::string versao =
        Q_historico->Active() && !Q_historico->IsEmpty() ? Q_historico->FieldByName("VERSAO").AsString() : "";
    db::DataSet* linha = editor->MainTable;
    if (linha && linha->State() != db::DataSetState::Edit && linha->State() != db::DataSetState::Insert) linha->Edit();
    ui::DBMemo& memo = *editor->mmDados;
    memo.SetText(versao);
    if (linha) memo.UpdateRecord();
    Close();
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::cxGrid1DBTableView1DblClick(ui::GridTableView*)
{
    B_Grava->Click();
}

}  // namespace vorda::parametros_venda
