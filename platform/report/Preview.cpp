/*
 * Builds the preview window from a form text and connects it to a ReportViewer that does the real
 * work. Publish binds the names used in the text to the members of PreviewForm; the handlers then
 * pass button, menu and zoom events on to the viewer. Status flows the other way, from the
 * viewer's status event into the label at the bottom. Both ShowPreview functions fill the viewer
 * first and then show the form modally.
 */
#include "platform/report/Preview.h"

#include "platform/ui/Menus.h"

namespace vorda::report {

namespace {

// The object and handler names here have to match the strings in Publish. The popup menu reuses
// the print and close handlers of the toolbar, which gives those actions their shortcuts Ctrl+P
// and Esc.
constexpr std::string_view kPreviewForm = R"(
object F_Preview: TPreviewForm
  Caption = 'Visualização da impressão'
  Position = poScreenCenter
  KeyPreview = True
  Width = 1024
  Height = 720
  PopupMenu = PopupMenu1
  OnShow = FormShow
  object Panel_ToolBar: Panel
    Align = alTop
    Height = 37
    Color = clWhite
    object B_Imprime: SpeedButton
      Caption = '&Imprimir'
      Hint = 'Imprimir o relatório'
      OnClick = B_ImprimeClick
    end
    object B_Primeira: SpeedButton
      Hint = 'Primeira página'
      OnClick = B_PrimeiraClick
    end
    object B_Anterior: SpeedButton
      Hint = 'Página anterior'
      OnClick = B_AnteriorClick
    end
    object B_Proxima: SpeedButton
      Hint = 'Próxima página'
      OnClick = B_ProximaClick
    end
    object B_Ultima: SpeedButton
      Hint = 'Última página'
      OnClick = B_UltimaClick
    end
    object CB_Zoom: ComboBox
      Style = csDropDownList
      Items = ('Largura da Página' 'Página Inteira' '100%' '75%' '50%' '25%')
      OnChange = CB_ZoomChange
    end
    object B_Sair: SpeedButton
      Caption = '&Fechar'
      Hint = 'Fechar a janela'
      OnClick = B_SairClick
    end
  end
  object L_Status: Label
    Align = alBottom
    Caption = '...'
  end
  object Viewer: ReportViewer
    Align = alClient
    OnStatusChange = ViewerStatusChange
  end
  object PopupMenu1: PopupMenu
    object Imprime1: MenuItem
      Caption = 'Imprimir'
      ShortCut = 'Ctrl+P'
      OnClick = B_ImprimeClick
    end
    object Sair1: MenuItem
      Caption = 'Fechar'
      ShortCut = 'Esc'
      OnClick = B_SairClick
    end
  end
end
)";

// The zoom of each item of the zoom list, in its order.
struct ZoomChoice {
    ZoomSetting setting;
    // Read only when the setting is Percentage; the 100 in the first two choices has no effect.
    int percentage;
};
// Indexed by the position in CB_Zoom's Items, so both lists must change together: index 3 is '75%'
// there and Percentage with 75 here.
constexpr ZoomChoice kZoomChoices[] = {{ZoomSetting::PageWidth, 100},  {ZoomSetting::WholePage, 100},
                                       {ZoomSetting::Percentage, 100}, {ZoomSetting::Percentage, 75},
                                       {ZoomSetting::Percentage, 50},  {ZoomSetting::Percentage, 25}};

}  // namespace

void PreviewForm::Publish(ui::Publisher& p)
{
    p.Resource("Preview.form", kPreviewForm);
    // The form text creates its viewer by class name, so the class is made known together with the
    // resource.
    p.UsesClass(ReportViewer::StaticInfo());
    p.Field("Viewer", &PreviewForm::Viewer);
    p.Field("CB_Zoom", &PreviewForm::CB_Zoom);
    p.Field("L_Status", &PreviewForm::L_Status);
    p.Handler("FormShow", &PreviewForm::FormShow);
    p.Handler("B_ImprimeClick", &PreviewForm::B_ImprimeClick);
    p.Handler("B_PrimeiraClick", &PreviewForm::B_PrimeiraClick);
    p.Handler("B_AnteriorClick", &PreviewForm::B_AnteriorClick);
    p.Handler("B_ProximaClick", &PreviewForm::B_ProximaClick);
    p.Handler("B_UltimaClick", &PreviewForm::B_UltimaClick);
    p.Handler("B_SairClick", &PreviewForm::B_SairClick);
    p.Handler("CB_ZoomChange", &PreviewForm::CB_ZoomChange);
    p.Handler("ViewerStatusChange", &PreviewForm::ViewerStatusChange);
}

void PreviewForm::FormShow(ui::Component*)
{
    // Item 0 is the page width choice, so the list does not open blank.
    CB_Zoom->SetItemIndex(0);
    // Called directly to replace the '...' of the form text without waiting for the viewer's next
    // status event.
    ViewerStatusChange(Viewer);
}

void PreviewForm::B_ImprimeClick(ui::Component*)
{
    Viewer->Print();
}
void PreviewForm::B_PrimeiraClick(ui::Component*)
{
    Viewer->FirstPage();
}
void PreviewForm::B_AnteriorClick(ui::Component*)
{
    Viewer->PriorPage();
}
void PreviewForm::B_ProximaClick(ui::Component*)
{
    Viewer->NextPage();
}
void PreviewForm::B_UltimaClick(ui::Component*)
{
    Viewer->LastPage();
}
void PreviewForm::B_SairClick(ui::Component*)
{
    Close();
}

void PreviewForm::CB_ZoomChange(ui::Component*)
{
    const int index = CB_Zoom->ItemIndex();
    // An index outside the table, such as a negative one for no selection, leaves the zoom as it
    // is.
    if (index < 0 || index >= static_cast<int>(std::size(kZoomChoices))) return;
    const ZoomChoice& choice = kZoomChoices[index];
    if (choice.setting == ZoomSetting::Percentage)
        Viewer->SetZoomPercentage(choice.percentage);
    else
        Viewer->SetZoomSetting(choice.setting);
}

void PreviewForm::ViewerStatusChange(ui::Component*)
{
    L_Status->SetCaption(Viewer->Status());
}

void ShowPreview(Report& report)
{
    ui::Owned<PreviewForm> form(ui::Create<PreviewForm>(nullptr));
    // The viewer gets a pointer to the caller's report, not a copy, so the report must live until
    // the modal window closes. It has to be set before Generate, which makes the pages from it.
    form->Viewer->SetReport(&report);
    form->Viewer->Generate();
    form->ShowModal();
}

void ShowPreview(Document document, bool maximized)
{
    ui::Owned<PreviewForm> form(ui::Create<PreviewForm>(nullptr));
    if (maximized) form->SetWindowState(ui::WindowState::Maximized);
    // The document was taken by value, so its pages can be moved into the viewer; no Report is
    // involved on this path.
    form->Viewer->SetDocument(std::move(document));
    form->ShowModal();
}

}  // namespace vorda::report
