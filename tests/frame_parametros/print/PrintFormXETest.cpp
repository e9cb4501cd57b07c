/*
 * Drives a print form through its Excel and PDF exports, its preview and its export dialog, then
 * reads the written files back to compare cells, widths and texts. The fixture puts two products
 * into a host table, opens a query on them and fills an in-memory table of the form with the same
 * two codes for the report. Clicks, typed texts and answers to boxes are queued on a scripted user
 * before the call that uses them, because the dialogs run inside that call. Afterwards the tests
 * call Verify on the script and look at the boxes, file dialogs and opened documents it recorded.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../../platform/report/PdfProbe.h"
#include "../../platform/sheet/ReadBack.h"
#include "../BibliotecaXE.h"
#include "../RelatorioTeste.h"
#include "frame_parametros/C_Print_FormXE.h"
#include "frame_parametros/U_RelatorioExportarXE.h"
#include "platform/db/Query.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ScriptedUser.h"

using namespace vorda;
using frame_parametros::TF_Print_FormXE;

namespace {

using test::kExportacaoSobrescrever;
using test::kExportacaoSucesso;
using test::kExportacaoVisualizar;

// A print form as a descendant makes one: its own preview handler and a report of products.
const std::string kPrintTeste = test::FormularioComRelatorio("inherited F_PrintTeste: TF_PrintTeste");

// Counts how often its own handler is entered, so a click the base holds back shows as a missing
// count.
class TF_PrintTeste : public TF_Print_FormXE {
public:
    using TF_Print_FormXE::TF_Print_FormXE;
    static void Publish(ui::Publisher& p)
    {
        // The base is published first, so the resource, which begins with "inherited", and the
        // handler of this class are added on top of what it registered.
        TF_Print_FormXE::Publish(p);
        p.Resource("U_PrintTeste.form", kPrintTeste);
        p.Field("Tabela", &TF_PrintTeste::Tabela);
        p.Field("Relatorio", &TF_PrintTeste::Relatorio);
        p.Handler("B_VisualizaClick", &TF_PrintTeste::B_VisualizaClick);
    }
    // A second click while the preview runs, as an impatient user gives it.
    void B_VisualizaClick(ui::Component*)
    {
        // Counted before the nested click: were that click let through, the handler would enter
        // itself again and the count would pass one per user click.
        ++previews;
        B_Visualiza->Click();
        // Thrown after the nested click, so the base's guard has to be cleared while an exception
        // passes through it.
        if (falha) throw std::runtime_error("falhou");
    }
    // Nothing here assigns Tabela and Relatorio; Publish registers them under the names of the
    // components in the form's resource.
    ui::MemTableComponent* Tabela = nullptr;
    report::Report* Relatorio = nullptr;
    int previews = 0;
    bool falha = false;
};

// Member order matters: consulta takes the address of the connection in lib, and escopo refers to
// user, so each is declared after what it needs and is destroyed before it.
class PrintFormXE : public ::testing::Test {
protected:
    PrintFormXE()
    {
        lib.Conecta("1");
        // CODIGO and CEP are character columns holding digits and PRECO is a number, which lets
        // the exports show that the cell kind follows the column's type and not the look of the
        // value.
        lib.host.Exec(
            "CREATE TABLE \"VORDA_FIS.PRODUTO_TESTE\" (CODIGO VARCHAR2(10), CEP CHAR(8), PRECO NUMBER(10,2), "
            "QTDE NUMBER(5), NOME VARCHAR2(40))");
        // The null QTDE of the second product tests the missing cell, and the 30-character name of
        // the first tests the column width.
        lib.host.Exec(
            "INSERT INTO \"VORDA_FIS.PRODUTO_TESTE\" VALUES ('00123', '01310100', 12.5, 3, "
            "'Parafuso sextavado de aço inox'), ('4567', '74000000', 0.75, NULL, 'Arruela')");
        // Ordered by the code as text, '00123' comes before '4567', which fixes them to sheet rows
        // 2 and 3 below the titles.
        consulta.SQL.Add("SELECT CODIGO, CEP, PRECO, QTDE, NOME FROM VORDA_FIS.PRODUTO_TESTE ORDER BY CODIGO");
        consulta.Open();
        // Only this field gets a label; the other four titles are expected to be the plain field
        // names.
        consulta.FieldByName("CODIGO").SetDisplayLabel("Código");
        form = frame_parametros::Application().CreateOwned<TF_PrintTeste>();
        form->Tabela->CreateDataSet();
        form->Tabela->AppendRecord({db::Variant::String("00123"), db::Variant::String("Parafuso sextavado")});
        form->Tabela->AppendRecord({db::Variant::String("4567"), db::Variant::String("Arruela lisa")});
    }
    // The form goes in the destructor's body, while the scripted user, the query and the
    // connection still exist; members are destroyed after it.
    ~PrintFormXE() override { ui::Free(form); }

    test::BibliotecaXE lib;
    db::Query consulta{&lib.Conexao()};
    ui::ScriptedUser user;
    ui::ScopedUser escopo{user};
    TF_PrintTeste* form = nullptr;
};

TEST_F(PrintFormXE, TheSheetHasTheReportSheetTheLabelsAndTypedCellsAndOpensOnYes)
{
    const auto arquivo = lib.dir / "produtos.xlsx";
    // Yes is the answer that makes the export open the file, seen below in OpenedDocuments; with
    // No the list stays empty, as the last dialog test checks.
    user.ExpectBox(kExportacaoVisualizar, ui::mrYes);
    form->exportar_excel2(consulta, arquivo.string());
    user.Verify();
    EXPECT_EQ(user.Boxes().at(0).request.caption, ".:: Processo Concluído ::.");
    EXPECT_EQ(user.OpenedDocuments(), std::vector<std::string>{arquivo.string()});

    const test::ReadWorkbook lido = test::ReadXlsx(arquivo);
    ASSERT_FALSE(lido.sheets.empty());
    EXPECT_EQ(lido.sheets.front(), "Relatório");
    const char* rotulos[] = {"Código", "CEP", "PRECO", "QTDE", "NOME"};
    // Sheet cells count from 1 and the array from 0, hence c - 1: column 2 is compared with
    // rotulos[1], "CEP".
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(lido.At(1, c).value, rotulos[c - 1]);
    EXPECT_EQ(lido.At(2, 1).kind, "text");
    EXPECT_EQ(lido.At(2, 1).value, "00123");
    EXPECT_EQ(lido.At(2, 2).kind, "text");
    EXPECT_EQ(lido.At(2, 2).value, "01310100");
    EXPECT_EQ(lido.At(2, 3).kind, "number");
    EXPECT_EQ(lido.At(2, 3).value, "12.5");
    EXPECT_EQ(lido.At(2, 4).kind, "number");
    EXPECT_EQ(lido.At(3, 1).value, "4567");
    EXPECT_EQ(lido.At(3, 1).kind, "text");
    // A null QTDE leaves no cell, rather than a zero or an empty text.
    EXPECT_FALSE(lido.Has(3, 4));
}

TEST_F(PrintFormXE, NoOpeningProgramWarnsAndAFailedExportNamesItsCause)
{
    // With no program to open the document, the Yes to the first box leads to a second one, the
    // warning.
    user.SetDocumentsOpen(false);
    user.ExpectBox(kExportacaoVisualizar, ui::mrYes)
        .ExpectBox(
            "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares "
            "estão instalado!",
            ui::mrOk);
    form->exportar_excel2(consulta, (lib.dir / "a.xlsx").string());
    EXPECT_EQ(user.Boxes().at(1).request.caption, ".:: Advertência ::.");
    EXPECT_EQ(user.Boxes().at(1).request.kind, ui::mtWarning);

    // The folder is not created, so the file cannot be written and the export has to fail.
    const auto semPasta = lib.dir / "nao-existe" / "b.xlsx";
    user.ExpectBoxContaining(
        "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
        "OpenOffice.\r\n",
        ui::mrOk);
    // The failure must end in the box and not leave the method: an exception here would fail the
    // test.
    form->exportar_excel2(consulta, semPasta.string());
    user.Verify();
    // After the fixed sentence the box carries the cause, recognised by the missing folder's name
    // in it.
    EXPECT_NE(user.Boxes().back().request.text.find("nao-existe"), std::string::npos)
        << user.Boxes().back().request.text;
    EXPECT_FALSE(std::filesystem::exists(semPasta));
}

TEST_F(PrintFormXE, TheExcelExportWidensColumnsToTitlesAndValues)
{
    const auto arquivo = lib.dir / "larguras.xlsx";
    user.ExpectBox(kExportacaoSucesso, ui::mrOk);
    form->exportar_excel(consulta, arquivo.string(), 0);
    user.Verify();
    const test::ReadWorkbook lido = test::ReadXlsx(arquivo);
    EXPECT_EQ(lido.At(1, 5).value, "NOME");  // every field with 0 columns
    EXPECT_EQ(lido.At(2, 1).kind, "text");   // the code keeps its zeros
    // "Código" (6) and "01310100" (8) fit the standard column (8.43); the long name (30) widens
    // its column to 40.
    EXPECT_EQ(lido.widths.count(1), 0u);
    EXPECT_EQ(lido.widths.count(2), 0u);
    // A width is stored only for a column that was widened, so columns 1 and 2 have no entry while
    // column 5 has one.
    ASSERT_EQ(lido.widths.count(5), 1u);
    EXPECT_GE(lido.widths.at(5), 40.0);
    EXPECT_LT(lido.widths.at(5), 41.0);

    user.ExpectBox(kExportacaoSucesso, ui::mrOk);
    // A count of 2 keeps CODIGO and CEP only, so row 1 has no third title.
    form->exportar_excel(consulta, (lib.dir / "duas.xlsx").string(), 2);
    EXPECT_FALSE(test::ReadXlsx(lib.dir / "duas.xlsx").Has(1, 3));
}

TEST_F(PrintFormXE, AnsweringNoToTheOverwriteQuestionLeavesTheFileAndShowsNothingElse)
{
    const auto arquivo = lib.dir / "existe.pdf";
    // The temporary stream is closed at the end of this statement, so the six bytes of "antigo"
    // are on disk before the export looks for the file.
    std::ofstream(arquivo) << "antigo";
    user.ExpectBox(kExportacaoSobrescrever, ui::mrNo);
    form->exportar_pdf(*form->Relatorio, arquivo.string());
    user.ExpectBox(kExportacaoSobrescrever, ui::mrNo);
    // The Excel export gets the same existing path: its question depends on the file being there,
    // not on the extension.
    form->exportar_excel(consulta, arquivo.string(), 0);
    user.Verify();
    // Two questions and no success box, so both exports stopped at No.
    EXPECT_EQ(user.Boxes().size(), 2u);
    EXPECT_EQ(std::filesystem::file_size(arquivo), 6u);
}

TEST_F(PrintFormXE, ASecondClickWhileThePreviewRunsIsIgnoredAndTheGuardClearsAfterAnError)
{
    // Two user clicks, each of which makes the handler click again, would give more than two
    // entries if the guard let the inner ones through.
    user.Click("B_Visualiza").Click("B_Visualiza");
    form->Show();
    user.RunPending();
    EXPECT_EQ(form->previews, 2);
    EXPECT_FALSE(form->BotaoClicado);
    form->falha = true;
    // The handler's exception must reach the caller of Click and still leave BotaoClicado false,
    // or later clicks would be ignored.
    EXPECT_THROW(form->B_Visualiza->Click(), std::runtime_error);
    EXPECT_FALSE(form->BotaoClicado);
    EXPECT_EQ(form->previews, 3);
    user.Verify();
}

TEST_F(PrintFormXE, PreviewShowsTheReportModallyAndReleasesThePreviewForm)
{
    // Taken before the preview and compared after it, so a preview form left behind would raise
    // the count.
    const int formas = ui::TheScreen().FormCount();
    user.Do("shows the report", [](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Visualização");
        EXPECT_EQ(ui::TheScreen().ModalForm(), &f);
    });
    // Preview is modal and returns after its form closes, so the closing step has to be queued
    // before the call.
    user.CloseForm();
    form->Preview(form, *form->Relatorio);
    user.Verify();
    EXPECT_EQ(ui::TheScreen().FormCount(), formas);
}

TEST(ArquivoPdf, TheExtensionIsAddedOnlyWhenTheNameLacksIt)
{
    struct Caso {
        const char* digitado;
        const char* arquivo;
    };
    // The ending is compared without regard to case and only at the end of the name: "rel.pdf.txt"
    // still gains ".pdf", and the dot in the folder "a.b" does not count as an extension.
    for (const Caso& c : {Caso{"relatorio", "relatorio.pdf"}, Caso{"relatorio.pdf", "relatorio.pdf"},
                          Caso{"RELATORIO.PDF", "RELATORIO.PDF"}, Caso{"rel.pdf.txt", "rel.pdf.txt.pdf"},
                          Caso{"/tmp/a.b/rel", "/tmp/a.b/rel.pdf"}})
        EXPECT_EQ(frame_parametros::ArquivoPdf(c.digitado), c.arquivo) << c.digitado;
}

TEST_F(PrintFormXE, TheExportDialogWritesThePdfWithItsTextsUnderTheTypedName)
{
    const auto arquivo = lib.dir / "relatorio.pdf";
    // The first click comes before a path is typed: it must warn, keep the dialog open and move
    // the focus to the path field, so the script can go on in the same dialog.
    user.Click("B_Localiza");
    user.ExpectBox("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!", ui::mrOk);
    user.Do("the path has the focus", [](ui::Form& f) {
        EXPECT_EQ(f.ActiveControl(), &ui::ResolvePath(f, "caminho"));
        EXPECT_EQ(ui::ResolvePath(f, "cxComboFormaExportar").Name(), "cxComboFormaExportar");
    });
    user.Choose("cxComboFormaExportar", "PDF").Type("caminho", arquivo.string()).Click("B_Localiza");
    user.ExpectBox(kExportacaoSucesso, ui::mrOk);
    // The dialog stays open after a successful export and has to be closed by the user.
    user.CloseForm();
    form->exportar_relatorio(&consulta, form->Relatorio, 0);
    user.Verify();
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    EXPECT_FALSE(std::filesystem::exists(lib.dir / "relatorio.pdf.pdf"));
    const std::string texto = test::PdfText(arquivo);
    // "Arruela lisa" exists only in the form's in-memory table, the query having plain "Arruela",
    // so finding it shows that the PDF comes from the report and not from the query.
    for (const char* esperado : {"00123", "Parafuso sextavado", "4567", "Arruela lisa"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << " in " << texto;
}

TEST_F(PrintFormXE, TheExportDialogChoosesExcelAtFirstAndTakesThePathFromTheSaveDialog)
{
    const auto arquivo = lib.dir / "planilha.xlsx";
    user.Do("Excel is chosen", [](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Exportar");
        EXPECT_EQ(static_cast<ui::ComboBox&>(ui::ResolvePath(f, "cxComboFormaExportar")).Text(), "Excel");
        EXPECT_FALSE(static_cast<ui::Control&>(ui::ResolvePath(f, "b_imprime")).Visible());
    });
    // The answer to the file dialog is queued before the click on b_arquivo that opens it.
    user.ExpectFileDialog(arquivo.string()).Click("b_arquivo").Click("B_Localiza");
    user.ExpectBox(kExportacaoVisualizar, ui::mrNo);
    user.CloseForm();
    form->exportar_relatorio(&consulta, form->Relatorio, 0);
    user.Verify();
    // The extension offered by the save dialog follows the chosen format, here the initial Excel.
    EXPECT_EQ(user.Dialogs().at(0).request.defaultExt, "xlsx");
    EXPECT_EQ(test::ReadXlsx(arquivo).At(2, 1).value, "00123");
    EXPECT_TRUE(user.OpenedDocuments().empty());
}

}  // namespace
