// The freight sheet of the "Faturamento" page as a user works it: the freight closing governs the
// automatic freight and the ICMS retention, the default modality is one of the standard's, and
// the list of modalities is kept through its dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// The parameter row starts with the closing, automatic freight and retention all on, with rate 12
// and CFOP 5353, so the first test can watch each of them being cleared. Nature 5353 is an exit
// ('S') and 1353 an entry ('E'). Modality 7 exists in the table although the accepted codes are 0,
// 1, 2, 3, 4 and 9.
constexpr const char* kDadosFreteFaturamento = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, FECHAMENTO_FRETE_FATURAMENTO, CALCULA_FRETE_AUTOMATICO, FRETE_ROMANEIO_MESTRE, RETENCAO_ICMS_FRETE, RETENCAO_ICMS_FRETE_ALIQUOTA, RETENCAO_ICMS_FRETE_CFOP) VALUES (1, 1, 1, 1, 1, 1, 1, 12, 5353);
INSERT INTO "VORDA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (5353, 'Frete interestadual', 'S'), (1353, 'Frete de entrada', 'E');
INSERT INTO "VORDA_FIS.MODALIDADE_FRETE_NFE" (CODIGO_MODALIDADE_FRETE, DESCRICAO, TIPO_TRANSPORTE) VALUES
  ('0', 'Por conta do emitente', 'P'), ('1', 'Por conta do destinatário', 'T'), ('7', 'Fora do padrão', 'X');
)";

class FreteFaturamento : public test::EditorTeste {
protected:
    FreteFaturamento() : EditorTeste(kDadosFreteFaturamento) { Prepara({}); }
    // Opens one sheet by walking the nested page controls from the outside in. A test that needs
    // the list of modalities passes that sheet's name instead of the default.
    void NaPagina(const char* folha = "tbFreteGeral")
    {
        user.SelectTab("PageControl1", "TabSheet5")
            .SelectTab("PageControl4", "tbFrete")
            .SelectTab("PageControl9", folha);
    }
};

// Turns the closing off, on again, then turns automatic freight off, checking the row and the
// controls after each change. The database is read only after Altera() and Verify().
TEST_F(FreteFaturamento, WithoutTheClosingThereIsNeitherAutomaticFreightNorRetention)
{
    NaPagina();
    user.Do("sees the closing's rules free", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("DBCheckBox52").Enabled());
        EXPECT_TRUE(f.Find<ui::Control>("ckbFRETE_ROMANEIO_MESTRE").Enabled());
        EXPECT_EQ(f.Find<ui::DBText>("DBText45").Caption(), "Frete interestadual");
    });
    user.Check("DBCheckBox37", false);
    // The two flags become 0, while rate and CFOP become Null: the 12 and 5353 of the seeded row
    // are gone, not merely hidden.
    user.Do("the closing off empties rate and CFOP and turns both off", [](ui::Form& f) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        EXPECT_EQ(linha.FieldByName("CALCULA_FRETE_AUTOMATICO").AsString(), "0");
        EXPECT_EQ(linha.FieldByName("RETENCAO_ICMS_FRETE").AsString(), "0");
        EXPECT_TRUE(linha.FieldByName("RETENCAO_ICMS_FRETE_ALIQUOTA").IsNull());
        EXPECT_TRUE(linha.FieldByName("RETENCAO_ICMS_FRETE_CFOP").IsNull());
        EXPECT_FALSE(f.Find<ui::Control>("DBCheckBox52").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("chkRetencaoICMSFrete").Enabled());
    });
    // The closing has to come back first, because the retention's check box is disabled without
    // it.
    user.Check("DBCheckBox37").Check("chkRetencaoICMSFrete");
    user.Do("ticking the retention starts the rate at 0", [](ui::Form& f) {
        // The new rate is 0, not the 12 the row held before the closing was turned off.
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("RETENCAO_ICMS_FRETE_ALIQUOTA").AsString(), "0");
        EXPECT_FALSE(f.Find<ui::DBEdit>("edtCFOPICMSFrete").ReadOnly());
    });
    // The box is announced before the typing that leads to it. Nature 1353 does exist, but as an
    // entry, so the search for an exit nature does not find it.
    user.ExpectBox("Natureza de Operação de Saída informada não foi encontrada!", ui::mrOk);
    user.Type("edtCFOPICMSFrete", "1353");
    user.Do("leaves the refused CFOP and is kept there", [](ui::Form& f) {
        // A refused exit ends in EAbort. It is swallowed here so that the step can go on to check
        // that the focus stayed and the column was emptied.
        try {
            f.Find<ui::Control>("DBCheckBox55").SetFocus();
        } catch (const app::EAbort&) {}
        EXPECT_TRUE(f.Find<ui::Control>("edtCFOPICMSFrete").Focused());
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("RETENCAO_ICMS_FRETE_CFOP").IsNull());
    });
    user.Type("edtCFOPICMSFrete", "5353").Focus("DBCheckBox55");
    // Automatic freight governs the apportioning: switching it off both unticks and disables the
    // second check box.
    user.Check("DBCheckBox52", false);
    user.Do("no automatic freight: no apportioning", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::DBCheckBox>("ckbFRETE_ROMANEIO_MESTRE").Checked());
        EXPECT_FALSE(f.Find<ui::Control>("ckbFRETE_ROMANEIO_MESTRE").Enabled());
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Retention 1, rate 0, CFOP 5353, automatic freight 0 and apportioning 0, in that order. Since
    // || yields Null when one operand is Null, a lost CFOP would spoil the whole string.
    EXPECT_EQ(
        Coluna("RETENCAO_ICMS_FRETE || '/' || RETENCAO_ICMS_FRETE_ALIQUOTA || '/' || RETENCAO_ICMS_FRETE_CFOP || '/' "
               "|| CALCULA_FRETE_AUTOMATICO || '/' || FRETE_ROMANEIO_MESTRE"),
        "1/0/5353/0/0");
}

TEST_F(FreteFaturamento, TheDefaultModalityIsOneOfTheStandardsAndTheListKeepsOnlyThose)
{
    NaPagina();
    user.Do("is offered only the standard's codes", [](ui::Form& f) {
        std::vector<std::string> oferecidas;
        for (const auto& item : f.Find<ui::DBLookupComboBox>("dblkModalidadeFrete").Items())
            oferecidas.push_back(item.text);
        // The seeded code 7 is in the table but not among the items, and each item reads as code,
        // dash, description.
        EXPECT_EQ(oferecidas, (std::vector<std::string>{"0 - Por conta do emitente", "1 - Por conta do destinatário"}));
    });
    user.Choose("dblkModalidadeFrete", "1 - Por conta do destinatário");
    struct Caso {
        const char* codigo;
        const char* mensagem;  // nullptr: accepted
    };
    // Codes 5 and 8 are digits outside the list, A is no digit at all, and 9 is the one new code
    // that is taken.
    const Caso casos[] = {
        {"5", "Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9"},
        // The code's edit takes one character, its column's size: "10" cannot be typed.
        {"8", "Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9"},
        {"A", "Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9"},
        {"9", nullptr},
    };
    NaPagina("tabFreteModalidade");
    for (const Caso& c : casos) {
        // Each case opens a new dialog, so nothing typed for a refused code carries over to the
        // next one.
        user.Click("btnNovaModalidadeFrete");
        user.Type("F_ParametrosVendaDetalheModalidadeFrete.DBEdit18", c.codigo)
            .Type("F_ParametrosVendaDetalheModalidadeFrete.DBEdit1", "Sem ocorrência de transporte")
            .Choose("F_ParametrosVendaDetalheModalidadeFrete.cxDBRadioGroup1", "-");
        if (c.mensagem) {
            user.ExpectBox(c.mensagem, ui::mrOk);
            // A refused save leaves the dialog open, so it must be closed by hand before the next
            // case. The accepted branch needs no such step.
            user.Click("F_ParametrosVendaDetalheModalidadeFrete.B_Grava");
            user.CloseForm("F_ParametrosVendaDetalheModalidadeFrete");
        } else {
            user.Click("F_ParametrosVendaDetalheModalidadeFrete.B_Grava");
        }
    }
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("FRETE_PADRAO"), "1");
    // Only 9 was added, and the "-" choice is stored as X. Code 7 stays in the table though the
    // combo box does not offer it. The inner ORDER BY fixes the order in which the codes are
    // joined.
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(CODIGO_MODALIDADE_FRETE || TIPO_TRANSPORTE) FROM (SELECT * FROM "
                     "\"VORDA_FIS.MODALIDADE_FRETE_NFE\" ORDER BY 1)"),
              "0P,1T,7X,9X");

    Prepara({});
    NaPagina("tabFreteModalidade");
    // Rows count from 0: with 0, 1, 7 and 9 listed, row 2 is code 7.
    user.SelectRow("cxGrid3", 2).ExpectBox("Deseja excluir registro?", ui::mrYes);
    user.Click("btnExcluirModalidadeFrete");
    // The form is closed without B_Grava, yet the deletion is found in the database below, so it
    // does not depend on saving the page.
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(CODIGO_MODALIDADE_FRETE) FROM (SELECT * FROM "
                     "\"VORDA_FIS.MODALIDADE_FRETE_NFE\" ORDER BY 1)"),
              "0,1,9");
}

}  // namespace
