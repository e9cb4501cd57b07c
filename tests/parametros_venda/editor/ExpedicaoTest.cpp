// The "Expedição" page as a user works it: every setting row of its grid round-trips, the
// sub-levels follow their switches, and the tendal exceptions and the workstations per kind of
// goods are kept by their dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Plays a user's work on the shipping page's vertical grid and its dialogs, then checks both the
// grid as shown and the columns as stored. A table of rows drives the full round trip, a second
// one the switches that lock a sub-level, and the other tests follow single rules. Steps are
// recorded first and run when Altera opens a new editor, so a test with several passes prepares
// the row, records and opens again for each one. Three sources of truth are told apart: the grid
// row, the list's MainTable, which holds unsaved edits, and the database read through Coluna or
// NaBase.
constexpr const char* kDadosExpedicao = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, TIPO_EXPEDICAO, TIPO_BALANCA_EXPEDICAO, FECHAMENTO_EXPEDICAO, IMPRIME_ETQ_CLIENTE_EXPEDICAO) VALUES (1, 1, 1, 'L', 'T', 'E', 'N');
INSERT INTO "VORDA_VEN.LAYOUT_EXP" (ID_LAYOUT_EXP, DESCRICAO, ATIVO, NOVO_LAYOUT) VALUES (1, 'Etiqueta cliente', 1, 0), (2, 'Etiqueta nova', 1, 1), (3, 'Etiqueta antiga', 0, 1);
INSERT INTO "VORDA_MAT.CAMARA" (ID_CAMARA, DESCRICAO, ATIVO) VALUES (5, 'Câmara fria', 1), (6, 'Câmara desativada', 0);
INSERT INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (42, 'Fechamento de frete', 5), (43, 'Liberação de preço', 7);
INSERT INTO "VORDA_MAT.TIPO_MOVIMENTACAO" (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO) VALUES (41, 'Entrada armazém', 'E'), (43, 'Saída', 'S');
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO) VALUES
  (1, '10010', 'PICANHA, RESFRIADA', 'CCO'), (2, '10020', 'LOMBO SUINO', NULL), (4, '10030', 'COSTELA BOVINA', 'CCO');
INSERT INTO "VORDA_PCP.PARAMETRO_BALANCA" (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, NOME_ALIAS) VALUES
  (71, 'PC-DOCA1', 1, 'Doca 1'), (72, 'PC-DOCA2', 1, 'Doca 2'), (79, 'PC-OUTRA', 2, 'Outra empresa');
)";

// Seeds the four choice columns with L, T, E and N, which differ from the B, L, F and P that the
// round trip chooses, so a choice that is not saved shows up. The seed also has rows that the
// searches must leave out: product 2 has no CCO classification and workstation 79 belongs to
// company 2.
class Expedicao : public test::EditorTeste {
protected:
    Expedicao() : EditorTeste(kDadosExpedicao) { Prepara({}); }
    // Only records the change of tab. Each Altera builds a new editor, so a test that works on the
    // page in a second pass has to call this again before it.
    void NaPagina() { user.SelectTab("PageControl1", "TabSheetExp"); }
    // Hides the base class's Linha(), which returns the list's query, so the tests here reach that
    // query through F_ParametrosVenda->MainTable. Prepara and Altera belong to the base class and
    // still use the query.
    static ui::VerticalGridRow& Linha(ui::Form& f, const char* nome) { return f.Find<ui::VerticalGridRow>(nome); }
};

// How the user gives a row its value.
enum class Acao { Liga, Escolhe, Digita };

// One row of the round trip: how the user sets it and what must be stored afterwards. For Liga the
// value is left empty, as a toggle needs none, and the expected "1" holds only because the switch
// starts off.
struct LinhaDaGrade {
    const char* linha;
    // The column is compared with the grid row's own FieldName and is also the one read back from
    // the database, so a row bound to a wrong column fails both ways.
    const char* coluna;
    Acao acao;
    const char* valor;  // chosen or typed
    // Compared as text with the stored column, not with what the grid shows: "Balança" is stored
    // as "B", "Etiqueta nova" as its ID 2.
    const char* gravado;
};

// Every setting row of the grid bound to a column, in grid order (a switch comes before the rows
// it frees); the three button rows open dialogs and hold no value.
const std::vector<LinhaDaGrade>& LinhasDaGrade()
{
    // The order is part of the data: it must equal the grid's, and the steps run in it. The scale
    // "Líder" and then the closing mode each set the automatic label to 0, so its toggle has to
    // follow both to end at 1; placed before them, it would be undone.
    static const std::vector<LinhaDaGrade> linhas = {
        {"cxDBVerticalGrid1TIPO_EXPEDICAO", "TIPO_EXPEDICAO", Acao::Escolhe, "Balança", "B"},
        {"cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", "UTILIZA_ETIQUETA_RAST", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO", "TIPO_BALANCA_EXPEDICAO", Acao::Escolhe, "Líder", "L"},
        {"cxDBVerticalGrid1FECHAMENTO_EXPEDICAO", "FECHAMENTO_EXPEDICAO", Acao::Escolhe, "Faturamento", "F"},
        {"cxDBVerticalGrid1UTILIZA_CONTROLE_CSN", "UTILIZA_CONTROLE_CSN", Acao::Liga, "", "1"},
        // Líder left it off: the user's switch turns it on.
        {"cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO", "IMPRESSAO_ETIQUETA_AUTOMATICO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1EXIBE_OPCAO_NAO_ACEITA_ENCERRA", "EXIBE_OPCAO_NAO_ACEITA_ENCERRA", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1IMPRIME_PESO_BRUTO_ROMANEIO", "IMPRIME_PESO_BRUTO_ROMANEIO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1SOLICITA_PLACA_EXPEDICAO", "SOLICITA_PLACA_EXPEDICAO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAO", "TRAVA_DATA_VALIDADE_EXPEDICAO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1LIMITE_DIAS_ENTREGA", "LIMITE_DIAS_ENTREGA", Acao::Digita, "3", "3"},
        {"cxDBVerticalGrid1EXPEDE_PRODUTO_TERCEIRO", "EXPEDE_PRODUTO_TERCEIRO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1UTILIZA_DATA_PRODUCAO_RECEPCAO", "UTILIZA_DATA_PRODUCAO_RECEPCAO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1DESAB_ESTABILIZACAO_PESAGEM", "DESAB_ESTABILIZACAO_PESAGEM", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1IMPRIMIR_DATA_ABATE_ETIQUETA", "IMPRIMIR_DATA_ABATE_ETIQUETA", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO", "VALIDAR_SEXO_PRODUTO_EXPEDICAO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1SOLICITA_DATA_ABATE", "SOLICITA_DATA_ABATE", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1MANTER_MARCADO_F4_EXPEDICAO", "MANTER_MARCADO_F4_EXPEDICAO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1EXIBE_PROD_EXPEDICAO", "EXIBE_PROD_EXPEDICAO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1EXIBE_PROD_PAI_COMPOSICAO", "EXIBE_PROD_PAI_COMPOSICAO", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1REVALIDAR_VALOR_PEDIDO_MIN_EXP", "REVALIDAR_VALOR_PEDIDO_MIN_EXP", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1EXPEDICAO_MANUAL_SIMPLIFICADA", "EXPEDICAO_MANUAL_SIMPLIFICADA", Acao::Liga, "", "1"},
        {"cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO", "PESO_MINIMO_EXPEDICAO", Acao::Digita, "55", "55"},
        {"cxDBVerticalGrid1PESO_MAXIMO_EXPEDICAO", "PESO_MAXIMO_EXPEDICAO", Acao::Digita, "45", "45"},
        {"cxDBVerticalGrid1PESO_LIMITE_EXPEDICAO", "PESO_LIMITE_EXPEDICAO", Acao::Digita, "90", "90"},
        {"cxDBVerticalGrid1IMPRIME_ETQ_CLIENTE_EXPEDICAO", "IMPRIME_ETQ_CLIENTE_EXPEDICAO", Acao::Escolhe,
         "Conforme Cadastro do Produto", "P"},
        {"cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO", "LAYOUT_ETQ_CLIENTE_EXPEDICAO", Acao::Escolhe,
         "Etiqueta cliente", "1"},
        {"VG_UTILIZA_ETQ_CLIENTE_CARNE_OSSO", "UTILIZA_LAYOUT_CARNE_OSSO_EXP", Acao::Liga, "", "1"},
        {"VG_LAYOUT_ETIQUETA_CLIENTE", "LAYOUT_CLIENTE_CARNE_OSSO", Acao::Escolhe, "Etiqueta nova", "2"},
        {"VG_ID_AUTO_TEXTO_TARA_LOGISTICA", "ID_AUTO_TEXTO_TARA_LOGISTICA", Acao::Escolhe, "Fechamento de frete", "42"},
        {"VG_EMAIL_DEST_TARA_LOGISTICA", "EMAIL_DEST_TARA_LOGISTICA", Acao::Digita, "tara@empresa.example",
         "tara@empresa.example"},
        {"VG_ID_AUTO_TEXTO_EXPED_LOGISTICA", "ID_AUTO_TEXTO_EXPED_LOGISTICA", Acao::Escolhe, "Fechamento de frete",
         "42"},
        {"VG_EMAIL_DEST_EXPED_LOGISTICA", "EMAIL_DEST_EXPED_LOGISTICA", Acao::Digita, "carga@empresa.example",
         "carga@empresa.example"},
        {"VG_DIAS_ALERTA_PEPS", "DIAS_ALERTA_PEPS", Acao::Digita, "10", "10"},
        {"VG_DIAS_BLOQUEIO_PEPS", "DIAS_BLOQUEIO_PEPS", Acao::Digita, "20", "20"},
        {"VG_INCLUIR_DEVOLUCAO_PEPS", "INCLUIR_DEVOLUCAO_PEPS", Acao::Liga, "", "1"},
        {"vgEditorAtivarControllePallet", "ATIVAR_CONTROLE_PALLET", Acao::Liga, "", "1"},
        {"VG_TIPO_MOV_ARMAZENAGEM", "TIPO_MOV_ARMAZENAGEM", Acao::Escolhe, "Entrada armazém", "41"},
        {"VG_UTILIZA_REMESSA_ARMAZENAGEM", "UTILIZA_REMESSA_ARMAZENAGEM", Acao::Liga, "", "1"},
        {"VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", "DIRETORIO_ARQUIVO_ARMAZENAGEM", Acao::Digita, "/srv/armazem",
         "/srv/armazem"},
        {"VG_TIPO_MOV_DEV_ARMAZEM", "TIPO_MOV_DEV_ARMAZEM", Acao::Escolhe, "Entrada armazém", "41"},
        {"VG_PESO_MINIMO_BALANCAO", "PESO_MINIMO_BALANCAO", Acao::Digita, "100", "100"},
        {"VG_PESO_MAXIMO_BALANCAO", "PESO_MAXIMO_BALANCAO", Acao::Digita, "200", "200"},
        {"VG_TARA_MAXIMA_BALANCAO", "TARA_MAXIMA_BALANCAO", Acao::Digita, "30", "30"},
        {"VG_TARA_MINIMA_BALANCAO", "TARA_MINIMA_BALANCAO", Acao::Digita, "10", "10"},
        {"VG_PESO_MEDIO_PALLET", "PESO_MEDIO_PALLET", Acao::Digita, "25", "25"},
        {"VG_PESO_MEDIO_GANCHO", "PESO_MEDIO_GANCHO", Acao::Digita, "2", "2"},
        {"VG_PERCENTUAL_TOLERANCIA_TARA", "PERCENTUAL_TOLERANCIA_TARA", Acao::Digita, "5", "5"},
        {"VG_PERCENTUAL_TOLERANCIA_CARGA", "PERCENTUAL_TOLERANCIA_CARGA", Acao::Digita, "8", "8"},
        {"VG_PERMITE_PESAGEM_MULT_ROMANEIO", "PERMITE_PESAGEM_MULT_ROMANEIO", Acao::Liga, "", "1"},
        {"VG_AtivarPesagemPalletAntesExpedicao", "ATIVAR_PESO_PALLET_EXPEDICAO", Acao::Liga, "", "1"},
        {"VG_LayoutEtiquetaPesagemPallet", "ID_ETIQUETA_PESAGEM_PALLET", Acao::Escolhe, "Etiqueta nova", "2"},
        {"cxDBVerticalGrid1DBEditorRow8", "CONFIRMA_PESO_EXPEDICAO_TENDAL", Acao::Liga, "", "1"},
        {"VG_UTILIZA_AREA_SEPARACAO", "UTILIZA_AREA_SEPARACAO", Acao::Liga, "", "1"},
        {"VG_ID_CAMARA_SEPARACAO", "ID_CAMARA_SEPARACAO", Acao::Escolhe, "Câmara fria", "5"},
        {"VG_DIVIDIR_PROCESSO_SEPARACAO", "DIVIDIR_PROCESSO_SEPARACAO", Acao::Liga, "", "1"},
        {"VG_DIVIDIR_SEPARACAO_POR_GRUPO", "DIVIDIR_SEPARACAO_POR_GRUPO", Acao::Liga, "", "1"},
        {"VG_ID_LAYOUT_ETQ_CARRINHO", "ID_LAYOUT_ETQ_CARRINHO", Acao::Escolhe, "Etiqueta nova", "2"},
        {"VG_ID_LAYOUT_ETQ_CLIENTE", "ID_LAYOUT_ETQ_CLIENTE", Acao::Escolhe, "Etiqueta nova", "2"},
        {"VG_TIPO_TAMANHO_ETIQUETA_LOTE", "TIPO_TAMANHO_ETIQUETA_LOTE", Acao::Escolhe, "A Cada", "1"},
        {"VG_QUANTIDADE_ITENS_ETQ_LOTE", "QUANTIDADE_ITENS_ETQ_LOTE", Acao::Digita, "6", "6"},
        {"VG_SEPARACAO_PRODUTOS_POR_LOTE", "SEPARACAO_PRODUTOS_POR_LOTE", Acao::Escolhe, "Somente Manual", "2"},
        {"VG_TIPO_TAMANHO_CARRINHO", "TIPO_TAMANHO_CARRINHO", Acao::Escolhe, "A Cada", "1"},
        {"VG_QUANTIDADE_ITENS_CARRINHO", "QUANTIDADE_ITENS_CARRINHO", Acao::Digita, "12", "12"},
        {"VG_UTILIZA_ETIQUETA_VEICULO", "UTILIZA_ETIQUETA_VEICULO", Acao::Liga, "", "1"},
        {"VG_ID_LAYOUT_ETQ_CAMINHAO", "ID_LAYOUT_ETQ_CAMINHAO", Acao::Escolhe, "Etiqueta nova", "2"},
        {"VG_FORMA_CONFERENCIA_EMBARQUE", "FORMA_CONFERENCIA_EMBARQUE", Acao::Escolhe, "Leitura de Etiquetas", "1"},
        {"VG_ATIVA_PERMISSAO_ESTACAO_TRABALHO", "PERMISSAO_ESTACAO_EXPEDICAO", Acao::Liga, "", "1"},
    };
    return linhas;
}

TEST_F(Expedicao, EverySettingRowRoundTripsThroughGravaAndAltera)
{
    // Stops before any step is recorded if an entry is added or dropped, so the count has to be
    // changed together with the list.
    ASSERT_EQ(LinhasDaGrade().size(), 68u);
    NaPagina();
    user.Do("sees every setting row of the grid, in its order", [](ui::Form& f) {
        std::vector<std::string> naGrade;
        // Category headings hold no value and ButtonEdit rows open dialogs, so both are skipped.
        // What is left must match the list in names, order and number, so a new setting row in the
        // grid fails here until it gets an entry.
        for (ui::VerticalGridRow* r : f.Find<ui::DBVerticalGrid>("cxDBVerticalGrid1").AllRows())
            if (!r->Category() && r->Editor() != ui::RowEditor::ButtonEdit) naGrade.push_back(r->Name());
        std::vector<std::string> esperadas;
        for (const LinhaDaGrade& l : LinhasDaGrade()) esperadas.push_back(l.linha);
        EXPECT_EQ(naGrade, esperadas);
        for (const LinhaDaGrade& l : LinhasDaGrade()) EXPECT_EQ(Linha(f, l.linha).FieldName(), l.coluna) << l.linha;
    });
    // Records one step for each entry. The rows are set in a single edit and saved by one B_Grava,
    // so the rules between rows act on each other as they would for a user who fills the whole
    // page.
    for (const LinhaDaGrade& l : LinhasDaGrade()) {
        switch (l.acao) {
            case Acao::Liga:
                user.ToggleRow(l.linha);
                break;
            case Acao::Escolhe:
                user.ChooseRow(l.linha, l.valor);
                break;
            case Acao::Digita:
                user.EditRow(l.linha, l.valor);
                break;
        }
    }
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Read from the database after the editor has closed, so a value that reached only the dataset
    // in memory does not pass.
    for (const LinhaDaGrade& l : LinhasDaGrade()) EXPECT_EQ(Coluna(l.coluna), l.gravado) << l.linha;

    // Second pass: the list is read again without changes, so the new editor has to build its
    // display from the stored values alone.
    Prepara({});
    NaPagina();
    user.Do("sees the saved values again", [](ui::Form& f) {
        EXPECT_EQ(Linha(f, "VG_SEPARACAO_PRODUTOS_POR_LOTE").DisplayText(), "Somente Manual");
        // The stored value is the layout's ID 1; showing its description proves that the lookup
        // works on loading too.
        EXPECT_EQ(Linha(f, "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO").DisplayText(), "Etiqueta cliente");
        // The quantity is open because "A Cada" was stored as 1 for the cart size: the lock
        // follows the loaded row, not just a change made by the user.
        EXPECT_TRUE(Linha(f, "VG_QUANTIDADE_ITENS_CARRINHO").CanEdit());
    });
    // Moves a row that already has a value, from the stored 2 to 1, whereas in the first pass the
    // column started without one.
    user.ChooseRow("VG_SEPARACAO_PRODUTOS_POR_LOTE", "Codbar EAN ou Manual").Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("SEPARACAO_PRODUTOS_POR_LOTE"), "1");
}

TEST_F(Expedicao, ASubLevelFollowsItsSwitchAndLosesOnlyWhatItShould)
{
    // One switch with one row that depends on it. A switch that rules two rows has two entries, so
    // that each row is judged by itself.
    struct Trava {
        const char* chave;
        // Null means that ToggleRow turns the switch off; otherwise ChooseRow picks this
        // description.
        const char* desliga;  // the switch's "off": a toggle, or the description chosen
        const char* sublinha;
        const char* coluna;
        // True when turning the switch off must empty the column, false when the row is only
        // locked and keeps its value.
        bool limpa;
    };
    // The storage remittance switch shows both outcomes: turned off, it empties the directory but
    // leaves the return movement at 41.
    const Trava travas[] = {
        {"cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAO", nullptr, "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA",
         "LIMITE_DIAS_ENTREGA", false},
        {"VG_UTILIZA_REMESSA_ARMAZENAGEM", nullptr, "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", "DIRETORIO_ARQUIVO_ARMAZENAGEM",
         true},
        {"VG_UTILIZA_REMESSA_ARMAZENAGEM", nullptr, "VG_TIPO_MOV_DEV_ARMAZEM", "TIPO_MOV_DEV_ARMAZEM", false},
        {"VG_UTILIZA_AREA_SEPARACAO", nullptr, "VG_ID_CAMARA_SEPARACAO", "ID_CAMARA_SEPARACAO", true},
        {"VG_TIPO_TAMANHO_ETIQUETA_LOTE", "Único", "VG_QUANTIDADE_ITENS_ETQ_LOTE", "QUANTIDADE_ITENS_ETQ_LOTE", true},
        {"VG_TIPO_TAMANHO_CARRINHO", "Único", "VG_QUANTIDADE_ITENS_CARRINHO", "QUANTIDADE_ITENS_CARRINHO", true},
        {"VG_UTILIZA_ETIQUETA_VEICULO", nullptr, "VG_ID_LAYOUT_ETQ_CAMINHAO", "ID_LAYOUT_ETQ_CAMINHAO", true},
        {"VG_AtivarPesagemPalletAntesExpedicao", nullptr, "VG_LayoutEtiquetaPesagemPallet",
         "ID_ETIQUETA_PESAGEM_PALLET", true},
    };
    for (const Trava& t : travas) {
        SCOPED_TRACE(t.sublinha);
        // Sets each switch on and each sub-level filled at the start of every case, so that no
        // case depends on the one before it and there is a value to lose.
        Prepara(
            "TRAVA_DATA_VALIDADE_EXPEDICAO = 1, LIMITE_DIAS_ENTREGA = 3, UTILIZA_REMESSA_ARMAZENAGEM = 1, "
            "TIPO_MOV_ARMAZENAGEM = 41, DIRETORIO_ARQUIVO_ARMAZENAGEM = '/srv/armazem', TIPO_MOV_DEV_ARMAZEM = 41, "
            "UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = 5, TIPO_TAMANHO_ETIQUETA_LOTE = 1, "
            "QUANTIDADE_ITENS_ETQ_LOTE = 6, TIPO_TAMANHO_CARRINHO = 1, QUANTIDADE_ITENS_CARRINHO = 12, "
            "UTILIZA_ETIQUETA_VEICULO = 1, ID_LAYOUT_ETQ_CAMINHAO = 2, ATIVAR_PESO_PALLET_EXPEDICAO = 1, "
            "ID_ETIQUETA_PESAGEM_PALLET = 2");
        // Has to be read after Prepara and before the editor opens. For the delivery limit it is
        // "3", the value that must survive the lock.
        const std::string antes = Coluna(t.coluna);
        NaPagina();
        // Capturing by reference is sound here because Altera runs the recorded steps within the
        // same turn of the loop, while t and antes still exist.
        user.Do("finds the sub-level editable", [&t](ui::Form& f) { EXPECT_TRUE(Linha(f, t.sublinha).CanEdit()); });
        if (t.desliga)
            user.ChooseRow(t.chave, t.desliga);
        else
            user.ToggleRow(t.chave);
        user.Do("sees it locked, its value cleared or kept", [&t, &antes](ui::Form& f) {
            ui::VerticalGridRow& sub = Linha(f, t.sublinha);
            EXPECT_FALSE(sub.CanEdit());
            EXPECT_EQ(sub.ContentStyle(), "cxStyle3");
            // Looks at the dataset in edit, as nothing has been saved and the database still holds
            // the old value. The camera's 5 must have become empty, while the return movement must
            // still be 41.
            EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName(t.coluna).AsString(), t.limpa ? "" : antes);
        });
        // Both switches with a description are freed by the same choice, "A Cada"; a new entry
        // whose "on" has another text would need a field of its own.
        if (t.desliga)
            user.ChooseRow(t.chave, "A Cada");
        else
            user.ToggleRow(t.chave);
        user.Do("frees it again", [&t](ui::Form& f) {
            // Only the lock and the style are checked on the way back; whether a cleared value
            // returns is not asserted.
            EXPECT_TRUE(Linha(f, t.sublinha).CanEdit());
            EXPECT_EQ(Linha(f, t.sublinha).ContentStyle(), "cxStyle2");
        });
        // The edit is dropped: the fixture's box rule answers "no" when the form asks whether to
        // save the changes.
        user.CloseForm();
        Altera();
        user.Verify();
    }
}

TEST_F(Expedicao, TheReaderAndTheScaleBrandDecideOtherRows)
{
    // The scale, the traceability label and the sex check all start on, so that each rule below
    // has something to turn off.
    Prepara("TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 1, VALIDAR_SEXO_PRODUTO_EXPEDICAO = 1");
    NaPagina();
    user.Do("a scale shows the traceability label",
            [](ui::Form& f) { EXPECT_TRUE(Linha(f, "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST").Visible()); });
    user.ToggleRow("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST");
    user.Do("no traceability label: no sex check", [](ui::Form& f) {
        // The row is hidden and its column also goes from 1 to 0, so no hidden setting stays
        // active.
        EXPECT_FALSE(Linha(f, "cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO").Visible());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("VALIDAR_SEXO_PRODUTO_EXPEDICAO").AsString(), "0");
    });
    // Turned on again so that the 0 expected after "Leitor" comes from the change of reader and
    // not from the toggle above.
    user.ToggleRow("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST");
    user.ChooseRow("cxDBVerticalGrid1TIPO_EXPEDICAO", "Leitor");
    user.Do("a reader hides it and turns it off", [](ui::Form& f) {
        EXPECT_FALSE(Linha(f, "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST").Visible());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("UTILIZA_ETIQUETA_RAST").AsString(), "0");
    });
    user.ChooseRow("cxDBVerticalGrid1TIPO_EXPEDICAO", "Balança");
    // Going back to the scale brings the row back but not its former 1: the user has to turn it on
    // again.
    user.Do("the scale shows it again, off", [](ui::Form& f) {
        EXPECT_TRUE(Linha(f, "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST").Visible());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("UTILIZA_ETIQUETA_RAST").AsString(), "0");
    });
    // Records a check of the automatic label at this point of the script. The argument is a string
    // literal, so the pointer kept by the step is still valid when Altera runs it.
    const auto automatico = [this](const char* esperado) {
        user.Do(std::string("automatic label ") + esperado, [esperado](ui::Form&) {
            EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("IMPRESSAO_ETIQUETA_AUTOMATICO").AsString(), esperado);
        });
    };
    user.ChooseRow("cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO", "Líder");
    automatico("0");
    // "Líder" gives 0 and "Toledo" gives 1, in that order, so the second check sees a change made
    // by the brand.
    user.ChooseRow("cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO", "Toledo");
    automatico("1");
    // The user may go against the brand: the label goes from 1 to 0 and stays there until another
    // rule sets it.
    user.ToggleRow("cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO");
    automatico("0");
    // "Toledo" is still the brand, so choosing a closing mode puts the label back to 1 and
    // overrides the user's 0.
    user.ChooseRow("cxDBVerticalGrid1FECHAMENTO_EXPEDICAO", "Faturamento");
    automatico("1");  // the closing mode repeats the scale's rule
    user.Click("b_Retrair");
    user.Do("every category collapses, and expands again", [](ui::Form& f) {
        auto& grade = f.Find<ui::DBVerticalGrid>("cxDBVerticalGrid1");
        for (ui::VerticalGridRow* r : grade.AllRows())
            if (r->Category()) {
                EXPECT_FALSE(r->Expanded()) << r->Name();
            }
        auto& b = f.Find<ui::SpeedButton>("b_Expandir");
        // The handler is called directly, with the button as its sender, so that one step can
        // check the collapsed state before it and the expanded state after it.
        b.OnClick(&b);
        for (ui::VerticalGridRow* r : grade.AllRows())
            if (r->Category()) {
                EXPECT_TRUE(r->Expanded()) << r->Name();
            }
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Expedicao, TheListButtonsSayWhatTheyAdd)
{
    // Rows are found by name in the editor whichever tab is showing, so NaPagina is not needed
    // just to read them. The texts are compared literally, and a change to a caption in the form
    // has to be made here too.
    user.Do("reads the buttons of the list rows", [](ui::Form& f) {
        EXPECT_EQ(Linha(f, "VG_EXCECOES").ButtonCaption(), "Incluir exeções");
        EXPECT_EQ(Linha(f, "VG_EXCECOES").ButtonHint(), "Incluir exeções");
        EXPECT_EQ(Linha(f, "VG_ESTACOES_TRABALHO_CAIXARIA").ButtonCaption(), "Incluir Estações de Trabalho");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Expedicao, TheTendalExceptionsOfferOnlyCarcassProductsNotYetListed)
{
    Prepara("CONFIRMA_PESO_EXPEDICAO_TENDAL = 0");
    NaPagina();
    // With the weight confirmation at 0 the button is disabled, so the toggle has to come before
    // the click that opens the dialog.
    user.Do("the exceptions need the weight confirmed",
            [](ui::Form& f) { EXPECT_FALSE(Linha(f, "VG_EXCECOES").ButtonEnabled(0)); });
    user.ToggleRow("cxDBVerticalGrid1DBEditorRow8").ClickRowButton("VG_EXCECOES");
    user.Click("F_ParametrosVendaDetalheExcecoes.btnAdicionarProduto");
    user.Do(
        "is offered the carcass products",
        [](ui::Form&) {
            // Product 10020 is left out because its classification is null; the two offered are
            // both CCO.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"10010", "10030"}));
        },
        "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    // Checks the dialog's query itself, since a row appended before the search and left there on
    // cancel would show up in it.
    user.Do(
        "a cancelled search leaves no row",
        [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::QueryComponent>("Q_ParametrosProdutoExpedicao").IsEmpty()); },
        "F_ParametrosVendaDetalheExcecoes");
    user.Click("F_ParametrosVendaDetalheExcecoes.btnAdicionarProduto");
    // Row 0 is 10010. The next search must then offer 10030 alone, which makes row 0 a different
    // product the second time.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Click("F_ParametrosVendaDetalheExcecoes.btnAdicionarProduto");
    user.Do(
        "the listed product is offered no more",
        [](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"10030"})); }, "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Click("F_ParametrosVendaDetalheExcecoes.B_Sair");
    user.Do("sees both exceptions on the row, a comma shown as ';'", [](ui::Form& f) {
        // Entries are joined by ';' and a comma inside a description is shown as ';' as well, so
        // "PICANHA, RESFRIADA" looks like two pieces. The text is for display and cannot be split
        // back into products.
        EXPECT_EQ(Linha(f, "VG_EXCECOES").DisplayText(), "10010-PICANHA; RESFRIADA;10030-COSTELA BOVINA");
    });
    user.CloseForm();
    Altera();
    user.Verify();
    // The editor was closed without B_Grava, so these rows were stored by the dialog's own work.
    // The table keeps the product's sequence number, hence 1 and 4 and not the codes 10010 and
    // 10030.
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(SEQUENCIAL_PRODUTO) FROM (SELECT SEQUENCIAL_PRODUTO FROM "
                     "\"VORDA_VEN.PARAMETRO_EXPEDICAO_TENDAL\" WHERE CODIGO_EMPRESA = 1 ORDER BY 1)"),
              "1,4");

    // Sets the switch directly in the database, because the toggle of the first pass was never
    // saved with B_Grava; without it the button would be disabled again.
    Prepara("CONFIRMA_PESO_EXPEDICAO_TENDAL = 1");
    NaPagina();
    user.Do("sees the exceptions kept, the weight confirmed", [](ui::Form& f) {
        EXPECT_EQ(Linha(f, "VG_EXCECOES").DisplayText(), "10010-PICANHA; RESFRIADA;10030-COSTELA BOVINA");
    });
    user.ClickRowButton("VG_EXCECOES");
    // Row 0 is 10010, the first of the two kept, so 10030 is the one that must remain.
    user.SelectRow("F_ParametrosVendaDetalheExcecoes.cxGrid1", 0)
        .Click("F_ParametrosVendaDetalheExcecoes.btnExcluirProduto");
    user.Click("F_ParametrosVendaDetalheExcecoes.B_Sair");
    user.Do("one exception left",
            [](ui::Form& f) { EXPECT_EQ(Linha(f, "VG_EXCECOES").DisplayText(), "10030-COSTELA BOVINA"); });
    user.CloseForm();
    Altera();
    user.Verify();
}

// A row that takes a number refuses letters in Portuguese, naming the row by its caption; the row
// keeps its value and what is typed next is taken.
TEST_F(Expedicao, ANumbersRowRefusesLettersNamingItsCaption)
{
    NaPagina();
    // The box is announced before the edit that raises it, because it opens while that step is
    // still running. The caption in the message is the one the user sees, not the row's name.
    user.ExpectBox("\"Limite Peso Menor (Kg)\" não aceita 'cem': digite apenas números, como 7,5.", ui::mrOk)
        .EditRow("VG_PESO_MINIMO_BALANCAO", "cem");
    // The seed gives this column no value, so still being null shows that the refused text left
    // neither a 0 nor a part of itself.
    user.Do("keeps the row's value",
            [](ui::Form&) { EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("PESO_MINIMO_BALANCAO").IsNull()); });
    // Typed with the decimal comma of Portuguese and stored as a number, which reads back with a
    // point: "100,5" becomes "100.5".
    user.EditRow("VG_PESO_MINIMO_BALANCAO", "100,5").Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("PESO_MINIMO_BALANCAO"), "100.5");
}

TEST_F(Expedicao, AWeightPastTheServersGreatestNumberIsRefusedAtGravaAndNothingIsSaved)
{
    NaPagina();
    // 1E308 still fits a double, so the row accepts it and the refusal comes only on saving. The
    // switch is toggled in the same edit to show that a valid change is not saved on its own.
    user.ToggleRow("VG_ATIVA_PERMISSAO_ESTACAO_TRABALHO").EditRow("cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO", "1E308");
    user.ExpectBoxContaining("ORA-01426: numeric overflow", ui::mrOk);
    user.Click("B_Grava");
    // The refused save leaves the editor open with its changes, so the script has to close it; the
    // fixture's rule then declines to save.
    user.CloseForm();
    Altera();
    user.Verify();
    // Each column is wrapped in IFNULL because joining a null with || would make the whole text
    // null and hide which of the two was stored.
    EXPECT_EQ(Coluna("IFNULL(PESO_MINIMO_EXPEDICAO, 'nulo') || ' ' || IFNULL(PERMISSAO_ESTACAO_EXPEDICAO, 'nulo')"),
              "nulo nulo");
}

TEST_F(Expedicao, AWorkstationButtonSavesTheRowFirstAndEachKindKeepsItsRows)
{
    // The permission starts at 0, so both workstation buttons are disabled when the editor opens.
    Prepara("PERMISSAO_ESTACAO_EXPEDICAO = 0");
    NaPagina();
    user.Do("the workstations need the permission switch", [](ui::Form& f) {
        EXPECT_FALSE(Linha(f, "VG_ESTACOES_TRABALHO_CAIXARIA").ButtonEnabled(0));
        EXPECT_FALSE(Linha(f, "VG_ESTACOES_TRABALHO_CARNE_OSSO").ButtonEnabled(0));
    });
    // Here the permission switch is still off: the text "1" typed in the row is enough to enable
    // its button, and "2" disables it again.
    user.EditRow("VG_ESTACOES_TRABALHO_CARNE_OSSO", "1");
    user.Do("the bone-in meat button follows the text typed in its row",
            [](ui::Form& f) { EXPECT_TRUE(Linha(f, "VG_ESTACOES_TRABALHO_CARNE_OSSO").ButtonEnabled(0)); });
    user.EditRow("VG_ESTACOES_TRABALHO_CARNE_OSSO", "2");
    user.Do("and only a 1 enables it",
            [](ui::Form& f) { EXPECT_FALSE(Linha(f, "VG_ESTACOES_TRABALHO_CARNE_OSSO").ButtonEnabled(0)); });
    // Leaves two unsaved changes behind, which the next step must find in the database.
    user.ToggleRow("VG_ATIVA_PERMISSAO_ESTACAO_TRABALHO").EditRow("cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO", "61");
    user.ClickRowButton("VG_ESTACOES_TRABALHO_CAIXARIA");
    user.Do(
        "finds the row saved before the dialog, and the dialog on boxed goods",
        [this](ui::Form& f) {
            // Read from the database while the dialog is open and before any B_Grava, so the 61
            // and the 1 can only have been saved by the row's button.
            EXPECT_EQ(Coluna("PESO_MINIMO_EXPEDICAO"), "61");
            EXPECT_EQ(Coluna("PERMISSAO_ESTACAO_EXPEDICAO"), "1");
            EXPECT_EQ(f.Caption(), "Estações de Trabalho Permitidas - Caixaria");
        },
        "F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao");
    user.Click("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.btnAdicionarProduto");
    user.Do(
        "is offered the company's workstations only",
        [](ui::Form&) {
            // PC-OUTRA is registered for company 2 and must not be offered to company 1.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"PC-DOCA1", "PC-DOCA2"}));
        },
        "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Click("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.B_Sair");
    // Both kinds of goods open the same dialog form; the caption and the rows listed tell them
    // apart.
    user.ClickRowButton("VG_ESTACOES_TRABALHO_CARNE_OSSO");
    user.Do(
        "bone-in meat lists none yet",
        [](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "Estações de Trabalho Permitidas - Carne com Osso");
            // Boxed goods already have PC-DOCA1 by now, so an empty list proves that the dialog
            // filters by kind.
            EXPECT_TRUE(f.Find<ui::QueryComponent>("Q_ParametrosEstacao").IsEmpty());
        },
        "F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao");
    // Adds a workstation for bone-in meat and removes it again. A removal that ignored the kind
    // would take the boxed-goods row too, which the next checks would notice.
    user.Click("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.btnAdicionarProduto");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.SelectRow("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.cxGrid1", 0);
    user.Click("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.btnExcluirProduto");
    user.Click("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.B_Sair");
    user.Do("the boxed-goods row stays", [](ui::Form& f) {
        // The row shows the workstation's alias, "Doca 1", while the search offered it by its
        // station name, PC-DOCA1.
        EXPECT_EQ(Linha(f, "VG_ESTACOES_TRABALHO_CAIXARIA").DisplayText(), "Doca 1");
        EXPECT_EQ(Linha(f, "VG_ESTACOES_TRABALHO_CARNE_OSSO").DisplayText(), "");
    });
    user.CloseForm();
    Altera();
    user.Verify();
    // The first figure counts the rows of both kinds and the second those allowed for boxed goods.
    // A bone-in row left behind would make the count 2, and a boxed-goods row lost would make it
    // 0.
    EXPECT_EQ(NaBase("SELECT COUNT(*) || '/' || SUM(PERMITE_CAIXARIA) FROM \"VORDA_VEN.PARAMETROS_ESTACAO_EXPEDICAO\""),
              "1/1");
}

}  // namespace
