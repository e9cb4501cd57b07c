/*
 * Converts between XML Schema text and host values: decimals, date-times, base64, booleans,
 * floating-point numbers and integers. The readers drop surrounding white space or, for base64,
 * white space anywhere, then check the form and report bad input through Invalid, which throws
 * SoapError. Decimals are kept as normalised digit strings and date-times as separate fields, with
 * the offset absent when the text gave none. Number conversions use to_chars and from_chars, so
 * the process locale has no effect on them.
 */
#include "platform/soap/XsTypes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/soap/SoapError.h"
#include "platform/text/DateTime.h"

namespace vorda::soap {
namespace {

// Trims both ends only; white space inside the text stays and makes the later checks fail.
std::string_view Collapse(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Quotes at most 40 characters of the input, so that a huge value does not flood the message. As
// it never returns, callers need no return statement after it.
[[noreturn]] void Invalid(std::string_view type, std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    throw SoapError("invalid " + std::string(type) + " value '" + shown + "'");
}

// True for an empty view as well, so callers that need a digit must test for emptiness themselves.
bool AllDigits(std::string_view s)
{
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A fixed-width unsigned field of a date-time text.
int Field(std::string_view text, std::size_t pos, std::size_t width, std::string_view whole)
{
    // The length is tested first, as substr alone would silently shorten a field that runs past
    // the end.
    if (pos + width > text.size() || !AllDigits(text.substr(pos, width))) Invalid("xsd:dateTime", whole);
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value * 10 + (text[pos + i] - '0');
    return value;
}

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c)
{
    const auto pos = kBase64.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

std::string TwoDigits(int v)
{
    // Holds for 0 to 99 only; a larger value would give a character beyond '9'.
    return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

TXSDecimal TXSDecimal::FromXS(std::string_view text)
{
    const auto t = Collapse(text);
    std::string_view rest = t;
    TXSDecimal d;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        d.negative_ = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const auto dot = rest.find('.');
    auto integer = rest.substr(0, dot);
    auto fraction = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    // Either side of the point may be empty but not both: "5." and ".5" pass, "." does not.
    if ((integer.empty() && fraction.empty()) || !AllDigits(integer) || !AllDigits(fraction))
        Invalid("xsd:decimal", text);
    while (integer.size() > 1 && integer.front() == '0') integer.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    // Stored without superfluous zeros, so equal values have equal digits: "-007.50" becomes
    // minus, "7" and "5", which ToXS writes as "-7.5". A missing integer part becomes "0".
    d.integer_ = integer.empty() ? "0" : std::string(integer);
    d.fraction_ = std::string(fraction);
    // Zero has no sign, so "-0.0" is written as "0".
    if (d.integer_ == "0" && d.fraction_.empty()) d.negative_ = false;
    return d;
}

TXSDecimal TXSDecimal::FromDouble(double value)
{
    if (!std::isfinite(value)) throw SoapError("xsd:decimal cannot hold " + DoubleToXS(value));
    // Shortest round-trip digits in fixed notation.
    std::array<char, 400> buffer{};
    // Even the largest and the tiniest doubles stay below 400 characters in fixed notation, so the
    // result's error code is not consulted. Fixed notation is required because FromXS takes no
    // exponent.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return FromXS(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
}

std::string TXSDecimal::ToXS() const
{
    std::string text = negative_ ? "-" : "";
    text += integer_;
    if (!fraction_.empty()) text += "." + fraction_;
    return text;
}

double TXSDecimal::AsDouble() const
{
    const auto text = ToXS();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TXSDateTime TXSDateTime::FromXS(std::string_view text)
{
    const auto t = Collapse(text);
    TXSDateTime dt;
    // The length test must come first: it makes the fixed positions valid to index. The year has
    // exactly four digits here, with no sign.
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        Invalid("xsd:dateTime", text);
    dt.year_ = Field(t, 0, 4, text);
    dt.month_ = Field(t, 5, 2, text);
    dt.day_ = Field(t, 8, 2, text);
    dt.hour_ = Field(t, 11, 2, text);
    dt.minute_ = Field(t, 14, 2, text);
    dt.second_ = Field(t, 17, 2, text);
    std::size_t pos = 19;
    if (pos < t.size() && t[pos] == '.') {
        const auto start = ++pos;
        while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') ++pos;
        if (pos == start) Invalid("xsd:dateTime", text);
        // Digits past the third are cut off, not rounded: ".1239" gives 123 milliseconds. Fewer
        // digits are scaled up below, so ".5" goes from 5 to 50 to 500.
        const auto digits = t.substr(start, std::min<std::size_t>(pos - start, 3));
        dt.millisecond_ = Field(digits, 0, digits.size(), text);
        for (std::size_t i = digits.size(); i < 3; ++i) dt.millisecond_ *= 10;
    }
    if (pos < t.size()) {
        if (t[pos] == 'Z' && pos + 1 == t.size()) {
            dt.offsetMinutes_ = 0;
        } else if ((t[pos] == '+' || t[pos] == '-') && pos + 6 == t.size() && t[pos + 3] == ':') {
            const int hours = Field(t, pos + 1, 2, text);
            const int minutes = Field(t, pos + 4, 2, text);
            if (hours > 14 || minutes > 59) Invalid("xsd:dateTime", text);
            // The sign covers hours and minutes together: "-05:30" is -(5 * 60 + 30) = -330.
            dt.offsetMinutes_ = (t[pos] == '-' ? -1 : 1) * (hours * 60 + minutes);
        } else {
            Invalid("xsd:dateTime", text);
        }
    }
    // Hour 24 is accepted only as exactly 24:00:00, with no minutes, seconds or milliseconds.
    const bool endOfDay = dt.hour_ == 24 && dt.minute_ == 0 && dt.second_ == 0 && dt.millisecond_ == 0;
    if (dt.year_ < 1 || !text::IsValidDate(dt.year_, dt.month_, dt.day_) || (dt.hour_ > 23 && !endOfDay) ||
        dt.minute_ > 59 || dt.second_ > 59)
        Invalid("xsd:dateTime", text);
    if (endOfDay) {  // 24:00:00 is the first instant of the next day
        // FromDateTime returns a value without an offset, so the offset is saved and put back.
        // Host values count days, hence the + 1: 2024-02-28T24:00:00 becomes 2024-02-29T00:00:00,
        // with month and year ends handled by the decoding.
        const auto offset = dt.offsetMinutes_;
        dt = FromDateTime(text::EncodeDateTime({dt.year_, dt.month_, dt.day_, 0, 0, 0, 0}) + 1);
        dt.offsetMinutes_ = offset;
    }
    return dt;
}

// The offset stays unset, as a host value knows no zone; ToXS then writes no suffix.
TXSDateTime TXSDateTime::FromDateTime(double hostValue)
{
    const auto p = text::DecodeDateTime(hostValue);
    TXSDateTime dt;
    dt.year_ = p.year;
    dt.month_ = p.month;
    dt.day_ = p.day;
    dt.hour_ = p.hour;
    dt.minute_ = p.minute;
    dt.second_ = p.second;
    dt.millisecond_ = p.millisecond;
    return dt;
}

std::string TXSDateTime::ToXS() const
{
    std::string year = std::to_string(year_);
    // Years are padded to four digits, 800 to "0800", as FromXS reads fixed positions.
    year.insert(0, 4 - std::min<std::size_t>(4, year.size()), '0');
    std::string text = year + "-" + TwoDigits(month_) + "-" + TwoDigits(day_) + "T" + TwoDigits(hour_) + ":" +
                       TwoDigits(minute_) + ":" + TwoDigits(second_);
    if (millisecond_ != 0) {
        // Adding 1000 keeps leading zeros: 50 becomes "1050", then "050", and after trimming
        // ".05". The trimming stops in time because a nonzero value has a nonzero digit.
        text += "." + std::to_string(millisecond_ + 1000).substr(1);
        while (text.back() == '0') text.pop_back();
    }
    // An absent offset writes nothing, which differs from an offset of 0, written as "Z".
    if (offsetMinutes_) {
        const int m = *offsetMinutes_;
        if (m == 0)
            text += "Z";
        else
            text += std::string(m < 0 ? "-" : "+") + TwoDigits(std::abs(m) / 60) + ":" + TwoDigits(std::abs(m) % 60);
    }
    return text;
}

// Gives the clock reading as written, without applying the offset.
double TXSDateTime::AsDateTime() const
{
    return text::EncodeDateTime({year_, month_, day_, hour_, minute_, second_, millisecond_});
}

double TXSDateTime::AsUTCDateTime() const
{
    // The offset is local time minus UTC, in minutes, and a day has 1440. With +02:00, 120 / 1440
    // of a day is taken off, so 10:00 becomes 08:00. Without an offset the value is taken as it
    // is.
    return AsDateTime() - offsetMinutes_.value_or(0) / 1440.0;
}

std::string EncodeBase64(std::span<const std::byte> bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < 3; ++k)
            chunk = (chunk << 8) | (k < n ? std::to_integer<std::uint32_t>(bytes[i + k]) : 0U);
        // n input bytes fill n + 1 characters and "=" pads the rest. The single byte 0x4D gives
        // the chunk 0x4D0000, whose first two groups are 19 and 16: "TQ==".
        for (std::size_t k = 0; k < 4; ++k) out.push_back(k <= n ? kBase64[(chunk >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return out;
}

std::vector<std::byte> DecodeBase64(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    // Encoders often wrap base64 into lines, so white space is removed before the length is
    // checked and the groups are counted.
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean.push_back(c);
    if (clean.size() % 4 != 0) Invalid("xsd:base64Binary", text);
    std::vector<std::byte> out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        std::uint32_t chunk = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            const bool last = i + 4 == clean.size();
            // Padding is allowed only in the last group, as its fourth character or as its third
            // and fourth together. Elsewhere "=" falls through to Base64Value, which gives -1, and
            // is refused.
            if (c == '=' && last && k >= 2 && (k == 3 || clean[i + 3] == '=')) {
                ++padding;
                // Padding still shifts the chunk, so the real bits end up in the same places as in
                // a full group.
                chunk <<= 6;
                continue;
            }
            const int v = Base64Value(c);
            if (v < 0 || padding > 0) Invalid("xsd:base64Binary", text);
            chunk = (chunk << 6) | static_cast<std::uint32_t>(v);
        }
        // Each padding character stands for one byte less: "TQ==" has two and yields the single
        // byte 0x4D.
        for (int k = 0; k < 3 - padding; ++k) out.push_back(static_cast<std::byte>((chunk >> (16 - 8 * k)) & 0xFF));
    }
    return out;
}

std::string BooleanToXS(bool value)
{
    return value ? "true" : "false";
}

bool BooleanFromXS(std::string_view text)
{
    // Only these four lower-case forms count; "TRUE" is refused.
    const auto t = Collapse(text);
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    Invalid("xsd:boolean", text);
}

std::string DoubleToXS(double value)
{
    // XML Schema spells the special values its own way, unlike to_chars, so they are handled
    // first.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    std::array<char, 64> buffer{};
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // double, well within 64 characters.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

double DoubleFromXS(std::string_view text)
{
    auto t = Collapse(text);
    if (t == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (t == "INF" || t == "+INF") return std::numeric_limits<double>::infinity();
    if (t == "-INF") return -std::numeric_limits<double>::infinity();
    // from_chars accepts no leading plus, though XML Schema does.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '-' || t.front() == '.'))
        Invalid("xsd:double", text);
    double value = 0;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    // Trailing characters are refused, as in "1.5x". A range error is not refused here, because
    // the form is valid and the value is settled below.
    if (result.ec == std::errc::invalid_argument || result.ptr != t.data() + t.size()) Invalid("xsd:double", text);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: infinity for a huge magnitude, zero for a tiny one.
        const bool negative = t.front() == '-';
        const bool tiny = t.find("e-") != std::string_view::npos || t.find("E-") != std::string_view::npos ||
                          t.substr(negative ? 1 : 0, 2) == "0." || t[negative ? 1 : 0] == '.';
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -magnitude : magnitude;
    }
    return value;
}

template <class Int>
Int IntegerFromXS(std::string_view text)
{
    auto t = Collapse(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') Invalid("xsd integer", text);
    Int value{};
    const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    // Out-of-range numbers are refused rather than wrapped: 300 as std::uint8_t or 40000 as
    // std::int16_t throws. Stopping before the end, as "12.0" does at the point, is refused too.
    if (result.ec != std::errc() || result.ptr != t.data() + t.size()) Invalid("xsd integer", text);
    return value;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here; a new integer type needs its own line.
template std::int16_t IntegerFromXS<std::int16_t>(std::string_view);
template std::int32_t IntegerFromXS<std::int32_t>(std::string_view);
template std::int64_t IntegerFromXS<std::int64_t>(std::string_view);
template std::uint8_t IntegerFromXS<std::uint8_t>(std::string_view);
template std::uint16_t IntegerFromXS<std::uint16_t>(std::string_view);

}  // namespace vorda::soap
