// The invoice sheets of the "Faturamento" page: species and series, the cancellation's titles and
// stock return, and the shipping file's mail text, as a user works them.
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

// The rows come as one that passes and others that each miss one condition. Instruction 3
// generates no remittance; movement 42 is an entry whose species goes into the cost, and 43 is an
// exit; text 72 belongs to process 5, not 7; destination 82 has a chamber and 83 is inactive.
constexpr const char* kDadosFaturamentoNotas = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, FORNECEDOR_ICMS) VALUES (1, 1, 1, 41);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA) VALUES (41, 'Ativa', 1);
INSERT INTO "VORDA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (41, 'Fornecedor da guia', 41);
INSERT INTO "VORDA_FIN.INSTRUCAO_COBRANCA" (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_REMESSA, TIPO_COMPLEMENTO) VALUES
  (1, 'Baixar', 1, 'C'), (2, 'Cancelar título', 1, 'C'), (3, 'Sem remessa', 0, 'C');
INSERT INTO "VORDA_MAT.ESPECIE" (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO) VALUES (41, 'Estorno', 0, 0), (42, 'Compra', 1, 0);
INSERT INTO "VORDA_MAT.TIPO_MOVIMENTACAO" (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, CODIGO_ESPECIE, OPERACAO) VALUES
  (41, 'Estorno', 41, 'E'), (42, 'Compra', 42, 'E'), (43, 'Saída', 41, 'S');
INSERT INTO "VORDA.PROCESSO_NOTIFICACAO" (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (5, 'Frete'), (7, 'Comercial');
INSERT INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (71, 'Arquivo de expedição', 7), (72, 'Frete', 5);
INSERT INTO "VORDA_VEN.DESTINO_RECEPCAO_PRODUTO" (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO, ID_CAMARA, ATIVO) VALUES
  (81, '10', 'Doca', NULL, 1), (82, '20', 'Câmara fria', 5, 1), (83, '30', 'Doca antiga', NULL, 0);
)";

class FaturamentoNotas : public test::EditorTeste {
protected:
    FaturamentoNotas() : EditorTeste(kDadosFaturamentoNotas) { Prepara({}); }
    void NaFolha(const char* folha) { user.SelectTab("PageControl1", "TabSheet5").SelectTab("PageControl4", folha); }
    // Used where leaving an edit may be refused: the EAbort of the refusal is caught inside the
    // step, so the steps after it can still look at the form and correct the code.
    void Sai(const char* para)
    {
        user.Do("leaves the edit", [para](ui::Form& f) {
            try {
                f.Find<ui::Control>(para).SetFocus();
            } catch (const app::EAbort&) {
                // a refused code keeps the user in the edit
            }
        });
    }
};

// Each species and series is typed into its own edit and read back from the stored row. The sale's
// series is left blank on purpose, to see what takes its place.
TEST_F(FaturamentoNotas, SpeciesAndSeriesRoundTripAndAnEmptySeriesOfTheSaleIsADash)
{
    NaFolha("TabSheet18");
    user.Check("DBCheckBox22");
    user.Type("DBEdit38", "NF").Type("DBEdit39", "NFE").Type("DBEdit42", "2").Type("DBEditEspNfse", "NFS");
    // The focus goes into DBEdit11 and out again with nothing typed. SERIE must hold a dash
    // afterwards, so passing through an empty edit is enough to fill it.
    user.Type("edtSaidaSerie", "925").Focus("DBEdit11").Focus("DBEdit38");
    user.Do("sees the sale's series as a dash",
            [](ui::Form&) { EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("SERIE").AsString(), "-"); });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // The switch and the first species have no slash between them, hence 1NF. In standard SQL a
    // Null makes the whole || expression Null, so a column left unwritten could not go unnoticed.
    EXPECT_EQ(
        Coluna("CONTROLA_NUMERACAO_NOTA || ESPECIE || '/' || ESPECIE_MATERIA_PRIMA || '/' || SERIE_MATERIA_PRIMA || "
               "'/' || ESPECIE_NFSE || '/' || SERIE_NFE_SAI_PRODUTOR_RURAL || '/' || SERIE"),
        "1NF/NFE/2/NFS/925/-");
}

// The species edits once shared the ICMS tab's handlers: leaving one re-checked the ICMS supplier
// and F3 there opened its search. They are plain edits of their own columns now.
TEST_F(FaturamentoNotas, TheSpeciesEditsTouchOnlyTheirOwnColumns)
{
    NaFolha("TabSheet18");
    // Each edit gets both triggers, F3 and then a change followed by leaving. No step here answers
    // a search window, as F3 is expected to open none.
    for (const char* especie :
         {"DBEdit38", "DBEdit39", "DBEdit40", "DBEdit41", "DBEditEspNfse", "edtEntradaEspecie", "edtSaidaEspecie"}) {
        user.Key(especie, ui::VK_F3);
        user.Type(especie, "X").Focus("DBEdit11");
    }
    // The supplier must still be the seeded 41 and the other two columns still Null. The X in the
    // rural producer's column shows that the typing did reach the row, so the untouched columns
    // mean something.
    user.Do("finds the ICMS columns untouched", [](ui::Form& f) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        EXPECT_EQ(linha.FieldByName("FORNECEDOR_ICMS").AsInteger(), 41);
        EXPECT_TRUE(linha.FieldByName("EMPENHO_ICMS").IsNull());
        EXPECT_TRUE(linha.FieldByName("CODIGO_ESPECIE").IsNull());
        EXPECT_EQ(linha.FieldByName("ESPECIE_NFE_SAI_PRODUTOR_RURAL").AsString(), "X");
        EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit38").OnExit, nullptr);
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// Both codes are looked up on leaving the edit, but they fail differently: an unsuitable
// instruction just has no description, while an unsuitable movement raises a message and still
// shows its description.
TEST_F(FaturamentoNotas, TheCancellationLooksUpItsCodesAndRefusesAReversalThatIsNoPlainEntry)
{
    struct Caso {
        const char* edicao;
        const char* codigo;
        // Null when the code is accepted without a message; the loop then announces no box.
        const char* mensagem;
        const char* descricao;
        const char* texto;
    };
    // Instruction 3 exists but generates no remittance, so its description stays empty. Movement
    // 42 fails because its species goes into the cost, and 43 because its operation is S; 41 is an
    // entry outside the cost and passes.
    const Caso casos[] = {
        {"DBEdit48", "2", nullptr, "DESC_INSTRUCAO_CANCELAMENTO", "Cancelar título"},
        {"DBEdit48", "3", nullptr, "DESC_INSTRUCAO_CANCELAMENTO", ""},
        {"dbeTipoMovEstoqueEstorno", "41", nullptr, "DESC_MOV_CANCELAMENTO_ESTORNO", "Estorno"},
        {"dbeTipoMovEstoqueEstorno", "42",
         "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
         "incida no Custo Médio.",
         "DESC_MOV_CANCELAMENTO_ESTORNO", "Compra"},
        {"dbeTipoMovEstoqueEstorno", "43",
         "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
         "incida no Custo Médio.",
         "DESC_MOV_CANCELAMENTO_ESTORNO", "Saída"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.edicao) + " " + c.codigo);
        NaFolha("TabSheet19");
        // The box has to be announced before the edit is left, since it opens during the exit.
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        // Two backspaces remove what the edit holds, such as the seeded instruction 1; without
        // them the 2 would be typed next to the old code.
        user.Type(c.edicao, std::string("\b\b") + c.codigo);
        Sai("chkExigeRecpFisRetEstCancelamento");
        // After a refusal the focus is still in the edit, after an acceptance it is elsewhere, so
        // it is set only when needed. The edit then gets a value that can be left, the seeded 1 or
        // nothing, so that the form can be closed.
        user.Do("sees the description, then clears the edit", [&c](ui::Form& f) {
            EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName(c.descricao).AsString(), c.texto);
            auto& edicao = f.Find<ui::DBEdit>(c.edicao);
            if (!edicao.Focused()) edicao.SetFocus();
            edicao.SetText(std::string(c.edicao) == "DBEdit48" ? "1" : "");
        });
        user.CloseForm();
        Altera();
        user.Verify();
        // Each case has its own editor session, so a new one is prepared for the next turn of the
        // loop.
        Prepara({});
    }
}

// The automatic return and the required fiscal reception disable each other, and the destination
// belongs to the automatic return: it opens with it, and is closed and emptied when that is given
// up.
TEST_F(FaturamentoNotas, TheStockReturnSwitchesExcludeEachOtherAndTheDestinationFollowsTheWorkstation)
{
    NaFolha("TabSheet19");
    user.Check("cxRetornoAutomatico");
    user.Do("sees the destination open", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::Control>("chkExigeRecpFisRetEstCancelamento").Enabled());
        EXPECT_TRUE(f.Find<ui::Control>("edtDestinoRecep").Enabled());
    });
    user.Click("btnDestino");
    // Of the three destinations just 81 is active and has no chamber. The list shows its code, 10,
    // while the row later receives its id, 81.
    user.Do(
        "is offered the active destinations without a chamber",
        [this](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"10"})); }, "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the destination chosen", [](ui::Form&) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        EXPECT_EQ(linha.FieldByName("ID_DESTINO_RECEPCAO").AsInteger(), 81);
        EXPECT_EQ(linha.FieldByName("DESC_DESTINO_RECEP").AsString(), "Doca");
    });
    // The order matters: the second switch is disabled while the first is on, so the automatic
    // return has to be cleared before the reception can be required.
    user.Check("cxRetornoAutomatico", false).Check("chkExigeRecpFisRetEstCancelamento");
    user.Do("sees the automatic return cleared and closed", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::DBCheckBox>("cxRetornoAutomatico").Checked());
        EXPECT_FALSE(f.Find<ui::Control>("cxRetornoAutomatico").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("edtDestinoRecep").Enabled());
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("ID_DESTINO_RECEPCAO").IsNull());
    });
    // Clearing the reception gives the automatic return back to the user, so neither switch stays
    // locked by the other.
    user.Check("chkExigeRecpFisRetEstCancelamento", false);
    user.Do("sees the automatic return open again",
            [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::Control>("cxRetornoAutomatico").Enabled()); });
    user.CloseForm();
    Altera();
    user.Verify();
}

// The text must belong to notification process 7. Number 72 exists but belongs to process 5, so it
// is refused with the message; 71 is accepted and its name appears beside it.
TEST_F(FaturamentoNotas, TheShippingFileMailTextIsACommercialOne)
{
    NaFolha("TabArquivoExpedicao");
    user.ExpectBox("Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!", ui::mrOk);
    user.Type("dbedtAutoTexto", "72");
    Sai("PageControl4");
    // Setting the text and moving the focus happen in one step, because the description is looked
    // up on leaving and is read right afterwards. SetText replaces the refused 72 as a whole.
    user.Do("types the commercial text", [](ui::Form& f) {
        auto& edicao = f.Find<ui::DBEdit>("dbedtAutoTexto");
        edicao.SetText("71");
        f.Find<ui::Control>("PageControl4").SetFocus();
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DESC_AUTO_TXT_EXPED_FAT_EMAIL").AsString(),
                  "Arquivo de expedição");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("ID_AUTO_TEXTO_EXPED_FAT_EMAIL"), "71");
}

}  // namespace
