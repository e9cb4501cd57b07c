// The accounting rules of a company row's save with a unified chart of accounts, on the list form
// and its editor in this process over a host database: the editor's account queries decide.
#include <gtest/gtest.h>

#include <string>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedUser.h"
#include "support/TestHost.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Each check gets a row that passes and one that fails. Account 41 allows one cost object, 41;
// accounts 42 and 43 allow both 41 and 42; object 43 is allowed by none. EMPENHO 43 and entry
// category 42 are inactive.
constexpr const char* kContas = R"(
INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa Um');
INSERT INTO "VORDA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES
  (41, 21001, 'ICMS a recolher', 1, 1, 1, 1), (42, 21002, 'ICMS rateado', 1, 1, 1, 1), (43, 21003, 'ICMS-ST', 1, 1, 1, 1);
INSERT INTO "VORDA_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (41, 'Comercial', 1), (42, 'Logística', 1), (43, 'Outro', 1);
INSERT INTO "VORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO" (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (41, 41), (42, 41), (42, 42), (43, 41), (43, 42);
INSERT INTO "VORDA_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES
  (41, 'ICMS', 1, 1, 41), (42, 'ICMS rateado', 1, 1, 42), (43, 'Encerrado', 0, 1, 41);
INSERT INTO "VORDA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (41, 'Frete', 1), (42, 'Desativada', 0);
INSERT INTO "VORDA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (41, 'DUP', 'Duplicata');
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
)";

// Calls the editor's save directly, without going through its buttons; the scripted user is there
// to answer the message boxes that a refusal shows.
class GravacaoContas : public ::testing::Test {
protected:
    GravacaoContas() : escopo(usuario)
    {
        host.Exec(kContas);
        frame_parametros::Application().CreateForm(frame_parametros::Global_Library);
        // The library's connection is pointed at the host database before the list form is created
        // and shown, so the form's queries find the seeded rows.
        frame_parametros::Global_Library->DBXConnection->AttachHandle(host.db());
        frame_parametros::Application().CreateForm(F_ParametrosVenda);
        F_ParametrosVenda->Show();
        editor = ui::Create<TF_ParametrosVendaDetalhe>(F_ParametrosVenda, &F_ParametrosVendaDetalhe);
        editor->MainTable = F_ParametrosVenda->MainTable;
        // Set by hand, since the rules tested here are those of a unified chart of accounts.
        editor->plano_contas_unificado = 1;
        F_ParametrosVenda->Q_ObservacaoBloqueioDevolucao->Open();
    }
    // Owned forms first: the editor, then the list form that owns it, and last the library whose
    // connection they use.
    ~GravacaoContas() override
    {
        ui::Free(editor);
        frame_parametros::Application().FreeInOrder(F_ParametrosVenda, frame_parametros::Global_Library);
    }
    db::Query& Linha() { return *F_ParametrosVenda->MainTable; }
    // Sets several columns of the current row. Edit is called only from Browse, so a call made
    // while the row is being edited adds to the same pending change.
    void Muda(std::initializer_list<std::pair<const char*, double>> valores)
    {
        if (Linha().State() == db::DataSetState::Browse) Linha().Edit();
        for (const auto& [coluna, valor] : valores) Linha().FieldByName(coluna).SetAsFloat(valor);
    }
    // Whether the save was refused (its message is the scripted user's to check).
    bool Recusada()
    {
        // Only EAbort counts as a refusal. Any other exception passes through and fails the test
        // instead of being taken for a rule that worked.
        try {
            editor->Grava();
        } catch (const app::EAbort&) {
            return true;
        }
        return false;
    }
    // Reads what is stored for company 1, not what is pending in the list; a NULL column comes
    // back as an empty text.
    std::string Coluna(const std::string& coluna) const
    {
        return host.Text("SELECT " + coluna + " FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1");
    }

    // Declared first and so destroyed last, after the user and its scope.
    test::TestHost host;
    ui::ScriptedUser usuario;
    ui::ScopedUser escopo;
    TF_ParametrosVendaDetalhe* editor = nullptr;
};

// EMPENHO 41 leads to account 41, whose apportionment has the single object 41. The test never
// sets a cost object, so the stored 41 must come from the save.
TEST_F(GravacaoContas, TheIcmsAccountImposesItsOnlyCostObject)
{
    Muda({{"EMPENHO_ICMS", 41}});
    EXPECT_FALSE(Recusada());
    EXPECT_EQ(Coluna("OBJETO_CUSTO_ICMS"), "41");
}

TEST_F(GravacaoContas, TheAccountChecksRefuseInTheirOrder)
{
    struct Caso {
        std::initializer_list<std::pair<const char*, double>> valores;
        const char* mensagem;
    };
    // Object 43 is not among the 41 and 42 of EMPENHO 42's account, and EMPENHO 43 is inactive.
    // The last two cases carry a valid ICMS pair so that the save gets as far as the freight
    // checks, and the last also has the active category 41 so that only the freight account is
    // left to fail.
    const Caso casos[] = {
        {{{"EMPENHO_ICMS", 42}, {"OBJETO_CUSTO_ICMS", 43}},
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {{{"EMPENHO_ICMS", 43}},
         "Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
         "Plano de "
         "Contas! "},
        {{{"EMPENHO_ICMS", 41}, {"CATEGORIA_FRETE_VENDA", 42}}, "Categoria de Entrada de venda não está ativa! "},
        {{{"EMPENHO_ICMS", 41}, {"CATEGORIA_FRETE_VENDA", 41}, {"EMPENHO_FRETE", 43}},
         "Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
         "Plano "
         "de Contas! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        usuario.ExpectBox(c.mensagem, ui::mrOk);
        Muda(c.valores);
        EXPECT_TRUE(Recusada());
        usuario.Verify();
        // A refusal keeps the row in edit with the user's values, while the database still has no
        // ICMS account.
        EXPECT_EQ(Linha().State(), db::DataSetState::Edit);
        EXPECT_EQ(Coluna("EMPENHO_ICMS"), "");
        // Cancel drops the edit and CancelUpdates any change still held in the dataset, so that
        // values of one case do not carry over into the next.
        Linha().Cancel();
        Linha().CancelUpdates();
    }
}

// The ICMS-ST advance account's cost object: required when the account has cost centres, and one
// the account's apportionment allows.
TEST_F(GravacaoContas, TheIcmsStAccountNeedsAnAllowedCostObject)
{
    db::Query& conta = *editor->Q_ContaContabilAnt;
    // The query is searched by the account's number, 21003, whereas the row's
    // CONTA_CONTABIL_ICMSST_ANT below stores its code, 43.
    conta.ParamByName("conta").SetAsFloat(21003);
    conta.ParamByName("codigo_empresa").SetAsFloat(1);
    conta.Open();
    ASSERT_EQ(conta.FieldByName("possui_objeto_custo").AsInteger(), 2);
    ASSERT_TRUE(conta.FieldByName("codigo_objeto_custo").IsNull()) << "two objects: the user chooses";
    struct Caso {
        double objeto;  // 0: none
        // Null when the save must be accepted.
        const char* mensagem;
    };
    // The accepted case comes last because it writes the row. Object 43 is refused and 42 accepted
    // because account 43's apportionment lists 41 and 42.
    for (const Caso& c :
         {Caso{0,
               "É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de "
               "ICMS-ST Antecipado! "},
          Caso{43,
               "Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não "
               "permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
          Caso{42, nullptr}}) {
        SCOPED_TRACE(c.objeto);
        // The valid ICMS account gets the save past the earlier checks. The call also puts the row
        // in edit, which the direct assignments below rely on.
        Muda({{"EMPENHO_ICMS", 41},
              {"EMPRESA_LOCAL_ICMSST_ANT", 1},
              {"CONTA_CONTABIL_ICMSST_ANT", 43},
              {"ESPECIE_TITULO_ICMSST_ANT", 41}});
        Linha().FieldByName("CONTA").SetAsFloat(21003);
        Linha().FieldByName("CODIGO_ESPECIE_ANT").SetAsString("DUP");
        // Clear stores NULL, the absence of a cost object, where a 0 would be a value of its own.
        if (c.objeto)
            Linha().FieldByName("OBJETO_CUSTO_ICMSST_ANT").SetAsFloat(c.objeto);
        else
            Linha().FieldByName("OBJETO_CUSTO_ICMSST_ANT").Clear();
        if (c.mensagem) usuario.ExpectBox(c.mensagem, ui::mrOk);
        EXPECT_EQ(Recusada(), c.mensagem != nullptr);
        usuario.Verify();
        if (c.mensagem) {
            Linha().Cancel();
            Linha().CancelUpdates();
        }
    }
    // The value from the one accepted save; neither refused case may have written anything.
    EXPECT_EQ(Coluna("OBJETO_CUSTO_ICMSST_ANT"), "42");
}

}  // namespace
