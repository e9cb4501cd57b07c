/*
 * Checks the text helpers and the Null default, mostly through tables of input and expected
 * output. The functions are called directly, with no form or database. Texts are UTF-8, so many
 * cases probe the difference between a character and its bytes: accented letters take two bytes,
 * and damaged bytes must pass through unchanged. One case structure serves three suites, which
 * differ in the function or flag they apply to it.
 */
#include "frame_roteirizacao/Rotinas.h"

#include <gtest/gtest.h>

namespace vorda::frame_roteirizacao {
namespace {

struct Caso {
    const char* entrada;
    const char* esperado;
};

class ApenasDigitosCaso : public ::testing::TestWithParam<Caso> {};

TEST_P(ApenasDigitosCaso, KeepsTheDigitsInOrder)
{
    EXPECT_EQ(ApenasDigitos(GetParam().entrada), GetParam().esperado);
}

// Punctuation, blanks and letters all disappear, and the remaining digits keep their order.
// Superscripts and fractions are not digits here: in the last case the 1 and the 3 stay while ²
// and ½ go.
INSTANTIATE_TEST_SUITE_P(Rotinas, ApenasDigitosCaso,
                         ::testing::Values(Caso{"12.345-6", "123456"}, Caso{"", ""}, Caso{"abc", ""},
                                           Caso{"12.345.678/0001-90", "12345678000190"},
                                           Caso{"(62) 9 8765-4321", "62987654321"},
                                           Caso{"nº 1²3½", "13"}));  // only the digits 0 to 9

class SemSimbolos : public ::testing::TestWithParam<Caso> {};

// With true, the symbols are removed after or along with the accent replacement, and nothing is
// put in their place.
TEST_P(SemSimbolos, ReplacesAccentsAndDropsSymbols)
{
    EXPECT_EQ(RemoverAcentos(GetParam().entrada, true), GetParam().esperado);
}

// Point, hyphen and slash survive while the comma goes, as the address case shows. Capital U with
// an accent turns into a small u, so "ÑANDÚ" gives "NANDu" although its other letters stay
// capital. Ê is neither replaced nor dropped, hence "Êxito".
INSTANTIATE_TEST_SUITE_P(
    Rotinas, SemSimbolos,
    ::testing::Values(Caso{"Ação", "Acao"}, Caso{"Única", "unica"},           // the capital U with accent becomes small
                      Caso{"Ù Ü ú ù ü", "u u u u u"}, Caso{"A & B", "A  B"},  // both blanks stay
                      Caso{"Av. Brasil, 1.200 - Sala 3/4", "Av. Brasil 1.200 - Sala 3/4"},
                      Caso{"D'Ávila \\ Goiás", "D'Avila \\ Goias"},  // apostrophe and backslash stay
                      Caso{"<>!@#$%¨&*()_+={}[]?;:,|\"~^´`æÆø£Øƒªº¿®½¼ßµþýÝ", ""}, Caso{"São João", "Sao Joao"},
                      Caso{"Êxito, índio, açúcar", "Êxito indio acucar"}, Caso{"ÑANDÚ", "NANDu"}, Caso{"", ""}));

class ComSimbolos : public ::testing::TestWithParam<Caso> {};

// With false, symbols such as & and ! stay, and the accent rules, including the small u, are the
// same as above.
TEST_P(ComSimbolos, ReplacesAccentsOnly)
{
    EXPECT_EQ(RemoverAcentos(GetParam().entrada, false), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Rotinas, ComSimbolos,
                         ::testing::Values(Caso{"Ação & Única!", "Acao & unica!"},
                                           Caso{"ÀÁÂÃÄ àáâãä ÈÉ èé ÌÍ ìí ÒÓÔÕÖ òóôõö Çç Ññ",
                                                "AAAAA aaaaa EE ee II ii OOOOO ooooo Cc Nn"},
                                           Caso{"êÊîûÿ", "êÊîûÿ"},  // letters outside the list stay
                                           Caso{"ßæ", "ßæ"}, Caso{"50% (à vista)", "50% (a vista)"}));

// The literals are split after \xE1 because b is a hex digit and would otherwise be read as part
// of the escape.
TEST(Rotinas, RemoverAcentosKeepsDamagedBytesAndDecomposedAccents)
{
    // A lone Latin-1 byte is no letter of the list; an e followed by a combining acute is two
    // characters and neither is on the list.
    EXPECT_EQ(RemoverAcentos("a\xE1"
                             "b",
                             true),
              "a\xE1"
              "b");
    EXPECT_EQ(RemoverAcentos("e\xCC\x81", true), "e\xCC\x81");
}

// A negative count is treated like zero and gives an empty text instead of failing.
TEST(Rotinas, EspacosGivesThatManyBlanks)
{
    EXPECT_EQ(Espacos(3), "   ");
    EXPECT_EQ(Espacos(0), "");
    EXPECT_EQ(Espacos(-2), "");
}

struct Troca {
    const char* texto;
    // Whole code points, since the character to find or to put in may need several bytes in UTF-8.
    char32_t de, para;
    const char* esperado;
};

class TrocarCaractereCaso : public ::testing::TestWithParam<Troca> {};

// The length kept is the number of characters. "pé pé" has five before and after, yet shrinks from
// seven bytes to five.
TEST_P(TrocarCaractereCaso, ReplacesEveryOccurrenceKeepingTheLength)
{
    EXPECT_EQ(TrocarCaractere(GetParam().texto, GetParam().de, GetParam().para), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Rotinas, TrocarCaractereCaso,
                         ::testing::Values(Troca{"14/12/2026", U'/', U'-', "14-12-2026"},
                                           Troca{"1234,56", U',', U'.', "1234.56"}, Troca{"", U'/', U'-', ""},
                                           Troca{"abc", U'x', U'y', "abc"},
                                           Troca{"pé pé", U'é', U'e', "pe pe"},  // a character, not a byte
                                           Troca{"a-b", U'-', U'ç', "açb"},      // and into one
                                           Troca{"\xE9"
                                                 "é",
                                                 U'é', U'e',
                                                 "\xE9"
                                                 "e"}));  // a damaged byte is no é

// Types are checked as well as values: a default comes back in its own type, and a value that is
// not Null is not converted to the type of the default.
TEST(Rotinas, NvlGivesTheDefaultOnlyForNull)
{
    const db::Variant zero = Nvl(db::Variant::Null(), db::Variant::Integer(0));
    EXPECT_EQ(zero.Type(), db::VarType::Integer);
    EXPECT_EQ(zero.AsInteger(), 0);

    const db::Variant texto = Nvl(db::Variant::String("x"), db::Variant::Integer(0));
    EXPECT_EQ(texto.Type(), db::VarType::UnicodeString);
    EXPECT_EQ(texto.AsString(), "x");

    // An empty text and a zero are values, not Null.
    EXPECT_EQ(Nvl(db::Variant::String(""), db::Variant::String("d")).AsString(), "");
    EXPECT_EQ(Nvl(db::Variant::Double(0), db::Variant::Double(7)).AsFloat(), 0.0);
    // A Null default is handed back as it is, so the result can still be Null.
    EXPECT_TRUE(Nvl(db::Variant::Null(), db::Variant::Null()).IsNull());
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
