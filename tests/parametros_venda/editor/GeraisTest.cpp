// The "Parâmetros Gerais" page as a user works it: the row's settings round-trip through Grava and
// Altera, the look-up fields find and refuse codes, and the permission lists are written at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Accounts.h"
#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Carrier 42's entity is inactive; price table number 10 exists in companies 1 and 2.
constexpr const char* kDadosGerais = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, TABELA_PRECO_DESCENTRALIZADA) VALUES (1, 1, 1, 1);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 4101, 'Transportes', 1), (42, 4102, 'Inativa', 0);
INSERT INTO "VORDA_VEN.TRANSPORTADORA" (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (41, 'Transportes Rápido', 41), (42, 'Transportes Parado', 42);
INSERT INTO "VORDA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (41, 'Vendas', 1), (42, 'Outra empresa', 2);
INSERT INTO "VORDA_VEN.TABELA_PRECO" (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) VALUES
  (201, 'Tabela da filial', 10, 2), (101, 'Tabela da empresa', 10, 1);
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES (41, 'Remessa', 1, 'R'), (43, 'Desativada', 0, 'R');
INSERT INTO "VORDA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (41, 'Transferência', 1);
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANA'), (2, 'Bruno', 'BRUNO'), (3, 'Sem conta', NULL);
INSERT INTO "VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO" (ID_PERMISSAO_CANCELAR_ROMANEIO, CODIGO_EMPRESA, USUARIO) VALUES (90, 1, 'BRUNO');
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 500 WHERE SEQUENCE_NAME IN ('VORDA_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM', 'VORDA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO');
)";

// GoogleTest builds a new fixture for each test, so every one of them begins with the seeded rows
// and a prepared editor, whatever the previous test did.
class Gerais : public test::EditorTeste {
protected:
    Gerais() : EditorTeste(kDadosGerais) { Prepara({}); }
};

// Enters every setting of the table in one session, saves, then opens a second session on the
// saved row to see the same values come back.
TEST_F(Gerais, TheSettingsRoundTripThroughGravaAndAltera)
{
    // One row drives both the input and the check: pagina, controle and valor say what the user
    // does, coluna and gravado what must be stored.
    struct Caso {
        const char* pagina;  // the sheet of PGC_Bottom it lies on ("" the main area)
        const char* controle;
        const char* valor;  // typed; "" checks a box
        const char* coluna;
        const char* gravado;
    };
    // Order matters for the day limit: DBCHK_LimitarDias is ticked before DBEDT_DiasLimiteRomaneio
    // is typed, because the days are disabled without it. Typed and stored values can differ:
    // "12,5" is stored as 12.5, and price table number 10 as key 101, company 1's table, not 201
    // of company 2.
    const Caso casos[] = {
        {"", "DBEdit4", "12,5", "PERCENTUAL_LIMITE_TROCA", "12.5"},
        {"", "DBEdit5", "41", "SEQUENCIAL_TRANSPORTADORA", "41"},
        {"", "DBEdit9", "41", "ALMOXARIFADO_PADRAO", "41"},
        {"", "DBEdit46", "10", "TABELA_PRECO_ESTOQUE", "101"},
        {"", "DBCheckBox5", "", "PEDIDO_TROCA_ROMANEIO", "1"},
        {"", "DBCheckBox7", "", "UTILIZA_PESO_MINIMO", "1"},
        {"", "AdrockDBCheckBox1", "", "UTILIZA_CUSTO_TABELA", "1"},
        {"", "AdrockDBCheckBox4", "", "EXIBE_OBS_DO_CLIENTE_PEDIDO", "1"},
        {"", "DBCheckBox33", "", "DESCONTO_ABATIMENTO_BOLETO", "1"},
        {"", "DBCheckBox35", "", "ATUALIZA_PRECO_MARGEM_COMISSAO", "1"},
        {"", "DBCheckBox39", "", "BLOQUEIO_TABELA_PRECO", "1"},
        {"", "DBCHK_UtilizaContaCorrente", "", "UTILIZA_CONTA_CORRENTE_ACORDO", "1"},
        {"", "DBCheckBox1", "", "OBRIGA_INF_HORARIO_RECEBIMENTO", "1"},
        {"", "chkControleLogsEtiquetas", "", "ATIVA_CONTROLE_LOG_ETIQUETA", "1"},
        {"", "DBCHK_LimitarDias", "", "LIMITA_DATA_ROMANEIO", "1"},
        {"", "DBEDT_DiasLimiteRomaneio", "7", "DIAS_DATA_ROMANEIO", "7"},
        {"TBS_Transferencia", "DBEdit57", "41", "CATEGORIA_TRANSFERENCIA", "41"},
        {"TBS_Transferencia", "DBEdit10", "41", "CATEGORIA_ENTRADA", "41"},
        {"TBS_Transferencia", "DBEdit16", "41", "TRANSPORTADORA_TRANSFERENCIA", "41"},
        {"TBS_PreCad", "CHK_EmailObrigatorio", "", "OBRIGA_EMAIL_PRECADASTRO", "1"},
    };
    // The radio groups do not fit the table's typed-or-ticked form, so they are set here and
    // checked on their own after the save, as 0 and C.
    user.Choose("AdrockDBRadioGroup2", "Não").Choose("DBRG_CondicaoDesconto", "Por Cliente");
    for (const Caso& c : casos) {
        // A sheet is selected only for the cases that name one; an empty page means the control
        // lies in the main area.
        if (*c.pagina) user.SelectTab("PGC_Bottom", c.pagina);
        test::DigitaOuMarca(user, c.controle, c.valor, "DBEdit4");
    }
    GravaEConfere(casos);
    EXPECT_EQ(Coluna("ALTERA_COMISSAO_ITEM_PEDIDO || CONDICAO_DESCONTO"), "0C");

    // Opens the editor again on the row just saved. The checks that follow rely on the stored
    // values still being there.
    Prepara({});
    // The table is captured by reference, which works because casos lives until the end of the
    // test.
    user.Do("sees what was saved", [&casos](ui::Form& f) {
        for (const Caso& c : casos) {
            // A non-empty valor marks a typed field. Only the check boxes are looked at in this
            // loop; some of the edits are checked one by one after it.
            if (*c.valor) continue;
            EXPECT_TRUE(f.Find<ui::DBCheckBox>(c.controle).Checked()) << c.controle;
        }
        EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit5").Text(), "41");
        EXPECT_EQ(f.Find<ui::DBText>("DBText3").Caption(), "Transportes Rápido");
        // Number 10 exists in two companies, and this caption shows that the description also
        // comes from company 1's table.
        EXPECT_EQ(f.Find<ui::DBText>("DBText28").Caption(), "Tabela da empresa");
        EXPECT_TRUE(f.Find<ui::DBEdit>("DBEDT_DiasLimiteRomaneio").Enabled());
    });
    user.Check("DBCHK_LimitarDias", false);
    // Disabling the edit must not touch the row: the 7 saved earlier is still there, unlike a
    // switch that clears its field.
    user.Do("greys the days without clearing them", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::DBEdit>("DBEDT_DiasLimiteRomaneio").Enabled());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DIAS_DATA_ROMANEIO").AsInteger(), 7);
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// Types one code per case into its look-up field, leaves the edit, and compares the code and
// description left in the row. Each case has a session of its own.
TEST_F(Gerais, TheLookUpFieldsFindACodeAndRefuseABadOne)
{
    // coluna and descricao name the two columns to read afterwards, ficou and descrito the text
    // expected in them. Null reads as empty text through AsString, so "" covers a cleared field.
    struct Caso {
        const char* edicao;
        const char* codigo;
        const char* mensagem;  // nullptr: accepted
        const char* coluna;
        const char* ficou;      // the code column afterwards ("" Null)
        const char* descricao;  // its description column
        const char* descrito;
    };
    // A bad code ends in one of several ways. An inactive carrier brings up a box but keeps code
    // and name. An unknown warehouse brings up a box and is cleared. An unknown price table, 77,
    // is cleared without a box. The inactive category 43 stays as the code, with no box and no
    // description.
    const Caso casos[] = {
        {"DBEdit5", "41", nullptr, "SEQUENCIAL_TRANSPORTADORA", "41", "RAZAO_SOCIAL_TRANSPORTADORA",
         "Transportes Rápido"},
        {"DBEdit5", "42",
         "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro "
         "de Entidades! ",
         "SEQUENCIAL_TRANSPORTADORA", "42", "RAZAO_SOCIAL_TRANSPORTADORA", "Transportes Parado"},
        {"DBEdit16", "42",
         "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. "
         "Verificar o Cadastro de Entidades! ",
         "TRANSPORTADORA_TRANSFERENCIA", "42", "DESC_TRANSPORTADORA_TRANSF", "Transportes Parado"},
        {"DBEdit9", "41", nullptr, "ALMOXARIFADO_PADRAO", "41", "DESCRICAO_ALMOXARIFADO", "Vendas"},
        {"DBEdit9", "99", "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ", "ALMOXARIFADO_PADRAO", "",
         "DESCRICAO_ALMOXARIFADO", ""},
        {"DBEdit57", "41", nullptr, "CATEGORIA_TRANSFERENCIA", "41", "DESC_CATEGORIA_TRANSF", "Remessa"},
        {"DBEdit57", "43", nullptr, "CATEGORIA_TRANSFERENCIA", "43", "DESC_CATEGORIA_TRANSF", ""},
        {"DBEdit10", "41", nullptr, "CATEGORIA_ENTRADA", "41", "DESCRICAO_CATEGORIA_ENTRADA", "Transferência"},
        {"DBEdit46", "10", nullptr, "TABELA_PRECO_ESTOQUE", "101", "DESC_TABELA_PRECO", "Tabela da empresa"},
        {"DBEdit46", "77", nullptr, "TABELA_PRECO_ESTOQUE", "", "DESC_TABELA_PRECO", ""},
    };
    for (const Caso& c : casos) {
        // Adds the edit and its code to any failure message, since all cases share the same
        // expectations.
        SCOPED_TRACE(std::string(c.edicao) + " " + c.codigo);
        // A box is announced only for the cases that have a message; the others must go through
        // without one.
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        user.SelectTab("PGC_Bottom", "TBS_Transferencia");
        user.Type(c.edicao, c.codigo);
        // The same step serves accepted and refused codes: the focus either moves to DBEdit4 or
        // the exit ends in EAbort.
        user.Do("leaves the edit", [](ui::Form& f) {
            try {
                f.Find<ui::Control>("DBEdit4").SetFocus();
            } catch (const app::EAbort&) {
                // a refused code keeps the user in the edit
            }
        });
        user.Do("sees the code and its description, then clears the code", [&c](ui::Form& f) {
            db::DataSet& linha = *F_ParametrosVenda->MainTable;
            EXPECT_EQ(linha.FieldByName(c.coluna).AsString(), c.ficou);
            EXPECT_EQ(linha.FieldByName(c.descricao).AsString(), c.descrito);
            // Empties the edit before the form is closed, so that a refused code such as 42 is not
            // left standing in it.
            f.Find<ui::DBEdit>(c.edicao).SetText("");
        });
        user.CloseForm();
        Altera();
        user.Verify();
        // Sets up the session for the next case; the fixture's constructor did so for the first
        // one.
        Prepara({});
    }
}

// Picking a carrier in the search window runs the same check as typing its code: the inactive one
// brings up a box but is still written.
TEST_F(Gerais, TheSearchButtonWritesTheChosenCodeAndValidatesIt)
{
    user.ExpectBoxContaining("encontra-se inativada", ui::mrOk);
    user.Click("SpeedButton1");
    // Row 0 of the search is carrier 42, the inactive one, as the next step confirms.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("keeps the inactive carrier's code", [](ui::Form&) {
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 42);
    });
    // No second box is announced: cancelling must neither write a code nor check the one already
    // there, though 42 is still inactive.
    user.Click("SpeedButton1").Click("F_PesquisaGlobalXE.B_Cancela");
    user.Do("a cancelled search changes nothing", [](ui::Form& f) {
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 42);
        f.Find<ui::DBEdit>("DBEdit5").SetText("");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// Changes the row and the permission lists in the same session, then closes without saving. The
// lists must keep their change while the row loses its own.
TEST_F(Gerais, ThePermissionListsAreWrittenAtOnceAndSurviveACancelledRow)
{
    // Leaves an unsaved 33 in the row, which serves as the change that must be dropped.
    user.Type("DBEdit4", "33").Focus("DBEdit5");
    user.SelectTab("PGC_Bottom", "TBS_Permissoes");
    user.Click("B_AddUserRemovePedido");
    user.Do(
        "is offered the employees with an account",
        [this](ui::Form&) {
            // The third employee has a Null USERNAME and is therefore missing from the list.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"ANA", "BRUNO"}));
        },
        "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Click("B_AddUserCancelRomaneio");
    // BRUNO is already in this list from the seeded data, so only ANA is left to choose. ANA
    // having just been added to the other list makes no difference.
    user.Do(
        "is not offered the user already listed",
        [this](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"ANA"})); }, "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    // The first deletion is answered with No, and the seeded user must still be there after the
    // session.
    user.ExpectBox("Deseja excluir registro?", ui::mrNo);
    user.Click("B_ExcluiUserCancelRomaneio");
    user.CloseForm();
    Altera();
    user.Verify();
    // The text is three values run together: id 500 from the seeded sequence, company 1 and user
    // ANA.
    EXPECT_EQ(NaBase("SELECT ID_PERMISSAO_REMOV_PEDIDO_ROM || CODIGO_EMPRESA || USUARIO FROM "
                     "\"VORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM\""),
              "5001ANA")
        << "written at once, kept though the row's edit was dropped";
    EXPECT_EQ(NaBase("SELECT USUARIO FROM \"VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO\""), "BRUNO") << "No keeps the user";
    // Empty, not 33: the typed percentage never reached the database.
    EXPECT_EQ(NaBase("SELECT PERCENTUAL_LIMITE_TROCA FROM \"VORDA_VEN.PARAMETROS\""), "");

    Prepara({});
    // A second session loads one user in each list: ANA, added before, and BRUNO, whose deletion
    // was declined.
    user.Do("sees the lists as the database has them", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::QueryComponent>("Q_RemocaoPedido").RecordCount(), 1);
        EXPECT_EQ(f.Find<ui::QueryComponent>("Q_CancelamentoRomaneio").RecordCount(), 1);
    });
    // With Yes the user is deleted, again without saving the page, and the list ends up empty.
    user.ExpectBox("Deseja excluir registro?", ui::mrYes);
    user.SelectTab("PGC_Bottom", "TBS_Permissoes").Click("B_ExcluiUserCancelRomaneio");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO\""), "0");
}

}  // namespace

namespace {

// The agent-type permission dialog is reached from the permissions sheet; the row records
// whether the company has any permission.
TEST_F(Gerais, AnAgentTypePermissionIsAddedThroughItsDialogAndMarksTheRow)
{
    // The dialog needs an account to choose, and the seeded rows create none for VENDAS. It is
    // made before the editor is run, together with its role.
    host::CreateAccount(lib.host.db(), {"VENDAS", "outra-senha", {}, true, {}, test::kTestIterations});
    host::GrantRole(lib.host.db(), "VORDA_USER", "VENDAS");
    user.SelectTab("PGC_Bottom", "TBS_Permissoes").Click("b_add_permissao");
    user.Click("b_usuario");
    // Row 1 of the search is VENDAS, as the stored permission confirms at the end.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 1).Click("F_PesquisaGlobalXE.B_OK");
    // This B_Grava saves the permission dialog. The page itself is saved by the later click, after
    // the mark has been checked in the row.
    user.Check("DBCheckBox3").Click("B_Grava");
    user.Do("sees the row marked", [](ui::Form&) {
        // Nobody ticks this column by hand: it turns to 1 once the dialog has stored a permission.
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("VISUALIZAR_TIPO_AGENTE").AsInteger(), 1);
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Parameter 1, user VENDAS and VENDEDOR 1 run together; the last 1 comes from the check box
    // ticked in the dialog.
    EXPECT_EQ(NaBase("SELECT ID_PARAMETRO || USUARIO || VENDEDOR FROM \"VORDA_VEN.PERMISSAO_TIPO_AGENTE\""),
              "1VENDAS1");
    EXPECT_EQ(Coluna("VISUALIZAR_TIPO_AGENTE"), "1");
}

}  // namespace
