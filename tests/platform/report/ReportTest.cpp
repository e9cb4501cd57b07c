#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../platform/report/PdfProbe.h"
#include "platform/report/Document.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"
#include "platform/report/Printing.h"
#include "platform/report/ReportModel.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedUser.h"
#include "support/TestHost.h"

using namespace vorda;
using namespace vorda::report;

namespace {

constexpr std::string_view kFormReport = R"(
object F_Relatorio: TF_Relatorio
  object Tabela: MemTable
    FieldDefs = ('CODIGO:Integer' 'NOME:String:60' 'OBSERVACAO:String:4000')
  end
  object DS_Tabela: DataSource
    DataSet = Tabela
  end
  object Relatorio: Report
    DataSource = DS_Tabela
    Title = 'Relação de teste'
    BeforePrint = RelatorioBeforePrint
    object Cabecalho: ReportBand
      BandType = btHeader
      Height = 8
      object L_Cabecalho: ReportLabel
        Caption = 'Cabeçalho de página'
        Width = 100
      end
    end
    object Titulo: ReportBand
      BandType = btTitle
      Height = 12
      object L_Titulo: ReportLabel
        Caption = 'Relação de teste'
        Width = 190
        Height = 8
        Alignment = taCenter
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object L_Filtro: ReportLabel
        Top = 8
        Width = 190
      end
    end
    object Colunas: ReportBand
      BandType = btColumnHeader
      Height = 6
      object Sombra: ReportShape
        Width = 190
        Height = 6
      end
      object L_Codigo: ReportLabel
        Caption = 'Código'
        Width = 20
      end
      object L_Nome: ReportLabel
        Caption = 'Nome'
        Left = 22
        Width = 60
      end
    end
    object Detalhe: ReportBand
      BandType = btDetail
      Height = 6
      object T_Codigo: ReportDBText
        DataField = 'CODIGO'
        DisplayFormat = '000'
        Width = 20
      end
      object T_Nome: ReportDBText
        DataField = 'NOME'
        Left = 22
        Width = 60
      end
      object M_Observacao: ReportMemo
        DataField = 'OBSERVACAO'
        Left = 84
        Width = 100
      end
      object Linha: ReportLine
        Width = 190
        Height = 6
        Position = lpBottom
        ShiftWithParent = True
      end
    end
    object Resumo: ReportBand
      BandType = btSummary
      Height = 8
      object L_Fim: ReportLabel
        Caption = 'Fim da relação'
        Width = 100
      end
    end
    object Rodape: ReportBand
      BandType = btFooter
      Height = 8
      object V_Pagina: ReportSystemVariable
        VarType = vtPageNoDesc
        Left = 140
        Width = 50
        Alignment = taRightJustify
      end
      object V_Data: ReportSystemVariable
        VarType = vtPrintDate
        Width = 40
      end
    end
  end
end
)";

class TF_Relatorio : public ui::Form {
public:
    using ui::Form::Form;
    static void Publish(ui::Publisher& p)
    {
        p.Resource("Relatorio.form", kFormReport);
        p.Field("Tabela", &TF_Relatorio::Tabela);
        p.Field("Relatorio", &TF_Relatorio::Relatorio);
        p.Field("L_Filtro", &TF_Relatorio::L_Filtro);
        p.Handler("RelatorioBeforePrint", &TF_Relatorio::RelatorioBeforePrint);
    }
    void RelatorioBeforePrint(ui::Component*) { L_Filtro->SetCaption("Filtro: " + filtro); }

    ui::MemTableComponent* Tabela = nullptr;
    report::Report* Relatorio = nullptr;
    ReportLabel* L_Filtro = nullptr;
    std::string filtro = "todos";
};

std::string Count(const std::vector<std::string>& lines, const std::string& text)
{
    int n = 0;
    for (const auto& line : lines) n += line.find(text) != std::string::npos;
    return std::to_string(n);
}

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("VORDA_PRINT_DIR", dir.path().c_str(), 1);
        text::SetLocalClock([] { return text::EncodeDateTime({2024, 3, 15, 10, 30, 0, 0}); });
        form.reset(ui::Create<TF_Relatorio>(nullptr));
        form->Tabela->CreateDataSet();
    }
    void TearDown() override
    {
        text::SetLocalClock({});
        unsetenv("VORDA_PRINT_DIR");
    }
    void Fill(int rows, const std::string& observacao = "curta")
    {
        for (int i = 1; i <= rows; ++i)
            form->Tabela->AppendRecord({db::Variant::Integer(i), db::Variant::String("Cliente " + std::to_string(i)),
                                        db::Variant::String(observacao)});
    }
    std::vector<std::filesystem::path> Printed() const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files.push_back(entry.path());
        return files;
    }

    test::TempDir dir;
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
    ui::Owned<TF_Relatorio> form;
};

TEST_F(ReportFixture, PaginatesTheDetailWithHeadersOnEveryPageAndTheTitleAndSummaryOnce)
{
    Fill(120);
    form->Tabela->Locate("CODIGO", db::Variant::Integer(7));
    const Document document = LayOut(*form->Relatorio);
    ASSERT_GT(document.PageCount(), 2);
    EXPECT_EQ(form->Tabela->FieldByName("CODIGO").AsInteger(), 7) << "the current record is restored";
    const auto all = document.AllTexts();
    EXPECT_EQ(Count(all, "Relação de teste"), "1");
    EXPECT_EQ(Count(all, "Fim da relação"), "1");
    EXPECT_EQ(Count(all, "Cabeçalho de página"), std::to_string(document.PageCount()));
    EXPECT_EQ(Count(all, "Código"), std::to_string(document.PageCount()));
    EXPECT_EQ(Count(all, "Cliente "), "120");
    for (int page = 0; page < document.PageCount(); ++page) {
        const auto texts = document.Texts(page);
        const std::string expected =
            "Página " + std::to_string(page + 1) + " de " + std::to_string(document.PageCount());
        EXPECT_EQ(Count(texts, expected), "1") << "page " << page + 1;
        EXPECT_EQ(Count(texts, "15/03/2024"), "1");
    }
    EXPECT_EQ(Count(document.Texts(0), "001"), "1") << "the display format of the code";
    // Nothing runs below the page footer's top.
    const double footerTop = document.height - MmToPoints(form->Relatorio->MarginBottom + 8);
    for (const Page& page : document.pages) {
        for (const Element& e : page.elements) {
            if (e.kind == Element::Kind::Text && e.lines.size() == 1 && e.lines[0].starts_with("Cliente")) {
                EXPECT_LE(e.y + e.height, footerTop + 0.01);
            }
        }
    }
}

TEST_F(ReportFixture, AMemoGrowsWithItsTextPushesTheBandAndIsCutBetweenLinesAcrossPages)
{
    std::string longa;
    for (int i = 1; i <= 400; ++i) longa += "palavra" + std::to_string(i) + " ";
    Fill(1, "curta");
    Fill(1, longa);
    const Document document = LayOut(*form->Relatorio);
    ASSERT_GE(document.PageCount(), 2) << "a memo taller than a page goes on over the next";
    std::string words = " ";
    for (const auto& line : document.AllTexts()) words += line + " ";
    // Every word once, in order: no line lost or repeated at the cut.
    std::size_t at = 0;
    for (int i = 1; i <= 400; ++i) {
        const std::string word = " palavra" + std::to_string(i) + " ";
        const auto found = words.find(word, at);
        ASSERT_NE(found, std::string::npos) << word;
        EXPECT_EQ(words.find(word, found + 1), std::string::npos) << word;
        at = found + 1;
    }
    EXPECT_EQ(Count(document.AllTexts(), "Fim da relação"), "1");
}

TEST_F(ReportFixture, AnEmptyDatasetPrintsTheFrameOfOnePage)
{
    const Document document = LayOut(*form->Relatorio);
    ASSERT_EQ(document.PageCount(), 1);
    EXPECT_EQ(Count(document.AllTexts(), "Página 1 de 1"), "1");
    EXPECT_EQ(Count(document.AllTexts(), "Cliente"), "0");
}

TEST_F(ReportFixture, ThePdfHoldsTheTextsAndThePagesOfTheLayout)
{
    Fill(90);
    const Document document = LayOut(*form->Relatorio);
    const auto file = dir / "relacao.pdf";
    WritePdf(document, file);
    EXPECT_EQ(test::PdfPages(file), document.PageCount());
    const std::string first = test::PdfText(file, 1);
    for (const char* expected : {"Relação de teste", "Código", "Nome", "Cliente 1 ", "Página 1 de", "15/03/2024"})
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    const std::string last = test::PdfText(file, document.PageCount());
    EXPECT_NE(last.find("Cliente 90"), std::string::npos) << last;
    EXPECT_NE(last.find("Fim da relação"), std::string::npos);
    // Only the finished file is left in the folder.
    EXPECT_EQ(Printed().size(), 1u);
}

TEST_F(ReportFixture, PrintSendsThePagesToTheDeviceAfterBeforePrint)
{
    Fill(3);
    form->filtro = "só os três";
    form->Relatorio->SetDeviceType("Printer");
    form->Relatorio->Print();
    const auto printed = form->Relatorio->LastOutputFile();
    ASSERT_EQ(printed.parent_path(), dir.path());
    EXPECT_NE(test::PdfText(printed).find("Filtro: só os três"), std::string::npos);

    form->Relatorio->SetDeviceType("PDFFile");
    form->Relatorio->SetTextFileName((dir / "arquivo.pdf").string());
    form->Relatorio->Print();
    EXPECT_EQ(form->Relatorio->LastOutputFile(), dir / "arquivo.pdf");
    EXPECT_EQ(test::PdfPages(dir / "arquivo.pdf"), 1);

    form->Relatorio->SetTextFileName("");
    EXPECT_THROW(form->Relatorio->Print(), std::runtime_error);
    EXPECT_THROW(form->Relatorio->SetDeviceType("Fax"), std::invalid_argument);
}

TEST_F(ReportFixture, ThePreviewPagesZoomsScrollsAndPrints)
{
    Fill(120);
    form->Relatorio->SetDeviceType("Screen");
    int pages = 0;
    user.Do("first page",
            [&](ui::Form& preview) {
                auto& viewer = preview.Find<ReportViewer>("Viewer");
                pages = viewer.PageCount();
                EXPECT_EQ(viewer.AbsolutePageNo(), 1);
                EXPECT_EQ(preview.Find<ui::Label>("L_Status").Caption(), "Página 1 de " + std::to_string(pages));
                EXPECT_EQ(viewer.GetZoomSetting(), ZoomSetting::PageWidth);
            })
        .Click("B_Ultima")
        .Do("last page",
            [&](ui::Form& preview) {
                EXPECT_EQ(preview.Find<ReportViewer>("Viewer").AbsolutePageNo(), pages);
                EXPECT_EQ(preview.Find<ui::Label>("L_Status").Caption(),
                          "Página " + std::to_string(pages) + " de " + std::to_string(pages));
            })
        .Click("B_Primeira")
        .Choose("CB_Zoom", "50%")
        .Do("half size, page down to the next page",
            [&](ui::Form& preview) {
                auto& viewer = preview.Find<ReportViewer>("Viewer");
                EXPECT_DOUBLE_EQ(viewer.Zoom(), 0.5);
                EXPECT_TRUE(viewer.AtBottom()) << "half an A4 fits the view";
                viewer.PageDown();
                EXPECT_EQ(viewer.AbsolutePageNo(), 2);
                viewer.SetZoomPercentage(200);
                viewer.PageDown();
                EXPECT_EQ(viewer.AbsolutePageNo(), 2);
                EXPECT_EQ(viewer.ScrollTop(), 10 * ReportViewer::kScrollStep);
                viewer.ScrollToBottom();
                viewer.PageDown();
                EXPECT_EQ(viewer.AbsolutePageNo(), 3);
                EXPECT_TRUE(viewer.AtTop());
                viewer.PageUp();
                EXPECT_EQ(viewer.AbsolutePageNo(), 2);
                EXPECT_TRUE(viewer.AtBottom());
                viewer.GotoPage(999);
                EXPECT_EQ(viewer.AbsolutePageNo(), pages);
            })
        .Click("B_Imprime")
        .Key("Viewer", ui::VK_ESCAPE);
    form->Relatorio->Print();
    user.Verify();
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(test::PdfPages(printed[0]), pages);
}

}  // namespace
