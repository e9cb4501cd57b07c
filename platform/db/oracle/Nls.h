#pragma once
#include <string>

namespace vorda::db {

// The NLS settings of one database session: the implicit conversions between text and numbers or
// dates, and the 'D' and 'G' characters of TO_CHAR, follow them.
struct NlsSettings {
    char decimalCharacter = ',';
    char groupCharacter = '.';
    std::string dateFormat = "dd/mm/yyyy hh24:mi:ss";
};

}  // namespace vorda::db
