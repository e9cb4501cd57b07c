/*
 * Converts, copies, compares and formats the tagged values that dataset cells hold. Text sits in a
 * block made of a size header, the characters and a closing zero; a block is either owned by one
 * value and freed with it, or lies elsewhere and is marked as borrowed. The parsers at the top
 * report failure as false, so the conversions can try one reading of a text after another before
 * ConvertError raises. Separators and the date layout come from the current format settings at
 * each call, so the same text may convert differently once those change.
 */
#include "platform/db/Variant.h"

#include "platform/db/DbError.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>

namespace vorda::db {
namespace {

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    // A blank or empty text has no first character; returning here also keeps npos out of the
    // subtraction below.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Declared noreturn so that conversions such as AsBoolean can end with it instead of a return. The
// message quotes the text as it was passed in, blanks included.
[[noreturn]] void ConvertError(std::string_view text, const char* what)
{
    throw DbError("'" + std::string(text) + "' is not a valid " + what);
}

// Banker's rounding, as the host rounds a float that it turns into an integer.
std::int64_t RoundToInt64(double v)
{
    // The bounds are 2^63 and -2^63. The upper one is refused because the largest 64-bit integer
    // is one less, while the lower one fits exactly. Casting a value outside them, or a NaN, would
    // be undefined.
    if (!std::isfinite(v) || v >= 9.2233720368547758e18 || v < -9.2233720368547758e18)
        throw DbError("Invalid floating point operation");
    // nearbyint follows the current rounding mode, by default to the nearest with ties to even:
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

// Accepts a text only when all of it, blanks at the ends aside, is one whole number that fits.
// `out` means something only after a true: "12x" leaves 12 in it and still returns false.
bool ParseInt64(std::string_view text, std::int64_t& out)
{
    text = Trim(text);
    // from_chars reads a minus sign but not a plus sign, so the plus goes first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

bool ParseFloat(std::string_view text, char separator, double& out)
{
    text = Trim(text);
    std::string canonical(text);
    // from_chars knows only '.' as the decimal point, whatever the settings. With ',' as separator
    // "3,5" becomes "3.5", "3.5" is refused, and "1,2,3" becomes "1.2.3", which fails below
    // because parsing stops at the second point.
    for (char& c : canonical) {
        if (c == separator)
            c = '.';
        else if (c == '.')
            return false;  // only the settings' separator is a decimal point
    }
    if (!canonical.empty() && canonical.front() == '+') canonical.erase(0, 1);
    const char* begin = canonical.data();
    const char* end = begin + canonical.size();
    const auto [stop, ec] = std::from_chars(begin, end, out);
    // from_chars also reads "inf" and "nan"; isfinite keeps those from passing as numbers.
    return !canonical.empty() && ec == std::errc{} && stop == end && std::isfinite(out);
}

// Splits "a<sep>b<sep>c" into up to three whole numbers; false when any part is not one.
bool SplitNumbers(std::string_view text, char separator, int (&parts)[3], int& count)
{
    // `count` tells how many parts were filled; the others keep what the caller put there. "14:05"
    // gives 2 parts, "1/2/3/4" fails because "4" is left over, and an empty text succeeds with 0,
    // so the caller has to check the count.
    count = 0;
    while (!text.empty() && count < 3) {
        const auto pos = text.find(separator);
        const std::string_view piece = text.substr(0, pos);
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[count]);
        if (piece.empty() || ec != std::errc{} || end != piece.data() + piece.size()) return false;
        ++count;
        if (pos == std::string_view::npos) return true;
        text.remove_prefix(pos + 1);
    }
    return text.empty();
}

bool ParseDateTime(std::string_view text, double& out)
{
    const text::FormatSettings& fs = text::CurrentFormatSettings();
    text = Trim(text);
    // The first blank parts the date from the time. Without one the time stays 0:00:00; with one,
    // hours and minutes are required and seconds may be left out.
    const auto blank = text.find(' ');
    int date[3] = {0, 0, 0}, time[3] = {0, 0, 0};
    int dateCount = 0, timeCount = 0;
    if (!SplitNumbers(text.substr(0, blank), fs.DateSeparator, date, dateCount) || dateCount != 3) return false;
    if (blank != std::string_view::npos &&
        (!SplitNumbers(Trim(text.substr(blank + 1)), fs.TimeSeparator, time, timeCount) || timeCount < 2))
        return false;
    // The order of day, month and year follows the short date format.
    const std::string& f = fs.ShortDateFormat;
    // Pairs each date part with the place of its letter in the format, so that sorting by place
    // gives the order in which the numbers were written. For "mm/dd/yyyy" the places are month 0,
    // day 3 and year 6, so "02/01/2024" puts 2 in the month and 1 in the day.
    std::pair<std::size_t, int*> order[3] = {
        {f.find_first_of("dD"), nullptr}, {f.find_first_of("mM"), nullptr}, {f.find_first_of("yY"), nullptr}};
    text::DateParts parts;
    order[0].second = &parts.day;
    order[1].second = &parts.month;
    order[2].second = &parts.year;
    std::sort(std::begin(order), std::end(order));
    for (int i = 0; i < 3; ++i) *order[i].second = date[i];
    // Short years fall between 1950 and 2049: 49 becomes 2049 and 50 becomes 1950.
    if (parts.year < 100) parts.year += parts.year < 50 ? 2000 : 1900;
    parts.hour = time[0];
    parts.minute = time[1];
    parts.second = time[2];
    // A date that the encoder refuses becomes a plain false, as for any other bad text, which
    // leaves AsDateTime free to try the text as a number.
    try {
        out = text::EncodeDateTime(parts);
    } catch (const std::invalid_argument&) {
        return false;
    }
    return true;
}

}  // namespace

// Stricter than AsInt64 on the same text: there is no second reading as a fraction, so "2.5"
// raises here whatever the separator.
std::int64_t TextToInt64(std::string_view text)
{
    std::int64_t value = 0;
    if (!ParseInt64(text, value)) ConvertError(text, "integer value");
    return value;
}

double TextToFloat(std::string_view text, char decimalSeparator)
{
    double value = 0;
    if (!ParseFloat(text, decimalSeparator, value)) ConvertError(text, "floating point value");
    return value;
}

double TextToFloat(std::string_view text)
{
    return TextToFloat(text, text::CurrentFormatSettings().DecimalSeparator);
}

// Takes a written date only; a bare day count such as "45000", which AsDateTime accepts, raises
// here.
double TextToDateTime(std::string_view text)
{
    double value = 0;
    if (!ParseDateTime(text, value)) ConvertError(text, "date and time");
    return value;
}

std::string FloatToText(double value, char decimalSeparator, int precision)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // A whole number within the precision prints as its digits alone, as "%g" prints it.
    constexpr double kLimites[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    // The limit on precision keeps the table index in range, and the largest entry, 1e18, keeps
    // the cast within a long long. With precision 7, 1500 prints as "1500", while 12345678 is not
    // below 1e7 and goes on to "%g", ending as "1,234568E7" with a comma separator.
    if (precision > 0 && precision < static_cast<int>(std::size(kLimites)) && value == std::trunc(value) &&
        std::fabs(value) < kLimites[precision]) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
        return std::string(digits, end);
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    std::string s = buf;
    // The host writes the exponent as "E-5" / "E15", not "e-05" / "e+15".
    if (const auto e = s.find('e'); e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        // stoi takes the sign and drops the leading zeros: "-05" gives -5 and "+15" gives 15.
        int exponent = std::stoi(s.substr(e + 1));
        s = mantissa + "E" + std::to_string(exponent);
    }
    std::replace(s.begin(), s.end(), '.', decimalSeparator);
    if (s == "-0") s = "0";
    return s;
}

// Makes a block that the caller owns and must give back through FreeText. The size in the header
// leaves out the closing zero, though the allocation counts it.
Variant::TextBlock* Variant::CopyText(std::string_view text)
{
    void* memory = ::operator new(sizeof(TextBlock) + text.size() + 1);
    auto* block = new (memory) TextBlock{text.size()};
    // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty()) std::memcpy(block->Chars(), text.data(), text.size());
    block->Chars()[text.size()] = '\0';
    return block;
}

Variant Variant::Textual(VarType type, std::string_view text)
{
    return Variant(type, Value{.text = CopyText(text)});
}

// Pairs with the plain operator new in CopyText. TextBlock holds just a size, so there is no
// destructor to run first. Arena text must not come here, which is what borrowed_ guards in
// ReleaseText.
void Variant::FreeText(TextBlock* text)
{
    ::operator delete(text);
}

TextArena::~TextArena() = default;

void TextArena::Clear()
{
    // Filling starts over at the first block, so later texts overwrite the earlier ones in place.
    block_ = 0;
    used_ = 0;
    oversized_.clear();
}

void* TextArena::Allocate(std::size_t bytes)
{
    // Rounds up to the header's alignment, so that the next text starts aligned too: with an
    // alignment of 8, 21 bytes take 24.
    bytes = (bytes + alignof(Variant::TextBlock) - 1) & ~(alignof(Variant::TextBlock) - 1);
    // A text above a quarter block, 16384 bytes, gets memory of its own. A block given up because
    // the next text does not fit therefore wastes less than that quarter.
    if (bytes > kBlockBytes / 4) {
        oversized_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
        return oversized_.back().get();
    }
    // True for the very first text, when there are no blocks yet, and when the current block lacks
    // room. After a Clear the next block usually exists already and is taken without allocating.
    if (block_ == blocks_.size() || used_ + bytes > kBlockBytes) {
        if (block_ < blocks_.size()) ++block_;  // the block being filled is full
        if (block_ == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes));
        used_ = 0;
    }
    void* memory = blocks_[block_].get() + used_;
    used_ += bytes;
    return memory;
}

Variant TextArena::Make(VarType type, std::string_view text)
{
    void* memory = Allocate(sizeof(Variant::TextBlock) + text.size() + 1);
    auto* block = new (memory) Variant::TextBlock{text.size()};
    if (!text.empty()) std::memcpy(block->Chars(), text.data(), text.size());
    block->Chars()[text.size()] = '\0';
    Variant value(type, Variant::Value{.text = block});
    // Keeps the value's destructor from freeing memory that belongs to the arena.
    value.borrowed_ = true;
    return value;
}

// borrowed_ is left at false on purpose: the text is copied into a block of its own, so the copy
// may outlive the arena or the value that the source borrowed from.
Variant::Variant(const Variant& other) : type_(other.type_), value_(other.value_)
{
    if (IsText()) value_.text = CopyText(other.Text());
}

Variant& Variant::operator=(const Variant& other)
{
    if (this != &other) {
        // The copy comes before the release, so a failed allocation leaves this value as it was,
        // and a source that borrows this very text can still be read. ReleaseText also clears
        // borrowed_, which makes the new block an owned one.
        TextBlock* text = other.IsText() ? CopyText(other.Text()) : nullptr;
        ReleaseText();
        type_ = other.type_;
        value_ = other.value_;
        if (text) value_.text = text;
    }
    return *this;
}

bool Variant::IsInteger() const
{
    switch (type_) {
        case VarType::SmallInt:
        case VarType::Integer:
        case VarType::Int64:
        case VarType::Byte:
        case VarType::Word:
            return true;
        default:
            return false;
    }
}

bool Variant::IsFloat() const
{
    return type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Currency ||
           type_ == VarType::DateTime;
}

bool Variant::AsBoolean() const
{
    if (IsNull()) return false;
    if (type_ == VarType::Boolean) return value_.boolean;
    if (IsInteger()) return value_.whole != 0;
    if (IsFloat()) return value_.real != 0;
    // The words are tried before the number, without regard to ASCII case; then "0" is false and
    // "-1" is true.
    const std::string_view t = Trim(Text());
    if (text::EqualsIgnoringAsciiCase(t, "true")) return true;
    if (text::EqualsIgnoringAsciiCase(t, "false")) return false;
    double number = 0;
    if (ParseFloat(t, text::CurrentFormatSettings().DecimalSeparator, number)) return number != 0;
    ConvertError(Text(), "boolean value");
}

std::int64_t Variant::AsInt64() const
{
    if (IsNull()) return 0;
    if (type_ == VarType::Boolean) return value_.boolean ? -1 : 0;  // the host's True is all bits set
    if (IsInteger()) return value_.whole;
    if (IsFloat()) return RoundToInt64(value_.real);
    std::int64_t value = 0;
    // The whole-number reading goes first because a double is exact only up to 2^53:
    // "9007199254740993" would lose its last digit. A fraction such as "2,5" takes the second way
    // and rounds to 2.
    if (ParseInt64(Text(), value)) return value;
    double number = 0;
    if (ParseFloat(Text(), text::CurrentFormatSettings().DecimalSeparator, number)) return RoundToInt64(number);
    ConvertError(Text(), "integer value");
}

std::int32_t Variant::AsInteger() const
{
    // These two tags are only made from 16-bit and 32-bit values, so no range check is needed; the
    // rest goes through AsInt64 and is checked.
    if (type_ == VarType::Integer || type_ == VarType::SmallInt) return static_cast<std::int32_t>(value_.whole);
    const std::int64_t v = AsInt64();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw DbError("Value " + std::to_string(v) + " is out of the integer range");
    return static_cast<std::int32_t>(v);
}

double Variant::AsFloat() const
{
    if (IsFloat()) return value_.real;
    if (IsInteger()) return static_cast<double>(value_.whole);
    if (IsNull()) return 0;
    // True is -1 here as well, so that both numeric conversions agree.
    if (type_ == VarType::Boolean) return value_.boolean ? -1 : 0;
    return TextToFloat(Text());
}

double Variant::AsDateTime() const
{
    // A written date is tried first, then a number of days. Values that are not text are taken as
    // day counts, so a null gives day 0.
    if (IsText()) {
        double value = 0;
        if (ParseDateTime(Text(), value)) return value;
        if (ParseFloat(Text(), text::CurrentFormatSettings().DecimalSeparator, value)) return value;
        ConvertError(Text(), "date and time");
    }
    return AsFloat();
}

char Variant::DefaultDecimalSeparator()
{
    return text::CurrentFormatSettings().DecimalSeparator;
}

std::string Variant::AsString(char decimalSeparator) const
{
    switch (type_) {
        case VarType::Null:
            return {};
        case VarType::Boolean:
            return value_.boolean ? "True" : "False";
        case VarType::Single:
            // A Single is stored widened to double, which exposes its rounding: 0.1f is about
            // 0.10000000149. Seven digits bring back "0,1".
            return FloatToText(value_.real, decimalSeparator, 7);
        case VarType::Double:
            return FloatToText(value_.real, decimalSeparator);
        case VarType::Currency:
            // Currency shows at most four decimals: 1.23456 is written from 1.2346.
            return FloatToText(std::round(value_.real * 10000) / 10000, decimalSeparator);
        case VarType::DateTime:
            return text::DateTimeToString(value_.real);
        case VarType::AnsiString:
        case VarType::UnicodeString:
        case VarType::OleStr:
            return std::string(Text());
        // The tags left are the integer ones, which all keep their value in `whole`.
        default:
            return std::to_string(value_.whole);
    }
}

bool Variant::operator==(const Variant& other) const
{
    if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
    if (IsText() && other.IsText()) return Text() == other.Text();
    // A Boolean equals only another Boolean: True differs from the integer -1, although it
    // converts to it.
    if (type_ == VarType::Boolean || other.type_ == VarType::Boolean)
        return type_ == other.type_ && AsBoolean() == other.AsBoolean();
    // Compared as integers, since large ones that differ could become the same double.
    if (IsInteger() && other.IsInteger()) return value_.whole == other.value_.whole;
    const char sep = text::CurrentFormatSettings().DecimalSeparator;
    double a = 0, b = 0;
    // The comma expression stores the number and yields false, so only a text that does not parse
    // returns here. Integer 12 equals the text "12", and "abc" is unequal to any number without
    // raising.
    if (IsText() ? !ParseFloat(Text(), sep, a) : (a = AsFloat(), false)) return false;
    if (other.IsText() ? !ParseFloat(other.Text(), sep, b) : (b = other.AsFloat(), false)) return false;
    return a == b;
}

int Variant::Compare(const Variant& other, bool caseInsensitive) const
{
    // Groups are settled before values, so integer 12 sorts before the text "12" although
    // operator== calls them equal. Booleans are in the number group as -1 and 0, which puts True
    // before False.
    const auto rank = [](const Variant& v) { return v.IsNull() ? 0 : v.IsText() ? 2 : 1; };
    const int ra = rank(*this), rb = rank(other);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 0) return 0;
    if (ra == 1) {
        if (IsInteger() && other.IsInteger()) {
            const auto a = value_.whole, b = other.value_.whole;
            return a < b ? -1 : a > b ? 1 : 0;
        }
        const double a = AsFloat(), b = other.AsFloat();
        return a < b ? -1 : a > b ? 1 : 0;
    }
    if (!caseInsensitive) {
        // Compares the bytes of the UTF-8 text and brings the result down to -1, 0 or 1.
        const int c = Text().compare(other.Text());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    return text::CompareIgnoringAsciiCase(Text(), other.Text());
}

const char* VarTypeName(VarType type)
{
    // Indexed by the tag's number, so the names must keep the order of VarType.
    static const char* const names[] = {"Null", "Boolean", "SmallInt",      "Integer", "Int64",
                                        "Byte", "Word",    "Single",        "Double",  "Currency",
                                        "Date", "String",  "UnicodeString", "OleStr"};
    return names[static_cast<int>(type)];
}

}  // namespace vorda::db
