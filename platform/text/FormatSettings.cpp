/*
 * Holds the one settings object that callers read and change in place.
 */
#include "platform/text/FormatSettings.h"

namespace vorda::text {

FormatSettings& CurrentFormatSettings()
{
    static FormatSettings settings;
    return settings;
}

}  // namespace vorda::text
