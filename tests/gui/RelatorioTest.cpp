// The parameters library's print form, its report preview and export dialog, and the simple and
// consultation dialogs in windows, driven through their widgets as their scripted tests drive them.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWheelEvent>
#include <fstream>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/C_Consult_FormXE.h"
#include "frame_parametros/C_Print_FormXE.h"
#include "frame_parametros/RelatorioTeste.h"
#include "frame_parametros/U_PreviewXE.h"
#include "platform/db/Query.h"
#include "platform/ui/DataComponents.h"
#include "tests/gui/GuiTest.h"
#include "tests/platform/report/PdfProbe.h"
#include "tests/platform/sheet/ReadBack.h"

namespace vorda::test {
namespace {

constexpr const char* kSemCaminho = "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!";

// A print form as a business form of the library makes one: a report of numbered products, its
// own preview, print and export handlers, the export button shown.
const std::string kPrintJanela = FormularioComRelatorio(R"(
inherited F_PrintJanela: TF_PrintJanela
  Caption = 'Relatório de produtos'
  Width = 420
  Height = 120
  inherited B_Visualiza: SpeedButton
    OnClick = B_VisualizaClick
  end
  inherited B_Imprime: SpeedButton
    OnClick = B_ImprimeClick
  end
  inherited B_Exportar: SpeedButton
    Visible = True
    OnClick = B_ExportarClick
  end
)");

// Stands in for a business form: its handlers pass the report and the query to the library's
// preview, print and export code, while previews and falha let a test count the clicks that got
// through and make one fail.
class TF_PrintJanela : public frame_parametros::TF_Print_FormXE {
public:
    using TF_Print_FormXE::TF_Print_FormXE;
    static void Publish(ui::Publisher& p)
    {
        // The base class publishes its own parts first, then this class adds to them. The handler
        // names below must match the OnClick values in kPrintJanela.
        TF_Print_FormXE::Publish(p);
        p.Resource("U_PrintJanela.form", kPrintJanela);
        // Fields are bound by name when the form is created; the fixture uses Tabela immediately
        // afterwards.
        p.Field("Tabela", &TF_PrintJanela::Tabela);
        p.Field("Relatorio", &TF_PrintJanela::Relatorio);
        p.Handler("B_VisualizaClick", &TF_PrintJanela::B_VisualizaClick);
        p.Handler("B_ImprimeClick", &TF_PrintJanela::B_ImprimeClick);
        p.Handler("B_ExportarClick", &TF_PrintJanela::B_ExportarClick);
    }
    void B_VisualizaClick(ui::Component*)
    {
        // Counted before the possible throw, so a preview that fails counts as well. A click that
        // the library holds back does not reach this line.
        ++previews;
        if (falha) throw std::runtime_error("falhou");
        Preview(this, *Relatorio);
    }
    void B_ImprimeClick(ui::Component*)
    {
        // The device is chosen before Print, as the same report object also serves the preview and
        // the export.
        Relatorio->SetDevice(report::DeviceType::Printer);
        Relatorio->Print();
    }
    // Both sources go along: the sheet is later found to hold the rows of the query, and the PDF
    // the lines of the report.
    void B_ExportarClick(ui::Component*) { exportar_relatorio(consulta, Relatorio, 0); }

    ui::MemTableComponent* Tabela = nullptr;
    report::Report* Relatorio = nullptr;
    // Not owned: it points at the fixture's query, which must outlive the form.
    db::DataSet* consulta = nullptr;
    int previews = 0;
    bool falha = false;
};

// Counts the files directly in the folder, without going into subfolders, and compares the
// extension exactly, so .PDF would not count. The folder must exist, or the iterator throws.
int PdfsEm(const std::filesystem::path& pasta)
{
    int pdfs = 0;
    for (const auto& arquivo : std::filesystem::directory_iterator(pasta))
        if (arquivo.path().extension() == ".pdf") ++pdfs;
    return pdfs;
}

// What a widget draws: its white pixels (a page's paper) and its dark ones (the ink on it).
struct Desenho {
    QImage imagem;
    int papel = 0, tinta = 0;
};
Desenho Desenhado(QWidget* widget)
{
    // grab renders the widget into a picture even when no screen is attached.
    Desenho d{widget->grab().toImage(), 0, 0};
    for (int y = 0; y < d.imagem.height(); ++y)
        for (int x = 0; x < d.imagem.width(); ++x) {
            const int cinza = qGray(d.imagem.pixel(x, y));
            // Greys from 100 to 250 count as neither, which keeps the viewer's background and the
            // softened edges of letters out of both totals. A pixel of grey 128 is skipped, for
            // example.
            if (cinza > 250)
                ++d.papel;
            else if (cinza < 100)
                ++d.tinta;
        }
    return d;
}

// Gives null when no modal window is active or when it is of another kind, so it serves both as a
// step's condition and as a way to reach the dialog.
QFileDialog* DialogoDeArquivo()
{
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

class JanelaRelatorio : public ::testing::Test, public GuiFixture {
protected:
    JanelaRelatorio()
    {
        // The variable is set for the whole process, before any printing, and the destructor
        // removes it again. Prints then arrive as PDF files in this folder, where PdfsEm can count
        // them.
        setenv("VORDA_PRINT_DIR", impressos.path().c_str(), 1);
        lib.Conecta("1");
        lib.host.Exec(
            "CREATE TABLE \"VORDA_FIS.PRODUTO_TESTE\" (CODIGO VARCHAR2(10), PRECO NUMBER(10,2), NOME VARCHAR2(40))");
        lib.host.Exec(
            "INSERT INTO \"VORDA_FIS.PRODUTO_TESTE\" VALUES ('00123', 12.5, 'Parafuso sextavado'), "
            "('4567', 0.75, 'Arruela lisa')");
        // The codes are text, so 00123 sorts before 4567. The export test relies on this order for
        // rows 2 and 3 of the sheet.
        consulta.SQL.Add("SELECT CODIGO, PRECO, NOME FROM VORDA_FIS.PRODUTO_TESTE ORDER BY CODIGO");
        consulta.Open();
        form = lib.app.CreateOwned<TF_PrintJanela>();
        form->consulta = &consulta;
        // The table has to be created in memory before records can be appended to it.
        form->Tabela->CreateDataSet();
        // Enough lines for several pages of preview.
        for (int i = 1; i <= 120; ++i)
            form->Tabela->AppendRecord(
                {db::Variant::String(std::to_string(i)), db::Variant::String("Produto " + std::to_string(i))});
        // Show does not block, unlike ShowModal, so the constructor ends with the form already
        // open for the first step.
        form->Show();
    }
    ~JanelaRelatorio() override
    {
        // Freed here, before the members are destroyed, because the form still points at consulta
        // and uses lib.
        ui::Free(form);
        unsetenv("VORDA_PRINT_DIR");
        EXPECT_TRUE(user.Failures().empty()) << user.Failures().front();
    }
    // Looked up anew at each call because the form is released when the preview closes; the result
    // is null while there is none.
    frame_parametros::TCF_PreviewXE* Preview() const
    {
        return dynamic_cast<frame_parametros::TCF_PreviewXE*>(ui::TheScreen().FindForm("CF_PreviewXE"));
    }
    QLineEdit* CaixaDePagina() const { return Widget<QLineEdit>("CF_PreviewXE", "NumEdit1"); }
    // The modal's window gone, its owner's still shown (offscreen, nothing activates it again).
    std::function<bool()> Gone(std::string modal) const
    {
        // The name is captured by value, since the condition is evaluated long after Gone has
        // returned.
        return [this, modal] { return Window(modal) == nullptr && Window("F_PrintJanela") != nullptr; };
    }
    std::function<bool()> PreviewGone() const { return Gone("CF_PreviewXE"); }
    std::function<bool()> Exportar() const { return Shown("F_RelatorioExportarXE"); }
    std::function<bool()> DeVoltaAoExportar() const
    {
        return [this] {
            // The export window alone is not enough to go on, as a message box or the save dialog
            // may stand in front of it. The first pair of brackets after BoxShown obtains the
            // condition, the second evaluates it.
            return !BoxShown()() && DialogoDeArquivo() == nullptr && Window("F_RelatorioExportarXE") != nullptr;
        };
    }

    TempDir impressos;
    BibliotecaXE lib;
    // Must be declared after lib, whose connection its initialiser takes. Destruction runs the
    // other way, so the query goes before the connection.
    db::Query consulta{&lib.Conexao()};
    TF_PrintJanela* form = nullptr;
};

TEST_F(JanelaRelatorio, ThePreviewTakesAPageNumberInItsBoxAndASecondClickOpensNoSecondPreview)
{
    driver.When("the print form", Shown("F_PrintJanela"), [&] {
        EXPECT_TRUE(Widget("F_PrintJanela", "B_Exportar")->isVisible()) << "the descendant shows it";
        EXPECT_FALSE(Widget("F_PrintJanela", "B_Envia")->isVisible());
        Screenshot("F_PrintJanela");
        Click(Widget("F_PrintJanela", "B_Visualiza"));
    });
    driver.When("the preview", Shown("CF_PreviewXE"), [&] {
        EXPECT_EQ(Window("CF_PreviewXE")->windowTitle(), "Visualização");
        EXPECT_TRUE(Window("CF_PreviewXE")->isMaximized());
        // More than three pages are needed so that page 3, typed below, is not the last one, which
        // SpeedButton6 is tested with.
        EXPECT_GT(Preview()->ppViewer1->PageCount(), 3);
        EXPECT_EQ(CaixaDePagina()->text(), "1");
        EXPECT_EQ(Widget<QComboBox>("CF_PreviewXE", "AdrockComboBox1")->currentText(), "Largura da Página");
        // The page buttons have no caption: each shows its picture, its hint telling which it is.
        for (const char* botao : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6"}) {
            auto* b = Widget<QToolButton>("CF_PreviewXE", botao);
            EXPECT_FALSE(b->icon().isNull()) << botao;
            EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly) << botao;
        }
        // The impatient second click, on the print form behind the preview.
        Click(Widget("F_PrintJanela", "B_Visualiza"));
        // The flag stays set while the preview runs and makes the second click come to nothing;
        // the count of previews at the end confirms it.
        EXPECT_TRUE(form->BotaoClicado);
        QTest::keyClick(Window("CF_PreviewXE"), Qt::Key_G, Qt::ControlModifier);  // Ir para página (Ctrl+G)
        EXPECT_TRUE(CaixaDePagina()->hasFocus());
        // The box already reads 1, so the typed 3 has to replace it; added to it, the box would
        // read 13.
        Keys(CaixaDePagina(), "3");
        QTest::keyClick(CaixaDePagina(), Qt::Key_Return);
    });
    driver.Then("on page 3", [&] {
        EXPECT_TRUE(Preview()->Executed);
        EXPECT_EQ(Preview()->ppViewer1->AbsolutePageNo(), 3);
        EXPECT_EQ(CaixaDePagina()->text(), "3");
        const int ultima = Preview()->ppViewer1->PageCount();
        EXPECT_EQ(Widget<QLabel>("CF_PreviewXE", "L_Status")->text().toStdString(),
                  "Página 3 de " + std::to_string(ultima));
        // Kept as the reference picture for the comparisons after scrolling and after the jump to
        // the last page.
        const Desenho pagina3 = Desenhado(Widget("CF_PreviewXE", "ppViewer1"));
        // More than half of the viewer must be paper. For a viewer of 800 by 600 pixels that means
        // over 240,000 white ones.
        EXPECT_GT(pagina3.papel, pagina3.imagem.width() * pagina3.imagem.height() / 2) << "the page at its width";
        EXPECT_GT(pagina3.tinta, 200) << "its lines drawn";
        Screenshot("CF_PreviewXE");
        // The viewer's size in the model is its widget's, so the model's zoom and scroll are the
        // page drawn; the wheel scrolls it.
        QWidget* visor = Widget("CF_PreviewXE", "ppViewer1");
        EXPECT_EQ(Preview()->ppViewer1->Width(), visor->width());
        EXPECT_EQ(Preview()->ppViewer1->Height(), visor->height());
        // An angle delta of -120 is one notch of an ordinary mouse wheel, turned towards the user;
        // it is expected to scroll by three steps.
        QWheelEvent roda(QPointF(50, 50), visor->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the new scroll position can be checked on the next line.
        QApplication::sendEvent(visor, &roda);
        EXPECT_EQ(Preview()->ppViewer1->ScrollTop(), 3 * report::ReportViewer::kScrollStep);
        EXPECT_NE(Desenhado(visor).imagem, pagina3.imagem) << "the page drawn further down";
        Click(Widget("CF_PreviewXE", "SpeedButton6"));
        EXPECT_EQ(Preview()->ppViewer1->AbsolutePageNo(), ultima);
        EXPECT_NE(Desenhado(Widget("CF_PreviewXE", "ppViewer1")).imagem, pagina3.imagem)
            << "the last page drawn instead";
        EXPECT_EQ(CaixaDePagina()->text().toStdString(), std::to_string(ultima)) << "the box follows the viewer";
        auto* zoom = Widget<QComboBox>("CF_PreviewXE", "AdrockComboBox1");
        emit zoom->activated(zoom->findText("50%"));
        EXPECT_EQ(Preview()->ppViewer1->ZoomPercentage(), 50);
        EXPECT_TRUE(CaixaDePagina()->hasFocus()) << "the zoom list gives the focus back to the page box";
        // The first of the two prints counted at the end; the second is made from the print form
        // after the preview has closed.
        Click(Widget("CF_PreviewXE", "B_Imprime"));
        QTest::keyClick(CaixaDePagina(), Qt::Key_Escape);  // Sair (Esc)
    });
    // Waits until the preview is gone, as BotaoClicado would otherwise still be set and hold back
    // the print button.
    driver.When("back on the print form", PreviewGone(), [&] {
        EXPECT_FALSE(form->BotaoClicado);
        Click(Widget("F_PrintJanela", "B_Imprime"));
    });
    // No action is passed because the constructor has already shown the form; the steps run on
    // from there.
    driver.Play();
    EXPECT_EQ(form->previews, 1) << "the click while the preview ran started none";
    EXPECT_EQ(ui::TheScreen().FindForm("CF_PreviewXE"), nullptr) << "the preview form is released";
    EXPECT_EQ(PdfsEm(impressos.path()), 2) << "one print from the preview, one from the print form";
}

TEST_F(JanelaRelatorio, APreviewThatFailsLeavesTheButtonUsable)
{
    // Makes the handler throw before it opens a preview. The flag is cleared before the second
    // click, which then gets through.
    form->falha = true;
    driver.When("the print form", Shown("F_PrintJanela"), [&] { Click(Widget("F_PrintJanela", "B_Visualiza")); });
    driver.When("the failure told", BoxShown(), [&] {
        // The exception says falhou without a full stop; the box is expected to add it.
        EXPECT_EQ(MessageBox()->text(), "falhou.");
        EXPECT_FALSE(form->BotaoClicado) << "cleared when the error left the handler";
        Answer("mrOk");
    });
    // Clicking is possible again once the error box has closed, so the step waits for that.
    driver.When(
        "the print form again", [this] { return !BoxShown()(); },
        [&] {
            form->falha = false;
            Click(Widget("F_PrintJanela", "B_Visualiza"));
        });
    driver.When("the preview", Shown("CF_PreviewXE"), [&] { Click(Widget("CF_PreviewXE", "B_Sair")); });
    driver.When("closed", PreviewGone(), [] {});
    driver.Play();
    // Two handler runs: the one that threw and the one that opened the preview.
    EXPECT_EQ(form->previews, 2);
}

TEST_F(JanelaRelatorio, TheExportDialogSavesTheSheetUnderTheNameGivenInTheFileDialog)
{
    // The extension is part of the expected path but not of the name typed in the dialog below.
    const auto arquivo = lib.dir / "planilha.xlsx";
    driver.When("the print form", Shown("F_PrintJanela"), [&] { Click(Widget("F_PrintJanela", "B_Exportar")); });
    driver.When("the export dialog", Exportar(), [&] {
        EXPECT_EQ(Window("F_RelatorioExportarXE")->windowTitle(), "Exportar");
        EXPECT_EQ(Widget<QComboBox>("F_RelatorioExportarXE", "cxComboFormaExportar")->currentText(), "Excel");
        EXPECT_FALSE(Widget("F_RelatorioExportarXE", "b_imprime")->isVisible());
        for (const char* controle : {"cxComboFormaExportar", "caminho", "b_arquivo"}) {
            QWidget* w = Widget("F_RelatorioExportarXE", controle);
            // The corner is translated to window coordinates and joined with the control's size;
            // the whole rectangle has to lie inside the window, not just its corner.
            EXPECT_TRUE(Window("F_RelatorioExportarXE")
                            ->rect()
                            .contains(QRect(w->mapTo(Window("F_RelatorioExportarXE"), QPoint()), w->size())))
                << controle << " inside the window";
        }
        // Pressed on purpose while the path is still empty, to bring up the message about it.
        Click(Widget("F_RelatorioExportarXE", "B_Localiza"));
    });
    driver.When("no path", BoxShown(), [] {
        EXPECT_EQ(MessageBox()->text(), kSemCaminho);
        Answer("mrOk");
    });
    driver.When("the path asked for", DeVoltaAoExportar(), [&] {
        // focusWidget names the control that holds the focus within its window even while that
        // window is not the active one, which hasFocus would require.
        EXPECT_EQ(Window("F_RelatorioExportarXE")->focusWidget(), Widget("F_RelatorioExportarXE", "caminho"));
        Click(Widget("F_RelatorioExportarXE", "b_arquivo"));
    });
    driver.When(
        "the save dialog", [] { return DialogoDeArquivo() != nullptr; },
        [&] {
            QFileDialog* dialogo = DialogoDeArquivo();
            EXPECT_EQ(dialogo->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialogo->nameFilters(), QStringList({"Excel (*.xlsx)", "PDF (*.pdf)"}));
            // fileNameEdit is the object name that Qt's own file dialog gives to its name box.
            auto* nome = dialogo->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nome, nullptr);
            nome->setText(gui::ToQt((lib.dir / "planilha").string()));  // the dialog adds the extension
            QTest::keyClick(nome, Qt::Key_Return);
        });
    driver.When("the path taken", DeVoltaAoExportar(), [&] {
        EXPECT_EQ(Widget<QLineEdit>("F_RelatorioExportarXE", "caminho")->text().toStdString(), arquivo.string());
        Screenshot("F_RelatorioExportarXE");
        Click(Widget("F_RelatorioExportarXE", "B_Localiza"));
    });
    driver.When("exported", BoxShown(), [] {
        EXPECT_EQ(MessageBox()->text(), kExportacaoVisualizar);
        EXPECT_EQ(MessageBox()->windowTitle(), ".:: Processo Concluído ::.");
        // Declines the offer to open the file, so that no other program is started by the test.
        Answer("mrNo");
    });
    driver.When("the dialog again", DeVoltaAoExportar(), [&] { Click(Widget("F_RelatorioExportarXE", "B_Sair")); });
    driver.When("back on the print form", Gone("F_RelatorioExportarXE"), [] {});
    driver.Play();
    // Read after Play, when the export has finished and its dialog has closed.
    const ReadWorkbook lido = ReadXlsx(arquivo);
    ASSERT_FALSE(lido.sheets.empty());
    EXPECT_EQ(lido.sheets.front(), "Relatório");
    // At takes row and column from one: row 1 holds the headings, and NOME is the third column
    // selected.
    EXPECT_EQ(lido.At(1, 3).value, "NOME");
    EXPECT_EQ(lido.At(2, 1).value, "00123");
    // The code has to be stored as text, since as a number 00123 would lose its leading zeros.
    EXPECT_EQ(lido.At(2, 1).kind, "text");
    EXPECT_EQ(lido.At(3, 2).value, "0.75");
    EXPECT_EQ(lido.At(3, 3).value, "Arruela lisa");
}

TEST_F(JanelaRelatorio, ThePdfExportTakesTheTypedNameAndAskedAgainKeepsTheFileOnNo)
{
    const auto arquivo = lib.dir / "relatorio.pdf";
    std::uintmax_t tamanho = 0;
    driver.When("the print form", Shown("F_PrintJanela"), [&] { Click(Widget("F_PrintJanela", "B_Exportar")); });
    driver.When("the export dialog", Exportar(), [&] {
        auto* formato = Widget<QComboBox>("F_RelatorioExportarXE", "cxComboFormaExportar");
        emit formato->activated(formato->findText("PDF"));
        // The name is typed without an extension; the file is then looked for as relatorio.pdf, so
        // the export has to add it.
        TypeInto(Widget("F_RelatorioExportarXE", "caminho"), (lib.dir / "relatorio").c_str());
        Click(Widget("F_RelatorioExportarXE", "B_Localiza"));
    });
    driver.When("exported", BoxShown(), [] {
        EXPECT_EQ(MessageBox()->text(), kExportacaoSucesso);
        Answer("mrOk");
    });
    driver.When("the same name again", DeVoltaAoExportar(), [&] {
        // Guards the next line, since file_size throws for a file that does not exist.
        ASSERT_TRUE(std::filesystem::exists(arquivo));
        tamanho = std::filesystem::file_size(arquivo);
        // Writing the export again would replace the file and lose this byte. If the size was
        // 5000, say, it must still be 5001 at the end.
        std::ofstream(arquivo, std::ios::app) << "x";  // to tell whether it is written again
        Click(Widget("F_RelatorioExportarXE", "B_Localiza"));
    });
    // The file exists by now, so the second export has to ask before it writes.
    driver.When("the overwrite question", BoxShown(), [] {
        EXPECT_EQ(MessageBox()->text(), kExportacaoSobrescrever);
        Answer("mrNo");
    });
    driver.When("nothing else", DeVoltaAoExportar(), [&] {
        QTest::keyClick(Widget("F_RelatorioExportarXE", "caminho"), Qt::Key_F4, Qt::ControlModifier);  // Sair (Ctrl+F4)
    });
    driver.When("back on the print form", Gone("F_RelatorioExportarXE"), [] {});
    driver.Play();
    EXPECT_EQ(std::filesystem::file_size(arquivo), tamanho + 1) << "left as it was";
    // The extension must not be added again to a name that already has it.
    EXPECT_FALSE(std::filesystem::exists(lib.dir / "relatorio.pdf.pdf"));
    // The report takes its lines from Tabela, so the first and the last of its 120 products are
    // looked for, not the two of the query.
    const std::string texto = test::PdfText(arquivo);
    for (const char* esperado : {"Produto 1", "Produto 120"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado;
}

// The simple dialog and the consultation dialog on their own, as the library's forms inherit them.
class JanelaSimples : public ::testing::Test, public GuiFixture {
protected:
    ~JanelaSimples() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }
    // Null while no popup is open or when the popup is not a menu, which makes it usable as the
    // condition of a step.
    static QMenu* Menu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

TEST_F(JanelaSimples, TheMenuOffersOnlySairAndCtrlF4ClosesTheConsultationThroughItsExitButton)
{
    // These two dialogs need neither session nor data, so they come from the library's own
    // application object and the test frees them itself.
    auto* simples = frame_parametros::Application().CreateOwned<frame_parametros::TCF_Single_FormXE>();
    simples->SetWidth(320);  // as a descendant sizes it
    QStringList itens;
    driver.When("the simple dialog", Shown("CF_Single_FormXE"), [&] {
        EXPECT_EQ(Window("CF_Single_FormXE")->windowTitle(), "<coloque um título aqui>");
        Screenshot("CF_Single_FormXE");
        QWidget* barra = Widget("CF_Single_FormXE", "ToolBar1");
        QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(5, 5), barra->mapToGlobal(QPoint(5, 5)));
        // The request for a menu is sent straight to the tool bar, with the position given both in
        // the bar and on the screen, as a right click would ask for it.
        QApplication::sendEvent(barra, &pedido);
    });
    driver.When(
        "its menu", [] { return Menu() != nullptr; },
        [&] {
            // actions also lists entries that are invisible, so the expectation below holds only
            // if the hidden items are not in Qt's menu at all. The texts are read before the
            // click, which closes the menu.
            for (QAction* item : Menu()->actions()) itens << item->text();
            QAction* sair = Menu()->findChild<QAction*>("Sair1");
            ASSERT_NE(sair, nullptr);
            // A menu's entries are not widgets, so the click goes to the menu itself, at the
            // centre of the entry's rectangle.
            QTest::mouseClick(Menu(), Qt::LeftButton, {}, Menu()->actionGeometry(sair).center());
        });
    ui::ModalResult resultado = ui::mrNone;
    driver.Play([&] { resultado = simples->ShowModal(); });
    // In a Qt menu text the part after the tab is the shortcut, shown in a column of its own.
    EXPECT_EQ(itens, QStringList{"&Sair\tCtrl+F4"}) << "the filter items stay hidden";
    EXPECT_EQ(resultado, ui::mrCancel);
    ui::Free(simples);

    auto* consulta = frame_parametros::Application().CreateOwned<frame_parametros::TCF_Consult_FormXE>();
    consulta->SetWidth(320);
    driver.When("the consultation dialog", Shown("CF_Consult_FormXE"), [&] {
        // The title expected here is simply the form's name, whereas the simple dialog shows a
        // placeholder text.
        EXPECT_EQ(Window("CF_Consult_FormXE")->windowTitle(), "CF_Consult_FormXE");
        QAbstractButton* imprime = Button("CF_Consult_FormXE", "b_imprime");
        EXPECT_TRUE(imprime->isVisible());
        EXPECT_EQ(imprime->toolTip(), "Imprimir os dados da consulta");
        Screenshot("CF_Consult_FormXE");
        // Sent to the window and not to a control, so the shortcut has to work for the form as a
        // whole.
        QTest::keyClick(Window("CF_Consult_FormXE"), Qt::Key_F4, Qt::ControlModifier);
    });
    driver.Play([&] { resultado = consulta->ShowModal(); });
    EXPECT_EQ(resultado, ui::mrCancel);
    ui::Free(consulta);
}

}  // namespace
}  // namespace vorda::test
