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
#include "platform/ui/UserInput.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Drives the credit-analysis sheet of the parameter editor as a user would and compares what ends
// up in the database. A test selects the sheet with NaFolha, writes its steps and the message
// boxes it expects on user, plays them with Altera, and settles them with Verify before reading
// the tables through NaBase. Changes to the company row need B_Grava, whereas credit users, posted
// bands and band users are stored even when the form is closed without it. The seed gives one
// band, 0 to 1000 with number 1, and sets the band sequence to 10, and the expected numbers below
// follow from both.
constexpr const char* kDadosAnaliseCredito = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO,
  ATIVAR_CONTROLE_ANALI_CREDITO, ALCADA_APROVAR_AVFINANCEIRA, APROVAR_DESBLOQUEIO_INATIVOS, APROVAR_DESBLOQ_INADIMPLENTE) VALUES (1, 1, 1, 1, 1, 2, 1);
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANALISTA'), (2, 'Teste', 'TESTE');
INSERT INTO "VORDA_VEN.ALCADA_LIMITE_CREDITO" (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES (1, 0, 1000);
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 10 WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_ALCADA_LIMITE_CREDITO';
)";

// The stored bands, "id:from-to" in the order of their numbers.
constexpr const char* kFaixasGravadas =
    "SELECT GROUP_CONCAT(ID_ALCADA_LIMITE_CREDITO || ':' || VALOR_INICIAL || '-' || VALOR_FINAL, ' ') FROM "
    "(SELECT * FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO\" ORDER BY 1)";

// Starts a test with the seed above, an extra account and the editor prepared; a test that needs
// other parameter values or a second opening calls Prepara again.
class AnaliseCredito : public test::EditorTeste {
protected:
    AnaliseCredito() : EditorTeste(kDadosAnaliseCredito)
    {
        // The user search offers accounts that have an employee. ANALISTA is an employee in the
        // seed, and this account makes it eligible next to TESTE.
        host::CreateAccount(lib.host.db(), {"ANALISTA", "outra-senha", {}, true, {}, test::kTestIterations});
        Prepara({});
    }
    // The outer page has to be chosen before the tab inside it.
    void NaFolha() { user.SelectTab("PageControl1", "TabSheet9").SelectTab("pgCreditoCobranca", "tsAnaliseCredito"); }
};

TEST_F(AnaliseCredito, TheSwitchFreesTheSheetAndTheBandPanelFollowsTheChoice)
{
    // The seed has both the control switch and the approval-band choice at 1, so the sheet opens
    // free, with the band panel shown and the approve column hidden.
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
    // Turning the switch off locks the radio group, the grids and the buttons alike, whichever
    // approval choice was made before.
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

// The sheet's own columns: each radio group's choice and the switch reach the row through "&Grava"
// and are shown again through "&Altera".
TEST_F(AnaliseCredito, TheSheetsChoicesRoundTripThroughGravaAndAltera)
{
    struct Caso {
        const char* grupo;
        const char* escolha;
        const char* coluna;
        const char* gravado;
    };
    // Each choice differs from its seeded value (1 to 0, 1 to 2, 2 to 1), so a control that failed
    // to write its column would leave the old number and be noticed.
    const Caso casos[] = {
        {"RG_AlcadaParaAprovacao", "Não Utiliza", "ALCADA_APROVAR_AVFINANCEIRA", "0"},
        {"RG_DesbloqueioManualInadimplentes", "Necessita Aprovação", "APROVAR_DESBLOQ_INADIMPLENTE", "2"},
        {"RG_DesbloqueioManualInativos", "Somente Vistar", "APROVAR_DESBLOQUEIO_INATIVOS", "1"},
    };
    NaFolha();
    // The groups are chosen before the switch goes off, because switching it off locks them.
    for (const Caso& c : casos) user.Choose(c.grupo, c.escolha);
    user.Check("chkAtivarControleAnaliseCredito", false);
    user.Do("sees the sheet's controls locked", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::Control>("gridAnaliseCredito").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("RG_DesbloqueioManualInativos").Enabled());
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    for (const Caso& c : casos)
        EXPECT_EQ(NaBase(std::string("SELECT ") + c.coluna + " FROM \"VORDA_VEN.PARAMETROS\""), c.gravado) << c.grupo;
    EXPECT_EQ(NaBase("SELECT ATIVAR_CONTROLE_ANALI_CREDITO FROM \"VORDA_VEN.PARAMETROS\""), "0");

    // A second opening reads the row from the database again, so the choices seen now come from
    // the stored numbers and not from the earlier form.
    Prepara({});
    NaFolha();
    user.Do("sees the choices as saved", [&casos](ui::Form& f) {
        for (const Caso& c : casos) {
            auto& grupo = f.Find<ui::DBRadioGroup>(c.grupo);
            // ItemIndex is turned back into its caption, which checks that the stored number maps
            // to the same choice the user made.
            EXPECT_EQ(grupo.Items()[static_cast<std::size_t>(grupo.ItemIndex())], c.escolha) << c.grupo;
        }
        // Nobody touches the radio group in this opening: the loaded value 0 alone has to hide the
        // panel.
        EXPECT_FALSE(f.Find<ui::Control>("Pn_AlcadaParaAprovacao").Visible());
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
    // Row 0 is ANALISTA, the first name in the list checked just before.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Click("btnAdicionaAnaliseCredito");
    user.Do(
        "is offered only the other",
        [this](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"TESTE"})); }, "F_PesquisaGlobalXE");
    // The second search is cancelled, so only the first user may be found in the table at the end.
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    user.CloseForm();
    Altera();
    user.Verify();
    // The joined text reads as company 1, user ANALISTA, then 0 for requesting and 0 for
    // approving: a new credit user starts with neither right.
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
    // Band 1 ends at 1000, so a start of 1000 already collides while 1000,01 is accepted. The
    // comma is the decimal sign of typed values. The two empty limits and the reversed pair have
    // messages of their own.
    const Caso casos[] = {
        {"1000", "2000", "Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"},
        {"", "2000", "Atenção! É obrigatório informar o Valor Inicial da Alçada."},
        {"3000", "", "Atenção! É obrigatório informar o Valor Final da Alçada."},
        {"3000", "2000", "Atenção! O Valor Final [ 2000 ] não pode ser Menor que Valor Inicial [ 3000 ]."},
        {"1000,01", "2000", nullptr},
    };
    NaFolha();
    for (const Caso& c : casos) {
        // The box and its answer are announced before the step that raises it; a case without a
        // message expects none.
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        // The step runs after this loop has moved on, so it refers to an element of casos, which
        // lives until the test ends.
        user.Do(std::string("adds the band ") + c.inicial + "-" + c.final_, [&c](ui::Form&) {
            db::Query& faixas = *F_ParametrosVendaDetalhe->Qr_Alcada_Limite_Credito;
            faixas.Insert();
            // An empty text means the field is left untouched, so the band is posted with that
            // limit missing.
            if (*c.inicial) faixas.FieldByName("VALOR_INICIAL").SetAsString(c.inicial);
            if (*c.final_) faixas.FieldByName("VALOR_FINAL").SetAsString(c.final_);
            // A refused Post raises EAbort and leaves the new row pending. Cancel drops it, so the
            // next case starts from a clean Insert.
            try {
                faixas.Post();
            } catch (const app::EAbort&) {
                faixas.Cancel();
            }
        });
    }
    // The range 0.5 to 1000 lies wholly inside the stored 0 to 1000, so the edit passes only if
    // the overlap check leaves out the band's own number.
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
    // The four refused bands took the numbers 10 to 13, so the accepted one is stored as 14.
    EXPECT_EQ(NaBase(kFaixasGravadas), "1:0.5-1000 14:1000.01-2000") << "each refused band drew its number";
}

// "Ad&iciona" (its Insert key on the bands) opens a new row in the band grid, shown where it goes
// in with the other bands around it; the user types its values into it and the save writes it.
TEST_F(AnaliseCredito, ABandIsTypedIntoANewRowOfTheGridAndSaved)
{
    Prepara("HR_EXECUCAO_MAIOR_ACUMULO = 0");
    NaFolha();
    // Focus is on the only band, so the new row goes in above it and takes index 0.
    user.Key("Grid_Alcadas", ui::VK_INSERT);
    user.Do("sees the new row above the band it stood on", [](ui::Form& f) {
        auto& vista = f.Find<ui::GridTableView>("Grid_AlcadasDBTableView1");
        ASSERT_EQ(vista.DisplayRowCount(), 2);
        EXPECT_EQ(vista.FocusedRow(), 0);
        // The number is drawn when the row is opened, before a value is typed: 10 is the next one
        // in the seeded sequence.
        EXPECT_EQ(vista.CellText(0, f.Find<ui::GridColumn>("Grid_AlcadasDBTableView1ID")), "10");
        EXPECT_EQ(vista.CellText(1, f.Find<ui::GridColumn>("Grid_AlcadasDBTableView1VALOR_FINAL")), "1.000,00");
    });
    user.Type("Grid_Alcadas:0:VALOR_INICIAL", "1000,01").Type("Grid_Alcadas:0:VALOR_FINAL", "2000");
    user.Do("sees what it typed in the new row", [](ui::Form& f) {
        auto& vista = f.Find<ui::GridTableView>("Grid_AlcadasDBTableView1");
        // Typing alone does not post the band. It is still in Insert when B_Grava is clicked, so
        // that save has to post it too.
        EXPECT_EQ(F_ParametrosVendaDetalhe->Qr_Alcada_Limite_Credito->State(), db::DataSetState::Insert);
        EXPECT_EQ(vista.CellText(0, f.Find<ui::GridColumn>("Grid_AlcadasDBTableView1VALOR_INICIAL")), "1.000,01");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase(kFaixasGravadas), "1:0-1000 10:1000.01-2000");
}

// A band's value of a thousand or more shows grouped ("50.000,00"); its cell's editor opens on the
// number alone, and left with Tab as it opened the band is stored unchanged; typed as the grid
// shows it, the value is taken.
TEST_F(AnaliseCredito, ABandsGroupedValueIsStoredUnchangedWhenLeftAndTakenAsShown)
{
    // Band 902 is put straight into the table before the form is played. It starts above band 1
    // and so appears as grid row 1.
    lib.host.Exec(
        "INSERT INTO \"VORDA_VEN.ALCADA_LIMITE_CREDITO\" (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, "
        "VALOR_FINAL) VALUES (902, 10000.01, 50000)");
    NaFolha();
    user.Do("opens band 902's values and leaves them with Tab", [](ui::Form& f) {
        auto& vista = f.Find<ui::GridTableView>("Grid_AlcadasDBTableView1");
        auto& grade = f.Find<ui::Control>("Grid_Alcadas");
        const std::pair<const char*, const char*> colunas[] = {{"VALOR_INICIAL", "10.000,01"},
                                                               {"VALOR_FINAL", "50.000,00"}};
        for (const auto& [campo, mostrado] : colunas) {
            auto& coluna = f.Find<ui::GridColumn>(std::string("Grid_AlcadasDBTableView1") + campo);
            EXPECT_EQ(vista.CellText(1, coluna), mostrado);
            const std::string aberto = vista.CellEditText(1, coluna);
            // The dot is the thousands separator here, so none may appear in the text the editor
            // opens with.
            EXPECT_EQ(aberto.find('.'), std::string::npos) << aberto;
            // The cell gets back exactly the text it opened with and is then left with Tab, the
            // path on which a grouped value could be misread: "50.000,00" has to remain 50000.
            ui::input::EditCell(grade, 1, campo, aberto);
            ui::input::Key(grade, ui::VK_TAB);
        }
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase(kFaixasGravadas), "1:0-1000 902:10000.01-50000");

    Prepara({});
    NaFolha();
    // Here the grouping is typed by hand. The stored 60000 shows that the dot was read as a
    // separator and not as a decimal point.
    user.Type("Grid_Alcadas:1:VALOR_FINAL", "60.000,00").Key("Grid_Alcadas", ui::VK_TAB);
    user.Do("sees the band's new end as it typed it", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::GridTableView>("Grid_AlcadasDBTableView1")
                      .CellText(1, f.Find<ui::GridColumn>("Grid_AlcadasDBTableView1VALOR_FINAL")),
                  "60.000,00");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase(kFaixasGravadas), "1:0-1000 902:10000.01-60000");
}

// "Modi&fica" (and its Enter on the bands) opens the band the user stands on for editing: what is
// typed then changes that band and is written when posted.
TEST_F(AnaliseCredito, ModificaOpensTheBandTheUserStandsOn)
{
    lib.host.Exec(
        "INSERT INTO \"VORDA_VEN.ALCADA_LIMITE_CREDITO\" (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, "
        "VALOR_FINAL) VALUES (2, 2000, 3000)");
    // Builds the step that types a new end and posts it. The returned lambda copies the number,
    // since the parameter is gone by the time the step runs. The state check proves that the menu
    // item or key opened the band, because the step never calls Edit itself.
    const auto posta = [](double final_) {
        return [final_](ui::Form&) {
            db::DataSet& faixas = *F_ParametrosVendaDetalhe->Qr_Alcada_Limite_Credito;
            EXPECT_EQ(faixas.State(), db::DataSetState::Edit);
            faixas.FieldByName("VALOR_FINAL").SetAsFloat(final_);
            faixas.Post();
        };
    };
    NaFolha();
    // The band is selected first because the command acts on the focused row: row 1 is band 2, and
    // row 0 further down is band 1.
    user.SelectRow("Grid_Alcadas", 1).Click("miModificaAlcada");
    user.Do("changes the second band's end", posta(4000));
    user.SelectRow("Grid_Alcadas", 0).Key("Grid_Alcadas", ui::VK_RETURN);
    // An end of 1500 stays below band 2's start of 2000, so the overlap check has nothing to
    // refuse.
    user.Do("changes the first band's end", posta(1500));
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase(kFaixasGravadas), "1:0-1500 2:2000-4000");
}

// A band's users come from the search (only those not in the band yet) and are written at once;
// a user typed into the cell is checked whatever its case, against the accounts and the band.
TEST_F(AnaliseCredito, ABandsUsersAreCheckedAndWrittenAtOnce)
{
    // GROUP_CONCAT over no rows gives null, which COALESCE turns into "-". The inner ORDER BY
    // lists the users by name.
    const std::string usuarios =
        "SELECT COALESCE(GROUP_CONCAT(USUARIO || ':' || OPERACAO || ':' || ID_ALCADA_LIMITE_CREDITO, ' '), '-') FROM "
        "(SELECT * FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO\" ORDER BY USUARIO)";
    NaFolha();
    user.SelectRow("Grid_Alcadas", 0);
    // Taking row 0 each time shortens the list: ANALISTA comes first, then TESTE, and the third
    // search is empty.
    for (const char* esperado : {"ANALISTA", "TESTE"}) {
        user.Click("miAdicionaUsuarioAlcada");
        user.Do(
            std::string("is offered ") + esperado + " first",
            [esperado](ui::Form&) { EXPECT_EQ(Oferecidos().front(), esperado); }, "F_PesquisaGlobalXE");
        user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    }
    user.Click("miAdicionaUsuarioAlcada");
    user.Do(
        "is offered nobody more", [](ui::Form&) { EXPECT_TRUE(Oferecidos().empty()); }, "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    // A search cancelled after the last user must leave no half-inserted row in the user dataset.
    user.Do("sees nothing left pending", [](ui::Form&) {
        EXPECT_EQ(F_ParametrosVendaDetalhe->Qr_Alcada_Limite_Credito_Usuario->State(), db::DataSetState::Browse);
    });
    user.CloseForm();
    Altera();
    user.Verify();
    // Users taken from the search get operation A and the number of the band that was focused,
    // here 1.
    EXPECT_EQ(NaBase(usuarios), "ANALISTA:A:1 TESTE:A:1") << "written at once, kept though the row was not saved";

    Prepara({});
    NaFolha();
    struct Caso {
        const char* digitado;
        const char* mensagem;
    };
    // Both names are typed over TESTE in row 1. "analista" is refused as ANALISTA, so its case is
    // folded before the lookup; "ninguem" matches no account.
    const Caso recusados[] = {
        {"analista", "Usuário ANALISTA já cadastrado para a faixa 0 a 1000!"},
        {"ninguem", "Usuário não cadastrado!"},
    };
    for (const Caso& c : recusados) {
        user.ExpectBox(c.mensagem, ui::mrOk);
        user.EditCell("Grid_UsuarioAutorizadosDBTableView1", 1, "USUARIO", c.digitado);
    }
    // Choosing "Visto" after the two refusals shows that the row can still be edited. It is stored
    // as V, again without B_Grava.
    user.ChooseCell("Grid_UsuarioAutorizadosDBTableView1", 1, "OPERACAO", "Visto");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase(usuarios), "ANALISTA:A:1 TESTE:V:1") << "the refused names left the user as it was";
}

// A band with users stays; removing them first lets it go, and without a band no user is added.
TEST_F(AnaliseCredito, ABandWithUsersCannotBeRemovedAndNoBandTakesNoUser)
{
    // The user is stored before the form is played, so the band already has one when it is first
    // removed.
    lib.host.Exec(
        "INSERT INTO \"VORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO\" (ID_ALCADA_LIMITE_CREDITO_USUAR, "
        "ID_ALCADA_LIMITE_CREDITO, USUARIO, OPERACAO) VALUES (1, 1, 'ANALISTA', 'A')");
    NaFolha();
    user.SelectRow("Grid_Alcadas", 0);
    // With a user present the removal stops at this message, and the question about deleting is
    // not asked.
    user.ExpectBox("Existe Usuários Autorizados Cadastrado para essa faixa.", ui::mrOk);
    user.Click("miExcluiAlcada");
    user.ExpectBox("Deseja excluir registro?", ui::mrYes);
    user.SelectRow("Grid_UsuarioAutorizadosDBTableView1", 0).Click("miExcluiUsuarioAlcada");
    // The same question is answered No here and Yes further down. The count read between the two
    // shows that No keeps the band.
    user.ExpectBox("Deseja excluir registro?", ui::mrNo);
    user.Click("miExcluiAlcada");
    user.Do("still sees the band",
            [this](ui::Form&) { EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO\""), "1"); });
    user.ExpectBox("Deseja excluir registro?", ui::mrYes);
    user.Click("miExcluiAlcada");
    // The only band is gone by now, so adding a user has no band to belong to and must end in this
    // message instead of the search.
    user.ExpectBox("Atenção! Não existe faixa de Alçada Cadastrado.", ui::mrOk);
    user.Click("miAdicionaUsuarioAlcada");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(
        NaBase("SELECT (SELECT COUNT(*) FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO\") || '/' || (SELECT COUNT(*) FROM "
               "\"VORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO\")"),
        "0/0");
}

// A band posted while the company row is edited saves the row first: a row its rules refuse
// keeps the band out of the database.
TEST_F(AnaliseCredito, ABandPostedUnderARefusedRowIsNotWritten)
{
    // The control is on but its start date is null, a combination the row's own rules refuse when
    // it is saved.
    Prepara("ATIVAR_CONTROLE_DT_FATURAMENTO = 1, DATA_INICIO_CONTROLE_FAT = NULL");
    NaFolha();
    user.ExpectBoxContaining("Validar Notas A Partir de", ui::mrOk);
    user.Do("adds a band that overlaps nothing", [](ui::Form&) {
        db::DataSet& faixas = *F_ParametrosVendaDetalhe->Qr_Alcada_Limite_Credito;
        faixas.Insert();
        faixas.FieldByName("VALOR_INICIAL").SetAsFloat(5000);
        faixas.FieldByName("VALOR_FINAL").SetAsFloat(9000);
        // The range 5000 to 9000 is clear of band 1, so the abort comes from the company row,
        // which is saved first. Cancel then discards the pending band so that the form can close.
        EXPECT_THROW(faixas.Post(), app::EAbort);
        faixas.Cancel();
    });
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO\""), "1");
}

// The copy is done by a database routine. The host records the call, and the test checks the
// routine's name and arguments, not copied rows.
TEST_F(AnaliseCredito, TheRulesAreCopiedToTheGroupThroughTheHost)
{
    NaFolha();
    user.ExpectBox("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?", ui::mrYes);
    user.ExpectBox("Copia realizada com sucesso", ui::mrOk);
    user.Click("SpB_CopiarRegrasAnaliseCredito");
    user.CloseForm();
    Altera();
    user.Verify();
    // The third argument is 2, the value seeded in APROVAR_DESBLOQUEIO_INATIVOS, the one column of
    // the seeded row that is not 1.
    EXPECT_EQ(NaBase("SELECT ROTINA || '(' || ARGUMENTOS || ')' FROM \"VORDA.HOST_CHAMADA\""),
              "VORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(1;1;2;1)");
}

}  // namespace
