// The "Pedido" page's order times as a user works them: the cancellation job with its hour and
// agent exceptions, and the order-entry window with its exempt users edited in their dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Agent 12 already has an exception; agent 13's entity is missing; Bruno works for company 2 and
// Carla already has an exception in company 2.
constexpr const char* kDadosPedidoHorarios = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (11, 1101, 'Agente Um', 1), (12, 1201, 'Agente Dois', 1);
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA, ID_ENTIDADE) VALUES
  (11, 'Agente Um Ltda', 'Agente Um', 11), (12, 'Agente Dois Ltda', 'Agente Dois', 12), (13, 'Sem Entidade', 'Sem Entidade', 99);
INSERT INTO "VORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN" (ID_PARAMETROS_EXCECAO_AGT_CAN, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, DIAS_CANCELAMENTO) VALUES (90, 1, 12, 5);
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA) VALUES
  (1, 'Ana', 'ANA', 1), (2, 'Bruno', 'BRUNO', 2), (3, 'Carla', 'CARLA', 1), (4, 'Davi', 'DAVI', 1);
INSERT INTO "VORDA_VEN.USUARIO_EXCECAO_HORARIO" (ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO, HORARIO_INICIAL, HORARIO_FINAL) VALUES (80, 2, 'CARLA', 0.25, 0.75);
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 500 WHERE SEQUENCE_NAME IN ('VORDA_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN', 'VORDA_VEN.SQ_USUARIO_EXCECAO_HORARIO');
)";

// The name of the exempt user's dialog. It prefixes the names of the dialog's controls, as in
// kDialogo + ".edtUsuario", and is also given alone to Deixa, Seleciona and Do to aim a step at
// the dialog instead of the main form.
constexpr const char* kDialogo = "F_ParametrosVendaDetalheExcecoesHorario";

// Hands the seed script to the base and prepares the editor before a test body runs. googletest
// builds a new fixture object for each test, so the seeding is repeated and a test does not build
// on the rows of another.
class PedidoHorarios : public test::EditorTeste {
protected:
    PedidoHorarios() : EditorTeste(kDadosPedidoHorarios) { Prepara({}); }
    // The text goes into the SELECT as it stands, so a caller may pass an expression as well as a
    // column name: several columns joined with '/', or an hour turned into minutes. It reads
    // company 1's row and so cannot show what was written for company 2.
    std::string Coluna(const std::string& coluna) const
    {
        return NaBase("SELECT " + coluna + " FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1");
    }
    void Folha(const char* folha) { user.SelectTab("PageControl1", "TabSheet7").SelectTab("pgPedidos", folha); }
    // Gives agent:days pairs such as "11:7 12:5". The ordered subquery is what gives the joined
    // string a steady order to compare with. A row with null days would drop out of it, since
    // joining text with null gives null and GROUP_CONCAT skips nulls.
    std::string Excecoes() const
    {
        return NaBase(
            "SELECT GROUP_CONCAT(CODIGO_REPRESENTANTE || ':' || DIAS_CANCELAMENTO, ' ') FROM (SELECT * FROM "
            "\"VORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN\" ORDER BY CODIGO_REPRESENTANTE)");
    }
    // The hours are stored as fractions of a day, so times 1440 gives minutes since midnight:
    // CARLA's seeded 0.25 to 0.75 reads "2:CARLA 360-1080". Ordering by id puts that row, number
    // 80, before those the sequence numbers from 500.
    std::string Isentos() const
    {
        return NaBase(
            "SELECT GROUP_CONCAT(CODIGO_EMPRESA || ':' || USUARIO || ' ' || ROUND(HORARIO_INICIAL * 1440) || '-' || "
            "ROUND(HORARIO_FINAL * 1440), ' | ') FROM (SELECT * FROM \"VORDA_VEN.USUARIO_EXCECAO_HORARIO\" ORDER BY "
            "ID_USUARIO_EXCECAO_HORARIO)");
    }
};

TEST_F(PedidoHorarios, TheCancellationAndHoursRoundTripThroughGravaAndAltera)
{
    Folha("tsCancelamentoPedido");
    user.Check("chkCancelarAutPedidos").Type("edtDiasCancelamento", "15");
    // The closing Focus leaves the hour edit, so the entry is finished and checked before another
    // sheet is chosen. The next two Type lines end in the same way before B_Grava.
    user.Type("edtHorarioCancelamentoPedido", "20:30").Focus("edtDiasCancelamento");
    user.SelectTab("pgPedidos", "tsHorarioDigitacao").Check("dbchkAtivaHorario");
    user.Type("cxdbedtHoraInicial", "07:30").Type("cxdbedtHoraFinal", "18:45").Focus("dbchkAtivaHorario");
    user.Click("B_Grava");
    // The user's steps are lined up first and played when Altera opens the editor on the existing
    // row. The database is therefore read below Verify, once the script has run to its end.
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("CANCELAR_AUT_PEDIDOS || '/' || DIAS_CANCELAMENTO_PEDIDO || '/' || ATIVA_HORARIO_PEDIDOS"),
              "1/15/1");
    // 20:30 is 20 * 60 + 30 = 1230 minutes; in the next check 07:30 is 450 and 18:45 is 1125. The
    // rounding is needed because a fraction such as 1230/1440 has no exact binary value.
    EXPECT_EQ(Coluna("ROUND(HR_EXECUCAO_JOB_CANCEL_PEDIDO * 1440)"), "1230");
    EXPECT_EQ(Coluna("ROUND(HORA_INICIAL * 1440) || '-' || ROUND(HORA_FINAL * 1440)"), "450-1125");

    // Preparing with no changes keeps the row just saved, so the second opening shows stored
    // values and not what was typed. The exception group and grid are enabled there because both
    // switches were saved on.
    Prepara({});
    user.Do("sees the hours as saved", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBEdit>("edtHorarioCancelamentoPedido").Text(), "20:30");
        EXPECT_EQ(f.Find<ui::DBTimeEdit>("cxdbedtHoraFinal").Text(), "18:45");
        EXPECT_TRUE(f.Find<ui::Control>("grbExcecaoAgentes").Enabled());
        EXPECT_TRUE(f.Find<ui::Control>("cxgExcecoes").Enabled());
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// An hour that cannot be is refused at the digit that makes it impossible, naming the edit by its
// label; the box gives the focus back to the edit as a new entry, selecting what it shows, so a
// digit typed next starts the hour again. One that reaches the edit without being typed is refused
// by the editor's own check when the edit is left.
TEST_F(PedidoHorarios, TheJobHourRefusesATimeThatIsNoTimeOfDay)
{
    // The switch must already be on, because the hour edit is disabled without it.
    Prepara("CANCELAR_AUT_PEDIDOS = 1");
    Folha("tsCancelamentoPedido");
    // Each case ends in a different place. "24" fails on its second digit and leaves the 2. "106"
    // fails on the 6 and leaves 10. In "1261" the 6 is refused at 12:6_, and the last 1, typed
    // over the selected text, starts a new entry, hence 1_:__ and not 12:__.
    const struct {
        const char* typed;
        const char* refused;
        const char* left;  // what the edit shows after the refusal
    } typedCases[] = {{"24", "24:__", "2_:__"}, {"106", "10:6_", "10:__"}, {"1261", "12:6_", "1_:__"}};
    for (const auto& c : typedCases) {
        Seleciona("edtHorarioCancelamentoPedido");
        user.ExpectBox(std::string("\"Horário da Execução\" não aceita ") + c.refused +
                           ": essa hora não existe (hh:mm, de 00:00 a 23:59).",
                       ui::mrOk);
        user.Type("edtHorarioCancelamentoPedido", c.typed);
        user.Do(std::string("keeps what could be after ") + c.typed, [left = std::string(c.left)](ui::Form& f) {
            EXPECT_EQ(f.Find<ui::DBEdit>("edtHorarioCancelamentoPedido").EditText(), left);
        });
        // The refusal leaves a partial hour such as 2_:__ in the edit; Escape gives it up so that
        // it does not carry over into the next round.
        user.Key("edtHorarioCancelamentoPedido", ui::VK_ESCAPE);
    }
    // SetText puts the whole hour in at once, past the check on typed digits. One value has an
    // hour beyond 23 and the other a minute beyond 59, so both halves of the exit check are tried.
    for (const char* hora : {"24:00", "10:60"}) {
        user.Focus("edtHorarioCancelamentoPedido");
        user.Do(std::string("the edit holds ") + hora,
                [hora](ui::Form& f) { f.Find<ui::DBEdit>("edtHorarioCancelamentoPedido").SetText(hora); });
        user.ExpectBox("Atenção! Hora Inválida. Por favor verifique.", ui::mrOk);
        // Deixa tries to leave towards the days edit without counting on getting there: the next
        // step expects the focus to be still in the hour edit and the row's field to be still
        // null.
        Deixa("edtDiasCancelamento");
        user.Do(std::string("stays in the edit after ") + hora, [](ui::Form& f) {
            EXPECT_TRUE(f.Find<ui::DBEdit>("edtHorarioCancelamentoPedido").Focused());
            EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("HR_EXECUCAO_JOB_CANCEL_PEDIDO").IsNull());
        });
    }
    // 23:59 is the last hour allowed, stored as 23 * 60 + 59 = 1439 minutes. It also shows that
    // the edit takes a good entry after the refusals.
    Seleciona("edtHorarioCancelamentoPedido");
    user.Type("edtHorarioCancelamentoPedido", "23:59").Focus("edtDiasCancelamento");
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("ROUND(HR_EXECUCAO_JOB_CANCEL_PEDIDO * 1440)"), "1439");
}

TEST_F(PedidoHorarios, AgentExceptionsAreWrittenAtOnceUnderTheSwitch)
{
    Folha("tsCancelamentoPedido");
    user.Do("cannot add an exception with the switch off", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::SpeedButton>("btnAdicionarExcecaoAgente").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("grbExcecaoAgentes").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("edtHorarioCancelamentoPedido").Enabled());
    });
    user.Check("chkCancelarAutPedidos").Click("btnAdicionarExcecaoAgente");
    // Of the three seeded agents, 12 is left out for its exception and 13 because entity 99 does
    // not exist. The last argument makes the step run on the search window.
    user.Do(
        "is offered only the agents of an entity without an exception",
        [this](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"11"})); }, "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the agent's name and no days yet", [](ui::Form& f) {
        db::DataSet& lista = f.Find<ui::QueryComponent>("Q_ExcecaoPorAgenteVendas");
        ASSERT_TRUE(lista.Locate("CODIGO_REPRESENTANTE", db::Variant::Integer(11)));
        EXPECT_EQ(lista.FieldByName("NOME_FANTASIA").AsString(), "Agente Um");
        EXPECT_EQ(lista.FieldByName("DIAS_CANCELAMENTO").AsInteger(), 0);
    });
    // Row 0 is the agent just added and Return finishes the cell. The form is then closed without
    // B_Grava, so the 7 found in the table can have come only from the grid's own write.
    user.EditCell("cxGridExcecaoAgentesDBTableView1", 0, "Dias Cancelamento", "7");
    user.Key("cxGridExcecaoAgentes", ui::VK_RETURN);
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Excecoes(), "11:7 12:5") << "written at once, kept though the row was not saved";
    EXPECT_EQ(NaBase("SELECT ID_PARAMETROS_EXCECAO_AGT_CAN FROM \"VORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN\" WHERE "
                     "CODIGO_REPRESENTANTE = 11"),
              "500");

    // The switch was checked but not saved in the first pass, so it is set here to have the
    // exception buttons enabled. Row 1 is agent 12, whose removal also reaches the table without
    // B_Grava.
    Prepara("CANCELAR_AUT_PEDIDOS = 1");
    Folha("tsCancelamentoPedido");
    user.SelectRow("cxGridExcecaoAgentesDBTableView1", 1);
    user.ExpectBox("Deseja excluir registro?", ui::mrYes).Click("btnExcluirExcecaoAgente");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Excecoes(), "11:7");
}

TEST_F(PedidoHorarios, AnExemptUsersWindowMustBeARealWindowUnderTheRule)
{
    struct Caso {
        const char* inicial;
        const char* final;
        const char* mensagem;  // nullptr: saved
    };
    // An empty string means the hour is left blank. The missing hours come first, then equal
    // hours, then an inverted window. The accepted window is the last one, so the four refusals
    // must have written nothing for ANA.
    const Caso casos[] = {
        {"", "10:00",
         "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por "
         "favor verifique!"},
        {"08:00", "",
         "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por favor "
         "verifique!"},
        {"08:00", "08:00", "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"},
        {"18:00", "08:00", "Hora inicial não pode ser maior que hora final. Por favor verifique!"},
        {"08:00", "18:00", nullptr},
    };
    Prepara("ATIVA_HORARIO_PEDIDOS = 1");
    Folha("tsHorarioDigitacao");
    for (const Caso& c : casos) {
        user.Click("btnAdicionarHorarioPedido");
        user.Type(std::string(kDialogo) + ".edtUsuario", "ANA").Focus(std::string(kDialogo) + ".cxdbHoraInicial");
        if (*c.inicial) user.Type(std::string(kDialogo) + ".cxdbHoraInicial", c.inicial);
        if (*c.final) user.Type(std::string(kDialogo) + ".cxdbHoraFinal", c.final);
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        user.Click(std::string(kDialogo) + ".B_Grava");
        // A refused window leaves the dialog open, so it has to be closed before the next round
        // clicks the add button again. An accepted one needs no B_Sair.
        if (c.mensagem) user.Click(std::string(kDialogo) + ".B_Sair");
    }
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Isentos(), "2:CARLA 360-1080 | 1:ANA 480-1080") << "only the real window is saved";
}

TEST_F(PedidoHorarios, WithoutTheRuleAnyWindowIsTakenAndTheDialogKnowsItsUsers)
{
    Prepara("ATIVA_HORARIO_PEDIDOS = 1, HORA_INICIAL = 0.25, HORA_FINAL = 0.75");
    Folha("tsHorarioDigitacao");
    user.Click("btnAdicionarHorarioPedido");
    user.Click(std::string(kDialogo) + ".btnUsuario");
    // BRUNO is missing because he works for company 2. CARLA works for company 1, but her
    // exception in company 2 is enough to keep her out of the list.
    user.Do(
        "is offered the company's employees without an exception anywhere",
        [this](ui::Form&) {
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"ANA", "DAVI"}));
        },
        "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    user.Type(std::string(kDialogo) + ".edtUsuario", "ZECA");
    user.ExpectBox("Usuário náo encontrado, por favor verifique", ui::mrOk);
    Deixa("cxdbHoraInicial", kDialogo);
    Seleciona("edtUsuario", kDialogo);
    // A user name typed by hand is only looked up among the employees: CARLA passes without a box
    // although the search did not offer her. ZECA, who is no employee, was refused on leaving the
    // edit.
    user.Type(std::string(kDialogo) + ".edtUsuario", "CARLA").Focus(std::string(kDialogo) + ".cxdbHoraInicial");
    user.Click(std::string(kDialogo) + ".B_Sair");
    user.Check("dbchkAtivaHorario", false);
    user.Do("cannot reach the exceptions with the rule off", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::SpeedButton>("btnAdicionarHorarioPedido").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("cxdbedtHoraInicial").Enabled());
    });
    user.Check("dbchkAtivaHorario").Click("B_Grava");
    Altera();
    user.Verify();

    // The rule saved off: an inverted window is accepted.
    Prepara("ATIVA_HORARIO_PEDIDOS = 1, HORA_INICIAL = 0.25, HORA_FINAL = 0.75");
    Folha("tsHorarioDigitacao");
    // With the rule off the add button is disabled, so a click could not reach the dialog. Calling
    // its handler directly opens it while the form's switch is off, though the prepared row
    // started with the rule on.
    user.Do("turns the rule off without the buttons", [](ui::Form& f) {
        f.Find<ui::DBCheckBox>("dbchkAtivaHorario").SetChecked(false);
        auto& botao = f.Find<ui::SpeedButton>("btnAdicionarHorarioPedido");
        botao.OnClick(&botao);
    });
    user.Type(std::string(kDialogo) + ".edtUsuario", "DAVI").Focus(std::string(kDialogo) + ".cxdbHoraInicial");
    user.Type(std::string(kDialogo) + ".cxdbHoraInicial", "18:00")
        .Type(std::string(kDialogo) + ".cxdbHoraFinal", "08:00");
    user.Click(std::string(kDialogo) + ".B_Grava");
    user.CloseForm();
    Altera();
    user.Verify();
    // 18:00 to 08:00 is 1080-480, the same inverted window that is refused while the rule is on.
    // CARLA's row is unchanged and stands alone beside it, so the earlier visit closed with B_Sair
    // wrote nothing.
    EXPECT_EQ(Isentos(), "2:CARLA 360-1080 | 1:DAVI 1080-480");
}

TEST_F(PedidoHorarios, AnExemptUserOfANewCompanySavesTheCompanysRowFirst)
{
    // The seed has no parameter row for company 2, so the row is new. The two codes are filled in
    // with the values company 1's seeded row has.
    user.Do("picks company 2", [](ui::Form&) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        linha.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
        linha.FieldByName("CODIGO_BAIXA_CANCELAMENTO_NOTA").SetAsInteger(1);
        linha.FieldByName("CODIGO_INSTRUCAO_CANCELAMENTO").SetAsInteger(1);
    });
    Folha("tsHorarioDigitacao");
    user.Check("dbchkAtivaHorario").Type("cxdbedtHoraInicial", "07:00").Type("cxdbedtHoraFinal", "19:00");
    user.Focus("dbchkAtivaHorario").Click("btnAdicionarHorarioPedido");
    // This runs inside the dialog, before any B_Grava: opening it has already stored the company's
    // row, with the rule as checked on the form. Leaving both windows without saving does not
    // matter to this check.
    user.Do(
        "finds the company row saved",
        [this](ui::Form&) {
            EXPECT_EQ(NaBase("SELECT ATIVA_HORARIO_PEDIDOS FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 2"),
                      "1");
        },
        kDialogo);
    user.Click(std::string(kDialogo) + ".B_Sair");
    user.CloseForm();
    Novo();
    user.Verify();
}

}  // namespace
