// The "Pedido" page's order-entry settings as a user works them: the row's settings round-trip
// through Grava and Altera, the look-up fields find and refuse codes, duplicate price-table
// numbers are refused, and the shipping-form users are written at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/StdControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// The codes are chosen to tell good from bad: text 41 belongs to process 7 and is accepted by the
// campaign fields, while 42 belongs to process 1 and is refused for SMS. Employee 3 has no user
// name, so the search must pass over him. Settings not named here stay null, and new shipping-form
// users are numbered from 500.
constexpr const char* kDadosPedido = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, TABELA_PRECO_DESCENTRALIZADA) VALUES (1, 1, 1, 0);
INSERT INTO "VORDA_FIN.ESPECIE_COBRANCA" (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (41, 'Boleto');
INSERT INTO "VORDA_FIN.INDICE" (CODIGO_INDICE, DESCRICAO) VALUES (41, 'CDI');
INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME) VALUES (41, 'SMS Rápido'), (42, 'Encurtador');
INSERT INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (41, 'Campanha', 7), (42, 'Lembrete', 1);
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANA'), (2, 'Bruno', 'BRUNO'), (3, 'Sem conta', NULL);
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 500 WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_USUARIO_FORMA_EXPEDICAO';
)";

// Prepares the editor on company 1's seeded row before a test body runs. Coluna, Linha, Altera and
// the other helpers used below come from EditorTeste.
class Pedido : public test::EditorTeste {
protected:
    Pedido() : EditorTeste(kDadosPedido) { Prepara({}); }
    // Reaches the sheets that lie directly in pgPedidos. Those inside pgTabelaPreco need one more
    // SelectTab after tsTabelaPreco, as the round-trip test does.
    void Folha(const char* folha) { user.SelectTab("PageControl1", "TabSheet7").SelectTab("pgPedidos", folha); }
};

TEST_F(Pedido, TheSettingsRoundTripThroughGravaAndAltera)
{
    // One setting: where its control is, what the user does to it, and what the row must hold
    // afterwards. The column may be any SQL expression, and the stored value is compared as text.
    struct Caso {
        const char* folha;  // the sheet of pgPedidos ("" the tab's own area)
        const char* controle;
        const char* valor;  // typed, or the item chosen of a radio group; "" checks a box
        bool escolha;
        const char* coluna;
        const char* gravado;
    };
    // Order matters where a switch frees a field: ckbUtilizaNotificacaoLiberacaoPreco comes before
    // edtAutoTextoLiberacaoPreco, which is read-only while the switch is off. That switch has no
    // column of its own, so its CASE gives 1 because the next case fills in the template. Radio
    // groups store a code and not the caption, so "Equipe de Venda" becomes E. The start of the
    // flex account is stored as a day number: 46082 shows the text read day first, as month first
    // would give 46025.
    const Caso casos[] = {
        {"", "DBCheckBox14", "", false, "PERCENTUAL_FRETE_PEDIDO", "1"},
        {"", "DBCheckBox27", "", false, "HABILITA_CRITERIO_FATURAMENTO", "1"},
        {"", "DBCheckBox36", "", false, "VALIDAR_GRUPO_ICMS_PEDIDO", "1"},
        {"", "DBCheckBox50", "", false, "UTILIZA_LIMITE_CREDITO_RPL", "1"},
        {"", "DBTipoFrete", "", false, "VALIDAR_TIPO_FRETE_ROMANEIO", "1"},
        {"", "DBCheckBox66", "", false, "VALIDA_CLIENTE_DEV_ROMANEIO", "1"},
        {"", "ckUtilizaCorteAutomaticoPedido", "", false, "CORTE_AUTOMATICO_PEDIDO", "1"},
        {"", "chkAlertaPedidosPendentes", "", false, "EMITIR_ALERTA_PEDIDO_PENDENTE", "1"},
        {"", "chkAlertaPedidosDataFutura", "", false, "EMITIR_ALERT_PEDIDO_DT_FUTURA", "1"},
        {"", "chkEspecieCobranca", "", false, "BUSCA_ESPECIE_COBRANCA_VENDA", "1"},
        {"", "edt_EspecieCobranca", "41", false, "ID_ESPECIE_COBRANCA_PADRAO", "41"},
        {"", "ckbExibirObsCorpo", "", false, "PED_EXIBIR_OBS_CORPO", "1"},
        {"", "DBCheckBox8", "", false, "PED_EXIBIR_OBS_FATURAMENTO", "1"},
        {"", "chkValidadeDuplicidadePedido", "", false, "VALIDAR_DUPLICIDADE_PEDIDO", "1"},
        {"", "cxRgFiltroPedido", "Equipe de Venda", true, "FILTRO_DIGITACAO_PEDIDO", "E"},
        {"", "cxRgFiltroCategoriaPed", "Prevalece a do Cliente", true, "FILTRO_CATEGORIA_PEDIDO", "3"},
        {"", "cxDBRadioGroup3", "Nome Fantasia", true, "TIPO_NOME_CLIENTE", "F"},
        {"", "rdModeloImpressao", "Modelo \" B \"", true, "MODELO_IMPRESSAO_PEDIDO", "B"},
        {"tsPedidoWeb", "dbcExibirClientesBloqPedWeb", "", false, "CLIENTES_BLOQUEADOS_PEDIDOWEB", "1"},
        {"tsPedidoWeb", "DBCheckBox59", "", false, "OCULTA_VALOR_FATURAMENTO_WEB", "1"},
        {"tsPedidoWeb", "DBCheckBox70", "", false, "VISUALIZA_POPUP_ITENS", "1"},
        {"tsPedidoWeb", "DBCheckBoxBloqueAltTpUnd", "", false, "BLOQ_ALTERACAO_UND_PEDIDOWEB", "1"},
        {"tsPedidoWeb", "DBCheckBoxValidaLinha", "", false, "VALIDA_LINHA_PROD_PEDIDO_WEB", "1"},
        {"tsTabelaPrecoGeral", "chkConsideraPrecoLiberado", "", false, "GRAVA_PRECO_LIBERADO_TABELA", "1"},
        {"tsTabelaPrecoGeral", "chkRelacionarColunaEstoqueComercial", "", false, "RELACIONAR_ESTOQUE_TABELA", "1"},
        {"tsTabelaPrecoGeral", "ckbLiberarPrecoAcordo", "", false, "LIBERAR_PRECO_ACORDO_QTDE_NEG", "1"},
        {"tsTabelaPrecoGeral", "chkLiberarPreco", "", false, "UTILIZA_WORKFLOW_TABELA_PRECO", "1"},
        {"tsTabelaPrecoGeral", "DBCheckBoxItemPedidoAbaixoTabela", "", false, "ITEM_PEDIDO_ABAIXO_TABELA", "1"},
        {"tsAtualizacaoTabelaFilha", "chkPermiteDesconto", "", false, "PERMITE_DESCONTO", "1"},
        {"tsAtualizacaoTabelaFilha", "chkVendasLiberada", "", false, "VENDA_LIBERADA", "1"},
        {"tsAtualizacaoTabelaFilha", "chkPermiteAlterarPrecoVenda", "", false, "PERMITE_ALTERAR_PRECO_VENDA", "1"},
        {"tsAtualizacaoTabelaFilha", "chkSobConsulta", "", false, "SOBCONSULTA", "1"},
        {"tsAtualizacaoTabelaFilha", "chkFormaApuracaoVolumeVendido", "", false, "FORMA_APURACAO_VOLUME_VENDIDO", "1"},
        {"tsAtualizacaoTabelaFilha", "chkInserirProdutoExistenteTabelaBase", "", false, "INSERE_PRODUTO_BASE", "1"},
        {"tsAtualizacaoTabelaFilha", "chkExcluirProdutoTabelaAtualizada", "", false, "EXCLUI_PRODUTO_BASE", "1"},
        {"tsCustoProduto", "DBEdit20", "41", false, "CODIGO_INDICE_TAXA_CUSTO", "41"},
        {"tsSintegra", "DBCheckBox13", "", false, "CONSULTA_SINTEGRA", "1"},
        {"tsSintegra", "DBCheckBox21", "", false, "CONSULTA_SINTEGRA_MARCHANT", "1"},
        {"tsCampanhaVenda", "edtLinkBaseCampanhaVenda", "https://vorda.example/c", false, "LINK_BASE_CAMPANHA_VENDA",
         "https://vorda.example/c"},
        {"tsCampanhaVenda", "edtAPIIntegracaoSMS", "41", false, "ID_API_INTEGRACAO_SMS", "41"},
        {"tsCampanhaVenda", "edtAutoTextoSMS", "41", false, "ID_AUTO_TEXTO_SMS", "41"},
        {"tsCampanhaVenda", "edtAPIIntegracaoLinkCurto", "42", false, "ID_API_INTEGRACAO_LINK_CURTO", "42"},
        {"tsCampanhaVenda", "edtAutoTextoEmailCampanhaVenda", "41", false, "ID_AUTO_TEXTO_EMAIL_CAMPANHA", "41"},
        {"tsFechamentoPedido", "ckbUtilizaNotificacaoLiberacaoPreco", "", false,
         "CASE WHEN ID_AUTO_TEXTO_LIBERACAO_PRECO IS NULL THEN 0 ELSE 1 END", "1"},
        {"tsFechamentoPedido", "edtAutoTextoLiberacaoPreco", "41", false, "ID_AUTO_TEXTO_LIBERACAO_PRECO", "41"},
        {"tsFechamentoPedido", "ckbContaCorrenteFlexUtiliza", "", false, "CONTA_CORRENTE_FLEX_UTILIZA", "1"},
        {"tsFechamentoPedido", "edtContaCorrenteFlexInicio", "01/03/2026", false, "CONTA_CORRENTE_FLEX_INICIO",
         "46082"},
        {"tsFormaExpedicao", "dbchk_bloqueia_formaexpedicao", "", false, "BLOQUEIA_FORMA_EXPEDICAO", "1"},
    };
    user.SelectTab("PageControl1", "TabSheet7");
    for (const Caso& c : casos) {
        // A std::string makes the comparisons below compare text; on the plain pointers == would
        // compare addresses.
        const std::string folha = c.folha;
        if (folha == "tsTabelaPrecoGeral" || folha == "tsAtualizacaoTabelaFilha")
            user.SelectTab("pgPedidos", "tsTabelaPreco").SelectTab("pgTabelaPreco", folha);
        else if (!folha.empty())
            user.SelectTab("pgPedidos", folha);
        // A radio item is picked by its caption; otherwise an empty value checks a box and any
        // other is typed. DBCheckBox14 lies in the tab's own area, outside the sheets of
        // pgPedidos, so it can be reached whichever sheet is open.
        if (c.escolha)
            user.Choose(c.controle, c.valor);
        else
            test::DigitaOuMarca(user, c.controle, c.valor, "DBCheckBox14");
    }
    // Takes the same table of cases, whose coluna and gravado are not used elsewhere in this test,
    // to save and compare the row.
    GravaEConfere(casos);

    Prepara({});
    // The lambda holds casos by reference, which is sound because the array lives until the test
    // ends and the step is played before that, in Altera.
    user.Do("sees what was saved", [&casos](ui::Form& f) {
        for (const Caso& c : casos) {
            // Only the check boxes have an empty value, so the cast to DBCheckBox holds for the
            // cases that pass this test. Some of the other settings are looked at one by one
            // below.
            if (!*c.valor) {
                EXPECT_TRUE(f.Find<ui::DBCheckBox>(c.controle).Checked()) << c.controle;
            }
        }
        // The captions show that the reopened form finds the descriptions for the stored codes: 41
        // gives Boleto, CDI, SMS Rápido or Campanha, depending on the table it is looked up in.
        // The category group stores its item's index, so "3" selects item 3.
        EXPECT_EQ(f.Find<ui::DBText>("DBText68").Caption(), "Boleto");
        EXPECT_EQ(f.Find<ui::DBText>("DBText13").Caption(), "CDI");
        EXPECT_EQ(f.Find<ui::DBText>("txtAPIIntegracaoSMS").Caption(), "SMS Rápido");
        EXPECT_EQ(f.Find<ui::DBText>("txtAutoTextoLiberacaoPreco").Caption(), "Campanha");
        EXPECT_EQ(f.Find<ui::DBRadioGroup>("cxRgFiltroCategoriaPed").ItemIndex(), 3);
        // These two fields are enabled because the switches next to them, chkEspecieCobranca and
        // ckbContaCorrenteFlexUtiliza, were saved on.
        EXPECT_TRUE(f.Find<ui::DBEdit>("edt_EspecieCobranca").Enabled());
        EXPECT_TRUE(f.Find<ui::Control>("edtContaCorrenteFlexInicio").Enabled());
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Pedido, TheLookUpFieldsFindACodeAndRefuseABadOne)
{
    struct Caso {
        const char* folha;
        const char* edicao;
        const char* codigo;
        const char* mensagem;  // nullptr: accepted
        const char* coluna;
        const char* ficou;  // the code column afterwards
        const char* descricao;
        const char* descrito;
    };
    // The SMS interface is tried with 41 and then with 99, so the refusal must also clear the
    // description the good code left. A refused code stays in its column until the user empties
    // it. Text 42 exists but is refused as an SMS text, so being in the table is not enough.
    // DBEdit20 is milder: for the unknown 99 it shows no box, keeps the code and leaves the
    // description empty.
    const Caso casos[] = {
        {"tsCampanhaVenda", "edtAPIIntegracaoSMS", "41", nullptr, "ID_API_INTEGRACAO_SMS", "41",
         "NOME_API_INTEGRACAO_SMS", "SMS Rápido"},
        {"tsCampanhaVenda", "edtAPIIntegracaoSMS", "99", "API SMS não localizada. Por favor verifique.",
         "ID_API_INTEGRACAO_SMS", "99", "NOME_API_INTEGRACAO_SMS", ""},
        {"tsCampanhaVenda", "edtAutoTextoSMS", "42", "Auto Texto não localizado. Por favor verifique.",
         "ID_AUTO_TEXTO_SMS", "42", "NOME_AUTO_TEXTO_SMS", ""},
        {"tsCampanhaVenda", "edtAPIIntegracaoLinkCurto", "77",
         "API Encurtador de Link não localizada. Por favor verifique.", "ID_API_INTEGRACAO_LINK_CURTO", "77",
         "NOME_API_INTEGRACAO_LINK_CURTO", ""},
        {"tsCampanhaVenda", "edtAutoTextoEmailCampanhaVenda", "41", nullptr, "ID_AUTO_TEXTO_EMAIL_CAMPANHA", "41",
         "NOME_AUTO_TEXTO_EMAIL_CAMPANHA", "Campanha"},
        {"tsCustoProduto", "DBEdit20", "41", nullptr, "CODIGO_INDICE_TAXA_CUSTO", "41", "DESCRICAO_INDICE_TAXA_CUSTO",
         "CDI"},
        {"tsCustoProduto", "DBEdit20", "99", nullptr, "CODIGO_INDICE_TAXA_CUSTO", "99", "DESCRICAO_INDICE_TAXA_CUSTO",
         ""},
    };
    user.SelectTab("PageControl1", "TabSheet7");
    for (const Caso& c : casos) {
        user.SelectTab("pgPedidos", c.folha).Type(c.edicao, c.codigo);
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        // Leaving the edit is what starts the look-up. Deixa suits both outcomes, since after a
        // refused code the focus does not move on.
        Deixa("DBCheckBox14");
        // Looks at the row being edited, not at the database, since nothing is saved in this test.
        // Holding c by reference is sound because it refers to an element of casos, not to a copy
        // made for one round.
        user.Do(std::string("sees ") + c.edicao + " " + c.codigo, [&c](ui::Form&) {
            db::DataSet& linha = *F_ParametrosVenda->MainTable;
            EXPECT_EQ(linha.FieldByName(c.coluna).AsString(), c.ficou);
            EXPECT_EQ(linha.FieldByName(c.descricao).AsString(), c.descrito);
        });
        // A refused code keeps the user in the edit; a good one lets the next case go on.
        if (c.mensagem) {
            // An empty edit can be left without a box, so clearing it frees the focus for the next
            // case.
            Limpa(c.edicao);
            Deixa("DBCheckBox14");
        }
    }
    user.CloseForm();
    Altera();
    user.Verify();
}

// The campaign and closing searches act only while their buttons are enabled: with the
// price-release notification off its template can neither be searched nor kept.
TEST_F(Pedido, ThePriceReleaseTemplateFollowsItsNotification)
{
    // The switch is read from the template: a row with one has the notification on.
    Prepara("ID_AUTO_TEXTO_LIBERACAO_PRECO = 41");
    Folha("tsFechamentoPedido");
    user.Do("sees the template free", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::DBEdit>("edtAutoTextoLiberacaoPreco").ReadOnly());
        EXPECT_TRUE(f.Find<ui::SpeedButton>("btnAutoTextoLiberacaoPreco").Enabled());
    });
    // Turning the switch off has to do two things at once: lock the edit with its search button,
    // and empty both the code and the description in the row.
    user.Check("ckbUtilizaNotificacaoLiberacaoPreco", false);
    // F3 is the keyboard's way to the search and does not go through the button, so it needs a
    // check of its own. Had a search window opened, it would stand in the way of the steps that
    // follow.
    user.Key("edtAutoTextoLiberacaoPreco", ui::VK_F3);
    user.Do("sees the template locked and emptied, and F3 opened nothing", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::DBEdit>("edtAutoTextoLiberacaoPreco").ReadOnly());
        EXPECT_FALSE(f.Find<ui::SpeedButton>("btnAutoTextoLiberacaoPreco").Enabled());
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("ID_AUTO_TEXTO_LIBERACAO_PRECO").IsNull());
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("DESC_AUTO_TEXTO_LIB_PRECO").IsNull());
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // COALESCE turns null into the word "nulo", so the check can tell an emptied template from one
    // saved as some other value.
    EXPECT_EQ(Coluna("COALESCE(ID_AUTO_TEXTO_LIBERACAO_PRECO, 'nulo')"), "nulo");
}

// Both variants of the message: checked, the company's own tables; unchecked, any company's.
TEST_F(Pedido, DuplicatePriceTableNumbersRefuseTheSwitchWithTheirTables)
{
    // Number 10 twice in company 1, number 20 once in companies 1 and 2.
    lib.host.Exec(
        "INSERT INTO \"VORDA_VEN.TABELA_PRECO\" (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) "
        "VALUES (101, 'Varejo', 10, 1), (102, 'Atacado', 10, 1), (103, 'Filial', 20, 1), (201, 'Outra', 20, 2)");
    Folha("tsTabelaPreco");
    // The box is matched here by its closing sentence alone; its opening and the tables it lists
    // are checked in the step after the click.
    user.ExpectBoxContaining(
        "\r\rVocê não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar "
        "Tabela de Preço por Empresa\".",
        ui::mrOk);
    user.Focus("chkTabelaPrecoDescentralizada").Check("chkTabelaPrecoDescentralizada");
    user.Do("keeps the switch off", [this](ui::Form&) {
        const std::string& texto = user.Boxes().back().request.text;
        // rfind with position 0 can match only at the start, so this asks whether the text begins
        // with the heading and a line for number 10. It leaves open which of the two tables is
        // listed first, and the next two checks want both.
        EXPECT_EQ(texto.rfind("As Tabelas à seguir estão com número idênticos:\r-> 10 - ", 0), 0u) << texto;
        EXPECT_NE(texto.find("-> 10 - Varejo"), std::string::npos);
        EXPECT_NE(texto.find("-> 10 - Atacado"), std::string::npos);
        // Number 20 occurs once in company 1, and its second use in company 2 does not count while
        // the switch is being turned on.
        EXPECT_EQ(texto.find("20 - "), std::string::npos);
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("TABELA_PRECO_DESCENTRALIZADA").AsString(), "0");
    });
    user.CloseForm();
    Altera();
    user.Verify();

    // Comes after Verify because it acts on the database at once, while the steps wait for Altera.
    // Without table 102 number 10 is used once, and what remains is number 20, shared by Filial of
    // company 1 and Outra of company 2: no clash within a company, but one across them.
    lib.host.Exec("DELETE FROM \"VORDA_VEN.TABELA_PRECO\" WHERE SEQUENCIAL_TABELA_PRECO = 102");
    Prepara("TABELA_PRECO_DESCENTRALIZADA = 1");
    Folha("tsTabelaPreco");
    user.ExpectBoxContaining("\r\rVocê não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção",
                             ui::mrOk);
    user.Focus("chkTabelaPrecoDescentralizada").Check("chkTabelaPrecoDescentralizada", false);
    user.Do("is shown the tables of both companies", [this](ui::Form&) {
        const std::string& texto = user.Boxes().back().request.text;
        EXPECT_NE(texto.find("-> 20 - Filial"), std::string::npos) << texto;
        EXPECT_NE(texto.find("-> 20 - Outra"), std::string::npos) << texto;
    });
    user.CloseForm();
    Altera();
    user.Verify();

    // Leaves table 101 with number 10 and table 103 with number 20, so no number repeats in either
    // reading. The switch is set on again beforehand so that turning it off is a real change, and
    // no box is expected.
    lib.host.Exec("DELETE FROM \"VORDA_VEN.TABELA_PRECO\" WHERE SEQUENCIAL_TABELA_PRECO = 201");
    Prepara("TABELA_PRECO_DESCENTRALIZADA = 1");
    Folha("tsTabelaPreco");
    user.Focus("chkTabelaPrecoDescentralizada").Check("chkTabelaPrecoDescentralizada", false).Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("TABELA_PRECO_DESCENTRALIZADA"), "0") << "no duplicates left: the switch is saved";
}

TEST_F(Pedido, ShippingFormUsersAreWrittenAtOnceOnlyUnderTheirSwitch)
{
    // The seeded row leaves BLOQUEIA_FORMA_EXPEDICAO null, which the form shows as a switch that
    // is off.
    Folha("tsFormaExpedicao");
    user.Do("cannot change the list with the switch off", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::SpeedButton>("btn_adicionarUsuarioExpedicao").Enabled());
        EXPECT_FALSE(f.Find<ui::Control>("cxGRD_UsuarioFormaExpedicao").Enabled());
    });
    user.Check("dbchk_bloqueia_formaexpedicao").Click("btn_adicionarUsuarioExpedicao");
    user.Do(
        "is offered the employees with an account",
        [this](ui::Form&) {
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"ANA", "BRUNO"}));
        },
        "F_PesquisaGlobalXE");
    // Rows count from 0, so row 1 of ANA and BRUNO is BRUNO.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 1).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("may remove the user now listed",
            [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::SpeedButton>("btn_ExcluirUsuarioExpedicao").Enabled()); });
    user.CloseForm();
    Altera();
    user.Verify();
    // The new row carries the sequence's first number, the company being edited and the chosen
    // user name. The form was closed without B_Grava, so the list does not wait for the row to be
    // saved.
    EXPECT_EQ(NaBase("SELECT ID_USUARIO_FORMA_EXPEDICAO || '/' || CODIGO_EMPRESA || '/' || USUARIO FROM "
                     "\"VORDA_VEN.USUARIO_FORMA_EXPEDICAO\""),
              "500/1/BRUNO")
        << "written at once, kept though the row was not saved";
    // The switch checked in the form was dropped with the unsaved row and is still null, while the
    // user added under it stays.
    EXPECT_EQ(Coluna("COALESCE(BLOQUEIA_FORMA_EXPEDICAO, 'nulo')"), "nulo");
}

// The list's own failure is undone whole and told as it is.
TEST_F(Pedido, AFailingShippingFormUserIsRolledBackAndShowsItsCause)
{
    // The trigger makes the database itself refuse the insert, which puts the failure at the last
    // step, after the user has been chosen. Its text is unlike any message of the editor, so
    // finding it in the box proves that the database's cause is passed on.
    lib.host.Exec(
        "CREATE TRIGGER RECUSA_USUARIO BEFORE INSERT ON \"VORDA_VEN.USUARIO_FORMA_EXPEDICAO\" "
        "BEGIN SELECT RAISE(ABORT, 'usuário recusado pela base'); END;");
    // The switch is on from the start, so the add button can be clicked without checking the box
    // first.
    Prepara("BLOQUEIA_FORMA_EXPEDICAO = 1");
    Folha("tsFormaExpedicao");
    user.Click("btn_adicionarUsuarioExpedicao");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.ExpectBoxContaining("usuário recusado pela base", ui::mrOk);
    // The refused user must be gone from the list on the form as well as from the table. With
    // nothing listed, the remove button has to be disabled again.
    user.Do("sees the list empty", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::QueryComponent>("Q_UsuarioFormaExpedicao").IsEmpty());
        EXPECT_FALSE(f.Find<ui::SpeedButton>("btn_ExcluirUsuarioExpedicao").Enabled());
    });
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.USUARIO_FORMA_EXPEDICAO\""), "0");
}

TEST_F(Pedido, ANewRowFiltersPriceTablesByCompanyAndOpensOnTheWebSheet)
{
    lib.host.Exec("DELETE FROM \"VORDA_VEN.PARAMETROS\"");
    // The fixture prepared the editor while company 1's row was still there. Closing and opening
    // the data set reads the table again, now empty, before Novo starts a new row.
    Linha().Close();
    Linha().Open();
    // With no stored row these values can only be the editor's own defaults: price tables filtered
    // by company, and tsPedidoWeb as the sheet shown first, since no step chooses a sheet.
    user.Do("sees the new row's order settings", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::DBCheckBox>("chkTabelaPrecoDescentralizada").Checked());
        EXPECT_EQ(f.Find<ui::PageControl>("pgPedidos").ActivePage()->Name(), "tsPedidoWeb");
    });
    user.CloseForm();
    Novo();
    user.Verify();
}

}  // namespace
