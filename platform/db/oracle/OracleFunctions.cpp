/*
 * Gives a SQLite connection a set of Oracle's SQL functions, with Oracle's implicit conversions
 * and error messages. RegisterOracleFunctions makes one FunctionState per connection, enters it in
 * a registry and passes it to SQLite as the functions' user data. A scalar call then runs through
 * Call, which wraps SQLite's arguments in Args, runs the body and turns an exception into an SQL
 * error; the bodies read through Args and answer through the Result helpers. Registration has to
 * come before NlsOf, which hands out the session settings that later calls read. The registry and
 * the server clock are shared by the whole process, each behind its own mutex.
 */
#include "platform/db/oracle/OracleFunctions.h"

#include "platform/db/DbError.h"
#include "platform/db/oracle/ColumnConversions.h"
#include "platform/db/oracle/Nls.h"
#include "platform/db/oracle/OracleFormat.h"
#include "platform/db/oracle/OracleText.h"
#include "platform/db/oracle/StoredValues.h"
#include "platform/text/CodePage.h"
#include "platform/text/DateTime.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorda::db {
namespace {

namespace fmt = oracle_format;
namespace txt = oracle_text;

// Results that are dates carry this subtype, so that TO_CHAR(date) and date || text know them
// from numbers (both are REAL in SQLite).
constexpr unsigned int kDateSubtype = 'D';

// Per-connection state of the functions; owned by the connection (freed when it closes).
struct FunctionState {
    // The key of this state in the registry; DestroyFunctionState needs it to find the entry
    // again.
    sqlite3* db = nullptr;
    // Args refers to these settings and does not copy them, so a change made through NlsOf holds
    // from the next call on.
    NlsSettings nls;
    // The SQL text of a storing call names a column by its index in the `checked` list here, so
    // the list must still fit the statements that carry such numbers.
    ColumnCache columns;
};

// Guards the map and its lookups, not the contents of a FunctionState: the pointers and references
// handed out by ColumnCacheOf and NlsOf are used after the lock is gone.
std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The pointers do not own their states. SQLite holds each state as user data and frees it through
// DestroyFunctionState.
std::unordered_map<sqlite3*, FunctionState*>& Registry()
{
    static std::unordered_map<sqlite3*, FunctionState*> registry;
    return registry;
}

// SQLite calls this when it drops vorda_nls_decimal, the one function registered with a
// destructor. The lock is declared after the owning pointer and so is released first; the entry is
// gone from the map before the state is freed, and a lookup cannot meet a dead pointer.
void DestroyFunctionState(void* data)
{
    std::unique_ptr<FunctionState> connection(static_cast<FunctionState*>(data));
    std::lock_guard lock(RegistryMutex());
    const auto it = Registry().find(connection->db);
    // The pointer is compared as well as the key, so that an entry under the same handle that
    // belongs to another state stays.
    if (it != Registry().end() && it->second == connection.get()) Registry().erase(it);
}

std::mutex& ClockMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<double()>& Clock()
{
    static std::function<double()> clock;
    return clock;
}

// Removes binary noise before values are compared or cut: 0.1 + 0.2 is 0.30000000000000004 as a
// double, and equals 0.3 after this.
double Normalize(double v)
{
    return fmt::Significant(v);
}

// ---------------------------------------------------------------------------------------------
// Arguments and results with Oracle's implicit conversions.

constexpr long long kLargestInteger = 1000000000000000000LL;  // 10^18: positions, counts and digits beyond mean nothing

// A view of one call's arguments. It owns nothing: the context and the values belong to SQLite and
// last only for the call, so neither an Args nor a view taken from it may be kept.
class Args {
public:
    // The user data is cast unchecked, so a function that goes through Call must be registered
    // with the connection's FunctionState as its data.
    Args(sqlite3_context* ctx, int argc, sqlite3_value** argv)
        : ctx_(ctx), argc_(argc), argv_(argv), nls_(static_cast<FunctionState*>(sqlite3_user_data(ctx))->nls)
    {}

    int Count() const { return argc_; }
    sqlite3_value* Value(int i) const { return argv_[i]; }
    const NlsSettings& Nls() const { return nls_; }
    // The column that a checking call's argument i names by its number (ColumnConversions.h).
    const StoredColumn& CheckedColumn(int i) const
    {
        const auto& checked = static_cast<FunctionState*>(sqlite3_user_data(ctx_))->columns.checked;
        const int number = sqlite3_value_int(argv_[i]);
        // The number comes from the SQL text. One outside the list raises an error here and does
        // not index past its end.
        if (number < 0 || static_cast<std::size_t>(number) >= checked.size())
            throw DbError("no checked column " + std::to_string(number));
        return checked[static_cast<std::size_t>(number)];
    }
    sqlite3_context* Context() const { return ctx_; }

    // Oracle has no empty text: '' is NULL.
    bool Null(int i) const
    {
        // The type is asked first because asking a number for its bytes would make SQLite convert
        // it to text. A blob of length zero does not count as null here, which is why Pad and
        // Replace test for empty text themselves.
        const int type = sqlite3_value_type(argv_[i]);
        return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(argv_[i]) == 0);
    }
    bool AnyNull() const
    {
        for (int i = 0; i < argc_; ++i)
            if (Null(i)) return true;
        return false;
    }
    // Goes by the storage class, not the look of the value: the text '12' is not numeric here and
    // converts through TextToNumber.
    bool IsNumeric(int i) const
    {
        const int type = sqlite3_value_type(argv_[i]);
        return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    }
    // The subtype travels with a function's result, not with a stored value. A date read from a
    // table column is therefore a plain number here, and needs a date mask or a date unit to be
    // treated as a date.
    bool IsDate(int i) const { return IsNumeric(i) && sqlite3_value_subtype(argv_[i]) == kDateSubtype; }

    std::string_view Bytes(int i) const
    {
        // The text is fetched before its length, since fetching may convert the value and change
        // the byte count. The view points into SQLite's own buffer for the argument.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv_[i]));
        return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(argv_[i])))
                    : std::string_view();
    }

    double Number(int i) const
    {
        // A text that is no number under the session's settings raises ORA-01722 from here, which
        // ends the calling function unless it catches the error, as DecodeMatches does.
        if (IsNumeric(i)) return sqlite3_value_double(argv_[i]);
        return fmt::TextToNumber(Bytes(i), nls_);
    }
    // An integer argument as SQLite passes it; a real or a text through its number, cut.
    long long Integer(int i) const
    {
        // The bound of 10^18 leaves room in 64 bits for the sums made later, such as size +
        // position in Instr or start + size + 1 in SubstrPart.
        if (sqlite3_value_type(argv_[i]) == SQLITE_INTEGER)
            return std::clamp<long long>(sqlite3_value_int64(argv_[i]), -kLargestInteger, kLargestInteger);
        // Rounded to 15 digits before the cut, so that a computed 2.9999999999999996 counts as 3
        // and not as 2.
        const double v = std::trunc(Normalize(Number(i)));
        return static_cast<long long>(std::clamp(v, -1e18, 1e18));
    }

    // A date argument: a number as it stands, text through the session's date format.
    double Date(int i) const
    {
        // A number needs no subtype to be taken as a date; it must only lie within Oracle's years.
        // The clock matters to the text branch alone, where it fills in a missing year or month.
        if (IsNumeric(i)) return fmt::CheckedDate(sqlite3_value_double(argv_[i]));
        return fmt::ParseDate(Bytes(i), nls_.dateFormat, ServerClock());
    }

    std::string Text(int i) const
    {
        // The date test has to come first: a date is numeric too and would otherwise be written as
        // its day count.
        if (IsDate(i)) return fmt::FormatDate(sqlite3_value_double(argv_[i]), nls_.dateFormat);
        if (IsNumeric(i)) return fmt::NumberToText(sqlite3_value_double(argv_[i]), nls_);
        return std::string(Bytes(i));
    }
    // The text of argument i, as Text gives it, without a copy of a text argument; `held` keeps a
    // number or a date converted.
    std::string_view TextOf(int i, std::string& held) const
    {
        // For a number or a date the view points into `held`, so the caller's string must live as
        // long as the view and must not be shared between two arguments.
        if (!IsNumeric(i)) return Bytes(i);
        held = Text(i);
        return held;
    }
    std::u32string Chars(int i) const { return txt::Decode(Text(i)); }

private:
    sqlite3_context* ctx_;
    int argc_;
    sqlite3_value** argv_;
    const NlsSettings& nls_;
};

void ResultNull(const Args& a)
{
    sqlite3_result_null(a.Context());
}

void ResultNumber(const Args& a, double value)
{
    // Infinity and NaN reach this point from the arithmetic and the rounding, which pass them
    // through; this is where they become Oracle's overflow error.
    if (!std::isfinite(value)) throw DbError("ORA-01426: numeric overflow");
    // Whole values go back as INTEGER, so 6 / 2 gives 3 and not 3.0. The limit lies below 2^53
    // (about 9.007e15), up to which a double holds every whole number exactly; larger values stay
    // REAL.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(a.Context(), static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(a.Context(), value);
}

void ResultDate(const Args& a, double value)
{
    // A date stays REAL even at midnight, unlike a whole number in ResultNumber. CheckedDate
    // raises before a result is set, and the subtype is put on after the value it marks.
    sqlite3_result_double(a.Context(), fmt::CheckedDate(value));
    sqlite3_result_subtype(a.Context(), kDateSubtype);
}

void ResultText(const Args& a, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once. That is needed because callers pass
    // views of local strings that end with the call.
    if (text.empty())
        sqlite3_result_null(a.Context());  // Oracle keeps no empty text
    else
        sqlite3_result_text(a.Context(), text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void ResultChars(const Args& a, const std::u32string& chars)
{
    ResultText(a, txt::Encode(chars));
}

void ResultArg(const Args& a, int i)
{
    // The value passes through with its own storage class; the test is there to turn an empty text
    // into a real NULL.
    if (a.Null(i))
        sqlite3_result_null(a.Context());
    else
        sqlite3_result_value(a.Context(), a.Value(i));
}

// ---------------------------------------------------------------------------------------------
// NULL handling and choice.

void Nvl(const Args& a)
{
    // If the second argument is null as well, ResultArg gives NULL, so no further test is needed.
    ResultArg(a, a.Null(0) ? 1 : 0);
}

void Nvl2(const Args& a)
{
    ResultArg(a, a.Null(0) ? 2 : 1);
}

// DECODE compares as Oracle does: NULL matches NULL; a number against text compares as numbers
// when the text is one.
bool DecodeMatches(const Args& a, int expr, int search)
{
    // Settled before any conversion: two nulls match, one null matches nothing. An empty text
    // counts as null on either side.
    if (a.Null(expr) || a.Null(search)) return a.Null(expr) && a.Null(search);
    // One numeric side is enough. With a decimal comma, DECODE(1.5, '1,50', 'x') compares 1.5 with
    // 1.5 and matches.
    if (a.IsNumeric(expr) || a.IsNumeric(search)) {
        try {
            return Normalize(a.Number(expr)) == Normalize(a.Number(search));
        } catch (const DbError&) {
            // A search text that is no number is a mismatch and not an error, so Decode goes on to
            // the next pair.
            return false;
        }
    }
    return a.Bytes(expr) == a.Bytes(search);
}

// Functions listed with maxArgs -1 are registered for any number of arguments, so SQLite does not
// enforce their minimum; the body has to.
void RequireArguments(const Args& a, int minimum)
{
    if (a.Count() < minimum) throw DbError("ORA-00938: not enough arguments for function");
}

void Decode(const Args& a)
{
    RequireArguments(a, 3);
    // Pairs of search and result start at argument 1. With four arguments the pair is (1, 2) and
    // the loop leaves i at 3, the default; with five the pairs are (1, 2) and (3, 4), i ends at 5
    // and no match means NULL.
    int i = 1;
    for (; i + 1 < a.Count(); i += 2)
        if (DecodeMatches(a, 0, i)) return ResultArg(a, i + 1);
    if (i < a.Count()) return ResultArg(a, i);
    ResultNull(a);
}

void Concat(const Args& a)
{
    std::string out;
    // A null adds nothing and does not make the whole result null. When all arguments are null,
    // the empty text becomes NULL in ResultText.
    for (int i = 0; i < a.Count(); ++i)
        if (!a.Null(i)) out += a.Text(i);
    ResultText(a, out);
}

// ---------------------------------------------------------------------------------------------
// Conversions.

void ToChar(const Args& a)
{
    if (a.Null(0) || (a.Count() > 1 && a.Null(1))) return ResultNull(a);
    // Without a mask a date takes the session's date format and a number its shortest text, as
    // Args::Text decides.
    if (a.Count() == 1) return ResultText(a, a.Text(0));
    const std::string_view mask = a.Bytes(1);
    // The mask decides, not the value: a number mask prints even a date as its day count, and any
    // other mask reads a plain number as a date.
    if (fmt::IsNumberMask(mask)) return ResultText(a, fmt::FormatNumber(a.Number(0), mask, a.Nls()));
    ResultText(a, fmt::FormatDate(a.Date(0), mask));
}

void ToDate(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    // A number without a mask is already a date value and is only checked for its range.
    if (a.IsNumeric(0) && a.Count() == 1) return ResultDate(a, a.Date(0));
    const std::string mask = a.Count() > 1 ? std::string(a.Bytes(1)) : a.Nls().dateFormat;
    // With a mask even a number goes through its text: TO_DATE(20240131, 'YYYYMMDD') parses
    // "20240131". A date argument is written in the session's format first, and the mask must then
    // be able to read that.
    ResultDate(a, fmt::ParseDate(a.Text(0), mask, ServerClock()));
}

void ToNumber(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    // A number is returned as it is and its mask, if given, is not looked at.
    if (a.IsNumeric(0)) return ResultNumber(a, a.Number(0));
    if (a.Count() == 1) return ResultNumber(a, fmt::TextToNumber(a.Bytes(0), a.Nls()));
    ResultNumber(a, fmt::TextToNumber(a.Bytes(0), a.Bytes(1), a.Nls()));
}

// ---------------------------------------------------------------------------------------------
// TRUNC and ROUND of dates.

enum class DateUnit { Day, Month, Year, Quarter, Hour, Minute, IsoWeek, Week };

struct DateUnitName {
    std::string_view name;
    DateUnit unit;
};

// UnitOf compares whole names in upper case, so entries must be upper case, and a mask made of
// several elements matches none of them.
constexpr DateUnitName kDateUnits[] = {
    {"DD", DateUnit::Day},     {"DDD", DateUnit::Day},     {"J", DateUnit::Day},      {"MM", DateUnit::Month},
    {"MON", DateUnit::Month},  {"MONTH", DateUnit::Month}, {"RM", DateUnit::Month},   {"YYYY", DateUnit::Year},
    {"SYYYY", DateUnit::Year}, {"YEAR", DateUnit::Year},   {"SYEAR", DateUnit::Year}, {"YYY", DateUnit::Year},
    {"YY", DateUnit::Year},    {"Y", DateUnit::Year},      {"Q", DateUnit::Quarter},  {"HH", DateUnit::Hour},
    {"HH12", DateUnit::Hour},  {"HH24", DateUnit::Hour},   {"MI", DateUnit::Minute},  {"IW", DateUnit::IsoWeek},
    {"D", DateUnit::Week},     {"DY", DateUnit::Week},     {"DAY", DateUnit::Week},
};

DateUnit UnitOf(std::string_view format)
{
    const std::string upper = txt::Upper(format);
    for (const DateUnitName& u : kDateUnits)
        if (u.name == upper) return u.unit;
    throw DbError("ORA-01898: too many precision specifiers: " + std::string(format));
}

double DayOf(double value)
{
    // Drops the time by way of the calendar parts and not by cutting the number, so the result
    // follows the same encoding as the other date values, also before 1899-12-30 where the numbers
    // are negative.
    text::DateParts p = text::DecodeDateTime(value);
    return text::EncodeDateTime({p.year, p.month, p.day});
}

int DayOfWeekFromSunday(double day)
{
    const long n = static_cast<long>(std::floor(day));
    // Gives 0 for Sunday to 6 for Saturday. Day 0 gives (0 + 7 + 6) % 7 = 6, and day 1 gives 14 %
    // 7 = 0. The added 7 is for earlier days, where C++ leaves a negative remainder: day -1 gives
    // (-1 + 13) % 7 = 5, a Friday.
    return static_cast<int>(((n % 7) + 7 + 6) % 7);  // 1899-12-30 was a Saturday (6)
}

double TruncDate(double value, DateUnit unit)
{
    const text::DateParts p = text::DecodeDateTime(value);
    switch (unit) {
        case DateUnit::Day:
            return DayOf(value);
        case DateUnit::Month:
            return text::EncodeDateTime({p.year, p.month, 1});
        case DateUnit::Year:
            return text::EncodeDateTime({p.year, 1, 1});
        case DateUnit::Quarter:
            // The integer division finds the first month of the quarter: August gives (8 - 1) / 3
            // * 3 + 1 = 7, July.
            return text::EncodeDateTime({p.year, (p.month - 1) / 3 * 3 + 1, 1});
        case DateUnit::Hour:
            return text::EncodeDateTime({p.year, p.month, p.day, p.hour});
        case DateUnit::Minute:
            return text::EncodeDateTime({p.year, p.month, p.day, p.hour, p.minute});
        case DateUnit::IsoWeek:
            // Counts the days since Monday: Monday (1) gives 7 % 7 = 0, and Sunday (0) gives 6, so
            // a Sunday belongs to the week begun six days before.
            return DayOf(value) - ((DayOfWeekFromSunday(DayOf(value)) + 6) % 7);
        case DateUnit::Week:
            // These weeks begin on Sunday, whatever the session's settings are.
            return DayOf(value) - DayOfWeekFromSunday(DayOf(value));
    }
    return value;
}

// Declared ahead of its definition because RoundDate moves to the next month, quarter or year with
// it.
double AddMonths(double value, long long months);

double RoundDate(double value, DateUnit unit)
{
    const text::DateParts p = text::DecodeDateTime(value);
    // Rounding is truncation plus, from the middle of the unit on, one unit more. The step starts
    // from the truncated date, so AddMonths gets the first of a month, and its end-of-month rule
    // does not come into play.
    const double start = TruncDate(value, unit);
    switch (unit) {
        case DateUnit::Day:
            return p.hour >= 12 ? start + 1 : start;
        case DateUnit::Month:
            // In December 9999 the step leaves the range of years, and AddMonths raises ORA-01841.
            return p.day >= 16 ? AddMonths(start, 1) : start;
        case DateUnit::Year:
            return p.month >= 7 ? AddMonths(start, 12) : start;
        case DateUnit::Quarter:
            // Month within the quarter and day are packed into one number, so that the turn is the
            // 16th of the second month: 16 February gives 1 * 100 + 16 = 116 and rounds up, 15
            // February gives 115 and does not.
            return (p.month - 1) % 3 * 100 + p.day >= 116 ? AddMonths(start, 3) : start;
        case DateUnit::Hour:
            return p.minute >= 30 ? start + 1.0 / 24 : start;
        case DateUnit::Minute:
            return p.second >= 30 ? start + 1.0 / 1440 : start;
        case DateUnit::IsoWeek:
        case DateUnit::Week:
            // Half of seven days: a week that starts on Monday rounds up from Thursday noon.
            return value - start >= 3.5 ? start + 7 : start;
    }
    return value;
}

// TRUNC and ROUND share this choice between number and date; the template arguments supply the two
// ways to carry it out.
template <double (*OnNumber)(double, int), double (*OnDate)(double, DateUnit)>
void TruncOrRound(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    // A second argument that is not a number is a date unit, and the first is then read as a date
    // even without the subtype.
    if (a.Count() == 2 && !a.IsNumeric(1)) return ResultDate(a, OnDate(a.Date(0), UnitOf(a.Bytes(1))));
    // With one argument the subtype is the only sign of a date. A value without it is cut or
    // rounded as a number.
    if (a.Count() == 1 && a.IsDate(0)) return ResultDate(a, OnDate(a.Date(0), DateUnit::Day));
    const long long digits = a.Count() == 2 ? a.Integer(1) : 0;
    // The count is clamped before the narrowing to int. Doubles reach to about 10^308, so digits
    // beyond 400 either way make no difference.
    ResultNumber(a, OnNumber(a.Number(0), static_cast<int>(std::clamp(digits, -400LL, 400LL))));
}

// ---------------------------------------------------------------------------------------------
// Dates.

double AddMonths(double value, long long months)
{
    text::DateParts p = text::DecodeDateTime(value);
    // Oracle keeps the end of the month: 28 February 2023 plus one month is 31 March, not 28
    // March.
    const bool lastDay = p.day == text::DaysInMonth(p.year, p.month);
    // Checked before the narrowing: a huge count must not wrap round into the range of years.
    const long long index = p.year * 12LL + (p.month - 1) + months;
    // The index counts months from year 0, so 12 is January of year 1 and 120000 would be January
    // of year 10000. January 2024 plus 13 gives 24288 + 13 = 24301, which splits into year 2025
    // and remainder 1, February.
    if (index < 12 || index >= 10000 * 12LL)
        throw DbError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    p.year = static_cast<int>(index / 12);
    p.month = static_cast<int>(index % 12) + 1;
    const int days = text::DaysInMonth(p.year, p.month);
    // Also shortens a day that the new month does not have: 30 January 2023 plus one month is 28
    // February. The time of day in `p` is left as it was.
    if (lastDay || p.day > days) p.day = days;
    return text::EncodeDateTime(p);
}

void AddMonthsFunction(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    // The count is cut to a whole number of months by Args::Integer, so 1.9 adds one month.
    ResultDate(a, AddMonths(a.Date(0), a.Integer(1)));
}

void LastDay(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    text::DateParts p = text::DecodeDateTime(a.Date(0));
    // Only the day is replaced, so the result keeps the argument's time of day.
    p.day = text::DaysInMonth(p.year, p.month);
    ResultDate(a, text::EncodeDateTime(p));
}

void SysDate(const Args& a)
{
    // Oracle's DATE keeps whole seconds.
    text::DateParts p = text::DecodeDateTime(ServerClock());
    p.millisecond = 0;
    ResultDate(a, text::EncodeDateTime(p));
}

// ---------------------------------------------------------------------------------------------
// Text. Positions and lengths count characters.

// Where SUBSTR's part of a text of `size` characters lies: its first character and its length;
// nothing when the part is empty (NULL to Oracle).
std::optional<std::pair<std::size_t, std::size_t>> SubstrPart(const Args& a, long long size)
{
    long long start = a.Integer(1);
    if (start == 0) start = 1;
    // A negative start counts from the end: for size 5, -2 becomes 4, the second character from
    // the right. -7 becomes -1 and is refused by the next test instead of being moved to the
    // beginning.
    if (start < 0) start += size + 1;
    if (start < 1 || start > size) return std::nullopt;
    long long length = size - start + 1;
    // The length is capped at what is left of the text, so the part never reaches past its end. A
    // given length of zero or less falls through to the empty result.
    if (a.Count() == 3) length = std::min(length, a.Integer(2));
    if (length < 1) return std::nullopt;
    // From here the start counts from 0, as substr expects.
    return std::pair{static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)};
}

// A text of ASCII has a byte a character, so the text routines take it where it lies; any other
// is decoded into its characters first.
void Substr(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    // Must outlive `s`, which points into it when the argument is a number or a date.
    std::string held;
    const std::string_view s = a.TextOf(0, held);
    if (text::IsAscii(s)) {
        const auto part = SubstrPart(a, static_cast<long long>(s.size()));
        return part ? ResultText(a, s.substr(part->first, part->second)) : ResultNull(a);
    }
    const std::u32string chars = txt::Decode(s);
    const auto part = SubstrPart(a, static_cast<long long>(chars.size()));
    part ? ResultChars(a, chars.substr(part->first, part->second)) : ResultNull(a);
}

void Instr(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    const std::u32string s = a.Chars(0), sub = a.Chars(1);
    const long long position = a.Count() > 2 ? a.Integer(2) : 1;
    const long long occurrence = a.Count() > 3 ? a.Integer(3) : 1;
    if (occurrence < 1) throw DbError("ORA-01428: argument '" + std::to_string(occurrence) + "' is out of range");
    const long long size = static_cast<long long>(s.size()), n = static_cast<long long>(sub.size());
    // Position 0 finds nothing, and a longer search text cannot fit. The second test also keeps
    // size - n from going below zero in the backward search.
    if (position == 0 || n > size) return ResultNumber(a, 0);
    long long found = 0;
    const auto matchesAt = [&](long long i) { return s.compare(static_cast<std::size_t>(i), sub.size(), sub) == 0; };
    if (position > 0) {
        // The search moves on by one character after a match, so overlapping matches count:
        // INSTR('aaa', 'aa', 1, 2) is 2.
        for (long long i = position - 1; i + n <= size; ++i)
            if (matchesAt(i) && ++found == occurrence) return ResultNumber(a, static_cast<double>(i + 1));
    } else {
        // A negative position counts from the end and the search runs to the left. In a text of 5
        // with a search text of 2, -1 means index 4, held to 3, the last place where a match fits.
        // The result is still counted from the front.
        for (long long i = std::min(size + position, size - n); i >= 0; --i)
            if (matchesAt(i) && ++found == occurrence) return ResultNumber(a, static_cast<double>(i + 1));
    }
    ResultNumber(a, 0);
}

template <bool Left>
void Pad(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    const std::u32string s = a.Chars(0);
    const long long width = a.Integer(1);
    const std::u32string pad = a.Count() == 3 ? a.Chars(2) : std::u32string(U" ");
    // An empty pad (a zero-length RAW is NULL to Oracle) fills nothing: the result is NULL.
    if (width < 1 || pad.empty()) return ResultNull(a);
    // A text of SQL holds at most 4000 characters; Oracle cuts a longer padding there.
    const std::size_t n = static_cast<std::size_t>(std::min(width, 4000LL));
    // A text that is already long enough is cut at its right end in LPAD as well as RPAD:
    // LPAD('abcdef', 4) is 'abcd'.
    if (s.size() >= n) return ResultChars(a, s.substr(0, n));
    std::u32string fill;
    while (fill.size() < n - s.size()) fill += pad;
    // The last repetition is cut to fit: LPAD('7', 4, 'ab') builds 'abab', keeps 'aba' and gives
    // 'aba7'.
    fill.resize(n - s.size());
    ResultChars(a, Left ? fill + s : s + fill);
}

void Translate(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    const std::u32string s = a.Chars(0), from = a.Chars(1), to = a.Chars(2);
    std::u32string out;
    for (char32_t c : s) {
        // The first occurrence counts when `from` holds a character twice. A character with no
        // partner in `to` is dropped: TRANSLATE('1,234', ',1', '.') gives '.234'.
        const std::size_t k = from.find(c);
        if (k == std::u32string::npos)
            out += c;
        else if (k < to.size())
            out += to[k];
    }
    ResultChars(a, out);
}

// Oracle's REPLACE: a NULL search gives the text back, a NULL replacement removes.
void Replace(const Args& a)
{
    if (a.Null(0)) return ResultNull(a);
    std::string text, searched, replacing;
    const std::string_view s = a.TextOf(0, text);
    if (a.Null(1)) return ResultText(a, s);
    const std::string_view search = a.TextOf(1, searched);
    // An empty search must be turned away before the loop below: it would match at the same place
    // again and the loop would not end.
    std::size_t hit = s.find(search);
    if (search.empty() || hit == std::string_view::npos)  // an empty search is a zero-length RAW, NULL to Oracle
        return ResultText(a, s);
    const std::string_view replacement = a.Count() == 3 && !a.Null(2) ? a.TextOf(2, replacing) : std::string_view();
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    // The search goes on behind the match in the source text, so a replacement is not searched
    // again: REPLACE('aaa', 'aa', 'a') replaces the first two, adds the remaining 'a' and gives
    // 'aa'.
    for (; hit != std::string_view::npos; pos = hit + search.size(), hit = s.find(search, pos))
        out.append(s.substr(pos, hit - pos)).append(replacement);
    out.append(s.substr(pos));
    // When the replacing has removed everything, the result is NULL through ResultText.
    ResultText(a, out);
}

void UpperFunction(const Args& a)
{
    a.Null(0) ? ResultNull(a) : ResultText(a, txt::Upper(a.Text(0)));
}

void LowerFunction(const Args& a)
{
    a.Null(0) ? ResultNull(a) : ResultText(a, txt::Lower(a.Text(0)));
}

void Length(const Args& a)
{
    if (a.Null(0)) return ResultNull(a);
    std::string held;
    const std::string_view s = a.TextOf(0, held);
    // An empty text has been answered with NULL above, so the result is not 0 for it.
    ResultNumber(a, static_cast<double>(text::IsAscii(s) ? s.size() : txt::Decode(s).size()));
}

template <bool Leading, bool Trailing>
void TrimSet(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    std::string held, heldSet;
    const std::string_view bytes = a.TextOf(0, held);
    // The second argument is a set of characters and not a prefix: LTRIM('xyxa', 'xy') is 'a'.
    const std::string_view setBytes = a.Count() == 2 ? a.TextOf(1, heldSet) : std::string_view(" ");
    // Both must be ASCII for the byte comparison. In a multi-byte encoding a single byte of the
    // set could match a part of a character and cut it in two.
    if (text::IsAscii(bytes) && text::IsAscii(setBytes)) {
        // The bounds b and e close in but do not cross, so a text made only of trimmed characters
        // leaves an empty part, which becomes NULL.
        std::size_t b = 0, e = bytes.size();
        while (Leading && b < e && setBytes.find(bytes[b]) != std::string_view::npos) ++b;
        while (Trailing && e > b && setBytes.find(bytes[e - 1]) != std::string_view::npos) --e;
        return ResultText(a, bytes.substr(b, e - b));
    }
    const std::u32string s = txt::Decode(bytes);
    const std::u32string set = txt::Decode(setBytes);
    std::size_t b = 0, e = s.size();
    while (Leading && b < e && set.find(s[b]) != std::u32string::npos) ++b;
    while (Trailing && e > b && set.find(s[e - 1]) != std::u32string::npos) --e;
    ResultChars(a, s.substr(b, e - b));
}

// LIKE is case-sensitive in Oracle; '_' is one character, '%' any run; the escape character
// makes the next one literal.
bool Like(std::u32string_view pattern, std::u32string_view text, std::optional<char32_t> escape)
{
    // Matches in one pass with a single point of return: starP is the last '%' met and starT the
    // place in the text where its run ends for now. Going back to an earlier '%' is not needed,
    // since the latest one can take up any characters that it could.
    std::size_t p = 0, t = 0, starP = std::u32string_view::npos, starT = 0;
    while (t < text.size()) {
        // An escape character at the very end of the pattern has nothing to protect and is
        // compared like any other. A protected character that differs falls through to the return
        // step below.
        if (p < pattern.size() && escape && pattern[p] == *escape && p + 1 < pattern.size()) {
            if (pattern[p + 1] == text[t]) {
                p += 2;
                ++t;
                continue;
            }
        } else if (p < pattern.size() && pattern[p] == U'%') {
            // The '%' starts with an empty run; the run grows below when the rest of the pattern
            // does not fit.
            starP = p++;
            starT = t;
            continue;
        } else if (p < pattern.size() && (pattern[p] == U'_' || pattern[p] == text[t])) {
            ++p;
            ++t;
            continue;
        }
        // On a mismatch the last '%' takes one more character and the pattern starts again behind
        // it. '%ab' on 'aab': 'a' fits, 'b' meets 'a' and fails, the run becomes 'a' and 'ab' then
        // matches.
        if (starP == std::u32string_view::npos) return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == U'%') ++p;
    // The text is used up, so what is left of the pattern may only be '%', which matches nothing
    // as well.
    return p == pattern.size();
}

void LikeFunction(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    std::optional<char32_t> escape;
    if (a.Count() == 3) {
        const std::u32string e = a.Chars(2);
        if (e.size() != 1) throw DbError("ORA-01425: escape character must be character string of length 1");
        escape = e[0];
    }
    // The pattern is argument 0 and the text argument 1: SQLite calls like(pattern, text) for
    // `text LIKE pattern`, and registering this name replaces the operator's own comparison.
    sqlite3_result_int(a.Context(), Like(a.Chars(0), a.Chars(1), escape) ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Numbers.

template <double (*F)(double)>
void Unary(const Args& a)
{
    // The argument is brought to 15 digits before F sees it, so that FLOOR of a computed
    // 2.9999999999999996 is 3 and not 2.
    a.Null(0) ? ResultNull(a) : ResultNumber(a, F(Normalize(a.Number(0))));
}

double Sign(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
double Abs(double v)
{
    return std::fabs(v);
}
double Floor(double v)
{
    return std::floor(v);
}
double Ceil(double v)
{
    return std::ceil(v);
}

// LN, LOG and SQRT refuse an argument outside their domain, where SQLite's give NULL.
[[noreturn]] void OutOfRange(double argument)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", argument);
    throw DbError(std::string("ORA-01428: argument '") + text + "' is out of range");
}

void Ln(const Args& a)
{
    if (a.Null(0)) return ResultNull(a);
    const double x = a.Number(0);
    // Written as a negation so that NaN, for which each comparison is false, is refused too; Sqrt
    // and Log do the same.
    if (!(x > 0)) OutOfRange(x);
    ResultNumber(a, Normalize(std::log(x)));
}

void Sqrt(const Args& a)
{
    if (a.Null(0)) return ResultNull(a);
    const double x = a.Number(0);
    if (!(x >= 0)) OutOfRange(x);
    ResultNumber(a, Normalize(std::sqrt(x)));
}

// LOG(base, x): a base above zero other than 1, an x above zero.
void Log(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    const double base = a.Number(0), x = a.Number(1);
    if (!(base > 0) || base == 1) OutOfRange(base);
    if (!(x > 0)) OutOfRange(x);
    // The quotient of two logarithms carries binary noise: for LOG(10, 1000) it comes to
    // 2.9999999999999996, which Normalize turns into 3.
    ResultNumber(a, Normalize(std::log(x) / std::log(base)));
}

// Oracle's division: decimal, never integer division, and an error for a zero divisor.
void Divide(const Args& a)
{
    // Comes before the test of the divisor, so NULL divided by zero is NULL and not an error.
    if (a.AnyNull()) return ResultNull(a);
    const double divisor = a.Number(1);
    if (divisor == 0) throw DbError("ORA-01476: divisor is equal to zero");
    // Both operands are doubles here, so 7 / 2 is 3.5 where SQLite's own division of integers
    // gives 3.
    ResultNumber(a, Normalize(a.Number(0) / divisor));
}

void Mod(const Args& a)
{
    if (a.AnyNull()) return ResultNull(a);
    const double m = Normalize(a.Number(0)), n = Normalize(a.Number(1));
    // A zero divisor gives the dividend back, as Oracle defines it, and not an error. fmod takes
    // the sign of the dividend: MOD(-7, 3) is -1.
    ResultNumber(a, n == 0 ? m : Normalize(std::fmod(m, n)));
}

// GREATEST and LEAST compare in the type of the first argument.
template <bool Greatest>
void Extreme(const Args& a)
{
    RequireArguments(a, 1);
    if (a.AnyNull()) return ResultNull(a);
    // GREATEST(10, '9') compares numbers and gives 10, while GREATEST('10', 9) compares texts and
    // gives '9'. With a numeric first argument, a later text that is no number raises ORA-01722.
    if (a.IsNumeric(0)) {
        double value = a.Number(0);
        for (int i = 1; i < a.Count(); ++i) {
            const double v = a.Number(i);
            if (Greatest ? v > value : v < value) value = v;
        }
        // The result is marked as a date when the first argument is one, whichever argument won.
        return a.IsDate(0) ? ResultDate(a, value) : ResultNumber(a, value);
    }
    std::string value = a.Text(0);
    for (int i = 1; i < a.Count(); ++i) {
        std::string v = a.Text(i);
        // Texts compare by their bytes, so upper-case ASCII letters come before lower-case ones.
        if (Greatest ? v > value : v < value) value = std::move(v);
    }
    ResultText(a, value);
}

// ---------------------------------------------------------------------------------------------
// The table of functions: name, arity (maxArgs -1: any number from minArgs), body.

using Body = void (*)(const Args&);

// A value written into a NUMBER, DATE or sized text column: a text converts as Oracle converts it
// implicitly (or the write fails with the conversion's error), and the value is kept to the
// column's declaration (StoredValues.h); a value the column keeps as it is is stored as it came.
void StoredNumberValue(const Args& a)
{
    const int type = sqlite3_value_type(a.Value(0));
    if (a.Null(0)) return ResultNull(a);
    // A blob is passed on without conversion or check.
    if (type == SQLITE_BLOB) return sqlite3_result_value(a.Context(), a.Value(0));
    const double value =
        type == SQLITE_TEXT ? fmt::TextToNumber(a.Bytes(0), a.Nls()) : sqlite3_value_double(a.Value(0));
    double kept = FiniteNumber(value);
    // The column is optional: without it the value is only converted and passed through
    // FiniteNumber, with no precision or scale applied.
    if (a.Count() > 1) {
        const StoredColumn& column = a.CheckedColumn(1);
        kept = StoredNumber(value, column.precision, column.scale, column.shownName);
    }
    // Returning the argument itself keeps its storage class and its digits. An INTEGER above 2^53
    // loses its last digits in `value`, and ResultNumber would store the rounded number.
    if (type != SQLITE_TEXT && kept == value) return sqlite3_result_value(a.Context(), a.Value(0));
    ResultNumber(a, kept);
}

void StoredDateValue(const Args& a)
{
    // With this one argument ToDate reads the text in the session's date format, and an empty text
    // becomes NULL.
    if (sqlite3_value_type(a.Value(0)) == SQLITE_TEXT) return ToDate(a);
    // Called for its error alone. The value itself is passed on below, as are nulls and blobs.
    if (a.IsNumeric(0)) fmt::CheckedDate(sqlite3_value_double(a.Value(0)));
    sqlite3_result_value(a.Context(), a.Value(0));
}

// The bytes of a text or blob as they stand (Null for Null): a length that needs no decoding.
void Bytes(const Args& a)
{
    if (sqlite3_value_type(a.Value(0)) == SQLITE_NULL) return ResultNull(a);
    sqlite3_result_int(a.Context(), sqlite3_value_bytes(a.Value(0)));
}

void StoredTextValue(const Args& a)
{
    // Looked up first, so a bad column number fails for null values too.
    const StoredColumn& column = a.CheckedColumn(1);
    const int type = sqlite3_value_type(a.Value(0));
    // The bytes first: reading the text itself may copy it.
    if (type == SQLITE_TEXT && sqlite3_value_bytes(a.Value(0)) > column.length)
        CheckStoredText(a.Bytes(0), column.length, column.shownName);
    else if (type == SQLITE_INTEGER)
        CheckStoredNumberText(static_cast<std::int64_t>(sqlite3_value_int64(a.Value(0))), column.length,
                              column.shownName);
    else if (type == SQLITE_FLOAT)
        CheckStoredNumberText(sqlite3_value_double(a.Value(0)), column.length, column.shownName);
    // The checks above can only refuse: a value that passes is stored as it came, a number as a
    // number. Nulls and blobs are not checked.
    sqlite3_result_value(a.Context(), a.Value(0));
}

// The bridge between SQLite's C callback and a body. An exception must not travel through SQLite's
// C code, so it is turned into an SQL error with the same text, which SQLite copies.
template <Body F>
void Call(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    try {
        F(Args(ctx, argc, argv));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

struct FunctionDef {
    const char* name;
    // Holds for a function with a fixed upper limit; with maxArgs -1 the body must test the count
    // itself.
    int minArgs;
    int maxArgs;
    // SQLite may compute a flagged call with constant arguments once per statement and reuse the
    // result, so the flag decides how long a value lasts.
    bool deterministic;  // depends on its arguments only (not on the NLS settings or the clock)
    void (*call)(sqlite3_context*, int, sqlite3_value**);
};

// Each row is registered once for each argument count from minArgs to maxArgs, so those bodies may
// rely on Count() being in that range. The text functions are not marked deterministic because a
// number or date argument is converted under the session's settings.
constexpr FunctionDef kFunctions[] = {
    {"NVL", 2, 2, true, Call<Nvl>},
    {"NVL2", 3, 3, true, Call<Nvl2>},
    {"DECODE", 3, -1, false, Call<Decode>},
    {"CONCAT", 2, 2, false, Call<Concat>},
    {"vorda_concat", 1, -1, false, Call<Concat>},
    {"TO_CHAR", 1, 2, false, Call<ToChar>},
    {"TO_DATE", 1, 2, false, Call<ToDate>},
    {"TO_NUMBER", 1, 2, false, Call<ToNumber>},
    {"vorda_stored_number", 1, 2, false, Call<StoredNumberValue>},
    {"vorda_stored_date", 1, 1, false, Call<StoredDateValue>},
    {"vorda_stored_text", 2, 2, false, Call<StoredTextValue>},
    {"vorda_bytes", 1, 1, true, Call<Bytes>},
    {"TRUNC", 1, 2, false, Call<TruncOrRound<fmt::TruncateDecimal, TruncDate>>},
    {"ROUND", 1, 2, false, Call<TruncOrRound<fmt::RoundDecimal, RoundDate>>},
    {"ADD_MONTHS", 2, 2, false, Call<AddMonthsFunction>},
    {"LAST_DAY", 1, 1, false, Call<LastDay>},
    {"vorda_sysdate", 0, 0, true, Call<SysDate>},  // one value per statement, as SYSDATE
    {"SUBSTR", 2, 3, false, Call<Substr>},
    {"INSTR", 2, 4, false, Call<Instr>},
    {"LPAD", 2, 3, false, Call<Pad<true>>},
    {"RPAD", 2, 3, false, Call<Pad<false>>},
    {"TRANSLATE", 3, 3, false, Call<Translate>},
    {"REPLACE", 2, 3, false, Call<Replace>},
    {"UPPER", 1, 1, false, Call<UpperFunction>},
    {"LOWER", 1, 1, false, Call<LowerFunction>},
    {"LENGTH", 1, 1, false, Call<Length>},
    {"TRIM", 1, 2, false, Call<TrimSet<true, true>>},
    {"LTRIM", 1, 2, false, Call<TrimSet<true, false>>},
    {"RTRIM", 1, 2, false, Call<TrimSet<false, true>>},
    {"like", 2, 3, true, Call<LikeFunction>},
    {"ABS", 1, 1, false, Call<Unary<Abs>>},
    {"SIGN", 1, 1, false, Call<Unary<Sign>>},
    {"FLOOR", 1, 1, false, Call<Unary<Floor>>},
    {"CEIL", 1, 1, false, Call<Unary<Ceil>>},
    {"MOD", 2, 2, false, Call<Mod>},
    {"LN", 1, 1, false, Call<Ln>},
    {"SQRT", 1, 1, false, Call<Sqrt>},
    {"LOG", 2, 2, false, Call<Log>},
    {"vorda_div", 2, 2, false, Call<Divide>},
    {"GREATEST", 1, -1, false, Call<Extreme<true>>},
    {"LEAST", 1, -1, false, Call<Extreme<false>>},
};

// LISTAGG(value, separator) WITHIN GROUP (ORDER BY key ...), as the adapter passes it:
// vorda_listagg(value, separator, key, descending, ...). Null values are left out (Oracle's
// LISTAGG ignores them); no value gives Null. Nulls sort last ascending and first descending, as
// Oracle orders them by default.
struct ListaggRow {
    // Runs parallel to `numbers`: index k in both is the k-th sort key.
    std::vector<std::pair<int, std::string>> keys;  // SQLite's storage class, and the value as text
    // Each key read as a double, whatever its type; CompareKey uses it only when both keys are
    // numeric.
    std::vector<double> numbers;
    std::string value;
};

// One per group: ListaggStep makes it at the group's first row and ListaggFinal frees it.
struct ListaggState {
    std::vector<ListaggRow> rows;
    // One flag per key, in the order of ListaggRow::keys, so the sort can use the same index for
    // both.
    std::vector<bool> descending;
    // Taken from the group's first row, even when that row's value is null; the separators of
    // later rows are not read.
    std::string separator;
};

// Orders ascending, with null above everything else. The sort reverses the sign for a descending
// key, which puts the nulls first there without a case of their own.
int CompareKey(const ListaggRow& a, const ListaggRow& b, std::size_t k)
{
    const int ta = a.keys[k].first, tb = b.keys[k].first;
    if (ta != tb) {
        if (ta == SQLITE_NULL) return 1;
        if (tb == SQLITE_NULL) return -1;
        // INTEGER and REAL are different storage classes but compare by value, so 2 and 2.5 sort
        // as numbers. A number comes before a text or blob.
        const bool na = ta == SQLITE_INTEGER || ta == SQLITE_FLOAT, nb = tb == SQLITE_INTEGER || tb == SQLITE_FLOAT;
        if (na && nb) return a.numbers[k] < b.numbers[k] ? -1 : a.numbers[k] > b.numbers[k] ? 1 : 0;
        return na ? -1 : nb ? 1 : a.keys[k].second.compare(b.keys[k].second);
    }
    if (ta == SQLITE_NULL) return 0;
    if (ta == SQLITE_INTEGER || ta == SQLITE_FLOAT)
        return a.numbers[k] < b.numbers[k] ? -1 : a.numbers[k] > b.numbers[k] ? 1 : 0;
    return a.keys[k].second.compare(b.keys[k].second);
}

std::string ValueText(sqlite3_value* v)
{
    const unsigned char* text = sqlite3_value_text(v);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_value_bytes(v)))
                : std::string();
}

void ListaggStep(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The value, the separator and pairs of key and direction: a call of another shape reads no
    // argument it was not given.
    if (argc < 2 || argc % 2 != 0)
        return sqlite3_result_error(ctx, "wrong number of arguments to function vorda_listagg()", -1);
    // The aggregate's context keeps one pointer to its state.
    auto** slot = static_cast<ListaggState**>(
        sqlite3_aggregate_context(ctx, sizeof(ListaggState*)));  // NOLINT(bugprone-sizeof-expression)
    // SQLite returns zeroed memory at the group's first call and the same block afterwards, so an
    // empty slot means that no state has been made yet.
    if (!slot) return sqlite3_result_error_nomem(ctx);
    try {
        if (!*slot) {
            // Held by a smart pointer until it is filled: if an allocation throws, the slot stays
            // empty and nothing leaks.
            auto state = std::make_unique<ListaggState>();
            state->separator = ValueText(argv[1]);
            for (int i = 3; i < argc; i += 2) state->descending.push_back(sqlite3_value_int(argv[i]) != 0);
            *slot = state.release();
        }
        // Tested after the state is made, so a leading null still supplies the separator and the
        // sort directions.
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL ||
            (sqlite3_value_type(argv[0]) == SQLITE_TEXT && sqlite3_value_bytes(argv[0]) == 0))
            return;
        ListaggRow row;
        for (int i = 2; i < argc; i += 2) {
            row.keys.emplace_back(sqlite3_value_type(argv[i]), ValueText(argv[i]));
            row.numbers.push_back(sqlite3_value_double(argv[i]));
        }
        row.value = ValueText(argv[0]);
        (*slot)->rows.push_back(std::move(row));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void ListaggFinal(sqlite3_context* ctx)
{
    // Size 0 asks for the existing block without making one; for a group without rows there is
    // none, and the pointer is null.
    auto** slot = static_cast<ListaggState**>(sqlite3_aggregate_context(ctx, 0));
    // Takes the state over, so it is freed on each way out of this function.
    std::unique_ptr<ListaggState> state(slot ? *slot : nullptr);
    if (!state || state->rows.empty()) return sqlite3_result_null(ctx);
    // Stable, so rows with equal keys keep the order in which they arrived.
    std::stable_sort(state->rows.begin(), state->rows.end(), [&state](const ListaggRow& a, const ListaggRow& b) {
        for (std::size_t k = 0; k < a.keys.size(); ++k) {
            const int c = CompareKey(a, b, k);
            // The first key that differs decides. Equal rows must compare as false both ways, as
            // the sort requires, so the descending case uses c > 0 and not the negation of c < 0.
            if (c != 0) return state->descending[k] ? c > 0 : c < 0;
        }
        return false;
    });
    std::string joined;
    for (std::size_t r = 0; r < state->rows.size(); ++r) joined += (r ? state->separator : "") + state->rows[r].value;
    sqlite3_result_text(ctx, joined.c_str(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
}

// The function that owns the connection's state: its destructor runs when the connection closes.
void NlsDecimalCharacter(sqlite3_context* ctx, int, sqlite3_value**)
{
    const char c = static_cast<FunctionState*>(sqlite3_user_data(ctx))->nls.decimalCharacter;
    sqlite3_result_text(ctx, &c, 1, SQLITE_TRANSIENT);
}

// Registers a scalar function and raises SQLite's message on failure. An nArg of -1 accepts any
// number of arguments.
void CreateFunction(sqlite3* db, const char* name, int nArg, int flags, void* data,
                    void (*call)(sqlite3_context*, int, sqlite3_value**), void (*destroy)(void*))
{
    if (sqlite3_create_function_v2(db, name, nArg, flags, data, call, nullptr, nullptr, destroy) != SQLITE_OK)
        throw DbError(std::string("Cannot register the function ") + name + ": " + sqlite3_errmsg(db));
}

}  // namespace

void RegisterOracleFunctions(sqlite3* db)
{
    auto connection = std::make_unique<FunctionState>();
    connection->db = db;
    // Kept because `connection` gives up its pointer below, while the later registrations still
    // need the address.
    FunctionState* state = connection.get();
    {
        // The lock ends with this block, before anything is registered. A failed registration runs
        // DestroyFunctionState on this same thread, and that locks the same mutex, which is not
        // recursive.
        std::lock_guard lock(RegistryMutex());
        // A second call for a connection changes nothing: its settings stay, and the new state is
        // freed on return.
        if (!Registry().try_emplace(db, state).second) return;  // already registered on this connection
    }
    // From here the connection owns the state (the destructor also runs when registration fails).
    CreateFunction(db, "vorda_nls_decimal", 0, SQLITE_UTF8, connection.release(), NlsDecimalCharacter,
                   DestroyFunctionState);
    // Shares the state but passes no destructor: vorda_nls_decimal already owns it, and a second
    // one would free it twice.
    if (sqlite3_create_function_v2(db, "vorda_listagg", -1, SQLITE_UTF8, state, nullptr, ListaggStep, ListaggFinal,
                                   nullptr) != SQLITE_OK)
        throw DbError(std::string("Cannot register the function vorda_listagg: ") + sqlite3_errmsg(db));
    for (const FunctionDef& f : kFunctions) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        if (f.maxArgs < 0) {
            CreateFunction(db, f.name, -1, flags, state, f.call, nullptr);
            continue;
        }
        // SQLite tells functions apart by name and argument count, so each allowed count is
        // registered, and a call with another count does not reach the body.
        for (int n = f.minArgs; n <= f.maxArgs; ++n) CreateFunction(db, f.name, n, flags, state, f.call, nullptr);
    }
}

bool OracleFunctionsRegistered(sqlite3* db)
{
    std::lock_guard lock(RegistryMutex());
    return Registry().contains(db);
}

// Null when the functions are not registered on this connection. The pointer is good until the
// connection closes, and the lock covers the lookup, not the later use.
ColumnCache* ColumnCacheOf(sqlite3* db)
{
    std::lock_guard lock(RegistryMutex());
    const auto it = Registry().find(db);
    return it == Registry().end() ? nullptr : &it->second->columns;
}

// The reference leads to the settings that the functions read, so writing to it changes the
// session. It must not be kept beyond the connection.
NlsSettings& NlsOf(sqlite3* db)
{
    std::lock_guard lock(RegistryMutex());
    const auto it = Registry().find(db);
    if (it == Registry().end()) throw DbError("The Oracle functions are not registered on this connection");
    return it->second->nls;
}

// Replaces the clock for all connections of the process; an empty function brings back
// text::Now().
void SetServerClock(std::function<double()> clock)
{
    std::lock_guard lock(ClockMutex());
    Clock() = std::move(clock);
}

double ServerClock()
{
    std::function<double()> clock;
    {
        std::lock_guard lock(ClockMutex());
        // Copied under the lock and called outside it, so a slow clock does not hold up other
        // threads, and a clock that itself calls ServerClock or SetServerClock does not deadlock.
        clock = Clock();
    }
    return clock ? clock() : text::Now();
}

}  // namespace vorda::db
