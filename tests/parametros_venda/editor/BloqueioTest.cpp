// The blocking sheet of the "Crédito e Cobrança" page: its controls round-trip, each switch frees
// or locks its controls, the delinquency job gets its default routine, and each hour writes only
// its own column.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Drives the blocking and unblocking sheet of the parameter editor and checks both what its
// controls allow and what reaches the company row. The seed leaves the sheet's switches unset and
// adds four client situations, whose typed codes (BLQ, INA, LIB, PRE) differ from the numbers
// stored for them (41 to 44). A test writes its steps on user, plays them with Altera, settles
// them with Verify and then reads the row. Switches come before the controls they free, so the
// order of steps and of table entries matters. Hours are stored as fractions of a day and compared
// in minutes, as the fraction times 1440.
constexpr const char* kDadosBloqueio = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
INSERT INTO "VORDA_FIN.SITUACAO_CLIENTE" (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES
  (41, 'BLQ', 'Bloqueado'), (42, 'INA', 'Inativo'), (43, 'LIB', 'Liberado'), (44, 'PRE', 'Pré-cadastro');
)";

// Prepares the editor with the plain seed; the tests that need other starting values or a second
// opening call Prepara again.
class Bloqueio : public test::EditorTeste {
protected:
    Bloqueio() : EditorTeste(kDadosBloqueio) { Prepara({}); }
    void NaFolha()
    {
        user.SelectTab("PageControl1", "TabSheet9").SelectTab("pgCreditoCobranca", "tsBloqueioDesbloqueio");
    }
};

// Two levels of locking are checked: the main switch frees its group, and the situation field with
// its search button stays locked until the "Alterar para" switch of that group is on too.
TEST_F(Bloqueio, EachSwitchFreesItsControlsAndTheSituationWaitsForItsOwn)
{
    struct Caso {
        const char* chave;
        std::vector<const char*> livres;
        const char* alterarPara;  // the switch the situation waits for
        std::vector<const char*> situacao;
    };
    // Each alterarPara switch is itself listed among the controls its main switch frees, so it can
    // be checked only after that one.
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
    // Builds a step that compares the enabled state of a list of controls. It captures by copy,
    // because the step runs after confere has returned and its parameters are gone.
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
        // The main switch alone must not free the situation, so this is checked before the second
        // switch is touched.
        user.Do("sees the situation still locked", confere(c.situacao, false, "on"));
        user.Check(c.alterarPara);
        user.Do("sees the situation free", confere(c.situacao, true, "Alterar para"));
        // Turning the main switch off has to lock the whole group again, even though its "Alterar
        // para" switch was checked in between.
        user.Check(c.chave, false);
        user.Do("sees everything locked again", confere(c.livres, false, "off"));
    }
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Bloqueio, TheDelinquencyJobGetsItsDefaultRoutineAndEachHourItsOwnColumn)
{
    // An empty routine lets the default show itself. The other two hours get known values, 0.5
    // (12:00) and 0.25 (06:00), so that a write to the wrong column would be seen.
    Prepara(
        "ROTINA_BLOQUEIO_INADIMPLENCIA = NULL, HORA_BLOQUEIO_INATIVIDADE = 0.5, HR_EXECUCAO_JOB_PONTUALIDADE = 0.25");
    NaFolha();
    user.Check("chkAtivarBloqueioPorInadimplencia");
    // Moving the focus away makes the edit hand over its text; the same is done after the
    // situation code below.
    user.Type("edtHoraInadimplencia", "0830").Focus("DBEdit101");
    user.Check("chkAlterarSituacaoInadimplencia").Type("DBEdit3", "XYZ").Focus("DBEdit101");
    user.Do("sees the routine filled and an unknown situation without a description", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBEdit>("edtRotinaInadimplencia").Text(), "VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
        // XYZ is not among the seeded codes, so the lookup has to end in a null description and
        // not keep one from another situation.
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("DESCRICAO_SITUACAO").IsNull());
    });
    // The code is emptied again before B_Grava, so the save carries no unknown situation.
    user.Do("clears the unknown situation", [](ui::Form& f) { f.Find<ui::DBEdit>("DBEdit3").SetText(""); });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT ROTINA_BLOQUEIO_INADIMPLENCIA FROM \"VORDA_VEN.PARAMETROS\""),
              "VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
    // 08:30 is 510 minutes, and ROUND absorbs the remainder of the day fraction. The other two
    // hours are read as they stand and must equal what Prepara set.
    EXPECT_EQ(NaBase("SELECT ROUND(HORA_BLOQUEIO_INADIMPLENCIA * 1440) || '/' || HORA_BLOQUEIO_INATIVIDADE || '/' || "
                     "HR_EXECUCAO_JOB_PONTUALIDADE FROM \"VORDA_VEN.PARAMETROS\""),
              "510/0.5/0.25");
}

// Every control of the sheet, switched on, typed or looked up, reaches its column through "&Grava"
// and shows it again through "&Altera"; a situation typed finds its description, a reason is a
// text.
TEST_F(Bloqueio, TheSheetRoundTripsThroughGravaAndAltera)
{
    // One control with what is done to it and what the row must hold afterwards. The coluna text
    // goes into a SELECT, so it may be an expression, as it is for the hours.
    struct Caso {
        const char* controle;
        const char* digitado;  // nullptr: a switch checked
        const char* coluna;
        const char* gravado;
    };
    // The entries are played from top to bottom, so a switch precedes the controls it frees or
    // shows: DBCheckBox10, for one, comes before the check it makes visible. Typed hours become
    // minutes, "0745" being 7 * 60 + 45 = 465 and "2215" being 1335, and a situation code becomes
    // its number, BLQ being stored as 41.
    const Caso casos[] = {
        {"chkAtivarControlePontualidade", nullptr, "ATIVA_POLITICA_PONTUALIDADE", "1"},
        {"edtHoraPontualidade", "0745", "ROUND(HR_EXECUCAO_JOB_PONTUALIDADE * 1440)", "465"},
        {"chkAtivarBloqueioPorInadimplencia", nullptr, "PROCESSA_BLOQUEIO_AUTOMATICO", "1"},
        {"dbChkBloqueioEmRede", nullptr, "BLOQUEIO_REDE", "1"},
        {"DBEdit103", "Atraso", "MOTIVO_AUTO_BLOQUEIO", "Atraso"},
        {"DBEdit101", "15", "LIMITE_ATRASO_BLOQUEIO", "15"},
        {"chkAlterarSituacaoInadimplencia", nullptr, "ALTERAR_SITUACAO_BLOQUEIO_AUT", "1"},
        {"DBEdit3", "BLQ", "SITUACAO_CLIENTE_AUTO_BLOQUEIO", "41"},
        {"chkExecutaBloqueioDiasUteis", nullptr, "EXECUTA_BLOQUEIO_DIAS_UTEIS", "1"},
        {"edtHoraInadimplencia", "0830", "ROUND(HORA_BLOQUEIO_INADIMPLENCIA * 1440)", "510"},
        {"chkAtivarBloqueioInatividade", nullptr, "PROCESSA_BLOQUEIO_INATIVIDADE", "1"},
        {"edtUltimaCompraRealizada", "6", "ULTIMA_COMPRA_REALIZADA", "6"},
        {"edtQtdDiasDesbloqueado", "30", "QUANTIDADE_DIAS_DESBLOQUEADO", "30"},
        {"chkAlterarSituacaoInatividade", nullptr, "ALTERAR_SITUACAO_BLOQUEIO_INA", "1"},
        {"DBEdit56", "INA", "SITUACAO_CLIENTE_INATIVO", "42"},
        {"edtHoraInatividade", "2215", "ROUND(HORA_BLOQUEIO_INATIVIDADE * 1440)", "1335"},
        {"chkDesbloqueioPorInadimplencia", nullptr, "PROCESSA_AUTO_DESBLOQUEIO", "1"},
        {"DBCheckBox10", nullptr, "DESBLOQUEIO_REDE", "1"},
        {"DBChkValidarExistenciaTitulosVencidos", nullptr, "VALIDAR_EXISTENCIA_TITULOS_VEN", "1"},
        {"DBEdit7", "Pagou", "MOTIVO_AUTO_DESBLOQUEIO", "Pagou"},
        {"chkAlterarSituacaoDesbloqueio", nullptr, "ALTERAR_SITUACAO_DESBLOQUEIO", "1"},
        {"DBEdit8", "LIB", "SITUACAO_CLIENTE_DESBLOQUEADO", "43"},
        {"DBEdit83", "PRE", "SITUACAO_CLIENTE_PRECADASTRADO", "44"},
        {"DBCheckBox4", nullptr, "BLOQUEIO_CLIENTE_ALTERA", "1"},
    };
    NaFolha();
    for (const Caso& c : casos) test::DigitaOuMarca(user, c.controle, c.digitado);
    // The focus ends on a checkbox, so no typed code is still waiting in an edit when the
    // descriptions are read.
    user.Focus("DBCheckBox4");
    user.Do("sees each situation's description", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBText>("DBText2").Caption(), "Bloqueado");
        EXPECT_EQ(f.Find<ui::DBText>("DBText31").Caption(), "Inativo");
        EXPECT_EQ(f.Find<ui::DBText>("DBText4").Caption(), "Liberado");
        EXPECT_EQ(f.Find<ui::DBText>("DBText58").Caption(), "Pré-cadastro");
    });
    GravaEConfere(casos);

    // The form is opened anew, so what it shows now can come only from the saved row.
    Prepara({});
    NaFolha();
    user.Do("sees every switch on and the hours as typed", [&casos](ui::Form& f) {
        for (const Caso& c : casos)
            if (!c.digitado) {
                // Entries without typed text are the switches, and all of them were checked before
                // the save.
                EXPECT_TRUE(f.Find<ui::DBCheckBox>(c.controle).Checked()) << c.controle;
            }
        // The way back is tested too: the stored fraction, 1335 of 1440 minutes, shows as 22:15,
        // and situation number 42 shows as its code INA.
        EXPECT_EQ(f.Find<ui::DBEdit>("edtHoraInatividade").Text(), "22:15");
        EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit56").Text(), "INA");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Bloqueio, TheNetworkCheckShowsOnlyWithNetworkUnblocking)
{
    NaFolha();
    // Blocking by network is switched on first to show that this alone does not reveal the check.
    user.Check("chkAtivarBloqueioPorInadimplencia").Check("dbChkBloqueioEmRede");
    user.Do("sees the check hidden",
            [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::Control>("DBChkValidarExistenciaTitulosVencidos").Visible()); });
    // The check belongs to network unblocking: DBCheckBox10 shows it, and that box is free only
    // once chkDesbloqueioPorInadimplencia is on.
    user.Check("chkDesbloqueioPorInadimplencia").Check("DBCheckBox10");
    user.Do("sees the check shown",
            [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::Control>("DBChkValidarExistenciaTitulosVencidos").Visible()); });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
