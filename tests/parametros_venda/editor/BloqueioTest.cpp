// The blocking sheet of the "Crédito e Cobrança" page: each switch frees or locks its controls,
// the delinquency job gets its default routine, and each hour writes only its own column.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

constexpr const char* kDados = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
INSERT INTO "VORDA_FIN.SITUACAO_CLIENTE" (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (41, 'BLQ', 'Bloqueado');
)";

class Bloqueio : public test::EditorTeste {
protected:
    Bloqueio() : EditorTeste(kDados) { Prepara({}); }
    void NaFolha()
    {
        user.SelectTab("PageControl1", "TabSheet9").SelectTab("pgCreditoCobranca", "tsBloqueioDesbloqueio");
    }
};

TEST_F(Bloqueio, EachSwitchFreesItsControlsAndTheSituationWaitsForItsOwn)
{
    struct Caso {
        const char* chave;
        std::vector<const char*> livres;
        const char* alterarPara;  // the switch the situation waits for
        std::vector<const char*> situacao;
    };
    const Caso casos[] = {
        {"chkAtivarBloqueioPorInadimplencia",
         {"dbChkBloqueioEmRede", "DBEdit103", "DBEdit101", "edtHoraInadimplencia", "chkAlterarSituacaoInadimplencia",
          "chkExecutaBloqueioDiasUteis", "edtRotinaInadimplencia"},
         "chkAlterarSituacaoInadimplencia",
         {"DBEdit3", "B_Situacao"}},
        {"chkAtivarBloqueioInatividade",
         {"chkAlterarSituacaoInatividade", "edtHoraInatividade", "edtUltimaCompraRealizada", "edtQtdDiasDesbloqueado"},
         "chkAlterarSituacaoInatividade",
         {"DBEdit56", "btnSituacaoInativo"}},
        {"chkDesbloqueioPorInadimplencia",
         {"DBCheckBox10", "DBEdit7", "chkAlterarSituacaoDesbloqueio"},
         "chkAlterarSituacaoDesbloqueio",
         {"DBEdit8", "SpeedButton2"}},
    };
    const auto confere = [](const std::vector<const char*>& nomes, bool habilitados, const char* quando) {
        return [nomes, habilitados, quando](ui::Form& f) {
            for (const char* nome : nomes)
                EXPECT_EQ(f.Find<ui::Control>(nome).Enabled(), habilitados) << nome << " " << quando;
        };
    };
    NaFolha();
    for (const Caso& c : casos) {
        user.Do("sees them locked at start", confere(c.livres, false, "at start"));
        user.Check(c.chave);
        user.Do("sees them free", confere(c.livres, true, "on"));
        user.Do("sees the situation still locked", confere(c.situacao, false, "on"));
        user.Check(c.alterarPara);
        user.Do("sees the situation free", confere(c.situacao, true, "Alterar para"));
        user.Check(c.chave, false);
        user.Do("sees everything locked again", confere(c.livres, false, "off"));
    }
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Bloqueio, TheDelinquencyJobGetsItsDefaultRoutineAndEachHourItsOwnColumn)
{
    Prepara(
        "ROTINA_BLOQUEIO_INADIMPLENCIA = NULL, HORA_BLOQUEIO_INATIVIDADE = 0.5, HR_EXECUCAO_JOB_PONTUALIDADE = 0.25");
    NaFolha();
    user.Check("chkAtivarBloqueioPorInadimplencia");
    user.Type("edtHoraInadimplencia", "0830").Focus("DBEdit101");
    user.Check("chkAlterarSituacaoInadimplencia").Type("DBEdit3", "XYZ").Focus("DBEdit101");
    user.Do("sees the routine filled and an unknown situation without a description", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBEdit>("edtRotinaInadimplencia").Text(), "VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("DESCRICAO_SITUACAO").IsNull());
    });
    user.Do("clears the unknown situation", [](ui::Form& f) { f.Find<ui::DBEdit>("DBEdit3").SetText(""); });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT ROTINA_BLOQUEIO_INADIMPLENCIA FROM \"VORDA_VEN.PARAMETROS\""),
              "VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
    EXPECT_EQ(NaBase("SELECT ROUND(HORA_BLOQUEIO_INADIMPLENCIA * 1440) || '/' || HORA_BLOQUEIO_INATIVIDADE || '/' || "
                     "HR_EXECUCAO_JOB_PONTUALIDADE FROM \"VORDA_VEN.PARAMETROS\""),
              "510/0.5/0.25");
}

TEST_F(Bloqueio, TheNetworkCheckShowsOnlyWithNetworkUnblocking)
{
    NaFolha();
    user.Check("chkAtivarBloqueioPorInadimplencia").Check("dbChkBloqueioEmRede");
    user.Do("sees the check hidden",
            [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::Control>("DBChkValidarExistenciaTitulosVencidos").Visible()); });
    user.Check("chkDesbloqueioPorInadimplencia").Check("DBCheckBox10");
    user.Do("sees the check shown",
            [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::Control>("DBChkValidarExistenciaTitulosVencidos").Visible()); });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
