// The "Frete" page as a user works it: its code fields find their descriptions (the local
// company's empty code reads as the title's own), an inactive supplier is refused, the CT-e group
// follows its switch and the delivery fee is a credit expense with its own message.
#include <gtest/gtest.h>

#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

constexpr const char* kDados = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, CODIGO_EMPRESA_LOCAL, TAXA_ENTREGA_SETOR) VALUES (1, 1, 1, 1, 1);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 4101, 'Transportes', 1), (42, 4102, 'Inativa', 0);
INSERT INTO "VORDA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (81, 'Frete Bom', 41), (82, 'Frete Parado', 42);
INSERT INTO "VORDA_FIN.ESPECIE_COBRANCA" (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (5, 'Boleto');
INSERT INTO "VORDA_FRO.TIPO_DESPESA" (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (41, 501, 'Taxa de entrega', 'C');
)";

class Frete : public test::EditorTeste {
protected:
    Frete() : EditorTeste(kDados) { Prepara({}); }
    void Sai(const char* para)
    {
        user.Do("leaves the edit", [para](ui::Form& f) {
            try {
                f.Find<ui::Control>(para).SetFocus();
            } catch (const app::EAbort&) {
            }
        });
    }
};

TEST_F(Frete, TheCodesFindTheirDescriptionsAndAnInactiveSupplierIsRefused)
{
    user.SelectTab("PageControl1", "TabSheet6").SelectTab("PageControl6", "tsTitulosPagar");
    user.Do("selects the local company's code", [](ui::Form& f) { f.Find<ui::DBEdit>("DBEdit35").SelectAll(); });
    user.Key("DBEdit35", ui::VK_BACK);
    Sai("DBEdit31");
    user.Do("an empty local company is the title's own", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBText>("txtDBEdit35").Caption(), "A Empresa Local será a mesma do título");
    });
    user.SelectTab("PageControl6", "tsNotasEntrada");
    user.ExpectBox("Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   ui::mrOk);
    user.Type("DBEdit32", "82");
    Sai("DBEdit26");
    user.Do("the inactive supplier keeps the user in the edit with its code", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("DBEdit32").Focused());
        f.Find<ui::DBEdit>("DBEdit32").SelectAll();
    });
    user.Type("DBEdit32", "81").Focus("DBEdit26");
    user.SelectTab("PageControl2", "tsSaidasCtrc").SelectTab("PageControl3", "tsTituloReceber");
    user.Type("DBEdit63", "5").Focus("DBCheckBox41");
    user.SelectTab("PageControl2", "tsCte");
    user.Check("DBCheckBox57");
    user.Do("the CT-e group follows its switch; the species show their descriptions", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("GroupBox25").Enabled());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DESC_FORNECEDOR_FRETE").AsString(), "Frete Bom");
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DESC_ESPECIE_COBRANCA_FRETE").AsString(), "Boleto");
    });
    user.Check("DBCheckBox57", false);
    user.Do("and is disabled without it", [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::Control>("GroupBox25").Enabled()); });
    user.SelectTab("PageControl10", "tabFechamentoFreteVenda");
    user.ExpectBox("Tipo Despesa Taxa Entrega inválido ou não cadastrado.", ui::mrOk);
    user.Type("edtDespesaTaxaEntrega", "999");
    Sai("DBCheckBox20");
    user.Do("selects the refused code", [](ui::Form& f) { f.Find<ui::DBEdit>("edtDespesaTaxaEntrega").SelectAll(); });
    user.Type("edtDespesaTaxaEntrega", "501").Focus("DBCheckBox20");
    user.Do("the fee's key follows its code", [](ui::Form&) {
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DESPESA_TAXA_ENTREGA").AsString(), "41");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
