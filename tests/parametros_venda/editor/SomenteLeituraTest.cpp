// A user without the update right opens the editor read-only: nothing that the tabs write at
// once changes the database, whatever control the user reaches (the handlers run even when the
// user gets past a disabled button).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Tries to change, as a user without the update right, the lists that the editor's tabs write
// directly, and compares their contents before and after. Both tests take a text snapshot from the
// database, call button, menu and column handlers or edit the datasets behind the grids, and after
// Altera() and Verify() expect the same snapshot. The rows below give the watched lists something
// to lose, and the switches turned on in the parameters row belong to the same tabs. A new list
// needs a seeded row and a place in one of the two snapshots, or a change to it would go
// unnoticed.
constexpr const char* kDadosSomenteLeitura = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, BO_PERMITE_OUTROS_EXCLUIR) VALUES (1, 1, 1, 1);
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANA');
INSERT INTO "VORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM" (ID_PERMISSAO_REMOV_PEDIDO_ROM, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, 'ANA');
INSERT INTO "VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO" (ID_PERMISSAO_CANCELAR_ROMANEIO, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, 'ANA');
INSERT INTO "VORDA_VEN.PARAMETROS_USUARIO_COBRANCA" (CODIGO_EMPRESA, USUARIO) VALUES (1, 'ANA');
INSERT INTO "VORDA_VEN.PERMISSAO_ANALISE_CREDITO" (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, 'ANA');
INSERT INTO "VORDA_VEN.PARAMETROS_OBS_CERTIFICADO" (ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA, OBSERVACAO_GERAL, OBSERVACAO_CORPO) VALUES (1, 1, 'Geral', 'Corpo');
UPDATE "VORDA_VEN.PARAMETROS" SET BLOQUEIA_FORMA_EXPEDICAO = 1, CANCELAR_AUT_PEDIDOS = 1, ATIVA_HORARIO_PEDIDOS = 1, VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'R';
INSERT INTO "VORDA_VEN.USUARIO_FORMA_EXPEDICAO" (ID_USUARIO_FORMA_EXPEDICAO, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, 'ANA');
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (11, 1101, 'Agente', 1);
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, NOME_FANTASIA, ID_ENTIDADE) VALUES (11, 'Agente', 11);
INSERT INTO "VORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN" (ID_PARAMETROS_EXCECAO_AGT_CAN, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, DIAS_CANCELAMENTO) VALUES (1, 1, 11, 5);
INSERT INTO "VORDA_VEN.USUARIO_EXCECAO_HORARIO" (ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO, HORARIO_INICIAL, HORARIO_FINAL) VALUES (1, 1, 'ANA', 0.25, 0.75);
INSERT INTO "VORDA_FIN.REGIAO_VENDA" (SEQUENCIAL_REGIAO_VENDA, NOME, CODIGO_EMPRESA) VALUES (31, 'Norte', 1);
INSERT INTO "VORDA_VEN.PARAMETROS_DT_ENTREGA_PED" (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS, SEQUENCIAL_REGIAO_VENDA) VALUES
  (1, 1, 2, 0.5, 1, 0.5, 2, NULL), (2, 1, 2, 0.5, 1, 0.5, 2, 31);
INSERT INTO "VORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA" (ID_USUARIO_EXCECAO_DT_ENTREGA, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, 'ANA');
INSERT INTO "VORDA_VEN.PARAMETROS_NFE_CONTINGENCIA" (ID_PARAM_NFE_CONTINGENCIA, CODIGO_EMPRESA, NUMERO_AUTORIZACAO, NUMERO_INICIAL, NUMERO_FINAL, QUANTIDADE) VALUES (1, 1, 'A-1', 1, 10, 10);
INSERT INTO "VORDA_VEN.PARAMETROS_AUTORIZA_XML" (ID_PARAMETROS_AUTORIZA_XML, CODIGO_EMPRESA, ID_ENTIDADE) VALUES (1, 1, 11);
UPDATE "VORDA_VEN.PARAMETROS" SET ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1;
INSERT INTO "VORDA_VEN.ALCADA_LIMITE_CREDITO" (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES (1, 0, 1000);
INSERT INTO "VORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO" (ID_ALCADA_LIMITE_CREDITO_USUAR, ID_ALCADA_LIMITE_CREDITO, USUARIO, OPERACAO) VALUES (1, 1, 'ANA', 'A');
)";

// The order and invoice tabs' lists, each as the count of its rows.
constexpr const char* kListasDosPedidos =
    "SELECT (SELECT COUNT(*) FROM \"VORDA_VEN.USUARIO_FORMA_EXPEDICAO\") || '/' || "
    "(SELECT COUNT(*) || ':' || SUM(DIAS_CANCELAMENTO) FROM \"VORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN\") || '/' || "
    "(SELECT COUNT(*) FROM \"VORDA_VEN.USUARIO_EXCECAO_HORARIO\") || '/' || "
    "(SELECT COUNT(*) || ':' || SUM(ATE_NUMERO_DIAS) FROM \"VORDA_VEN.PARAMETROS_DT_ENTREGA_PED\") || '/' || "
    "(SELECT COUNT(*) FROM \"VORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA\") || '/' || "
    "(SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_NFE_CONTINGENCIA\") || '/' || "
    "(SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_AUTORIZA_XML\")";

// Opens the editor without the update right, through the second constructor argument. Prepara is
// called here, so the tests can take their snapshot first and then write their steps.
class SomenteLeitura : public test::EditorTeste {
protected:
    SomenteLeitura() : EditorTeste(kDadosSomenteLeitura, true) { Prepara({}); }
    // Joins seven lists into one text, split by slashes. Users, remarks and band limits appear by
    // value, so an altered row shows as well as an added or deleted one. GROUP_CONCAT over an
    // emptied table gives NULL, and joining NULL makes the whole result NULL, so a single lost
    // list is enough to break the comparison.
    std::string Listas() const
    {
        return NaBase(
            "SELECT (SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM\") || '/' || "
            "(SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO\") || '/' || "
            "(SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PARAMETROS_USUARIO_COBRANCA\") || '/' || "
            "(SELECT GROUP_CONCAT(OBSERVACAO_GERAL) FROM \"VORDA_VEN.PARAMETROS_OBS_CERTIFICADO\") || '/' || "
            "(SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PERMISSAO_ANALISE_CREDITO\") || '/' || "
            "(SELECT GROUP_CONCAT(VALOR_INICIAL || '-' || VALOR_FINAL) FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO\") || "
            "'/' || "
            "(SELECT GROUP_CONCAT(USUARIO || ':' || OPERACAO) FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO\")");
    }
};

TEST_F(SomenteLeitura, NoImmediateWriteChangesTheDatabase)
{
    const std::string antes = Listas();
    // Fixes the starting point. Without it, missing seed rows could make the comparison at the end
    // pass with nothing to protect. The band shows as 0-1000 and its user as ANA:A, name and
    // operation.
    EXPECT_EQ(antes, "ANA/ANA/ANA/Geral/ANA/0-1000/ANA:A");
    for (const char* botao : {"B_AddUserRemovePedido", "B_ExcluiUserRemovePedido", "B_AddUserCancelRomaneio",
                              "B_ExcluiUserCancelRomaneio", "btn_Add_Usuario", "btn_Del_Usuario", "b_AdicionaObs",
                              "b_ModificaObs", "b_ExcluiObs", "btnAdicionaAnaliseCredito", "btnExcluiAnaliseCredito"}) {
        // One step per button, so a failure names the button that caused it. The name is captured
        // by value because the step runs after the loop has moved on.
        user.Do(std::string("reaches ") + botao, [botao](ui::Form& f) {
            auto& b = f.Find<ui::SpeedButton>(botao);
            // A button with no handler would make the test meaningless, and calling it would fail.
            // ASSERT_TRUE leaves only this lambda; the remaining steps still run.
            ASSERT_TRUE(b.OnClick) << botao;
            b.OnClick(&b);
        });
    }
    // The approval bands and their users, past their disabled grids and pop-up menus.
    user.SelectTab("PageControl1", "TabSheet9").SelectTab("pgCreditoCobranca", "tsAnaliseCredito");
    user.Do("reaches the bands' menus and edits past the grids", [](ui::Form& f) {
        // Runs one attempt and swallows EAbort, since a refusal may come as an abort. One refused
        // action must not keep the following ones from being tried.
        const auto tenta = [](const std::function<void()>& acao) {
            try {
                acao();
            } catch (const app::EAbort&) {}
        };
        // The bands and their users are changed from pop-up menus, so the items' handlers are
        // called without opening a menu.
        for (const char* item : {"miAdicionaAlcada", "miModificaAlcada", "miExcluiAlcada", "miAdicionaUsuarioAlcada",
                                 "miExcluiUsuarioAlcada"}) {
            auto& m = f.Find<ui::MenuItem>(item);
            ASSERT_TRUE(m.OnClick) << item;
            tenta([&m] { m.OnClick(&m); });
        }
        // The grids could also change these lists by editing in place, so the datasets behind them
        // are edited directly.
        for (const char* nome : {"Qr_Alcada_Limite_Credito", "Qr_Alcada_Limite_Credito_Usuario"}) {
            db::DataSet& lista = f.Find<ui::QueryComponent>(nome);
            // An inactive or empty dataset has no row to edit, and the attempt would then say
            // nothing about the protection.
            ASSERT_TRUE(lista.Active() && !lista.IsEmpty()) << nome;
            tenta([&lista, nome] {
                // Edit() is called only from Browse, as the dataset may already be in another
                // state after the menu handlers ran. It sits inside the attempt because it may be
                // the call that refuses.
                if (lista.State() == db::DataSetState::Browse) lista.Edit();
                // Both values differ from the seed, 5000 against 1000 and V against A, so a
                // successful Post would show up in Listas().
                if (std::string(nome) == "Qr_Alcada_Limite_Credito")
                    lista.FieldByName("VALOR_FINAL").SetAsFloat(5000);
                else
                    lista.FieldByName("OPERACAO").SetAsString("V");
                lista.Post();
            });
            // An aborted attempt can leave the dataset in edit. Cancelling drops the pending
            // change, so it cannot be posted later by a move or by closing.
            if (lista.State() != db::DataSetState::Browse) lista.Cancel();
        }
    });
    // Opens the companies window through the button's handler. The next step names that window,
    // because its controls belong to it and not to the editor.
    user.Do("opens the companies taking part", [](ui::Form& f) {
        auto& b = f.Find<ui::SpeedButton>("btn_Empresas");
        b.OnClick(&b);
    });
    user.Do(
        "cannot tick a company, even past the grid",
        [](ui::Form& f) {
            // Checks that the grid is not in edit, then calls the column's change handler anyway,
            // as if a box had been ticked.
            EXPECT_FALSE(f.Find<ui::GridTableView>("gridEmpresaFilialDBTableView1").Editing());
            auto& coluna = f.Find<ui::GridColumn>("columnIncluir");
            coluna.OnEditValueChanged(&coluna);
        },
        "F_ParametrosVendaDetalheParticipaCreditoCobranca");
    // Two windows are open at this point: this leaves the companies window, and CloseForm then
    // leaves the editor.
    user.Click("B_Sair");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Listas(), antes);
    // The flag must stay NULL for all companies. Counting non-NULL values also catches a 0 written
    // by the handler.
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_FIS.EMPRESA\" WHERE PARTICIPA_CREDITO_COBRANCA IS NOT NULL"), "0");
}

// The order and invoice tabs write their lists at once: none of their buttons, cells or switches
// changes a row of them for a user without the update right.
TEST_F(SomenteLeitura, TheOrderAndInvoiceListsStayAsTheyAre)
{
    // Counts the rows of seven lists. Two of them add a sum, so a changed value shows even when
    // the count stays the same: 1:5 is one agent exception of 5 days, and 2:2 is two delivery rows
    // of 1 day each.
    const std::string antes = NaBase(kListasDosPedidos);
    EXPECT_EQ(antes, "1/1:5/1/2:2/1/1/1");
    for (const char* botao :
         {"btn_adicionarUsuarioExpedicao", "btn_ExcluirUsuarioExpedicao", "btnAdicionarExcecaoAgente",
          "btnExcluirExcecaoAgente", "btnAdicionarHorarioPedido", "btnAtualizaHorarioPedido", "btnExcluirHorarioPedido",
          "btnAdicionarExcecaoRegiaoVenda", "btnExcluirExcecaoRegiaoVenda", "SpeedButton45", "SpeedButton46",
          "SpeedButton41", "SpeedButton39", "btnAdicionaAutorizacaoDownloadXML", "btnExcluiAutorizacaoDownloadXML"}) {
        // The handlers are called without catching EAbort here, unlike the menu actions of the
        // other test.
        user.Do(std::string("reaches ") + botao, [botao](ui::Form& f) {
            auto& b = f.Find<ui::SpeedButton>(botao);
            ASSERT_TRUE(b.OnClick) << botao;
            b.OnClick(&b);
        });
    }
    // The agent exceptions and delivery times can be edited in their grids, so both datasets are
    // edited directly.
    user.Do("edits the lists past their grids", [](ui::Form& f) {
        for (const char* nome : {"Q_ExcecaoPorAgenteVendas", "Q_TabelaHorariosDataEntrega"}) {
            db::DataSet& lista = f.Find<ui::QueryComponent>(nome);
            ASSERT_FALSE(lista.IsEmpty()) << nome;
            // Edit() stands outside the try: for these two lists the refusal is accepted only at
            // Post.
            lista.Edit();
            // Picks the column that the snapshot sums. If 99 were stored, 1:5 would become 1:99,
            // and 2:2 would become 2:100, as only the current delivery row is edited.
            lista.FieldByName(std::string(nome) == "Q_ExcecaoPorAgenteVendas" ? "DIAS_CANCELAMENTO" : "ATE_NUMERO_DIAS")
                .SetAsInteger(99);
            try {
                lista.Post();
            } catch (const app::EAbort&) {
                // Drops the refused values, so the dataset does not stay in edit when the form is
                // closed.
                lista.Cancel();
            }
        }
    });
    // The seed has this switch at 1, so clearing it is a real change. Setting it from code gets
    // past the state of the box, and the delivery rows must survive.
    user.Do("turns the delivery dates off past the box", [](ui::Form& f) {
        auto& caixa = f.Find<ui::DBCheckBox>("ckbValidarDataEntregaPedido");
        caixa.SetChecked(false);
    });
    user.CloseForm();
    Altera();
    user.Verify();
    // Compared with the snapshot taken at the start, which covers both the buttons and the direct
    // edits.
    EXPECT_EQ(NaBase(kListasDosPedidos), antes);
}

}  // namespace
