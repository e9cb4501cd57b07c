// A user without the update right opens the editor read-only: nothing that the tabs write at
// once changes the database, whatever control the user reaches (the handlers run even when the
// user gets past a disabled button).
#include <gtest/gtest.h>

#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

constexpr const char* kDados = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, BO_PERMITE_OUTROS_EXCLUIR) VALUES (1, 1, 1, 1);
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANA');
INSERT INTO "VORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM" (ID_PERMISSAO_REMOV_PEDIDO_ROM, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, 'ANA');
INSERT INTO "VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO" (ID_PERMISSAO_CANCELAR_ROMANEIO, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, 'ANA');
INSERT INTO "VORDA_VEN.PARAMETROS_USUARIO_COBRANCA" (CODIGO_EMPRESA, USUARIO) VALUES (1, 'ANA');
INSERT INTO "VORDA_VEN.PERMISSAO_ANALISE_CREDITO" (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, 'ANA');
INSERT INTO "VORDA_VEN.PARAMETROS_OBS_CERTIFICADO" (ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA, OBSERVACAO_GERAL, OBSERVACAO_CORPO) VALUES (1, 1, 'Geral', 'Corpo');
)";

class SomenteLeitura : public test::EditorTeste {
protected:
    SomenteLeitura() : EditorTeste(kDados, true) { Prepara({}); }
    std::string Listas() const
    {
        return NaBase(
            "SELECT (SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM\") || '/' || "
            "(SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO\") || '/' || "
            "(SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PARAMETROS_USUARIO_COBRANCA\") || '/' || "
            "(SELECT GROUP_CONCAT(OBSERVACAO_GERAL) FROM \"VORDA_VEN.PARAMETROS_OBS_CERTIFICADO\") || '/' || "
            "(SELECT GROUP_CONCAT(USUARIO) FROM \"VORDA_VEN.PERMISSAO_ANALISE_CREDITO\")");
    }
};

TEST_F(SomenteLeitura, NoImmediateWriteChangesTheDatabase)
{
    const std::string antes = Listas();
    EXPECT_EQ(antes, "ANA/ANA/ANA/Geral/ANA");
    for (const char* botao : {"B_AddUserRemovePedido", "B_ExcluiUserRemovePedido", "B_AddUserCancelRomaneio",
                              "B_ExcluiUserCancelRomaneio", "btn_Add_Usuario", "btn_Del_Usuario", "b_AdicionaObs",
                              "b_ModificaObs", "b_ExcluiObs", "btnAdicionaAnaliseCredito", "btnExcluiAnaliseCredito"}) {
        user.Do(std::string("reaches ") + botao, [botao](ui::Form& f) {
            auto& b = f.Find<ui::SpeedButton>(botao);
            ASSERT_TRUE(b.OnClick) << botao;
            b.OnClick(&b);
        });
    }
    user.Do("opens the companies taking part", [](ui::Form& f) {
        auto& b = f.Find<ui::SpeedButton>("btn_Empresas");
        b.OnClick(&b);
    });
    user.Do(
        "cannot tick a company, even past the grid",
        [](ui::Form& f) {
            EXPECT_FALSE(f.Find<ui::GridTableView>("gridEmpresaFilialDBTableView1").Editing());
            auto& coluna = f.Find<ui::GridColumn>("columnIncluir");
            coluna.OnEditValueChanged(&coluna);
        },
        "F_ParametrosVendaDetalheParticipaCreditoCobranca");
    user.Click("B_Sair");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Listas(), antes);
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_FIS.EMPRESA\" WHERE PARTICIPA_CREDITO_COBRANCA IS NOT NULL"), "0");
}

}  // namespace
