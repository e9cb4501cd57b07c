#pragma once
#include "frame_parametros/C_Consult_FormXE.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdControls.h"

namespace vorda::frame_parametros {

class TF_Print_FormXE;

// Asks for the format and the path of an export and runs it: the query to a spreadsheet or the
// report to PDF.
class TF_RelatorioExportarXE : public TCF_Consult_FormXE {
public:
    explicit TF_RelatorioExportarXE(ui::Component* owner) : TCF_Consult_FormXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::ComboBox* cxComboFormaExportar = nullptr;
    ui::Edit* caminho = nullptr;
    ui::Button* b_arquivo = nullptr;
    ui::SaveDialog* SaveDialog1 = nullptr;
    ui::SpeedButton* B_Localiza = nullptr;
    TF_Print_FormXE* F_Print_FormXE = nullptr;

    db::DataSet* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void b_arquivoClick(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
};

// The PDF file of a typed path: ".pdf" appended unless the name already ends with it.
std::string ArquivoPdf(const std::string& caminho);

}  // namespace vorda::frame_parametros
