/*
 * Exports a report to PDF or a query to Excel, at a path that the user types or picks in a save
 * dialog. FormCreate makes the print form that does the writing, B_LocalizaClick uses it and
 * FormDestroy frees it. ppRelatorio or Q_Registro must be set before the export click, since each
 * format runs only when its own source is present.
 */
#include "frame_parametros/U_RelatorioExportarXE.h"

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/C_Print_FormXE.h"
#include "frame_parametros/Formularios.h"
#include "platform/text/Utf8.h"

namespace vorda::frame_parametros {

std::string ArquivoPdf(const std::string& caminho)
{
    constexpr std::string_view kExtensao = ".pdf";
    // The size test comes first, because for a path shorter than the extension the subtraction
    // would wrap around. "VENDAS.PDF" comes back unchanged and "vendas" becomes "vendas.pdf".
    const bool jaTem =
        caminho.size() >= kExtensao.size() &&
        text::EqualsIgnoringAsciiCase(std::string_view(caminho).substr(caminho.size() - kExtensao.size()), kExtensao);
    return jaTem ? caminho : caminho + std::string(kExtensao);
}

void TF_RelatorioExportarXE::Publish(ui::Publisher& p)
{
    TCF_Consult_FormXE::Publish(p);
    p.Resource(Formulario("U_RelatorioExportarXE.form"));
    using F = TF_RelatorioExportarXE;
    p.Field("cxComboFormaExportar", &F::cxComboFormaExportar);
    p.Field("caminho", &F::caminho);
    p.Field("b_arquivo", &F::b_arquivo);
    p.Field("SaveDialog1", &F::SaveDialog1);
    p.Field("B_Localiza", &F::B_Localiza);
    p.Handler("FormCreate", &F::FormCreate);
    p.Handler("FormShow", &F::FormShow);
    p.Handler("FormDestroy", &F::FormDestroy);
    p.Handler("b_arquivoClick", &F::b_arquivoClick);
    p.Handler("B_LocalizaClick", &F::B_LocalizaClick);
}

void TF_RelatorioExportarXE::FormCreate(ui::Component* Sender)
{
    TCF_Single_FormXE::FormCreate(Sender);
    F_Print_FormXE = Application().CreateOwned<TF_Print_FormXE>();
}

void TF_RelatorioExportarXE::FormDestroy(ui::Component*)
{
    ui::FreeAndNil(F_Print_FormXE);
}

void TF_RelatorioExportarXE::FormShow(ui::Component*)
{
    cxComboFormaExportar->SetItemIndex(cxComboFormaExportar->Items().IndexOf("Excel"));
}

void TF_RelatorioExportarXE::b_arquivoClick(ui::Component*)
{
    // Cancelling the dialog keeps the path already typed.
    if (SaveDialog1->Execute()) caminho->SetText(SaveDialog1->FileName());
}

void TF_RelatorioExportarXE::B_LocalizaClick(ui::Component*)
{
    if (caminho->Text().empty()) {
        ui::MessageDlg("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!", ui::mtInformation,
                       ui::mbOK);
        caminho->SetFocus();
        return;
    }
    const std::string formato = cxComboFormaExportar->Text();
    // A format whose source is null writes nothing and shows no message. Only the PDF path has its
    // extension completed here; the Excel path is passed as typed.
    if (formato == "PDF" && ppRelatorio)
        F_Print_FormXE->exportar_pdf(*ppRelatorio, ArquivoPdf(caminho->Text()));
    else if (formato == "Excel" && Q_Registro)
        F_Print_FormXE->exportar_excel2(*Q_Registro, caminho->Text());
}

}  // namespace vorda::frame_parametros
