// The company parameter list and its tabbed editor in windows, as a person reaches them from the
// host's window: the real plug-in loaded, the list shown by its export, a row opened with
// "&Altera" and every top tab of the editor visited, each photographed.
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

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
                  "Atenção! Hora Inválida. Por favor verifique.\n\"Horário da Execução\" não aceita 25:__: essa hora "
                  "não existe (hh:mm, de 00:00 a 23:59).");
        Answer("mrOk");
    });
    driver.When(
        "the editor again", [] { return !BoxShown()(); },
        [&] {
            QLineEdit* hora = Widget<QLineEdit>(kEditorParametrosJanela, "edtHorarioCancelamentoPedido");
            EXPECT_EQ(hora->text().toStdString(), "2_:__");
            // An unfinished hour would not let the editor go: Esc gives the edit its hour back.
            QTest::keyClick(hora, Qt::Key_Escape);
            EXPECT_EQ(hora->text().toStdString(), "__:__");
            Click(Button(kEditorParametrosJanela, "B_Sair"));
        });
    driver.When("the changed row's question", BoxShown(), [] { Answer("mrNo"); });
    VoltaDoEditor();
}

}  // namespace
}  // namespace vorda::test
