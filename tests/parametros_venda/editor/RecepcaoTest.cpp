// The "Recepção de Produtos" page as a user works it: the pallet and the default warehouse follow
// their switches, layouts, sector and reason are refused when they may not serve, and the
// automatic blocking brings its remark.
#include <gtest/gtest.h>

#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Drives the reception page through a scripted user and checks both the open form and the stored
// row. The rows below seed the database through the fixture's constructor, which also calls
// Prepara. A test then gives its steps and expected boxes to user, calls Altera() and Verify(),
// and reads the result with NaBase or from the form inside a step. Seed and assertions go
// together: layout 2 is inactive, reason LIB has type L, and the row starts with both reception
// switches on and warehouse 41, so a changed value here changes what the tests must expect.
constexpr const char* kDadosRecepcao = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, PALLETIZA_AUTOMATICO_RECEPCAO, UTILIZA_ALMOX_PADRAO_RECEPCAO, ALMOXARIFADO_PADRAO_RECEPCAO) VALUES (1, 1, 1, 1, 1, 41);
INSERT INTO "VORDA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (41, 'Recepção', 1);
INSERT INTO "VORDA_VEN.LAYOUT_EXP" (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (1, 'Testeira', 1), (2, 'Antiga', 0);
INSERT INTO "VORDA_PCP.MOTIVO_BLOQUEIO" (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) VALUES (41, 'DEV', 'Devolução', 'B', 1), (42, 'LIB', 'Liberação', 'L', 1);
INSERT INTO "VORDA_PCP.SETOR_INDUSTRIA" (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES (41, 'QUAL', 'Qualidade', 1);
)";

class Recepcao : public test::EditorTeste {
protected:
    Recepcao() : EditorTeste(kDadosRecepcao) { Prepara({}); }
    void Folha(const char* folha) { user.SelectTab("PageControl1", "TabSheet15").SelectTab("PageControl7", folha); }
    // Types a code that must be refused and then tries to leave the edit. The box is announced
    // before the typing, because the check comes with the exit and its message must already be
    // expected. The edit must still hold the focus afterwards.
    void Recusado(const char* edicao, const char* codigo, const char* mensagem, const char* saida)
    {
        user.ExpectBox(mensagem, ui::mrOk).Type(edicao, codigo);
        // The two names are captured by value because the lambda is kept as a step and runs after
        // this method has returned.
        user.Do("is kept in the edit", [edicao, saida](ui::Form& f) {
            try {
                // Moving the focus fires the exit check, which may refuse by raising EAbort. It is
                // caught here so that the step goes on to look at where the focus ended up.
                f.Find<ui::Control>(saida).SetFocus();
            } catch (const app::EAbort&) {}
            EXPECT_TRUE(f.Find<ui::Control>(edicao).Focused());
            // Leaves the refused code selected, so the valid code typed next takes its place.
            f.Find<ui::DBEdit>(edicao).SelectAll();
        });
    }
};

TEST_F(Recepcao, TheSwitchesGovernTheirFieldsAndTheCodesAreChecked)
{
    Folha("tabRecProdutoGeral");
    // The seeded row has palletizing at 1, so unticking is a real change and ends as the 0 in the
    // final query.
    user.Check("DbCbPalletizaAutomatico", false).Check("chkUtilizarDataAtualBO");
    user.Do("the pallet is disabled, the date switch leaves it so",
            [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::Control>("dbPalletRecepcaoPrd").Enabled()); });
    // Warehouse 41 is seeded and its switch is on, so the NULL checked below can only come from
    // turning the switch off.
    user.Check("ckbUtilizaAlmoxarifadoPadrao", false).Check("DBCheckBox25");
    user.Do("no default warehouse: it is emptied", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::Control>("edtAlmoxarifadoPadrao").Enabled());
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("ALMOXARIFADO_PADRAO_RECEPCAO").IsNull());
    });
    // Layout 2 exists but has ATIVO 0, so the message is about an inactive layout and not an
    // unknown one.
    Recusado("dbLayoutTesteira", "2", "O Layout (2) encontra-se inativo! Por favor, verifique! ", "dbLayoutTendal");
    // The accepted code still needs an exit to be checked, hence the move to the next edit.
    user.Type("dbLayoutTesteira", "1").Focus("dbLayoutTendal");
    Folha("tabRecProdutoDevEntradaFisica");
    user.Check("CkB_AtivaBloqueioAutomaticoEtiquetas");
    user.Do("the blocking brings its remark", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBMemo>("Memo_ObservacaoBloqueioEtiquetas").Text(),
                  "Bloqueado automaticamente na Devolução para análise da Qualidade");
    });
    // LIB is active and known, but its TIPO is L where DEV has B; only the type can cause this
    // refusal.
    Recusado("Edt_CodigoMotivoBloqueio", "LIB", "Motivo Bloqueio Liberação não é do tipo de Bloqueio.",
             "Edit_CodigoSetor");
    user.Type("Edt_CodigoMotivoBloqueio", "DEV").Focus("Edit_CodigoSetor");
    user.Type("Edit_CodigoSetor", "QUAL").Focus("Edt_CodigoMotivoBloqueio");
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Read as P, 0, 1 / 41 / 41 / -: the tare, palletizing off, layout 1, then the ids behind DEV
    // and QUAL, and a dash for the emptied warehouse. The tare is not seeded. A NULL in a column
    // without IFNULL would turn the whole concatenation into NULL.
    EXPECT_EQ(
        NaBase("SELECT TARA_RECEPCAO || PALLETIZA_AUTOMATICO_RECEPCAO || ID_LAYOUT_TESTEIRA_RECEPCAO || '/' || "
               "ID_MOTIVO_BLOQUEIO || '/' || ID_SETOR_INDUSTRIA || '/' || IFNULL(ALMOXARIFADO_PADRAO_RECEPCAO, '-') "
               "FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
        "P01/41/41/-");
}

// The switch's 1 is stored as a number and shows the box ticked when the row is opened again.
TEST_F(Recepcao, TheCurrentDateSwitchShowsWhatWasSaved)
{
    Folha("tabRecProdutoGeral");
    user.Check("chkUtilizarDataAtualBO").Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT DATA_BOLETIM_OCORRENCIA_ATUAL FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
              "1");
    // A second round on the same database: the row saved above is what gets opened, not the seed.
    Prepara({});
    Folha("tabRecProdutoGeral");
    user.Do("sees the switch ticked",
            [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::DBCheckBox>("chkUtilizarDataAtualBO").Checked()); });
    user.CloseForm();
    Altera();
    user.Verify();
}

// An unknown pallet is only a warning: the exit completes and the number stays.
TEST_F(Recepcao, AnUnknownPalletWarnsButDoesNotStop)
{
    Folha("tabRecProdutoGeral");
    // No pallet is seeded, so 77 is unknown. Only part of the message is matched.
    user.ExpectBoxContaining("Pallet informado \"77\" não encontrado!", ui::mrOk);
    user.Type("dbPalletRecepcaoPrd", "77").Focus("DBCheckBox25");
    user.Do("the user has left the pallet, which keeps its number", [](ui::Form& f) {
        // Unlike Recusado, nothing is caught here: the exit must succeed, and the focus must reach
        // the next control.
        EXPECT_TRUE(f.Find<ui::Control>("DBCheckBox25").Focused());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("ID_PALLET_RECEPCAO_PRODUTO").AsString(), "77");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
