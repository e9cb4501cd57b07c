// The customer pre-registration sheet of the "Integração" page as a user works it: an attendance
// type needs a customer type and brings its bands and the sales channel, and a code refused once
// is refused again.
#include <gtest/gtest.h>

#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// The two channels are told apart on purpose: customer type 7 (code '10') has channel 1 of its
// own, while the row linking it to attendance type 3 names channel 2. A caption of 'Food service'
// can therefore come only from the link. Attendance type 3 has one item row with all three bands
// and BANDEJADO 1.
constexpr const char* kDadosPreCadastro = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
INSERT INTO "VORDA_VEN.CANAL_VENDAS" (ID_CANAL_VENDAS, DESCRICAO) VALUES (1, 'Varejo'), (2, 'Food service');
INSERT INTO "VORDA_FIN.TIPO_CLIENTE" (SEQUENCIAL_TIPO_CLIENTE, CODIGO_TIPO_CLIENTE, DESCRICAO, DETALHES, ID_CANAL_VENDAS) VALUES (7, '10', 'Supermercado', 'Autosserviço', 1);
INSERT INTO "VORDA_VEN.TIPO_ATENDIMENTO" (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES (3, 'Televendas'), (4, 'Sem itens');
INSERT INTO "VORDA_FIN.TIPO_CLIENTE_CANAL" (SEQUENCIAL_TIPO_CLIENTE, ID_TIPO_ATENDIMENTO, ID_CANAL_VENDAS) VALUES (7, 3, 2);
INSERT INTO "VORDA_FIN.CLIENTE_METRAGEM" (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES (5, 'Até 100 m²');
INSERT INTO "VORDA_FIN.CLIENTE_FUNCIONARIOS" (ID_CLIENTE_FUNCIONARIOS, DESCRICAO) VALUES (6, 'Até 10');
INSERT INTO "VORDA_FIN.CLIENTE_NIVEIS" (ID_CLIENTE_NIVEIS, DESCRICAO) VALUES (8, 'Bronze');
INSERT INTO "VORDA_VEN.TIPO_ATENDIMENTO_ITEM" (ID_TIPO_ATENDIMENTO_ITEM, ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO) VALUES (1, 3, 5, 6, 8, 1);
)";

class PreCadastro : public test::EditorTeste {
protected:
    PreCadastro() : EditorTeste(kDadosPreCadastro) { Prepara({}); }
    void Folha()
    {
        user.SelectTab("PageControl1", "tabRoteirizacao").SelectTab("PageControl8", "TabSheetIntegracaoPreCadastro");
    }
    // Types a code and then tries to leave for saida. The box is announced before the typing, so
    // it is already expected whenever the check speaks. A refusal raises EAbort out of SetFocus,
    // and it is swallowed here so that the next scripted step still runs.
    void Recusado(const char* edicao, const char* codigo, const char* mensagem, const char* saida)
    {
        user.ExpectBox(mensagem, ui::mrOk).Type(edicao, codigo);
        user.Do("is kept in the edit", [saida](ui::Form& f) {
            try {
                f.Find<ui::Control>(saida).SetFocus();
            } catch (const app::EAbort&) {}
        });
    }
};

// The steps are only written down until Altera() opens the editor and plays them, so each half
// reads Prepara, script, CloseForm, Altera, Verify.
TEST_F(PreCadastro, TheAttendanceTypeNeedsTheCustomerTypeAndBringsItsBandsAndChannel)
{
    Folha();
    Recusado("edtTipoAtendimento", "3", "É Necessário informar o Tipo de Cliente!", "edtPublico");
    // The refused code is still in the edit, so it is emptied before the close and leaves nothing
    // to check.
    user.Do("empties it", [](ui::Form& f) { f.Find<ui::DBEdit>("edtTipoAtendimento").SetText(""); });
    user.CloseForm();
    Altera();
    user.Verify();

    Prepara({});
    Folha();
    Recusado("edtTipoCliente", "99", "Tipo Cliente não Cadastrado!", "edtPublico");
    user.ExpectBox("Tipo Cliente não Cadastrado!", ui::mrOk);
    user.Do("a second exit with the bad code is refused again; then the code is corrected", [](ui::Form& f) {
        try {
            f.Find<ui::Control>("edtPublico").SetFocus();
        } catch (const app::EAbort&) {}
        EXPECT_TRUE(f.Find<ui::Control>("edtTipoCliente").Focused());
        // Selecting the whole bad code lets the "10" typed next replace "99" instead of being
        // added to it.
        f.Find<ui::DBEdit>("edtTipoCliente").SelectAll();
    });
    user.Type("edtTipoCliente", "10").Focus("edtPublico");
    user.Type("edtTipoAtendimento", "3").Focus("edtPublico");
    user.Do("sees the bands, the tray packing and the overridden channel", [](ui::Form& f) {
        // The bands are read twice, as the column of the row and as the caption beside it:
        // ID_CLIENTE_METRAGEM "5" is the key, "Até 100 m²" its description.
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        EXPECT_EQ(f.Find<ui::DBText>("txtDetalhe").Caption(), "Autosserviço");
        EXPECT_EQ(linha.FieldByName("ID_CLIENTE_METRAGEM").AsString(), "5");
        EXPECT_EQ(f.Find<ui::DBText>("txtMetragem").Caption(), "Até 100 m²");
        EXPECT_EQ(f.Find<ui::DBText>("txtNivel").Caption(), "Bronze");
        EXPECT_EQ(linha.FieldByName("BANDEJADO").AsString(), "1");
        EXPECT_EQ(f.Find<ui::DBText>("txtCanal").Caption(), "Food service");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
