#pragma once
#include <string>

namespace vorda::text {

// The process's regional settings, as the host's workstation has them (Portuguese by default).
// The libraries set the short date format at load; everything that turns a number or a date
// into text "in the current format" reads these.
struct FormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongTimeFormat = "hh:nn:ss";
};

FormatSettings& CurrentFormatSettings();

}  // namespace vorda::text
