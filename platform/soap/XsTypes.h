#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::soap {

// The XML Schema decimal: an exact decimal number of any length, as the service wrote it.
class TXSDecimal {
public:
    TXSDecimal() = default;  // zero
    // The lexical form of xsd:decimal ("-12.50", "+.5", "3"); SoapError on anything else.
    static TXSDecimal FromXS(std::string_view text);
    // The shortest decimal that reads back as the same double; SoapError for NaN and infinities.
    static TXSDecimal FromDouble(double value);

    // Without exponent, leading zeros and trailing fraction zeros: "-12.5", "0.25", "100".
    std::string ToXS() const;
    double AsDouble() const;

    bool operator==(const TXSDecimal& other) const = default;  // forms are normalised

private:
    bool negative_ = false;
    std::string integer_ = "0";  // no leading zeros
    std::string fraction_;       // no trailing zeros
};

// The XML Schema dateTime: a calendar date and clock time with an optional time-zone offset.
class TXSDateTime {
public:
    TXSDateTime() = default;  // 0001-01-01T00:00:00
    // "2024-03-05T14:07:09", with optional ".fff" fraction and "Z" or "+hh:mm"; SoapError else.
    static TXSDateTime FromXS(std::string_view text);
    // From the host's date-time value (days since 1899-12-30), without a time zone.
    static TXSDateTime FromDateTime(double hostValue);

    std::string ToXS() const;
    // The host's date-time value of the clock time as written (the offset is not applied).
    double AsDateTime() const;
    // The same instant in UTC as a host date-time value (as written when there is no offset).
    double AsUTCDateTime() const;

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    int Millisecond() const { return millisecond_; }
    std::optional<int> OffsetMinutes() const { return offsetMinutes_; }
    void SetOffsetMinutes(std::optional<int> minutes) { offsetMinutes_ = minutes; }

    bool operator==(const TXSDateTime& other) const = default;

private:
    int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0, millisecond_ = 0;
    std::optional<int> offsetMinutes_;
};

// base64Binary (RFC 4648 with padding). Decoding ignores white space and raises SoapError on
// any other character outside the alphabet or a bad length.
std::string EncodeBase64(std::span<const std::byte> bytes);
std::vector<std::byte> DecodeBase64(std::string_view text);

// Text forms of the XML Schema simple types. Parsing collapses surrounding white space and
// raises SoapError on a text that is not of the type or out of its range.
std::string BooleanToXS(bool value);
bool BooleanFromXS(std::string_view text);
std::string DoubleToXS(double value);
double DoubleFromXS(std::string_view text);
template <class Int>
Int IntegerFromXS(std::string_view text);  // int16, int32, int64, uint8, uint16
extern template std::int16_t IntegerFromXS<std::int16_t>(std::string_view);
extern template std::int32_t IntegerFromXS<std::int32_t>(std::string_view);
extern template std::int64_t IntegerFromXS<std::int64_t>(std::string_view);
extern template std::uint8_t IntegerFromXS<std::uint8_t>(std::string_view);
extern template std::uint16_t IntegerFromXS<std::uint16_t>(std::string_view);

}  // namespace vorda::soap
