#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorda::text {
namespace {

TEST(Utf8, CountsCharactersNotBytes)
{
    EXPECT_EQ(Length(""), 0u);
    EXPECT_EQ(Length("Ação"), 4u);          // 6 bytes
    EXPECT_EQ(Length("\xE2\x82\xAC"), 1u);  // euro sign, 3 bytes
    EXPECT_EQ(Length("a\xF0\x9F\x98\x80"), 2u);
    EXPECT_EQ(Length("a\xFF\xC3"), 3u);  // damaged bytes count one each
}

TEST(Utf8, IteratesByCodePoint)
{
    std::vector<char32_t> seen;
    for (char32_t c : CodePoints("aç\xE2\x82\xAC\xF0\x9F\x98\x80\xFF")) seen.push_back(c);
    EXPECT_EQ(seen, (std::vector<char32_t>{U'a', U'ç', U'€', U'\U0001F600', 0xFF}));
}

TEST(Utf8, EncodesEveryLength)
{
    for (char32_t c : {U'a', U'ç', U'€', U'\U0001F600'}) {
        const std::string bytes = FromCodePoint(c);
        std::size_t pos = 0;
        EXPECT_EQ(NextCodePoint(bytes, pos), c);
        EXPECT_EQ(pos, bytes.size());
    }
}

struct Cut {
    const char* text;
    std::size_t first, count;
    const char* expected;
};

class Substring : public ::testing::TestWithParam<Cut> {};

TEST_P(Substring, CutsAtCharacterBoundaries)
{
    const Cut& c = GetParam();
    EXPECT_EQ(Substr(c.text, c.first, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Text, Substring,
                         ::testing::Values(Cut{"Ação", 0, 2, "Aç"}, Cut{"Ação", 1, 2, "çã"}, Cut{"Ação", 3, 5, "o"},
                                           Cut{"Ação", 4, 1, ""}, Cut{"Ação", 9, 1, ""}, Cut{"€€€", 1, 1, "€"},
                                           Cut{"abc", 0, 0, ""}));

TEST(Utf8, PadsToAWidthInCharacters)
{
    const std::string padded = PadRight("Ação", 6);
    EXPECT_EQ(padded, "Ação  ");
    EXPECT_EQ(Length(padded), 6u);
    EXPECT_EQ(padded.size(), 8u);
    EXPECT_EQ(PadLeft("-5,00", 7, U'0'), "00-5,00");
    EXPECT_EQ(PadLeft("É", 3, U'ç'), "ççÉ");
    EXPECT_EQ(PadRight("longer", 3), "longer");  // padding never cuts
    EXPECT_EQ(Left("Conceição", 7), "Concei\xC3\xA7");
    EXPECT_EQ(Left("ab", 7), "ab");
}

TEST(Utf8, TrimsBlanksAndControlCharactersOnly)
{
    EXPECT_EQ(Trim(" \t\r\n Ação \x01\x1F "), "Ação");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // a no-break space is not a blank
    EXPECT_EQ(TrimLeft("  a  "), "a  ");
    EXPECT_EQ(TrimRight("  a  "), "  a");
}

TEST(Utf8, ReplacesEveryOccurrenceWithoutRescanning)
{
    EXPECT_EQ(ReplaceAll("a,b,,c", ",", "."), "a.b..c");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("'x'", "'", "''"), "''x''");
}

// Names compare without regard to the case of ASCII letters only: an accented letter is another
// letter in another case.
TEST(Utf8, ComparesNamesIgnoringTheCaseOfAsciiLettersOnly)
{
    EXPECT_TRUE(EqualsIgnoringAsciiCase("Cod_Cliente", "COD_CLIENTE"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("ação", "AÇÃO"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("ID", "ID_"));
    EXPECT_TRUE(StartsWithIgnoringAsciiCase("old_ID", "OLD_"));
    EXPECT_TRUE(StartsWithIgnoringAsciiCase("p.m.", "P.M."));
    EXPECT_TRUE(StartsWithIgnoringAsciiCase("x", ""));
    EXPECT_FALSE(StartsWithIgnoringAsciiCase("OL", "OLD_"));
    EXPECT_FALSE(StartsWithIgnoringAsciiCase("ção", "ÇÃ"));
    EXPECT_FALSE(StartsWithIgnoringAsciiCase("NEW", "OLD"));
    EXPECT_TRUE(EndsWithIgnoringAsciiCase("pedido#sessoes", "#SESSOES"));
    EXPECT_FALSE(EndsWithIgnoringAsciiCase("SESSOES", "#SESSOES"));
    EXPECT_FALSE(EndsWithIgnoringAsciiCase("PEDIDO#SESSÕES", "#SESSOES"));
}

// The order without regard to case: the letters lowered, then byte by byte, a prefix first.
TEST(Utf8, OrdersTextIgnoringTheCaseOfAsciiLetters)
{
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"Padaria", "PADARIA", 0},
        {"abc", "ABD", -1},
        {"ab", "AB_", -1},
        {"_", "A", -1},  // '_' > 'A' but < 'a'
        {"é", "z", 1},
        {"", "", 0},
        {"b", "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareIgnoringAsciiCase(c.a, c.b), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(CompareIgnoringAsciiCase(c.b, c.a), -c.order) << c.b << " / " << c.a;
    }
}

}  // namespace
}  // namespace vorda::text
