/*
 * Checks two text conversions with tables of cases: a time of day into a fraction of a day, and a
 * number as the host writes it into a double. Unreadable text raises no error in either: the time
 * gives 0 and the number gives the caller's default. The last test changes the format settings
 * shared by the process and restores them.
 */
#include "frame_parametros/RotinasXE.h"

#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

namespace vorda::frame_parametros {
namespace {

struct Hora {
    const char* texto;
    double fracao;
};

class HoraParaFracaoDiaCaso : public ::testing::TestWithParam<Hora> {};

TEST_P(HoraParaFracaoDiaCaso, GivesTheFractionOfADay)
{
    EXPECT_DOUBLE_EQ(HoraParaFracaoDia(GetParam().texto), GetParam().fracao) << GetParam().texto;
}

// Hours count 1/24 and minutes 1/1440: "06:30" is 0.25 + 0.0208333 = 0.2708333. If either part
// cannot be read the whole result is 0, so "06:__" does not give 0.25, while a single minute digit
// is accepted: "06:3" is six hours and three minutes.
INSTANTIATE_TEST_SUITE_P(RotinasXE, HoraParaFracaoDiaCaso,
                         ::testing::Values(Hora{"06:30", 30.0 / 24 / 60 + 6.0 / 24}, Hora{"12:00", 0.5},
                                           Hora{"00:00", 0}, Hora{"23:59", 59.0 / 24 / 60 + 23.0 / 24},
                                           Hora{"25:99", 25.0 / 24 + 99.0 / 1440},  // no range test
                                           Hora{"06h30",
                                                30.0 / 24 / 60 + 6.0 / 24},  // the third character is not looked at
                                           Hora{"06:30:45", 30.0 / 24 / 60 + 6.0 / 24}, Hora{"", 0},
                                           Hora{"6:30", 0},  // the first two characters do not form a number
                                           Hora{"  :  ", 0}, Hora{"__:__", 0}, Hora{"06:__", 0}, Hora{"ab:30", 0},
                                           Hora{"06:", 0}, Hora{"06:3", 3.0 / 24 / 60 + 6.0 / 24}));

TEST(RotinasXE, HalfPastSixIsTheHostsValue)
{
    // The expected value is written with ten decimals, hence a tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(HoraParaFracaoDia("06:30"), 0.2708333333, 1e-10);
}

struct Numero {
    const char* texto;
    double padrao;
    double esperado;
};

class TextoParaNumeroCaso : public ::testing::TestWithParam<Numero> {};

TEST_P(TextoParaNumeroCaso, ReadsTheHostsNumberText)
{
    EXPECT_DOUBLE_EQ(TextoParaNumero(GetParam().texto, GetParam().padrao), GetParam().esperado) << GetParam().texto;
}

// Points are removed before the comma is read as the decimal sign, so "1.2.3,4" becomes 123.4. The
// default of 9 in the failing cases differs from 0, which shows that the default itself is
// returned; blanks around " 7 " do no harm.
INSTANTIATE_TEST_SUITE_P(RotinasXE, TextoParaNumeroCaso,
                         ::testing::Values(Numero{"1.234,56", 0, 1234.56}, Numero{"12,5", 0, 12.5},
                                           Numero{"1.234.567", 0, 1234567}, Numero{"-0,75", 0, -0.75},
                                           Numero{"1.2.3,4", 0, 123.4},  // every point is dropped
                                           Numero{"", 9, 9}, Numero{"abc", 9, 9}, Numero{"1,2,3", 9, 9},  // two commas
                                           Numero{"12,5kg", 9, 9}, Numero{" 7 ", 9, 7}));

TEST(RotinasXE, TheDefaultOfTheDefaultIsZero)
{
    EXPECT_EQ(TextoParaNumero("x"), 0.0);
}

TEST(RotinasXE, UnderADecimalPointTheTextOfANumberStillGivesItsValue)
{
    text::FormatSettings& settings = text::CurrentFormatSettings();
    // A copy, since settings is a reference to the shared object and the next lines change it for
    // the whole process.
    const text::FormatSettings saved = settings;
    settings.DecimalSeparator = '.';
    settings.ThousandSeparator = ',';
    EXPECT_DOUBLE_EQ(TextoParaNumero("1,234.56"), 1234.56);
    EXPECT_DOUBLE_EQ(TextoParaNumero("12.5"), 12.5);
    // Here the point is the decimal sign and is not dropped, so a second one makes the text
    // unreadable and the default 4 comes back.
    EXPECT_DOUBLE_EQ(TextoParaNumero("1.2.3", 4), 4);  // two decimal points
    settings = saved;
}

}  // namespace
}  // namespace vorda::frame_parametros
