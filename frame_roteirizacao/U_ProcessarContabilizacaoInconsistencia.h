#pragma once
#include <string>

#include "frame_roteirizacao/C_Form5.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Grids.h"

namespace vorda::frame_roteirizacao {

// The list of the accounting inconsistencies that the host recorded for this session, with
// its A4 report. The error dialog creates it when a message speaks of the online accounting,
// shows it when there is something to list and has the rows cleared afterwards.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(ui::Component* owner) : TF_Single_Form5(owner) {}
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* B_Imprime = nullptr;
    ui::QueryComponent* Q_Inconsistencia = nullptr;
    ui::GridControl* cxGridInconsistencia = nullptr;
    report::Report* Relatorio = nullptr;
    report::ReportLabel* pplbEmpresa = nullptr;
    report::ReportLabel* pplbPeriodo = nullptr;
    // The header values of the report: the current company and the period (today).
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void RelatorioBeforePrint(ui::Component* Sender);
};

}  // namespace vorda::frame_roteirizacao
