#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../platform/report/PdfProbe.h"
#include "platform/report/GridPrint.h"
#include "platform/report/Preview.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ScriptedUser.h"
#include "support/TestHost.h"

using namespace vorda;
using namespace vorda::report;

namespace {

constexpr std::string_view kFormGridPrint = R"(
object F_Grade: TF_Grade
  object Tabela: MemTable
    FieldDefs = ('CODIGO:Integer' 'CIDADE:String:40' 'NOME:String:60' 'INTERNO:String:20')
  end
  object DS_Tabela: DataSource
    DataSet = Tabela
  end
  object cxGrid: GridControl
    object cxGridView: GridTableView
      DataSource = DS_Tabela
      Footer = True
      object colCodigo: GridColumn
        FieldName = 'CODIGO'
        Caption = 'Código'
        Width = 60
        FooterKind = skCount
        FooterFormat = 'Total:,0'
      end
      object colCidade: GridColumn
        FieldName = 'CIDADE'
        Caption = 'Cidade'
        Width = 120
      end
      object colNome: GridColumn
        FieldName = 'NOME'
        Caption = 'Nome do cliente'
        Width = 240
      end
      object colInterno: GridColumn
        FieldName = 'INTERNO'
        Caption = 'Uso interno'
        Visible = False
      end
    end
  end
  object PrintGrid: GridPrinter
    object PrintGridLink1: GridReportLink
      Component = cxGrid
      Orientation = poLandscape
      Margins.Left = 12.7
      Margins.Right = 12.7
      Margins.Top = 12.7
      Margins.Bottom = 12.7
      Header = 6.35
      Footer = 6.35
      Shading = True
      FitToWidth = True
      PreviewMaximized = True
      ReportTitle = 'Clientes da grade'
    end
  end
end
)";

class TF_Grade : public ui::Form {
public:
    using ui::Form::Form;
    static void Publish(ui::Publisher& p)
    {
        p.Resource("Grade.form", kFormGridPrint);
        p.Field("Tabela", &TF_Grade::Tabela);
        p.Field("cxGridView", &TF_Grade::cxGridView);
        p.Field("PrintGrid", &TF_Grade::PrintGrid);
    }
    ui::MemTableComponent* Tabela = nullptr;
    ui::GridTableView* cxGridView = nullptr;
    GridPrinter* PrintGrid = nullptr;
};

class GridPrintFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("VORDA_PRINT_DIR", dir.path().c_str(), 1);
        form.reset(ui::Create<TF_Grade>(nullptr));
        form->Tabela->CreateDataSet();
        const char* cidades[] = {"Goiânia", "Anápolis", "Rio Verde"};
        for (int i = 1; i <= 150; ++i)
            form->Tabela->AppendRecord({db::Variant::Integer(i), db::Variant::String(cidades[i % 3]),
                                        db::Variant::String("Cliente número " + std::to_string(i)),
                                        db::Variant::String("segredo")});
    }
    void TearDown() override { unsetenv("VORDA_PRINT_DIR"); }

    test::TempDir dir;
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
    ui::Owned<TF_Grade> form;
};

TEST_F(GridPrintFixture, ThePreviewShowsTheVisibleColumnsAndRowsOnLandscapePagesAndPrintsThem)
{
    int pages = 0;
    user.Do("preview",
            [&](ui::Form& preview) {
                EXPECT_EQ(preview.GetWindowState(), ui::WindowState::Maximized);
                auto& viewer = preview.Find<ReportViewer>("Viewer");
                pages = viewer.PageCount();
                const Document& document = viewer.GetDocument();
                EXPECT_GT(document.width, document.height) << "landscape";
            })
        .Click("B_Proxima")
        .Do("second page",
            [](ui::Form& preview) { EXPECT_EQ(preview.Find<ReportViewer>("Viewer").AbsolutePageNo(), 2); })
        .Click("B_Imprime")
        .Click("B_Sair");
    form->PrintGrid->Preview();
    user.Verify();
    ASSERT_GE(pages, 3);

    std::vector<std::filesystem::path> printed;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) printed.push_back(entry.path());
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(test::PdfPages(printed[0]), pages);
    const std::string first = test::PdfText(printed[0], 1);
    for (const char* expected :
         {"Clientes da grade", "Código", "Cidade", "Nome do cliente", "Cliente número 1\n", "Anápolis", "Página 1 de"})
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    const std::string all = test::PdfText(printed[0]);
    EXPECT_EQ(all.find("Uso interno"), std::string::npos) << "a hidden column is not printed";
    EXPECT_EQ(all.find("segredo"), std::string::npos);
    EXPECT_NE(test::PdfText(printed[0], pages).find("Total:150"), std::string::npos);
    // Every row once.
    for (int i : {1, 75, 150}) {
        const std::string row = "Cliente número " + std::to_string(i) + "\n";
        const auto at = all.find(row);
        EXPECT_NE(at, std::string::npos) << row;
        EXPECT_EQ(all.find(row, at + 1), std::string::npos) << row;
    }
}

TEST_F(GridPrintFixture, APrintFollowsTheGridsFilterAndGroups)
{
    auto* cidade = form->cxGridView->ColumnByField("CIDADE");
    cidade->SetFilterValues({db::Variant::String("Goiânia"), db::Variant::String("Anápolis")});
    cidade->SetGroupIndex(0);
    form->cxGridView->FullExpand();
    const auto file = form->PrintGrid->Print();
    const std::string all = test::PdfText(file);
    EXPECT_NE(all.find("Cidade : Anápolis"), std::string::npos) << all;
    EXPECT_NE(all.find("Cidade : Goiânia"), std::string::npos);
    EXPECT_EQ(all.find("Rio Verde"), std::string::npos) << "rows that the filter hides are not printed";
    EXPECT_NE(all.find("Total:100"), std::string::npos);
    EXPECT_EQ(all.find("Cliente número 2\n"), std::string::npos) << "a customer of Rio Verde";
    EXPECT_NE(all.find("Cliente número 1\n"), std::string::npos);
}

TEST_F(GridPrintFixture, ALinkWithoutAGridRefusesToPrint)
{
    form->PrintGrid->CurrentLink()->SetGrid(nullptr);
    EXPECT_THROW(form->PrintGrid->Print(), std::runtime_error);
    ui::Free(form->PrintGrid->CurrentLink());
    EXPECT_THROW(form->PrintGrid->Print(), std::runtime_error);
}

}  // namespace
