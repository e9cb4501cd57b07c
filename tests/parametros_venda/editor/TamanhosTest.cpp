// The editor keeps to the sizes the database declares: an edit over a text column takes no more
// characters than the column holds, a pasted text included; a number past its column's precision
// is refused by the database at "Grava", its message in the box, and nothing of the save stays.
#include <gtest/gtest.h>

#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DBControls.h"

using namespace vorda;

namespace {

constexpr const char* kDadosTamanhos = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, DIAS_DATA_ROMANEIO) VALUES (1, 1, 1, 4);
)";

constexpr ui::ShiftState kCtrl{false, true, false};

class Tamanhos : public test::EditorTeste {
protected:
    Tamanhos() : EditorTeste(kDadosTamanhos) { Prepara({}); }
};

TEST_F(Tamanhos, APasteStopsAtTheColumnsSizeAndTheRestIsSaved)
{
    user.SelectTab("PageControl1", "TabSheet5").SelectTab("PageControl4", "tbsFundeinfra");
    user.Do("copies 10,000 characters", [](ui::Form&) { ui::Clipboard().SetAsText(std::string(10000, 'x')); });
    user.Key("dbePrefixoDocumento", 'V', kCtrl);
    user.Do("sees the paste stop at the column's 60 characters", [](ui::Form& f) {
        auto& prefixo = f.Find<ui::DBEdit>("dbePrefixoDocumento");
        EXPECT_EQ(prefixo.MaxLength(), 60);
        EXPECT_EQ(prefixo.Text(), std::string(60, 'x'));
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("PREFIXO_DOCUMENTO_FUNDEINFRA"), std::string(60, 'x'));
}

// The DANFE text is saved as the user typed it: a text of the column's whole size, lines and
// accents included, is saved whole, with no line end added after its last line.
TEST_F(Tamanhos, AMemoTakesItsColumnsSizeAndATextOfThatSizeIsSavedAsTyped)
{
    std::string texto;
    for (int linha = 1; linha < 40; ++linha) texto += std::string(97, 'y') + "ç\r\n";
    texto += std::string(99, 'z') + "ã";
    user.SelectTab("PageControl1", "TabSheet5").SelectTab("PageControl4", "tsDadosAdicionaisDanfe");
    user.Do("copies 10,100 characters", [](ui::Form&) { ui::Clipboard().SetAsText(std::string(10100, 'y')); });
    user.Key("mmDados", 'V', kCtrl);
    user.Do("sees the memo stop at the column's 4000",
            [](ui::Form& f) { EXPECT_EQ(f.Find<ui::DBMemo>("mmDados").Text(), std::string(4000, 'y')); });
    user.Do("copies 40 lines of 4000 characters in all", [&texto](ui::Form&) { ui::Clipboard().SetAsText(texto); });
    user.Key("mmDados", 'A', kCtrl).Key("mmDados", 'V', kCtrl);
    user.Do("sees them all", [&texto](ui::Form& f) { EXPECT_EQ(f.Find<ui::DBMemo>("mmDados").Text(), texto); });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("DADOS_ADICIONAIS_DANFE"), texto);
    EXPECT_EQ(Coluna("LENGTH(DADOS_ADICIONAIS_DANFE)"), "4000");
}

// A text that an earlier save left with a line end after its last line is not changed by a save
// of another column.
TEST_F(Tamanhos, AStoredTextEndingInALineEndIsKeptAsItIs)
{
    Prepara("DADOS_ADICIONAIS_DANFE = 'linha 1' || char(13, 10) || 'linha 2' || char(13, 10)");
    user.Type("DBEdit4", "5").Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA"), "5");
    EXPECT_EQ(Coluna("DADOS_ADICIONAIS_DANFE"), "linha 1\r\nlinha 2\r\n");
}

TEST_F(Tamanhos, ANumberPastItsPrecisionIsRefusedWithTheDatabasesMessageAndNothingIsSaved)
{
    user.Check("DBCHK_LimitarDias");
    Seleciona("DBEDT_DiasLimiteRomaneio");
    user.Type("DBEDT_DiasLimiteRomaneio", "12345678901").Focus("DBEdit4");
    user.ExpectBoxContaining(
        "ORA-01438: value 12345678901 greater than specified precision (10, 0) for column "
        "\"VORDA_VEN\".\"PARAMETROS\".\"DIAS_DATA_ROMANEIO\"",
        ui::mrOk);
    user.Click("B_Grava");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Coluna("DIAS_DATA_ROMANEIO || ' ' || IFNULL(LIMITA_DATA_ROMANEIO, 'nulo')"), "4 nulo");
}

}  // namespace
