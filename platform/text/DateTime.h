#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vorda::text {

// The host's date-time value: days since 1899-12-30, the time of day as the fraction.
struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

double EncodeDateTime(const DateParts& parts);  // throws std::invalid_argument on a bad date
DateParts DecodeDateTime(double value);
bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);

// The local clock as a date-time value. Tests replace it to put the workstation's clock where
// they need it (the server's clock is platform/db's SetServerClock); an empty function restores
// the real clock.
double Now();
void SetLocalClock(std::function<double()> clock);

// Delphi-style format of a date-time: d dd m mm yy yyyy h hh n nn s ss z zzz, '/' and ':'
// as the settings' separators, text in double or single quotes copied as it stands.
std::string FormatDateTime(std::string_view format, double value);

// ISO 8601 text of a local date-time: date, "T", time with milliseconds, then the machine's offset
// from UTC at that instant ("-03:00"; "Z" where the offset is none).
std::string DateToIso8601Local(double value);

// The default text of a date-time: the short date, and the long time when not midnight.
std::string DateTimeToString(double value);

}  // namespace vorda::text
