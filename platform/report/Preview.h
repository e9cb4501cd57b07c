#pragma once
#include <string>

#include "platform/report/Viewer.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdControls.h"

// The print preview window of the platform's reports: the viewer with its page buttons, the
// zoom list, print and close (Esc).
namespace vorda::report {

class PreviewForm : public ui::Form {
public:
    explicit PreviewForm(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    ReportViewer* Viewer = nullptr;
    ui::ComboBox* CB_Zoom = nullptr;
    ui::Label* L_Status = nullptr;

    void FormShow(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void B_PrimeiraClick(ui::Component* Sender);
    void B_AnteriorClick(ui::Component* Sender);
    void B_ProximaClick(ui::Component* Sender);
    void B_UltimaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void CB_ZoomChange(ui::Component* Sender);
    void ViewerStatusChange(ui::Component* Sender);
};

// Shows the report's pages in the preview window, modally; the pages are made first.
void ShowPreview(Report& report);
// Shows pages already made; `maximized` opens the window maximised.
void ShowPreview(Document document, bool maximized);

}  // namespace vorda::report
