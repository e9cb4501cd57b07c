// The company parameter list and its tabbed editor in windows, as a person reaches them from the
// host's window: the real plug-in loaded, the list shown by its export, a row opened with
// "&Altera" and every top tab of the editor visited, each photographed.
#include <QtTest/qtestspontaneevent.h>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QWheelEvent>

#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "tests/gui/JanelaEditorParametros.h"

namespace vorda::test {
namespace {

constexpr const char* kListaParametrosJanela = kListaParametros;
constexpr const char* kEditorParametrosJanela = kEditorParametros;

class JanelaParametros : public JanelaEditorParametros {
protected:
    JanelaParametros()
        : JanelaEditorParametros(
              R"(INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES
                   (1, 'Empresa Um', 'GO'), (3, 'Empresa Três', 'MG');
                 INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, PERCENTUAL_LIMITE_TROCA, IMPRIME_ETQ_CLIENTE_EXPEDICAO) VALUES
                   (1, 5, 'N'), (3, 7, 'N');)",
              TestHost::Schema)
    {}
};

TEST_F(JanelaParametros, TheListThenEveryTabOfTheEditor)
{
    std::vector<std::string> abas;
    AbreEditor(
        [&] {
            auto& paginas = ui::TheScreen().FindForm(kEditorParametrosJanela)->Find<ui::PageControl>("PageControl1");
            auto* barra = Widget(kEditorParametrosJanela, "PageControl1")->findChild<QTabBar*>();
            ASSERT_NE(barra, nullptr);
            ASSERT_EQ(barra->count(), 12);
            for (int i = 0; i < barra->count(); ++i) {
                barra->setCurrentIndex(i);
                QApplication::processEvents();
                ui::TabSheet* aba = paginas.ActivePage();
                ASSERT_NE(aba, nullptr);
                EXPECT_EQ(aba, paginas.Page(i)) << "the click reached the form";
                abas.push_back(aba->Caption());
                Screenshot(kEditorParametrosJanela,
                           std::string(kEditorParametrosJanela) + "-" + std::to_string(i + 1) + "-" + aba->Name());
            }
            Click(Button(kEditorParametrosJanela, "B_Sair"));
        },
        [&] {
            EXPECT_EQ(Window(kListaParametrosJanela)->windowTitle(), "Parâmetros Módulo de Vendas");
            // The tool bar's separators before "Novo" are room, not an empty box: the strip left
            // of the first button is one colour.
            QWidget* barra = Widget(kListaParametrosJanela, "ToolBar1");
            QWidget* novo = Widget(kListaParametrosJanela, "btnNovo");
            ASSERT_TRUE(barra && novo);
            const QImage imagem = barra->grab().toImage();
            const QRect botao(novo->mapTo(barra, QPoint(0, 0)), novo->size());
            // The style softens the button's corners into the column beside it.
            const QRect faixa(QPoint(barra->contentsRect().left(), botao.top()),
                              QPoint(botao.left() - 2, botao.bottom()));
            EXPECT_GT(faixa.width(), 0);
            int diferentes = 0;
            for (int x = faixa.left(); x <= faixa.right(); ++x)
                for (int y = faixa.top(); y <= faixa.bottom(); ++y)
                    diferentes += imagem.pixel(x, y) != imagem.pixel(faixa.topLeft());
            EXPECT_EQ(diferentes, 0) << "something is drawn in the " << faixa.width() << " pixels left of Novo";
            Screenshot(kListaParametrosJanela);
        });
    VoltaDoEditor();
    EXPECT_EQ(abas,
              (std::vector<std::string>{"Parâmetros Gerais", "Estoque", "Pedido", "Faturamento", "Frete", "Expedição",
                                        "Recepção de Produtos", "ICMS", "Crédito e Cobrança",
                                        "Certificado Inspeção Sanitária", "Devolução Nota de Saída", "Integração"}));
}

// The editor is designed taller than an office laptop's screen: its window opens with every edge
// inside the screen's available area, and its client area scrolls to the designed size.
TEST_F(JanelaParametros, TheEditorFitsAnOfficeScreenAndScrollsItsClientArea)
{
    AbreEditor([&] {
        const QRect area = QApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(area.size(), QSize(kScreenWidth, kScreenHeight));
        QWidget* editor = Window(kEditorParametrosJanela);
        const QRect frame = editor->frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        auto* rolagem = editor->findChild<QScrollArea*>();
        ASSERT_NE(rolagem, nullptr);
        // The designed height less the tool bar and the company's line, which stay above it.
        EXPECT_GE(rolagem->widget()->height(), 801 - 37 - 33);
        EXPECT_GT(rolagem->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0) << "as wide as designed: no sideways scrolling";
        // The tool bar's exit stays in view; the tabs' last row of controls, at the bottom, is reachable.
        EXPECT_FALSE(rolagem->widget()->isAncestorOf(Button(kEditorParametrosJanela, "B_Sair")));
        EXPECT_TRUE(rolagem->widget()->isAncestorOf(Widget(kEditorParametrosJanela, "PageControl1")));
        Screenshot(kEditorParametrosJanela, std::string(kEditorParametrosJanela) + "-tela-1366x768");
        Click(Button(kEditorParametrosJanela, "B_Sair"));
    });
    VoltaDoEditor();
}

// Letters typed into a number's box are refused as they are typed, with a box in Portuguese that
// names the box by its label; the digit before them stays.
TEST_F(JanelaParametros, LettersTypedIntoANumberAreRefusedNamingItsLabel)
{
    AbreEditor([&] {
        QWidget* limite = Widget(kEditorParametrosJanela, "DBEdit4");
        ASSERT_NE(limite, nullptr);
        Click(limite);
        QTest::keyClick(limite, Qt::Key_End);
        QTest::keyClick(limite, Qt::Key_Backspace);
        Keys(limite, "8a");
    });
    driver.When("the refusal", BoxShown(), [&] {
        EXPECT_EQ(MessageBox()->text().toStdString(),
                  "\"Limite Troca\" aceita apenas números, como 7,5: 'a' foi recusado.");
        Answer("mrOk");
    });
    driver.When(
        "the editor again", [] { return !BoxShown()(); },
        [&] {
            EXPECT_EQ(Widget<QLineEdit>(kEditorParametrosJanela, "DBEdit4")->text().toStdString(), "8");
            Click(Button(kEditorParametrosJanela, "B_Sair"));
        });
    driver.When("the changed row's question", BoxShown(), [] { Answer("mrNo"); });
    VoltaDoEditor();
}

// The cancellation job's hour, a data-aware edit with an hour's mask, refuses an hour that
// cannot be at the digit that makes it impossible, naming the edit by its label; the window shows
// what was typed before it.
class JanelaHoraParametros : public JanelaEditorParametros {
protected:
    JanelaHoraParametros()
        : JanelaEditorParametros(
              R"(INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (1, 'Empresa Um', 'GO');
                 INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CANCELAR_AUT_PEDIDOS) VALUES (1, 1);)",
              TestHost::Schema)
    {}
};

TEST_F(JanelaHoraParametros, AnHourThatCannotBeIsRefusedAsItIsTyped)
{
    AbreEditor([&] {
        MostraAba("PageControl1", "TabSheet7");
        MostraAba("pgPedidos", "tsCancelamentoPedido");
        QWidget* hora = Widget(kEditorParametrosJanela, "edtHorarioCancelamentoPedido");
        ASSERT_NE(hora, nullptr);
        ASSERT_TRUE(hora->isEnabled());
        Click(hora);
        Keys(hora, "25");
    });
    driver.When("the refusal", BoxShown(), [&] {
        EXPECT_EQ(MessageBox()->text().toStdString(),
                  "\"Horário da Execução\" não aceita 25:__: essa hora não existe (hh:mm, de 00:00 a 23:59).");
        Answer("mrOk");
    });
    driver.When(
        "the editor again", [] { return !BoxShown()(); },
        [&] {
            EXPECT_EQ(Widget<QLineEdit>(kEditorParametrosJanela, "edtHorarioCancelamentoPedido")->text().toStdString(),
                      "2_:__");
            Click(Button(kEditorParametrosJanela, "B_Sair"));
        });
    driver.When("the changed row's question", BoxShown(), [] { Answer("mrNo"); });
    VoltaDoEditor();
}

// The desktop's manners in the editor: the wheel, Ctrl+Tab, typing into a new band's cell.
class JanelaManeirasParametros : public JanelaEditorParametros {
protected:
    JanelaManeirasParametros()
        : JanelaEditorParametros(
              R"(UPDATE "VORDA_VEN.PARAMETROS" SET ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1
                     WHERE CODIGO_EMPRESA = 1)")
    {}
    static ui::Form& Editor() { return *ui::TheScreen().FindForm(kEditorParametrosJanela); }
    // Turns of the wheel towards the person over a point of a widget, as the window system delivers
    // them: Qt hands one the widget leaves to its parents in turn.
    static void Roda(QWidget* alvo, QPoint onde, int voltas = 3)
    {
        ASSERT_NE(alvo, nullptr);
        for (int i = 0; i < voltas; ++i) {
            QWheelEvent roda(QPointF(onde), QPointF(alvo->mapToGlobal(onde)), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            // Delivered as the window system's (sendEvent would make it the program's own).
            QSpontaneKeyEvent::setSpontaneous(&roda);
            qApp->notify(alvo, &roda);
        }
        QApplication::processEvents();
    }
    static int Coluna(QTableView* grade, const QString& titulo)
    {
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo) return c;
        ADD_FAILURE() << "no column " << titulo.toStdString();
        return 0;
    }
    // The cell editor the grid shows now (one closed before may wait to be deleted).
    static QLineEdit* EditorDaCelula(QTableView* grade)
    {
        for (QLineEdit* editor : grade->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible()) return editor;
        return nullptr;
    }
};

// The wheel over a grid scrolls the grid, never the sheet around it, even with nothing left to
// scroll; elsewhere it scrolls the sheet. The tab strip stays where it was while a grid takes the
// wheel, and the Novo/Grava/Sair bar stays in view throughout.
TEST_F(JanelaManeirasParametros, TheWheelOverAGridIsTheGridsAndElsewhereScrollsTheSheet)
{
    AbreEditor([&] {
        QWidget* editor = Window(kEditorParametrosJanela);
        auto* rolagem = editor->findChild<QScrollArea*>();
        ASSERT_NE(rolagem, nullptr);
        QScrollBar* folha = rolagem->verticalScrollBar();
        auto* abas = Widget(kEditorParametrosJanela, "PageControl1")->findChild<QTabBar*>();
        ASSERT_NE(abas, nullptr);
        const auto ondeEstaoAsAbas = [&] { return abas->mapTo(editor, QPoint()); };
        const QPoint abasNoComeco = ondeEstaoAsAbas();

        MostraAba("PageControl1", "TabSheetExp");
        auto* expedicao = editor->findChild<QTreeWidget*>("cxDBVerticalGrid1");
        ASSERT_TRUE(expedicao && expedicao->isVisible());
        expedicao->verticalScrollBar()->setValue(expedicao->verticalScrollBar()->maximum());
        Roda(expedicao->viewport(), QPoint(20, 20));
        EXPECT_EQ(folha->value(), 0) << "the vertical grid at its end left the sheet alone";
        EXPECT_EQ(ondeEstaoAsAbas(), abasNoComeco);
        if (expedicao->verticalScrollBar()->maximum() > 0) {
            expedicao->verticalScrollBar()->setValue(0);
            Roda(expedicao->viewport(), QPoint(20, 20));
            EXPECT_GT(expedicao->verticalScrollBar()->value(), 0) << "the grid scrolls";
        }

        MostraAba("PageControl1", "TabSheet9");
        MostraAba("pgCreditoCobranca", "tsAnaliseCredito");
        QTableView* faixas = Table(Widget(kEditorParametrosJanela, "Grid_Alcadas"));
        ASSERT_TRUE(faixas && faixas->isVisible());
        ASSERT_EQ(faixas->verticalScrollBar()->maximum(), 0) << "two bands: nothing to scroll";
        Roda(faixas->viewport(), QPoint(10, 10));
        EXPECT_EQ(folha->value(), 0) << "a table grid with nothing to scroll left the sheet alone";
        EXPECT_EQ(ondeEstaoAsAbas(), abasNoComeco);

        // The frame of the choice of how approvals go.
        QWidget* escolha = Widget(kEditorParametrosJanela, "RG_AlcadaParaAprovacao");
        ASSERT_TRUE(escolha && escolha->isVisible());
        Roda(escolha, QPoint(2, escolha->height() - 2));
        EXPECT_GT(folha->value(), 0) << "outside the grids the wheel scrolls the sheet";
        for (const char* nome : {"B_Novo", "B_Grava", "B_Sair"}) {
            QAbstractButton* botao = Button(kEditorParametrosJanela, nome);
            ASSERT_NE(botao, nullptr);
            EXPECT_TRUE(editor->rect().contains(QRect(botao->mapTo(editor, QPoint()), botao->size()))) << nome;
        }
        Click(Button(kEditorParametrosJanela, "B_Sair"));
    });
    VoltaDoEditor();
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the editor's tabs from a control on a sheet, as the desktop's
// page controls do; the tab strip shows the page the model brought forward.
TEST_F(JanelaManeirasParametros, CtrlTabTurnsTheEditorsTabs)
{
    AbreEditor([&] {
        auto& paginas = Editor().Find<ui::PageControl>("PageControl1");
        auto* abas = Widget(kEditorParametrosJanela, "PageControl1")->findChild<QTabBar*>();
        ASSERT_NE(abas, nullptr);
        QWidget* limite = Widget(kEditorParametrosJanela, "DBEdit4");
        ASSERT_NE(limite, nullptr);
        Click(limite);
        ASSERT_EQ(Editor().ActiveControl()->Name(), "DBEdit4");
        QTest::keyClick(limite, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(paginas.ActivePage()->Caption(), "Estoque");
        EXPECT_EQ(abas->currentIndex(), 1);
        QWidget* focado = Widget(kEditorParametrosJanela, Editor().ActiveControl()->Name().c_str());
        ASSERT_NE(focado, nullptr);
        QTest::keyClick(focado, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(paginas.ActivePage()->Caption(), "Pedido");
        QTest::keyClick(focado, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(focado, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(paginas.ActivePage()->Caption(), "Parâmetros Gerais");
        QTest::keyClick(focado, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(paginas.ActivePage()->Caption(), "Integração") << "round the end";
        EXPECT_EQ(abas->currentIndex(), abas->count() - 1);
        Click(Button(kEditorParametrosJanela, "B_Sair"));
    });
    VoltaDoEditor();
}

// A click in a cell of the band being inserted, then the keys: the cell's editor opens with what
// is typed, replacing what the cell showed, and Tab or Enter puts it in the new band.
TEST_F(JanelaManeirasParametros, AClickInANewBandsCellThenTypingFillsThatCell)
{
    AbreEditor([&] {
        MostraAba("PageControl1", "TabSheet9");
        MostraAba("pgCreditoCobranca", "tsAnaliseCredito");
        QTableView* faixas = Table(Widget(kEditorParametrosJanela, "Grid_Alcadas"));
        ASSERT_NE(faixas, nullptr);
        ASSERT_TRUE(faixas->isVisible());
        const int inicial = Coluna(faixas, "Valor Inicial"), final_ = Coluna(faixas, "Valor Final");
        ClickCell(faixas, 0, inicial);
        QTest::keyClick(faixas, Qt::Key_Insert);
        QApplication::processEvents();
        auto& vista = Editor().Find<ui::GridTableView>("Grid_AlcadasDBTableView1");
        auto& colunaInicial = Editor().Find<ui::GridColumn>("Grid_AlcadasDBTableView1VALOR_INICIAL");
        auto& colunaFinal = Editor().Find<ui::GridColumn>("Grid_AlcadasDBTableView1VALOR_FINAL");
        ASSERT_TRUE(vista.Inserting());
        const int nova = vista.FocusedRow();
        ASSERT_GE(nova, 0);
        ClickCell(faixas, nova, inicial);
        QTest::keyClick(faixas, '5');
        QLineEdit* celula = EditorDaCelula(faixas);
        ASSERT_NE(celula, nullptr) << "the typed key opened the cell's editor";
        EXPECT_EQ(celula->text(), "5");
        Keys(celula, "0000,01");
        QTest::keyClick(celula, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(vista.CellText(nova, colunaInicial), "50.000,01");
        EXPECT_TRUE(vista.Inserting()) << "Tab goes on to the band's next cell";
        if (QLineEdit* seguinte = EditorDaCelula(faixas)) QTest::keyClick(seguinte, Qt::Key_Escape);

        // Typing over the cell replaces what it shows; Esc leaves it as it was.
        ClickCell(faixas, nova, inicial);
        QTest::keyClick(faixas, '7');
        celula = EditorDaCelula(faixas);
        ASSERT_NE(celula, nullptr);
        EXPECT_EQ(celula->text(), "7");
        QTest::keyClick(celula, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(vista.CellText(nova, colunaInicial), "50.000,01");

        ClickCell(faixas, nova, final_);
        Keys(faixas, "6");
        celula = EditorDaCelula(faixas);
        ASSERT_NE(celula, nullptr);
        Keys(celula, "0000");
        QTest::keyClick(celula, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(vista.CellText(nova, colunaFinal), "60.000,00");
        db::DataSet& banda = *vista.DataSet();
        EXPECT_EQ(banda.FieldByName("VALOR_INICIAL").AsFloat(), 50000.01);
        EXPECT_EQ(banda.FieldByName("VALOR_FINAL").AsFloat(), 60000);
        Click(Button(kEditorParametrosJanela, "B_Sair"));
    });
    // A band left unsaved may be asked about: it is not kept.
    driver.When(
        "the editor closes", [&] { return BoxShown()() || Window(kEditorParametrosJanela) == nullptr; },
        [&] {
            if (MessageBox()) Answer("mrNo");
        });
    VoltaDoEditor();
}

}  // namespace
}  // namespace vorda::test
