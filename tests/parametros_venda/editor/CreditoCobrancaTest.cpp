// The "Crédito e Cobrança" page's jobs, comment users and reminder as a user works them, and the
// dialogs it opens: the companies taking part and the two reprocessing dialogs, whose host
// procedure calls the host keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Accounts.h"
#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/MaskEdit.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Queues a user's steps against the form, lets Altera() play them, then compares the database or
// the log of host calls with literal text. Prepara() starts a new session over the same data, so a
// second one within a test sees what the first wrote. Checks that need the open form sit in Do()
// steps; plain statements between queued steps run earlier, while the script is still being built.
// The clocks live outside the form, which is why the fixture resets them when it goes.
constexpr const char* kDadosCreditoCobranca = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
INSERT INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (41, 'Lembrete', 1), (42, 'Outro processo', 5);
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA) VALUES (7, 'Mercado Sete Ltda', 'Mercado Sete');
)";

class CreditoCobranca : public test::EditorTeste {
protected:
    explicit CreditoCobranca(bool somenteLeitura = false) : EditorTeste(kDadosCreditoCobranca, somenteLeitura)
    {
        // Done here so that a test with no starting values of its own can queue steps at once; one
        // that needs a switch on calls Prepara() again with the assignment.
        Prepara({});
    }
    ~CreditoCobranca() override
    {
        // Both setters are free functions, so a clock left behind would outlive the test and shift
        // the dates of the ones after it. The destructor runs even after a failed assertion.
        db::SetServerClock({});
        text::SetLocalClock({});
    }
    // The text is pasted into the SELECT as it stands, so a caller may pass an expression such as
    // ROUND(HR_EXECUCAO_MAIOR_ACUMULO * 1440) as well as a plain column name.
    std::string Coluna(const std::string& coluna) const
    {
        return NaBase("SELECT " + coluna + " FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1");
    }
    std::string Chamadas() const
    {
        // The inner query sorts by ID_CHAMADA before the rows are joined with one space between
        // them. Comparing the whole text with a single entry therefore also proves that no other
        // call was made.
        return NaBase(
            "SELECT GROUP_CONCAT(ROTINA || '(' || ARGUMENTOS || ')', ' ') FROM (SELECT * FROM "
            "\"VORDA.HOST_CHAMADA\" ORDER BY ID_CHAMADA)");
    }
    void AbreNaPagina(const char* pagina)
    {
        user.SelectTab("PageControl1", "TabSheet9").SelectTab("pgCreditoCobranca", pagina);
    }
};

// Gives midnight of the day as a day count, so a test adds a fraction for the hour (0.5 is noon)
// and casts to int for the whole number the host calls carry.
double Data(int ano, int mes, int dia)
{
    return text::EncodeDateTime({ano, mes, dia});
}

TEST_F(CreditoCobranca, TheJobsCommentsAndReminderRoundTripThroughGravaAndAltera)
{
    AbreNaPagina("tsMaiorAcumulo");
    // The box is ticked first because edtHrExec is disabled while it is off. The hour is typed as
    // bare digits, and moving the focus away hands the edit's value to the row.
    user.Check("chkAtivarAcumulo").Type("edtHrExec", "0630").Focus("chkAtivarAcumulo");
    user.Check("chkAtivarAcumuloMEC").Type("edtHrExecMEC", "2215").Focus("chkAtivarAcumuloMEC");
    AbreNaPagina("tsAcompanhamentoCobranca");
    user.Check("DBPermiteExcluir").Check("DBPermiteOutroExcluir");
    AbreNaPagina("tsLembreteVencimento");
    user.Check("chkJob").Type("edtHoraLembreteTitulo", "0700").Focus("chkJob");
    user.Type("edtAutoTextoLembrete", "41").Focus("chkJob");
    user.Click("B_Grava");
    Altera();
    user.Verify();
    struct Caso {
        const char* coluna;
        const char* gravado;
    };
    // Hours are stored as fractions of a day, so multiplying by 1440 gives minutes: 06:30 is 6 *
    // 60 + 30 = 390, 22:15 is 1335 and 07:00 is 420. ROUND removes the error of the binary
    // fraction.
    for (const Caso& c :
         {Caso{"PROCESSA_MAIOR_ACUMULO", "1"}, Caso{"ROUND(HR_EXECUCAO_MAIOR_ACUMULO * 1440)", "390"},
          Caso{"PROCESSA_MAIOR_EXPOSICAO", "1"}, Caso{"ROUND(HR_EXECUCAO_MAIOR_EXPOSICAO * 1440)", "1335"},
          Caso{"BO_PERMITE_USUARIO_EXCLUIR", "1"}, Caso{"BO_PERMITE_OUTROS_EXCLUIR", "1"},
          Caso{"NOTIFICAR_TITULO_VENCENDO", "1"}, Caso{"ROUND(HORA_NOTIFICACAO_LEMBRETE_TIT * 1440)", "420"},
          Caso{"ID_AUTO_TEXTO", "41"}})
        EXPECT_EQ(Coluna(c.coluna), c.gravado) << c.coluna;

    Prepara({});
    // No switch is touched in this session, so the enabled buttons and edits must come from the
    // saved values.
    user.Do("sees the saved row with its controls enabled", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::DBCheckBox>("chkAtivarAcumulo").Checked());
        EXPECT_EQ(f.Find<ui::DBEdit>("edtHrExec").Text(), "06:30");
        EXPECT_EQ(f.Find<ui::DBEdit>("edtHrExecMEC").Text(), "22:15");
        for (const char* c : {"btn_Empresas", "btn_Reprocessar", "edtHrExec", "btn_EmpresasMEC", "btn_ReprocessarMEC",
                              "edtHrExecMEC", "btn_Add_Usuario", "btn_Del_Usuario", "edtHoraLembreteTitulo",
                              "edtAutoTextoLembrete", "btnAutoTextoLembrete"})
            EXPECT_TRUE(f.Find<ui::Control>(c).Enabled()) << c;
        EXPECT_EQ(f.Find<ui::DBText>("txtAutoTextoLembrete").Caption(), "Lembrete");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// Starts from a row whose switches are unset and goes through off, on and off again, so a control
// that is enabled but does not go back is caught.
TEST_F(CreditoCobranca, EachSwitchEnablesItsControls)
{
    struct Caso {
        const char* pagina;
        const char* chave;
        std::vector<const char*> controles;
    };
    const Caso casos[] = {
        {"tsMaiorAcumulo", "chkAtivarAcumulo", {"btn_Empresas", "btn_Reprocessar", "edtHrExec"}},
        {"tsMaiorAcumulo", "chkAtivarAcumuloMEC", {"btn_EmpresasMEC", "btn_ReprocessarMEC", "edtHrExecMEC"}},
        {"tsAcompanhamentoCobranca", "DBPermiteOutroExcluir", {"btn_Add_Usuario", "btn_Del_Usuario"}},
        {"tsLembreteVencimento", "chkJob", {"edtHoraLembreteTitulo", "edtAutoTextoLembrete", "btnAutoTextoLembrete"}},
    };
    // Builds the check now, but it runs later, during Altera(). The inner lambda refers to the
    // case itself, which is still alive then because casos lasts to the end of the test; ligado is
    // copied since the parameter is gone by that time.
    const auto confere = [](const Caso& c, bool ligado) {
        return [&c, ligado](ui::Form& f) {
            for (const char* nome : c.controles) EXPECT_EQ(f.Find<ui::Control>(nome).Enabled(), ligado) << nome;
        };
    };
    for (const Caso& c : casos) {
        AbreNaPagina(c.pagina);
        user.Do("sees them off", confere(c, false));
        user.Check(c.chave);
        user.Do("sees them on", confere(c, true));
        user.Check(c.chave, false);
        user.Do("sees them off again", confere(c, false));
    }
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(CreditoCobranca, TheReminderTemplateFindsACodeAndRefusesABadOne)
{
    Prepara("NOTIFICAR_TITULO_VENCENDO = 1");
    struct Caso {
        const char* codigo;
        const char* mensagem;
        const char* descricao;
    };
    // Template 42 exists but is seeded with process 5, whereas 41 has process 1, so it is refused
    // as not found. Code 0 is taken without a message and has no description.
    const Caso casos[] = {
        {"41", nullptr, "Lembrete"},
        {"0", nullptr, ""},
        {"42", "ATENÇÃO! Auto Texto não localizado. Por favor verifique.", ""},
    };
    AbreNaPagina("tsLembreteVencimento");
    for (const Caso& c : casos) {
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        // Three backspaces empty the edit before typing; the longest code here has two digits.
        user.Type("edtAutoTextoLembrete", std::string("\b\b\b") + c.codigo);
        user.Do("leaves the edit", [&c](ui::Form& f) {
            // A refused code aborts the focus change with an exception. It is caught so that the
            // checks on the row still run, and it counts as a failure when the case expects no
            // message.
            try {
                f.Find<ui::Control>("chkJob").SetFocus();
            } catch (const app::EAbort&) {
                EXPECT_NE(c.mensagem, nullptr) << "refused without a message";
            }
            db::DataSet& linha = *F_ParametrosVenda->MainTable;
            EXPECT_EQ(linha.FieldByName("ID_AUTO_TEXTO").AsString(), c.codigo) << "the code stays";
            EXPECT_EQ(linha.FieldByName("DESC_AUTO_TEXTO_TITULO").AsString(), c.descricao);
        });
    }
    // The last case leaves the refused 42 in the edit, so it is emptied before the form closes.
    user.Do("clears the code", [](ui::Form& f) { f.Find<ui::DBEdit>("edtAutoTextoLembrete").SetText(""); });
    user.CloseForm();
    Altera();
    user.Verify();
}

// No step presses B_Grava, so what is found after Altera() proves that adding and deleting a user
// go straight to the database.
TEST_F(CreditoCobranca, CommentUsersAreWrittenAtOnceAndATwiceAddedUserShowsTheCause)
{
    host::CreateAccount(lib.host.db(), {"COBRANCA", "outra-senha", {}, true, {}, test::kTestIterations});
    // With TESTE locked, COBRANCA is the one open account left to offer.
    lib.host.Exec("UPDATE \"DBA_USERS\" SET ACCOUNT_STATUS = 'LOCKED' WHERE USERNAME = 'TESTE'");
    Prepara("BO_PERMITE_OUTROS_EXCLUIR = 1");
    AbreNaPagina("tsAcompanhamentoCobranca");
    user.Click("btn_Add_Usuario");
    user.Do(
        "is offered the open accounts",
        [this](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"COBRANCA"})); }, "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    // An expected box is queued ahead of the click that raises it. The search still offers
    // COBRANCA after it was added, so the second insert fails on the database's uniqueness rule.
    user.ExpectBoxContaining("UNIQUE", ui::mrOk);
    user.Click("btn_Add_Usuario").SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the user once",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::QueryComponent>("QParametroUsuarioCobranca").RecordCount(), 1); });
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PARAMETROS_USUARIO_COBRANCA\""), "COBRANCA");

    Prepara({});
    AbreNaPagina("tsAcompanhamentoCobranca");
    user.ExpectBox("Você tem certeza que deseja excluir o registro?", ui::mrYes);
    user.Click("btn_Del_Usuario");
    user.Do("sees the list reloaded empty",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::QueryComponent>("QParametroUsuarioCobranca").RecordCount(), 0); });
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_USUARIO_COBRANCA\""), "0");
}

// Company 3 is a branch of company 1: it takes no part of its own.
TEST_F(CreditoCobranca, TheCompaniesTakingPartAreTheHeadCompaniesAndEachTickIsWrittenAtOnce)
{
    lib.host.Exec(R"(INSERT INTO "VORDA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 3);
UPDATE "VORDA_FIS.EMPRESA" SET PARTICIPA_CREDITO_COBRANCA = 1 WHERE CODIGO_EMPRESA = 2;)");
    Prepara("PROCESSA_MAIOR_ACUMULO = 1");
    AbreNaPagina("tsMaiorAcumulo");
    user.Click("btn_Empresas");
    user.Do(
        "sees the companies that are no branch",
        [](ui::Form& f) {
            db::Query& empresas = f.Find<ui::QueryComponent>("Q_EmpresaFilial");
            std::string codigos;
            for (empresas.First(); !empresas.Eof(); empresas.Next())
                codigos += empresas.FieldByName("Codigo").AsString() + " ";
            EXPECT_EQ(codigos, "1 2 ");
        },
        "F_ParametrosVendaDetalheParticipaCreditoCobranca");
    user.ToggleCheck("gridEmpresaFilial", 0, "columnIncluir");
    user.Do(
        "finds the tick written",
        [this](ui::Form&) {
            // GROUP_CONCAT leaves out NULL, so COALESCE marks a company without a value as '-' and
            // keeps the positions readable: company 1 just ticked, company 2 seeded, company 3
            // untouched.
            EXPECT_EQ(
                NaBase("SELECT GROUP_CONCAT(COALESCE(PARTICIPA_CREDITO_COBRANCA, '-')) FROM \"VORDA_FIS.EMPRESA\""),
                "1,1,-");
        },
        "F_ParametrosVendaDetalheParticipaCreditoCobranca");
    // Unticking company 2 writes 0 and not NULL, as the '1,0,-' below shows.
    user.ToggleCheck("gridEmpresaFilial", 1, "columnIncluir").Click("B_Sair");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(COALESCE(PARTICIPA_CREDITO_COBRANCA, '-')) FROM \"VORDA_FIS.EMPRESA\""),
              "1,0,-");
}

// Defaults by the server's clock, checks by the workstation's: the period is a past day of the
// last working days.
TEST_F(CreditoCobranca, TheAccumulationReprocessingStartsOnTheLastWorkingDaysAndRunsOnlyThePast)
{
    struct Caso {
        double hoje;
        double inicio;
        const char* dia;
    };
    // The expected start is the second weekday before today. From Monday the 14th, Friday the 11th
    // is the first and Thursday the 10th the second; from Wednesday the 16th it is Monday the
    // 14th.
    const Caso casos[] = {
        {Data(2026, 12, 13), Data(2026, 12, 10), "Sunday: Thursday"},
        {Data(2026, 12, 14), Data(2026, 12, 10), "Monday: Thursday"},
        {Data(2026, 12, 15), Data(2026, 12, 11), "Tuesday: Friday"},
        {Data(2026, 12, 16), Data(2026, 12, 14), "Wednesday"},
        {Data(2026, 12, 19), Data(2026, 12, 17), "Saturday"},
    };
    Prepara("PROCESSA_MAIOR_ACUMULO = 1");
    AbreNaPagina("tsMaiorAcumulo");
    for (const Caso& c : casos) {
        const double hoje = c.hoje;
        // The clocks are changed inside a step because the loop queues the five cases before the
        // form opens; set directly, the last date would hold for them all. The clock stands at
        // noon while the expected dates are midnights, so the dialog has to drop the hour.
        user.Do("sets the clocks", [hoje](ui::Form&) {
            db::SetServerClock([hoje] { return hoje + 0.5; });
            text::SetLocalClock([hoje] { return hoje + 0.5; });
        });
        user.Click("btn_Reprocessar");
        user.Do(
            c.dia,
            [&c](ui::Form& f) {
                EXPECT_EQ(f.Find<ui::DateEdit>("edtDataInicial").Date(), c.inicio);
                EXPECT_EQ(f.Find<ui::DateEdit>("edtDataFinal").Date(), c.inicio);
                EXPECT_EQ(f.Find<ui::Label>("lblClienteMac").Caption(), "<Todos>");
            },
            "F_ParametrosVendaDetalheReprocessarMaiorAcumulo");
        user.Click("B_Sair");
    }
    const double hoje = Data(2026, 12, 16);
    user.Do("is on Wednesday the 16th", [hoje](ui::Form&) {
        db::SetServerClock([hoje] { return hoje + 0.5; });
        text::SetLocalClock([hoje] { return hoje + 0.5; });
    });
    user.Click("btn_Reprocessar");
    // The start date keeps its default, the 14th; an end date equal to today is enough for the
    // refusal.
    user.Type("edtDataFinal", "16122026");
    user.ExpectBox(
        "Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro período "
        "e repita a operação!",
        ui::mrOk);
    user.Click("B_OK");
    user.Type("edtDataFinal", "15122026").Type("edtClienteMac", "7").Focus("edtDataInicial");
    user.Do(
        "sees the customer's trade name",
        [](ui::Form& f) { EXPECT_EQ(f.Find<ui::Label>("lblClienteMac").Caption(), "Mercado Sete"); },
        "F_ParametrosVendaDetalheReprocessarMaiorAcumulo");
    user.ExpectBox("Reprocessamento concluído com sucesso!", ui::mrOk);
    user.Click("B_OK").Click("B_Sair");
    user.CloseForm();
    Altera();
    user.Verify();
    // A single entry proves that the refused attempt called nothing. The arguments are the
    // customer and the two dates as whole day numbers, the 14th and the 15th.
    EXPECT_EQ(Chamadas(), "VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(7;" +
                              std::to_string(static_cast<int>(Data(2026, 12, 14))) + ";" +
                              std::to_string(static_cast<int>(Data(2026, 12, 15))) + ")");
}

TEST_F(CreditoCobranca, TheExposureReprocessingTakesTodayButNotTomorrow)
{
    const double hoje = Data(2026, 12, 16);
    db::SetServerClock([hoje] { return hoje + 0.25; });
    text::SetLocalClock([hoje] { return hoje + 0.25; });
    Prepara("PROCESSA_MAIOR_EXPOSICAO = 1");
    AbreNaPagina("tsMaiorAcumulo");
    user.Click("btn_ReprocessarMEC");
    // The clock stands at 06:00 (0.25 of a day), yet the edit must hold the bare date.
    user.Do(
        "starts on today", [hoje](ui::Form& f) { EXPECT_EQ(f.Find<ui::DateEdit>("edtDataBase").Date(), hoje); },
        "F_ParametrosVendaDetalheReprocessarMaiorExposicao");
    user.Type("edtDataBase", "17122026");
    user.ExpectBox("Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema.", ui::mrOk);
    user.Click("B_OK");
    user.Type("edtDataBase", "16122026");
    user.ExpectBox("Reprocessamento concluído com sucesso!", ui::mrOk);
    user.Click("B_OK").Click("B_Sair");
    user.CloseForm();
    Altera();
    user.Verify();
    // No customer was chosen, which the call carries as 0; the refused 17th left no entry.
    EXPECT_EQ(Chamadas(), "VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(0;" +
                              std::to_string(static_cast<int>(hoje)) + ")");
}

}  // namespace
