#include "host/HostSettings.h"

#include <sqlite3.h>

#include <charconv>

#include "host/HostAuthorizer.h"
#include "host/HostError.h"
#include "platform/app/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Nls.h"
#include "platform/db/OracleFunctions.h"

namespace vorda::host {

std::optional<std::string> EnvironmentSetting(const char* name)
{
    return app::SettingIfSet(name);
}

void ApplyValueLengthLimit(sqlite3* db)
{
    const std::string setting = app::SettingValue(kMaxValueBytesVariable);
    const int engineLimit = sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1);
    int bytes = 0;
    const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), bytes);
    if (error != std::errc{} || end != setting.data() + setting.size() || bytes < kLeastValueBytes || bytes > engineLimit)
        throw HostError(std::string(kMaxValueBytesVariable) + " is not a number of bytes from " + std::to_string(kLeastValueBytes) + " to " +
                        std::to_string(engineLimit) + ": " + setting);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, bytes);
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
    if (auto characters = HostSetting(db, kNumericCharactersSetting); characters && characters->size() == 2) {
        settings.decimalCharacter = (*characters)[0];
        settings.groupCharacter = (*characters)[1];
    }
    if (auto format = HostSetting(db, kDateFormatSetting); format && !format->empty()) settings.dateFormat = *format;
    db::NlsOf(db) = settings;
}

}  // namespace vorda::host
