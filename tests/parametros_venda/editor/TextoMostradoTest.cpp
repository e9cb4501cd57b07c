// What the parameter editor and its dialogs show, opened and left as it stands, is stored as it
// was: every hour and date box entered and left with Tab, every band value formatted
// "##,###,##0.00" opened on its cell's edit text and left, then "&Grava".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "support/IdaEVoltaDoTexto.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Every switch that frees an hour or a date on, every hour a time that is not a round one.
constexpr const char* kDadosTextoMostrado = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO,
  ATIVAR_CONTROLE_ANALI_CREDITO, ALCADA_APROVAR_AVFINANCEIRA) VALUES (1, 1, 1, 1, 1);
INSERT INTO "VORDA_VEN.ALCADA_LIMITE_CREDITO" (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES
  (901, 0, 10000), (902, 10000.01, 50000), (903, 50000.01, 1234567.89);
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA) VALUES (1, 'Ana', 'ANA', 1);
INSERT INTO "VORDA_VEN.USUARIO_EXCECAO_HORARIO" (ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO, HORARIO_INICIAL, HORARIO_FINAL) VALUES (80, 1, 'ANA', 0.3125, 0.7291666666666666);
)";

// Column assignments for the parameter row, passed to Prepara by the fixture. The hours are
// fractions of a day: 0.0625 is 1.5 / 24, or 01:30, and 0.5208333333333334 is 12.5 / 24, or 12:30.
// The second has no exact decimal form, so a box that wrote back what it shows could store a
// slightly different number.
constexpr const char* kHoras =
    "PROCESSA_MAIOR_ACUMULO = 1, HR_EXECUCAO_MAIOR_ACUMULO = 0.5208333333333334, PROCESSA_MAIOR_EXPOSICAO = 1, "
    "HR_EXECUCAO_MAIOR_EXPOSICAO = 0.0625, CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = "
    "0.9993055555555556, "
    "ATIVA_HORARIO_PEDIDOS = 1, HORA_INICIAL = 0.3125, HORA_FINAL = 0.75, ATIVA_POLITICA_PONTUALIDADE = 1, "
    "HR_EXECUCAO_JOB_PONTUALIDADE = 0.34375, PROCESSA_BLOQUEIO_AUTOMATICO = 1, HORA_BLOQUEIO_INADIMPLENCIA = 0.375, "
    "PROCESSA_BLOQUEIO_INATIVIDADE = 1, HORA_BLOQUEIO_INATIVIDADE = 0.40625, QUANTIDADE_DIAS_DESBLOQUEADO = 30, "
    "ULTIMA_COMPRA_REALIZADA = 60, HORA_NOTIFICACAO_LEMBRETE_TIT = 0.4375, "
    "CONTA_CORRENTE_FLEX_UTILIZA = 1, CONTA_CORRENTE_FLEX_INICIO = 46009";

// Joins ten columns of the row into one text, so a single comparison covers them. Each column
// named here must have a value in kHoras, since || with a null gives null and would hide the other
// nine.
constexpr const char* kGravado =
    "SELECT HR_EXECUCAO_MAIOR_ACUMULO || ' ' || HR_EXECUCAO_MAIOR_EXPOSICAO || ' ' || HR_EXECUCAO_JOB_CANCEL_PEDIDO "
    "|| ' ' || HORA_INICIAL || ' ' || HORA_FINAL || ' ' || HR_EXECUCAO_JOB_PONTUALIDADE || ' ' || "
    "HORA_BLOQUEIO_INADIMPLENCIA || ' ' || HORA_BLOQUEIO_INATIVIDADE || ' ' || HORA_NOTIFICACAO_LEMBRETE_TIT || ' ' "
    "|| CONTA_CORRENTE_FLEX_INICIO FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1";

// The inner SELECT sorts by the first column, so that GROUP_CONCAT meets the bands in the order of
// their ids and the text before and after can be compared.
constexpr const char* kFaixas =
    "SELECT GROUP_CONCAT(ID_ALCADA_LIMITE_CREDITO || ':' || VALOR_INICIAL || '-' || VALOR_FINAL, ' ') FROM "
    "(SELECT * FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO\" ORDER BY 1)";

class TextoMostrado : public test::EditorTeste {
protected:
    TextoMostrado() : EditorTeste(kDadosTextoMostrado) { Prepara(kHoras); }
    // Visits the form named (the editor when empty) and checks what it visited.
    void IdaEVolta(const std::vector<std::string>& esperados, const std::string& formulario = {})
    {
        // The list is captured by copy, because the callers pass temporaries and the step must not
        // depend on how long they live.
        user.Do(
            "leaves every hour, date and band value as it stands",
            [esperados](ui::Form& f) {
                // The helper does the entering and leaving, and returns the names of what it
                // visited.
                const std::vector<std::string> visitados = test::IdaEVoltaDoTexto(f);
                // Without this check a box that was skipped, and so never put to the test, would
                // pass as unchanged. Names visited beyond the expected ones are accepted.
                for (const std::string& nome : esperados)
                    EXPECT_NE(std::find(visitados.begin(), visitados.end(), nome), visitados.end()) << nome;
            },
            formulario);
    }
};

// Goes through the editor's own boxes first, then three dialogs opened from it, each left with
// B_Sair before the next is opened, and saves at the end. The database is read after Altera and
// Verify.
TEST_F(TextoMostrado, EveryHourDateAndBandValueOpenedAndLeftIsStoredUnchanged)
{
    // Read before any step, with the same queries as at the end, so that both sides of each
    // comparison are formatted alike.
    const std::string horas = NaBase(kGravado), faixas = NaBase(kFaixas);
    IdaEVolta({"edtHrExec", "edtHrExecMEC", "edtHoraPontualidade", "edtHoraInadimplencia", "edtHoraInatividade",
               "edtHorarioCancelamentoPedido", "cxdbedtHoraInicial", "cxdbedtHoraFinal", "edtContaCorrenteFlexInicio",
               "Grid_AlcadasDBTableView1VALOR_INICIAL", "Grid_AlcadasDBTableView1VALOR_FINAL"});
    // The sheet holding the control has to be shown before the next step clicks a button there;
    // the two reprocessing buttons below are prepared in the same way.
    user.Do("shows the hours' sheet", [](ui::Form& f) { test::MostraFolhas(f.Find<ui::Control>("cxgExcecoes")); });
    user.Click("btnAtualizaHorarioPedido");
    IdaEVolta({"cxdbHoraInicial", "cxdbHoraFinal"}, "F_ParametrosVendaDetalheExcecoesHorario");
    user.Click("F_ParametrosVendaDetalheExcecoesHorario.B_Sair");
    user.Do("shows the accumulation's sheet",
            [](ui::Form& f) { test::MostraFolhas(f.Find<ui::Control>("btn_Reprocessar")); });
    user.Click("btn_Reprocessar");
    IdaEVolta({"edtDataInicial", "edtDataFinal"}, "F_ParametrosVendaDetalheReprocessarMaiorAcumulo");
    user.Click("F_ParametrosVendaDetalheReprocessarMaiorAcumulo.B_Sair");
    user.Do("shows the exposure's sheet",
            [](ui::Form& f) { test::MostraFolhas(f.Find<ui::Control>("btn_ReprocessarMEC")); });
    user.Click("btn_ReprocessarMEC");
    IdaEVolta({"edtDataBase"}, "F_ParametrosVendaDetalheReprocessarMaiorExposicao");
    user.Click("F_ParametrosVendaDetalheReprocessarMaiorExposicao.B_Sair");
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase(kGravado), horas);
    EXPECT_EQ(NaBase(kFaixas), faixas);
    // The row was inserted with 0.7291666666666666; SQLite turns a number into text with 15
    // significant digits, hence the 667 at the end of the expected value.
    EXPECT_EQ(NaBase("SELECT HORARIO_INICIAL || '-' || HORARIO_FINAL FROM \"VORDA_VEN.USUARIO_EXCECAO_HORARIO\""),
              "0.3125-0.729166666666667");
}

}  // namespace
