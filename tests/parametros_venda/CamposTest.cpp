// The look-up and hour field families on a small editor of their own, driven by the scripted
// user over a real host database: what the user sees, what reaches the row and the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/C_DetailGridXE.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/paginas/CamposHora.h"
#include "parametros_venda/paginas/CamposPesquisa.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/ScriptedUser.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// The rows are chosen for the refusals: warehouse 30 belongs to company 2, and carrier 6 points to
// entity 902, which is not active. The edited row is company 1's, with hours 0.25 and 0.5, that is
// 06:00 and 12:00 as fractions of a day. ENTIDADE is only filled here, so it must exist before
// this script runs.
constexpr std::string_view kTabelas = R"(
CREATE TABLE "VORDA_VEN.TESTE_CAMPOS" (
  CODIGO_EMPRESA NUMBER(3) PRIMARY KEY,
  ALMOX NUMBER(5), DESC_ALMOX VARCHAR2(40),
  TRANSP NUMBER(5), DESC_TRANSP VARCHAR2(40),
  CATEG NUMBER(5), DESC_CATEG VARCHAR2(40),
  LOTE NUMBER(5),
  HORA NUMBER, OUTRA_HORA NUMBER
);
CREATE TABLE "VORDA_VEN.TESTE_ALMOX" (CODIGO NUMBER(5), NOME VARCHAR2(40), CODIGO_EMPRESA NUMBER(3));
CREATE TABLE "VORDA_VEN.TESTE_TRANSP" (CODIGO NUMBER(5), NOME VARCHAR2(40), ID_ENTIDADE NUMBER(10));
INSERT INTO "VORDA_VEN.TESTE_ALMOX" VALUES (10, 'Central', 1), (20, 'Doca', 1), (30, 'Outra empresa', 2);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA) VALUES (901, 'Rápido Sul', 1), (902, 'Parado Norte', 0);
INSERT INTO "VORDA_VEN.TESTE_TRANSP" VALUES (5, 'Rápido Sul', 901), (6, 'Parado Norte', 902);
INSERT INTO "VORDA_VEN.TESTE_CAMPOS" VALUES (1, 10, 'Central', 5, 'Rápido Sul', 7, 'Sete', 3, 0.25, 0.5);
)";

// The component and handler names here must match those the field tables below are built on, since
// edAlmox and edAlmoxExit are tied by name. The hour edits show text computed by the query, not
// the numeric columns. CachedUpdates keeps edits in memory until the save, and the buttons of
// edCateg and edLote start disabled for the F3 test.
constexpr std::string_view kEditor = R"(
inherited F_EditorCampos: TF_EditorCampos
  Caption = 'Campos de teste'
  OnShow = FormShow
  OnActivate = FormActivate
  OnClose = FormClose
  object qryLinha: Query
    DatabaseName = 'OracleConnection'
    SQL = ('SELECT C.*, SUBSTR(VORDA.CONVERTE_NUMERO_EM_HORAS(C.HORA), 1, 10) DESC_HORA,'
           '       SUBSTR(VORDA.CONVERTE_NUMERO_EM_HORAS(C.OUTRA_HORA), 1, 10) DESC_OUTRA_HORA'
           '  FROM VORDA_VEN.TESTE_CAMPOS C')
    CachedUpdates = True
    UpdateTable = 'VORDA_VEN.TESTE_CAMPOS'
    KeyFields = 'CODIGO_EMPRESA'
  end
  object dsLinha: DataSource
    DataSet = qryLinha
  end
  object edEmpresa: DBEdit
    DataSource = dsLinha
    DataField = 'CODIGO_EMPRESA'
  end
  object edAlmox: DBEdit
    DataSource = dsLinha
    DataField = 'ALMOX'
    OnExit = edAlmoxExit
    OnKeyDown = edAlmoxKeyDown
  end
  object btnAlmox: SpeedButton
    OnClick = btnAlmoxClick
  end
  object lbAlmox: DBText
    DataSource = dsLinha
    DataField = 'DESC_ALMOX'
  end
  object edTransp: DBEdit
    DataSource = dsLinha
    DataField = 'TRANSP'
    OnExit = edTranspExit
    OnKeyDown = edTranspKeyDown
  end
  object btnTransp: SpeedButton
    OnClick = btnTranspClick
  end
  object edCateg: DBEdit
    DataSource = dsLinha
    DataField = 'CATEG'
    OnExit = edCategExit
    OnKeyDown = edCategKeyDown
  end
  object btnCateg: SpeedButton
    Enabled = False
    OnClick = btnCategClick
  end
  object edLote: DBEdit
    DataSource = dsLinha
    DataField = 'LOTE'
    OnExit = edLoteExit
    OnKeyDown = edLoteKeyDown
  end
  object btnLote: SpeedButton
    Enabled = False
    OnClick = btnLoteClick
  end
  object edHora: DBEdit
    DataSource = dsLinha
    DataField = 'DESC_HORA'
    EditMask = '!90:00;1;_'
    OnExit = edHoraExit
  end
  object edOutraHora: DBEdit
    DataSource = dsLinha
    DataField = 'DESC_OUTRA_HORA'
    EditMask = '!90:00;1;_'
    OnExit = edOutraHoraExit
  end
end
)";

// What the lot member's own statement saw, and whether it accepts.
int vezesLote = 0;
// Both variables live at namespace scope because the lambda in Membros() captures nothing. The
// fixture's constructor resets them, so no test sees another's count.
bool loteAceito = true;

// One member for each outcome under test: a code that must exist, a code whose entity must be
// active, a description that merely follows the code, and a check of the member's own. Only the
// warehouse search ends in "=", which asks for the row's company to be appended. The list is
// static, so references to it stay valid after publishing.
const std::vector<CampoPesquisa>& Membros()
{
    static const std::vector<CampoPesquisa> membros = {
        {
            .edicao = "edAlmox",
            .coluna = "ALMOX",
            .botao = "btnAlmox",
            .pesquisa =
                "SELECT CODIGO \"Código\", NOME \"Descrição\" FROM VORDA_VEN.TESTE_ALMOX WHERE CODIGO_EMPRESA =",
            .colunaBusca = 2,
            .saida = SaidaPesquisa::Existente,
            .busca = {"VORDA_VEN.TESTE_ALMOX", "NOME", "CODIGO", "CODIGO_EMPRESA = 1"},
            .colunaDescricao = "DESC_ALMOX",
            .mensagem = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
            .icone = ui::mtError,
        },
        {
            .edicao = "edTransp",
            .coluna = "TRANSP",
            .botao = "btnTransp",
            .pesquisa = "SELECT CODIGO \"Código\", NOME \"Descrição\" FROM VORDA_VEN.TESTE_TRANSP",
            .colunaBusca = 2,
            .saida = SaidaPesquisa::EntidadeAtiva,
            .busca = {"VORDA_VEN.TESTE_TRANSP", "NOME", "CODIGO", ""},
            .colunaDescricao = "DESC_TRANSP",
            .mensagem = "Atenção! Essa Transportadora encontra-se inativada no Sistema.",
        },
        {
            .edicao = "edCateg",
            .coluna = "CATEG",
            .botao = "btnCateg",
            .pesquisa = "SELECT CODIGO \"Código\", NOME \"Descrição\" FROM VORDA_VEN.TESTE_TRANSP",
            .f3Guardado = true,
            .saida = SaidaPesquisa::Descricao,
            .busca = {"VORDA_VEN.TESTE_TRANSP", "NOME", "CODIGO", ""},
            .colunaDescricao = "DESC_CATEG",
        },
        {
            .edicao = "edLote",
            .coluna = "LOTE",
            .botao = "btnLote",
            .pesquisa = "SELECT CODIGO FROM VORDA_VEN.TESTE_ALMOX",
            .saida = SaidaPesquisa::Propria,
            .propria =
                [](EditorDePesquisa&, const CampoPesquisa&) {
                    // Counted before the decision, so refused attempts count as well.
                    ++vezesLote;
                    if (!loteAceito) ui::MessageDlg("Lote recusado.", ui::mtWarning, ui::mbOK);
                    // False keeps the focus in the edit and blocks the save; the message is this
                    // function's own job.
                    return loteAceito;
                },
        },
    };
    return membros;
}

// Each entry names the edit, the text column it shows and the numeric column that gets the
// fraction of a day. Two entries let a test prove that one field does not write the other's
// column.
const std::vector<CampoHora>& Horas()
{
    static const std::vector<CampoHora> horas = {
        {"edHora", "DESC_HORA", "HORA", {}},
        {"edOutraHora", "DESC_OUTRA_HORA", "OUTRA_HORA", {}},
    };
    return horas;
}

class TF_EditorCampos : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_EditorCampos(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    // The base class publishes first, then the form text, then the two families supply the exit,
    // key and click handlers that the text refers to by name.
    static void Publish(ui::Publisher& p)
    {
        TCF_DetailGridXE::Publish(p);
        p.Resource("U_EditorCampos.form", kEditor);
        PublicaCamposPesquisa(p, Membros());
        PublicaCamposHora(p, Horas());
        p.Field("qryLinha", &TF_EditorCampos::qryLinha);
    }
    // Bound by name to the qryLinha object of the form text through p.Field, and null until then.
    ui::QueryComponent* qryLinha = nullptr;
};

class Campos : public ::testing::Test {
protected:
    // The order matters: the tables must exist before the query opens, and the search form is
    // created because the search buttons use that shared instance. The editor's query is opened
    // here since the tests edit its current row.
    Campos()
    {
        lib.host.Exec(kTabelas);
        lib.Conecta("1");
        lib.app.CreateForm(frame_parametros::F_PesquisaGlobalXE);
        editor = lib.app.CreateOwned<TF_EditorCampos>();
        editor->qryLinha->Open();
        vezesLote = 0;
        loteAceito = true;
        // Closing with changes asks whether to save. Answering No lets tests end without touching
        // the table; for other boxes the rule gives no answer, so the tests announce them with
        // ExpectBox.
        user.SetBoxRule([](const ui::MessageBoxRequest& caixa) -> std::optional<ui::ModalResult> {
            if (caixa.text == "Dados alterados. Deseja gravar o registro?") return ui::mrNo;
            return std::nullopt;
        });
    }
    // The forms are freed here, while lib and its application are still alive, as members are
    // destroyed only after this body.
    ~Campos() override
    {
        ui::FreeAndNil(editor);
        lib.app.FreeInOrder(frame_parametros::F_PesquisaGlobalXE);
    }

    // The editor runs modally on the row while the user's queued actions play.
    void Edita()
    {
        // This call returns only once the editor has closed, so the whole script is queued
        // beforehand and has to end in a close: either CloseForm or a save that is accepted.
        editor->AlteraRegistro(*editor->qryLinha);
        user.Verify();
    }
    // Reads the row in memory, including edits not yet saved. NaTabela below asks the database
    // instead, so the two differ until the save.
    db::Field& Campo(const char* nome) const { return editor->qryLinha->FieldByName(nome); }
    std::string NaTabela(const char* coluna) const
    {
        return lib.host.Text(std::string("SELECT ") + coluna +
                             " FROM \"VORDA_VEN.TESTE_CAMPOS\" WHERE CODIGO_EMPRESA = 1");
    }
    // The name must belong to a component of type C in the form text, as the result of the cast is
    // dereferenced straight away.
    template <class C>
    C& Controle(const char* nome) const
    {
        return *dynamic_cast<C*>(editor->FindComponent(nome));
    }
    // Typing over the whole text of the edit that keeps the focus.
    void Redigita(const char* edicao, const char* texto)
    {
        // After a refusal the focus has not moved, so nothing selects the old text again and
        // typing would add to it. The selection is queued as an action because it must happen
        // while the script plays.
        user.Do("selects the text", [this, edicao](ui::Form&) { Controle<ui::CustomEdit>(edicao).SelectAll(); });
        user.Type(edicao, texto);
    }
    // What the row holds once the user is done, before the editor closes without saving.
    void Anota(std::function<void()> verifica)
    {
        // The check is copied into the action, which runs later, inside Edita(). Whatever a caller
        // captures by reference must therefore live until Edita() returns.
        user.Do("looks at the row", [verifica](ui::Form&) { verifica(); });
        user.CloseForm();
    }

    // Members are destroyed in reverse order: the scope ends before the user it refers to, and the
    // library goes last.
    test::BibliotecaXE lib;
    ui::ScriptedUser user;
    ui::ScopedUser escopo{user};
    TF_EditorCampos* editor = nullptr;
};

TEST_F(Campos, TheMustExistVariantKeepsTheUserInTheEditUntilTheCodeIsKnown)
{
    struct Caso {
        const char* digitado;
        const char* mensagem;  // nullptr: accepted
        const char* codigo;    // the code column afterwards
        const char* descricao;
    };
    // Code 30 does exist, but the look-up is limited to company 1, so it is refused just like the
    // unknown 99. A refusal empties both the code and the description.
    const Caso casos[] = {
        {"20", nullptr, "20", "Doca"},
        {"30", "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ", "", ""},  // another company's
        {"99", "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ", "", ""},
        {"", nullptr, "10", ""},  // empty text clears only the description
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // Typing an empty text would send no key at all. One Backspace on the selected text
        // empties the edit instead.
        if (*caso.digitado)
            user.Type("edAlmox", caso.digitado);
        else
            user.Key("edAlmox", ui::VK_BACK);
        if (caso.mensagem) user.ExpectBox(caso.mensagem, ui::mrOk);
        // Moving the focus to another edit is what runs the exit handler of edAlmox. A refusal
        // brings the focus back.
        user.Click("edEmpresa");
        user.Do("sees the outcome", [&](ui::Form& form) {
            EXPECT_EQ(form.ActiveControl()->Name(), caso.mensagem ? "edAlmox" : "edEmpresa");
            // An empty edit writes Null into the code before its exit runs; the code is kept by
            // the exit itself, so the table still reads what the field held before.
            if (*caso.digitado) {
                EXPECT_EQ(Campo("ALMOX").AsString(), caso.codigo);
            }
            EXPECT_EQ(Campo("DESC_ALMOX").AsString(), caso.descricao);
            EXPECT_EQ(Controle<ui::DBText>("lbAlmox").Caption(), caso.descricao);
        });
        // After a refusal the focus is still in edAlmox; a known code lets it move on, so the edit
        // ends accepted.
        if (caso.mensagem) user.Type("edAlmox", "10").Click("edEmpresa");
        Anota([] {});
        Edita();
        // The table keeps 10 in each case, because the question on closing is answered with No.
        EXPECT_EQ(NaTabela("ALMOX"), "10");
    }
    const auto& caixas = user.Boxes();
    // The list also holds the save questions, so the refusal is found by its text and not by
    // position.
    const auto recusa = std::find_if(caixas.begin(), caixas.end(),
                                     [](const auto& b) { return b.request.text.starts_with("Atenção! Almoxarifado"); });
    ASSERT_NE(recusa, caixas.end());
    EXPECT_EQ(recusa->request.kind, ui::mtError);
}

// Unlike the must-exist variant, a refusal here leaves code 6 and its description in the row.
// Carrier 6 is found, but its entity 902 is inactive. Code 77 is not found, so there is no entity
// to test and the focus may leave.
TEST_F(Campos, TheEntityVariantRefusesAnInactiveCarrierAndKeepsItsCode)
{
    user.Type("edTransp", "6").ExpectBox("Atenção! Essa Transportadora encontra-se inativada no Sistema.", ui::mrOk);
    user.Click("edEmpresa");
    user.Do("stays in the edit with the code", [this](ui::Form& form) {
        EXPECT_EQ(form.ActiveControl()->Name(), "edTransp");
        EXPECT_EQ(Campo("TRANSP").AsString(), "6");
        EXPECT_EQ(Campo("DESC_TRANSP").AsString(), "Parado Norte");
    });
    Redigita("edTransp", "5");
    user.Click("edEmpresa");
    user.Do("moves on with the active carrier", [this](ui::Form& form) {
        EXPECT_EQ(form.ActiveControl()->Name(), "edEmpresa");
        EXPECT_EQ(Campo("DESC_TRANSP").AsString(), "Rápido Sul");
    });
    user.Type("edTransp", "77").Click("edEmpresa");
    Anota([this] {
        EXPECT_TRUE(Campo("DESC_TRANSP").IsNull()) << "an unknown code has no description and no entity to check";
    });
    Edita();
    // The first box is the refusal, since the save question only comes on closing. The member sets
    // no icon, so this checks the default.
    EXPECT_EQ(user.Boxes().at(0).request.kind, ui::mtError);
}

TEST_F(Campos, TheDescriptionVariantFollowsTheCodeAndTheOwnStatementDecides)
{
    // Code 6 is the inactive carrier, yet it passes: this variant fetches the description and
    // checks nothing else.
    user.Type("edCateg", "6").Click("edEmpresa");
    user.Do("has the description", [this](ui::Form&) { EXPECT_EQ(Campo("DESC_CATEG").AsString(), "Parado Norte"); });
    user.Type("edCateg", "8").Click("edEmpresa");
    user.Do("has none for an unknown code", [this](ui::Form&) {
        EXPECT_EQ(Campo("CATEG").AsString(), "8");
        EXPECT_TRUE(Campo("DESC_CATEG").IsNull())
            << "[" << Campo("DESC_CATEG").AsString() << "] " << Controle<ui::DBEdit>("edCateg").Text();
    });
    // Code 6 is typed again first, so that a description is there to be cleared. After the unknown
    // 8 it was already null and the check would prove nothing.
    user.Type("edCateg", "6").Click("edEmpresa").Key("edCateg", ui::VK_BACK).Click("edEmpresa");
    user.Do("has none for an empty code", [this](ui::Form&) { EXPECT_TRUE(Campo("DESC_CATEG").IsNull()); });
    user.Type("edLote", "4").Click("edEmpresa");
    // The flag changes while the script plays. Set directly here, it would already be false when
    // the 4 is checked, because nothing runs before Edita().
    user.Do("refuses the lot next time", [](ui::Form&) { loteAceito = false; });
    user.Type("edLote", "5").ExpectBox("Lote recusado.", ui::mrOk).Click("edEmpresa");
    Anota([this] {
        // One run accepted the 4 and one refused the 5.
        EXPECT_EQ(vezesLote, 2);
        EXPECT_EQ(editor->ActiveControl()->Name(), "edLote");
        loteAceito = true;  // closing runs the pending exit once more
    });
    Edita();
}

TEST_F(Campos, F3ClicksTheButtonUnlessGuardedAndDisabled)
{
    // edCateg is guarded and its button disabled: nothing opens. edLote is not guarded: F3 opens
    // the search although its button is disabled, and the user cancels it.
    user.Key("edCateg", ui::VK_F3);
    // edLote has no f3Guardado, so the disabled state of its button is not consulted.
    user.Key("edLote", ui::VK_F3).Click("F_PesquisaGlobalXE.B_Cancela");
    Anota([this] {
        EXPECT_EQ(Campo("LOTE").AsString(), "3") << "a cancelled search changes nothing";
        EXPECT_EQ(vezesLote, 0) << "nor runs the validation";
    });
    Edita();
}

TEST_F(Campos, TheButtonSearchesTheCompanysRowsAndValidatesTheChoice)
{
    // The search statement ends in "=": it gets the row's company, so warehouse 30 is not offered.
    user.Click("btnAlmox").Choose("ComboBox2", "Contendo").Type("Word_Search", "a").Key("Word_Search", ui::VK_RETURN);
    // All three warehouse names contain an "a", so only the company filter can bring the count
    // down to 2.
    user.Do(
        "sees the company's warehouses",
        [](ui::Form&) { EXPECT_EQ(frame_parametros::F_PesquisaGlobalXE->DBGrid1->RowCount(), 2); },
        "F_PesquisaGlobalXE");
    // Rows count from 0, so row 1 is the second one, Doca with code 20.
    user.SelectRow("DBGrid1", 1).Click("B_OK");
    user.Do("has the choice and its description, the focus in the edit", [this](ui::Form& form) {
        EXPECT_EQ(Campo("ALMOX").AsString(), "20");
        EXPECT_EQ(Campo("DESC_ALMOX").AsString(), "Doca");
        EXPECT_EQ(form.ActiveControl()->Name(), "edAlmox");
    });
    // Choosing an inactive carrier runs the same refusal as typing it.
    user.Click("btnTransp")
        .Choose("ComboBox2", "Iniciado")
        .Type("Word_Search", "parado")
        .Key("Word_Search", ui::VK_RETURN);
    // Only one carrier starts with "parado", and no click on B_OK is queued: Return alone brings
    // the choice back to the editor, where the refusal appears.
    user.ExpectBox("Atenção! Essa Transportadora encontra-se inativada no Sistema.", ui::mrOk);
    user.Do("keeps the chosen code", [this](ui::Form&) { EXPECT_EQ(Campo("TRANSP").AsString(), "6"); });
    user.Click("btnTransp").Click("F_PesquisaGlobalXE.B_Cancela");
    user.Do("still has the refused carrier", [this](ui::Form&) {
        EXPECT_EQ(Campo("TRANSP").AsString(), "6") << "a cancelled search leaves code and description";
        EXPECT_EQ(Campo("DESC_TRANSP").AsString(), "Parado Norte");
    });
    // The refused code would stop the close too: the user corrects it first.
    Redigita("edTransp", "5");
    Anota([] {});
    Edita();
}

TEST_F(Campos, ASearchStatementGetsTheRowsCompanyOnlyWhenItEndsInEquals)
{
    // The editor is not run on a row in this test, so the table that supplies the company is set
    // by hand.
    editor->MainTable = editor->qryLinha;
    EXPECT_EQ(ComandoDePesquisa(*editor, "SELECT 1 FROM T WHERE E ="), "SELECT 1 FROM T WHERE E = 1");
    // Blanks after the "=" do not hide it, and the result still has a single space before the
    // value.
    EXPECT_EQ(ComandoDePesquisa(*editor, "SELECT 1 FROM T WHERE E =  "), "SELECT 1 FROM T WHERE E = 1");
    EXPECT_EQ(ComandoDePesquisa(*editor, "SELECT 1 FROM T"), "SELECT 1 FROM T");
    editor->qryLinha->Edit();
    Campo("CODIGO_EMPRESA").SetValue(db::Variant());
    // A null company is written as the word NULL, which keeps the statement complete; in SQL a
    // comparison with it matches no row.
    EXPECT_EQ(ComandoDePesquisa(*editor, "SELECT 1 FROM T WHERE E ="), "SELECT 1 FROM T WHERE E = NULL");
    // Drops the null company, so the row is left as it was loaded.
    editor->qryLinha->Cancel();
}

TEST_F(Campos, AnAbortingExitBlocksTheSaveAndTheExitRunsOnceBeforeIt)
{
    // There is no CloseForm here: an accepted save closes the editor by itself. Clicking the save
    // button also leaves edLote, and the count of 1 shows that its check is not repeated by the
    // save.
    user.Type("edLote", "9").Click("B_Grava");
    Edita();
    EXPECT_EQ(NaTabela("LOTE"), "9");
    EXPECT_EQ(vezesLote, 1) << "saved once, validated once";

    // The second round counts from zero. The flag can be set directly because no action of this
    // round has played yet.
    vezesLote = 0;
    loteAceito = false;
    user.Type("edLote", "4").ExpectBox("Lote recusado.", ui::mrOk).Click("B_Grava");
    user.Do("is still in the editor", [this](ui::Form& form) {
        EXPECT_EQ(form.Name(), "F_EditorCampos");
        EXPECT_EQ(vezesLote, 1);
        EXPECT_EQ(NaTabela("LOTE"), "9") << "the refused code was not saved";
        // Accepts the lot again; otherwise the focus could not leave edLote for the warehouse
        // typed next.
        loteAceito = true;
    });
    user.Type("edAlmox", "99").ExpectBox("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ", ui::mrOk);
    user.Click("B_Grava");
    user.Do("still not saved", [this](ui::Form&) { EXPECT_EQ(NaTabela("ALMOX"), "10"); });
    user.CloseForm();
    Edita();
}

TEST_F(Campos, AnHourFieldWritesItsOwnFractionOfADayOnlyWhenItChanges)
{
    struct Caso {
        const char* digitado;
        const char* mostrado;  // after leaving the edit
        double fracao;
    };
    // The fraction is the minutes since midnight over 1440: 08:30 is 510 / 1440, about 0.35417,
    // and 08:15 is 495 / 1440 = 0.34375. Digits may be typed without the colon, which the mask
    // supplies.
    const Caso casos[] = {
        {"08:30", "08:30", 8.0 / 24 + 30.0 / 1440},
        {"0815", "08:15", 8.0 / 24 + 15.0 / 1440},
        {"8:30", "08:30", 8.0 / 24 + 30.0 / 1440},  // the first digit left blank reads as 0
        {"__:__", "00:00", 0},
        {"ab:cd", "00:00", 0},  // the mask takes no letters
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        user.Type("edHora", caso.digitado).Click("edEmpresa");
        Anota([&] {
            EXPECT_EQ(Controle<ui::DBEdit>("edHora").EditText(), caso.mostrado);
            EXPECT_EQ(Campo("DESC_HORA").AsString(), caso.mostrado);
            // Compared with a tolerance, as a sum of fractions of a day is seldom exact in binary.
            EXPECT_NEAR(Campo("HORA").AsFloat(), caso.fracao, 1e-12);
            EXPECT_EQ(Campo("OUTRA_HORA").AsFloat(), 0.5) << "the other hour field's column is not touched";
        });
        // Closing without saving puts the row back, so each case starts from 06:00 again.
        Edita();
    }
    // A digit that leaves no hour to complete is refused as it is typed; an hour whose required
    // digits are not all typed is refused when the edit is left, never completed with zeros: Esc
    // gives the edit the row's hour back.
    user.ExpectBox("\"DESC_HORA\" não aceita 25:__: essa hora não existe (hh:mm, de 00:00 a 23:59).", ui::mrOk)
        .Type("edHora", "25")
        .ExpectBox("\"DESC_HORA\" não aceita 2_:__: falta digitar parte da hora (hh:mm, de 00:00 a 23:59).", ui::mrOk)
        .Key("edHora", ui::VK_TAB);
    // Of "25" only the 2 is taken, since no hour begins with 25. Tab then finds "2_:__" and
    // refuses it for the digits still missing. Neither refusal reaches the row, which keeps 06:00
    // and 0.25.
    user.Do("stays in the edit with the row's hour", [this](ui::Form&) {
        EXPECT_TRUE(Controle<ui::DBEdit>("edHora").Focused());
        EXPECT_EQ(Campo("DESC_HORA").AsString(), "06:00");
        EXPECT_NEAR(Campo("HORA").AsFloat(), 0.25, 1e-12);
    });
    user.Key("edHora", ui::VK_ESCAPE).Click("edEmpresa");
    Anota([&] { EXPECT_EQ(Controle<ui::DBEdit>("edHora").EditText(), "06:00"); });
    Edita();
}

TEST_F(Campos, LeavingAnUnchangedHourWritesNothing)
{
    // The stored values are the fractions of their texts "06:00" and "12:00".
    user.Focus("edHora").Focus("edOutraHora").Click("edEmpresa");
    user.Do("the row is unchanged", [this](ui::Form&) {
        // Passing through both edits runs their exits. If one of them wrote back an equal value,
        // the row would count as changed and closing would ask to save it.
        EXPECT_FALSE(frame_parametros::RegistroAlterado(editor->qryLinha));
        EXPECT_EQ(Controle<ui::DBEdit>("edHora").EditText(), "06:00");
        EXPECT_EQ(Controle<ui::DBEdit>("edOutraHora").EditText(), "12:00");
    });
    user.CloseForm();
    Edita();
}

TEST_F(Campos, TheHourReachesTheTableThroughTheSave)
{
    user.Type("edOutraHora", "17:45").Click("B_Grava");
    Edita();
    // 17:45 is 1065 minutes, and 1065 / 1440 is about 0.73958. The other hour is compared as exact
    // text because its column must not have been written at all.
    EXPECT_NEAR(std::stod(NaTabela("OUTRA_HORA")), 17.0 / 24 + 45.0 / 1440, 1e-12);
    EXPECT_EQ(NaTabela("HORA"), "0.25");
}

}  // namespace
