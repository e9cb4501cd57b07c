// The parameter editor's own rules, driven by the scripted user through the record editor over
// the company list in this process and a host database: what a new row gets, the unified chart
// of accounts, the save button's checks before the row's rules and the enabling routines.
#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

#include <functional>
#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Company 1 is a branch of company 2; the accounts: 31001 a leaf of company 1 with cost
// centres, 31002 its synthetic parent, 31003 a leaf of the head company with cost centres, 31004 a
// leaf without them.
constexpr const char* kDadosQuadroEditor = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, HR_EXECUCAO_MAIOR_ACUMULO) VALUES (1, 1, 1, 0);
INSERT INTO "VORDA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1);
INSERT INTO "VORDA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_CONTABIL_PAI) VALUES
  (51, 31001, 'Contribuições', 1, 1, 1, 1, 52), (52, 31002, 'Tributos', 1, 1, 1, 1, NULL),
  (53, 31003, 'Contribuições filial', 2, 1, 1, 1, NULL), (54, 31004, 'Sem centro', 1, 1, 1, 0, NULL),
  (41, 21001, 'ICMS a recolher', 1, 1, 1, 1, NULL);
INSERT INTO "VORDA_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (41, 'Comercial', 1);
INSERT INTO "VORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO" (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (41, 41);
INSERT INTO "VORDA_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES
  (41, 'ICMS', 1, 1, 41), (43, 'Encerrado', 0, 1, 41);
INSERT INTO "VORDA.CONFIG_VORDA" (PLANO_CONTAS_UNIFICADO) VALUES (0);
)";

// Shared by the save button's test and the refused close, which must show the same text. The
// carriage return before "foi" is part of the message and has to stay.
constexpr const char* kEtiquetaSemLayout =
    "O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa "
    "Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da etiqueta. "
    "Por favor verifique!";

class QuadroEditor : public test::EditorTeste {
protected:
    QuadroEditor() : EditorTeste(kDadosQuadroEditor) {}
};

// Gives the name of the page that a page control shows, or an empty string when it has none, so
// that a comparison fails with a readable value instead of following a null pointer.
std::string Pagina(ui::Form& f, const char* controle)
{
    ui::TabSheet* ativa = f.Find<ui::PageControl>(controle).ActivePage();
    return ativa ? ativa->Name() : std::string();
}

// The same expectations are applied to the row the editor opens with and to the one that B_Novo
// starts after saving the first, because a default given only at opening would be missing from the
// second.
TEST_F(QuadroEditor, ANewRowGetsTheFundeinfraValuesAlsoThroughNovo)
{
    // Builds a step from a label: the returned lambda keeps the pointer, which is valid later
    // because both callers pass string literals. The Insert state is checked first, since the
    // values mean nothing on a stored row.
    const auto confere = [](const char* porque) {
        return [porque](ui::Form& f) {
            SCOPED_TRACE(porque);
            db::DataSet& linha = *F_ParametrosVenda->MainTable;
            EXPECT_EQ(linha.State(), db::DataSetState::Insert);
            EXPECT_EQ(linha.FieldByName("PREFIXO_DOCUMENTO_FUNDEINFRA").AsString(), "FUNDEINFRA / ");
            EXPECT_EQ(linha.FieldByName("DIAS_VENCIMENTO_FUNDEINFRA").AsInteger(), 20);
            EXPECT_EQ(linha.FieldByName("VENCIMENTO_PROX_MES_FUNDEINFRA").AsInteger(), 1);
            EXPECT_EQ(linha.FieldByName("RECOLHIMENTO_FUNDEINFRA").AsString(), "A");
            EXPECT_EQ(Pagina(f, "PageControl1"), "TabSheet2");
            EXPECT_EQ(Pagina(f, "pgCreditoCobranca"), "tsBloqueioDesbloqueio");
        };
    };
    Prepara({});
    user.Do("sees a new row", confere("a new row"));
    // Company 3 has no parameter row in the seed, so the insert meets no duplicate. The three
    // columns filled here are the same ones the seed gives company 1, and the combo box is set
    // along with the column so that both show the same company.
    user.Do("picks company 3", [](ui::Form& f) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        linha.FieldByName("CODIGO_EMPRESA").SetAsInteger(3);
        linha.FieldByName("CODIGO_BAIXA_CANCELAMENTO_NOTA").SetAsInteger(1);
        linha.FieldByName("CODIGO_INSTRUCAO_CANCELAMENTO").SetAsInteger(1);
        f.Find<ui::DBLookupComboBox>("DBLookupComboBox1").SetKeyValue(db::Variant::Integer(3));
    });
    user.Click("B_Novo");
    user.Do("sees the next new row", confere("after Novo"));
    user.CloseForm();
    Novo();
    user.Verify();
    // The four columns are joined in order: "FUNDEINFRA / ", then 20, then 1, then A, which reads
    // "FUNDEINFRA / 201A". The second new row was closed without being saved and plays no part
    // here.
    EXPECT_EQ(NaBase("SELECT PREFIXO_DOCUMENTO_FUNDEINFRA || DIAS_VENCIMENTO_FUNDEINFRA || "
                     "VENCIMENTO_PROX_MES_FUNDEINFRA || RECOLHIMENTO_FUNDEINFRA FROM \"VORDA_VEN.PARAMETROS\" "
                     "WHERE CODIGO_EMPRESA = 3"),
              "FUNDEINFRA / 201A")
        << "the row saved by Novo";
}

TEST_F(QuadroEditor, AnExistingRowKeepsItsFundeinfraValues)
{
    // Each value differs from the one a new row gets (5 against 20, 'E' against 'A', another
    // prefix), so a default written over a stored row would show at once.
    Prepara("PREFIXO_DOCUMENTO_FUNDEINFRA = 'FDI ', DIAS_VENCIMENTO_FUNDEINFRA = 5, RECOLHIMENTO_FUNDEINFRA = 'E'");
    user.Do("sees the row's own values", [](ui::Form&) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        EXPECT_EQ(linha.FieldByName("PREFIXO_DOCUMENTO_FUNDEINFRA").AsString(), "FDI ");
        EXPECT_EQ(linha.FieldByName("DIAS_VENCIMENTO_FUNDEINFRA").AsInteger(), 5);
        EXPECT_EQ(linha.FieldByName("RECOLHIMENTO_FUNDEINFRA").AsString(), "E");
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// Under a unified chart the ICMS-ST commitment needs no cost object of its own (rule 20 is
// skipped) and the company's accounts must be financial accounts (rule 24); opening the row
// derives the ICMS cost object from its account.
TEST_F(QuadroEditor, AUnifiedChartSkipsTheCommitmentRuleAndChecksTheAccounts)
{
    // The seed has no title kind, and the ICMS-ST group below refers to number 41, so it is added
    // before any case runs.
    lib.host.Exec(
        R"(INSERT INTO "VORDA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (41, 'DUP', 'Duplicata'))");
    // Fills three fields of the group and leaves its cost object empty. That gap is what the rule
    // objects to under a separate chart and accepts under a unified one.
    const std::string grupoSt =
        "EMPRESA_LOCAL_ICMSST_ANT = 1, CONTA_CONTABIL_ICMSST_ANT = 41, ESPECIE_TITULO_ICMSST_ANT = 41";
    struct Caso {
        int plano;
        std::string linha;
        const char* mensagem;  // nullptr: saved
    };
    // Each row is tried under both charts with opposite results. EMPENHO_ICMS = 43 is a commitment
    // in the seed, so chart 0 saves it; under chart 1 the same column is read as an account, and
    // the seed's accounts are 41 and 51 to 54, so 43 is refused.
    const Caso casos[] = {
        {0, grupoSt,
         "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os "
         "demais também deverão conter valores! "},
        {1, grupoSt, nullptr},
        {0, "EMPENHO_ICMS = 43", nullptr},
        {1, "EMPENHO_ICMS = 43",
         "Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
         "Plano de Contas! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.plano) + " " + c.linha);
        // The chart setting is written before the editor opens, because the first step already
        // expects the opened editor to have read it.
        lib.host.Exec("UPDATE \"VORDA.CONFIG_VORDA\" SET PLANO_CONTAS_UNIFICADO = " + std::to_string(c.plano));
        // The NULLs undo what the previous case stored. They must stand before the case's own
        // assignments, as the same column may be named twice and the later value has to count.
        Prepara(
            "EMPRESA_LOCAL_ICMSST_ANT = NULL, CONTA_CONTABIL_ICMSST_ANT = NULL, ESPECIE_TITULO_ICMSST_ANT = NULL, "
            "EMPENHO_ICMS = NULL, " +
            c.linha);
        const int plano = c.plano;
        user.Do("opens the row, its commitment labelled as the chart wants", [plano](ui::Form& f) {
            EXPECT_EQ(F_ParametrosVendaDetalhe->plano_contas_unificado, plano);
            EXPECT_EQ(f.Find<ui::Label>("Label18").Caption(), plano ? "Conta Contábil" : "Empenho");
        });
        // The expectation goes in ahead of the click that raises the box. A saved row closes the
        // editor by itself, while a refused one leaves it open, so only the refused cases need a
        // CloseForm for Altera() to return.
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        user.Click("B_Grava");
        if (c.mensagem) user.CloseForm();
        Altera();
        user.Verify();
    }
}

TEST_F(QuadroEditor, OpeningARowUnderAUnifiedChartDerivesTheIcmsCostObject)
{
    lib.host.Exec("UPDATE \"VORDA.CONFIG_VORDA\" SET PLANO_CONTAS_UNIFICADO = 1");
    // The cost object starts as NULL, so the 41 seen afterwards can only have been derived. The
    // seed links account 41 to exactly one cost object, which leaves no choice to the user.
    Prepara("EMPENHO_ICMS = 41, OBJETO_CUSTO_ICMS = NULL");
    user.Do("sees the account's only cost object", [](ui::Form&) {
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("OBJETO_CUSTO_ICMS").AsInteger(), 41);
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// One refusal of the save button: how the row and the form are brought to it, and where the user
// must be left afterwards. An empty string in one of the last three fields turns that comparison
// off.
struct CasoDeVerificacao {
    const char* porque;
    std::string linha;                       // the row's columns before the editor opens
    // An empty function means that the stored columns alone provoke the refusal and no step is
    // added to the script.
    std::function<void(ui::Form&)> prepara;  // what the user changes first
    const char* mensagem;
    const char* pagina;  // PageControl1's page after the refusal ("" for the one it was on)
    const char* foco;    // the focused control ("" not checked)
    // Name of the row that must have the focus inside cxDBVerticalGrid1. The grid is a single
    // control, so foco alone can't tell which of its rows was chosen.
    const char* linhaFocada;
};

// Every case passes the checks that come before its own and fails one, except the case that breaks
// two at once to prove which speaks first. Each has its own editor session on the same stored row.
TEST_F(QuadroEditor, TheSaveButtonsChecksRefuseInTheirOrderWithTheirTextAndFocus)
{
    const char* kCategorias =
        "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria CTe\" e "
        "\"Categoria CTe Complementar\".";
    const char* kObjetoFundeinfra =
        "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento -> "
        "Fundeinfra\".";
    const char* kObjetoMultiCte =
        "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Integração -> Multi "
        "CTe\".";
    // Both categories are filled, so the category check passes and the account check behind it is
    // reached. One case uses this as it stands, the other adds an account that has cost centres.
    const std::string multiCte = "ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = 7, MULTICTE_COMP_CATEGORIA = 8";
    // Two cases show more than a missing field. With Multi CTe lacking its categories and the
    // client label lacking its layout, only the category message is expected, which fixes the
    // order. Account 31003 belongs to company 2, the head of company 1, and is still asked for a
    // cost object, so the search for accounts covers the head company too.
    const CasoDeVerificacao casos[] = {
        {"Multi CTe with the first category only",
         "ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = 7",
         {},
         kCategorias,
         "tabRoteirizacao",
         "dbeCategoriaCTeComplementar",
         ""},
        {"Multi CTe without categories",
         "ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_COMP_CATEGORIA = 8",
         {},
         kCategorias,
         "tabRoteirizacao",
         "dbeCategoriaCTe",
         ""},
        {"the first check before the label's",
         "ATIVAR_INTEGRACAO_MULTI_CTE = 1, IMPRIME_ETQ_CLIENTE_EXPEDICAO = 'P'",
         {},
         kCategorias,
         "tabRoteirizacao",
         "dbeCategoriaCTe",
         ""},
        {"Fundeinfra without its account",
         "GERAR_CONTRIBUICAO_FUNDEINFRA = 1",
         {},
         "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar o campo \"Conta "
         "Contábil\".",
         "",
         "",
         ""},
        {"Fundeinfra account with cost centres",
         "GERAR_CONTRIBUICAO_FUNDEINFRA = 1, CONTA_CONTABIL_FUNDEINFRA = 31001",
         {},
         kObjetoFundeinfra,
         "",
         "",
         ""},
        {"Fundeinfra account of the head company",
         "GERAR_CONTRIBUICAO_FUNDEINFRA = 1, CONTA_CONTABIL_FUNDEINFRA = 31003",
         {},
         kObjetoFundeinfra,
         "",
         "",
         ""},
        {"Multi CTe without its account",
         multiCte,
         {},
         "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta Contábil\".",
         "",
         "",
         ""},
        {"Multi CTe account with cost centres",
         multiCte + ", MULTICTE_CONTA_CONTABIL = 31001",
         {},
         kObjetoMultiCte,
         "",
         "",
         ""},
        {"no hour at all", "",
         [](ui::Form& f) {
             // The stored hour is 0, which counts as an hour and lets the other cases through, so
             // this one has to empty the edit by hand. The mask is removed first, because a masked
             // edit goes on showing its mask when it is blank.
             auto& hora = f.Find<ui::DBEdit>("edtHrExec");
             hora.SetEditMask("");
             hora.SetText("");
         },
         "informe uma hora", "", "", ""},
        {"client label without layout",
         "IMPRIME_ETQ_CLIENTE_EXPEDICAO = 'P'",
         {},
         kEtiquetaSemLayout,
         "TabSheetExp",
         "cxDBVerticalGrid1",
         "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"},
        {"separation area without chamber",
         "UTILIZA_AREA_SEPARACAO = 1",
         {},
         "Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\".",
         "TabSheetExp",
         "",
         ""},
        {"pallet weighing without label",
         "ATIVAR_PESO_PALLET_EXPEDICAO = 1",
         {},
         "Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o campo "
         "\"Layout Etiqueta Pesagem Pallet\".",
         "TabSheetExp",
         "",
         ""},
    };
    // Resets every column that some case sets, so that no case inherits the switch of the one
    // before. A column added to a case needs its neutral value here as well.
    const std::string limpa =
        "ATIVAR_INTEGRACAO_MULTI_CTE = 0, MULTICTE_CATEGORIA = NULL, MULTICTE_COMP_CATEGORIA = NULL, "
        "MULTICTE_CONTA_CONTABIL = NULL, GERAR_CONTRIBUICAO_FUNDEINFRA = 0, CONTA_CONTABIL_FUNDEINFRA = NULL, "
        "IMPRIME_ETQ_CLIENTE_EXPEDICAO = 'N', UTILIZA_AREA_SEPARACAO = 0, ATIVAR_PESO_PALLET_EXPEDICAO = 0";
    for (const CasoDeVerificacao& c : casos) {
        SCOPED_TRACE(c.porque);
        // The case's assignments follow the reset and override it for the columns they share. An
        // empty linha adds no comma, which would break the statement.
        Prepara(limpa + (c.linha.empty() ? "" : ", " + c.linha));
        if (c.prepara) user.Do("changes the form", c.prepara);
        user.ExpectBox(c.mensagem, ui::mrOk);
        user.Click("B_Grava");
        // Capturing c by reference is sound because Altera() plays the step within the same pass
        // of the loop, while the case is still there.
        user.Do("is taken where the check wants", [&c](ui::Form& f) {
            if (*c.pagina) {
                EXPECT_EQ(Pagina(f, "PageControl1"), c.pagina);
            }
            if (*c.foco) {
                EXPECT_EQ(f.ActiveControl(), f.FindComponent(c.foco));
            }
            if (*c.linhaFocada) {
                EXPECT_EQ(f.Find<ui::DBVerticalGrid>("cxDBVerticalGrid1").FocusedRow(), f.FindComponent(c.linhaFocada));
            }
            // The row must still be in edit, as a refusal may not post or cancel it. The print
            // mode is then set to 'N', because a close with 'P' and no layout would itself be
            // refused and the session could not end.
            EXPECT_EQ(F_ParametrosVenda->MainTable->State(), db::DataSetState::Edit);
            F_ParametrosVenda->MainTable->FieldByName("IMPRIME_ETQ_CLIENTE_EXPEDICAO").SetAsString("N");
        });
        user.CloseForm();
        Altera();
        user.Verify();
        // The stored value is what Prepara wrote: 'P' for the cases that set the column, 'N' from
        // the reset for the others. The 'N' put into the open row by the step above must not have
        // reached the database.
        EXPECT_EQ(NaBase("SELECT IMPRIME_ETQ_CLIENTE_EXPEDICAO FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
                  c.linha.find("IMPRIME_ETQ_CLIENTE_EXPEDICAO") != std::string::npos ? "P" : "N")
            << "nothing saved";
    }
}

// A close that must refuse keeps the editor open with what was typed, whatever the user wants
// to do with it; once the label's print mode is settled the close asks, and saves.
TEST_F(QuadroEditor, TheCloseRefusedForTheClientLabelKeepsTheEditsAndThenSavesThem)
{
    Prepara("IMPRIME_ETQ_CLIENTE_EXPEDICAO = 'P'");
    user.Type("DBEdit4", "8");
    // This close is meant to fail. No question about saving is expected before the message, so the
    // label check has to come ahead of it.
    user.ExpectBox(kEtiquetaSemLayout, ui::mrOk).CloseForm();
    // Comparing the form's address with the global proves that the same editor is still up, not a
    // new one on the same row. The typed 8 is read from the edit, where it would be lost if the
    // refused close had cancelled the row.
    user.Do("is still in the editor, on the shipping tab, with what it typed", [](ui::Form& f) {
        EXPECT_EQ(&f, F_ParametrosVendaDetalhe);
        EXPECT_EQ(Pagina(f, "PageControl1"), "TabSheetExp");
        EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit4").Text(), "8");
        F_ParametrosVenda->MainTable->FieldByName("IMPRIME_ETQ_CLIENTE_EXPEDICAO").SetAsString("N");
    });
    // With the print mode at 'N' the label no longer needs a layout, so the second close gets as
    // far as the question, and mrYes saves.
    user.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrYes).CloseForm();
    Altera();
    user.Verify();
    // "8N" joins the typed limit 8 with the mode 'N' set in the open row: both edits made around
    // the refused close were stored together.
    EXPECT_EQ(NaBase("SELECT PERCENTUAL_LIMITE_TROCA || IMPRIME_ETQ_CLIENTE_EXPEDICAO FROM \"VORDA_VEN.PARAMETROS\" "
                     "WHERE CODIGO_EMPRESA = 1"),
              "8N");
}

// "Yes" to the close's question saves only what "&Grava" would: a refused check tells its
// message and keeps the editor open with the edits, and nothing is stored.
TEST_F(QuadroEditor, YesAtTheCloseRunsTheSaveButtonsChecks)
{
    const char* kSemCamara =
        "Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\".";
    struct Caso {
        const char* porque;
        const char* linha;
        const char* mensagem;
    };
    // One case fails on a switch without its companion field, the other on an hour that is missing
    // from the stored row, so two separate checks are seen to run from the close.
    const Caso casos[] = {
        {"separation area without chamber", "UTILIZA_AREA_SEPARACAO = 1", kSemCamara},
        {"no hour of the greatest accumulation", "HR_EXECUCAO_MAIOR_ACUMULO = NULL", "informe uma hora"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        // The neutral values come first, so the second case runs with the separation area off and
        // can only fail on the hour.
        Prepara(std::string("UTILIZA_AREA_SEPARACAO = 0, HR_EXECUCAO_MAIOR_ACUMULO = 0, ") + c.linha);
        // Gives the close an edit to ask about. The same 9 later tells a kept edit from a stored
        // one.
        user.Type("DBEdit4", "9");
        // A single close raises both boxes, in this order: the question comes first, and the check
        // speaks only after it has been answered with yes.
        user.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrYes)
            .ExpectBox(c.mensagem, ui::mrOk)
            .CloseForm();
        user.Do("is kept in the editor with the edit", [](ui::Form& f) {
            EXPECT_EQ(&f, F_ParametrosVendaDetalhe);
            EXPECT_EQ(F_ParametrosVenda->MainTable->State(), db::DataSetState::Edit);
            EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit4").Text(), "9");
        });
        user.CloseForm();
        Altera();
        user.Verify();
        // The limit was never stored, so the column is NULL, and IFNULL turns that into a '-' that
        // can be compared. A 9 here would mean that the refused save had written the row.
        EXPECT_EQ(NaBase("SELECT IFNULL(PERCENTUAL_LIMITE_TROCA, '-') FROM \"VORDA_VEN.PARAMETROS\" WHERE "
                         "CODIGO_EMPRESA = 1"),
                  "-")
            << "nothing stored";
    }
}

// The hour edit of a company without the greatest-accumulation hour shows only its mask: that is
// no hour, and the save asks for one until it is typed.
TEST_F(QuadroEditor, AnHourEditShowingOnlyItsMaskHoldsNoHour)
{
    Prepara("PROCESSA_MAIOR_ACUMULO = 1, HR_EXECUCAO_MAIOR_ACUMULO = NULL");
    // The hour edit sits two levels deep, so the outer page is chosen before the page inside it.
    user.SelectTab("PageControl1", "TabSheet9").SelectTab("pgCreditoCobranca", "tsMaiorAcumulo");
    user.ExpectBox("informe uma hora", ui::mrOk).Click("B_Grava");
    user.Do("is kept in the editor", [](ui::Form& f) {
        EXPECT_EQ(&f, F_ParametrosVendaDetalhe);
        // IsBlank is asked instead of comparing Text with an empty string, since the edit shows
        // its mask characters even when nothing was typed.
        EXPECT_TRUE(f.Find<ui::DBEdit>("edtHrExec").IsBlank());
    });
    // Only the digits are typed, as the mask supplies the separator. The focus moves to another
    // control before the click, so the hour is taken from the edit before the save checks it.
    user.Type("edtHrExec", "0630").Focus("chkAtivarAcumulo").Click("B_Grava");
    Altera();
    user.Verify();
    // The hour is stored as a fraction of a day. 06:30 is 6 * 60 + 30 = 390 minutes, stored as 390
    // / 1440, about 0.2708; multiplying by 1440 gives the minutes back, and ROUND removes the
    // error of the floating-point division.
    EXPECT_EQ(NaBase("SELECT ROUND(HR_EXECUCAO_MAIOR_ACUMULO * 1440) FROM \"VORDA_VEN.PARAMETROS\" WHERE "
                     "CODIGO_EMPRESA = 1"),
              "390");
}

// Under a unified chart a cost object must be linked to the account; a search that the user
// opens and cancels changes nothing, so the check still refuses what it refused before.
TEST_F(QuadroEditor, ACancelledCostObjectSearchLeavesTheAccountCheckOn)
{
    const char* kNaoPodeSerUsado =
        "O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada.";
    // One sheet that has an account and a cost object: the way to it, the search button, the edit
    // with its column, and the control to which the focus goes when the edit is left.
    struct Folha {
        const char* pagina;
        const char* controle;
        const char* folha;
        const char* botao;
        const char* edicao;
        const char* coluna;
        const char* destino;
        const char* chave;  // the switch the user turns on first, if the sheet's edits wait for it
        const char* conta;  // and the account edit the user then fills
    };
    // The Fundeinfra sheet starts with its switch off and no account, so the user supplies both.
    // The Multi CTe sheet gets them from the stored row and has null pointers for these two steps.
    const Folha folhas[] = {
        {"TabSheet5", "PageControl4", "tbsFundeinfra", "btnObjetoCustoFundeinfra", "dbeObjetoCusto",
         "OBJETO_CUSTO_FUNDEINFRA", "dbePrefixoDocumento", "cbkGerarFundeinfra", "dbeContaContabil"},
        {"tabRoteirizacao", "PageControl8", "tabMultiCTe", "sbObjetoCustoMultiCteDistribuicaoFinanceira",
         "dbeObjetoCustoMultiCteDistribuicaoFinanceira", "MULTICTE_OBJETO_CUSTO", "edtCodigoFilialIntegracaoMultiCTe",
         nullptr, nullptr},
    };
    // Cost object 42 exists and is active but is linked to no account. When it is refused for
    // account 21001, the missing link is therefore the reason, and not an unknown or inactive
    // code.
    lib.host.Exec(
        "UPDATE \"VORDA.CONFIG_VORDA\" SET PLANO_CONTAS_UNIFICADO = 1; "
        "INSERT INTO \"VORDA_GER.OBJETO_CUSTO\" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (42, 'Industrial', 1)");
    Prepara("ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CONTA_CONTABIL = 21001");
    // Both sheets are worked in one editor session, with Altera() called once after the loop. The
    // steps capture f by reference, which holds because it refers to an element of folhas, and the
    // array outlives the loop.
    for (const Folha& f : folhas) {
        SCOPED_TRACE(f.folha);
        user.SelectTab("PageControl1", f.pagina).SelectTab(f.controle, f.folha);
        if (f.chave) {
            user.Check(f.chave);
            user.Type(f.conta, "21001");
            // The account edit is left before the search is opened, so that the search works with
            // an account already accepted.
            Deixa(f.destino);
        }
        user.Click(f.botao);
        // The last argument makes this step run in the search window and not in the editor. The
        // list must hold 'Comercial' alone: 'Industrial', the unlinked 42, would appear if the
        // search ignored the account.
        user.Do(
            "is offered only the account's cost object",
            [](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"Comercial"})); }, "F_PesquisaGlobalXE");
        // The cancel comes straight before a code that has to be refused. Had the cancelled search
        // switched the check off, the 42 typed next would be accepted without a box.
        user.Click("F_PesquisaGlobalXE.B_Cancela");
        user.Type(f.edicao, "42");
        user.ExpectBox(kNaoPodeSerUsado, ui::mrOk);
        Deixa(f.destino);
        // Refusing the code also empties its column, so the row doesn't keep a cost object that
        // the account can't use.
        user.Do("sees the cost object refused",
                [&f](ui::Form&) { EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName(f.coluna).IsNull()); });
    }
    user.CloseForm();
    Altera();
    user.Verify();
}

// The counterpart of the refusals above: the switch is on in every case, but the account needs no
// cost object or already has one. The proof that the editor's checks passed is that a later rule's
// message appears in place of theirs.
TEST_F(QuadroEditor, AccountsThatAskNoCostObjectPassTheEditorsChecks)
{
    struct Caso {
        const char* porque;
        const char* linha;
    };
    // Account 31002 has cost centres but is the parent of 31001, so being synthetic is enough to
    // exempt it. 99999 is not in the seed at all. In the last case cost object 41 is not linked to
    // 31001, which is accepted because the seed leaves the chart separate and the link matters
    // only under a unified one.
    const Caso casos[] = {
        {"a synthetic account", "CONTA_CONTABIL_FUNDEINFRA = 31002"},
        {"a leaf without cost centres", "CONTA_CONTABIL_FUNDEINFRA = 31004"},
        {"an account of no company of the group", "CONTA_CONTABIL_FUNDEINFRA = 99999"},
        {"a cost object given", "CONTA_CONTABIL_FUNDEINFRA = 31001, OBJETO_CUSTO_FUNDEINFRA = 41"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        // The cost object is cleared ahead of the case's columns, so that only the last case has
        // one. The account needs no reset, since each case sets it.
        Prepara(std::string("GERAR_CONTRIBUICAO_FUNDEINFRA = 1, OBJETO_CUSTO_FUNDEINFRA = NULL, ") + c.linha);
        // The row's own rule wants the rest of the title's fields: the editor let the save go on.
        user.ExpectBox(
            "Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do Título a Pagar "
            "devem ser preenchidos!! ",
            ui::mrOk);
        user.Click("B_Grava");
        user.CloseForm();
        Altera();
        user.Verify();
    }
}

// The two lists live in datasets of their own beside the parameter row. One click on B_Grava has
// to store all of them, so the test fills the lists directly and then looks into their tables.
TEST_F(QuadroEditor, TheSaveButtonAppliesTheCreditListsAndSavesTheContingencyWithTheRow)
{
    Prepara({});
    // Both inserts are left unposted on purpose: the save button has to finish them before it can
    // store them.
    user.Do("adds a credit user and a contingency authorisation", [](ui::Form&) {
        db::Query& credito = *F_ParametrosVendaDetalhe->Q_AnaliseCredito;
        credito.Insert();
        credito.FieldByName("ID_PERMISSAO_CREDITO").SetAsInteger(7);
        credito.FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
        credito.FieldByName("USUARIO").SetAsString("ANA");
        db::Query& contingencia = *F_ParametrosVendaDetalhe->Q_NFE_Contingencia;
        contingencia.Insert();
        contingencia.FieldByName("ID_PARAM_NFE_CONTINGENCIA").SetAsInteger(8);
        contingencia.FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
        contingencia.FieldByName("NUMERO_AUTORIZACAO").SetAsString("A-1");
        contingencia.FieldByName("DATA_INICIO").SetAsDateTime(46082);
        // QUANTIDADE is never set here. The 50 read back from the table agrees with a range
        // counted with both ends, 50 - 1 + 1 = 50.
        contingencia.FieldByName("NUMERO_INICIAL").SetAsInteger(1);
        contingencia.FieldByName("NUMERO_FINAL").SetAsInteger(50);
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT USUARIO FROM \"VORDA_VEN.PERMISSAO_ANALISE_CREDITO\" WHERE CODIGO_EMPRESA = 1"), "ANA");
    EXPECT_EQ(NaBase("SELECT NUMERO_AUTORIZACAO || '/' || QUANTIDADE FROM \"VORDA_VEN.PARAMETROS_NFE_CONTINGENCIA\""),
              "A-1/50");
}

TEST_F(QuadroEditor, ClosingPostsAndClosesTheCreditListAndPageChangesCloseTheBillingLists)
{
    Prepara({});
    // The new credit row is left in the middle of its insert, with only its key filled, so the
    // close meets a list that is still being edited.
    user.Do("starts a credit user", [](ui::Form&) {
        db::Query& credito = *F_ParametrosVendaDetalhe->Q_AnaliseCredito;
        credito.Insert();
        credito.FieldByName("ID_PERMISSAO_CREDITO").SetAsInteger(7);
    });
    // Entering the billing page opens its lists, and moving on to another page closes them again.
    // The two steps look at the same pair of datasets on either side of that second change.
    user.SelectTab("PageControl1", "TabSheet5");
    user.Do("sees the billing lists open", [](ui::Form& f) {
        EXPECT_TRUE(F_ParametrosVendaDetalhe->Qr_TipoCarga->Active());
        EXPECT_TRUE(F_ParametrosVendaDetalhe->Qr_ProdutoPredominante->Active());
        EXPECT_TRUE(f.Find<ui::VerticalGridRow>("DBVerticalGrid_FaturamentoCategoryRow2").Expanded());
    });
    user.SelectTab("PageControl1", "TabSheet9");
    user.Do("sees them closed on another page", [](ui::Form&) {
        EXPECT_FALSE(F_ParametrosVendaDetalhe->Qr_TipoCarga->Active());
        EXPECT_FALSE(F_ParametrosVendaDetalhe->Qr_ProdutoPredominante->Active());
    });
    user.CloseForm();
    Altera();
    user.Verify();
    // The editor object is still there after Altera() has returned, so its dataset can be asked
    // whether closing the form closed it too.
    EXPECT_FALSE(editor->Q_AnaliseCredito->Active());
}

// ---- Enabling routines

class Habilitacao : public QuadroEditor {
protected:
    // Calls the routines directly on an editor that no scripted user drives. The stored row must
    // be ready before the editor is built, and it is put into edit at once because the tests write
    // its fields.
    Habilitacao()
    {
        Prepara({});
        NovoEditor().MainTable = &Linha();
        Linha().Edit();
    }
    // Writes several columns of the current row, which must be in edit. An empty string stands for
    // NULL and clears the column, so an empty text can't be set through this helper.
    void Define(std::initializer_list<std::pair<const char*, const char*>> valores)
    {
        for (const auto& [coluna, valor] : valores) {
            if (*valor) {
                Linha().FieldByName(coluna).SetAsString(valor);
            } else {
                Linha().FieldByName(coluna).Clear();
            }
        }
    }
    ui::VerticalGridRow& Row(const char* nome) { return editor->Controle<ui::VerticalGridRow>(nome); }
    // An unlocked row shows three signs at once: it can be edited, it is not read-only and it has
    // cxStyle2. A locked row has the opposite of each. Checking them together catches a routine
    // that changes the look of a row without its behaviour.
    void EsperaLinha(const char* nome, bool editavel)
    {
        ui::VerticalGridRow& linha = Row(nome);
        EXPECT_EQ(linha.Editing(), editavel) << nome;
        EXPECT_EQ(linha.ReadOnly(), !editavel) << nome;
        EXPECT_EQ(linha.ContentStyle(), editavel ? "cxStyle2" : "cxStyle3") << nome;
    }
};

// Two routines take the wanted state as an argument and clear their column when they lock; two
// read a switch column and leave the value alone. One table runs both kinds through the same
// steps.
TEST_F(Habilitacao, TheBillingRowsFollowTheirSwitchesAndTheArgumentRoutinesClearTheirColumn)
{
    struct Caso {
        const char* linha;
        const char* coluna;
        std::function<void(TF_ParametrosVendaDetalhe&, bool)> aplica;
        bool limpa;  // locking clears the column in edit
    };
    // Gives a routine without arguments the same signature as the others by writing its switch
    // column and then calling it. The pointers are captured by value, so the lambdas stay valid
    // once they are stored in the table.
    const auto pelaColuna = [this](const char* chave, void (TF_ParametrosVendaDetalhe::*rotina)()) {
        return [this, chave, rotina](TF_ParametrosVendaDetalhe& e, bool liga) {
            Linha().FieldByName(chave).SetAsString(liga ? "1" : "0");
            (e.*rotina)();
        };
    };
    const Caso casos[] = {
        {"DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIAS", "CANHOTO_PENDENTE_DIAS",
         [](TF_ParametrosVendaDetalhe& e, bool liga) { e.habilitaQuantidadeDiasPendentes(liga); }, true},
        {"DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS", "COTA_QUANTIDADE_DIAS",
         [](TF_ParametrosVendaDetalhe& e, bool liga) { e.HabilitaCotaFaturamentoDias(liga); }, true},
        {"DBVerticalGrid_FaturamentoNAO_UTILIZA_CONTA_ESPECPADRAO", "NAO_UTILIZA_CONTA_ESPECPADRAO",
         pelaColuna("UTILIZA_FATURAMENTO_COTA", &TF_ParametrosVendaDetalhe::HabilitaNaoUtilizaContaEspecie), false},
        {"DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FAT", "DATA_INICIO_CONTROLE_FAT",
         pelaColuna("ATIVAR_CONTROLE_DT_FATURAMENTO",
                    &TF_ParametrosVendaDetalhe::HabilitaDataInicioControleFaturamento),
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        // The 5 is only a marker that isn't NULL: it must outlive unlocking, and on locking it
        // must disappear exactly where limpa is set.
        Linha().FieldByName(c.coluna).SetAsInteger(5);
        c.aplica(*editor, true);
        EsperaLinha(c.linha, true);
        EXPECT_EQ(Linha().FieldByName(c.coluna).AsInteger(), 5);
        c.aplica(*editor, false);
        EsperaLinha(c.linha, false);
        EXPECT_EQ(Linha().FieldByName(c.coluna).IsNull(), c.limpa);
        if (!c.limpa) continue;
        // Posting takes the row out of edit, and locking it again must then leave the 5 in place,
        // since a row that is merely shown may not be changed. Edit() restores the state that the
        // next case starts from.
        Linha().FieldByName(c.coluna).SetAsInteger(5);
        Linha().Post();
        c.aplica(*editor, false);
        EXPECT_EQ(Linha().FieldByName(c.coluna).AsInteger(), 5) << "a row shown only keeps its value";
        Linha().Edit();
    }
}

// A switch that was never set must count as off, so neither routine may treat NULL as an error or
// leave the row as it was.
TEST_F(Habilitacao, ANullSwitchLocksItsRow)
{
    Define({{"UTILIZA_FATURAMENTO_COTA", ""}, {"ATIVAR_CONTROLE_DT_FATURAMENTO", ""}});
    editor->HabilitaNaoUtilizaContaEspecie();
    editor->HabilitaDataInicioControleFaturamento();
    EsperaLinha("DBVerticalGrid_FaturamentoNAO_UTILIZA_CONTA_ESPECPADRAO", false);
    EsperaLinha("DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FAT", false);
}

TEST_F(Habilitacao, ThePaperServiceInvoiceNeedsElectronicInvoicesInProduction)
{
    struct Caso {
        const char* nfe;
        const char* ambiente;
        bool disponivel;
    };
    // Only the pair 1/1 makes the paper invoice available. The others change one side at a time,
    // and the empty environment is stored as NULL, which must not pass for production.
    const Caso casos[] = {{"1", "1", true}, {"1", "2", false}, {"0", "1", false}, {"1", "", false}};
    auto& papel = editor->Controle<ui::DBCheckBox>("CB_Imprime_NSServicoFormulario");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nfe) + "/" + c.ambiente);
        // The print column is set back to "1" in every case, because an earlier case may have
        // turned it to "0" and the loss would no longer be visible.
        Define(
            {{"UTILIZA_NFE", c.nfe}, {"IDENTIFICACAO_AMBIENTE_NFE", c.ambiente}, {"IMPRIME_NOTA_AVULSA_PAPEL", "1"}});
        editor->VerificaTipoNF();
        // The three checks belong together: a box that was disabled but still ticked would leave
        // the column at "1" and go on asking for the paper invoice.
        EXPECT_EQ(papel.Enabled(), c.disponivel);
        EXPECT_EQ(papel.Checked(), c.disponivel);
        EXPECT_EQ(Linha().FieldByName("IMPRIME_NOTA_AVULSA_PAPEL").AsString(), c.disponivel ? "1" : "0");
    }
}

TEST_F(Habilitacao, TheDeliveryFeeExpenseFollowsItsArgumentAndLosesItsCode)
{
    // The fields start filled so that both directions can be seen: enabling must leave code 501
    // alone, and disabling must empty it along with the expense and its description.
    Define({{"DESPESA_TAXA_ENTREGA", "3"}, {"CODIGO_DESPESA_TAXA_ENTREGA", "501"}});
    auto& edicao = editor->Controle<ui::DBEdit>("edtDespesaTaxaEntrega");
    auto& botao = editor->Controle<ui::SpeedButton>("btnDespesaTaxaEntrega");
    editor->HabilitaDespesaTaxaEntrega(true);
    EXPECT_FALSE(edicao.ReadOnly());
    EXPECT_EQ(edicao.GetColor(), ui::colors::Window);
    EXPECT_TRUE(botao.Enabled());
    EXPECT_EQ(Linha().FieldByName("CODIGO_DESPESA_TAXA_ENTREGA").AsString(), "501");
    editor->HabilitaDespesaTaxaEntrega(false);
    EXPECT_TRUE(edicao.ReadOnly());
    EXPECT_EQ(edicao.GetColor(), ui::colors::BtnFace);
    EXPECT_FALSE(botao.Enabled());
    for (const char* coluna : {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "CODIGO_DESPESA_TAXA_ENTREGA"})
        EXPECT_TRUE(Linha().FieldByName(coluna).IsNull()) << coluna;
}

TEST_F(Habilitacao, TheShippingSubLevelsFollowTheirSwitchesAndClearNothing)
{
    struct Caso {
        const char* chave;
        const char* linha;
        // True for a row whose ReadOnly stays false even when its switch is off; locking shows
        // only in Editing and in the style.
        bool soConteudo;
    };
    // The pairs are not one to one: UTILIZA_REMESSA_ARMAZENAGEM governs two rows, and only one of
    // them becomes read-only when the switch is off.
    const Caso casos[] = {
        {"TRAVA_DATA_VALIDADE_EXPEDICAO", "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA", false},
        {"UTILIZA_REMESSA_ARMAZENAGEM", "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", true},
        {"UTILIZA_REMESSA_ARMAZENAGEM", "VG_TIPO_MOV_DEV_ARMAZEM", false},
        {"UTILIZA_AREA_SEPARACAO", "VG_ID_CAMARA_SEPARACAO", false},
        {"UTILIZA_ETIQUETA_VEICULO", "VG_ID_LAYOUT_ETQ_CAMINHAO", false},
        {"TIPO_TAMANHO_CARRINHO", "VG_QUANTIDADE_ITENS_CARRINHO", false},
        {"TIPO_TAMANHO_ETIQUETA_LOTE", "VG_QUANTIDADE_ITENS_ETQ_LOTE", false},
    };
    // On comes before off, so the second pass proves that the routine also locks what it has just
    // unlocked.
    for (const char* valor : {"1", "0"}) {
        const bool liga = *valor == '1';
        // All the switches are written before the single call, since the routine handles every row
        // in one go.
        for (const Caso& c : casos) Linha().FieldByName(c.chave).SetAsString(valor);
        // This switch is not in the table because it governs a button inside the row VG_EXCECOES
        // and not the row itself.
        Linha().FieldByName("CONFIRMA_PESO_EXPEDICAO_TENDAL").SetAsString(valor);
        Linha().FieldByName("LIMITE_DIAS_ENTREGA").SetAsInteger(4);
        editor->HabilitaDesabilitaSubNiveisExpedicao();
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.linha) + " " + valor);
            ui::VerticalGridRow& linha = Row(c.linha);
            EXPECT_EQ(linha.Editing(), liga);
            EXPECT_EQ(linha.ContentStyle(), liga ? "cxStyle2" : "cxStyle3");
            EXPECT_EQ(linha.ReadOnly(), !liga && !c.soConteudo);
        }
        EXPECT_EQ(Row("VG_EXCECOES").ButtonEnabled(0), liga);
        // The limit of 4 days is still there after the pass that locks its row, unlike the columns
        // that the billing routines clear.
        EXPECT_EQ(Linha().FieldByName("LIMITE_DIAS_ENTREGA").AsInteger(), 4);
    }
}

}  // namespace

namespace {

// A misspelt name in a member table would pass unnoticed through the families' fallbacks: every
// edit and button they name is a control of the editor.
TEST_F(QuadroEditor, EveryControlTheFieldFamiliesNameIsOnTheEditor)
{
    TF_ParametrosVendaDetalhe& e = NovoEditor();
    for (const CampoPesquisa& m : TF_ParametrosVendaDetalhe::CamposDePesquisa()) {
        // The cast gives null both for a name that isn't found and for a component of another
        // class, so one check covers a misspelling and a wrong control. The buttons are only asked
        // to be controls, which leaves their class open.
        EXPECT_NE(dynamic_cast<ui::DBEdit*>(e.FindComponent(m.edicao)), nullptr) << m.edicao;
        EXPECT_NE(dynamic_cast<ui::Control*>(e.FindComponent(m.botao)), nullptr) << m.botao;
    }
    for (const CampoHora& m : TF_ParametrosVendaDetalhe::CamposDeHora())
        EXPECT_NE(dynamic_cast<ui::DBEdit*>(e.FindComponent(m.edicao)), nullptr) << m.edicao;
}

// The columns the families write are columns of the row, and each edit shows the column its
// member names (a member bound to another column would write where the user does not look).
TEST_F(QuadroEditor, EveryColumnTheFieldFamiliesWriteIsOnTheRowUnderItsEdit)
{
    TF_ParametrosVendaDetalhe& e = NovoEditor();
    db::DataSet& linha = *F_ParametrosVenda->MainTable;
    // An empty column name is accepted, as it means that the member has nothing to write there.
    const auto existe = [&linha](const std::string& coluna) { return coluna.empty() || linha.FindField(coluna); };
    for (const CampoPesquisa& m : TF_ParametrosVendaDetalhe::CamposDePesquisa()) {
        EXPECT_TRUE(existe(m.coluna)) << m.edicao << ": " << m.coluna;
        EXPECT_TRUE(existe(m.colunaDescricao)) << m.edicao << ": " << m.colunaDescricao;
        // A missing edit is already reported by the test above, so it is passed over here instead
        // of being counted twice.
        auto* edicao = dynamic_cast<ui::DBEdit*>(e.FindComponent(m.edicao));
        if (edicao) {
            // Letter case is ignored because the form and the member table may spell the same
            // column differently.
            EXPECT_TRUE(text::EqualsIgnoringAsciiCase(edicao->DataField(), m.coluna)) << m.edicao;
        }
    }
    for (const CampoHora& m : TF_ParametrosVendaDetalhe::CamposDeHora()) {
        // An hour has two columns: the edit shows colunaTexto, while colunaNumero only has to
        // exist on the row. Comparing the edit with the numeric column would be wrong.
        EXPECT_TRUE(existe(m.colunaNumero)) << m.edicao << ": " << m.colunaNumero;
        auto* edicao = dynamic_cast<ui::DBEdit*>(e.FindComponent(m.edicao));
        if (edicao) {
            EXPECT_TRUE(text::EqualsIgnoringAsciiCase(edicao->DataField(), m.colunaTexto)) << m.edicao;
        }
    }
}

// Two users edit company 1 at once. The other user's save of another field while this editor is
// open stays when this one saves; when the other saved the field that this editor changed too,
// this save is refused as a record changed by another user, and the other's value stays.
TEST_F(QuadroEditor, AnotherUsersSaveKeepsItsFieldsAndOfTheSameFieldIsReportedNotOverwritten)
{
    // Plays the other user by updating the table directly, past the editor, at a moment when this
    // editor has already read the row. The assignment is copied into the step, since the caller's
    // temporary string is gone by the time the step runs.
    const auto outroGrava = [this](const std::string& atribuicao) {
        return [this, atribuicao](ui::Form&) {
            lib.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET " + atribuicao + " WHERE CODIGO_EMPRESA = 1");
        };
    };
    // The first half changes different fields: 5 becomes 8 here while the other user turns 0 into
    // 1. The result "8/1" shows that this save did not write back the old 0 it had read.
    Prepara("PERCENTUAL_LIMITE_TROCA = 5, UTILIZA_PESO_MINIMO = 0");
    user.Type("DBEdit4", "8").Do("the other user saves the minimum weight", outroGrava("UTILIZA_PESO_MINIMO = 1"));
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT PERCENTUAL_LIMITE_TROCA || '/' || UTILIZA_PESO_MINIMO FROM \"VORDA_VEN.PARAMETROS\" "
                     "WHERE CODIGO_EMPRESA = 1"),
              "8/1");

    // Nothing is reset, so the second half starts from the "8/1" just stored. Now both sides
    // change the limit, this editor to 9 and the other user to 6.
    Prepara({});
    Seleciona("DBEdit4");
    user.Type("DBEdit4", "9").Do("the other user saves the exchange limit", outroGrava("PERCENTUAL_LIMITE_TROCA = 6"));
    // Only part of the message is compared, because the box may carry more text around it. The
    // refused save leaves the editor open, hence the CloseForm that follows.
    user.ExpectBoxContaining("Record not found or changed by another user", ui::mrOk).Click("B_Grava");
    user.CloseForm();
    Altera();
    user.Verify();
    // The 6 is the other user's value, so the 9 was not stored. The 1 is left over from the first
    // half.
    EXPECT_EQ(NaBase("SELECT PERCENTUAL_LIMITE_TROCA || '/' || UTILIZA_PESO_MINIMO FROM \"VORDA_VEN.PARAMETROS\" "
                     "WHERE CODIGO_EMPRESA = 1"),
              "6/1");
}

}  // namespace
