// The editor's second-half sheets (Faturamento's fund, import, DANFE, volume, remarks and freight,
// the stock, freight, shipping, reception and integration tabs) and the dialogs they open (the
// tendal exceptions, the additional-data history, a freight modality, the shipping workstations)
// in windows, on the demo's first company, each photographed.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/VerticalGrid.h"

#include "tests/gui/JanelaEditorParametros.h"

namespace vorda::test {
namespace {

// Takes the editor through its remaining tabs and then through four dialogs in one long chain of
// steps, photographing sheets and dialogs on the way. The callback given to AbreEditor visits the
// sheets and sets off the first dialog; from there each dialog is left by its exit button, and a
// step that sees it gone prepares the editor for the next. Two dialogs open from ordinary buttons
// and two from buttons inside vertical grid rows, which are clicked through the grid's model from
// a zero timer.
constexpr const char* kEditorParametrosIntegracaoJanela = kEditorParametros;
constexpr const char* kExcecoes = "F_ParametrosVendaDetalheExcecoes";
constexpr const char* kHistorico = "F_ParametrosVendaDetalheHistoricoDadosAdicionais";
constexpr const char* kModalidade = "F_ParametrosVendaDetalheModalidadeFrete";
constexpr const char* kEstacoes = "F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao";

class JanelaIntegracaoParametros : public JanelaEditorParametros {
protected:
    // Only these three columns of company 1 are changed; whatever else the sheets show comes from
    // the data already there.
    JanelaIntegracaoParametros()
        : JanelaEditorParametros(
              R"(UPDATE "VORDA_VEN.PARAMETROS" SET CONFIRMA_PESO_EXPEDICAO_TENDAL = 1, LAYOUT_EXPORTACAO_DADOS = 3,
                     PERMISSAO_ESTACAO_EXPEDICAO = 1
                     WHERE CODIGO_EMPRESA = 1)")
    {}
};

TEST_F(JanelaIntegracaoParametros, TheSecondHalfSheetsAndTheExceptionsDialog)
{
    AbreEditor([&] {
        FotografaEConfere({{"PageControl1", "TabSheet5"}, {"PageControl4", "tbsFundeinfra"}}, "faturamento-fundeinfra");
        FotografaEConfere({{"PageControl4", "TabSheet23"}}, "faturamento-importacao-nota");
        FotografaEConfere({{"PageControl4", "tsVolumeProduto"}}, "faturamento-volume");
        FotografaEConfere({{"PageControl4", "tabObservacaoNota"}}, "faturamento-observacoes");
        FotografaEConfere({{"PageControl4", "tbFrete"}, {"PageControl9", "tbFreteGeral"}}, "faturamento-frete");
        FotografaEConfere({{"PageControl1", "tabEstoqueCentralizado"}, {"pgCotaEstoqueComercial", "tabGeral"}},
                          "estoque");
        FotografaEConfere({{"pgCotaEstoqueComercial", "tabCategoriasHabilitadas"}}, "estoque-categorias");
        FotografaEConfere({{"PageControl1", "TabSheet6"}, {"PageControl2", "tsEntradasCtrc"}}, "frete-entradas");
        // PageControl6 is named alone, so this is taken with PageControl2 still on tsEntradasCtrc.
        // The PageControl10 calls further down depend on tsCte in the same way.
        FotografaEConfere({{"PageControl6", "tsNotasEntrada"}}, "frete-notas-entrada");
        FotografaEConfere({{"PageControl2", "tsSaidasCtrc"}, {"PageControl3", "tsTituloReceber"}},
                          "frete-titulo-receber");
        FotografaEConfere({{"PageControl3", "tsNotasSaida"}}, "frete-notas-saida");
        FotografaEConfere({{"PageControl2", "tsObservacaoFrete"}}, "frete-observacao");
        FotografaEConfere({{"PageControl2", "tsCte"}}, "frete-cte");
        FotografaEConfere({{"PageControl10", "tsNaturezaCtrc"}}, "frete-natureza-ctrc");
        FotografaEConfere({{"PageControl10", "tsNaturezaNotaEntrada"}}, "frete-natureza-nota-entrada");
        FotografaEConfere({{"PageControl10", "tabFechamentoFreteVenda"}}, "frete-fechamento");
        FotografaEConfere({{"PageControl1", "TabSheet15"}, {"PageControl7", "tabRecProdutoGeral"}}, "recepcao");
        FotografaEConfere({{"PageControl7", "tabRecProdutoDevEntradaFisica"}}, "recepcao-devolucao");
        FotografaEConfere({{"PageControl7", "tabPermissoesRecepcao"}}, "recepcao-permissoes");
        FotografaEConfere({{"PageControl1", "tabRoteirizacao"}, {"PageControl8", "TabSheet1"}},
                          "integracao-roteirizacao");
        FotografaEConfere({{"PageControl8", "TabSheet4"}}, "integracao-monitoramento");
        FotografaEConfere({{"PageControl8", "TabSheet32"}}, "integracao-safe-trace");
        FotografaEConfere({{"PageControl8", "tbsQuorix"}}, "integracao-quorix");
        FotografaEConfere({{"PageControl8", "TabSheetIntegracaoPreCadastro"}}, "integracao-pre-cadastro");
        FotografaEConfere({{"PageControl8", "tabMultiCTe"}}, "integracao-multi-cte");
        FotografaEConfere({{"PageControl8", "TabConsulta"}}, "integracao-sefaz");
        // Visited last so that the shipping sheet is in front when the timer below clicks a button
        // in the VG_EXCECOES row.
        FotografaEConfere({{"PageControl1", "TabSheetExp"}}, "expedicao");
        // A zero timer fires only once control is back in the event loop, so the row's button is
        // clicked after this callback has finished rather than from inside it.
        QTimer::singleShot(0, [] {
            ui::Form* editor = ui::TheScreen().FindForm(kEditorParametrosIntegracaoJanela);
            auto& linha = editor->Find<ui::VerticalGridRow>("VG_EXCECOES");
            linha.Grid()->ClickRowButton(linha, 0);
        });
    });
    driver.When("the exceptions", Shown(kExcecoes), [&] {
        FotografaEConfere(kExcecoes);
        Click(Button(kExcecoes, "B_Sair"));
    });
    driver.When(
        "the editor again", [&] { return Window(kExcecoes) == nullptr; },
        [&] {
            // The exceptions were opened from the shipping sheet, so PageControl1 has to be turned
            // back to TabSheet5 before the DANFE sheet can be reached.
            FotografaEConfere({{"PageControl1", "TabSheet5"}, {"PageControl4", "tsDadosAdicionaisDanfe"}},
                              "faturamento-danfe");
            Click(Button(kEditorParametrosIntegracaoJanela, "b_modificaDanfe"));
        });
    driver.When("the history", Shown(kHistorico), [&] {
        FotografaEConfere(kHistorico);
        Click(Button(kHistorico, "B_Sair"));
    });
    driver.When(
        "the editor once more", [&] { return Window(kHistorico) == nullptr; },
        [&] {
            // PageControl1 is left out because the DANFE step already put it on TabSheet5.
            FotografaEConfere({{"PageControl4", "tbFrete"}, {"PageControl9", "tabFreteModalidade"}},
                              "faturamento-modalidades");
            Click(Button(kEditorParametrosIntegracaoJanela, "btnNovaModalidadeFrete"));
        });
    driver.When("a new modality", Shown(kModalidade), [&] {
        FotografaEConfere(kModalidade);
        Click(Button(kModalidade, "B_Sair"));
    });
    // A modality left unsaved may be asked about: it is not kept.
    driver.When(
        "the modality closes", [&] { return BoxShown()() || Window(kModalidade) == nullptr; },
        [&] {
            // The wait ends on either outcome, a question or a closed window, so the box has to be
            // tested for: when the modality closed without asking there is nothing to answer.
            if (MessageBox()) Answer("mrNo");
        });
    // A second wait on the same window, since after "mrNo" the modality may still be closing. If
    // it had closed without a question, this condition already holds.
    driver.When(
        "the editor after the modality", [&] { return Window(kModalidade) == nullptr; },
        [&] {
            ui::Form* editor = ui::TheScreen().FindForm(kEditorParametrosIntegracaoJanela);
            // The page is turned through the form's model, with no photograph, as "expedicao" was
            // taken earlier in the walk.
            editor->Find<ui::PageControl>("PageControl1").SetActivePage(&editor->Find<ui::TabSheet>("TabSheetExp"));
            QTimer::singleShot(0, [] {
                // The form is found again by name because the outer pointer is a local of a step
                // that has ended when the timer fires; the callback captures nothing.
                ui::Form* e = ui::TheScreen().FindForm(kEditorParametrosIntegracaoJanela);
                auto& linha = e->Find<ui::VerticalGridRow>("VG_ESTACOES_TRABALHO_CAIXARIA");
                linha.Grid()->ClickRowButton(linha, 0);
            });
        });
    driver.When("the workstations", Shown(kEstacoes), [&] {
        FotografaEConfere(kEstacoes);
        Click(Button(kEstacoes, "B_Sair"));
    });
    // The editor is closed only after the last dialog has gone, which completes the chain before
    // VoltaDoEditor.
    driver.When(
        "the editor at last", [&] { return Window(kEstacoes) == nullptr; },
        [&] { Click(Button(kEditorParametrosIntegracaoJanela, "B_Sair")); });
    VoltaDoEditor();
}

}  // namespace
}  // namespace vorda::test
