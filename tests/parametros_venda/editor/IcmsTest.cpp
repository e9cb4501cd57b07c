// The "ICMS" page: the guide's look-up fields, the ICMS-ST advance's account rules and its
// receivable switches, as a user works them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Account 51 (number 31001) has one cost object, 52 two, 53 is inactive, 54 not seen by finance.
constexpr const char* kDadosIcms = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
INSERT INTO "VORDA.CONFIG_VORDA" (PLANO_CONTAS_UNIFICADO, UTILIZA_ICMS_ST_ANTECIPADO) VALUES (1, 1);
INSERT INTO "VORDA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES
  (51, 31001, 'ICMS-ST', 1, 1, 1, 1), (52, 31002, 'ICMS-ST rateado', 1, 1, 1, 1), (53, 31003, 'Encerrada', 1, 0, 1, 1),
  (54, 31004, 'Contábil', 1, 1, 0, 1);
INSERT INTO "VORDA_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (41, 'Comercial', 1), (42, 'Logística', 1);
INSERT INTO "VORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO" (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (51, 41), (52, 41), (52, 42);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA) VALUES (41, 'Ativa', 1), (42, 'Inativa', 0);
INSERT INTO "VORDA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (41, 'Fornecedor Ativo', 41, 'A'), (42, 'Fornecedor Parado', 42, 'A');
)";

// The seed rows are in place before the constructor's body calls Prepara. A test that changes the
// installation's settings or adds rows afterwards calls Prepara again before it goes on.
class Icms : public test::EditorTeste {
protected:
    Icms() : EditorTeste(kDadosIcms) { Prepara({}); }
    // Moves the focus to a check box of the same page, so that the edit just typed in is left and
    // its exit rules run. The box is only focused, not ticked. EAbort is caught here so that a
    // refused code does not end the script.
    void Sai()
    {
        user.Do("leaves the edit", [](ui::Form& f) {
            try {
                f.Find<ui::Control>("DBCheckBox67").SetFocus();
            } catch (const app::EAbort&) {
                // a refused code keeps the user in the edit
            }
        });
    }
};

TEST_F(Icms, TheStAccountIsCheckedAndDictatesItsCostObjectUnderAUnifiedChart)
{
    struct Caso {
        const char* conta;
        const char* mensagem;
        const char* objeto;  // OBJETO_CUSTO_ICMSST_ANT afterwards
        bool objetoLivre;    // the cost object edit enabled
    };
    // Account 31001 has a single cost object, so 41 is filled in and the edit is locked; 31002 has
    // two, so the field stays empty and open to choice. 31003 is inactive and 31004 is active but
    // hidden from finance: each gets its own message. 99999 has no row and gets the inactive
    // account's message, yet its cost object edit stays disabled.
    const Caso casos[] = {
        {"31001", nullptr, "41", false},
        {"31002", nullptr, "", true},
        {"31003", "Conta Desativada!!", "", true},
        {"31004", "Conta não permitida para Financeiro!!", "", true},
        {"99999", "Conta Desativada!!", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conta);
        user.SelectTab("PageControl1", "TabSheet8");
        // The expected box is announced before the typing and leaving that bring it up.
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        user.Type("DBEdit85", c.conta);
        Sai();
        // Capturing c by reference holds because Altera() and Verify() are called in this same
        // round of the loop, while the case still exists.
        user.Do("sees the account's rules applied, then empties it", [&c](ui::Form& f) {
            db::DataSet& linha = *F_ParametrosVenda->MainTable;
            EXPECT_EQ(linha.FieldByName("OBJETO_CUSTO_ICMSST_ANT").AsString(), c.objeto);
            EXPECT_EQ(f.Find<ui::Control>("DBEdit86").Enabled(), c.objetoLivre);
            auto& conta = f.Find<ui::DBEdit>("DBEdit85");
            // After a refused code the focus is still in the account edit, while after an accepted
            // one Sai has moved it to the check box. The test covers both, so the emptying starts
            // from the same place.
            if (!conta.Focused()) conta.SetFocus();
            conta.SetText("");
        });
        Sai();
        user.Do("sees the cost object and descriptions cleared", [](ui::Form&) {
            db::DataSet& linha = *F_ParametrosVenda->MainTable;
            // Emptying the account takes the dictated cost object with it, and both descriptions,
            // whatever the case left there.
            for (const char* coluna : {"OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT", "NOME_CONTA_ICMS_ANT"})
                EXPECT_TRUE(linha.FieldByName(coluna).IsNull()) << coluna;
        });
        // The round ends by closing the form without "&Grava", so nothing typed here is carried
        // into the next account.
        user.CloseForm();
        Altera();
        user.Verify();
        Prepara({});
    }
}

// Without a unified chart every control of the page, typed, looked up or ticked, reaches its
// column through "&Grava" and comes back through "&Altera" with its description.
TEST_F(Icms, ThePageRoundTripsThroughGravaAndAltera)
{
    // With the unified chart switched off, the account no longer dictates the cost object, so
    // DBEdit85 and DBEdit86 can be filled separately. The commitment and the title species added
    // here are the ones the table below types as 61 and GIA.
    lib.host.Exec(R"(UPDATE "VORDA.CONFIG_VORDA" SET PLANO_CONTAS_UNIFICADO = 0;
INSERT INTO "VORDA_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES (61, 'ICMS a recolher', 1, 1, 52);
INSERT INTO "VORDA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (71, 'GIA', 'Guia de ICMS');)");
    Prepara({});
    // What is typed and what is saved are kept apart, because some edits take a code the user
    // knows and store another key.
    struct Caso {
        const char* controle;
        const char* digitado;  // nullptr: a switch ticked
        const char* coluna;
        const char* gravado;
    };
    // Account number 31001 is saved as its key 51, and species GIA as its sequence 71; the other
    // typed values are saved as they are. The order counts at the end: the advance on the
    // receivable is ticked before the separate title, and that before its days, since without the
    // advance the title's switch is disabled and the days are hidden.
    const Caso casos[] = {
        {"DBEdit12", "41", "FORNECEDOR_ICMS", "41"},
        {"DBEdit14", "61", "EMPENHO_ICMS", "61"},
        {"DBEdit15", "42", "OBJETO_CUSTO_ICMS", "42"},
        {"DBEdit17", "GIA", "ESPECIE_TITULO_ICMS", "71"},
        {"DBEdit85", "31001", "CONTA_CONTABIL_ICMSST_ANT", "51"},
        {"DBEdit86", "41", "OBJETO_CUSTO_ICMSST_ANT", "41"},
        {"DBEdit87", "GIA", "ESPECIE_TITULO_ICMSST_ANT", "71"},
        {"DBEdit88", "1", "EMPRESA_LOCAL_ICMSST_ANT", "1"},
        {"DBCheckBox67", nullptr, "EXIBIR_ICMS_ANTECIPADO_DANFE", "1"},
        {"DBcheckIncluiICMSAntecipado", nullptr, "INCLUI_ICMS_ANTECIPADO_RECEBER", "1"},
        {"DBCheckBox68", nullptr, "GERAR_TITULO_RECEBER_SEPARADO", "1"},
        {"DBEdit98", "10", "DIA_VENCIMENTO_TITULO", "10"},
    };
    user.SelectTab("PageControl1", "TabSheet8");
    for (const Caso& c : casos) test::DigitaOuMarca(user, c.controle, c.digitado);
    // The last edit typed, DBEdit98, is left before the save.
    Sai();
    GravaEConfere(casos);

    // The second visit types nothing, so what it shows comes from the saved row.
    Prepara({});
    user.SelectTab("PageControl1", "TabSheet8");
    user.Do("sees each code with its description", [](ui::Form&) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        // The guide was given cost object 42 and the ST group 41, so their descriptions differ and
        // a mix-up between the two fields would show. The species is the same for both.
        const std::pair<const char*, const char*> descricoes[] = {
            {"RAZAO_SOCIAL_FORNECEDOR_ICMS", "Fornecedor Ativo"},
            {"DESCRICAO_EMPENHO_ICMS", "ICMS a recolher"},
            {"DESCRICAO_OBJETO_ICMS", "Logística"},
            {"DESCRICAO_ESPECIE_ICMS", "Guia de ICMS"},
            {"NOME_CONTA_ICMS_ANT", "ICMS-ST"},
            {"NOME_OBJETO_CST_ANT", "Comercial"},
            {"DESCRICAO_ESPECIE_ANT", "Guia de ICMS"},
        };
        for (const auto& [coluna, texto] : descricoes) EXPECT_EQ(linha.FieldByName(coluna).AsString(), texto) << coluna;
    });
    user.Do("sees the separate title's days", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::DBCheckBox>("DBCheckBox68").Checked());
        EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit98").Text(), "10");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// The description-only members find a code's description and drop it for an unknown code, without
// a word: the code stays for the save rules to judge.
TEST_F(Icms, TheDescriptionMembersFollowTheCodeWithoutAMessage)
{
    // The same switch and rows as in the round trip: a chart that is not unified, one commitment
    // and one species, so that each edit below has a known code to find.
    lib.host.Exec(R"(UPDATE "VORDA.CONFIG_VORDA" SET PLANO_CONTAS_UNIFICADO = 0;
INSERT INTO "VORDA_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES (61, 'ICMS a recolher', 1, 1, 52);
INSERT INTO "VORDA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (71, 'GIA', 'Guia de ICMS');)");
    Prepara({});
    struct Caso {
        const char* edicao;
        const char* conhecido;
        const char* desconhecido;
        const char* coluna;
        const char* descricao;
        const char* texto;  // the known code's description
    };
    // For the two species edits the column checked is the one holding the typed code, GIA or ZZZ,
    // and not the one that stores the sequence.
    const Caso casos[] = {
        {"DBEdit14", "61", "999", "EMPENHO_ICMS", "DESCRICAO_EMPENHO_ICMS", "ICMS a recolher"},
        {"DBEdit15", "41", "999", "OBJETO_CUSTO_ICMS", "DESCRICAO_OBJETO_ICMS", "Comercial"},
        {"DBEdit17", "GIA", "ZZZ", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_ICMS", "Guia de ICMS"},
        {"DBEdit87", "GIA", "ZZZ", "CODIGO_ESPECIE_ANT", "DESCRICAO_ESPECIE_ANT", "Guia de ICMS"},
    };
    user.SelectTab("PageControl1", "TabSheet8");
    for (const Caso& c : casos) {
        // The known code goes first, so the unknown one finds a description in place and has to
        // remove it; in the other order an empty description would prove nothing.
        for (const char* codigo : {c.conhecido, c.desconhecido}) {
            // The edit still holds the previous code, which the new one must replace: after 61 the
            // check expects "999", not "61999".
            Seleciona(c.edicao);
            user.Type(c.edicao, codigo);
            Sai();
            // The script runs at Altera(), after this loop has ended. The pointer codigo is
            // therefore copied into the step, while c refers to an element of casos, which lives
            // until the end of the test.
            user.Do(std::string("sees ") + c.edicao + " keep " + codigo, [&c, codigo](ui::Form&) {
                db::DataSet& linha = *F_ParametrosVenda->MainTable;
                EXPECT_EQ(linha.FieldByName(c.coluna).AsString(), codigo);
                // This compares pointers, not text. It works because codigo is copied from one of
                // the two members of c, so it equals c.conhecido exactly when the known code was
                // typed.
                EXPECT_EQ(linha.FieldByName(c.descricao).AsString(), codigo == c.conhecido ? c.texto : "");
            });
        }
    }
    user.CloseForm();
    Altera();
    user.Verify();
}

// The ST's local company is one the user may work with: its search (the button or F3) offers only
// those and writes the chosen code, and the company's name follows the code typed, an unknown code
// without a word. (Saving it alone is refused: the ST group is saved whole, as the round trip does.)
TEST_F(Icms, TheLocalCompanyIsChosenAmongTheUsersCompaniesAndShowsItsName)
{
    // Binds the session's user to companies 1 and 3; these rows decide what the search may offer.
    lib.host.Exec("INSERT INTO \"VORDA.HOST_ACCOUNT_EMPRESA\" (USER_ID, CODIGO_EMPRESA) VALUES (" +
                  std::to_string(lib.Sessao().userId) + ", 1), (" + std::to_string(lib.Sessao().userId) + ", 3)");
    lib.Sessao().allCompanies = false;  // as the logon of an account bound to companies 1 and 3 finds
    // Builds a check of code and name together, to be used after each way of changing the company.
    // Both pointers are captured by value, since the step outlives the call that made it.
    const auto mostra = [](const char* codigo, const char* nome) {
        return [codigo, nome](ui::Form& f) {
            EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit88").Text(), codigo);
            EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("EMPRESA_ICMS_ANT").AsString(), nome);
        };
    };
    user.SelectTab("PageControl1", "TabSheet8").Click("b_empresaLocal");
    // The last argument names the window the step is for: here the search that the button opened,
    // not the editor.
    user.Do(
        "is offered the companies it may work with",
        [](ui::Form&) {
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"1", "3"}));
        },
        "F_PesquisaGlobalXE");
    // Rows count from zero, so row 1 is the second one offered, company 3.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 1).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the chosen company", mostra("3", "Empresa Três"));
    // 999 comes after company 3 was chosen, so its empty name shows that the old one was dropped
    // while the code stayed. Typing 1 then brings a name back.
    for (const auto& [codigo, nome] : {std::pair{"999", ""}, std::pair{"1", "Empresa Um"}}) {
        Seleciona("DBEdit88");
        user.Type("DBEdit88", codigo);
        Sai();
        user.Do(std::string("sees the name of ") + codigo, mostra(codigo, nome));
    }
    // F3 opens the same search as the button; cancelling it must leave both the code and the name
    // as they were.
    user.Key("DBEdit88", ui::VK_F3);
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    user.Do("still sees company 1", mostra("1", "Empresa Um"));
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Icms, TheGuideSupplierMustBeActiveAndTheStGroupFollowsTheInstallation)
{
    user.SelectTab("PageControl1", "TabSheet8");
    user.Do("sees the ST group", [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::Control>("GroupBox20").Visible()); });
    // Supplier 42 is itself marked 'A', but its entity 42 has ATIVA = 0, so this warning depends
    // on the entity and not on the supplier's own state.
    user.ExpectBox(
        "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        ui::mrOk);
    user.Type("DBEdit12", "42");
    Sai();
    // No supplier 77 exists, which brings a different message from that of the inactive entity.
    user.ExpectBox("Fornecedor inexistente ou inativo!", ui::mrOk);
    user.Do("types an unknown supplier", [](ui::Form& f) {
        auto& fornecedor = f.Find<ui::DBEdit>("DBEdit12");
        if (!fornecedor.Focused()) fornecedor.SetFocus();
        fornecedor.SetText("77");
    });
    Sai();
    // Unlike the codes that only look up a description, an unknown supplier does not stay in the
    // field: the column is null afterwards.
    user.Do("sees the unknown supplier cleared",
            [](ui::Form&) { EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("FORNECEDOR_ICMS").IsNull()); });
    user.CloseForm();
    Altera();
    user.Verify();

    // The group's visibility follows this switch, which the seed data set to 1. The form is
    // prepared and opened again so that it meets the new value.
    lib.host.Exec("UPDATE \"VORDA.CONFIG_VORDA\" SET UTILIZA_ICMS_ST_ANTECIPADO = 0");
    Prepara({});
    user.Do("sees no ST group", [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::Control>("GroupBox20").Visible()); });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Icms, UntickingTheAdvanceOnTheReceivableDropsTheSeparateTitleAndItsDays)
{
    // The text gives the column values the parameters start with, so the test begins with the
    // advance, the separate title and day 10 already set.
    Prepara("INCLUI_ICMS_ANTECIPADO_RECEBER = 1, GERAR_TITULO_RECEBER_SEPARADO = 1, DIA_VENCIMENTO_TITULO = 10");
    user.SelectTab("PageControl1", "TabSheet8");
    user.Do("sees the separate title with its days", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::DBCheckBox>("DBCheckBox68").Enabled());
        EXPECT_TRUE(f.Find<ui::DBEdit>("DBEdit98").Visible());
    });
    // Only this one switch is touched; the changes to the title and its days must follow from it.
    user.Check("DBcheckIncluiICMSAntecipado", false);
    user.Do("sees it dropped", [](ui::Form& f) {
        auto& separado = f.Find<ui::DBCheckBox>("DBCheckBox68");
        EXPECT_FALSE(separado.Enabled());
        EXPECT_FALSE(separado.Checked());
        EXPECT_FALSE(f.Find<ui::DBEdit>("DBEdit98").Visible());
        EXPECT_FALSE(f.Find<ui::Label>("Label106").Visible());
        // Hiding the edit is not enough: the column has to be emptied too, or the 10 no longer
        // visible would still be in the record.
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("DIA_VENCIMENTO_TITULO").IsNull());
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace

namespace {

// The ST suppliers per state are kept by their dialog, reached from the ICMS page.
TEST_F(Icms, TheSuppliersPerStateDialogOpensFromTheStGroup)
{
    user.SelectTab("PageControl1", "TabSheet8").Click("b_configurarUF");
    // The step is addressed to the dialog by name, so f is the dialog and not the editor beneath
    // it.
    user.Do(
        "sees the suppliers per state",
        [](ui::Form& f) { EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalheFornecedorUF"); },
        "F_ParametrosVendaDetalheFornecedorUF");
    // The dialog is left first, because the editor can only be closed once it is back in front.
    user.Click("B_Sair");
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
