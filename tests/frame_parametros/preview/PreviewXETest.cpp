/*
 * Opens a report in the preview form and checks paging, keyboard scrolling, zoom and printing. The
 * fixture fills a table with 120 rows, binds a report to it through a small form, and directs
 * printing to a temporary folder by an environment variable. Each test queues its user actions,
 * ending with one that closes the form, and then Executa shows the preview and plays them. The
 * checks sit inside the queued steps because they need the open form, and each starts from the
 * page or zoom the previous steps left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/U_PreviewXE.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ScriptedUser.h"
#include "support/TestHost.h"

using namespace vorda;
using frame_parametros::TCF_PreviewXE;

namespace {

// A report of 120 numbered lines, several pages long.
constexpr std::string_view kRelatorio = R"(
object F_RelatorioTeste: TF_RelatorioTeste
  object Tabela: MemTable
    FieldDefs = ('NUMERO:Integer')
  end
  object DS_Tabela: DataSource
    DataSet = Tabela
  end
  object Relatorio: Report
    DataSource = DS_Tabela
    object Detalhe: ReportBand
      BandType = btDetail
      Height = 10
      object T_Numero: ReportDBText
        DataField = 'NUMERO'
        Width = 40
      end
    end
  end
end
)";

class TF_RelatorioTeste : public ui::Form {
public:
    using ui::Form::Form;
    // Registers the form text and ties component names to the pointers, so creating the form fills
    // them. The names must equal those in the text. The data source, band and text field are not
    // published, since the tests never touch them.
    static void Publish(ui::Publisher& p)
    {
        p.Resource("U_RelatorioTeste.form", kRelatorio);
        p.Field("Tabela", &TF_RelatorioTeste::Tabela);
        p.Field("Relatorio", &TF_RelatorioTeste::Relatorio);
    }
    ui::MemTableComponent* Tabela = nullptr;
    report::Report* Relatorio = nullptr;
};

class PreviewXE : public ::testing::Test {
protected:
    PreviewXE()
    {
        // Set before the preview exists and undone in the destructor, so later tests in the same
        // process do not inherit a folder that is gone.
        setenv("VORDA_PRINT_DIR", pasta.path().c_str(), 1);
        fonte = ui::Create<TF_RelatorioTeste>(nullptr);
        // The data set must be created before rows can be appended to it.
        fonte->Tabela->CreateDataSet();
        for (int i = 1; i <= 120; ++i) fonte->Tabela->AppendRecord({db::Variant::Integer(i)});
        preview = frame_parametros::Application().CreateOwned<TCF_PreviewXE>();
    }
    ~PreviewXE() override
    {
        // The preview goes before the form that owns the report it was showing.
        ui::Free(preview);
        ui::Free(fonte);
        unsetenv("VORDA_PRINT_DIR");
    }
    // Call this once the whole script is queued: Execute runs until the script closes the form,
    // and Verify then checks the script.
    void Executa()
    {
        preview->Execute(*fonte->Relatorio);
        user.Verify();
    }

    test::TempDir pasta;
    ui::ScriptedUser user;
    ui::ScopedUser escopo{user};
    TF_RelatorioTeste* fonte = nullptr;
    TCF_PreviewXE* preview = nullptr;
};

TEST_F(PreviewXE, OpensOnTheFirstPageAtPageWidth)
{
    user.Do("look", [this](ui::Form& form) {
        EXPECT_EQ(form.Caption(), "Visualização");
        EXPECT_EQ(form.GetWindowState(), ui::WindowState::Maximized);
        // More than three pages are needed so that page 3, used in another test, differs from the
        // last page.
        EXPECT_GT(preview->ppViewer1->PageCount(), 3);
        EXPECT_EQ(preview->ppViewer1->AbsolutePageNo(), 1);
        EXPECT_EQ(preview->ppViewer1->GetZoomSetting(), report::ZoomSetting::PageWidth);
        EXPECT_EQ(preview->AdrockComboBox1->Text(), "Largura da Página");
        EXPECT_EQ(preview->NumEdit1->Value(), 1.0);
        EXPECT_EQ(preview->ppViewer1->ZoomPercentage(), 100);
    });
    user.Click("SpeedButton6");
    user.Do("is on the last page", [this](ui::Form&) {
        const int ultima = preview->ppViewer1->PageCount();
        EXPECT_EQ(preview->ppViewer1->AbsolutePageNo(), ultima);
        EXPECT_EQ(preview->NumEdit1->Value(), ultima);
        EXPECT_EQ(preview->L_Status->Caption(), "Página " + std::to_string(ultima) + " de " + std::to_string(ultima));
    });
    // Only the outcome of the three clicks is checked: starting from the last page, they end on
    // page 2.
    user.Click("SpeedButton4").Click("SpeedButton3").Click("SpeedButton5");
    user.Do("is on page 2", [this](ui::Form&) { EXPECT_EQ(preview->ppViewer1->AbsolutePageNo(), 2); });
    user.Click("B_Sair");
    Executa();
}

TEST_F(PreviewXE, ThePageBoxGoesToTheTypedPage)
{
    user.Type("NumEdit1", "3").Key("NumEdit1", ui::VK_RETURN);
    user.Do("shows page 3", [this](ui::Form&) {
        EXPECT_TRUE(preview->Executed);
        EXPECT_EQ(preview->ppViewer1->AbsolutePageNo(), 3);
    });
    // 99 lies beyond the last page, so the box settles on the last page and raises no error.
    user.Type("NumEdit1", "99").Key("NumEdit1", ui::VK_RETURN);
    user.Do("shows the last page",
            [this](ui::Form&) { EXPECT_EQ(preview->ppViewer1->AbsolutePageNo(), preview->ppViewer1->PageCount()); });
    // The middle flag is Ctrl. Ctrl+Home pressed in the page box moves the report to page 1 and
    // not merely the text cursor.
    user.Key("NumEdit1", ui::VK_HOME, {false, true, false});
    user.Do("shows the first page", [this](ui::Form&) { EXPECT_EQ(preview->ppViewer1->AbsolutePageNo(), 1); });
    user.Key("NumEdit1", ui::VK_ESCAPE);
    Executa();
}

TEST_F(PreviewXE, PageDownAtThePagesBottomMovesToTheNextPagesTop)
{
    // The viewer scrolls although the page box has the focus. End reaches the bottom of page 1
    // without leaving that page, which is the position where Page Down has to turn the page.
    user.Focus("NumEdit1").Key("NumEdit1", ui::VK_END);
    user.Do("is at the bottom", [this](ui::Form&) { EXPECT_TRUE(preview->ppViewer1->AtBottom()); });
    user.Key("NumEdit1", ui::VK_NEXT);
    user.Do("is at the top of page 2", [this](ui::Form&) {
        EXPECT_EQ(preview->ppViewer1->AbsolutePageNo(), 2);
        EXPECT_TRUE(preview->ppViewer1->AtTop());
    });
    // The mirror case: Page Up at the top of page 2 lands on the bottom of page 1, so reading
    // continues without a gap.
    user.Key("NumEdit1", ui::VK_PRIOR);
    user.Do("is at the bottom of page 1", [this](ui::Form&) {
        EXPECT_EQ(preview->ppViewer1->AbsolutePageNo(), 1);
        EXPECT_TRUE(preview->ppViewer1->AtBottom());
    });
    user.CloseForm();
    Executa();
}

TEST_F(PreviewXE, TheZoomListZoomsAndGivesTheFocusBackToThePageBox)
{
    struct Caso {
        const char* item;
        report::ZoomSetting ajuste;
        int percentual;
    };
    // A percentage of 0 means the figure is not checked, as the zoom for a whole page depends on
    // the size of the viewer.
    for (const Caso& caso :
         {Caso{"50%", report::ZoomSetting::Percentage, 50}, Caso{"Página Inteira", report::ZoomSetting::WholePage, 0},
          Caso{"Tamanho Normal", report::ZoomSetting::Percentage, 100},
          Caso{"150%", report::ZoomSetting::Percentage, 150}}) {
        user.Choose("AdrockComboBox1", caso.item);
        // The case is captured by copy because the step runs later, inside Executa, when the loop
        // variable no longer exists.
        user.Do(std::string("zooms to ") + caso.item, [this, caso](ui::Form& form) {
            EXPECT_EQ(preview->ppViewer1->GetZoomSetting(), caso.ajuste);
            if (caso.percentual) {
                EXPECT_EQ(preview->ppViewer1->ZoomPercentage(), caso.percentual);
            }
            // Choosing from the list must hand the focus back, so that the paging keys reach the
            // page box again.
            EXPECT_EQ(form.ActiveControl(), preview->NumEdit1);
        });
    }
    user.Key("", ui::VK_ESCAPE);
    Executa();
}

TEST_F(PreviewXE, PrintWritesTheReportToThePrintFolder)
{
    user.Click("B_Imprime");
    // Both Ctrl keys are sent to the zoom list, so the shortcuts have to work whichever control
    // has the focus. Afterwards the focus must be in the page box.
    user.Key("AdrockComboBox1", 'P', {false, true, false});
    user.Key("AdrockComboBox1", 'G', {false, true, false});
    user.Do("the page box has the focus",
            [this](ui::Form& form) { EXPECT_EQ(form.ActiveControl(), preview->NumEdit1); });
    user.CloseForm();
    Executa();
    int pdfs = 0;
    for (const auto& arquivo : std::filesystem::directory_iterator(pasta.path()))
        if (arquivo.path().extension() == ".pdf") ++pdfs;
    // The click and the two shortcuts together leave two PDF files, so one of the three actions
    // does not print. The folder belongs to this test alone, so the count starts from zero.
    EXPECT_EQ(pdfs, 2);
}

}  // namespace
