#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::db {

// The host's variant type tags. Callers depend on the distinction between, for example, a
// 32-bit and a 64-bit integer or an 8-bit and a Unicode string, so every tag is kept.
enum class VarType : std::uint8_t {
    Null,
    Boolean,
    SmallInt,  // 16-bit integer
    Integer,   // 32-bit integer
    Int64,
    Byte,
    Word,  // unsigned 16-bit integer
    Single,
    Double,
    Currency,
    DateTime,    // days since 1899-12-30, time of day as the fraction
    AnsiString,  // 8-bit text
    UnicodeString,
    OleStr,
};

class TextArena;

// A value of the host with its type tag. Text is held as UTF-8 whatever its tag. A value is
// 16 bytes (datasets keep one per field of every row); text lives in one block of its own, or
// in a TextArena that the value does not own (see there).
class Variant {
public:
    Variant() = default;
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept : type_(other.type_), borrowed_(other.borrowed_), value_(other.value_)
    {
        other.type_ = VarType::Null;
    }
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept
    {
        if (this != &other) {
            ReleaseText();
            type_ = other.type_;
            borrowed_ = other.borrowed_;
            value_ = other.value_;
            other.type_ = VarType::Null;
        }
        return *this;
    }
    ~Variant() { ReleaseText(); }

    static Variant Null() { return {}; }
    static Variant Boolean(bool v) { return Variant(VarType::Boolean, Value{.boolean = v}); }
    static Variant SmallInt(std::int16_t v) { return Whole(VarType::SmallInt, v); }
    static Variant Integer(std::int32_t v) { return Whole(VarType::Integer, v); }
    static Variant Int64(std::int64_t v) { return Whole(VarType::Int64, v); }
    static Variant Byte(std::uint8_t v) { return Whole(VarType::Byte, v); }
    static Variant Word(std::uint16_t v) { return Whole(VarType::Word, v); }
    static Variant Single(float v) { return Real(VarType::Single, double{v}); }
    static Variant Double(double v) { return Real(VarType::Double, v); }
    static Variant Currency(double v) { return Real(VarType::Currency, v); }
    static Variant DateTime(double days) { return Real(VarType::DateTime, days); }
    static Variant AnsiString(std::string_view v) { return Textual(VarType::AnsiString, v); }
    static Variant String(std::string_view v) { return Textual(VarType::UnicodeString, v); }
    static Variant OleStr(std::string_view v) { return Textual(VarType::OleStr, v); }
    // The same value reading the text of `other` where it lies, without a copy: valid only while
    // `other` stands unchanged (an edit's copy of the row it edits).
    static Variant Borrow(const Variant& other)
    {
        Variant v(other.type_, other.value_);
        v.borrowed_ = other.IsText();
        return v;
    }
    // The same type and the same value: text by its characters, numbers by their value.
    bool SameAs(const Variant& other) const
    {
        if (type_ != other.type_) return false;
        if (IsText()) {
            // An edit's borrowed copy lies where the stored value does.
            const std::string_view mine = Text(), theirs = other.Text();
            return mine.size() == theirs.size() && (mine.data() == theirs.data() || mine == theirs);
        }
        if (IsNull()) return true;
        if (IsInteger()) return value_.whole == other.value_.whole;
        if (IsFloat()) return value_.real == other.value_.real;
        return *this == other;
    }

    VarType Type() const { return type_; }
    bool IsNull() const { return type_ == VarType::Null; }
    bool IsText() const
    {
        return type_ == VarType::AnsiString || type_ == VarType::UnicodeString || type_ == VarType::OleStr;
    }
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
    std::string AsString() const { return IsText() ? std::string(Text()) : AsString(DefaultDecimalSeparator()); }
    std::string AsString(char decimalSeparator) const;
    // The text itself, without a copy; the empty text for values that are not text.
    std::string_view Text() const
    {
        return IsText() ? std::string_view(value_.text->Chars(), value_.text->size) : std::string_view();
    }

    // Same value: nulls equal each other only, numbers compare by value whatever their tags,
    // text by its characters, a number and a text through the text's number.
    bool operator==(const Variant& other) const;
    // Order for sorting: null first, then numbers (and date-times) by value, then text.
    int Compare(const Variant& other, bool caseInsensitive = false) const;

private:
    friend class TextArena;
    struct TextBlock {
        std::size_t size;
        const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
        char* Chars() { return reinterpret_cast<char*>(this + 1); }
    };
    union Value {
        bool boolean;
        std::int64_t whole;
        double real;
        TextBlock* text;
    };

    Variant(VarType type, Value value) : type_(type), value_(value) {}
    static Variant Whole(VarType type, std::int64_t v) { return Variant(type, Value{.whole = v}); }
    static Variant Real(VarType type, double v) { return Variant(type, Value{.real = v}); }
    static Variant Textual(VarType type, std::string_view text);
    static TextBlock* CopyText(std::string_view text);
    void ReleaseText()
    {
        if (IsText() && !borrowed_) FreeText(value_.text);
        type_ = VarType::Null;
        borrowed_ = false;
    }
    static void FreeText(TextBlock* text);
    static char DefaultDecimalSeparator();

    VarType type_ = VarType::Null;
    bool borrowed_ = false;  // the text lives in a TextArena
    Value value_{.whole = 0};
};

// Room for the text of many values that go together (the rows of one result): a value made here
// points at its text instead of owning a block of its own, so that filling and dropping a large
// result costs no allocation per text. Its values must be gone, or overwritten, before the
// arena is cleared or destroyed; a copy of one owns its text like any other value.
class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena(TextArena&&) noexcept = default;
    TextArena& operator=(TextArena&&) noexcept = default;
    ~TextArena();

    Variant String(std::string_view text) { return Make(VarType::UnicodeString, text); }
    Variant AnsiString(std::string_view text) { return Make(VarType::AnsiString, text); }
    // Forgets every text, keeping the memory for the next fill.
    void Clear();

private:
    Variant Make(VarType type, std::string_view text);
    void* Allocate(std::size_t bytes);

    static constexpr std::size_t kBlockBytes = 64 * 1024;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;     // of kBlockBytes, reused
    std::vector<std::unique_ptr<std::byte[]>> oversized_;  // one text each, freed on Clear
    std::size_t block_ = 0;                                // the block being filled
    std::size_t used_ = 0;                                 // bytes taken in it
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
