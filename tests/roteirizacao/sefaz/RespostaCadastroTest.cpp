// The reading of the registry's reply: the first tags of each name, the blocks of several
// registrations, names with or without a namespace prefix, character entities, exception
// reports and text that is not XML.
#include "roteirizacao/sefaz/RespostaCadastro.h"

#include <gtest/gtest.h>

#include "roteirizacao/CadastroSefaz.h"

namespace vorda::test {
namespace {

using roteirizacao::LeRespostaCadastro;
using roteirizacao::LimpaExcecao;

TEST(RespostaCadastro, TheFirstStatusAndReasonAndEachBlockInOrder)
{
    // The second block passes an empty address, while the first relies on the helper's default
    // one, in GOIANIA. The pair shows that a missing address is flagged per block.
    const auto varias =
        LeRespostaCadastro(Resposta("112", "Várias", Bloco("1", "0", "UM") + Bloco("2", "1", "DOIS", "")));
    ASSERT_TRUE(varias.legivel);
    EXPECT_EQ(varias.cStat, "112");
    EXPECT_EQ(varias.xMotivo, "Várias");
    // An assertion that ends the test, because the lines below index both blocks.
    ASSERT_EQ(varias.blocos.size(), 2u);
    EXPECT_EQ(varias.blocos[0].xNome, "UM");
    EXPECT_TRUE(varias.blocos[0].temEndereco);
    EXPECT_EQ(varias.blocos[0].xMun, "GOIANIA");
    EXPECT_EQ(varias.blocos[1].IE, "2");
    EXPECT_EQ(varias.blocos[1].cSit, "1");
    EXPECT_FALSE(varias.blocos[1].temEndereco);
    EXPECT_FALSE(varias.blocos[1].temMunicipio);
}

TEST(RespostaCadastro, PrefixedNamesInsideAnEnvelopeAndEntitiesAreRead)
{
    const auto lida = LeRespostaCadastro(
        "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><n:retConsCad "
        "xmlns:n=\"urn:x\">"
        "<n:infCons><n:cStat>111</n:cStat><n:xMotivo>Uma</n:xMotivo><n:infCad><n:cSit>1</n:cSit>"
        "<n:xNome>PADARIA S&amp;A DO JO&Atilde;O &#193;GUA &ccedil;</n:xNome><n:ender><n:xLgr>RUA&nbsp;7 N&ordm; "
        "1</n:xLgr>"
        "</n:ender></n:infCad></n:infCons></n:retConsCad></soap:Body></soap:Envelope>");
    ASSERT_TRUE(lida.legivel);
    EXPECT_EQ(lida.cStat, "111");
    ASSERT_EQ(lida.blocos.size(), 1u);
    // XML itself predefines &amp; but not &Atilde; or &ccedil;, so the reader must know the HTML
    // names as well as numeric references such as &#193;.
    EXPECT_EQ(lida.blocos[0].xNome, "PADARIA S&A DO JOÃO ÁGUA ç");
    // &nbsp; becomes U+00A0, not an ordinary space, so a comparison with a plain space would fail.
    EXPECT_EQ(lida.blocos[0].xLgr, "RUA\u00a07 Nº 1");
}

TEST(RespostaCadastro, AnExceptionReportIsOnlyItsCleanedText)
{
    const auto lida = LeRespostaCadastro("<x>EspdManNFeException|Certificado vencido;</x>");
    EXPECT_TRUE(lida.excecao);
    EXPECT_FALSE(lida.legivel);
    // The marker word, the bar and the semicolon are removed; the surrounding tags stay.
    EXPECT_EQ(lida.motivoExcecao, "<x>Certificado vencido</x>");
    // Words go whatever their case, leaving the colon, three spaces and "ab". The long word must
    // be removed whole: taking "exception" out of it first would leave "espdmannfe" behind.
    // Detection, unlike this cleaning, depends on case, as the next check shows.
    EXPECT_EQ(LimpaExcecao("exception: Exception EXCEPTION espdmannfeexception|a;b"), ":   ab");
    EXPECT_FALSE(LeRespostaCadastro("uma exception em minúsculas").excecao)
        << "the report is told by its words as written";
}

TEST(RespostaCadastro, TextThatIsNotXmlIsUnreadable)
{
    // The last text holds a complete cStat inside an unclosed root; even so, no status may be
    // handed on from it.
    for (const char* texto : {"", "<html><body>Proxy error", "cStat=111", "<retConsCad><cStat>111</cStat>"}) {
        SCOPED_TRACE(texto);
        const auto lida = LeRespostaCadastro(texto);
        EXPECT_FALSE(lida.legivel);
        EXPECT_TRUE(lida.cStat.empty());
        EXPECT_TRUE(lida.blocos.empty());
    }
}

}  // namespace
}  // namespace vorda::test
