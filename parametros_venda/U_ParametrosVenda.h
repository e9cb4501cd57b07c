#pragma once
#include <functional>
#include <vector>

#include "frame_parametros/C_EntryGridXE.h"
#include "parametros_venda/gravacao/PassosDaGravacao.h"
#include "platform/ui/Grids.h"

namespace vorda::parametros_venda {

// The main form of the sales-parameters plug-in: the companies with parameters that the user may
// see. Each action creates one editor over the current row of MainTable and releases it when the
// editor's record call returns.
class TF_ParametrosVenda : public frame_parametros::TCF_EntryGridXE {
public:
    explicit TF_ParametrosVenda(ui::Component* owner) : TCF_EntryGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::GridControl* cxGridParametros = nullptr;
    ui::GridTableView* cxGridParametrosDBTV = nullptr;
    ui::QueryComponent* Q_ObservacaoBloqueioDevolucao = nullptr;
    ui::DataSourceComponent* DS_ObservacaoBloqueioDevolucao = nullptr;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void btnLocalizaClick(ui::Component* Sender);
    void btnNovoClick(ui::Component* Sender);
    void btnAlteraClick(ui::Component* Sender);
    void btnExcluiClick(ui::Component* Sender);
    void cxGridParametrosDBTVDblClick(ui::GridTableView* Sender);
    void Q_ObservacaoBloqueioDevolucaoBeforeOpen(db::DataSet& DataSet);
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableBeforePost(db::DataSet& DataSet);
    void MainTableAfterOpen(db::DataSet& DataSet);
    void MainTableAfterPost(db::DataSet& DataSet);

    // The host's configuration sets the billing method "METODO_M".
    bool Fn_CalculoFaturamentoMetodoM();
    // The value as a number: its text through the host's number format, 0 when it is none.
    static double ConverteVariantNumero(const db::Variant& Valor);

    // The save rules, in order: one table of named steps. A refusal shows its message and
    // aborts silently, leaving the editor open in edit.
    static const std::vector<PassoAntesDeGravar>& PassosAntesDeGravar();
    // The additional invoice data keep the final-consumer markers in order; a warning otherwise.
    bool ValidaTrechoConsumidorFinal();
    // Drops and creates the company's largest-exposure job at its hour, under the row's number.
    void AgendaJobMaiorExposicao();

private:
    template <class Acao>
    void ComEditor(ui::Component* dono, Acao&& acao);
};

extern TF_ParametrosVenda* F_ParametrosVenda;

}  // namespace vorda::parametros_venda
