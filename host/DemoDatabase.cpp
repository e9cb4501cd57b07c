#include "host/DemoDatabase.h"

#include <filesystem>
#include <system_error>

#include "host/Accounts.h"
#include "host/DemoVolume.h"
#include "host/HostAuthorizer.h"
#include "host/HostDatabase.h"
#include "host/HostError.h"
#include "host/HostSchema.h"
#include "host/HostSettings.h"
#include "platform/base/EmbeddedFile.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

const vorda::EmbeddedFile* HostDemoSql();

namespace vorda::host {

namespace {

constexpr std::size_t kDemoPasswordLength = 16;
// The plug-ins' role password setting is 29 upper-case letters and digits.
constexpr std::size_t kRolePasswordLength = 29;
// The demo's Ravex API password: drawn for each demo database, kept only in its registry row.
constexpr std::size_t kApiPasswordLength = 24;

void DrawApiPasswords(sqlite3* db)
{
    db::Statement update(
        db, "UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET SENHA = ?1 WHERE SENHA IS NULL AND USUARIO IS NOT NULL");
    update.Bind(1, RandomPassword(kApiPasswordLength, kLettersAndDigits));
    update.Run();
}

std::string PasswordOrDrawn(const std::optional<std::string>& given, std::size_t length, std::string_view alphabet,
                            bool& drawn)
{
    drawn = !given;
    return given ? *given : RandomPassword(length, alphabet);
}

}  // namespace

DemoOptions DemoOptionsFromEnvironment()
{
    DemoOptions options;
    options.password = EnvironmentSetting(kDemoPasswordVariable);
    options.rolePassword = EnvironmentSetting(kRolePasswordVariable);
    return options;
}

DemoCredentials FillDemoDatabase(sqlite3* db, const DemoOptions& options)
{
    HostScope scope(db);
    DemoCredentials credentials;
    credentials.user = kDemoUser;
    credentials.role = kDemoRole;
    credentials.password =
        PasswordOrDrawn(options.password, kDemoPasswordLength, kLettersAndDigits, credentials.passwordDrawn);
    credentials.rolePassword =
        PasswordOrDrawn(options.rolePassword, kRolePasswordLength, kUpperAndDigits, credentials.rolePasswordDrawn);
    db::Savepoint savepoint(db);
    ApplyHostSchema(db);
    for (const auto* file = HostDemoSql(); !file->name.empty(); ++file) db::Execute(db, file->text);
    AddDemoOrders(db, options.orders);
    DrawApiPasswords(db);
    CreateAccount(db, {kDemoUser, credentials.password, {}, false, {1, 2, 3, 4, 5}, options.iterations});
    CreateAccount(db, {kDemoReadOnlyUser, credentials.password, {true, true, true}, false, {1}, options.iterations});
    CreateRole(db, kDemoRole, credentials.rolePassword, options.iterations);
    for (const char* user : {kDemoUser, kDemoReadOnlyUser}) GrantRole(db, kDemoRole, user);
    SetHostSetting(db, kHostUserSetting, kDemoUser);
    savepoint.Release();
    return credentials;
}

DemoCredentials CreateDemoDatabaseFile(const std::string& path, const DemoOptions& options)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    // SQLite takes these names for a database in memory (or a temporary file), never this file.
    if (path.empty() || path == ":memory:" || path.starts_with("file:"))
        throw HostError("\"" + path + "\" names no database file; give the path of a file to create");
    // A link, even one that leads nowhere, is not replaced by the new file.
    if (fs::exists(fs::symlink_status(target)))
        throw HostError(path + " already exists; choose another name or remove it first");
    const fs::path building = target.string() + ".building";
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(building.string() + suffix);
    DemoCredentials credentials;
    try {
        auto db = OpenHostDatabase(building.string(), OpenMode::Create);
        credentials = FillDemoDatabase(db.get(), options);
        db::Execute(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (...) {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(building.string() + suffix, ignored);
        throw;
    }
    // The connection is closed: its write-ahead log is merged and gone, the file is complete.
    if (fs::exists(target)) {
        fs::remove(building);
        throw HostError(path + " appeared while the demo database was being built");
    }
    fs::rename(building, target);
    return credentials;
}

}  // namespace vorda::host
