/*
 * Shows a report in a modal window and turns buttons, menu items, keys and the zoom list into
 * calls on the viewer. Execute gives the viewer the report and generates it before the form
 * appears, and FormShow then resets the Executed flag and the zoom list. The page box and the
 * viewer feed each other: Enter or leaving the box goes to the typed page, and the viewer's page
 * change writes the current number back. The menu handlers reuse the button handlers or move the
 * focus to the control concerned.
 */
#include "frame_parametros/U_PreviewXE.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "frame_parametros/Formularios.h"

namespace vorda::frame_parametros {

namespace {

// What each entry of the zoom list does.
struct OpcaoDeZoom {
    // The percentage is read only when ajuste is Percentage; the other settings carry 0.
    std::string_view texto;
    report::ZoomSetting ajuste;
    int percentual;
};

// Entries are found by their exact text, so these strings must equal the items of the form's list,
// accents included. "Tamanho Normal" and "100%" lead to the same zoom.
constexpr OpcaoDeZoom kOpcoesDeZoom[] = {
    {"Largura da Página", report::ZoomSetting::PageWidth, 0},
    {"Página Inteira", report::ZoomSetting::WholePage, 0},
    {"Tamanho Normal", report::ZoomSetting::Percentage, 100},
    {"10%", report::ZoomSetting::Percentage, 10},
    {"25%", report::ZoomSetting::Percentage, 25},
    {"50%", report::ZoomSetting::Percentage, 50},
    {"75%", report::ZoomSetting::Percentage, 75},
    {"100%", report::ZoomSetting::Percentage, 100},
    {"150%", report::ZoomSetting::Percentage, 150},
};

}  // namespace

void TCF_PreviewXE::Publish(ui::Publisher& p)
{
    // NumEdit1 is of a class from frame_comum, so that class is registered together with the form.
    p.UsesClass(frame_comum::TNumEdit::StaticInfo());
    p.Resource(Formulario("U_PreviewXE.form"));
    p.Field("ppViewer1", &TCF_PreviewXE::ppViewer1);
    p.Field("L_Status", &TCF_PreviewXE::L_Status);
    p.Field("NumEdit1", &TCF_PreviewXE::NumEdit1);
    p.Field("AdrockComboBox1", &TCF_PreviewXE::AdrockComboBox1);
    using F = TCF_PreviewXE;
    p.Handler("FormShow", &F::FormShow);
    p.Handler("SpeedButton1Click", &F::SpeedButton1Click);
    p.Handler("SpeedButton2Click", &F::SpeedButton2Click);
    p.Handler("SpeedButton3Click", &F::SpeedButton3Click);
    p.Handler("SpeedButton4Click", &F::SpeedButton4Click);
    p.Handler("SpeedButton5Click", &F::SpeedButton5Click);
    p.Handler("SpeedButton6Click", &F::SpeedButton6Click);
    p.Handler("NumEdit1Enter", &F::NumEdit1Enter);
    p.Handler("NumEdit1Exit", &F::NumEdit1Exit);
    p.Handler("NumEdit1KeyDown", &F::NumEdit1KeyDown);
    p.Handler("ppViewer1PageChange", &F::ppViewer1PageChange);
    p.Handler("ppViewer1StatusChange", &F::ppViewer1StatusChange);
    p.Handler("AdrockComboBox1Change", &F::AdrockComboBox1Change);
    p.Handler("B_ImprimeClick", &F::B_ImprimeClick);
    p.Handler("B_SairClick", &F::B_SairClick);
    p.Handler("Imprime1Click", &F::Imprime1Click);
    p.Handler("Irparapgina1Click", &F::Irparapgina1Click);
    p.Handler("Zoom1Click", &F::Zoom1Click);
    p.Handler("Sair1Click", &F::Sair1Click);
}

void TCF_PreviewXE::Execute(report::Report& Report)
{
    // The viewer receives the report's address, so the report must stay alive until ShowModal
    // returns. It has to be set before Generate, which works on it.
    ppViewer1->SetReport(&Report);
    ppViewer1->Generate();
    ShowModal();
}

void TCF_PreviewXE::FormShow(ui::Component*)
{
    // Cleared at each showing, so that the first visit to the page box checks the pages again.
    Executed = false;
    // The list shows its first entry; the viewer already starts at the page's width.
    AdrockComboBox1->SetItemIndex(0);
}

void TCF_PreviewXE::SpeedButton1Click(ui::Component*)
{
    ppViewer1->Print();
}

void TCF_PreviewXE::SpeedButton2Click(ui::Component*)
{
    Close();
}

void TCF_PreviewXE::SpeedButton3Click(ui::Component*)
{
    ppViewer1->FirstPage();
}

void TCF_PreviewXE::SpeedButton4Click(ui::Component*)
{
    ppViewer1->PriorPage();
}

void TCF_PreviewXE::SpeedButton5Click(ui::Component*)
{
    ppViewer1->NextPage();
}

void TCF_PreviewXE::SpeedButton6Click(ui::Component*)
{
    ppViewer1->LastPage();
}

void TCF_PreviewXE::NumEdit1Enter(ui::Component*)
{
    // The work is done once per showing: the first time the box gets the focus, the pages are
    // generated if they are not yet, and later visits return here.
    if (Executed) return;
    if (!ppViewer1->Generated()) ppViewer1->Generate();
    Executed = true;
}

void TCF_PreviewXE::NumEdit1Exit(ui::Component*)
{
    // The fraction is cut off, not rounded, so 3.9 goes to page 3. Zero or a number past the last
    // page is passed on as it is.
    ppViewer1->GotoPage(static_cast<int>(std::trunc(NumEdit1->Value())));
}

void TCF_PreviewXE::NumEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift)
{
    // Keys pressed in the page box drive the viewer, so the user can scroll and turn pages without
    // leaving the box.
    switch (Key) {
        case ui::VK_RETURN:
            // Goes to the page while the focus stays in the box; leaving it later repeats the same
            // jump.
            NumEdit1Exit(Sender);
            break;
        case ui::VK_PRIOR:
            ppViewer1->PageUp();
            break;
        case ui::VK_NEXT:
            ppViewer1->PageDown();
            break;
        case ui::VK_END:
            // With Ctrl the key goes to the last page, alone to the bottom of the view; Home
            // mirrors this with the first page and the top.
            Shift.ctrl ? ppViewer1->LastPage() : ppViewer1->ScrollToBottom();
            break;
        case ui::VK_HOME:
            Shift.ctrl ? ppViewer1->FirstPage() : ppViewer1->ScrollToTop();
            break;
        case ui::VK_LEFT:
            // The first argument is the horizontal step and the second the vertical one; negative
            // values go left or up.
            ppViewer1->ScrollBy(-1, 0);
            break;
        case ui::VK_RIGHT:
            ppViewer1->ScrollBy(1, 0);
            break;
        case ui::VK_UP:
            ppViewer1->ScrollBy(0, -1);
            break;
        case ui::VK_DOWN:
            ppViewer1->ScrollBy(0, 1);
            break;
        default:
            break;
    }
}

void TCF_PreviewXE::ppViewer1PageChange(ui::Component*)
{
    // Without this, leaving the box after a click on the next-page button would jump back to the
    // number typed earlier.
    NumEdit1->SetValue(ppViewer1->AbsolutePageNo());
}

void TCF_PreviewXE::ppViewer1StatusChange(ui::Component*)
{
    L_Status->SetCaption(ppViewer1->Status());
}

void TCF_PreviewXE::AdrockComboBox1Change(ui::Component*)
{
    const std::string escolhido = AdrockComboBox1->Text();
    const auto opcao = std::find_if(std::begin(kOpcoesDeZoom), std::end(kOpcoesDeZoom),
                                    [&](const OpcaoDeZoom& o) { return o.texto == escolhido; });
    // A text that is not in the table leaves the zoom unchanged, though the focus still moves
    // below.
    if (opcao != std::end(kOpcoesDeZoom)) {
        if (opcao->ajuste == report::ZoomSetting::Percentage)
            ppViewer1->SetZoomPercentage(opcao->percentual);
        else
            ppViewer1->SetZoomSetting(opcao->ajuste);
    }
    // With the focus in the page box, the arrow and page keys act on the viewer again instead of
    // on the zoom list.
    NumEdit1->SetFocus();
}

void TCF_PreviewXE::B_ImprimeClick(ui::Component*)
{
    ppViewer1->Print();
}

void TCF_PreviewXE::B_SairClick(ui::Component*)
{
    Close();
}

void TCF_PreviewXE::Imprime1Click(ui::Component* Sender)
{
    B_ImprimeClick(Sender);
}

void TCF_PreviewXE::Irparapgina1Click(ui::Component*)
{
    NumEdit1->SetFocus();
}

void TCF_PreviewXE::Zoom1Click(ui::Component*)
{
    AdrockComboBox1->SetFocus();
}

void TCF_PreviewXE::Sair1Click(ui::Component* Sender)
{
    B_SairClick(Sender);
}

}  // namespace vorda::frame_parametros
