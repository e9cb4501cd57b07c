#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorda::app {

// A setting of the installation, read from the environment of the process.
struct Setting {
    std::string_view name;
    std::string_view defaultValue;  // what an unset or empty setting reads as
    bool secret;                    // its value is masked wherever a message could show it
    std::string_view meaning;       // one line, as the README's settings table gives it
};

// Every setting that the host and the plug-ins read, each once.
std::span<const Setting> Settings();

// The setting's value, or none when the environment leaves it unset or empty. A secret's value is
// registered with the process's secret masking before it is returned. Throws std::invalid_argument
// for a name that is not a setting.
std::optional<std::string> SettingIfSet(std::string_view name);
// The setting's value, or its default.
std::string SettingValue(std::string_view name);
// The setting's value as a whole number from 1 up; a value that is no such number reads as its
// default's.
int PositiveSettingNumber(std::string_view name);

// The role password goes into the text of a SET ROLE statement, so only letters and digits may
// pass: the message that refuses `value`, or empty when it passes. The plug-ins' connection and
// the host's init-demo apply the same rule.
std::string RolePasswordFault(std::string_view value);

// The line of a plug-in's connection text that hands it a role password of its own (one a person
// typed into the host's window for that load): the plug-in's sessions take it instead of the
// setting VORDA_ROLE_PASSWORD, which it changes for nobody. Absent or empty: the setting.
inline constexpr std::string_view kRolePasswordParameter = "ROLE PASSWORD";

}  // namespace vorda::app
