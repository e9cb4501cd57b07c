// The credit-analysis sheet: the switch and its controls, the band panel, the credit users
// written at once, the approval bands' checks and the copy of the rules through the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Accounts.h"
#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

constexpr const char* kDados = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO,
  ATIVAR_CONTROLE_ANALI_CREDITO, ALCADA_APROVAR_AVFINANCEIRA, APROVAR_DESBLOQUEIO_INATIVOS, APROVAR_DESBLOQ_INADIMPLENTE) VALUES (1, 1, 1, 1, 1, 2, 1);
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANALISTA'), (2, 'Teste', 'TESTE');
INSERT INTO "VORDA_VEN.ALCADA_LIMITE_CREDITO" (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES (1, 0, 1000);
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 10 WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_ALCADA_LIMITE_CREDITO';
)";

class AnaliseCredito : public test::EditorTeste {
protected:
    AnaliseCredito() : EditorTeste(kDados)
    {
        host::CreateAccount(lib.host.db(), {"ANALISTA", "outra-senha", {}, true, {}, test::kTestIterations});
        Prepara({});
    }
    void NaFolha() { user.SelectTab("PageControl1", "TabSheet9").SelectTab("pgCreditoCobranca", "tsAnaliseCredito"); }
};

TEST_F(AnaliseCredito, TheSwitchFreesTheSheetAndTheBandPanelFollowsTheChoice)
{
    NaFolha();
    user.Do("sees the sheet free with its bands", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("gridAnaliseCredito").Enabled());
        EXPECT_TRUE(f.Find<ui::Control>("Pn_AlcadaParaAprovacao").Visible());
        EXPECT_FALSE(f.Find<ui::GridColumn>("colAprovarCredito").Visible());
    });
    user.Choose("RG_AlcadaParaAprovacao", "Não Utiliza");
    user.Do("sees the approve column instead of the bands", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::Control>("Pn_AlcadaParaAprovacao").Visible());
        EXPECT_TRUE(f.Find<ui::GridColumn>("colAprovarCredito").Visible());
    });
    user.Check("chkAtivarControleAnaliseCredito", false);
    user.Do("sees the sheet locked", [](ui::Form& f) {
        for (const char* c : {"btnAdicionaAnaliseCredito", "btnExcluiAnaliseCredito", "gridAnaliseCredito",
                              "RG_AlcadaParaAprovacao", "Grid_Alcadas", "SpB_CopiarRegrasAnaliseCredito"})
            EXPECT_FALSE(f.Find<ui::Control>(c).Enabled()) << c;
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(AnaliseCredito, ACreditUserIsWrittenAtOnceAndNotOfferedAgain)
{
    NaFolha();
    user.Click("btnAdicionaAnaliseCredito");
    user.Do(
        "is offered the accounts with an employee",
        [this](ui::Form&) {
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"ANALISTA", "TESTE"}));
        },
        "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Click("btnAdicionaAnaliseCredito");
    user.Do(
        "is offered only the other",
        [this](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"TESTE"})); }, "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT CODIGO_EMPRESA || USUARIO || SOLICITAR_CREDITO || APROVAR_CREDITO FROM "
                     "\"VORDA_VEN.PERMISSAO_ANALISE_CREDITO\""),
              "1ANALISTA00");
}

// The limits count on both sides; a band edited does not collide with itself.
TEST_F(AnaliseCredito, ABandMayNotOverlapAnotherAtItsEdgesButMayBeEditedInPlace)
{
    struct Caso {
        const char* inicial;
        const char* final_;
        const char* mensagem;  // nullptr: saved
    };
    const Caso casos[] = {
        {"1000", "2000", "Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"},
        {"", "2000", "Atenção! É obrigatório informar o Valor Inicial da Alçada."},
        {"3000", "", "Atenção! É obrigatório informar o Valor Final da Alçada."},
        {"3000", "2000", "Atenção! O Valor Final [ 2000 ] não pode ser Menor que Valor Inicial [ 3000 ]."},
        {"1000,01", "2000", nullptr},
    };
    NaFolha();
    for (const Caso& c : casos) {
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        user.Do(std::string("adds the band ") + c.inicial + "-" + c.final_, [&c](ui::Form&) {
            db::Query& faixas = *F_ParametrosVendaDetalhe->Qr_Alcada_Limite_Credito;
            faixas.Insert();
            if (*c.inicial) faixas.FieldByName("VALOR_INICIAL").SetAsString(c.inicial);
            if (*c.final_) faixas.FieldByName("VALOR_FINAL").SetAsString(c.final_);
            try {
                faixas.Post();
            } catch (const app::EAbort&) {
                faixas.Cancel();
            }
        });
    }
    user.Do("widens the first band within its own limits", [](ui::Form&) {
        db::Query& faixas = *F_ParametrosVendaDetalhe->Qr_Alcada_Limite_Credito;
        ASSERT_TRUE(faixas.Locate("ID_ALCADA_LIMITE_CREDITO", db::Variant::Integer(1)));
        faixas.Edit();
        faixas.FieldByName("VALOR_INICIAL").SetAsFloat(0.5);
        faixas.Post();
    });
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(
        NaBase("SELECT GROUP_CONCAT(ID_ALCADA_LIMITE_CREDITO || ':' || VALOR_INICIAL || '-' || VALOR_FINAL, ' ') FROM "
               "(SELECT * FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO\" ORDER BY 1)"),
        "1:0.5-1000 14:1000.01-2000")
        << "each refused band drew its number";
}

TEST_F(AnaliseCredito, TheRulesAreCopiedToTheGroupThroughTheHost)
{
    NaFolha();
    user.ExpectBox("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?", ui::mrYes);
    user.ExpectBox("Copia realizada com sucesso", ui::mrOk);
    user.Click("SpB_CopiarRegrasAnaliseCredito");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT ROTINA || '(' || ARGUMENTOS || ')' FROM \"VORDA.HOST_CHAMADA\""),
              "VORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(1;1;2;1)");
}

}  // namespace
