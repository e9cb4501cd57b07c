// The editor's sheets and dialogs in windows, on the demo's first company, each photographed.
#include <QApplication>
#include <QPushButton>

#include <functional>

#include "tests/gui/JanelaEditorParametros.h"

namespace vorda::test {
namespace {

// Walks the parameter editor through its tabs and the dialogs its buttons open, photographing each
// one and leaving through the exit buttons. A fixture gives its base the SQL that prepares the
// data. A test then runs as a chain: the callback passed to AbreEditor visits sheets and ends by
// clicking a button, and the driver.When steps wait for a window to appear or go before they act.
// Since one step's click brings about what the next one waits for, neither the steps nor the last
// click in them can be reordered freely.
constexpr const char* kEditorParametrosAbasJanela = kEditorParametros;

class JanelaAbasParametros : public JanelaEditorParametros {
protected:
    // An UPDATE needs company 1's row to be there already: with no match it changes nothing and
    // raises no error, so a missing row would show up only later, in the walk.
    JanelaAbasParametros()
        : JanelaEditorParametros(
              R"(UPDATE "VORDA_VEN.PARAMETROS" SET PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1
                     WHERE CODIGO_EMPRESA = 1)")
    {}
};

TEST_F(JanelaAbasParametros, TheSheetsAndDialogsOfTheCompanysParameters)
{
    // Each pair names a page control and the sheet to bring forward, outer control first. A call
    // that names only an inner control relies on the outer sheet left by an earlier one:
    // "gerais-pre-cadastro" gives just PGC_Bottom because TabSheet2 is still in front.
    AbreEditor([&] {
        Fotografa({{"PageControl1", "TabSheet2"}, {"PGC_Bottom", "TBS_Transferencia"}}, "gerais-transferencia");
        Fotografa({{"PGC_Bottom", "TBS_PreCad"}}, "gerais-pre-cadastro");
        Fotografa({{"PGC_Bottom", "TBS_Permissoes"}}, "gerais-permissoes");
        Fotografa({{"PageControl1", "TabSheet9"}, {"pgCreditoCobranca", "tsMaiorAcumulo"}}, "credito-maior-acumulo");
        Fotografa({{"pgCreditoCobranca", "tsBloqueioDesbloqueio"}}, "credito-bloqueio");
        Fotografa({{"pgCreditoCobranca", "tsAnaliseCredito"}}, "credito-analise");
        // The credit users' buttons stand in a row under their grid, each of a button's height.
        QWidget* editor = Window(kEditorParametrosAbasJanela);
        QWidget* grade = Widget(kEditorParametrosAbasJanela, "gridAnaliseCredito");
        QWidget* adiciona = Widget(kEditorParametrosAbasJanela, "btnAdicionaAnaliseCredito");
        QWidget* exclui = Widget(kEditorParametrosAbasJanela, "btnExcluiAnaliseCredito");
        // A failed ASSERT returns from this callback only, so the remaining photographs and the
        // click on btn_Empresas would be skipped and the companies' dialog would not be opened for
        // the next step.
        ASSERT_TRUE(grade && adiciona && exclui);
        // The grid's bottom edge in the editor's coordinates, so that it compares with buttons
        // that may have another parent. A grid at y 200 with height 100 gives 300: a button whose
        // top is at 300 passes, one at 299 overlaps and fails.
        const int baseDaGrade = grade->mapTo(editor, QPoint(0, grade->height())).y();
        for (QWidget* botao : {adiciona, exclui}) {
            EXPECT_LE(botao->height(), 30) << botao->objectName().toStdString();
            EXPECT_GE(botao->mapTo(editor, QPoint()).y(), baseDaGrade) << botao->objectName().toStdString();
        }
        // x() is measured from each button's own parent, so this comparison means something only
        // while both share one.
        EXPECT_LT(adiciona->x(), exclui->x()) << "Adiciona first";
        Fotografa({{"pgCreditoCobranca", "tsAcompanhamentoCobranca"}}, "credito-cobranca");
        Fotografa({{"pgCreditoCobranca", "tsLembreteVencimento"}}, "credito-lembrete");
        Fotografa({{"PageControl1", "TabSheet8"}}, "icms");
        Fotografa({{"PageControl1", "TabSheet10"}}, "certificado");
        Fotografa({{"PageControl1", "TabSheet24"}}, "devolucao");
        Fotografa({{"PageControl1", "TabSheet5"}, {"PageControl4", "TabSheet18"}}, "faturamento-especie-serie");
        Fotografa({{"PageControl4", "TabSheet19"}}, "faturamento-cancelamento");
        Fotografa({{"PageControl4", "TabArquivoExpedicao"}}, "faturamento-arquivo-expedicao");
        // Back to the sheet photographed earlier as "credito-maior-acumulo", because the walk has
        // since moved on to TabSheet5 and the buttons clicked from here on follow this visit.
        Fotografa({{"PageControl1", "TabSheet9"}, {"pgCreditoCobranca", "tsMaiorAcumulo"}}, "credito");
        Click(Button(kEditorParametrosAbasJanela, "btn_Empresas"));
    });
    driver.When("the companies", Shown("F_ParametrosVendaDetalheParticipaCreditoCobranca"), [&] {
        Screenshot("F_ParametrosVendaDetalheParticipaCreditoCobranca");
        Click(Button("F_ParametrosVendaDetalheParticipaCreditoCobranca", "B_Sair"));
    });
    // The click on B_Sair is not taken as proof that the dialog has closed: the editor's next
    // button waits until the window can no longer be found.
    driver.When(
        "the editor again", [&] { return Window("F_ParametrosVendaDetalheParticipaCreditoCobranca") == nullptr; },
        [&] { Click(Button(kEditorParametrosAbasJanela, "btn_Reprocessar")); });
    driver.When("the accumulation", Shown("F_ParametrosVendaDetalheReprocessarMaiorAcumulo"), [&] {
        Screenshot("F_ParametrosVendaDetalheReprocessarMaiorAcumulo");
        Click(Button("F_ParametrosVendaDetalheReprocessarMaiorAcumulo", "B_Sair"));
    });
    driver.When(
        "the editor once more", [&] { return Window("F_ParametrosVendaDetalheReprocessarMaiorAcumulo") == nullptr; },
        [&] { Click(Button(kEditorParametrosAbasJanela, "btn_ReprocessarMEC")); });
    driver.When("the exposure", Shown("F_ParametrosVendaDetalheReprocessarMaiorExposicao"), [&] {
        Screenshot("F_ParametrosVendaDetalheReprocessarMaiorExposicao");
        Click(Button("F_ParametrosVendaDetalheReprocessarMaiorExposicao", "B_Sair"));
    });
    driver.When(
        "the editor at last", [&] { return Window("F_ParametrosVendaDetalheReprocessarMaiorExposicao") == nullptr; },
        [&] { Click(Button(kEditorParametrosAbasJanela, "B_Sair")); });
    VoltaDoEditor();
}

// The order tab's sheets, the billing grid and the electronic-invoice sheets, with the order-time
// exception dialog.
TEST_F(JanelaAbasParametros, TheOrderBillingAndInvoiceSheets)
{
    AbreEditor([&] {
        FotografaEConfere({{"PageControl1", "TabSheet7"}, {"pgPedidos", "tsPedidoWeb"}}, "pedido-web");
        FotografaEConfere({{"pgPedidos", "tsTabelaPreco"}, {"pgTabelaPreco", "tsTabelaPrecoGeral"}},
                          "pedido-tabela-preco");
        // Only the innermost control changes here; pgPedidos stays on tsTabelaPreco from the call
        // before, so the two calls must keep their order.
        FotografaEConfere({{"pgTabelaPreco", "tsAtualizacaoTabelaFilha"}}, "pedido-tabela-filha");
        FotografaEConfere({{"pgPedidos", "tsCustoProduto"}}, "pedido-custo");
        FotografaEConfere({{"pgPedidos", "tsSintegra"}}, "pedido-sintegra");
        FotografaEConfere({{"pgPedidos", "tsCancelamentoPedido"}}, "pedido-cancelamento");
        FotografaEConfere({{"pgPedidos", "tsDataEntrega"}, {"pgDataEntregaExcecoes", "tsValidarDataEntrega"}},
                          "pedido-data-entrega");
        FotografaEConfere({{"pgDataEntregaExcecoes", "tsExcecoesDataEntrega"}}, "pedido-data-entrega-excecoes");
        FotografaEConfere({{"pgPedidos", "tsCampanhaVenda"}}, "pedido-campanha");
        FotografaEConfere({{"pgPedidos", "tsFechamentoPedido"}}, "pedido-fechamento");
        FotografaEConfere({{"pgPedidos", "tsFormaExpedicao"}}, "pedido-forma-expedicao");
        FotografaEConfere(
            {{"PageControl1", "TabSheet5"}, {"PageControl4", "TabSheet20"}, {"PageControl5", "TabSheet21"}},
            "faturamento-nfe");
        FotografaEConfere({{"PageControl5", "TabSheet22"}}, "faturamento-nfe-contingencia");
        FotografaEConfere({{"PageControl5", "TabSheet3"}}, "faturamento-nfe-download-xml");
        // The hours sheet is left for last, after the billing sheets, so that it is the one in
        // front when btnAtualizaHorarioPedido is clicked. PageControl1 has to be named again
        // because the invoice sheets moved it to TabSheet5.
        FotografaEConfere({{"PageControl1", "TabSheet7"}, {"pgPedidos", "tsHorarioDigitacao"}}, "pedido-horario");
        Click(Button(kEditorParametrosAbasJanela, "btnAtualizaHorarioPedido"));
    });
    driver.When("the exception", Shown("F_ParametrosVendaDetalheExcecoesHorario"), [&] {
        FotografaEConfere("F_ParametrosVendaDetalheExcecoesHorario");
        Click(Button("F_ParametrosVendaDetalheExcecoesHorario", "B_Sair"));
    });
    driver.When(
        "the editor again", [&] { return Window("F_ParametrosVendaDetalheExcecoesHorario") == nullptr; },
        [&] { Click(Button(kEditorParametrosAbasJanela, "B_Sair")); });
    VoltaDoEditor();
}

// The dialogs of the general, ICMS and certificate sheets, each opened from its sheet on rows the
// company has: an agent-type permission, a supplier per state and a certificate remark.
class JanelaDialogosParametros : public JanelaEditorParametros {
protected:
    // The first UPDATE has no WHERE and so touches every row of CONFIG_VORDA. The supplier is
    // picked with MIN so that its code is one that exists; on an empty supplier table MIN would
    // yield NULL, and the INSERT would still try to add a row.
    JanelaDialogosParametros()
        : JanelaEditorParametros(
              R"(UPDATE "VORDA.CONFIG_VORDA" SET UTILIZA_ICMS_ST_ANTECIPADO = 1;
                 INSERT INTO "VORDA_VEN.PERMISSAO_TIPO_AGENTE" (ID_PERMISSAO_TIPO_AGENTE, ID_PARAMETRO, USUARIO, GERENTE, VENDEDOR)
                   VALUES (990, 1, 'DEMO', 1, 1);
                 INSERT INTO "VORDA_VEN.PARAMETROS_FORNECEDOR_UF" (ID_PARAMETROS_FORNECEDOR_UF, CODIGO_EMPRESA, UF, CODIGO_FORNECEDOR)
                   SELECT 990, 1, 'SP', MIN(CODIGO_FORNECEDOR) FROM "VORDA_MAT.FORNECEDOR")")
    {}
    // The dialog photographed, then left through its own way out, back to the editor.
    void Dialogo(const char* nome, const std::function<void()>& sai, const char* proximo,
                 const std::function<void()>& depois)
    {
        // Captured by value, because nome and sai are parameters of Dialogo and may be gone by the
        // time the step runs. Only the pointer nome is copied, so the text must outlive the step,
        // as a string literal does.
        driver.When(nome, Shown(nome), [this, nome, sai] {
            FotografaEConfere(nome);
            sai();
        });
        driver.When(
            proximo, [this, nome] { return Window(nome) == nullptr; }, depois);
    }
};

TEST_F(JanelaDialogosParametros, TheAgentSupplierAndCertificateDialogs)
{
    AbreEditor([&] {
        FotografaEConfere({{"PageControl1", "TabSheet2"}, {"PGC_Bottom", "TBS_Permissoes"}},
                          "gerais-permissoes-agente");
        Click(Button(kEditorParametrosAbasJanela, "b_modifica_permissao"));
    });
    const char* agente = "F_ParametrosVendaDetalheAgente";
    const char* fornecedores = "F_ParametrosVendaDetalheFornecedorUF";
    const char* certificado = "F_ParametrosVendaDetalheCertificadoInspecao";
    // Each call's last argument photographs the next sheet and clicks the button that opens the
    // next dialog, so the calls must follow the order of the dialogs. The last one closes the
    // editor instead. The exit callbacks hold the names by reference, which ties them to this
    // test's body.
    Dialogo(
        agente, [&] { Click(Button(agente, "B_Sair")); }, "the editor, to the ICMS sheet",
        [&] {
            FotografaEConfere({{"PageControl1", "TabSheet8"}}, "icms-st-antecipado");
            Click(Button(kEditorParametrosAbasJanela, "b_configurarUF"));
        });
    Dialogo(
        fornecedores, [&] { Click(Button(fornecedores, "B_Sair")); }, "the editor, to the certificate sheet",
        [&] {
            FotografaEConfere({{"PageControl1", "TabSheet10"}}, "certificado-observacoes");
            Click(Button(kEditorParametrosAbasJanela, "b_ModificaObs"));
        });
    Dialogo(
        certificado, [&] { Click(Button(certificado, "B_Sair")); }, "the editor at last",
        [&] { Click(Button(kEditorParametrosAbasJanela, "B_Sair")); });
    VoltaDoEditor();
}

}  // namespace
}  // namespace vorda::test
