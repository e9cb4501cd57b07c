#pragma once
// What the server keeps of a value stored into a column of a declared size (ColumnConversions.h
// puts the calls around the values a statement writes), and of a number it computes.
#include <cmath>
#include <cstdint>
#include <string_view>

namespace vorda::db {

// The server's NUMBER holds magnitudes below 10^126: a whole number of at most 126 digits.
constexpr int kMostNumberDigits = 126;
constexpr double kNumberLimit = 1e126;

[[noreturn]] void ThrowNumericOverflow();

// The number itself; ORA-01426 for one that no NUMBER holds: an infinity, a NaN, or a magnitude
// of 10^126 or more. Inline: a query's every real value passes here.
inline double FiniteNumber(double value)
{
    if (!(std::fabs(value) < kNumberLimit)) ThrowNumericOverflow();
    return value;
}

// The number as a NUMBER(precision, scale) column keeps it: rounded to the scale (half away from
// zero), ORA-01438 naming the column when it then has more digits before the point than the
// precision leaves (precision 0: any number), ORA-01426 as FiniteNumber.
double StoredNumber(double value, int precision, int scale, std::string_view column);

// ORA-12899 naming the column, with the text's characters and the column's, when the UTF-8 text
// has more than `length` characters.
void CheckStoredText(std::string_view text, int length, std::string_view column);
// The same for a number written into a text column, counted as the text SQLite stores for it.
void CheckStoredNumberText(std::int64_t value, int length, std::string_view column);
void CheckStoredNumberText(double value, int length, std::string_view column);

}  // namespace vorda::db
