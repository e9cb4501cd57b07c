/*
 * Checks how numbers turn into text and back under given separators. FormatFloat applies a mask
 * and FloatToStr writes the plain form; TryStrToFloat, TryStrToFloatFormatted and TryStrToInt read
 * text and return an empty optional when it is no number. Most tests are tables: a struct holds
 * the inputs and the expected result, an empty fixture names that struct as its parameter, and
 * each row runs as a test of its own. A new case therefore needs only a new row.
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

namespace vorda::text {
namespace {

// The mask is written with '.' and ',' whatever the settings say; only the expected text uses the
// separators of the settings.
struct Masked {
    const char* mask;
    double value;
    const char* expected;
};

class Mask : public ::testing::TestWithParam<Masked> {};

TEST_P(Mask, FormatsWithThePortugueseSettings)
{
    const FormatSettings portuguese;  // ',' for decimals, '.' between thousands
    EXPECT_EQ(FormatFloat(GetParam().mask, GetParam().value, portuguese), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Mask,
    ::testing::Values(Masked{"#,##0.00", 1234567.891, "1.234.567,89"}, Masked{"#,##0.00", 0, "0,00"},
                      Masked{"#,##0.00", 999.999, "1.000,00"}, Masked{"#,##0.00", -1234.5, "-1.234,50"},
                      Masked{"#,##0.00", 123456789012.34, "123.456.789.012,34"}, Masked{"#,##0.00", 12, "12,00"},
                      Masked{"#,##0", 999.5, "1.000"}, Masked{"0.00", 0.125, "0,13"},  // half away from zero
                      Masked{"0.00", 1.005, "1,01"}, Masked{"0.00", 2.675, "2,68"}, Masked{"0.00", -0.125, "-0,13"},
                      Masked{"0.00", -5, "-5,00"}, Masked{"0.00", -0.001, "0,00"},  // no sign on a zero
                      Masked{"0.00", 1e-20, "0,00"}, Masked{"0", 1234567, "1234567"}, Masked{"0", 0.5, "1"},
                      Masked{"000", 7, "007"}, Masked{"0.##", 5, "5"}, Masked{"0.##", 5.1, "5,1"},
                      Masked{"0.0#", 5.126, "5,13"}, Masked{"#.00", 0.5, ",50"}, Masked{"#", 0, ""},
                      Masked{"00-00", 1234, "12-34"}, Masked{"R$ #,##0.00", 1234.5, "R$ 1.234,50"},
                      Masked{"#,##0.00 \"kg\"", 1.5, "1,50 kg"}, Masked{"#,##0.00;(#,##0.00)", -12.3, "(12,30)"},
                      Masked{"#,##0.00;(#,##0.00)", 12.3, "12,30"}, Masked{"0.00;;'zero'", 0, "zero"},
                      Masked{"0.00;;'zero'", 0.004, "zero"}, Masked{"0.00;", -1, "-1,00"}));

// In a mask '.' marks the decimals and ',' the grouping, and each is replaced by the separator set
// here. The same mask thus gives 1,234.50 in place of 1.234,50.
TEST(NumberFormat, MasksFollowTheCurrentSeparators)
{
    FormatSettings english;
    english.DecimalSeparator = '.';
    english.ThousandSeparator = ',';
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, english), "1,234.50");
    EXPECT_EQ(FloatToStr(12.5, english), "12.5");
}

// A value and the text expected for it without a mask, under the default settings.
struct Plain {
    double value;
    const char* expected;
};

class DefaultText : public ::testing::TestWithParam<Plain> {};

TEST_P(DefaultText, ShowsFifteenSignificantDigits)
{
    EXPECT_EQ(FloatToStr(GetParam().value, FormatSettings{}), GetParam().expected);
}

// Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0,3. A whole number of 15 digits is written
// out, while one of 16 goes to exponent form and is rounded, ...3456 ending in 346E15. On the
// small side 0.0001 stays plain and 0.00001 becomes 1E-5.
INSTANTIATE_TEST_SUITE_P(Text, DefaultText,
                         ::testing::Values(Plain{0, "0"}, Plain{12.5, "12,5"}, Plain{-3, "-3"}, Plain{0.1 + 0.2, "0,3"},
                                           Plain{1234.56, "1234,56"}, Plain{123456789012345, "123456789012345"},
                                           Plain{1234567890123456, "1,23456789012346E15"}, Plain{1e20, "1E20"},
                                           Plain{0.0001, "0,0001"}, Plain{0.00001, "1E-5"}, Plain{1.5e-7, "1,5E-7"}));

// An empty expected value means that the text must be refused.
struct Reading {
    const char* text;
    std::optional<double> expected;
};

class ReadFloat : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadFloat, ReadsTheHostsNotation)
{
    // Compares the optionals exactly, so a refusal and a value of zero are never confused.
    EXPECT_EQ(TryStrToFloat(GetParam().text, FormatSettings{}), GetParam().expected) << GetParam().text;
}

// Blanks around the number are allowed, blanks inside it are not. Thousand separators are refused,
// so "1.234,56" is no number here, and neither is "12.5", whose point is not the decimal
// separator. "1e999" is refused for overflow and does not become infinity.
INSTANTIATE_TEST_SUITE_P(Text, ReadFloat,
                         ::testing::Values(Reading{"12,5", 12.5}, Reading{" 12,5 ", 12.5}, Reading{"-0,25", -0.25},
                                           Reading{"+3", 3.0}, Reading{",5", 0.5}, Reading{"12,", 12.0},
                                           Reading{"-1,5E3", -1500.0}, Reading{"2e-2", 0.02}, Reading{"", std::nullopt},
                                           Reading{"   ", std::nullopt}, Reading{",", std::nullopt},
                                           Reading{"abc", std::nullopt}, Reading{"12,,5", std::nullopt},
                                           Reading{"1,2,3", std::nullopt}, Reading{"1.234,56", std::nullopt},
                                           Reading{"12.5", std::nullopt}, Reading{"1e", std::nullopt},
                                           Reading{"1 2", std::nullopt}, Reading{"1e999", std::nullopt}));

// The mask decides whether grouping and literals are accepted in the text; an empty expected value
// means refusal.
struct FormattedReading {
    const char* mask;
    const char* text;
    std::optional<double> expected;
};

class ReadFormatted : public ::testing::TestWithParam<FormattedReading> {};

// What a mask writes reads back as its value, and so does the plain number; a separator out of
// its place is no number, never a guess.
TEST_P(ReadFormatted, ReadsWhatTheMaskWrites)
{
    const FormattedReading& c = GetParam();
    EXPECT_EQ(TryStrToFloatFormatted(c.mask, c.text, FormatSettings{}), c.expected) << c.mask << " " << c.text;
}

// With a grouping mask "60.000" is sixty thousand, not sixty, and "1.00" is refused because a
// group needs three digits. Grouping may be left out, as in "50000", but may not follow the
// decimals, as in "1,5.000". The literal R$ may be missing or followed by a blank. Text in the
// form of the negative section reads as negative: "(12,30)" gives -12.3. With an empty mask the
// plain notation is read.
INSTANTIATE_TEST_SUITE_P(
    Text, ReadFormatted,
    ::testing::Values(
        FormattedReading{"##,###,##0.00", "50.000,00", 50000.0}, FormattedReading{"##,###,##0.00", "60.000", 60000.0},
        FormattedReading{"##,###,##0.00", "10.000,01", 10000.01}, FormattedReading{"##,###,##0.00", "50000", 50000.0},
        FormattedReading{"##,###,##0.00", "1.234.567,5", 1234567.5},
        FormattedReading{"##,###,##0.00", "-1.000", -1000.0}, FormattedReading{"##,###,##0.00", " 999,99 ", 999.99},
        FormattedReading{"##,###,##0.00", "1.00", std::nullopt},
        FormattedReading{"##,###,##0.00", "12.3456", std::nullopt},
        FormattedReading{"##,###,##0.00", ".100", std::nullopt},
        FormattedReading{"##,###,##0.00", "1.000.00", std::nullopt},
        FormattedReading{"##,###,##0.00", "1,5.000", std::nullopt},
        FormattedReading{"##,###,##0.00", "1e3", std::nullopt}, FormattedReading{"##,###,##0.00", "", std::nullopt},
        FormattedReading{"0.00", "1.000,00", std::nullopt},  // a mask that does not group
        FormattedReading{"R$###,###,##0.00", "R$1.234,50", 1234.5},
        FormattedReading{"R$###,###,##0.00", "R$ 1.234,50", 1234.5},
        FormattedReading{"R$###,###,##0.00", "1.234,50", 1234.5}, FormattedReading{"#,##0.00 \"kg\"", "1,50 kg", 1.5},
        FormattedReading{"#,##0.00;(#,##0.00)", "(12,30)", -12.3},
        FormattedReading{",0.000;-,0.000", "-1.234,500", -1234.5}, FormattedReading{"", "12,5", 12.5}));

// The expected value has 64 bits; an empty one means refusal.
struct IntReading {
    const char* text;
    std::optional<std::int64_t> expected;
};

class ReadInt : public ::testing::TestWithParam<IntReading> {};

TEST_P(ReadInt, ReadsDecimalIntegers)
{
    EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().expected) << GetParam().text;
}

// A leading blank is accepted and a trailing one is not: " 6" reads as 6, "6 " is refused. A
// leading zero does not mean octal, only one sign is allowed, and twenty nines do not fit in 64
// bits.
INSTANTIATE_TEST_SUITE_P(Text, ReadInt,
                         ::testing::Values(IntReading{"06", 6}, IntReading{" 6", 6}, IntReading{"-1", -1},
                                           IntReading{"+5", 5}, IntReading{"6:", std::nullopt},
                                           IntReading{"6 ", std::nullopt}, IntReading{"__", std::nullopt},
                                           IntReading{"  ", std::nullopt}, IntReading{"", std::nullopt},
                                           IntReading{"+-5", std::nullopt}, IntReading{"--5", std::nullopt},
                                           IntReading{"99999999999999999999", std::nullopt}));

}  // namespace
}  // namespace vorda::text
