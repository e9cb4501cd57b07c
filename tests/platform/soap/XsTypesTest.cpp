/*
 * Checks the conversions between XML Schema text and C++ values: decimals, date-times, Base64,
 * integers, doubles and booleans. The tests mostly pair accepted texts with the expected value or
 * rewritten form, then run through malformed or out-of-range texts that must throw SoapError. They
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/soap/SoapError.h"
#include "platform/soap/XsTypes.h"
#include "platform/text/DateTime.h"

namespace vorda::soap {
namespace {

TEST(XsDecimal, ReadsEveryLexicalFormExactlyAndWritesItsShortestForm)
{
    // The last case has 39 digits, far more than a double holds, so the value cannot pass through
    // floating point on its way.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-0.00", "0"},
        {"+.5", "0.5"},
        {"007.250", "7.25"},
        {" 12 ", "12"},
        {"-1.", "-1"},
        {"123456789012345678901234567890.000000001", "123456789012345678901234567890.000000001"},
    };
    for (const auto& [text, canonical] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TXSDecimal::FromXS(text).ToXS(), canonical);
    }
    // Equality goes by value; a trailing zero makes no difference.
    EXPECT_EQ(TXSDecimal::FromXS("1.50"), TXSDecimal::FromXS("1.5"));
    for (const char* bad : {"", ".", "1e5", "1,5", "--1", "1.2.3", "NaN", "+"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TXSDecimal::FromXS(bad), SoapError);
    }
    // The double nearest to 0.1 is not exactly 0.1, yet the text must be the short form and not
    // its long binary expansion.
    EXPECT_EQ(TXSDecimal::FromDouble(0.1).ToXS(), "0.1");
    EXPECT_EQ(TXSDecimal::FromDouble(-1234.5).ToXS(), "-1234.5");
    EXPECT_DOUBLE_EQ(TXSDecimal::FromXS("-2.25").AsDouble(), -2.25);
    EXPECT_THROW(TXSDecimal::FromDouble(INFINITY), SoapError);
}

TEST(XsDateTime, ReadsAndWritesTheXmlSchemaForms)
{
    // The zone is written back as it was read, and its absence is kept too. Fractions are cut to
    // milliseconds, so .1234567 becomes .123, and lose trailing zeros. Hour 24 is midnight of the
    // next day: 29 February 2024 turns into 1 March.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05T14:07:09", "2024-03-05T14:07:09"},
        {"2024-03-05T14:07:09Z", "2024-03-05T14:07:09Z"},
        {"2024-03-05T14:07:09.120-03:00", "2024-03-05T14:07:09.12-03:00"},
        {"2024-03-05T14:07:09.1234567+05:30", "2024-03-05T14:07:09.123+05:30"},
        {"2024-02-29T24:00:00", "2024-03-01T00:00:00"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
    };
    for (const auto& [text, written] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TXSDateTime::FromXS(text).ToXS(), written);
    }
    // Among these, 2023 has no 29 February, an offset may not go past 14 hours, and a blank before
    // Z is refused.
    for (const char* bad :
         {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01", "2024-01-01T25:00:00", "2024-01-01T10:60:00",
          "2024-01-01T10:00:00+15:00", "2024-01-01T10:00:00.", "24-01-01T10:00:00", "2024-01-01T10:00:00 Z",
          "2024-01-01T10:00:00Zx", "0000-01-01T00:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TXSDateTime::FromXS(bad), SoapError);
    }
    const auto dt = TXSDateTime::FromXS("2024-03-05T12:00:00-03:00");
    // AsDateTime gives the clock time as written and ignores the offset; AsUTCDateTime removes it,
    // so 12:00 at -03:00 becomes 15:00.
    EXPECT_DOUBLE_EQ(dt.AsDateTime(), text::EncodeDateTime({2024, 3, 5, 12, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(dt.AsUTCDateTime(), text::EncodeDateTime({2024, 3, 5, 15, 0, 0, 0}));
    EXPECT_EQ(TXSDateTime::FromDateTime(text::EncodeDateTime({1999, 12, 31, 23, 59, 59, 500})).ToXS(),
              "1999-12-31T23:59:59.5");
}

TEST(XsBase64, EncodesEveryLengthAndRefusesForeignText)
{
    // The lengths 0 to 5 go through each remainder of a division by three twice: one byte over
    // gives "==", two give "=", none gives no padding.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{}, ""},
        {{0}, "AA=="},
        {{0, 1}, "AAE="},
        {{0, 1, 2}, "AAEC"},
        {{0, 1, 2, 3}, "AAECAw=="},
        {{0, 1, 2, 3, 255}, "AAECA/8="},
    };
    for (const auto& [values, text] : cases) {
        SCOPED_TRACE(text);
        std::vector<std::byte> bytes;
        for (const int v : values) bytes.push_back(static_cast<std::byte>(v));
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // Line breaks inside the text are skipped, as long encoded values often come wrapped.
    EXPECT_EQ(DecodeBase64("AA\r\nEC"), (std::vector<std::byte>{std::byte{0}, std::byte{1}, std::byte{2}}));
    for (const char* bad : {"A", "AA=A", "A===", "AA*=", "=AAA", "AA==AAAA"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DecodeBase64(bad), SoapError);
    }
}

TEST(XsSimpleTypes, NumbersAndBooleansInTheirRanges)
{
    EXPECT_EQ(IntegerFromXS<std::int32_t>(" +42 "), 42);
    // The lowest value has no positive counterpart in 64 bits, so reading the digits first and
    // negating afterwards would overflow.
    EXPECT_EQ(IntegerFromXS<std::int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(IntegerFromXS<std::uint8_t>("255"), 255);
    for (const char* bad : {"", "2147483648", "1.0", "0x10", "++1", "1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(IntegerFromXS<std::int32_t>(bad), SoapError);
    }
    // A negative text must throw for an unsigned type and not wrap round to 255.
    EXPECT_THROW(IntegerFromXS<std::uint8_t>("-1"), SoapError);
    EXPECT_THROW(IntegerFromXS<std::int16_t>("32768"), SoapError);

    EXPECT_EQ(DoubleToXS(-0.1), "-0.1");
    EXPECT_EQ(DoubleToXS(INFINITY), "INF");
    EXPECT_EQ(DoubleFromXS("-INF"), -INFINITY);
    EXPECT_TRUE(std::isnan(DoubleFromXS("NaN")));
    // A number too large reads as infinity and one too small as zero; neither is an error here.
    EXPECT_EQ(DoubleFromXS("1e999"), INFINITY);
    EXPECT_EQ(DoubleFromXS("-1e-999"), 0.0);
    EXPECT_DOUBLE_EQ(DoubleFromXS(" 1.5E3 "), 1500.0);
    // Special values are case-sensitive: "INF" is accepted above, while "inf" is refused.
    for (const char* bad : {"", "abc", "1,5", "inf", "1e"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DoubleFromXS(bad), SoapError);
    }
    EXPECT_TRUE(BooleanFromXS("1"));
    EXPECT_FALSE(BooleanFromXS(" false "));
    EXPECT_THROW(BooleanFromXS("True"), SoapError);
}

}  // namespace
}  // namespace vorda::soap
