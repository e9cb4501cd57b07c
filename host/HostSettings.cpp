/*
 * Reads settings from the process environment and from rows of the host database, and applies some
 * of them to a connection or to the whole process. Numeric settings pass one strict check that
 * throws; the NLS values instead fall back to defaults when their row is absent or unusable. Reads
 * and writes of the setting table run inside a HostScope.
 */
#include "host/HostSettings.h"

#include <sqlite3.h>

#include <charconv>

#include "host/HostAuthorizer.h"
#include "host/HostError.h"
#include "platform/app/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/LockWait.h"
#include "platform/db/oracle/Nls.h"
#include "platform/db/oracle/OracleFunctions.h"

namespace vorda::host {

std::optional<std::string> EnvironmentSetting(const char* name)
{
    return app::SettingIfSet(name);
}

namespace {

// The whole-number setting, refused with HostError naming it unless it lies from least to most.
int NumberSetting(const char* name, std::string_view unit, int least, int most)
{
    const std::string setting = app::SettingValue(name);
    int value = 0;
    // Parsing stops at the first foreign character, so the end check is what refuses "5000ms",
    // where value is already 5000. A number too large for int comes back as an error.
    const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), value);
    if (error != std::errc{} || end != setting.data() + setting.size() || value < least || value > most)
        throw HostError(std::string(name) + " is not a number of " + std::string(unit) + " from " +
                        std::to_string(least) + " to " + std::to_string(most) + ": " + setting);
    return value;
}

}  // namespace

void ApplyValueLengthLimit(sqlite3* db)
{
    // A new limit of -1 only queries the current one. A second call on the same connection
    // therefore accepts at most the cap the first one set.
    const int engineLimit = sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH,
                  NumberSetting(kMaxValueBytesVariable, "bytes", kLeastValueBytes, engineLimit));
}

void ApplyBusyTimeout()
{
    db::SetLockWait(NumberSetting(kBusyTimeoutVariable, "milliseconds", 100, 3600000), kBusyTimeoutVariable);
}

std::optional<std::string> HostSetting(sqlite3* db, std::string_view name)
{
    HostScope scope(db);
    try {
        if (!db::TableExists(db, "VORDA.HOST_SETTING")) return std::nullopt;
        db::Statement query(db, "SELECT VALUE FROM main.\"VORDA.HOST_SETTING\" WHERE NAME = ?1");
        query.Bind(1, name);
        return query.Step() ? query.OptionalText(0) : std::nullopt;
    } catch (const db::DbError&) {
        // A file that is not (yet) a host database, or one locked by another writer, has no settings.
        return std::nullopt;
    }
}

void SetHostSetting(sqlite3* db, std::string_view name, std::string_view value)
{
    HostScope scope(db);
    db::Statement upsert(db, "INSERT OR REPLACE INTO main.\"VORDA.HOST_SETTING\" (NAME, VALUE) VALUES (?1, ?2)");
    upsert.Bind(1, name).Bind(2, value).Run();
}

void ApplyNlsSettings(sqlite3* db)
{
    db::NlsSettings settings;
    // Only a value of exactly two bytes counts: ",." gives decimal ',' and group '.'.
    if (auto characters = HostSetting(db, kNumericCharactersSetting); characters && characters->size() == 2) {
        settings.decimalCharacter = (*characters)[0];
        settings.groupCharacter = (*characters)[1];
    }
    if (auto format = HostSetting(db, kDateFormatSetting); format && !format->empty()) settings.dateFormat = *format;
    // Assigned whole, so a setting whose row has gone returns to its default.
    db::NlsOf(db) = settings;
}

}  // namespace vorda::host
