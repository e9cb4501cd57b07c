/*
 * Turns numbers and dates into text and back by Oracle masks, and rounds doubles as decimal
 * numbers. A number being written or rounded first becomes a Decimal of about fifteen digits
 * through ToDecimal; Quantize cuts it to the places wanted, then Spell gives its characters or
 * FromDecimal the nearest double. A date mask is split by ParseDateMask into a list of items,
 * which FormatDate and ParseDate each walk from left to right. The number masks last used are kept
 * per thread, so the functions share no changing state between threads and need no lock. Bad
 * masks, texts and values end in a DbError with an ORA code.
 */
#include "platform/db/oracle/OracleFormat.h"

#include "platform/db/DbError.h"
#include "platform/db/oracle/Nls.h"
#include "platform/text/DateTime.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace vorda::db::oracle_format {
namespace {

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether the text holds the element at pos (the elements are written in capitals).
bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view element)
{
    // substr throws std::out_of_range for a position past the end, so pos is tested first. A pos
    // equal to the size is allowed and leaves an empty rest, which matches no element.
    return pos <= text.size() && text::StartsWithIgnoringAsciiCase(text.substr(pos), element);
}

// ---------------------------------------------------------------------------------------------
// A double at 15 significant digits, as a whole number of digits and a decimal scale:
// |value| = digits x 10^-scale. The digits are the ones "%.14e" would print (rounded half to even
// on the exact binary value), found by integer and exact floating-point arithmetic; only values
// outside the range of the exact powers of ten are printed and read back.

struct Decimal {
    bool negative = false;
    std::uint64_t digits = 0;  // 0 for zero; below 10^15, or 10^15 once rounded up
    int scale = 0;
};

// The index is the exponent: kWholePowers[3] is 1000. The last entry, 10^19, is the largest power
// of ten that fits 64 unsigned bits.
constexpr std::uint64_t kWholePowers[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};
// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The last index of kExactPowers; the two must change together. 10^22 is the limit because 5^22
// still fits the 53 bits of a double's significand and 5^23 does not.
constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kSignificant = 1000000000000000ull;  // 10^15

// The printed form, for the values the arithmetic below does not reach.
Decimal PrintedDecimal(double magnitude)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    Decimal d;
    const char* p = buf;
    // The point is stepped over and the fifteen digits gathered as one whole number, so the scale
    // starts from 14. 1.5e20 prints as 1.50000000000000e+20 and gives digits 150000000000000 with
    // scale 14 - 20 = -6. The caller passes a magnitude, so there is no sign to skip.
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    d.scale = 14 - std::atoi(p + 1);
    return d;
}

// A whole number: its last digits dropped beyond the fifteenth, rounded half to even.
Decimal WholeDecimal(std::uint64_t whole)
{
    if (whole < kSignificant) return {false, whole, 0};
    int drop = 1;
    while (whole / kWholePowers[drop] >= kSignificant) ++drop;
    // 1234567890123456 has sixteen digits, so drop is 1: kept is 123456789012345 and rest is 6,
    // which is over half of 10. The result is 123456789012346 with scale -1.
    const std::uint64_t unit = kWholePowers[drop], kept = whole / unit, rest = whole % unit;
    // Comparing rest with unit - rest finds the half without a fraction. On an exact tie only an
    // odd kept digit goes up: ...445 becomes ...44 and ...455 becomes ...46.
    const bool up = rest > unit - rest || (rest == unit - rest && kept % 2 == 1);
    return {false, kept + (up ? 1 : 0), -drop};
}

// A fraction between 10^-8 and 10^15: scaled by an exact power of ten to 15 whole digits, the
// product's rounding error kept exactly by a fused multiply-add, so the rounding to a whole number
// is decided on the exact product.
std::optional<Decimal> ScaledDecimal(double magnitude)
{
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    // log10(2) times the binary exponent: at most one below the decimal exponent.
    int scale = 14 - static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    // The first scale can be one too large, so a second pass may be needed. For 0.1 the binary
    // exponent is -3, the estimate is 14 + 2 = 16, and the product 10^15 has one digit too many;
    // with scale 15 it is 10^14, and the result is digits 100000000000000 with scale 15. A scale
    // that leaves the table gives nullopt, and ToDecimal then prints the value instead.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (scale < 0 || scale > kLargestExactPower) return std::nullopt;
        const double power = kExactPowers[scale];
        const double product = magnitude * power;
        if (product < 1e14) {
            ++scale;
            continue;
        }
        if (product >= 1e15) {
            --scale;
            continue;
        }
        const double error = std::fma(magnitude, power, -product);  // exact: product + error = magnitude x power
        const double whole = std::floor(product);
        const double aboveHalf = (product - whole) - 0.5;  // exact, as is the difference before it
        auto digits = static_cast<std::uint64_t>(whole);
        // The exact fraction is (product - whole) + error. Testing aboveHalf against -error
        // compares it with one half without adding the two, since that sum could itself be rounded
        // and turn a near tie into a tie. A true tie goes to the even digit.
        if (aboveHalf > -error || (aboveHalf == -error && digits % 2 == 1)) ++digits;
        return Decimal{false, digits, scale};
    }
    return std::nullopt;
}

// Picks the cheapest way that is exact for the value: whole numbers by integer division, fractions
// by scaling, the rest through printed text. The sign is put on last, as the three helpers see
// only the magnitude.
Decimal ToDecimal(double value)
{
    // Zero here also stands for an infinity or a NaN, so a caller must deal with those before it
    // calls; the functions below do so by returning the value as it is or by RefuseInfinite.
    if (value == 0 || !std::isfinite(value)) return {};
    const double magnitude = std::fabs(value);
    Decimal d;
    // The bound keeps the conversion to a 64-bit integer in range; converting a larger double
    // would be undefined behaviour.
    if (magnitude < 9.2e18 && magnitude == std::trunc(magnitude))
        d = WholeDecimal(static_cast<std::uint64_t>(magnitude));
    else if (const std::optional<Decimal> scaled = ScaledDecimal(magnitude))
        d = *scaled;
    else
        d = PrintedDecimal(magnitude);
    d.negative = value < 0;
    return d;
}

// The nearest double: the digits are exact in a double, and so is a power of ten up to 10^22, so
// one division or multiplication rounds once, as reading the decimal text would.
double FromDecimal(const Decimal& d)
{
    if (d.digits == 0) return 0;
    const auto digits = static_cast<double>(d.digits);
    double magnitude = 0;
    if (d.scale >= 0 && d.scale <= kLargestExactPower) {
        magnitude = digits / kExactPowers[d.scale];
    } else if (d.scale < 0 && -d.scale <= kLargestExactPower) {
        magnitude = digits * kExactPowers[-d.scale];
    } else {
        // Beyond 10^22 the power itself would be rounded, and the result rounded a second time.
        // strtod rounds once: 1.5e-30 is held as 150000000000000 with scale 44 and is read back
        // from "150000000000000e-44".
        char buf[48];
        std::snprintf(buf, sizeof buf, "%llue%d", static_cast<unsigned long long>(d.digits), -d.scale);
        magnitude = std::strtod(buf, nullptr);
    }
    return d.negative ? -magnitude : magnitude;
}

// Keeps `digits` decimals (negative: tens, hundreds...), rounding half away from zero or cutting.
Decimal Quantize(const Decimal& d, int digits, bool round)
{
    // A value with no more decimals than asked for is already exact at that place. Whole numbers
    // have scale 0 or less, so a positive `digits` leaves them unchanged.
    if (d.digits == 0 || d.scale <= digits) return d;
    const int drop = d.scale - digits;
    if (drop > 16) return {};  // fifteen digits, all below half a unit of the place kept
    // 2.675 to two decimals: digits 267500000000000 with scale 14 give drop 12, kept 267 and rest
    // 500000000000, exactly half, so it becomes 2.68 although the double lies slightly below
    // 2.675. With digits -2, 1250 gives drop 2, kept 12 and rest 50, so 13 with scale -2, or 1300.
    const std::uint64_t unit = kWholePowers[drop];
    std::uint64_t kept = d.digits / unit;
    const std::uint64_t rest = d.digits % unit;
    if (round && rest >= unit - rest) ++kept;
    // Returning a plain zero also drops the sign, so -0.004 to two decimals is 0 and never shows a
    // minus.
    if (kept == 0) return {};
    return {d.negative, kept, digits};
}

// The digits of a decimal as text: the whole part without leading zeros (empty for 0) and the
// fraction without trailing zeros.
struct DecimalText {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

DecimalText Spell(const Decimal& d)
{
    DecimalText t;
    if (d.digits == 0) return t;
    t.negative = d.negative;
    char buf[24];
    const auto written = std::to_chars(buf, buf + sizeof buf, d.digits).ptr;
    const std::string_view all(buf, static_cast<std::size_t>(written - buf));
    const long size = static_cast<long>(all.size());
    // Three cases follow. 0.05 is 500000000000000 with scale 16, so point is -1 and one zero goes
    // before the digits in the fraction. Digits 15 with scale -2 give point 4, so two zeros follow
    // them in the whole part. Otherwise the point falls inside the digits.
    const long point = size - d.scale;  // digits before the decimal point
    if (point <= 0) {
        t.fraction.assign(static_cast<std::size_t>(-point), '0').append(all);
    } else if (point >= size) {
        t.integer.assign(all).append(static_cast<std::size_t>(point - size), '0');
    } else {
        t.integer.assign(all.substr(0, static_cast<std::size_t>(point)));
        t.fraction.assign(all.substr(static_cast<std::size_t>(point)));
    }
    // When the fraction is all zeros, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole fraction is erased.
    t.fraction.erase(t.fraction.find_last_not_of('0') + 1);
    return t;
}

[[noreturn]] void InvalidNumberFormat(std::string_view mask)
{
    throw DbError("ORA-01481: invalid number format model: " + std::string(mask));
}

[[noreturn]] void InvalidNumber(std::string_view text)
{
    throw DbError("ORA-01722: invalid number: " + std::string(text));
}

// ---------------------------------------------------------------------------------------------
// Number masks.

enum class SignStyle { Default, LeadingS, TrailingS, TrailingMI, Brackets };

// A number mask taken apart. "FM999G990D00" gives fillMode, integerSlots "999G990", point 'D' and
// fractionSlots "00". Group characters stay among the integer slots because LayIntegerPart needs
// their places.
struct NumberMask {
    bool fillMode = false;
    bool dollar = false;
    SignStyle sign = SignStyle::Default;
    std::string integerSlots;  // '9', '0', or the group character to show ('G' for the NLS one)
    // Held apart from fractionSlots, since a mask such as "990D" shows the decimal character with
    // no decimals after it.
    bool hasPoint = false;
    char point = 'D';           // 'D' (NLS) or '.'
    std::string fractionSlots;  // '9' or '0'
};

// Reads the mask in a fixed order: FM, a leading S, the dollar sign, the slots, then one trailing
// sign. Each part moves i on, and whatever is left at the end makes the mask invalid.
NumberMask ParseNumberMask(std::string_view mask)
{
    NumberMask m;
    std::size_t i = 0;
    const auto at = [&](std::string_view e) { return StartsWithNoCase(mask, i, e); };
    if (at("FM")) {
        m.fillMode = true;
        i += 2;
    }
    if (at("S")) {
        m.sign = SignStyle::LeadingS;
        ++i;
    }
    if (at("$")) {
        m.dollar = true;
        ++i;
    }
    for (; i < mask.size(); ++i) {
        const char c = UpperAscii(mask[i]);
        if (c == '9' || c == '0') {
            (m.hasPoint ? m.fractionSlots : m.integerSlots) += c;
        } else if ((c == 'G' || c == ',') && !m.hasPoint) {
            // A group character needs a digit slot before it, so a mask such as "G999" is refused.
            if (m.integerSlots.empty()) InvalidNumberFormat(mask);
            m.integerSlots += c;
        } else if ((c == 'D' || c == '.') && !m.hasPoint) {
            m.hasPoint = true;
            m.point = c;
        } else {
            break;
        }
    }
    // A trailing sign is taken only when no leading S was read. In "S99MI" the MI is therefore
    // left over, and the test at the end refuses the mask.
    if (at("MI") && m.sign == SignStyle::Default) {
        m.sign = SignStyle::TrailingMI;
        i += 2;
    } else if (at("PR") && m.sign == SignStyle::Default) {
        m.sign = SignStyle::Brackets;
        i += 2;
    } else if (at("S") && m.sign == SignStyle::Default) {
        m.sign = SignStyle::TrailingS;
        ++i;
    }
    if (i != mask.size() || (m.integerSlots.empty() && m.fractionSlots.empty())) InvalidNumberFormat(mask);
    return m;
}

// A statement formats many values with the same few masks: the last ones read on this thread
// are kept, read once.
const NumberMask& ReadNumberMask(std::string_view mask)
{
    struct Read {
        std::string text;
        NumberMask mask;
    };
    // A ring of four: `next` counts the masks stored, and its remainder picks the slot to
    // overwrite. The reference returned stays good only until four further new masks are read on
    // the same thread, so a caller must not keep it beyond its own work. An empty text marks a
    // slot not used yet.
    thread_local std::array<Read, 4> kept;
    thread_local std::size_t next = 0;
    for (const Read& read : kept)
        if (!read.text.empty() && read.text == mask) return read.mask;
    NumberMask parsed = ParseNumberMask(mask);  // a refused mask is not kept
    Read& slot = kept[next++ % kept.size()];
    slot = {std::string(mask), std::move(parsed)};
    return slot.mask;
}

// The full width of the formatted text, and the number of '#' shown when a value does not fit.
// "999G990D00" is 1 for the sign, 7 integer slots, 1 for the point and 2 decimals: 11.
std::size_t MaskWidth(const NumberMask& m)
{
    const std::size_t sign = m.sign == SignStyle::Brackets ? 2 : 1;
    return sign + (m.dollar ? 1 : 0) + m.integerSlots.size() + (m.hasPoint ? 1 : 0) + m.fractionSlots.size();
}

// The session's group character; one equal to the decimal character would make the text
// ambiguous, so the other of '.' and ',' stands for it then.
char GroupCharacter(const NlsSettings& nls)
{
    if (nls.groupCharacter != nls.decimalCharacter) return nls.groupCharacter;
    return nls.decimalCharacter == ',' ? '.' : ',';
}

// The integer part laid on its slots, right to left: digits, then zeros where a '0' slot at or
// right of the leftmost '0' forces them; the rest is blank. A group character shows only with a
// digit to its left. `blanks` receives the number of blank slots in front.
std::string LayIntegerPart(const NumberMask& m, std::string_view digits, const NlsSettings& nls, std::size_t& blanks)
{
    const std::size_t firstZero = m.integerSlots.find('0');
    // Laid backwards, from the last slot, and turned round at the end.
    std::string out, separators;
    out.reserve(m.integerSlots.size());
    std::size_t remaining = digits.size();
    // Digits 1234 on "999G990" are laid as 4, 3, 2, then the separator is held back, then 1 brings
    // it in; the next slot has no digit and stands left of the '0', so the loop ends. Turned
    // round, this is 1.234 with a '.' group character, and 2 blanks remain.
    for (std::size_t k = m.integerSlots.size(); k-- > 0;) {
        const char slot = m.integerSlots[k];
        if (slot == 'G' || slot == ',') {
            // The separator waits until a further digit is laid. Should the loop end first, it is
            // dropped, so 12 on the same slots shows no stray group character.
            separators += slot == 'G' ? GroupCharacter(nls) : ',';
            continue;
        }
        char digit = '0';
        if (remaining > 0)
            digit = digits[--remaining];
        else if (firstZero == std::string::npos || k < firstZero)
            break;
        out += separators;
        out += digit;
        separators.clear();
    }
    std::reverse(out.begin(), out.end());
    blanks = m.integerSlots.size() - out.size();
    return out;
}

}  // namespace

// An infinity or a NaN passes through, for the caller to refuse as an overflow.
double RoundDecimal(double value, int digits)
{
    if (!std::isfinite(value)) return value;
    // Working on the fifteen-digit decimal rather than on the binary value makes halves round as
    // they are written: 2.675 to two decimals gives 2.68.
    return FromDecimal(Quantize(ToDecimal(value), digits, true));
}

// Cuts after the value has been brought to fifteen digits. 0.29 * 100 is 28.999999999999996 as a
// double; ToDecimal makes it 29, so cutting to 0 decimals gives 29 and not 28.
double TruncateDecimal(double value, int digits)
{
    if (!std::isfinite(value)) return value;
    return FromDecimal(Quantize(ToDecimal(value), digits, false));
}

// Clears the binary noise of arithmetic by going to fifteen digits and back: 0.1 + 0.2 is
// 0.30000000000000004 and becomes 0.3. Whole numbers below 10^15 have no more than fifteen digits
// already and take the short way out, as do infinities and NaNs.
double Significant(double value)
{
    if (!std::isfinite(value) || (std::fabs(value) < 1e15 && value == std::trunc(value))) return value;
    return FromDecimal(ToDecimal(value));
}

namespace {

// Looks at the characters only, not at their order, so a mask accepted here can still be refused
// by ParseNumberMask. The pairs FM, MI and PR are taken together because their letters are not
// allowed alone.
bool ReadsAsNumberMask(std::string_view mask)
{
    bool digit = false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = UpperAscii(mask[i]);
        const char next = i + 1 < mask.size() ? UpperAscii(mask[i + 1]) : '\0';
        if (c == '9' || c == '0') {
            digit = true;
        } else if ((c == 'F' && next == 'M') || (c == 'M' && next == 'I') || (c == 'P' && next == 'R')) {
            ++i;
        } else if (std::string_view("DGS.,$").find(c) == std::string_view::npos) {
            return false;
        }
    }
    // At least one digit slot is required, since D is an element of date masks too: "DDD" passes
    // every character test and is still no number mask.
    return digit;
}

}  // namespace

bool IsNumberMask(std::string_view mask)
{
    // A statement gives the same few masks row after row: the last ones told are kept.
    struct Told {
        std::string text;
        bool number = false;
    };
    // Both answers are kept, so a date mask asked about on every row is not read again either. As
    // in ReadNumberMask, the oldest of four slots is overwritten, and an empty text marks an
    // unused one.
    thread_local std::array<Told, 4> kept;
    thread_local std::size_t next = 0;
    for (const Told& told : kept)
        if (!told.text.empty() && told.text == mask) return told.number;
    const bool number = ReadsAsNumberMask(mask);
    kept[next++ % kept.size()] = {std::string(mask), number};
    return number;
}

namespace {

// An infinity (1e308 * 10) or a NaN has no digits to show: Oracle's numbers overflow instead.
void RefuseInfinite(double value)
{
    if (!std::isfinite(value)) throw DbError("ORA-01426: numeric overflow");
}

}  // namespace

// Builds the text from left to right: blanks, sign, dollar sign, integer part, decimals, trailing
// sign. With ',' as decimal and '.' as group character, 1234.5 by "999G990D00" gives 1.234,50
// after three blanks (two empty slots and the place of the sign), 11 characters in all; with FM
// the blanks go.
std::string FormatNumber(double value, std::string_view mask, const NlsSettings& nls)
{
    RefuseInfinite(value);
    const NumberMask& m = ReadNumberMask(mask);
    // Rounding comes before the digits are counted, because it can add one: 99.9 by "99" becomes
    // 100 and no longer fits. The sign is also taken from the rounded value.
    const DecimalText d = Spell(Quantize(ToDecimal(value), static_cast<int>(m.fractionSlots.size()), true));
    const std::size_t integerDigits = static_cast<std::size_t>(
        std::count_if(m.integerSlots.begin(), m.integerSlots.end(), [](char c) { return c == '9' || c == '0'; }));
    // A zero integer part shows only when nothing follows it.
    const std::string_view integer = d.integer.empty() && !m.hasPoint ? std::string_view("0") : d.integer;
    // A whole part with more digits than the mask has slots is shown as '#' over the full width,
    // with FM too, rather than cut to a wrong number.
    if (integer.size() > integerDigits) return std::string(MaskWidth(m), '#');

    std::size_t blanks = 0;
    const std::string integerPart = LayIntegerPart(m, integer, nls, blanks);
    // Without FM every decimal slot is filled, with zeros if need be. With FM, '9' slots at the
    // end that have no digit are given up, and the first '0' slot stops this: 1.5 keeps one
    // decimal by "FM990D99" and two by "FM990D90".
    std::size_t fractionSize = m.fractionSlots.size();
    if (m.fillMode)
        while (fractionSize > 0 && fractionSize > d.fraction.size() && m.fractionSlots[fractionSize - 1] == '9')
            --fractionSize;
    const bool negative = d.negative;
    std::string out;
    out.reserve(MaskWidth(m) + 1);
    // The blanks go before the sign, so a minus stands right against the first digit.
    out.append(blanks, ' ');
    if (m.sign == SignStyle::Default) out += negative ? '-' : ' ';
    if (m.sign == SignStyle::LeadingS) out += negative ? '-' : '+';
    if (m.sign == SignStyle::Brackets) out += negative ? '<' : ' ';
    if (m.dollar) out += '$';
    out += integerPart;
    if (m.hasPoint) {
        out += m.point == 'D' ? nls.decimalCharacter : '.';
        out += d.fraction;
        out.append(fractionSize - std::min(fractionSize, d.fraction.size()), '0');
    }
    if (m.sign == SignStyle::TrailingS) out += negative ? '-' : '+';
    if (m.sign == SignStyle::TrailingMI) out += negative ? '-' : ' ';
    if (m.sign == SignStyle::Brackets) out += negative ? '>' : ' ';
    // FM also removes the blank that a positive value gets in place of a minus or a bracket, in
    // front or at the end.
    if (m.fillMode) {
        out.erase(0, out.find_first_not_of(' '));
        out.erase(out.find_last_not_of(' ') + 1);
    }
    return out;
}

// Writes a number without a mask, with up to fifteen digits and no zero before the decimal
// character: 0.5 is ".5" or ",5" by the session's setting. Zero has neither a whole part nor a
// fraction, so the empty text becomes "0".
std::string NumberToText(double value, const NlsSettings& nls)
{
    RefuseInfinite(value);
    const DecimalText d = Spell(ToDecimal(value));
    std::string out = (d.negative ? "-" : "") + d.integer;
    if (!d.fraction.empty()) out += nls.decimalCharacter + d.fraction;
    return out.empty() || out == "-" ? "0" : out;
}

// Checks the text character by character and builds a copy with '.' as the decimal character for
// strtod. The check is needed because strtod would stop quietly at the first character it does not
// know. Blanks at both ends are allowed; a text with blanks only, without a digit, or with
// anything left over is refused, group characters included.
double TextToNumber(std::string_view text, const NlsSettings& nls)
{
    std::size_t b = text.find_first_not_of(' ');
    std::size_t e = text.find_last_not_of(' ');
    if (b == std::string_view::npos) InvalidNumber(text);
    const std::string_view t = text.substr(b, e - b + 1);
    std::string c;  // the C locale form for strtod
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') c += t[i++];
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) {
            c += t[i];
            digits = true;
        } else if (t[i] == nls.decimalCharacter && !point) {
            c += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) exponent += t[j++];
        const std::size_t start = j;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) exponent += t[j++];
        // The exponent counts only if it has a digit. For "5e" i stays on the 'e', and the test
        // below refuses the text.
        if (j > start) {
            c += exponent;
            i = j;
        }
    }
    if (!digits || i != t.size()) InvalidNumber(text);
    return std::strtod(c.c_str(), nullptr);
}

// The mask tells which characters to drop, which decimal character to expect and where the sign
// stands; the plain reader does the rest. "1.234,50-" by "999G990D00MI", with '.' as group and ','
// as decimal character, becomes "1234,50-", then "-1234,50", and gives -1234.5.
double TextToNumber(std::string_view text, std::string_view mask, const NlsSettings& nls)
{
    const NumberMask& m = ReadNumberMask(mask);
    NlsSettings plain = nls;
    std::string cleaned;
    for (char c : text) {
        if ((c == GroupCharacter(nls) && m.integerSlots.find('G') != std::string::npos) ||
            (c == ',' && m.integerSlots.find(',') != std::string::npos) || c == '$' || c == '<' || c == '>')
            continue;
        cleaned += c;
    }
    // A '.' in the mask is literal, whatever the session's decimal character. The change is made
    // on a copy, so the caller's settings stay as they are.
    if (m.point == '.') plain.decimalCharacter = '.';
    if (m.sign == SignStyle::TrailingMI || m.sign == SignStyle::TrailingS) {
        const std::size_t end = cleaned.find_last_not_of(' ');
        if (end != std::string::npos && (cleaned[end] == '-' || cleaned[end] == '+')) {
            cleaned = std::string(1, cleaned[end]) + cleaned.substr(0, end);
        }
    }
    const double value = TextToNumber(cleaned, plain);
    // The brackets were dropped with the other marks, so the original text is searched for '<'.
    // "<12>" by "99PR" is read as 12 and returned as -12.
    return text.find('<') != std::string_view::npos && m.sign == SignStyle::Brackets ? -value : value;
}

// ---------------------------------------------------------------------------------------------
// Date masks.

namespace {

// FM is a switch for the padding of the elements after it and has no value of its own. Text is the
// one kind whose MaskItem can carry characters.
enum class DateElement {
    YYYY,
    YYY,
    YY,
    Y,
    RRRR,
    RR,
    MM,
    DDD,
    DD,
    D,
    HH24,
    HH12,
    MI,
    SSSSS,
    SS,
    AM,
    PM,
    Q,
    J,
    FM,
    Text
};

struct ElementName {
    std::string_view name;
    DateElement element;
};

// Longest names first, so that YYYY is not read as YY YY.
constexpr ElementName kElements[] = {
    {"SYYYY", DateElement::YYYY}, {"YYYY", DateElement::YYYY}, {"RRRR", DateElement::RRRR},   {"YYY", DateElement::YYY},
    {"HH24", DateElement::HH24},  {"HH12", DateElement::HH12}, {"SSSSS", DateElement::SSSSS}, {"A.M.", DateElement::AM},
    {"P.M.", DateElement::PM},    {"DDD", DateElement::DDD},   {"YY", DateElement::YY},       {"RR", DateElement::RR},
    {"MM", DateElement::MM},      {"DD", DateElement::DD},     {"HH", DateElement::HH12},     {"MI", DateElement::MI},
    {"SS", DateElement::SS},      {"AM", DateElement::AM},     {"PM", DateElement::PM},       {"FM", DateElement::FM},
    {"FX", DateElement::Text},    {"Y", DateElement::Y},       {"D", DateElement::D},         {"Q", DateElement::Q},
    {"J", DateElement::J},
};

struct MaskItem {
    DateElement element;
    std::string text;  // literal text of a Text item
};

// "DD/MM/YYYY" becomes DD, "/", MM, "/" and YYYY. Text in double quotes is taken whole, and an
// opening quote without its partner is an error.
std::vector<MaskItem> ParseDateMask(std::string_view mask)
{
    std::vector<MaskItem> items;
    for (std::size_t i = 0; i < mask.size();) {
        if (mask[i] == '"') {
            const std::size_t end = mask.find('"', i + 1);
            if (end == std::string_view::npos)
                throw DbError("ORA-01821: date format not recognized: " + std::string(mask));
            items.push_back({DateElement::Text, std::string(mask.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        // The first match in table order wins, so a new element must stand before the shorter ones
        // it begins with; otherwise SSSSS, for instance, would be read as SS, SS and a stray S.
        const auto found = std::find_if(std::begin(kElements), std::end(kElements),
                                        [&](const ElementName& e) { return StartsWithNoCase(mask, i, e.name); });
        if (found != std::end(kElements)) {
            items.push_back({found->element, {}});
            i += found->name.size();
            continue;
        }
        const char c = mask[i];
        // A letter or digit outside quotes that starts no element is refused instead of being
        // copied: "MON" fails at its M. Only punctuation and blanks pass as literal text.
        if (std::isalnum(static_cast<unsigned char>(c)))
            throw DbError("ORA-01821: date format not recognized: " + std::string(mask));
        items.push_back({DateElement::Text, std::string(1, c)});
        ++i;
    }
    return items;
}

// A number of a date element: zero-padded to its width, or plain in fill mode (FM).
std::string Pad(long value, int width, bool fill)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*ld", fill ? 1 : width, value);
    return buf;
}

// Counts from 1 January, which is day 1. 1 March 2024 lies 60 days after it and is day 61.
int DayOfYear(const text::DateParts& p)
{
    const double start = text::EncodeDateTime({p.year, 1, 1});
    const double day = text::EncodeDateTime({p.year, p.month, p.day});
    return static_cast<int>(day - start) + 1;
}

// Day of the week, 1 = Sunday (the territory's first day in Brazil).
int DayOfWeek(double value)
{
    const long day = static_cast<long>(std::floor(value));
    // Day 0 gives (0 + 7 + 6) % 7 = 6, so 7, a Saturday; day 1 gives 1, a Sunday. The 7 is added
    // because % keeps the sign of a negative day: day -1 gives 5, so 6, a Friday.
    return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;  // 1899-12-30 was a Saturday
}

// The Julian day number of Oracle's J element.
constexpr long kJulianOfEpoch = 2415019;  // 1899-12-30

}  // namespace

double CheckedDate(double value)
{
    static const double first = text::EncodeDateTime({1, 1, 1});
    static const double last = text::EncodeDateTime({9999, 12, 31, 23, 59, 59, 999});
    // On a day before the epoch a later time makes the value smaller, so the times of 1 January of
    // year 1 lie between first - 1 and first. Written as a negated condition, the test also
    // refuses a NaN, for which both comparisons are false.
    if (!(value > first - 1 && value <= last))  // before the epoch the time counts backwards
        throw DbError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    return value;
}

std::string FormatDate(double value, std::string_view mask)
{
    const text::DateParts p = text::DecodeDateTime(CheckedDate(value));
    // Each FM turns the padding off or on again for the elements after it. 5 March 2024 is
    // 05/03/2024 by "DD/MM/YYYY" and 5/3/2024 by "FMDD/MM/YYYY".
    bool fill = false;
    std::string out;
    for (const MaskItem& item : ParseDateMask(mask)) {
        switch (item.element) {
            case DateElement::YYYY:
            case DateElement::RRRR:
                out += Pad(p.year, 4, fill);
                break;
            case DateElement::YYY:
                out += Pad(p.year % 1000, 3, fill);
                break;
            case DateElement::YY:
            case DateElement::RR:
                out += Pad(p.year % 100, 2, fill);
                break;
            case DateElement::Y:
                out += Pad(p.year % 10, 1, fill);
                break;
            case DateElement::MM:
                out += Pad(p.month, 2, fill);
                break;
            case DateElement::DDD:
                out += Pad(DayOfYear(p), 3, fill);
                break;
            case DateElement::DD:
                out += Pad(p.day, 2, fill);
                break;
            case DateElement::D:
                out += Pad(DayOfWeek(value), 1, fill);
                break;
            case DateElement::HH24:
                out += Pad(p.hour, 2, fill);
                break;
            case DateElement::HH12:
                // Hours 0 and 12 both leave remainder 0 and show as 12; 13 shows as 1.
                out += Pad(p.hour % 12 == 0 ? 12 : p.hour % 12, 2, fill);
                break;
            case DateElement::MI:
                out += Pad(p.minute, 2, fill);
                break;
            case DateElement::SS:
                out += Pad(p.second, 2, fill);
                break;
            case DateElement::SSSSS:
                out += Pad(p.hour * 3600L + p.minute * 60L + p.second, 5, fill);
                break;
            case DateElement::AM:
            case DateElement::PM:
                // The hour decides, not the mask: AM in the mask at 15:00 prints PM.
                out += p.hour < 12 ? "AM" : "PM";
                break;
            case DateElement::Q:
                out += std::to_string((p.month - 1) / 3 + 1);
                break;
            case DateElement::J:
                out += std::to_string(static_cast<long>(std::floor(value)) + kJulianOfEpoch);
                break;
            case DateElement::FM:
                fill = !fill;
                break;
            case DateElement::Text:
                out += item.text;
                break;
        }
    }
    return out;
}

namespace {

// A cursor over the text being read. Its methods move pos forward only, so the mask items take
// their parts in order; ParseDate also reads and moves pos itself.
struct DateReader {
    std::string_view text;
    std::size_t pos = 0;

    void SkipBlanks()
    {
        while (pos < text.size() && text[pos] == ' ') ++pos;
    }
    bool AtEnd() const { return pos >= text.size(); }

    // Text of the mask: its letters must stand in the text; any punctuation of the text stands
    // for the mask's punctuation, and missing punctuation is no error (Oracle is as lenient).
    void Literal(std::string_view literal)
    {
        for (char c : literal) {
            SkipBlanks();
            if (AtEnd() || c == ' ') continue;
            const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
            const char t = text[pos];
            if (letter && UpperAscii(t) != UpperAscii(c))
                throw DbError("ORA-01861: literal does not match format string: " + std::string(text));
            // Punctuation in the mask moves past a character only if the text has punctuation
            // there too. This is how "05032024" is read by "DD/MM/YYYY": at each slash the text
            // stands on a digit, which is left for the next element.
            if (letter || !std::isalnum(static_cast<unsigned char>(t))) ++pos;
        }
    }

    // Takes as many digits as there are, up to maxDigits, so DD reads "5" from "5/3/2024" and "05"
    // from "05032024". At least one is required. No sign is read, so the result is never negative.
    long Number(int maxDigits, std::string_view mask)
    {
        SkipBlanks();
        const std::size_t start = pos;
        long value = 0;
        while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) &&
               std::isdigit(static_cast<unsigned char>(text[pos])))
            value = value * 10 + (text[pos++] - '0');
        if (pos == start)
            throw DbError("ORA-01858: a non-numeric character was found where a numeric was expected: " +
                          std::string(text) + " (" + std::string(mask) + ")");
        return value;
    }
};

void Check(bool ok, const char* message)
{
    if (!ok) throw DbError(message);
}

}  // namespace

// Collects the fields while walking the mask and settles them after the loop, because elements may
// come in any order and some depend on others, as the hour does on AM or PM. `now` supplies the
// parts of the date that the text leaves out.
double ParseDate(std::string_view text, std::string_view mask, double now)
{
    const text::DateParts today = text::DecodeDateTime(now);
    // What the text does not give stays at the current year and month, day 1 and midnight. "10:30"
    // by "HH24:MI" is thus 10:30 on the first of the current month.
    text::DateParts p{today.year, today.month, 1, 0, 0, 0, 0};
    DateReader r{text};
    std::optional<long> julian, dayOfYear, hour12, secondsOfDay;
    bool pm = false;
    for (const MaskItem& item : ParseDateMask(mask)) {
        r.SkipBlanks();
        // A text that ends before its mask is accepted, and the remaining elements keep their
        // defaults.
        if (r.AtEnd()) break;
        switch (item.element) {
            case DateElement::YYYY:
                p.year = static_cast<int>(r.Number(4, mask));
                break;
            case DateElement::YYY:
                p.year = today.year / 1000 * 1000 + static_cast<int>(r.Number(3, mask));
                break;
            case DateElement::Y:
                p.year = today.year / 10 * 10 + static_cast<int>(r.Number(1, mask));
                break;
            case DateElement::YY:
                p.year = today.year / 100 * 100 + static_cast<int>(r.Number(2, mask));
                break;
            case DateElement::RR:
            case DateElement::RRRR: {
                // Blanks were skipped at the top of the loop, so r.pos - start counts digits only.
                // More than two digits are a full year; one or two go through the century rule
                // below.
                const std::size_t start = r.pos;
                const int yy = static_cast<int>(r.Number(item.element == DateElement::RR ? 2 : 4, mask));
                if (r.pos - start > 2) {
                    p.year = yy;
                    break;
                }
                const int century = today.year / 100 * 100, current = today.year % 100;
                // Picks the century by halves. In 2024, 99 gives 2000 + 99 - 100 = 1999 and 24
                // gives 2024; in 2060, 10 gives 2000 + 10 + 100 = 2110. YY above stays in the
                // current century instead, so 99 is 2099 there.
                p.year = century + yy + (yy < 50 && current >= 50 ? 100 : 0) - (yy >= 50 && current < 50 ? 100 : 0);
                break;
            }
            case DateElement::MM:
                p.month = static_cast<int>(r.Number(2, mask));
                break;
            case DateElement::DD:
                p.day = static_cast<int>(r.Number(2, mask));
                break;
            case DateElement::DDD:
                dayOfYear = r.Number(3, mask);
                break;
            case DateElement::D:
                // The digit is read to move past it and has no effect on the date; the same holds
                // for Q.
                r.Number(1, mask);
                break;
            case DateElement::HH24:
                p.hour = static_cast<int>(r.Number(2, mask));
                break;
            case DateElement::HH12:
                hour12 = r.Number(2, mask);
                break;
            case DateElement::MI:
                p.minute = static_cast<int>(r.Number(2, mask));
                break;
            case DateElement::SS:
                p.second = static_cast<int>(r.Number(2, mask));
                break;
            case DateElement::SSSSS:
                secondsOfDay = r.Number(5, mask);
                break;
            case DateElement::Q:
                r.Number(1, mask);
                break;
            case DateElement::J:
                julian = r.Number(7, mask);
                break;
            case DateElement::AM:
            case DateElement::PM:
                // AM and PM in the mask are alike: the text says which half of the day it is, with
                // or without points.
                pm = StartsWithNoCase(text, r.pos, "PM") || StartsWithNoCase(text, r.pos, "P.M.");
                Check(pm || StartsWithNoCase(text, r.pos, "AM") || StartsWithNoCase(text, r.pos, "A.M."),
                      "ORA-01855: AM/A.M. or PM/P.M. required");
                // A point after the first letter means the four-character form, such as "P.M.";
                // otherwise two characters are passed.
                r.pos += StartsWithNoCase(text, r.pos + 1, ".") ? 4 : 2;
                break;
            case DateElement::FM:
                break;
            case DateElement::Text:
                r.Literal(item.text);
                break;
        }
    }
    r.SkipBlanks();
    Check(r.AtEnd(), "ORA-01830: date format picture ends before converting entire input string");
    // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12, while 3 PM becomes 15. The half of
    // the day counts only together with a twelve-hour element.
    if (hour12) {
        Check(*hour12 >= 1 && *hour12 <= 12, "ORA-01849: hour must be between 1 and 12");
        p.hour = static_cast<int>(*hour12 % 12 + (pm ? 12 : 0));
    }
    // Seconds of the day replace the hour, minute and second read elsewhere: 49510 is 13:45:10.
    if (secondsOfDay) {
        Check(*secondsOfDay < 86400, "ORA-01853: seconds in day must be between 0 and 86399");
        p.hour = static_cast<int>(*secondsOfDay / 3600);
        p.minute = static_cast<int>(*secondsOfDay / 60 % 60);
        p.second = static_cast<int>(*secondsOfDay % 60);
    }
    Check(p.year >= 1 && p.year <= 9999, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    Check(p.month >= 1 && p.month <= 12, "ORA-01843: not a valid month");
    // Only upper limits are needed for the time, as Number reads no sign.
    Check(p.hour <= 23, "ORA-01850: hour must be between 0 and 23");
    Check(p.minute <= 59, "ORA-01851: minutes must be between 0 and 59");
    Check(p.second <= 59, "ORA-01852: seconds must be between 0 and 59");
    // A Julian day sets the date alone and wins over year, month, day and day of the year; the
    // time fields are added through the epoch day. 2415020 is one day after the epoch, 1899-12-31.
    if (julian)
        return static_cast<double>(*julian - kJulianOfEpoch) +
               text::EncodeDateTime({1899, 12, 30, p.hour, p.minute, p.second});
    // A day of the year replaces month and day: 60 in 2024 is 1 January plus 59 days, 29 February.
    if (dayOfYear) {
        Check(*dayOfYear >= 1 && *dayOfYear <= (text::DaysInMonth(p.year, 2) == 29 ? 366 : 365),
              "ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
        return text::EncodeDateTime({p.year, 1, 1, p.hour, p.minute, p.second}) + static_cast<double>(*dayOfYear - 1);
    }
    // Tested last, because the length of the month depends on the final year and month, and the
    // test for the month must come before DaysInMonth is asked.
    Check(p.day >= 1 && p.day <= text::DaysInMonth(p.year, p.month),
          "ORA-01847: day of month must be between 1 and last day of month");
    return text::EncodeDateTime(p);
}

}  // namespace vorda::db::oracle_format
