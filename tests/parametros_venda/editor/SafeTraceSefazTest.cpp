// The Safe Trace, Quorix and SEFAZ sheets of the "Integração" page as a user works them: the
// service's access follows its switch and its password is masked, the customers taking part and
// the entities never consulted are flags written at once, whatever becomes of the row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Checks the integration sheets for three things: access fields that obey a switch, customer and
// entity flags that are written outside the row's own save, and the same flags left alone for a
// user without the update right. Two fixtures share these rows and differ in the right given to
// EditorTeste. Steps are given to user before Altera() and Verify(), and the flags are read from
// the database afterwards. The seed has one customer of three taking part, two active entities and
// one inactive, and two automatic texts of different processes.
constexpr const char* kDadosSafeTraceSefaz = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, INTEGRA_SAFE_TRACE, USUARIO_SAFE_TRACE, SENHA_SAFE_TRACE, HOST_SAFE_TRACE) VALUES (1, 1, 1, 1, 'rastro', 'n4o-mostrar', 'safetrace.example');
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ATIVO_SAFE_TRACE) VALUES (101, 'Açougue Central', '11.111.111/0001-11', 1), (102, 'Boi Gordo', '22.222.222/0001-22', 0), (103, 'Casa de Carnes', '33.333.333/0001-33', 0);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, CIDADE, IGNORAR_CONSULTA_SEFAZ) VALUES
  (1, 501, 'Frigorífico Norte', 1, '44.444.444/0001-44', 'Goiânia', 0), (2, 502, 'Fazenda Sul', 1, NULL, 'Rio Verde', 0), (3, 503, 'Inativa', 0, NULL, NULL, 0);
INSERT INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (71, 'Falha Safe Trace', 7), (72, 'Outro processo', 5);
)";

class SafeTraceSefaz : public test::EditorTeste {
protected:
    SafeTraceSefaz() : EditorTeste(kDadosSafeTraceSefaz) { Prepara({}); }
    void Folha(const char* folha)
    {
        user.SelectTab("PageControl1", "tabRoteirizacao").SelectTab("PageControl8", folha);
    }
    // Lists the keys whose flag is 1, in ascending order and joined by commas, so customers 101
    // and 103 give "101,103". The inner query does the sorting before the keys are joined, and
    // IFNULL turns the NULL that GROUP_CONCAT yields for no rows into an empty text.
    std::string Marcados(const char* tabela, const char* chave, const char* marca) const
    {
        return NaBase(std::string("SELECT IFNULL(GROUP_CONCAT(") + chave + "), '') FROM (SELECT " + chave + " FROM \"" +
                      tabela + "\" WHERE " + marca + " = 1 ORDER BY 1)");
    }
};

TEST_F(SafeTraceSefaz, TheAccessFollowsItsSwitchAndThePasswordsAreMasked)
{
    Folha("TabSheet32");
    user.Do("sees the passwords masked and the customers listed", [](ui::Form& f) {
        for (const char* senha : {"edtSenhaSafeTrace", "edtSenha", "DBEdit34"})
            EXPECT_EQ(f.Find<ui::DBEdit>(senha).PasswordChar(), U'*') << senha;
        // Only customer 101 has the flag at 1 in the seed.
        EXPECT_EQ(f.Find<ui::QueryComponent>("Q_ClientesSafeTrace").RecordCount(), 1);
    });
    user.Check("ckbRealizaIntegracaoSafeTrace", false);
    // The customers' query must be closed, not just empty, while the password stays in the row:
    // switching the service off may not lose the access data.
    user.Do("greys the access, keeps it, lists no customer", [](ui::Form& f) {
        for (const char* c : {"edtHostSafeTrace", "edtUrlSafeTrace", "edtUsuarioSafeTrace", "edtSenhaSafeTrace",
                              "edtDestinatarioSafeTrace", "edtAutoTextoSafeTrace"})
            EXPECT_TRUE(f.Find<ui::DBEdit>(c).ReadOnly()) << c;
        EXPECT_FALSE(f.Find<ui::Control>("btnIncluirClienteSafeTrace").Enabled());
        EXPECT_FALSE(f.Find<ui::QueryComponent>("Q_ClientesSafeTrace").Active());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("SENHA_SAFE_TRACE").AsString(), "n4o-mostrar");
    });
    // The switch goes back on first, because the edits below are read-only while it is off.
    user.Check("ckbRealizaIntegracaoSafeTrace");
    // Text 72 exists but belongs to process 5, while 71 belongs to process 7. The refusal
    // therefore depends on the process, although the message says the text was not found.
    user.ExpectBox("ATENÇÃO! Auto Texto não localizado. Por favor verifique.", ui::mrOk);
    user.Type("edtAutoTextoSafeTrace", "72");
    user.Do("the other process's text is refused", [](ui::Form& f) {
        // The exit check may raise EAbort; it is caught so that the focus can be examined.
        // Selecting the text lets 71 replace 72.
        try {
            f.Find<ui::Control>("edtDestinatarioSafeTrace").SetFocus();
        } catch (const app::EAbort&) {}
        EXPECT_TRUE(f.Find<ui::Control>("edtAutoTextoSafeTrace").Focused());
        f.Find<ui::DBEdit>("edtAutoTextoSafeTrace").SelectAll();
    });
    user.Type("edtAutoTextoSafeTrace", "71").Focus("edtDestinatarioSafeTrace");
    user.Do("the Safe Trace text shows its name",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::DBText>("txtAutoTextoSafeTrace").Caption(), "Falha Safe Trace"); });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(SafeTraceSefaz, ACustomerAddedStaysAddedWhateverBecomesOfTheRow)
{
    Folha("TabSheet32");
    user.Click("btnIncluirClienteSafeTrace");
    user.Do(
        "is offered the customers not taking part",
        [](ui::Form&) {
            // Customer 101 already takes part and is left out of the search.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"102", "103"}));
        },
        "F_PesquisaGlobalXE");
    // Rows count from 0, so row 1 is customer 103. The form's name in front of the control sends
    // the step to the search window.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 1).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees it listed at once",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::QueryComponent>("Q_ClientesSafeTrace").RecordCount(), 2); });
    // Row 0 is customer 101. The answer "No" must leave its flag alone, which the first database
    // check confirms.
    user.SelectRow("cxGridClientesSafeTrace", 0).ExpectBox("Deseja excluir o Cliente selecionado?", ui::mrNo);
    user.Click("btnExcluirClienteSafeTrace");
    // This edit changes the parameters row, so closing has something to ask about. Discarding it
    // must not take the added customer back.
    user.Type("edtDestinatarioSafeTrace", "qualidade@empresa.example");
    user.CloseForm();  // "No" to the save question
    Altera();
    user.Verify();
    EXPECT_EQ(Marcados("VORDA_FIN.CLIENTE", "CODIGO_CLIENTE", "ATIVO_SAFE_TRACE"), "101,103");

    // Nothing is seeded again: 101 and 103 still take part, and removing row 0 with "Yes" leaves
    // 103.
    Prepara({});
    Folha("TabSheet32");
    user.SelectRow("cxGridClientesSafeTrace", 0).ExpectBox("Deseja excluir o Cliente selecionado?", ui::mrYes);
    user.Click("btnExcluirClienteSafeTrace");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Marcados("VORDA_FIN.CLIENTE", "CODIGO_CLIENTE", "ATIVO_SAFE_TRACE"), "103");
}

TEST_F(SafeTraceSefaz, AnExemptedEntityLeavesTheAddSearch)
{
    // Prepares once more with the Safe Trace switch at 0, where the seed has 1.
    Prepara("INTEGRA_SAFE_TRACE = 0");
    Folha("TabConsulta");
    user.Check("chkPedidos").Check("chkFatEntrada");
    user.Click("btnAddEntidade");
    user.Do(
        "is offered the active entities not exempted",
        [](ui::Form&) {
            // Entity 503 is inactive and not offered. The expected order follows the names,
            // Fazenda Sul before Frigorífico Norte, and not the codes, so row 1 below is 501.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"502", "501"}));
        },
        "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 1).Click("F_PesquisaGlobalXE.B_OK");
    user.Click("btnAddEntidade");
    // The second search is opened in the same session, before any save, to show that the exemption
    // counts at once.
    user.Do(
        "the exempted one is offered no more",
        [](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"502"})); }, "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    user.Do("sees it in the grid", [](ui::Form& f) {
        auto& lista = f.Find<ui::QueryComponent>("Q_EntidadeConsultaSefaz");
        EXPECT_EQ(lista.RecordCount(), 1);
        EXPECT_EQ(lista.FieldByName("CIDADE").AsString(), "Goiânia");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Marcados("VORDA_VEN.ENTIDADE", "CODIGO_ENTIDADE", "IGNORAR_CONSULTA_SEFAZ"), "501");
    // Orders 1, incoming invoicing 1, and 0 for the register, whose box was not touched and whose
    // column may be NULL.
    EXPECT_EQ(NaBase("SELECT CONSULTAR_SEFAZ_PEDIDO || CONSULTAR_SEFAZ_FAT_ORIGINACAO || "
                     "IFNULL(CONSULTAR_SEFAZ_CADASTRO, 0) FROM "
                     "\"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
              "110");
}

// The same data as SafeTraceSefaz, opened by a user without the update right, which is what the
// second constructor argument asks for.
class SafeTraceSemDireito : public test::EditorTeste {
protected:
    SafeTraceSemDireito() : EditorTeste(kDadosSafeTraceSefaz, true) { Prepara({}); }
};

TEST_F(SafeTraceSemDireito, WithoutTheUpdateRightNoFlagChanges)
{
    user.SelectTab("PageControl1", "tabRoteirizacao");
    // Calls the handlers directly, since a click on a disabled button would prove only that it is
    // disabled. The handlers themselves must refuse.
    user.Do("reaches every flag button, past their disabled state", [](ui::Form& f) {
        for (const char* botao :
             {"btnIncluirClienteSafeTrace", "btnExcluirClienteSafeTrace", "btnAddEntidade", "SpeedButton9"}) {
            auto& b = f.Find<ui::SpeedButton>(botao);
            b.OnClick(&b);
        }
    });
    user.Click("B_Sair");
    Altera();
    user.Verify();
    // The seeded flags of customers 101, 102 and 103, unchanged.
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(ATIVO_SAFE_TRACE) FROM \"VORDA_FIN.CLIENTE\""), "1,0,0");
    EXPECT_EQ(NaBase("SELECT SUM(IGNORAR_CONSULTA_SEFAZ) FROM \"VORDA_VEN.ENTIDADE\""), "0");
}

}  // namespace
