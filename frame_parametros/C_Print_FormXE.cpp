/*
 * Guards the print and preview buttons of a form against re-entry, and exports datasets to
 * spreadsheets and reports to PDF. FormCreate swaps the buttons' click handlers for wrappers that
 * call the saved ones through ExecutaGuardado, with BotaoClicado as the shared lock. The export
 * methods work on the dataset or report passed in and tell the user the outcome in a message.
 * exportar_relatorio instead hands both to a separate modal form.
 */
#include "frame_parametros/C_Print_FormXE.h"

#include <filesystem>
#include <memory>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/Formularios.h"
#include "frame_parametros/U_PreviewXE.h"
#include "frame_parametros/U_RelatorioExportarXE.h"
#include "platform/base/ScopedValue.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Shell.h"
#include "platform/ui/StdControls.h"

namespace vorda::frame_parametros {

namespace {

constexpr const char* kExportadoComSucesso = "Relatório exportado com sucesso";

// Lets unique_ptr release a form through ui::Free, so that it is freed even when the code using it
// raises.
template <class T>
struct Liberador {
    void operator()(T* form) const { ui::Free(form); }
};
template <class T>
using FormularioTemporario = std::unique_ptr<T, Liberador<T>>;

// The column widths of the Excel export: a title longer than its column widens it to the
// title and 3 more, a longer value to the value and 10 more.
void AlargaColuna(sheet::Worksheet& planilha, int coluna, const std::string& texto, int folga)
{
    const auto comprimento = static_cast<double>(text::Length(texto));
    // Width 8 and a 10-character title give 10 + 3 = 13. A 13-character value then changes
    // nothing, while one of 14 widens the column to 14 + 10 = 24.
    if (planilha.ColumnWidth(coluna) < comprimento) planilha.SetColumnWidth(coluna, comprimento + folga);
}

void EscreveCelula(sheet::Worksheet& planilha, int linha, int coluna, const db::Field& campo)
{
    // Numbers and DateTime values become typed cells, so the spreadsheet can calculate and sort
    // with them; a field of another type goes in as text.
    if (db::IsNumericType(campo.DataType()))
        planilha.WriteNumber(linha, coluna, campo.AsFloat());
    else if (campo.DataType() == db::FieldType::DateTime)
        planilha.WriteDateTime(linha, coluna, campo.AsDateTime());
    else
        planilha.WriteText(linha, coluna, campo.AsString());
}

}  // namespace

bool PodeGravarArquivo(const std::string& caminho)
{
    // The question appears only when the file exists, and an answer other than Yes counts as a
    // refusal.
    return !std::filesystem::exists(caminho) ||
           ui::MessageDlg("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?", ui::mtWarning,
                          ui::mbYesNo) == ui::mrYes;
}

void TF_Print_FormXE::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("C_Print_FormXE.form"));
    using F = TF_Print_FormXE;
    p.Field("B_Visualiza", &F::B_Visualiza);
    p.Field("B_Imprime", &F::B_Imprime);
    p.Field("B_Exportar", &F::B_Exportar);
    p.Field("B_Envia", &F::B_Envia);
    p.Field("B_Sair", &F::B_Sair);
    p.Handler("FormCreate", &F::FormCreate);
    p.Handler("FormShow", &F::FormShow);
    p.Handler("FormKeyPress", &F::FormKeyPress);
    p.Handler("B_VisualizaClick", &F::B_VisualizaClick);
    p.Handler("B_ImprimeClick", &F::B_ImprimeClick);
    p.Handler("B_SairClick", &F::B_SairClick);
    p.Handler("ToolButton6Click", &F::ToolButton6Click);
}

void TF_Print_FormXE::FormCreate(ui::Component*)
{
    Application().ProcessMessages();
    // The handlers must be saved before they are replaced, and only once: a second run would save
    // the wrapper itself, whose inner call would find BotaoClicado set and do nothing. A handler
    // assigned to OnClick later bypasses the guard.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](ui::Component* Sender) { ExecutaVisualizaFilho(Sender); };
    B_Imprime->OnClick = [this](ui::Component* Sender) { ExecutaImprimeFilho(Sender); };
    BotaoClicado = false;
}

void TF_Print_FormXE::FormShow(ui::Component*) {}

void TF_Print_FormXE::B_VisualizaClick(ui::Component*) {}

void TF_Print_FormXE::B_ImprimeClick(ui::Component*) {}

void TF_Print_FormXE::B_SairClick(ui::Component*)
{
    Close();
}

void TF_Print_FormXE::ToolButton6Click(ui::Component*)
{
    Close();
}

void TF_Print_FormXE::FormKeyPress(ui::Component*, char32_t& Key)
{
    // A memo keeps Enter for its own line breaks.
    if (Key != U'\r' || dynamic_cast<ui::Memo*>(ActiveControl())) return;
    if (auto* grade = dynamic_cast<ui::DBGrid*>(ActiveControl())) {
        if (grade->ColumnCount() > 0) grade->SetSelectedIndex((grade->SelectedIndex() + 1) % grade->ColumnCount());
        return;
    }
    Key = 0;
    SelectNext(ActiveControl(), true, true);
}

void TF_Print_FormXE::ExecutaGuardado(const ui::NotifyEvent& evento, ui::Component* Sender)
{
    // The focus is dropped before the guard is tested, so this happens on an ignored click as
    // well.
    SetActiveControl(nullptr);
    if (BotaoClicado) return;
    // The flag is put back when the scope ends, also when the handler raises; otherwise both
    // buttons would stay dead. Since they share it, a print cannot start during a preview.
    ScopedValue clicado(BotaoClicado, true);
    if (evento) evento(Sender);
}

void TF_Print_FormXE::ExecutaVisualizaFilho(ui::Component* Sender)
{
    ExecutaGuardado(EventoVisualizaFilho, Sender);
}

void TF_Print_FormXE::ExecutaImprimeFilho(ui::Component* Sender)
{
    ExecutaGuardado(EventoImprimeFilho, Sender);
}

void TF_Print_FormXE::Preview(ui::Component*, report::Report& Report)
{
    // The preview form is freed as soon as Execute returns; the report stays the caller's.
    FormularioTemporario<TCF_PreviewXE> preview(Application().CreateOwned<TCF_PreviewXE>());
    preview->Execute(Report);
}

void TF_Print_FormXE::exportar_excel(db::DataSet& Q_Registro, const std::string& caminho, int NumeroTotalColunas)
{
    if (!PodeGravarArquivo(caminho)) return;
    sheet::Workbook livro(caminho);
    sheet::Worksheet& planilha = livro.AddSheet("Planilha1");
    // A positive count is used as it stands to index the fields, so it must not exceed FieldCount.
    const int colunas = NumeroTotalColunas > 0 ? NumeroTotalColunas : static_cast<int>(Q_Registro.FieldCount());
    {
        ui::CursorScope espera(ui::Cursor::SqlWait);
        int linha = 1;
        // Sheet row 0 holds the titles and records start at row 1. The titles are written during
        // the first record's pass, so an empty dataset gives a sheet without them. The dataset is
        // left at its end.
        for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next(), ++linha) {
            for (int c = 0; c < colunas; ++c) {
                const db::Field& campo = Q_Registro.Fields(static_cast<std::size_t>(c));
                if (linha == 1) {
                    AlargaColuna(planilha, c, campo.DisplayLabel(), 3);
                    planilha.WriteText(0, c, campo.DisplayLabel());
                }
                // A null leaves its cell unwritten; the title above has been written by then.
                if (campo.IsNull()) continue;
                AlargaColuna(planilha, c, campo.AsString(), 10);
                EscreveCelula(planilha, linha, c, campo);
            }
        }
    }
    livro.Save();
    ui::MessageDlg(kExportadoComSucesso, ui::mtInformation, ui::mbOK);
}

void TF_Print_FormXE::exportar_excel2(db::DataSet& Q_Registro, const std::string& caminho)
{
    try {
        sheet::Workbook livro(caminho);
        sheet::WriteDataSet(livro.AddSheet("Relatório"), Q_Registro);
        livro.AddSheet("Planilha2");
        livro.Save();
    } catch (const ui::ScriptFailure&) {
        throw;
    } catch (const std::exception& erro) {
        // The cause follows the usual text, so that the user can tell a full disk or a missing
        // folder from a missing program.
        ui::MessageDlg(std::string("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                                   "OpenOffice.\r\n") +
                           erro.what(),
                       ui::mtInformation, ui::mbOK);
        return;
    }
    // By now the workbook has gone out of scope with the try block, so it no longer exists when
    // another program opens the file.
    if (ui::MessageBox("Exportação concluída! \r\nDeseja visualizar a planilha?", ".:: Processo Concluído ::.",
                       ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
        AbrePlanilha(caminho);
}

void TF_Print_FormXE::exportar_pdf(report::Report& ppRelatorio, const std::string& caminho)
{
    if (!PodeGravarArquivo(caminho)) return;
    // Device and file name must be set before Print, which sends its output there. Neither is set
    // back afterwards.
    ppRelatorio.SetDeviceType("PDFFile");
    ppRelatorio.SetTextFileName(caminho);
    ppRelatorio.Print();
    ui::MessageDlg(kExportadoComSucesso, ui::mtInformation, ui::mbOK);
}

void TF_Print_FormXE::exportar_relatorio(db::DataSet* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas)
{
    FormularioTemporario<TF_RelatorioExportarXE> exportar(Application().CreateOwned<TF_RelatorioExportarXE>());
    // The form only borrows these pointers, so dataset and report must live until ShowModal
    // returns.
    exportar->Q_Registro = Q_Registro;
    exportar->ppRelatorio = ppRelatorio;
    exportar->NumeroTotalColunas = NumeroTotalColunas;
    exportar->ShowModal();
}

void TF_Print_FormXE::AbrePlanilha(const std::string& Arquivo)
{
    // The desktop's program for the file's kind stands for Excel and OpenOffice alike.
    if (!ui::OpenDocument(Arquivo))
        ui::MessageBox(
            "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes "
            "softwares estão instalado!",
            ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
}

}  // namespace vorda::frame_parametros
