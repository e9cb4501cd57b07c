// The editor's second-half sheets (Faturamento's fund, import, DANFE, volume, remarks and freight,
// the stock, freight, shipping, reception and integration tabs) and the tendal-exception dialog in
// windows, on the demo's first company, each photographed.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/VerticalGrid.h"

#include "tests/gui/JanelaEditorParametros.h"

namespace vorda::test {
namespace {

constexpr const char* kLista = kListaParametros;
constexpr const char* kEditor = kEditorParametros;
constexpr const char* kExcecoes = "F_ParametrosVendaDetalheExcecoes";

class JanelaIntegracaoParametros : public JanelaEditorParametros {
protected:
    JanelaIntegracaoParametros()
        : JanelaEditorParametros(
              R"(UPDATE "VORDA_VEN.PARAMETROS" SET CONFIRMA_PESO_EXPEDICAO_TENDAL = 1, LAYOUT_EXPORTACAO_DADOS = 3
                     WHERE CODIGO_EMPRESA = 1)")
    {}
};

TEST_F(JanelaIntegracaoParametros, TheSecondHalfSheetsAndTheExceptionsDialog)
{
    Click(Entry("loadParameters"));
    ASSERT_TRUE(window.ParametersConnected()) << window.LogText().toStdString();
    driver.Then("the modal entry", [&] { Click(Entry("parametersModal")); });
    driver.When("the list", Shown(kLista), [&] { Click(Button(kLista, "btnAltera")); });
    driver.When("the editor", Shown(kEditor), [&] {
        Fotografa({{"PageControl1", "TabSheet5"}, {"PageControl4", "tbsFundeinfra"}}, "faturamento-fundeinfra");
        Fotografa({{"PageControl4", "TabSheet23"}}, "faturamento-importacao-nota");
        Fotografa({{"PageControl4", "tsDadosAdicionaisDanfe"}}, "faturamento-danfe");
        Fotografa({{"PageControl4", "tsVolumeProduto"}}, "faturamento-volume");
        Fotografa({{"PageControl4", "tabObservacaoNota"}}, "faturamento-observacoes");
        Fotografa({{"PageControl4", "tbFrete"}, {"PageControl9", "tbFreteGeral"}}, "faturamento-frete");
        Fotografa({{"PageControl9", "tabFreteModalidade"}}, "faturamento-modalidades");
        Fotografa({{"PageControl1", "tabEstoqueCentralizado"}, {"pgCotaEstoqueComercial", "tabGeral"}}, "estoque");
        Fotografa({{"pgCotaEstoqueComercial", "tabCategoriasHabilitadas"}}, "estoque-categorias");
        Fotografa({{"PageControl1", "TabSheet6"}, {"PageControl2", "tsEntradasCtrc"}}, "frete-entradas");
        Fotografa({{"PageControl2", "tsCte"}}, "frete-cte");
        Fotografa({{"PageControl10", "tabFechamentoFreteVenda"}}, "frete-fechamento");
        Fotografa({{"PageControl1", "TabSheet15"}, {"PageControl7", "tabRecProdutoGeral"}}, "recepcao");
        Fotografa({{"PageControl7", "tabRecProdutoDevEntradaFisica"}}, "recepcao-devolucao");
        Fotografa({{"PageControl1", "tabRoteirizacao"}, {"PageControl8", "TabSheet1"}}, "integracao-roteirizacao");
        Fotografa({{"PageControl8", "TabSheet4"}}, "integracao-monitoramento");
        Fotografa({{"PageControl8", "TabSheet32"}}, "integracao-safe-trace");
        Fotografa({{"PageControl8", "TabSheetIntegracaoPreCadastro"}}, "integracao-pre-cadastro");
        Fotografa({{"PageControl8", "tabMultiCTe"}}, "integracao-multi-cte");
        Fotografa({{"PageControl8", "TabConsulta"}}, "integracao-sefaz");
        Fotografa({{"PageControl1", "TabSheetExp"}}, "expedicao");
        QTimer::singleShot(0, [] {
            ui::Form* editor = ui::TheScreen().FindForm(kEditor);
            auto& linha = editor->Find<ui::VerticalGridRow>("VG_EXCECOES");
            linha.Grid()->ClickRowButton(linha, 0);
        });
    });
    driver.When("the exceptions", Shown(kExcecoes), [&] {
        Screenshot(kExcecoes);
        Click(Button(kExcecoes, "B_Sair"));
    });
    driver.When(
        "the editor again", [&] { return Window(kExcecoes) == nullptr; }, [&] { Click(Button(kEditor, "B_Sair")); });
    driver.When(
        "the list again", [&] { return Window(kEditor) == nullptr && Window(kLista) != nullptr; },
        [&] { Window(kLista)->close(); });
    driver.When(
        "the export returned", [&] { return window.LogText().contains("Ex_F_ParametrosVenda(1): ok"); }, [] {});
    driver.Play();
    Click(Entry("unloadParameters"));
}

}  // namespace
}  // namespace vorda::test
