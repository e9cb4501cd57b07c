#pragma once
#include <string>

#include "platform/db/datasets/DataSet.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"

namespace vorda::frame_parametros {

// The print form of the library: report preview and print guarded against a second click, and
// the export of a query to a spreadsheet or of a report to PDF.
class TF_Print_FormXE : public ui::Form {
public:
    explicit TF_Print_FormXE(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* B_Visualiza = nullptr;
    ui::SpeedButton* B_Imprime = nullptr;
    ui::SpeedButton* B_Exportar = nullptr;
    ui::SpeedButton* B_Envia = nullptr;
    ui::SpeedButton* B_Sair = nullptr;
    // A print or preview is running.
    bool BotaoClicado = false;
    // The click handlers the descendant's resource bound to the two buttons.
    ui::NotifyEvent EventoVisualizaFilho;
    ui::NotifyEvent EventoImprimeFilho;

    void Preview(ui::Component* Sender, report::Report& Report);
    // The first NumeroTotalColunas fields (every field with 0) into the first sheet, columns
    // widened to their titles and values.
    void exportar_excel(db::DataSet& Q_Registro, const std::string& caminho, int NumeroTotalColunas);
    // Every field into the sheet "Relatório", then the offer to open the file.
    void exportar_excel2(db::DataSet& Q_Registro, const std::string& caminho);
    void exportar_pdf(report::Report& ppRelatorio, const std::string& caminho);
    void exportar_relatorio(db::DataSet* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, char32_t& Key);
    void B_VisualizaClick(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void ToolButton6Click(ui::Component* Sender);

private:
    void AbrePlanilha(const std::string& Arquivo);
    void ExecutaVisualizaFilho(ui::Component* Sender);
    void ExecutaImprimeFilho(ui::Component* Sender);
    void ExecutaGuardado(const ui::NotifyEvent& evento, ui::Component* Sender);
};

// The answer to the overwrite question, or true when the file does not exist.
bool PodeGravarArquivo(const std::string& caminho);

}  // namespace vorda::frame_parametros
