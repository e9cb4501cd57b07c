#include "host/HostSettings.h"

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
