/*
 * Pins down how a Variant converts between its tagged values and text, numbers and dates, and how
 * values of different tags compare. Most expectations rely on the current format settings having a
 * decimal comma and day/month/year dates. The last test changes those shared settings and puts
 * them back.
 */
#include "platform/db/DbError.h"
#include "platform/db/Variant.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

namespace vorda::db {
namespace {

struct TextCase {
    Variant value;
    const char* text;
};

TEST(Variant, TextFormsFollowTheHostsFormat)
{
    // The doubles mark the edges of the format: 0.1 + 0.2 holds 0.30000000000000004 but prints
    // 0,3, a whole number of 15 digits prints in full while 1e15 turns to an exponent, and
    // negative zero loses its sign. A date at midnight prints without a time.
    const TextCase cases[] = {
        {Variant::Null(), ""},
        {Variant::Boolean(true), "True"},
        {Variant::Integer(-42), "-42"},
        {Variant::Int64(9007199254740993LL), "9007199254740993"},
        {Variant::Double(1.5), "1,5"},
        {Variant::Double(0.1 + 0.2), "0,3"},
        {Variant::Double(1e-5), "1E-5"},
        {Variant::Double(1e15), "1E15"},
        {Variant::Double(123456789012345.0), "123456789012345"},
        {Variant::Double(-0.0), "0"},
        {Variant::Double(7), "7"},
        {Variant::Double(-999999999999999.0), "-999999999999999"},
        {Variant::Single(0.1f), "0,1"},
        {Variant::Currency(10.25), "10,25"},
        {Variant::DateTime(text::EncodeDateTime({2024, 3, 5})), "05/03/2024"},
        {Variant::DateTime(text::EncodeDateTime({2024, 3, 5, 14, 7, 9})), "05/03/2024 14:07:09"},
        {Variant::String("Olá"), "Olá"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.value.AsString(), c.text) << VarTypeName(c.value.Type());
    EXPECT_EQ(Variant::Double(2.75).AsString('.'), "2.75");
}

TEST(Variant, TextConvertsToNumbersAndDatesOrFailsClearly)
{
    EXPECT_EQ(Variant::String(" 12 ").AsInteger(), 12);
    EXPECT_EQ(Variant::String("2,5").AsInteger(), 2);  // banker's rounding, as the host rounds
    EXPECT_EQ(Variant::String("3,5").AsInteger(), 4);
    EXPECT_DOUBLE_EQ(Variant::String("1234,56").AsFloat(), 1234.56);
    EXPECT_DOUBLE_EQ(Variant::String("31/12/2023 23:59:59").AsDateTime(),
                     text::EncodeDateTime({2023, 12, 31, 23, 59, 59}));
    EXPECT_TRUE(Variant::String("true").AsBoolean());

    try {
        (void)Variant::String("12a").AsInteger();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
    // Only the settings' decimal separator is a decimal point.
    EXPECT_THROW((void)Variant::String("1.5").AsFloat(), DbError);
    EXPECT_THROW((void)Variant::String("30/02/2024").AsDateTime(), DbError);
    // 2^40 is above 2147483647, the largest 32-bit integer. Keeping only the low 32 bits would
    // silently give 0.
    EXPECT_THROW((void)Variant::Int64(1LL << 40).AsInteger(), DbError);
}

TEST(Variant, NullConvertsToZeroFalseAndEmptyText)
{
    const Variant null;
    EXPECT_EQ(null.AsInteger(), 0);
    EXPECT_EQ(null.AsFloat(), 0);
    EXPECT_FALSE(null.AsBoolean());
    EXPECT_EQ(null.AsString(), "");
}

TEST(Variant, TagsStayDistinct)
{
    EXPECT_EQ(Variant::Integer(1).Type(), VarType::Integer);
    EXPECT_EQ(Variant::Int64(1).Type(), VarType::Int64);
    EXPECT_EQ(Variant::AnsiString("a").Type(), VarType::AnsiString);
    EXPECT_EQ(Variant::String("a").Type(), VarType::UnicodeString);
    EXPECT_TRUE(Variant::DateTime(1).IsFloat());
    EXPECT_FALSE(Variant::Boolean(true).IsInteger());
}

TEST(Variant, EqualityAndOrderAcrossTags)
{
    EXPECT_EQ(Variant::Integer(3), Variant::Double(3.0));
    EXPECT_EQ(Variant::Int64(7), Variant::String("7"));
    // Null and empty text stay unequal although both read as "" through AsString.
    EXPECT_FALSE(Variant::Null() == Variant::String(""));
    // Text that is no number makes the comparison unequal instead of raising the conversion error.
    EXPECT_FALSE(Variant::String("x") == Variant::Integer(0));
    EXPECT_LT(Variant::Null().Compare(Variant::Integer(-5)), 0);
    EXPECT_LT(Variant::Integer(2).Compare(Variant::Double(2.5)), 0);
    // By character code "B" (66) comes before "a" (97). Passing true ignores case, and b then
    // follows a.
    EXPECT_LT(Variant::String("B").Compare(Variant::String("a")), 0);
    EXPECT_GT(Variant::String("B").Compare(Variant::String("a"), true), 0);
}

TEST(Variant, DecimalSeparatorComesFromTheSettings)
{
    // This is a reference to settings the other tests also read, so the old separator must be
    // restored. EXPECT lets the test run on to that line after a mismatch, where ASSERT would
    // return early.
    text::FormatSettings& fs = text::CurrentFormatSettings();
    const char saved = fs.DecimalSeparator;
    fs.DecimalSeparator = '.';
    EXPECT_EQ(Variant::Double(1.5).AsString(), "1.5");
    EXPECT_DOUBLE_EQ(Variant::String("1.5").AsFloat(), 1.5);
    fs.DecimalSeparator = saved;
}

}  // namespace
}  // namespace vorda::db
