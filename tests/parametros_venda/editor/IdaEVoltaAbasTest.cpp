// The plain settings of the billing parts (Fundeinfra, the DANFE text, the remarks, billing
// freight), the stock, freight, reception and integration tabs as a user changes them: each
// reaches its column through "&Grava" and shows again through "&Altera".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Drives one table of settings through a save and a second visit. Each Ajuste row says where a
// control is, how the user sets it and what its column must then hold. The first visit works
// through the whole table, saves once, and the columns are compared with the expected texts; the
// second visit changes nothing and looks at the same controls. The two visits share the parameters
// row seeded here for company 1, so the second depends on what the first saved. A plain setting of
// these tabs is covered by adding a row to the table.
constexpr const char* kDadosIdaEVoltaAbas = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
)";

// The action decides two things: how the first visit works the control, and which kind of control
// the second visit looks for and how it reads it.
enum class Acao { Marca, Digita, Escolhe };

struct Ajuste {
    std::vector<std::pair<const char*, const char*>> folhas;  // page control and sheet, outermost first
    const char* controle;
    Acao acao;
    // Left empty for a switch, where it is not read.
    const char* valor;  // typed text or chosen item
    const char* coluna;
    // Kept apart from valor because the column may hold another text than the screen: choosing "2
    // - Homologação" saves "2".
    const char* gravado;
};

using Folhas = std::vector<std::pair<const char*, const char*>>;
const Folhas kFundeinfra{{"PageControl1", "TabSheet5"}, {"PageControl4", "tbsFundeinfra"}};
const Folhas kDanfe{{"PageControl1", "TabSheet5"}, {"PageControl4", "tsDadosAdicionaisDanfe"}};
const Folhas kObservacoes{{"PageControl1", "TabSheet5"}, {"PageControl4", "tabObservacaoNota"}};
// Three levels deep: the billing sheet, its freight sheet, and the general sheet within that. An
// inner sheet can only be reached once the outer ones are selected.
const Folhas kFreteFaturamento{
    {"PageControl1", "TabSheet5"}, {"PageControl4", "tbFrete"}, {"PageControl9", "tbFreteGeral"}};
const Folhas kEstoque{{"PageControl1", "tabEstoqueCentralizado"}, {"pgCotaEstoqueComercial", "tabGeral"}};
const Folhas kNotasEntrada{
    {"PageControl1", "TabSheet6"}, {"PageControl2", "tsEntradasCtrc"}, {"PageControl6", "tsNotasEntrada"}};
const Folhas kTituloReceber{
    {"PageControl1", "TabSheet6"}, {"PageControl2", "tsSaidasCtrc"}, {"PageControl3", "tsTituloReceber"}};
const Folhas kNotasSaida{
    {"PageControl1", "TabSheet6"}, {"PageControl2", "tsSaidasCtrc"}, {"PageControl3", "tsNotasSaida"}};
const Folhas kObservacaoFrete{{"PageControl1", "TabSheet6"}, {"PageControl2", "tsObservacaoFrete"}};
const Folhas kCte{{"PageControl1", "TabSheet6"}, {"PageControl2", "tsCte"}};
const Folhas kFechamento{{"PageControl1", "TabSheet6"}, {"PageControl10", "tabFechamentoFreteVenda"}};
const Folhas kRecepcao{{"PageControl1", "TabSheet15"}, {"PageControl7", "tabRecProdutoGeral"}};
const Folhas kPermissoesRecepcao{{"PageControl1", "TabSheet15"}, {"PageControl7", "tabPermissoesRecepcao"}};
const Folhas kQuorix{{"PageControl1", "tabRoteirizacao"}, {"PageControl8", "tbsQuorix"}};
const Folhas kPreCadastro{{"PageControl1", "tabRoteirizacao"}, {"PageControl8", "TabSheetIntegracaoPreCadastro"}};
const Folhas kSefaz{{"PageControl1", "tabRoteirizacao"}, {"PageControl8", "TabConsulta"}};

// The table is built on the first call, when the Folhas constants above, which its rows copy, are
// already initialised. Being static, it is the same table for both visits, and references to its
// rows stay valid while the steps run.
const std::vector<Ajuste>& Ajustes()
{
    // A ticked switch saves "1", except TARA_RECEPCAO, which saves "P". The radio groups save a
    // code and not the caption, so "N/A" becomes "2". The prefix "FDI / " must keep its trailing
    // space both in the column and on the screen.
    static const std::vector<Ajuste> ajustes = {
        {kFundeinfra, "dbePrefixoDocumento", Acao::Digita, "FDI / ", "PREFIXO_DOCUMENTO_FUNDEINFRA", "FDI / "},
        {kDanfe, "DBCheckBox76", Acao::Marca, "", "INCLUIR_LINHA_DIGITAVEL_DANFE", "1"},
        {kDanfe, "DBCheckBox71", Acao::Marca, "", "NAO_IMPRIMIR_INF_COMP_IMPOSTOS", "1"},
        {kObservacoes, "DBEdit47", Acao::Digita, "Produto de pauta", "OBSERVACAO_NOTA_PAUTA", "Produto de pauta"},
        {kObservacoes, "DBEdit55", Acao::Digita, "Entregar na doca 3", "OBSERVACAO_LOCAL_ENTREGA",
         "Entregar na doca 3"},
        {kFreteFaturamento, "DBCheckBox17", Acao::Marca, "", "UTILIZA_FRETE_PEDIDO", "1"},
        {kFreteFaturamento, "DBCheckBox6", Acao::Marca, "", "EXIBE_VALOR_FRETE_NFE", "1"},
        {kFreteFaturamento, "DBCheckBox51", Acao::Marca, "", "VALIDAR_TIPO_FRETE_ROMANEIO", "1"},
        {kFreteFaturamento, "chkSomaFreteBaseIPI", Acao::Marca, "", "DESCONSIDERA_FRETE_BASE_IPI", "1"},
        {kFreteFaturamento, "DBCheckBox55", Acao::Marca, "", "IMPRIME_ICMS_FRETE_NOTA", "1"},
        {kEstoque, "ckbDeduzirPedidosEmCarteiraCotaDia", Acao::Marca, "", "DEDUZIR_PED_CARTEIRA_COTA_DIA", "1"},
        {kNotasEntrada, "DBEdit26", Acao::Digita, "CTE", "ESPECIE_NOTA_FRETE", "CTE"},
        {kNotasEntrada, "DBEdit27", Acao::Digita, "U", "SERIE_NOTA_FRETE", "U"},
        {kNotasEntrada, "DBEdit28", Acao::Digita, "Frete de entrada", "OBSERVACAO_NOTA_FRETE", "Frete de entrada"},
        {kTituloReceber, "DBCheckBox41", Acao::Marca, "", "GERAR_RECEBER_FRETE_TERCEIRO", "1"},
        {kNotasSaida, "CKB_ICMSPagoTomador", Acao::Marca, "", "ICMS_PAGO_TOMADOR", "1"},
        {kNotasSaida, "DBCheckBox24", Acao::Marca, "", "CREDITA_ICMS_FRETE", "1"},
        {kObservacaoFrete, "DBEdit74", Acao::Digita, "Conferido", "OBSERVACAO_CTRC", "Conferido"},
        {kCte, "DBCheckBox57", Acao::Marca, "", "UTILIZA_CTE", "1"},
        {kCte, "DBEdit77", Acao::Digita, "4.00", "VERSAO_PROCESSO_CTE", "4.00"},
        {kCte, "DBEdit80", Acao::Digita, "57", "MODELO_CTE", "57"},
        {kCte, "DBCheckBox58", Acao::Marca, "", "IMPRIME_DACTE_CONFERENCIA", "1"},
        {kCte, "DBEdit84", Acao::Digita, "2", "SERIE_CTE", "2"},
        {kCte, "cxDBRadioGroup5", Acao::Escolhe, "2 - Homologação", "IDENTIFICACAO_AMBIENTE_CTE", "2"},
        {kCte, "DBCheccValidaMotorista", Acao::Marca, "", "OBRIGATORIO_MOTORISTA_CTE", "1"},
        {kCte, "DBCheckBox75", Acao::Marca, "", "OBRIGATORIO_VEICULO_CTE", "1"},
        {kFechamento, "DBCheckBox20", Acao::Marca, "", "FRETE_RPA", "1"},
        {kFechamento, "DBCheckBox49", Acao::Marca, "", "PESO_BRUTO_NOTA_FRETE", "1"},
        {kFechamento, "cbValidarRecebimentoCanhotoFrete", Acao::Marca, "", "VALIDA_CANHOTO_FRETE", "1"},
        {kRecepcao, "DBCheckBox25", Acao::Marca, "", "TARA_RECEPCAO", "P"},
        {kRecepcao, "DBCheckBox29", Acao::Marca, "", "OBRIGATORIO_ORDEM_COMPRA", "1"},
        {kRecepcao, "DBCheckBox31", Acao::Marca, "", "SCANNER_RECEPCAO", "1"},
        {kRecepcao, "chkEtiquetaFornecedores", Acao::Marca, "", "UTILIZA_LEITURA_ETQ_FORNECEDOR", "1"},
        {kRecepcao, "ckbObrigatorioInformarTransportadora", Acao::Marca, "", "OBRIG_INF_TRANSP_RECEPCAO", "1"},
        {kPermissoesRecepcao, "chkUtilizaControleVida", Acao::Marca, "", "UTILIZA_CONTROLE_VIDA_RECEP", "1"},
        {kQuorix, "cbxAgrupaPedido", Acao::Marca, "", "AGRUPA_PEDIDOS", "1"},
        {kPreCadastro, "rdgBandejados", Acao::Escolhe, "N/A", "BANDEJADO", "2"},
        {kSefaz, "chkPedidos", Acao::Marca, "", "CONSULTAR_SEFAZ_PEDIDO", "1"},
        {kSefaz, "chkFatEntrada", Acao::Marca, "", "CONSULTAR_SEFAZ_FAT_ORIGINACAO", "1"},
    };
    return ajustes;
}

class IdaEVoltaAbas : public test::EditorTeste {
protected:
    IdaEVoltaAbas() : EditorTeste(kDadosIdaEVoltaAbas) { Prepara({}); }
    // Selects one sheet per level, in the order of the list, so the last one selected is the sheet
    // that holds the control.
    void Mostra(const Folhas& folhas)
    {
        for (const auto& [paginas, folha] : folhas) user.SelectTab(paginas, folha);
    }
};

TEST_F(IdaEVoltaAbas, EachSettingReachesItsColumnAndShowsAgain)
{
    // All the rows are applied in one visit and saved together, so a setting that undid an earlier
    // one would show up in the comparison of the columns.
    for (const Ajuste& a : Ajustes()) {
        // The path is walked again for each row, so the rows can be reordered or added to without
        // regard to the sheet the previous one left open.
        Mostra(a.folhas);
        switch (a.acao) {
            case Acao::Marca:
                // Called without a second argument, Check ticks the box; the expected column
                // values are those of a ticked switch.
                user.Check(a.controle);
                break;
            case Acao::Digita:
                user.Type(a.controle, a.valor);
                break;
            case Acao::Escolhe:
                user.Choose(a.controle, a.valor);
                break;
        }
    }
    // This visit ends with the save button where the second one ends with CloseForm.
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Read after the form's work is done, so these are the values in the table and not those in
    // the form's edits.
    for (const Ajuste& a : Ajustes()) EXPECT_EQ(Coluna(a.coluna), a.gravado) << a.controle;

    // Preparing again with no values leaves the saved columns as they are, which the second visit
    // relies on.
    Prepara({});
    // One step reads all the controls without selecting a sheet, since Find reaches those on
    // sheets that are not in front.
    user.Do("sees every setting again as it was saved", [](ui::Form& f) {
        for (const Ajuste& a : Ajustes()) {
            if (a.acao == Acao::Marca) {
                EXPECT_TRUE(f.Find<ui::DBCheckBox>(a.controle).Checked()) << a.controle;
            } else if (a.acao == Acao::Digita) {
                // Compared with the typed text, not with the saved one, as this is what the user
                // sees.
                EXPECT_EQ(f.Find<ui::DBEdit>(a.controle).Text(), a.valor) << a.controle;
            } else {
                auto& grupo = f.Find<ui::DBRadioGroup>(a.controle);
                // With no item chosen the index is negative, and the cast below would turn it into
                // a huge position; the assertion stops before that. It leaves only this lambda, so
                // the rows after it go unchecked, but the form is still closed.
                ASSERT_GE(grupo.ItemIndex(), 0) << a.controle;
                // The index is turned back into its caption, so a saved "2" has to show as "2 -
                // Homologação" in one group and as "N/A" in the other.
                EXPECT_EQ(grupo.Items()[static_cast<std::size_t>(grupo.ItemIndex())], a.valor) << a.controle;
            }
        }
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
