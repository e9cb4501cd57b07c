/*
 * Converts between the host's date-time value, calendar parts and text. EncodeDateTime and
 * DecodeDateTime go through a day count relative to 1970, which kEpochOffset shifts to the host's
 * epoch, and they agree that a value before 1899-12-30 is a negative day with its time counted
 * forward. The text functions decode first and write the parts. FormatDateTime and
 * DateTimeToString read the shared format settings at each call, while DateToIso8601Local has
 * fixed separators and takes its offset from the machine's time zone.
 */
#include "platform/text/DateTime.h"

#include "platform/text/FormatSettings.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace vorda::text {
namespace {

// Days from 0001-01-01 (proleptic Gregorian) to the given date, 0-based.
long DaysFromCivil(int y, int m, int d)
{
    // The year is counted from March, so the leap day comes last and one formula fits the month
    // lengths. 1899-12-30 gives era 4, year 299 within it and day 304 of that year, which ends as
    // -25569.
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;  // days since 1970-01-01
}

void CivilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    // Taking 146096 off a negative count makes the truncating division round down, so the
    // remainder stays within 0 to 146096.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March here; 10 and 11 are January and February of the next calendar year, hence
    // the extra year on the line below.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

const long kEpochOffset = DaysFromCivil(1899, 12, 30);  // 1899-12-30 relative to 1970-01-01

std::string Pad(int value, int width)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

}  // namespace

// The month is tested before DaysInMonth is called, because that function needs one from 1 to 12
// to index its table.
bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

double EncodeDateTime(const DateParts& p)
{
    if (!IsValidDate(p.year, p.month, p.day) || p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 ||
        p.second < 0 || p.second > 59 || p.millisecond < 0 || p.millisecond > 999)
        throw std::invalid_argument("invalid date or time");
    const double days = static_cast<double>(DaysFromCivil(p.year, p.month, p.day) - kEpochOffset);
    // 1899-12-29 06:00 has day -1 and time 0.25, and is stored as -1.25.
    const double time = (p.hour * 3600000.0 + p.minute * 60000.0 + p.second * 1000.0 + p.millisecond) / 86400000.0;
    // Before the epoch the host keeps the time as a positive fraction after the negative day.
    return days >= 0 ? days + time : days - time;
}

DateParts DecodeDateTime(double value)
{
    DateParts p;
    const double day = std::trunc(value);
    // The absolute fraction undoes that form: -1.25 is day -1 with 21600000 ms, or 06:00. Rounding
    // to whole milliseconds absorbs the error of the binary fraction.
    long ms = std::lround(std::fabs(value - day) * 86400000.0);
    long dayNumber = static_cast<long>(day);
    // Rounding can fill a whole day: 45000.999999999 would otherwise decode to hour 24, and
    // becomes midnight of day 45001.
    if (ms >= 86400000) {
        ms -= 86400000;
        dayNumber += value >= 0 ? 1 : -1;
    }
    CivilFromDays(dayNumber + kEpochOffset, p.year, p.month, p.day);
    p.hour = static_cast<int>(ms / 3600000);
    p.minute = static_cast<int>(ms / 60000 % 60);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.millisecond = static_cast<int>(ms % 1000);
    return p;
}

namespace {
// Held in a function so that the clock exists at its first use, even during another file's static
// initialisation.
std::function<double()>& LocalClock()
{
    static std::function<double()> clock;
    return clock;
}
}  // namespace

void SetLocalClock(std::function<double()> clock)
{
    LocalClock() = std::move(clock);
}

double Now()
{
    if (LocalClock()) return LocalClock()();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // time_t counts whole seconds, so the milliseconds come from the system clock.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() %
        1000;
    return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec, static_cast<int>(ms)});
}

std::string DateToIso8601Local(double value)
{
    const DateParts p = DecodeDateTime(value);
    std::tm local{};
    local.tm_year = p.year - 1900;
    local.tm_mon = p.month - 1;
    local.tm_mday = p.day;
    local.tm_hour = p.hour;
    local.tm_min = p.minute;
    local.tm_sec = p.second;
    local.tm_isdst = -1;  // the zone's rules tell whether summer time applies
    // mktime reads the fields in the machine's zone, and localtime_r then gives the offset in
    // force at that instant. The text is printed from the decoded parts, not from fields that
    // mktime may have adjusted.
    const std::time_t instant = std::mktime(&local);
    std::tm resolved{};
    localtime_r(&instant, &resolved);
    // A result of -1 is taken as failure and gives offset 0, so the text ends in "Z".
    const long offset = instant == static_cast<std::time_t>(-1) ? 0 : resolved.tm_gmtoff / 60;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second, p.millisecond);
    std::string out = buf;
    if (offset == 0) return out + "Z";
    // The sign is printed by itself, so the division works on the magnitude: -210 minutes gives
    // "-03:30".
    const long minutes = offset < 0 ? -offset : offset;
    std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return out + buf;
}

std::string FormatDateTime(std::string_view f, double value)
{
    const DateParts p = DecodeDateTime(value);
    const FormatSettings& fs = CurrentFormatSettings();
    std::string out;
    bool afterHour = false;  // as in Delphi, "m" right after an hour means minutes
    auto run = [&](std::size_t i, char c) {
        std::size_t n = 0;
        while (i + n < f.size() && (f[i + n] | 0x20) == c) ++n;
        return n;
    };
    for (std::size_t i = 0; i < f.size();) {
        // Setting bit 0x20 lowers a letter's case and leaves '/' and ':' as they are.
        const char c = static_cast<char>(f[i] | 0x20);
        if (f[i] == '"' || f[i] == '\'') {
            const std::size_t end = f.find(f[i], i + 1);
            out.append(f.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
            i = end == std::string_view::npos ? f.size() : end + 1;
            continue;
        }
        std::size_t n = (c >= 'a' && c <= 'z') ? run(i, c) : 0;
        switch (n ? c : '\0') {
            case 'd':
                out += n >= 2 ? Pad(p.day, 2) : std::to_string(p.day);
                break;
            case 'm':
                if (afterHour)
                    out += n >= 2 ? Pad(p.minute, 2) : std::to_string(p.minute);
                else
                    out += n >= 2 ? Pad(p.month, 2) : std::to_string(p.month);
                break;
            case 'y':
                out += n >= 3 ? Pad(p.year, 4) : Pad(p.year % 100, 2);
                break;
            case 'h':
                out += n >= 2 ? Pad(p.hour, 2) : std::to_string(p.hour);
                break;
            case 'n':
                out += n >= 2 ? Pad(p.minute, 2) : std::to_string(p.minute);
                break;
            case 's':
                out += n >= 2 ? Pad(p.second, 2) : std::to_string(p.second);
                break;
            case 'z':
                out += n >= 3 ? Pad(p.millisecond, 3) : std::to_string(p.millisecond);
                break;
            default:
                // An unknown letter is copied one at a time, in its own case, whatever the length
                // of its run.
                n = 1;
                out += f[i] == '/' ? fs.DateSeparator : f[i] == ':' ? fs.TimeSeparator : f[i];
        }
        // Colons and spaces keep the flag, so "hh:mm" ends in minutes; any other specifier or
        // unquoted character clears it, so the "mm" of "hh:nn dd/mm" is the month.
        if (n && c != ':' && c != ' ' && f[i] != ':') afterHour = c == 'h';
        i += n;
    }
    return out;
}

std::string DateTimeToString(double value)
{
    const FormatSettings& fs = CurrentFormatSettings();
    const DateParts p = DecodeDateTime(value);
    std::string text = FormatDateTime(fs.ShortDateFormat, value);
    // Milliseconds are not looked at: half a second past midnight still shows the date alone.
    if (p.hour || p.minute || p.second) text += " " + FormatDateTime(fs.LongTimeFormat, value);
    return text;
}

}  // namespace vorda::text
