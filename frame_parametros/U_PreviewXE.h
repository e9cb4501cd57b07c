#pragma once
#include "frame_comum/NumEdit.h"
#include "platform/report/ReportModel.h"
#include "platform/report/Viewer.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdControls.h"

namespace vorda::frame_parametros {

// The report preview of the print forms: the report's pages with page navigation, a go-to-page
// box, zoom and print.
class TCF_PreviewXE : public ui::Form {
public:
    explicit TCF_PreviewXE(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    report::ReportViewer* ppViewer1 = nullptr;
    ui::Label* L_Status = nullptr;
    frame_comum::TNumEdit* NumEdit1 = nullptr;
    ui::ComboBox* AdrockComboBox1 = nullptr;
    // The report's pages have all been made, so that the page box can reach any of them.
    bool Executed = false;

    // Gives the viewer the report (its pages are made, the first one shown) and shows the form
    // modally.
    void Execute(report::Report& Report);

    void FormShow(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton5Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void NumEdit1Enter(ui::Component* Sender);
    void NumEdit1Exit(ui::Component* Sender);
    void NumEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void ppViewer1PageChange(ui::Component* Sender);
    void ppViewer1StatusChange(ui::Component* Sender);
    void AdrockComboBox1Change(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void Imprime1Click(ui::Component* Sender);
    void Irparapgina1Click(ui::Component* Sender);
    void Zoom1Click(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
};

}  // namespace vorda::frame_parametros
