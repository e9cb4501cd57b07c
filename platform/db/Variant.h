#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vorda::db {

// The host's variant type tags. Callers depend on the distinction between, for example, a
// 32-bit and a 64-bit integer or an 8-bit and a Unicode string, so every tag is kept.
enum class VarType {
    Null,
    Boolean,
    SmallInt,   // 16-bit integer
    Integer,    // 32-bit integer
    Int64,
    Byte,
    Word,       // unsigned 16-bit integer
    Single,
    Double,
    Currency,
    DateTime,   // days since 1899-12-30, time of day as the fraction
    AnsiString, // 8-bit text
    UnicodeString,
    OleStr,
};

// A value of the host with its type tag. Text is held as UTF-8 whatever its tag.
class Variant {
public:
    Variant() = default;
    static Variant Null() { return {}; }
    static Variant Boolean(bool v) { return Variant(VarType::Boolean, v); }
    static Variant SmallInt(std::int16_t v) { return Variant(VarType::SmallInt, std::int64_t{v}); }
    static Variant Integer(std::int32_t v) { return Variant(VarType::Integer, std::int64_t{v}); }
    static Variant Int64(std::int64_t v) { return Variant(VarType::Int64, v); }
    static Variant Byte(std::uint8_t v) { return Variant(VarType::Byte, std::int64_t{v}); }
    static Variant Word(std::uint16_t v) { return Variant(VarType::Word, std::int64_t{v}); }
    static Variant Single(float v) { return Variant(VarType::Single, double{v}); }
    static Variant Double(double v) { return Variant(VarType::Double, v); }
    static Variant Currency(double v) { return Variant(VarType::Currency, v); }
    static Variant DateTime(double days) { return Variant(VarType::DateTime, days); }
    static Variant AnsiString(std::string v) { return Variant(VarType::AnsiString, std::move(v)); }
    static Variant String(std::string v) { return Variant(VarType::UnicodeString, std::move(v)); }
    static Variant OleStr(std::string v) { return Variant(VarType::OleStr, std::move(v)); }

    VarType Type() const { return type_; }
    bool IsNull() const { return type_ == VarType::Null; }
    bool IsText() const;
    bool IsInteger() const;  // Boolean excluded
    bool IsFloat() const;    // Single, Double, Currency, DateTime
    bool IsNumeric() const { return IsInteger() || IsFloat(); }

    // Conversions as the host makes them; a null converts to 0, false or the empty text.
    // Text that is not a number raises on AsInteger/AsFloat.
    bool AsBoolean() const;
    std::int64_t AsInt64() const;
    std::int32_t AsInteger() const;
    double AsFloat() const;
    double AsDateTime() const;
    // Text form: numbers with the host's decimal separator (',' by default) and no grouping,
    // date-times as "dd/mm/yyyy" with " hh:nn:ss" when the time is not midnight.
    std::string AsString() const;
    std::string AsString(char decimalSeparator) const;
    // The text itself, without a copy; only for IsText() values.
    const std::string& Text() const { return std::get<std::string>(payload_); }

    // Same value: nulls equal each other only, numbers compare by value whatever their tags,
    // text by its characters, a number and a text through the text's number.
    bool operator==(const Variant& other) const;
    // Order for sorting: null first, then numbers (and date-times) by value, then text.
    int Compare(const Variant& other, bool caseInsensitive = false) const;

private:
    using Payload = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    Variant(VarType type, Payload payload) : type_(type), payload_(std::move(payload)) {}
    VarType type_ = VarType::Null;
    Payload payload_;
};

const char* VarTypeName(VarType type);

// The host's text conversions under the current format settings (decimal separator, short
// date format); each throws DbError with the host's message when the text is not valid.
std::int64_t TextToInt64(std::string_view text);
double TextToFloat(std::string_view text, char decimalSeparator);
double TextToFloat(std::string_view text);
double TextToDateTime(std::string_view text);
std::string FloatToText(double value, char decimalSeparator, int precision = 15);

}  // namespace vorda::db
