/*
 * Checks the writing of text records, from a single field to a whole file. FitField brings one
 * value to its column, RecordLayout joins such fields into fixed-width or delimited lines, and
 * RecordFile stores lines under a name not yet taken, keeping the file only after Commit.
 */
#include "platform/text/RecordLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/text/Utf8.h"
#include "support/TestHost.h"

namespace vorda::text {
namespace {

std::string Upper(std::string_view v)
{
    return AsciiUpper(v);
}

TEST(FitField, PadsOnItsSideCutsAndNeverLetsALineBreakThrough)
{
    struct Caso {
        const char* valor;
        Field campo;
        const char* esperado;
    };
    // Each control character becomes one blank, so "a\r\nb" fills four columns and one blank pads
    // it to five.
    for (const Caso& caso : {
             Caso{"abc", {"F", 5, U' ', Align::Left, {}, {}, false}, "abc  "},
             Caso{"abc", {"F", 5, U'0', Align::Right, {}, {}, false}, "00abc"},
             Caso{"abcdef", {"F", 4, U'0', Align::Right, {}, {}, false}, "abcd"},  // the first characters stay
             Caso{"ação", {"F", 5, U'.', Align::Left, {}, {}, false}, "ação."},    // characters, not bytes
             Caso{"a\r\nb", {"F", 5, U' ', Align::Left, {}, {}, false}, "a  b "},
             Caso{"a\tb", {"F", 0, U' ', Align::Left, {}, {}, false}, "a b"},  // width 0: as it stands
             Caso{"abc", {"F", 4, U' ', Align::Left, Upper, {}, false}, "ABC "},
         }) {
        EXPECT_EQ(FitField(caso.valor, caso.campo), caso.esperado) << caso.valor;
    }
}

// The nameless field writes its constant "X" whatever value is supplied. The widths add up to 4 +
// 2 + 6 = 12.
const RecordLayout kLayout{
    {"CODIGO", 4, U'0', Align::Right, {}, {}, false},
    {{}, 2, U' ', Align::Left, {}, "X", false},
    {"NOME", 6, U' ', Align::Left, {}, {}, false},
};

TEST(RecordLayout, FixedAndDelimitedRecordsFromTheSameTable)
{
    EXPECT_EQ(kLayout.Width(), 12u);
    const std::vector<std::string> valores = {"12", "ignored", "a;b\nc"};
    const auto de = [&](std::size_t i) -> std::string_view { return valores[i]; };
    std::string fixa, delimitada;
    kLayout.AppendFixed(fixa, de);
    // The ',' replaces each ';' found inside a value. Fields keep their padding here too, hence "X
    // ".
    kLayout.AppendDelimited(delimitada, ';', ',', de);
    EXPECT_EQ(fixa, "0012X a;b c ");
    EXPECT_EQ(delimitada, "0012;X ;a,b c ");  // a separator inside a value cannot add a field
}

TEST(RecordFile, TakesTheFirstFreeNameWhenWholeAndLeavesNothingAfterAFailure)
{
    test::TempDir pasta;
    // The temporary stream closes at the end of the statement, so R-1.txt exists before the next
    // name is chosen.
    std::ofstream(pasta / "R-1.txt") << "old";
    {
        RecordFile arquivo(pasta.path(), "R-1", ".txt");
        EXPECT_EQ(arquivo.Path(), pasta / "R-1_1.txt");
        arquivo.Append("Olá");
        arquivo.EndLine();
        arquivo.Append("fim");
        arquivo.EndLine();
        arquivo.Commit();
    }
    std::ifstream entrada(pasta / "R-1_1.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(entrada), {}), "Ol\xE1\r\nfim\r\n");
    {
        // Goes out of scope without Commit, which stands for a failure halfway.
        RecordFile abandonado(pasta.path(), "R-1", ".txt");
        abandonado.Append("meio");
        abandonado.EndLine();
    }
    std::size_t arquivos = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(pasta.path())) ++arquivos;
    // Counting the entries also catches a leftover under some other name; only R-1.txt and
    // R-1_1.txt may remain.
    EXPECT_EQ(arquivos, 2u);
    EXPECT_FALSE(std::filesystem::exists(pasta / "R-1_2.txt"));
}

}  // namespace
}  // namespace vorda::text
