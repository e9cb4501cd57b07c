// The "Frete" page as a user works it: its code fields find their descriptions (the local
// company's empty code reads as the title's own), an inactive supplier is refused, the CT-e group
// follows its switch and the delivery fee is a credit expense with its own message; the CT-e
// issuer, the collection instruction and the closing's e-mail text, entry category and
// complement expense each validate in their own way, and the predicted-against-actual group
// follows its switch without losing its values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Several codes differ from their keys, so a mix-up shows: expense code 501 has key 41, and entity
// code 4101 has id 41. Supplier 82, carrier 2 and entity code 4102 all lead to the inactive entity
// 42. Expense 501 is a credit ('C'), while 502 and 503 are debits ('D'). Instruction 8 and text 6
// exist but are of the wrong kind for their fields, and category 9 is inactive.
constexpr const char* kDadosFrete = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, CODIGO_EMPRESA_LOCAL, TAXA_ENTREGA_SETOR) VALUES (1, 1, 1, 1, 1);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 4101, 'Transportes', 1), (42, 4102, 'Inativa', 0);
INSERT INTO "VORDA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (81, 'Frete Bom', 41), (82, 'Frete Parado', 42);
INSERT INTO "VORDA_FIN.ESPECIE_COBRANCA" (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (5, 'Boleto');
INSERT INTO "VORDA_FRO.TIPO_DESPESA" (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (41, 501, 'Taxa de entrega', 'C'), (42, 502, 'Complemento', 'D'), (43, 503, 'Monitoramento', 'D');
INSERT INTO "VORDA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (7, 'DUP', 'Duplicata');
INSERT INTO "VORDA_VEN.TRANSPORTADORA" (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (1, 'Transportes', 41, 1), (2, 'Inativa', 42, 1);
INSERT INTO "VORDA_FIN.INSTRUCAO_COBRANCA" (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO) VALUES (7, 'Prorrogar', 'D'), (8, 'Abater', 'A');
INSERT INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (5, 'Frete', 5), (6, 'Lembrete', 1);
INSERT INTO "VORDA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (9, 'Frete desativado', 0);
)";

class Frete : public test::EditorTeste {
protected:
    Frete() : EditorTeste(kDadosFrete) { Prepara({}); }
    // Moves the focus to another control and swallows the EAbort of a refused exit, so the next
    // step can look at where the user ended up. The tests use it after a code that brings up a
    // box, and a plain Focus where the code is accepted.
    void Sai(const char* para)
    {
        // The name is captured by value, so the step does not depend on this method's own
        // parameter after it returns.
        user.Do("leaves the edit", [para](ui::Form& f) {
            try {
                f.Find<ui::Control>(para).SetFocus();
            } catch (const app::EAbort&) {}
        });
    }
};

TEST_F(Frete, TheCodesFindTheirDescriptionsAndAnInactiveSupplierIsRefused)
{
    user.SelectTab("PageControl1", "TabSheet6").SelectTab("PageControl6", "tsTitulosPagar");
    // The seeded row has local company 1; selecting the whole text lets the single Backspace empty
    // the edit.
    user.Do("selects the local company's code", [](ui::Form& f) { f.Find<ui::DBEdit>("DBEdit35").SelectAll(); });
    user.Key("DBEdit35", ui::VK_BACK);
    Sai("DBEdit31");
    user.Do("an empty local company is the title's own", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBText>("txtDBEdit35").Caption(), "A Empresa Local será a mesma do título");
    });
    user.SelectTab("PageControl6", "tsNotasEntrada");
    user.ExpectBox(
        "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        ui::mrOk);
    // Supplier 82 exists, but its entity 42 is inactive, and that alone refuses the exit.
    user.Type("DBEdit32", "82");
    Sai("DBEdit26");
    user.Do("the inactive supplier keeps the user in the edit with its code", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("DBEdit32").Focused());
        // The refused code is still in the edit. Selecting it makes the next typed code replace it
        // instead of being added to it.
        f.Find<ui::DBEdit>("DBEdit32").SelectAll();
    });
    user.Type("DBEdit32", "81").Focus("DBEdit26");
    user.SelectTab("PageControl2", "tsSaidasCtrc").SelectTab("PageControl3", "tsTituloReceber");
    // The two species edits read different tables: 5 is the collection species Boleto, 7 is the
    // title species Duplicata. Leaving each edit triggers its look-up.
    user.Type("DBEdit63", "5").Focus("DBCheckBox41");
    user.Type("DBEdit89", "7").Focus("DBCheckBox41");
    user.Do("each species shows its description beside its own edit", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBText>("txtDBEdit63").Caption(), "Boleto");
        EXPECT_EQ(f.Find<ui::DBText>("txtDBEdit89").Caption(), "Duplicata");
    });
    user.SelectTab("PageControl2", "tsCte");
    user.Check("DBCheckBox57");
    // The supplier and collection species were entered on other sheets. Their descriptions are
    // read from the row itself, which the sheets share.
    user.Do("the CT-e group follows its switch; the species show their descriptions", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("GroupBox25").Enabled());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DESC_FORNECEDOR_FRETE").AsString(), "Frete Bom");
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DESC_ESPECIE_COBRANCA_FRETE").AsString(), "Boleto");
    });
    user.Check("DBCheckBox57", false);
    user.Do("and is disabled without it",
            [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::Control>("GroupBox25").Enabled()); });
    user.SelectTab("PageControl10", "tabFechamentoFreteVenda");
    user.ExpectBox("Tipo Despesa Taxa Entrega inválido ou não cadastrado.", ui::mrOk);
    // No expense has code 999, so the look-up fails with the fee's own message rather than a
    // general one.
    user.Type("edtDespesaTaxaEntrega", "999");
    Sai("DBCheckBox20");
    user.Do("selects the refused code", [](ui::Form& f) { f.Find<ui::DBEdit>("edtDespesaTaxaEntrega").SelectAll(); });
    user.Type("edtDespesaTaxaEntrega", "501").Focus("DBCheckBox20");
    // The user types code 501, but the row keeps the expense's key, 41.
    user.Do("the fee's key follows its code", [](ui::Form&) {
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DESPESA_TAXA_ENTREGA").AsString(), "41");
    });
    // The form is closed without saving, since this test only looks at the row while it is being
    // edited.
    user.CloseForm();
    Altera();
    user.Verify();
}

// The freight guide's agent is checked as its edit is left, for every code but 0, whatever name
// it finds: the agent of an inactive entity, or no agent at all, keeps the user in the edit.
TEST_F(Frete, TheGuidesAgentIsCheckedAsItsEditIsLeft)
{
    // One text serves both refusals below: 71 finds an agent whose entity is inactive, and 99
    // finds no agent.
    const char* kInativo =
        "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
    // Agent 71 has a Null name on purpose: it must still be refused, which shows that the check
    // does not hang on a name being found. Agent 72 belongs to the active entity 41.
    lib.host.Exec(
        "INSERT INTO \"VORDA_FIN.REPRESENTANTE\" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES "
        "(71, NULL, 42), (72, 'Agente', 41)");
    user.SelectTab("PageControl1", "TabSheet6").SelectTab("PageControl2", "tsSaidasCtrc");
    user.SelectTab("PageControl3", "tsTituloReceber");
    for (const char* codigo : {"71", "99"}) {
        // The box is expected once in each pass, so both codes must bring it up on their own.
        user.ExpectBox(kInativo, ui::mrOk).Type("DBEdit64", codigo);
        Sai("DBEdit89");
        user.Do("is kept in the edit", [](ui::Form& f) {
            EXPECT_TRUE(f.Find<ui::Control>("DBEdit64").Focused());
            f.Find<ui::DBEdit>("DBEdit64").SelectAll();
        });
    }
    // Code 0 is exempt from the check. No box is announced and a plain Focus is used, because the
    // exit has to succeed.
    user.Type("DBEdit64", "0").Focus("DBEdit89");
    user.Do("takes no agent", [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::Control>("DBEdit89").Focused()); });
    user.Do("selects the agent's code", [](ui::Form& f) { f.Find<ui::DBEdit>("DBEdit64").SelectAll(); });
    user.Type("DBEdit64", "72").Focus("DBEdit89");
    user.Do("takes the active agent", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("DBEdit89").Focused());
        // The name column proves that 72 was really looked up, and not only let through as 0 was.
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("NOME_AGENTE_RECEBER_FRETE").AsString(), "Agente");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// Sets the two ways an issuer can fail side by side: an unknown code warns and lets the user go
// on, while an inactive one holds the focus. The instruction behaves like the unknown issuer.
TEST_F(Frete, TheIssuerAndTheCollectionInstructionOfTheCte)
{
    // Prepares the row again with the delivery fee off, which the seeded data had on. This test
    // saves the page without ever naming an expense for that fee.
    Prepara("TAXA_ENTREGA_SETOR = 0");
    user.SelectTab("PageControl1", "TabSheet6").SelectTab("PageControl2", "tsCte");
    user.ExpectBox("ATENÇÃO! Emitente não localizado, por favor verifique!", ui::mrOk);
    user.Type("edtEmitente", "999");
    Sai("DBCheckBox75");
    // The code and its name part ways here: 999 stays in the row while the name becomes Null.
    user.Do("an unknown issuer only loses its name: the exit completes, the code stays", [](ui::Form& f) {
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("RAZAO_EMITENTE").IsNull());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("CODIGO_EMITENTE").AsString(), "999");
        f.Find<ui::DBEdit>("edtEmitente").SelectAll();
    });
    user.ExpectBox(
        "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        ui::mrOk);
    // Code 4102 is entity 42. The name is filled in even though the exit is refused, so a name in
    // the row is no sign that the code was accepted.
    user.Type("edtEmitente", "4102");
    Sai("DBCheckBox75");
    user.Do("an inactive issuer keeps the user in the edit", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("edtEmitente").Focused());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("RAZAO_EMITENTE").AsString(), "Inativa");
        f.Find<ui::DBEdit>("edtEmitente").SelectAll();
    });
    user.Type("edtEmitente", "4101").Focus("DBCheckBox75");
    user.ExpectBox("Instrução de Cobrança inválida ou não cadastrada.", ui::mrOk);
    // Instruction 8 exists, but its CAMPO_MODIFICACAO is 'A'. Only 7, with 'D', is found by this
    // field.
    user.Type("edtInstCobranca", "8");
    Sai("DBCheckBox75");
    user.Do("an instruction that does not change the due date is unknown here; the exit completes", [](ui::Form& f) {
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("DESC_INSTRUCAO_COBRANCA").IsNull());
        // Checked at this later step, the name shows that 4101 replaced the inactive issuer and
        // that the failed instruction left it alone.
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("RAZAO_EMITENTE").AsString(), "Transportes");
        f.Find<ui::DBEdit>("edtInstCobranca").SelectAll();
    });
    user.Type("edtInstCobranca", "7").Focus("DBCheckBox75");
    user.Do("the instruction's description", [](ui::Form&) {
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DESC_INSTRUCAO_COBRANCA").AsString(), "Prorrogar");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // The issuer is saved by its entity id, 41, and not by the code 4101 that was typed. The
    // instruction is saved by the code itself, 7.
    EXPECT_EQ(NaBase("SELECT EMITENTE_ID_ENTIDADE || '/' || CODIGO_INSTRUCAO_COBRANCA FROM \"VORDA_VEN.PARAMETROS\" "
                     "WHERE CODIGO_EMPRESA = 1"),
              "41/7");
}

// Fills the closing's codes with its group open, then switches the group and the delivery fee off
// before saving. The two switches differ: the first keeps what was entered, the second clears it.
TEST_F(Frete, TheClosingsOwnCodesAndThePredictedAgainstActualGroup)
{
    user.SelectTab("PageControl1", "TabSheet6").SelectTab("PageControl10", "tabFechamentoFreteVenda");
    user.Do("the group is closed while its check is off", [](ui::Form& f) {
        // The seeded row does not set the check, so all five controls start disabled. The name
        // streamed after the expectation tells which one failed.
        for (const char* nome :
             {"Edt_CategoriaEntradaFrete", "SpB_CategoriaEntradaFrete", "Edit_TipoDespesaComplemento",
              "SpB_TipoDespesaComplemento", "CkB_AprovarFreteDivergente"})
            EXPECT_FALSE(f.Find<ui::Control>(nome).Enabled()) << nome;
    });
    user.Check("CkB_ValidarFretePrevRealizado");
    user.ExpectBox(
        "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística.",
        ui::mrOk);
    // Text 6 belongs to process 1 and is refused; text 5 belongs to process 5 and is taken further
    // down.
    user.Type("edtAutoTextoEmail", "6");
    Sai("DBCheckBox20");
    user.Do("a text of another process keeps the user in the edit", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("edtAutoTextoEmail").Focused());
        f.Find<ui::DBEdit>("edtAutoTextoEmail").SelectAll();
    });
    user.Type("edtAutoTextoEmail", "5").Focus("DBCheckBox20");
    // Code 503 fills the closing's general expense, stored as key 43. It is a separate field from
    // the complement expense that follows.
    user.Type("DBEdit75", "503").Focus("DBCheckBox20");
    user.ExpectBox("Tipo Tipo Despesa Complemento inválido ou não cadastrado.", ui::mrOk);
    user.Type("Edit_TipoDespesaComplemento", "999");
    Sai("DBCheckBox20");
    user.Do("selects the refused expense",
            [](ui::Form& f) { f.Find<ui::DBEdit>("Edit_TipoDespesaComplemento").SelectAll(); });
    user.Type("Edit_TipoDespesaComplemento", "502").Focus("DBCheckBox20");
    // Category 9 has ATIVA = 0 and still passes without a box, unlike the inactive supplier or
    // issuer.
    user.Type("Edt_CategoriaEntradaFrete", "9").Focus("DBCheckBox20");
    user.Do("a debit expense is taken as complement, an inactive category is taken too", [](ui::Form& f) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        // Code 502 was typed and key 42 is stored.
        EXPECT_EQ(linha.FieldByName("TIPO_DESPESA_COMPLEMENTO").AsString(), "42");
        EXPECT_EQ(linha.FieldByName("DESCRICAO_DESPESA_FRETE").AsString(), "Complemento");
        EXPECT_EQ(linha.FieldByName("DESCRICAO_CATEGORIA_FRETE").AsString(), "Frete desativado");
        EXPECT_EQ(linha.FieldByName("DESC_AUTO_TEXTO_EMAIL").AsString(), "Frete");
        EXPECT_EQ(linha.FieldByName("DESCRICAO_DESPESA").AsString(), "Monitoramento");
        EXPECT_EQ(linha.FieldByName("SEQUENCIAL_TIPO_DESPESA").AsString(), "43");
        EXPECT_TRUE(f.Find<ui::Control>("CkB_AprovarFreteDivergente").Enabled());
    });
    // Both switches go off before the save, so what the database holds afterwards shows what each
    // one did to its values.
    user.Check("CkB_ValidarFretePrevRealizado", false);
    user.Check("ckbCalcularTaxaEntregaSetor", false);
    user.Do("turning the check off only closes its group; turning the fee off clears the fee", [](ui::Form& f) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        EXPECT_FALSE(f.Find<ui::Control>("Edit_TipoDespesaComplemento").Enabled());
        // Key 42 survives although its edit is now disabled. The fee's code, by contrast, is
        // emptied along with its button being disabled.
        EXPECT_EQ(linha.FieldByName("TIPO_DESPESA_COMPLEMENTO").AsString(), "42");
        EXPECT_TRUE(linha.FieldByName("CODIGO_DESPESA_TAXA_ENTREGA").IsNull());
        EXPECT_FALSE(f.Find<ui::Control>("btnDespesaTaxaEntrega").Enabled());
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Text 5, expense key 43, category 9 and complement key 42. The last two are saved even though
    // their group was off at the time of saving.
    EXPECT_EQ(NaBase("SELECT ID_AUTO_TEXTO_LOGISTICA || '/' || SEQUENCIAL_TIPO_DESPESA || '/' || "
                     "CATEGORIA_ENTRADA_FRETE || '/' || "
                     "TIPO_DESPESA_COMPLEMENTO FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
              "5/43/9/42");
}

// The CT-e series edit keeps the species edits' key handler: F3 there searches the ICMS species.
TEST_F(Frete, F3InTheCteSeriesSearchesTheSpecies)
{
    user.SelectTab("PageControl1", "TabSheet6").SelectTab("PageControl2", "tsCte");
    // The CT-e group is disabled until this switch is on, so it is ticked before the key is
    // pressed.
    user.Check("DBCheckBox57");
    user.Key("DBEdit84", ui::VK_F3);
    // The last argument names the form the step runs on, here the search window and not the
    // editor. DUP is the one title species in the data; the collection species Boleto must not
    // appear.
    user.Do(
        "the species are offered", [](ui::Form&) { EXPECT_EQ(Oferecidos(), std::vector<std::string>{"DUP"}); },
        "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    // The seeded row has no species, so a cancelled search must leave the column Null and not
    // empty text or the offered code.
    user.Do("a cancelled search leaves the species as it was",
            [](ui::Form&) { EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("CODIGO_ESPECIE").IsNull()); });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
