/*
 * Writes doubles as text and reads them back, under given settings or the current ones. ToDecimal
 * first turns a value into at most 15 decimal digits, so that rounding and padding work on the
 * digits a reader sees and not on binary fractions. FormatFloat splits its mask at semicolons,
 * lets Scan count a section's placeholders, rounds to that count and has Render walk the section
 * again to fill it in. Reading goes the other way: ReadSection strips a section's literal text and
 * thousand separators and leaves the parsing to TryStrToFloat. Text that does not fit gives an
 * empty optional, not an exception.
 */
#include "platform/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vorda::text {
namespace {

constexpr int kSignificantDigits = 15;

// A finite number as its significant decimal digits: value = 0.digits x 10^intDigits.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    int intDigits = 0;   // digits before the decimal point (may be 0 or negative)
};

// 1234.5 prints as 1.23450000000000e+03 and becomes digits "12345" with intDigits 4; 0.05 becomes
// "5" with intDigits -1.
Decimal ToDecimal(double value)
{
    Decimal d;
    // NaN and the infinities take the same form as zero, so the callers write them as they write
    // zero.
    if (value == 0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, std::fabs(value));
    const std::string_view text(buf);
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    // The exponent form has one digit before its point, hence the one added to the exponent.
    d.intDigits = std::atoi(buf + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounded half away from zero to `decimals` digits after the point.
Decimal Round(Decimal d, int decimals)
{
    // The number of leading digits that survive. It may be 0, as for 0.6 rounded to no decimals,
    // where the first digit alone decides between 0 and 1.
    const int keep = d.intDigits + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return d;
    // The first digit lies beyond the rounding position, so the value is under half a unit: 0.004
    // to one decimal has keep -1 and becomes zero. The negative flag stays set, so callers test
    // for empty digits first.
    if (keep < 0) {
        d.digits.clear();
        return d;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        // The carry ran through every kept digit: 9.96 to one decimal keeps "99", which turns into
        // "00" and then "100" with intDigits 2, that is 10.
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.intDigits;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Empty for a value below 1, which leaves a leading zero to the caller. Trailing zeros dropped
// from the digits come back here: "12" with intDigits 4 gives "1200".
std::string IntegerDigits(const Decimal& d)
{
    if (d.digits.empty() || d.intDigits <= 0) return {};
    std::string out =
        d.digits.substr(0, static_cast<std::size_t>(std::min<int>(d.intDigits, static_cast<int>(d.digits.size()))));
    out.append(static_cast<std::size_t>(std::max<int>(0, d.intDigits - static_cast<int>(d.digits.size()))), '0');
    return out;
}

// Digit `i` after the decimal point (0-based).
char FractionDigit(const Decimal& d, int i)
{
    // Positions outside the stored digits read as zero: for 0.05, digit 0 has index -1 and gives
    // '0', digit 1 has index 0 and gives '5'.
    const int index = d.intDigits + i;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

int SignificantDecimals(const Decimal& d)
{
    return d.digits.empty() ? 0 : std::max(0, static_cast<int>(d.digits.size()) - d.intDigits);
}

// What a mask section asks for.
struct Section {
    // A view into the caller's mask, which must outlive the section.
    std::string_view text;
    int intPlaceholders = 0;
    // Counts from the first '0' on, so a '#' after it pads too: "#,##0" asks for one digit, "0##"
    // for three.
    int minIntDigits = 0;
    int decimals = 0;     // placeholders after the point
    int minDecimals = 0;  // up to the last '0' after the point
    bool grouping = false;
};

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// Index just past the quoted text that starts at i (an unclosed quote runs to the end).
std::size_t SkipQuoted(std::string_view s, std::size_t i)
{
    const std::size_t end = s.find(s[i], i + 1);
    return end == std::string_view::npos ? s.size() : end + 1;
}

// Finds the end of the quote by the same rule as SkipQuoted; the two are used in pairs and must
// agree.
std::string_view QuotedContent(std::string_view s, std::size_t i)
{
    const std::size_t end = s.find(s[i], i + 1);
    return s.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
}

// A semicolon inside quotes does not split. The result has at least one section, possibly empty,
// so callers may use the first without a check.
std::vector<std::string_view> SplitSections(std::string_view mask)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < mask.size();) {
        if (IsQuote(mask[i])) {
            i = SkipQuoted(mask, i);
        } else if (mask[i] == ';') {
            sections.push_back(mask.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    sections.push_back(mask.substr(start));
    return sections;
}

// "#,##0.0##" gives 4 integer placeholders, 1 required digit, grouping, and 3 decimals of which 1
// is required. Render tells placeholders from literals by the same tests, so a change to one
// belongs in both.
Section Scan(std::string_view text)
{
    Section s{text};
    bool afterPoint = false;
    bool seenZero = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (IsQuote(c)) {
            i = SkipQuoted(text, i);
            continue;
        }
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            s.grouping = true;
        } else if ((c == '0' || c == '#') && afterPoint) {
            ++s.decimals;
            if (c == '0') s.minDecimals = s.decimals;
        } else if (c == '0' || c == '#') {
            ++s.intPlaceholders;
            seenZero = seenZero || c == '0';
            if (seenZero) ++s.minIntDigits;
        }
        ++i;
    }
    return s;
}

// Writes the number into the section's pattern.
std::string Render(const Section& s, const Decimal& d, bool withSign, const FormatSettings& fs)
{
    std::string intPart = IntegerDigits(d);
    if (static_cast<int>(intPart.size()) < s.minIntDigits)
        intPart.insert(0, static_cast<std::size_t>(s.minIntDigits) - intPart.size(), '0');
    // Optional decimals appear only as far as the number has digits: 1.25 under "0.0##" shows two,
    // and 1 shows one.
    const int shownDecimals = std::min(s.decimals, std::max(s.minDecimals, SignificantDecimals(d)));
    const int len = static_cast<int>(intPart.size());
    // Negative when the number has more digits than the mask has places: 1234567 under "#,##0"
    // gives 4 - 7 = -3.
    const int offset = s.intPlaceholders - len;  // placeholder k shows digit k - offset

    // The sign goes ahead of the whole section, literals included: -5 under "$0" gives "-$5".
    std::string out = withSign ? "-" : "";
    auto putDigit = [&](int j) {
        out += intPart[static_cast<std::size_t>(j)];
        // Grouping follows the digits still to come, not where the mask has its comma.
        const int right = len - 1 - j;
        if (s.grouping && right > 0 && right % 3 == 0) out += fs.ThousandSeparator;
    };
    // A mask such as ".00" has no integer placeholder, so the integer digits are written on
    // reaching the point: 12.5 gives "12,50" with the default settings. The point itself is left
    // out when no decimals follow, as for 3 under "0.##".
    auto putPoint = [&] {
        if (s.intPlaceholders == 0)
            for (int j = 0; j < len; ++j) putDigit(j);
        if (shownDecimals > 0) out += fs.DecimalSeparator;
    };

    bool afterPoint = false;
    int k = 0;         // integer placeholders seen
    int fraction = 0;  // fraction placeholders seen
    for (std::size_t i = 0; i < s.text.size();) {
        const char c = s.text[i];
        if (IsQuote(c)) {
            out.append(QuotedContent(s.text, i));
            i = SkipQuoted(s.text, i);
            continue;
        }
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            putPoint();
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (fraction < shownDecimals) out += FractionDigit(d, fraction);
            ++fraction;
        } else if (c == '0' || c == '#') {
            // The first placeholder also writes the digits that have no place of their own: with
            // offset -3, digits 0 to 2 go out before digit 3. With a positive offset the leading
            // placeholders write nothing.
            const int j = k - offset;
            if (k == 0)
                for (int extra = 0; extra < std::min(j, len); ++extra) putDigit(extra);
            if (j >= 0 && j < len) putDigit(j);
            ++k;
        } else if (c != ',' || afterPoint) {
            // A comma before the point only asks for grouping and is not copied; after the point
            // it is literal text, as is a second point.
            out += c;
        }
        ++i;
    }
    return out;
}

// The literal text a section writes before its first digit (before: true) or after its last one.
std::string Literal(std::string_view section, bool before)
{
    // A section with no placeholder is all leading text: it comes back whole for `before` and
    // empty otherwise.
    std::string out;
    bool digitsSeen = false;
    for (std::size_t i = 0; i < section.size();) {
        const char c = section[i];
        const bool placeholder = c == '0' || c == '#' || c == '.' || c == ',';
        if (placeholder) {
            if (before) return out;
            digitsSeen = true;
            // Each placeholder starts the trailing text afresh, so text between digits is dropped
            // and only what follows the last one remains.
            out.clear();
        } else if (before || digitsSeen) {
            out.append(IsQuote(c) ? QuotedContent(section, i) : section.substr(i, 1));
        }
        i = IsQuote(c) ? SkipQuoted(section, i) : i + 1;
    }
    return out;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The digits of a number's integer part written with thousand separators between groups of three
// ("50.000"), without them; nothing when a group is out of place ("1.00", "12.3456").
std::optional<std::string> Ungrouped(std::string_view digits, char separator)
{
    std::string out;
    std::size_t group = 0;
    bool grouped = false;
    for (char c : digits) {
        if (c == separator) {
            // The first group may have one to three digits, each later one exactly three; the last
            // is checked after the loop. Digits with no separator at all pass. Other characters
            // are copied and left for TryStrToFloat to refuse.
            if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
            grouped = true;
            group = 0;
        } else {
            out += c;
            ++group;
        }
    }
    if (grouped && group != 3) return std::nullopt;
    return out;
}

// A number as one section of a mask writes it: its literal text around the digits (or without
// it), the integer part grouped in thousands when the section groups them.
std::optional<double> ReadSection(std::string_view section, std::string_view text, const FormatSettings& settings)
{
    // These strings own the text that the trimmed prefix and suffix point into, so they must stay
    // alive while those are used.
    const std::string before = Literal(section, true), after = Literal(section, false);
    text = Trimmed(text);
    const std::string_view prefix = Trimmed(before), suffix = Trimmed(after);
    // Each literal is optional, and spaces around it do not matter: under `0 "kg"`, the texts "5
    // kg", "5kg" and "5" all read as 5.
    if (!prefix.empty() && text.starts_with(prefix)) text.remove_prefix(prefix.size());
    if (!suffix.empty() && text.ends_with(suffix)) text.remove_suffix(suffix.size());
    text = Trimmed(text);
    std::string sign;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front();
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(settings.DecimalSeparator);
    std::optional<std::string> whole = std::string(text.substr(0, point));
    if (Scan(section).grouping) whole = Ungrouped(*whole, settings.ThousandSeparator);
    // Thousand separators are accepted only where the section groups: "1.000" is refused under
    // "0.00" and is 1000 under "#,##0".
    if (!whole || whole->find(settings.ThousandSeparator) != std::string::npos) return std::nullopt;
    const std::string plain = sign + *whole + std::string(point == std::string_view::npos ? "" : text.substr(point));
    // TryStrToFloat would take an exponent, but a mask never writes one, so "1E5" is refused here.
    if (plain.find_first_of("eE") != std::string::npos) return std::nullopt;
    return TryStrToFloat(plain, settings);
}

}  // namespace

std::string FormatFloat(std::string_view mask, double value)
{
    return FormatFloat(mask, value, CurrentFormatSettings());
}

std::string FormatFloat(std::string_view mask, double value, const FormatSettings& settings)
{
    if (mask.empty()) return FloatToStr(value, settings);
    const std::vector<std::string_view> texts = SplitSections(mask);
    auto section = [&](std::size_t i) {
        // A missing or empty section falls back to the first.
        return i < texts.size() && !texts[i].empty() ? Scan(texts[i]) : Scan(texts[0]);
    };
    const Section positive = section(0);
    // The value as rounded by the first section decides which section applies: -0.001 under "0.00"
    // counts as zero and is written without a sign.
    const Decimal rounded = Round(ToDecimal(value), positive.decimals);
    if (rounded.digits.empty()) return Render(section(2), Decimal{}, false, settings);
    if (rounded.negative && texts.size() > 1 && !texts[1].empty()) {
        const Section negative = section(1);
        // Starts again from the value, since this section may have another number of decimals. The
        // section's own text marks the sign: -2.5 under "0.00;(0.00)" gives "(2,50)".
        return Render(negative, Round(ToDecimal(-value), negative.decimals), false, settings);
    }
    return Render(positive, rounded, rounded.negative, settings);
}

std::string FloatToStr(double value)
{
    return FloatToStr(value, CurrentFormatSettings());
}

std::string FloatToStr(double value, const FormatSettings& settings)
{
    const Decimal d = ToDecimal(value);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    // The host's rule, on the decimal exponent: 0,0001 is still fixed, 0,00001 is 1E-5.
    const bool fixed = d.intDigits <= kSignificantDigits && d.intDigits >= -3;
    if (!fixed) {
        // One digit goes before the separator, so the exponent is one less than intDigits: 1.5e20
        // has intDigits 21 and gives "1,5E20".
        out += d.digits[0];
        if (d.digits.size() > 1) out += settings.DecimalSeparator + d.digits.substr(1);
        return out + "E" + std::to_string(d.intDigits - 1);
    }
    const std::string intPart = IntegerDigits(d);
    out += intPart.empty() ? "0" : intPart;
    const int decimals = SignificantDecimals(d);
    if (decimals > 0) {
        out += settings.DecimalSeparator;
        for (int i = 0; i < decimals; ++i) out += FractionDigit(d, i);
    }
    return out;
}

std::optional<double> TryStrToFloat(std::string_view text)
{
    return TryStrToFloat(text, CurrentFormatSettings());
}

// Checks the text by hand while copying it to `plain`, because from_chars knows only '.' as the
// decimal point and would stop at a stray character without an error.
std::optional<double> TryStrToFloat(std::string_view text, const FormatSettings& settings)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string plain;  // the same number in the C locale's notation
    std::size_t i = 0;
    auto digitsRun = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') plain += text[i++];
        return i - start;
    };
    // A leading plus is dropped, as from_chars does not accept one there.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        if (text[i++] == '-') plain += '-';
    // Digits on both sides of the separator are counted together, so ",5" and "5," are numbers
    // while "," and "-" are not.
    std::size_t mantissa = digitsRun();
    if (i < text.size() && text[i] == settings.DecimalSeparator) {
        plain += '.';
        ++i;
        mantissa += digitsRun();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        if (digitsRun() == 0) return std::nullopt;
    }
    // Anything left over refuses the whole text, thousand separators included.
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A number too large for a double, such as 1E999, also gives nothing.
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> TryStrToInt(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars takes a minus but no plus, so the plus was removed above; this test keeps "++5"
    // and "+-5" from passing as a result.
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing spaces are not skipped, so "5 " is refused, as is a number outside the 64-bit
    // range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> TryStrToFloatFormatted(std::string_view mask, std::string_view text)
{
    return TryStrToFloatFormatted(mask, text, CurrentFormatSettings());
}

std::optional<double> TryStrToFloatFormatted(std::string_view mask, std::string_view text,
                                             const FormatSettings& settings)
{
    if (mask.empty()) return TryStrToFloat(text, settings);
    const std::vector<std::string_view> sections = SplitSections(mask);
    // The first section also reads a plain minus sign, so under "0;(0)" the text "-5" is settled
    // here, while "(5)" fails and goes on to the second section, giving -5.
    if (auto value = ReadSection(sections[0], text, settings)) return value;
    // The negative section writes the value without its sign.
    if (sections.size() > 1 && !sections[1].empty())
        if (auto value = ReadSection(sections[1], text, settings)) return -*value;
    return std::nullopt;
}

}  // namespace vorda::text
