#pragma once
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace vorda::host {

// Settings of the host come from two places: the environment of the host process (names
// beginning with VORDA_), and rows of "VORDA.HOST_SETTING" in the host database (the server's
// own parameters, such as its NLS settings).
std::optional<std::string> EnvironmentSetting(const char* name);             // unset or empty: none
std::optional<std::string> HostSetting(sqlite3* db, std::string_view name);  // none without the row or table
void SetHostSetting(sqlite3* db, std::string_view name, std::string_view value);

// Names of the settings that the host reads.
inline constexpr const char* kDemoPasswordVariable = "VORDA_DEMO_PASSWORD";
inline constexpr const char* kRolePasswordVariable = "VORDA_ROLE_PASSWORD";
inline constexpr const char* kHostUserVariable = "VORDA_HOST_USER";
inline constexpr const char* kMaxValueBytesVariable = "VORDA_MAX_VALUE_BYTES";
inline constexpr const char* kBusyTimeoutVariable = "VORDA_BUSY_TIMEOUT_MS";
inline constexpr std::string_view kHostUserSetting = "HOST_USER";
inline constexpr std::string_view kNumericCharactersSetting = "NLS_NUMERIC_CHARACTERS";  // decimal, then group
inline constexpr std::string_view kDateFormatSetting = "NLS_DATE_FORMAT";

// Gives the session the server's NLS settings (decimal and group character, date format); where
// the database holds none, the defaults: ',' '.' and "dd/mm/yyyy hh24:mi:ss".
void ApplyNlsSettings(sqlite3* db);

// Caps the length of any text or blob a statement makes (and of a row) at the setting
// VORDA_MAX_VALUE_BYTES: a runaway value (zeroblob(1e9), a doubling REPLACE) fails at once with the
// engine's "string or blob too big" instead of eating the machine's memory. A setting that is not
// a number of bytes from 1,000,000 (the host's own rows, its schema's text among them, are read
// under the limit too) to the engine's own limit raises HostError naming it.
void ApplyValueLengthLimit(sqlite3* db);
inline constexpr int kLeastValueBytes = 1000000;

// Makes every connection of the process wait for another session's lock as long as the setting
// VORDA_BUSY_TIMEOUT_MS says; one that is not a number of milliseconds from 100 to 3,600,000
// raises HostError naming it.
void ApplyBusyTimeout();

}  // namespace vorda::host
