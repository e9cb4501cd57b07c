#pragma once
#include <string>
#include <string_view>

namespace vorda::db {
struct NlsSettings;
}

// Oracle's conversions between numbers, dates and text (TO_CHAR, TO_NUMBER, TO_DATE and the
// implicit conversions), and its decimal rounding. Dates are host date-time values (days since
// 1899-12-30). A conversion that Oracle refuses raises DbError with Oracle's message.
namespace vorda::db::oracle_format {

// Oracle's NUMBER is decimal: values are taken at 15 significant digits before rounding, so
// ROUND(2.675, 2) is 2.68 as in Oracle, not 2.67 as the binary double would give. An infinity
// or a NaN comes back as it went in, for the caller to refuse (ORA-01426).
double RoundDecimal(double value, int digits);  // half away from zero; digits may be negative
double TruncateDecimal(double value, int digits);
// The value at its 15 significant digits (whole numbers below 10^15 stand as they are).
double Significant(double value);

// A number mask (9 0 D G . , FM S MI PR $) decides TO_CHAR(value, mask) for numbers; anything
// else is taken as a date mask.
bool IsNumberMask(std::string_view mask);
std::string FormatNumber(double value, std::string_view mask, const NlsSettings& nls);
// TO_CHAR(n) without a mask: the shortest text, the session's decimal character, no leading zero
// before the decimal character (0.5 gives ",5").
std::string NumberToText(double value, const NlsSettings& nls);
// TO_NUMBER(text) under the session's NLS (blanks around allowed, sign, digits, the decimal
// character, an exponent); ORA-01722 otherwise.
double TextToNumber(std::string_view text, const NlsSettings& nls);
double TextToNumber(std::string_view text, std::string_view mask, const NlsSettings& nls);

// A date-time value within Oracle's years 1 to 9999, or ORA-01841.
double CheckedDate(double value);

// Date masks: YYYY YYY YY Y RRRR RR MM DD DDD D HH HH12 HH24 MI SS SSSSS AM PM Q J FM, punctuation
// and "quoted text".
std::string FormatDate(double value, std::string_view mask);
// TO_DATE: punctuation of the text need not match the mask's; the text may end early (missing
// parts take Oracle's defaults: the current year and month, day 1, midnight). `now` gives the
// current year and month.
double ParseDate(std::string_view text, std::string_view mask, double now);

}  // namespace vorda::db::oracle_format
