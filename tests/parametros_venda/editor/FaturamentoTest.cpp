// The "Faturamento" page's grid of billing switches as a user works it: its rows round-trip
// through Grava and Altera, each dependent row follows its switch, a manual exit time needs
// billing method "M", and the three look-up rows find what is typed or refuse it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/text/DateTime.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Model 61 is a load's term of commitment, model 62 another document.
constexpr const char* kDadosFaturamento = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
INSERT INTO "VORDA.MODELO_DOCUMENTO" (ID_MODELO_DOCUMENTO, DESCRICAO) VALUES (61, 'Termo de Entrega'), (62, 'Declaração Avulsa');
INSERT INTO "VORDA.MODELO_DOCUMENTO_PARAMETRO" (ID_MODELO_DOCUMENTO_PARAMETRO, ID_MODELO_DOCUMENTO, NOME) VALUES (1, 61, 'SEQUENCIAL_ROMANEIO'), (2, 62, 'CODIGO_CLIENTE');
INSERT INTO "VORDA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (71, 'ABC', 'Meia nota');
INSERT INTO "VORDA_FIN.ESPECIE_COBRANCA" (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (81, 'Carteira');
INSERT INTO "VORDA_FIS.TIPO_CARGA" (CODIGO_TIPO_CARGA, DESCRICAO) VALUES (91, 'Refrigerada');
)";

// The names of the grid's rows begin with the name of the grid, so the tables below hold just the
// part after it.
constexpr const char* kGrade = "DBVerticalGrid_Faturamento";

class Faturamento : public test::EditorTeste {
protected:
    Faturamento() : EditorTeste(kDadosFaturamento) { Prepara({}); }
    static std::string Linha(const char* nome) { return std::string(kGrade) + nome; }
    // Reads the row being edited in the open form, so it is used inside the user's steps. Coluna
    // is used after the session, for what was saved.
    db::Field& Campo(const char* coluna) { return F_ParametrosVenda->MainTable->FieldByName(coluna); }
};

// The table is walked twice: first to fill the rows in one session, then to compare each stored
// column. A second session opens the saved row to see that the codes turn back into descriptions.
TEST_F(Faturamento, TheGridsRowsRoundTripThroughGravaAndAltera)
{
    struct Caso {
        const char* linha;
        const char* valor;  // typed or chosen; "" toggles a switch on
        // Mostly the stored column, but it may be an SQL expression, as for the hour. It differs
        // from the row's name where the row shows a description and the table keeps a code.
        const char* coluna;
        const char* gravado;
    };
    // The order counts where a row depends on a switch: the pending-stub switch comes before its
    // days, and the quota switches before the rows they free. Typed descriptions match in other
    // letter case, so "termo de entrega" gives 61. The time is kept as a fraction of a day: 06:30
    // is 390 of 1440 minutes, and ROUND removes the floating-point remainder.
    const Caso casos[] = {
        {"DISTRIBUICAO_MARCHANT", "Manual", "DISTRIBUICAO_MARCHANT", "M"},
        {"DEVOLUCAO_MERCADORIA", "Nota Saída", "DEVOLUCAO_MERCADORIA", "N"},
        {"IMPRIME_TIPO_NOTA", "Saída", "IMPRIME_TIPO_NOTA", "1"},
        {"VENCIMENTO_TITULO_DATA_ENTREGA", "", "VENCIMENTO_TITULO_DATA_ENTREGA", "1"},
        {"IMPORTA_PESOS_PEDIDO", "", "IMPORTA_PESOS_PEDIDO", "1"},
        {"UTILIZA_PAUTA_TRANSFERENCIA", "", "UTILIZA_PAUTA_TRANSFERENCIA", "1"},
        {"ATUALIZA_CUSTO_PEDIDO_FATURADO", "", "ATUALIZA_CUSTO_PEDIDO_FATURADO", "1"},
        {"ATUALIZA_TOTAIS_NOTA_FISCAL", "", "ATUALIZA_TOTAIS_NOTA_FISCAL", "1"},
        {"TRAVAR_FAT_VALOR_DIVERGENTE", "", "TRAVAR_FAT_VALOR_DIVERGENTE", "1"},
        {"IMP_RASTREAB_COMPROV_ENTREGA", "", "IMP_RASTREAB_COMPROV_ENTREGA", "1"},
        {"DBEditorIMPRIME_CANHOTO_PENDENTE_FAT", "", "IMPRIME_CANHOTO_PENDENTE_FAT", "1"},
        {"CANHOTO_PENDENTE_DIAS", "9", "CANHOTO_PENDENTE_DIAS", "9"},
        {"EXIBIR_PEDIDO_NOTA_AVULSA", "", "EXIBIR_PEDIDO_NOTA_AVULSA", "1"},
        {"IMPRIME_IPI_NOTA", "", "IMPRIME_IPI_NOTA", "1"},
        {"UTILIZA_FATURAMENTO_COTA", "", "UTILIZA_FATURAMENTO_COTA", "1"},
        {"NAO_UTILIZA_CONTA_ESPECPADRAO", "", "NAO_UTILIZA_CONTA_ESPECPADRAO", "1"},
        {"COTA_FATURAMENTO_ATE", "", "COTA_FATURAMENTO_ATE", "1"},
        {"COTA_QUANTIDADE_DIAS", "4", "COTA_QUANTIDADE_DIAS", "4"},
        {"UTILIZA_PESO_BRUTO", "", "UTILIZA_PESO_BRUTO", "1"},
        {"INF_NUMERO_LOTE_PRODUTO", "", "INF_NUMERO_LOTE_PRODUTO", "1"},
        {"IMPRIME_RECIBO_PGTO_ENTREGA", "", "IMPRIME_RECIBO_PGTO_ENTREGA", "1"},
        {"UTILIZA_SELO_FISCAL", "", "UTILIZA_SELO_FISCAL", "1"},
        {"PESQUISA_AUTOMATICA_ROMANEIO", "", "PESQUISA_AUTOMATICA_ROMANEIO", "1"},
        {"DESCRICAO_TERMO_COMPROMISSO", "termo de entrega", "ID_DOCUMENTO_TERMO_COMPROMISSO", "61"},
        {"CODIGO_ESPECIE_MEIA_NOTA", "abc", "ESPECIE_TITULO_MEIA_NOTA", "71"},
        {"DESCRICAO_ESPECIE_COBRANCA", "CARTEIRA", "ESPECIE_COBRANCA_MEIA_NOTA", "81"},
        {"VALOR_PAUTA_FIS", "12,5", "VALOR_PAUTA_FIS", "12.5"},
        {"DATA_EMISSAO_IMPOSTOS", "Emissão da Nota", "DATA_EMISSAO_IMPOSTOS", "N"},
        {"HORA_INICIO_FATURAMENTO", "06:30", "ROUND(HORA_INICIO_FATURAMENTO * 1440)", "390"},
        {"CASA_DECIMAL_PESO_NFE", "3", "CASA_DECIMAL_PESO_NFE", "3"},
        {"CasasDecimaisQuantidadeNota", "5", "CASA_DECIMAL_QUANTIDADE_NFE", "5"},
        {"DBEditorRow1", "Refrigerada", "TIPO_CARGA", "91"},
        {"DBEditorRow2", "", "PREENCHER_CEP_AUTOMATICAMENTE", "1"},
        {"DBEditorRow4", "", "CONSISTE_EXPED_PESO_LIQUIDO", "1"},
    };
    user.SelectTab("PageControl1", "TabSheet5");
    for (const Caso& c : casos) {
        // Comparing through string_view compares the characters; two const char pointers would
        // compare addresses. This row is picked from its list, the other rows with a value take it
        // as text, and an empty value means a toggle.
        if (std::string_view(c.linha) == "DBEditorRow1")
            user.ChooseRow(Linha(c.linha), c.valor);
        else if (*c.valor)
            user.EditRow(Linha(c.linha), c.valor);
        else
            user.ToggleRow(Linha(c.linha));
    }
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // The name of the row is added to the message, because a bare column value would not tell
    // which of the many cases failed.
    for (const Caso& c : casos) EXPECT_EQ(Coluna(c.coluna), c.gravado) << c.linha;

    Prepara({});
    // The table keeps 61 and 71, so the texts shown must have been looked up again on opening. The
    // days rows are editable without any toggle, so the locks are worked out from the stored
    // switches too, not just when one changes.
    user.Do("sees the rows as saved, the days rows free under their switches", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::VerticalGridRow>(Linha("DESCRICAO_TERMO_COMPROMISSO")).DisplayText(), "Termo de Entrega");
        EXPECT_EQ(f.Find<ui::VerticalGridRow>(Linha("CODIGO_ESPECIE_MEIA_NOTA")).DisplayText(), "ABC");
        EXPECT_TRUE(f.Find<ui::VerticalGridRow>(Linha("CANHOTO_PENDENTE_DIAS")).CanEdit());
        EXPECT_TRUE(f.Find<ui::VerticalGridRow>(Linha("COTA_QUANTIDADE_DIAS")).CanEdit());
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// Turning a switch off locks its row and discards the value, and turning it on again frees the row
// without bringing the value back. The start date of the billing control is the exception: it gets
// a default when its switch goes on.
TEST_F(Faturamento, EachDependentRowFollowsItsSwitch)
{
    // The three switches start on with values under them, so the first toggle turns each off and
    // has something to clear. The billing-date control starts off, so its first toggle turns it
    // on.
    Prepara(
        "IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 6, UTILIZA_FATURAMENTO_COTA = 1, "
        "NAO_UTILIZA_CONTA_ESPECPADRAO = 1, COTA_FATURAMENTO_ATE = 1, COTA_QUANTIDADE_DIAS = 3, "
        "ATIVAR_CONTROLE_DT_FATURAMENTO = 0");
    user.SelectTab("PageControl1", "TabSheet5");
    struct Caso {
        const char* chave;
        const char* linha;
        const char* coluna;
        const char* desligado;  // the column once the switch is off ("" Null)
    };
    // The second dependent row is itself a switch and falls back to 0; the two rows of days become
    // Null, which AsString gives as an empty text.
    const Caso casos[] = {
        {"DBEditorIMPRIME_CANHOTO_PENDENTE_FAT", "CANHOTO_PENDENTE_DIAS", "CANHOTO_PENDENTE_DIAS", ""},
        {"UTILIZA_FATURAMENTO_COTA", "NAO_UTILIZA_CONTA_ESPECPADRAO", "NAO_UTILIZA_CONTA_ESPECPADRAO", "0"},
        {"COTA_FATURAMENTO_ATE", "COTA_QUANTIDADE_DIAS", "COTA_QUANTIDADE_DIAS", ""},
    };
    for (const Caso& c : casos) {
        user.ToggleRow(Linha(c.chave));
        // Three signs of a locked row are checked together: it refuses editing, it has the grey
        // content style, and its column has lost the value. The pending-stub days, for instance,
        // go from 6 to Null.
        user.Do(std::string("sees ") + c.linha + " locked", [this, &c](ui::Form& f) {
            auto& linha = f.Find<ui::VerticalGridRow>(Linha(c.linha));
            EXPECT_FALSE(linha.CanEdit());
            EXPECT_EQ(linha.ContentStyle(), "cxStyle3");
            EXPECT_EQ(Campo(c.coluna).AsString(), c.desligado);
        });
        user.ToggleRow(Linha(c.chave));
        // The same value as when locked is expected: the earlier 6 is gone for good, and the user
        // has to type the days again.
        user.Do(std::string("sees ") + c.linha + " free and still empty", [this, &c](ui::Form& f) {
            EXPECT_TRUE(f.Find<ui::VerticalGridRow>(Linha(c.linha)).CanEdit());
            EXPECT_EQ(Campo(c.coluna).AsString(), c.desligado);
        });
    }
    // The billing-date control gives an empty start date ten days back, and keeps one given.
    user.ToggleRow(Linha("DBEditorATIVAR_CONTROLE_DT_FATURAMENT"));
    user.Do("sees the start date ten days back", [this](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::VerticalGridRow>(Linha("DBEditorDATA_INICIO_CONTROLE_FAT")).CanEdit());
        // Dates are counted in days with the time as the fraction, so floor drops the time: at
        // 46000.6 the expected start is 45990.
        EXPECT_EQ(Campo("DATA_INICIO_CONTROLE_FAT").AsFloat(), std::floor(text::Now()) - 10);
    });
    user.EditRow(Linha("DBEditorDATA_INICIO_CONTROLE_FAT"), "01/12/2026");
    // This toggle turns the control off, and the date goes with it even though the user typed it.
    user.ToggleRow(Linha("DBEditorATIVAR_CONTROLE_DT_FATURAMENT"));
    user.Do("sees the date cleared", [this](ui::Form&) { EXPECT_TRUE(Campo("DATA_INICIO_CONTROLE_FAT").IsNull()); });
    user.CloseForm();
    Altera();
    user.Verify();
}

// The same choice is made in two sessions, without and with method M in the configuration. In the
// first it is answered by a message and undone; in the second it is saved.
TEST_F(Faturamento, AManualExitTimeNeedsBillingMethodM)
{
    user.SelectTab("PageControl1", "TabSheet5");
    user.ExpectBox(
        "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for "
        "\"M\"",
        ui::mrOk);
    user.ChooseRow(Linha("DBEditorHORA_SAIDA_FATURAMENTO"), "SEMPRE Informar manualmente");
    // Both checks are needed: the row has to go back to a real 0, the automatic exit, and not
    // merely be emptied, which a zero reading alone might not tell apart.
    user.Do("sees the automatic exit back", [this](ui::Form&) {
        EXPECT_FALSE(Campo("HORA_SAIDA_FATURAMENTO").IsNull());
        EXPECT_EQ(Campo("HORA_SAIDA_FATURAMENTO").AsInteger(), 0);
    });
    user.CloseForm();
    Altera();
    user.Verify();

    // The configuration is written between the sessions and before Prepara, so that the second
    // editor opens with the method already in place.
    lib.host.Exec("INSERT INTO \"VORDA.CONFIG_VORDA\" (CALCULO_FATURAMENTO) VALUES ('METODO_M')");
    Prepara({});
    user.SelectTab("PageControl1", "TabSheet5");
    user.ChooseRow(Linha("DBEditorHORA_SAIDA_FATURAMENTO"), "SEMPRE Informar manualmente").Click("B_Grava");
    Altera();
    user.Verify();
    // Manual exit is stored as 1. No box is announced in this session, as the choice is now
    // allowed.
    EXPECT_EQ(Coluna("HORA_SAIDA_FATURAMENTO"), "1");
}

// What is typed and what the button offers follow different rules. Typing matches the description
// of any document model, the button lists the terms of a load, and a text that matches nothing
// empties the row.
TEST_F(Faturamento, TheLookUpRowsRefuseWhatIsNotRegisteredAndSearchTheirOwnList)
{
    struct Caso {
        const char* linha;
        const char* digitado;
        const char* mensagem;
        const char* coluna;
    };
    const Caso casos[] = {
        {"CODIGO_ESPECIE_MEIA_NOTA", "XYZ", "Espécie Titulo não cadastrado !", "CODIGO_ESPECIE_MEIA_NOTA"},
        {"DESCRICAO_TERMO_COMPROMISSO", "Termo Nenhum", "Termo Compromisso não cadastrado !",
         "ID_DOCUMENTO_TERMO_COMPROMISSO"},
        {"DESCRICAO_ESPECIE_COBRANCA", "Cheque", "Espécie Cobrança não cadastrado !", "ESPECIE_COBRANCA_MEIA_NOTA"},
    };
    // The three columns start with valid codes, so a Null found later must come from the refusal
    // and not from an empty start.
    Prepara("ESPECIE_TITULO_MEIA_NOTA = 71, ID_DOCUMENTO_TERMO_COMPROMISSO = 61, ESPECIE_COBRANCA_MEIA_NOTA = 81");
    user.SelectTab("PageControl1", "TabSheet5");
    for (const Caso& c : casos) {
        // The message is announced before the edit that causes it, and each list has its own
        // wording, which shows that the row searched its own table.
        user.ExpectBox(c.mensagem, ui::mrOk);
        user.EditRow(Linha(c.linha), c.digitado);
        user.Do(std::string("sees ") + c.linha + " emptied",
                [this, &c](ui::Form&) { EXPECT_TRUE(Campo(c.coluna).IsNull()); });
    }
    // Typed descriptions match any model; the button offers only a load's terms.
    user.EditRow(Linha("DESCRICAO_TERMO_COMPROMISSO"), "declaração avulsa");
    // Model 62 is not a load's term, yet it is accepted by its description, typed in another
    // letter case.
    user.Do("sees the other model taken by its description",
            [this](ui::Form&) { EXPECT_EQ(Campo("ID_DOCUMENTO_TERMO_COMPROMISSO").AsInteger(), 62); });
    // The search behind the button is narrower: model 61 has the parameter SEQUENCIAL_ROMANEIO and
    // 62 has not, so 62 is left out although the row holds it at this moment.
    user.ClickRowButton(Linha("DESCRICAO_TERMO_COMPROMISSO"));
    user.Do(
        "is offered only the load's terms",
        [this](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"61"})); }, "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the chosen term and its description", [this](ui::Form&) {
        EXPECT_EQ(Campo("ID_DOCUMENTO_TERMO_COMPROMISSO").AsInteger(), 61);
        EXPECT_EQ(Campo("DESCRICAO_TERMO_COMPROMISSO").AsString(), "Termo de Entrega");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // COALESCE stands in for the refused title species; without it the Null would make the whole
    // joined text Null and hide the 61.
    EXPECT_EQ(Coluna("ID_DOCUMENTO_TERMO_COMPROMISSO || '/' || COALESCE(ESPECIE_TITULO_MEIA_NOTA, 'nulo')"), "61/nulo");
}

// F3 on a look-up row is its button: the row's own search, its choice written with the
// description; F3 on a row without a search opens nothing.
TEST_F(Faturamento, F3OnALookUpRowOpensItsSearchAndWritesTheChoice)
{
    struct Caso {
        const char* linha;
        // The values the search lists, in the column by which it identifies its rows: ids for the
        // terms and the collection species, the short code for the title species.
        std::vector<std::string> oferecidos;
        const char* coluna;
        const char* codigo;
        const char* descricao;
        const char* colunaDescricao;
    };
    // The title species works with its code, ABC, in the edited row, but the table stores its
    // sequential number, 71. That is why its expected code here differs from the one in the final
    // query.
    const Caso casos[] = {
        {"DESCRICAO_TERMO_COMPROMISSO",
         {"61"},
         "ID_DOCUMENTO_TERMO_COMPROMISSO",
         "61",
         "Termo de Entrega",
         "DESCRICAO_TERMO_COMPROMISSO"},
        {"CODIGO_ESPECIE_MEIA_NOTA",
         {"ABC"},
         "CODIGO_ESPECIE_MEIA_NOTA",
         "ABC",
         "Meia nota",
         "DESCRICAO_ESPECIE_MEIA_NOTA"},
        {"DESCRICAO_ESPECIE_COBRANCA",
         {"81"},
         "ESPECIE_COBRANCA_MEIA_NOTA",
         "81",
         "Carteira",
         "DESCRICAO_ESPECIE_COBRANCA"},
    };
    user.SelectTab("PageControl1", "TabSheet5");
    // This row is a plain switch with no search, so no dialog step follows the key. It comes
    // first, before any of the searches has been opened.
    user.Key(Linha("UTILIZA_SELO_FISCAL"), ui::VK_F3);
    for (const Caso& c : casos) {
        user.Key(Linha(c.linha), ui::VK_F3);
        user.Do(
            std::string("is offered the search of ") + c.linha,
            [&c](ui::Form&) { EXPECT_EQ(Oferecidos(), c.oferecidos); }, "F_PesquisaGlobalXE");
        user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
        // The code and its description must arrive together, so that the grid shows the right text
        // at once, before anything is saved.
        user.Do(std::string("sees the choice of ") + c.linha, [this, &c](ui::Form&) {
            EXPECT_EQ(Campo(c.coluna).AsString(), c.codigo);
            EXPECT_EQ(Campo(c.colunaDescricao).AsString(), c.descricao);
        });
    }
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // One save has to keep all three choices, each as the number of its own list: term 61, title
    // species 71 and collection species 81.
    EXPECT_EQ(Coluna("ID_DOCUMENTO_TERMO_COMPROMISSO || '/' || ESPECIE_TITULO_MEIA_NOTA || '/' || "
                     "ESPECIE_COBRANCA_MEIA_NOTA"),
              "61/71/81");
}

}  // namespace
