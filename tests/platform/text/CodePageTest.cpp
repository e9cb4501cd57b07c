#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

namespace vorda::text {
namespace {

TEST(CodePage, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

struct Mapping {
    const char* utf8;
    const char* cp1252;
};

class KnownMapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(KnownMapping, ConvertsBothWays)
{
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
    EXPECT_EQ(Cp1252ToUtf8(GetParam().cp1252), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Text, KnownMapping,
                         ::testing::Values(Mapping{"", ""}, Mapping{"ABC 123", "ABC 123"},
                                           Mapping{"Ação Única", "A\xE7\xE3o \xDAnica"},
                                           Mapping{"\xE2\x82\xAC 5", "\x80 5"},                // the euro sign
                                           Mapping{"\xE2\x80\x9Cx\xE2\x80\x9D", "\x93x\x94"},  // curly quotes
                                           Mapping{"\xC5\x93", "\x9C"},                        // oe ligature
                                           Mapping{"\xC2\x81", "\x81"}));  // an undefined byte, kept

struct Unmappable {
    const char* utf8;
    const char* cp1252;
};

class UnmappableText : public ::testing::TestWithParam<Unmappable> {};

// One default character per character that the code page lacks, never one per byte, and never a
// lost neighbour.
TEST_P(UnmappableText, BecomesOneDefaultCharacterEach)
{
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Text, UnmappableText,
                         ::testing::Values(Unmappable{"\xC4\x80"
                                                      "bc",
                                                      "?bc"},  // A with macron
                                           Unmappable{"a\xE4\xB8\xAD"
                                                      "b",
                                                      "a?b"},                                // a CJK character
                                           Unmappable{"x\xF0\x9F\x98\x80y", "x?y"},          // an emoji (4 bytes)
                                           Unmappable{"\xE2\x82\xAC\xE2\x82\xBD", "\x80?"},  // euro, then rouble
                                           Unmappable{"a\xFF"
                                                      "b",
                                                      "a?b"},                    // a byte that is not UTF-8
                                           Unmappable{"a\xC3", "a?"},            // a sequence cut short
                                           Unmappable{"\xED\xA0\x80", "???"}));  // an encoded surrogate

}  // namespace
}  // namespace vorda::text
