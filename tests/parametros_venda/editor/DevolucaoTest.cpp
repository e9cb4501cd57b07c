// The "Devolução Nota de Saída" page as a user works it: its settings round-trip, its look-up
// fields refuse what may not serve, and a saved cancellation setting is locked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Types codes into the page's edits and compares what reaches the row with the seeded look-up
// tables, which set usable records beside ones that miss a condition. The first test saves and
// reopens the form, the second reads a search list, and the third gives each case a session of its
// own that it closes without saving. Leaving an edit is what triggers its check, which is why the
// focus moves after typing.
constexpr const char* kDadosDevolucao = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
INSERT INTO "VORDA_FIN.TIPO_BAIXA" (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, PAGAR) VALUES
  (1, 'Cancelamento', 'N', 0, 0), (5, 'Devolução', 'N', 0, 0), (6, 'Compensa receber', 'CD', 1, 0), (7, 'Compensa pagar', 'CD', 0, 1);
INSERT INTO "VORDA_FIN.INSTRUCAO_COBRANCA" (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_ESTORNO_COMISSAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO) VALUES
  (1, 'Baixar', 0, NULL, NULL), (2, 'Abater', 0, 'A', 'S'), (3, 'Abater e estornar', 1, 'A', 'S'), (4, 'Prorrogar', 0, 'V', 'S');
INSERT INTO "VORDA_FIN.OCORRENCIA_PAGAR" (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO) VALUES (3, 'Abatimento', 'A'), (4, 'Juros', 'J');
INSERT INTO "VORDA_FIN.ESPECIE_COMISSAO" (SEQUENCIAL_ESPECIE_COMISSAO, CODIGO_ESPECIE, NOME, OPERACAO) VALUES (61, 'CRD', 'Crédito', 'C'), (62, 'DEB', 'Débito', 'D');
INSERT INTO "VORDA_FIN.CONTA_CORRENTE" (SEQUENCIAL_CONTA_CORRENTE, NOME, NUMERO_CONTA, CODIGO_EMPRESA) VALUES (71, 'Conta movimento', 1234, 1), (72, 'Conta da outra', 5678, 2), (73, 'Conta aplicação', 999, 1);
)";

class Devolucao : public test::EditorTeste {
protected:
    Devolucao() : EditorTeste(kDadosDevolucao) { Prepara({}); }
    void NaPagina() { user.SelectTab("PageControl1", "TabSheet24"); }
    // Moves the focus to a neutral box so that the code just typed is checked. The abort of a
    // refused code is swallowed here, and the caller then looks at the row for the outcome.
    void Sai()
    {
        user.Do("leaves the edit", [](ui::Form& f) {
            try {
                f.Find<ui::Control>("DBCheckBox45").SetFocus();
            } catch (const app::EAbort&) {
                // a refused code keeps the user in the edit
            }
        });
    }
};

TEST_F(Devolucao, TheSettingsRoundTripThroughGravaAndAltera)
{
    struct Caso {
        const char* controle;
        const char* valor;  // typed; "" checks a box
        const char* coluna;
        const char* gravado;
    };
    // Some values change on the way: 'CRD' is stored as its sequence 61, account number 1234 as
    // 71, and '2,5' as 2.5. DBCheckBox16 comes before DBEdit23 because that edit is hidden while
    // the box is off.
    const Caso casos[] = {
        {"DBCheckBox16", "", "ABATIMENTO_TITULO_DEVOLUCAO", "1"},
        {"DBEdit23", "5", "CODIGO_BAIXA_DEVOLUCAO", "5"},
        {"DBCheckBox43", "", "INCLUIR_NOTA_DEV_REG_ENTRADA", "1"},
        {"DBCheckBox45", "", "INCLUIR_FRETES", "1"},
        {"DBEdit95", "2", "INSTRUCAO_COB_CANCELAMENTO", "2"},
        {"DBEdit96", "3", "OCORRENCIA_PAGAR_CANCELAMENTO", "3"},
        {"DBEdit97", "CRD", "ESPECIE_COMISSAO_CANCELAMENTO", "61"},
        {"DBCheckBox77", "", "RASTREABILIDADE_REFATURAMENTO", "1"},
        {"chkPermitirNFeNaoAutorizada", "", "PERMITE_NFE_NAO_AUTORIZADA_DEV", "1"},
        {"ckbDescontoAcordoComercial", "", "GERA_DESC_TIT_ACORDO_COMERCIAL", "1"},
        {"DBCheckBoxPermiteDevolucaoUmBoAberto", "", "EXPEDIR_COM_UMA_DEV_PENDENTE", "1"},
        {"DBEDT_Conta", "1234", "CONTA_COMPENSACAO_DEV", "71"},
        {"DBEDT_BaixaReceber", "6", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "6"},
        {"DBEDT_BaixaPagar", "7", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "7"},
        {"DBEQuebraPeso", "2,5", "LIMITE_QUEBRA_PESO", "2.5"},
        {"chkIncluirBODanfe", "", "ADD_BO_INFORM_ADICIONAIS_NFE", "1"},
    };
    NaPagina();
    for (const Caso& c : casos) test::DigitaOuMarca(user, c.controle, c.valor, "DBCheckBox45");
    GravaEConfere(casos);

    Prepara({});
    // The three cancellation codes lock once saved, together with their search buttons; DBEdit23
    // stays visible because DBCheckBox16 was saved ticked.
    user.Do("sees the saved cancellation settings locked with their descriptions", [](ui::Form& f) {
        for (const char* c :
             {"DBEdit95", "SpeedButton44", "DBEdit96", "b_OcorrenciaPagar", "DBEdit97", "b_EspeciedebitoComissao"})
            EXPECT_FALSE(f.Find<ui::Control>(c).Enabled()) << c;
        EXPECT_EQ(f.Find<ui::DBText>("DBText55").Caption(), "Abater");
        EXPECT_EQ(f.Find<ui::DBText>("DBTXT_Conta").Caption(), "Conta movimento");
        EXPECT_TRUE(f.Find<ui::Control>("DBEdit23").Visible());
    });
    user.SelectTab("PageControl1", "TabSheet24").Check("DBCheckBox16", false);
    user.Do("hides the settlement type but keeps it", [](ui::Form& f) {
        for (const char* c : {"Label30", "DBEdit23", "b_BaixaDev", "DBText14"})
            EXPECT_FALSE(f.Find<ui::Control>(c).Visible()) << c;
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("CODIGO_BAIXA_DEVOLUCAO").AsInteger(), 5);
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Devolucao, TheBankAccountSearchOffersTheCompanysAccountsInTheOrderOfTheirNumbers)
{
    NaPagina();
    user.Click("B_ContaBancaria");
    user.Do(
        "is offered the company's accounts by number",
        [](ui::Form&) {
            // Sorted as numbers, 999 comes before 1234; as text it would come after. Account 5678
            // belongs to company 2 and is missing from the list.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"999", "1234"}));
        },
        "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Devolucao, TheLookUpFieldsRefuseWhatMayNotServe)
{
    struct Caso {
        const char* edicao;
        const char* codigo;
        const char* mensagem;  // nullptr: accepted
        const char* coluna;    // afterwards
        const char* ficou;
    };
    // Instruction 4 changes field 'V' rather than 'A'; instruction 3 has 'A' but reverses
    // commission. Occurrence 4 has 'J', and account 5678 is company 2's. Types 6 and 7 are swapped
    // to show that one serves receivables and the other payables. The refused DEB stays in its own
    // code field, unlike the other refused codes, whose columns end up empty.
    const Caso casos[] = {
        {"DBEdit95", "4", "Instrução de cobrança inválida ou não cadastrada como abatimento!",
         "INSTRUCAO_COB_CANCELAMENTO", ""},
        {"DBEdit95", "3", "Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!",
         "INSTRUCAO_COB_CANCELAMENTO", ""},
        {"DBEdit96", "4", "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!",
         "OCORRENCIA_PAGAR_CANCELAMENTO", ""},
        {"DBEdit97", "DEB", "Espédie inválida ou não cadastrada como crédito!", "CODIGO_ESPECIE_CREDITO", "DEB"},
        {"DBEDT_Conta", "5678", "Conta Corrente não localizada ou não cadastrada!", "CONTA_COMPENSACAO_DEV", ""},
        {"DBEDT_BaixaReceber", "7", "Tipo de Baixa Receber não localizado ou não permitido para a Operação!",
         "TIPO_BAIXA_COMPEN_DEV_RECEBER", ""},
        {"DBEDT_BaixaPagar", "6", "Tipo de Baixa Pagar não localizado ou não permitido para operação!",
         "TIPO_BAIXA_COMPEN_DEV_PAGAR", ""},
        {"DBEDT_BaixaPagar", "7", nullptr, "TIPO_BAIXA_COMPEN_DEV_PAGAR", "7"},
    };
    for (const Caso& c : casos) {
        // Names the case in a failure message, since the cases share their assertions.
        SCOPED_TRACE(std::string(c.edicao) + " " + c.codigo);
        NaPagina();
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        user.Type(c.edicao, c.codigo);
        Sai();
        // The case is held by reference, which works because Altera() plays the step within the
        // same turn of the loop. The edit is emptied so that the form does not close on a refused
        // code.
        user.Do("sees what stayed, then clears the edit", [&c](ui::Form& f) {
            EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName(c.coluna).AsString(), c.ficou);
            f.Find<ui::DBEdit>(c.edicao).SetText("");
        });
        user.CloseForm();
        Altera();
        user.Verify();
        // Readies a session for the next case; the constructor's served the first.
        Prepara({});
    }
}

}  // namespace
