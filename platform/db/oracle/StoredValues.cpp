#include "platform/db/oracle/StoredValues.h"

#include "platform/db/DbError.h"
#include "platform/db/oracle/OracleFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace vorda::db {
namespace {

// 10 to the power, exact for the powers a NUMBER's precision and scale give.
double PowerOfTen(int exponent)
{
    static const auto kPowers = [] {
        std::array<double, 39> powers{};
        double power = 1;
        for (double& p : powers) {
            p = power;
            power *= 10;
        }
        return powers;
    }();
    return exponent >= 0 && exponent < static_cast<int>(kPowers.size()) ? kPowers[static_cast<std::size_t>(exponent)]
                                                                        : std::pow(10.0, exponent);
}

// The number rounded to `scale` decimals; most values come at their scale already (a price of
// cents, a count), and are told so without the decimal rounding.
double AtScale(double value, int scale)
{
    if (scale >= 0 && scale <= 15) {
        const double scaled = value * PowerOfTen(scale);
        if (std::fabs(scaled) < 4.5e15 && scaled == std::trunc(scaled)) return value;
    }
    return oracle_format::RoundDecimal(value, scale);
}

std::string NumberText(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

}  // namespace

void ThrowNumericOverflow()
{
    throw DbError("ORA-01426: numeric overflow");
}

double StoredNumber(double value, int precision, int scale, std::string_view column)
{
    FiniteNumber(value);
    if (precision == 0) return value;
    const double kept = AtScale(value, scale);
    if (std::fabs(kept) >= PowerOfTen(precision - scale))
        throw DbError("ORA-01438: value " + NumberText(value) + " greater than specified precision (" +
                      std::to_string(precision) + ", " + std::to_string(scale) + ") for column " + std::string(column));
    return kept;
}

void CheckStoredText(std::string_view text, int length, std::string_view column)
{
    if (text.size() <= static_cast<std::size_t>(length)) return;  // bytes: at least as many as characters
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (characters > length)
        throw DbError("ORA-12899: value too large for column " + std::string(column) +
                      " (actual: " + std::to_string(characters) + ", maximum: " + std::to_string(length) + ")");
}

// No number's text is longer than 24 characters ("-1.23456789012345e-308", "-9223372036854775808").
constexpr int kLongestNumberText = 24;

void CheckStoredNumberText(std::int64_t value, int length, std::string_view column)
{
    if (length < kLongestNumberText) CheckStoredText(std::to_string(value), length, column);
}

void CheckStoredNumberText(double value, int length, std::string_view column)
{
    if (length >= kLongestNumberText) return;
    char text[40];
    const int size = std::snprintf(text, sizeof text, "%.15g", value);
    std::string stored(text, static_cast<std::size_t>(std::max(size, 0)));
    if (!std::strpbrk(text, ".eni")) stored += ".0";  // SQLite writes a real with its point
    CheckStoredText(stored, length, column);
}

}  // namespace vorda::db
