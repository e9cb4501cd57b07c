// The electronic-invoice sheets as a user works them: the settings round-trip through Grava and
// Altera, the issuer cannot be given up once Vorda, the contingency authorisations are checked
// and written at once, and the XML-download entities are offered once per company.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Works the electronic-invoice sheets and checks both the row, which is written by Grava, and two
// lists that are written as soon as an entry is confirmed. Tests on the row save and often open
// the editor again with Prepara to see what was locked; tests on the lists close without saving
// and still expect the records. Both sequences are set to 600 so that the new keys are known in
// advance. The two entities, one with a company document and one with a personal one, cover both
// formats.
constexpr const char* kDadosNotaEletronica = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR) VALUES (1, 1, 1, 1, 2, 2);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, TIPO_ENTIDADE) VALUES
  (51, 5101, 'Contabilidade Exata', 1, '12345678000195', 'J'), (52, 5201, 'Maria Contadora', 1, '12345678909', 'F');
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 600 WHERE SEQUENCE_NAME IN ('VORDA_VEN.SQ_PARAM_NFE_CONTINGENCIA', 'VORDA_VEN.SQ_PARAMETROS_AUTORIZA_XML');
)";

class NotaEletronica : public test::EditorTeste {
protected:
    NotaEletronica() : EditorTeste(kDadosNotaEletronica) { Prepara({}); }
    // The sheets lie three page controls deep, and the outer tabs have to be selected before the
    // inner sheet.
    void Folha(const char* folha)
    {
        user.SelectTab("PageControl1", "TabSheet5")
            .SelectTab("PageControl4", "TabSheet20")
            .SelectTab("PageControl5", folha);
    }
};

TEST_F(NotaEletronica, TheSettingsRoundTripThroughGravaAndAltera)
{
    // A row of the table: what the user does to a control, and the text its column must hold
    // afterwards. For a radio group the item shown and the value stored differ, as with 2 -
    // Paisagem, which is stored as 2.
    struct Caso {
        const char* controle;
        const char* valor;  // typed, or the item chosen of a radio group; "" checks a box
        bool escolha;
        const char* coluna;
        const char* gravado;
    };
    const Caso casos[] = {
        {"DBEdit68", "4.00", false, "VERSAO_XML_NFE", "4.00"},
        {"DBEdit70", "VORDA 3.1", false, "VERSAO_PROCESSO_EMISSAO_NFE", "VORDA 3.1"},
        {"DBEdit72", "10.0.0.5", false, "IP_NFE", "10.0.0.5"},
        {"DBEdit73", "8443", false, "PORTA_NFE", "8443"},
        {"cxDBRadioGroup2", "2 - Paisagem", true, "FORMATO_IMPRESSAO_DANFE", "2"},
        {"DBCheckBox54", "", false, "IMPRIME_DANFE_CONFERENCIA", "1"},
        {"CB_IMPRIMIR_TARJA_NFE_CANCELADA", "", false, "NFE_TARJA_CANCELADA", "1"},
        {"CB_IMPRIMIR_DODUMENTO_PDF", "", false, "IMPRIME_DOCUMENTO_PDF", "1"},
        {"DBCheckBox12", "", false, "NAO_ENVIAR_TRANSP_OP_INTERMUN", "1"},
        {"DBCheckBox2", "", false, "PERMITE_CONTIGENCIA_FSDA", "1"},
        {"cxDBRadioGroup1", "1 - Produção", true, "IDENTIFICACAO_AMBIENTE_NFE", "1"},
    };
    Folha("TabSheet21");
    for (const Caso& c : casos) {
        // Radio groups are chosen by their item's text; edits and check boxes share one helper,
        // which takes the empty valor as the sign to check the box.
        if (c.escolha)
            user.Choose(c.controle, c.valor);
        else
            test::DigitaOuMarca(user, c.controle, c.valor, "DBCheckBox54");
    }
    GravaEConfere(casos);

    // Opens the editor again on the row just saved, without changing it, so the locks seen next
    // come from the stored values.
    Prepara({});
    user.Do("sees production locked and the paper service invoice available", [](ui::Form& f) {
        // Production is now stored and can no longer be changed, while the issuer group stays open
        // because TIPO_EMISSOR is still the seeded 2.
        EXPECT_FALSE(f.Find<ui::Control>("cxDBRadioGroup1").Enabled());
        EXPECT_TRUE(f.Find<ui::Control>("cxDBRadioGroup4").Enabled());
        EXPECT_TRUE(f.Find<ui::Control>("CB_Imprime_NSServicoFormulario").Enabled());
        // Item positions count from 0, so the stored value 2 is item 1.
        EXPECT_EQ(f.Find<ui::DBRadioGroup>("cxDBRadioGroup2").ItemIndex(), 1);
    });
    Folha("TabSheet21");
    // The paper box is checked first so that there is something to clear when electronic invoicing
    // is switched off right after it.
    user.Check("CB_Imprime_NSServicoFormulario").Check("DBCheckBox47", false);
    user.Do("sees the settings closed and the paper box cleared", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::Control>("GroupBox17").Enabled());
        EXPECT_FALSE(f.Find<ui::DBCheckBox>("CB_Imprime_NSServicoFormulario").Checked());
        EXPECT_FALSE(f.Find<ui::Control>("CB_Imprime_NSServicoFormulario").Enabled());
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    // Both columns must be saved as 0: the paper box was cleared by the other switch, not by the
    // user, and that change has to reach the row too.
    EXPECT_EQ(Coluna("UTILIZA_NFE || '/' || IMPRIME_NOTA_AVULSA_PAPEL"), "0/0");
}

TEST_F(NotaEletronica, TheVordaIssuerAsksOnceAndThenCannotBeGivenUp)
{
    Folha("TabSheet21");
    // The expected answer precedes the choice that raises the question. Answering No has to undo
    // the choice, so the group goes back to item 1, the seeded issuer 2, and stays enabled.
    user.ExpectBox("Uma vez escolhido Emissor Vorda, não será possível voltar para Emissor Sefaz.\rDeseja Continuar?",
                   ui::mrNo);
    user.Choose("cxDBRadioGroup4", "1 - Vorda");
    user.Do("sees Sefaz kept", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBRadioGroup>("cxDBRadioGroup4").ItemIndex(), 1);
        EXPECT_TRUE(f.Find<ui::Control>("cxDBRadioGroup4").Enabled());
    });
    // The question comes again after a No, and only the Yes locks the group, even before the row
    // is saved.
    user.ExpectBox("Uma vez escolhido Emissor Vorda, não será possível voltar para Emissor Sefaz.\rDeseja Continuar?",
                   ui::mrYes);
    user.Choose("cxDBRadioGroup4", "1 - Vorda");
    user.Do("sees the issuer locked",
            [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::Control>("cxDBRadioGroup4").Enabled()); });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("TIPO_EMISSOR"), "1");
    // Once saved, the lock must follow from TIPO_EMISSOR alone, with no question asked on opening.
    Prepara({});
    user.Do("sees it locked on the next opening",
            [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::Control>("cxDBRadioGroup4").Enabled()); });
    user.CloseForm();
    Altera();
    user.Verify();
}

// The destination folder button fills the destination folder, not the integration's export path.
TEST_F(NotaEletronica, TheDestinationButtonFillsTheDestinationFolder)
{
    const std::filesystem::path pasta = std::filesystem::temp_directory_path() / "vorda_nfe_destino_teste";
    // Removing the folder first makes the later is_directory check meaningful: if it exists then,
    // it was created during this test.
    std::filesystem::remove_all(pasta);
    Folha("TabSheet21");
    user.ExpectFileDialog(pasta.string());
    user.Click("SpeedButton35").Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("PASTA_DESTINO_NFE"), pasta.string());
    // The other export path was never seeded, so it reads as nulo unless the button wrote to the
    // wrong column.
    EXPECT_EQ(Coluna("COALESCE(CAMINHO_EXPORTACAO_XML, 'nulo')"), "nulo");
    EXPECT_TRUE(std::filesystem::is_directory(pasta)) << "the chooser may create the folder";
    std::filesystem::remove_all(pasta);
}

TEST_F(NotaEletronica, ContingencyAuthorisationsAreCheckedAndWrittenAtOnce)
{
    struct Caso {
        const char* autorizacao;
        const char* data;
        const char* inicial;
        const char* final;
        const char* mensagem;  // nullptr: posted
    };
    // Each of the first five rows breaks one rule and must be refused with its own message. The
    // fifth has 100 for both numbers, so the comparison is strict; the last row is valid and is
    // posted.
    const Caso casos[] = {
        {"", "01/02/2026", "100", "199", "É necessário informar o Número de Autorização"},
        {"A-1", "", "100", "199", "É necessário informar a Data Início"},
        {"A-1", "01/02/2026", "", "199", "É necessário informar o Número Inicial"},
        {"A-1", "01/02/2026", "100", "", "É necessário informar o Número Final"},
        {"A-1", "01/02/2026", "100", "100", "O Número Inicial deve ser menor que o Número Final"},
        {"A-1", "01/02/2026", "100", "199", nullptr},
    };
    Folha("TabSheet22");
    user.Do("cannot type into the list", [](ui::Form& f) { EXPECT_TRUE(f.Find<ui::DBGrid>("DBGrid4").ReadOnly()); });
    // The first click opens a new line for typing; each later click on the same button tries to
    // post it.
    user.Click("SpeedButton41");
    for (const Caso& c : casos) {
        const std::pair<const char*, const char*> celulas[] = {{"Número Autorização", c.autorizacao},
                                                               {"Data Início", c.data},
                                                               {"Número Inicial", c.inicial},
                                                               {"Número Final", c.final}};
        // A refused line stays open as row 0, so the next case writes over all four cells,
        // including with empty text, and carries nothing over from the case before.
        for (const auto& [coluna, valor] : celulas) user.EditCell("DBGrid4", 0, coluna, valor);
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        user.Click("SpeedButton41");
    }
    user.Do("sees the list read-only again with the quantity", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::DBGrid>("DBGrid4").ReadOnly());
        db::DataSet& lista = f.Find<ui::QueryComponent>("Q_NFE_Contingencia");
        // One record after six attempts shows that the refused ones left nothing behind.
        EXPECT_EQ(lista.RecordCount(), 1);
        EXPECT_EQ(lista.FieldByName("DESCRICAO_VENCIDO").AsString(), "Não");
    });
    user.CloseForm();
    Altera();
    user.Verify();
    // The quantity counts both ends: 199 - 100 + 1 = 100. The key is the 600 set in the sequence.
    EXPECT_EQ(NaBase("SELECT ID_PARAM_NFE_CONTINGENCIA || '/' || NUMERO_AUTORIZACAO || '/' || QUANTIDADE || '/' || "
                     "VENCIDO FROM \"VORDA_VEN.PARAMETROS_NFE_CONTINGENCIA\""),
              "600/A-1/100/0")
        << "written at once, kept though the row was not saved";

    // The editor is opened again on the authorisation left by the first half, and its removal must
    // also take effect without saving the row.
    Prepara({});
    Folha("TabSheet22");
    user.ExpectBox("Deseja excluir o registro?", ui::mrYes).Click("SpeedButton39");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_NFE_CONTINGENCIA\""), "0");
}

TEST_F(NotaEletronica, AnEntityIsAuthorisedOnceWithItsFormattedDocument)
{
    Folha("TabSheet3");
    user.Click("btnAdicionaAutorizacaoDownloadXML");
    // Row 0 is the first entity offered. Its 14 digits are stored bare and shown with the company
    // mask.
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the entity with its document", [](ui::Form& f) {
        db::DataSet& lista = f.Find<ui::QueryComponent>("Q_Autorizacao_Download_XML");
        EXPECT_EQ(lista.FieldByName("NOME").AsString(), "Contabilidade Exata");
        EXPECT_EQ(lista.FieldByName("CPF_CNPJ").AsString(), "12.345.678/0001-95");
    });
    user.Click("btnAdicionaAutorizacaoDownloadXML");
    // The entity added a moment ago must already be left out of the search, although the form is
    // still open and nothing was saved with Grava.
    user.Do(
        "is offered only the entity not yet authorised",
        [this](ui::Form&) { EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"5201"})); }, "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the person's document", [](ui::Form& f) {
        db::DataSet& lista = f.Find<ui::QueryComponent>("Q_Autorizacao_Download_XML");
        // Moves to the second entity before reading it, since the list now holds two. Its 11
        // digits take the personal mask instead.
        ASSERT_TRUE(lista.Locate("ID_ENTIDADE", db::Variant::Integer(52)));
        EXPECT_EQ(lista.FieldByName("CPF_CNPJ").AsString(), "123.456.789-09");
    });
    // The entity just located, 52, is the one removed, which leaves 51 under the first key, 600.
    // Here too the list is right in the database though the form is closed without saving.
    user.ExpectBox("Deseja excluir o registro?", ui::mrYes).Click("btnExcluiAutorizacaoDownloadXML");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT GROUP_CONCAT(ID_PARAMETROS_AUTORIZA_XML || ':' || ID_ENTIDADE) FROM "
                     "\"VORDA_VEN.PARAMETROS_AUTORIZA_XML\""),
              "600:51");
}

}  // namespace
