#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/FormatSettings.h"

namespace vorda::text {

// Numbers as the host's regional settings write and read them (FormatSettings: ',' for decimals and
// '.' between thousands by default).

// A number by a mask, the way the host's FormatFloat reads one:
//   '0' a digit that is always written; '#' a digit written only when significant;
//   '.' the place of the decimal separator (written as the settings' decimal separator);
//   ',' anywhere before the decimal point: group the integer digits by thousands with the settings'
//       thousand separator;
//   "text" or 'text' copied as it stands; any other character copied as it stands;
//   up to three sections split by ';': positive;negative;zero. With a negative section the value is
//   written without its sign; an empty section stands for the first one.
// The value is rounded half away from zero to the digits that the mask shows, from its 15
// significant digits; a value that rounds to zero carries no sign. An empty mask gives FloatToStr.
// Scientific notation (E+, E-) is not part of the masks that this system uses and is copied as text.
std::string FormatFloat(std::string_view mask, double value);
std::string FormatFloat(std::string_view mask, double value, const FormatSettings& settings);

// The host's default text of a number: up to 15 significant digits, no grouping, the settings'
// decimal separator, scientific ("1,5E20", "1E-5") when fixed notation cannot show it in 15 digits
// or it has more than three zeros after the decimal point (0,0001 stays fixed).
std::string FloatToStr(double value);
std::string FloatToStr(double value, const FormatSettings& settings);

// The host's text-to-number reading: blanks around it allowed, an optional sign, digits with at
// most one settings' decimal separator (at least one digit in all), an optional exponent (E or e,
// optional sign, digits). No thousand separators. Nothing when the text is not such a number.
std::optional<double> TryStrToFloat(std::string_view text);
std::optional<double> TryStrToFloat(std::string_view text, const FormatSettings& settings);

// A number written as FormatFloat writes it with the mask ("50.000,00" or "R$1.234,5" of
// "R$###,###,##0.00"): the mask's literal text around the digits, or none (blanks around it allowed), the
// integer part grouped in thousands where the mask groups them, or not grouped at all; a text of
// the mask's negative section gives the negative value. Nothing for a text not so written (a
// separator out of place, "1.00", is no number).
std::optional<double> TryStrToFloatFormatted(std::string_view mask, std::string_view text);
std::optional<double> TryStrToFloatFormatted(std::string_view mask, std::string_view text,
                                             const FormatSettings& settings);

// The host's text-to-integer reading: leading blanks allowed, an optional sign, decimal digits and
// nothing after them; nothing when the text is not such a number or does not fit.
std::optional<std::int64_t> TryStrToInt(std::string_view text);

}  // namespace vorda::text
