#include "host/DemoDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "host/Accounts.h"
#include "host/DemoVolume.h"
#include "host/HostAuthorizer.h"
#include "host/HostDatabase.h"
#include "host/HostError.h"
#include "host/HostSchema.h"
#include "host/HostSettings.h"
#include "platform/app/Settings.h"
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

// The folder that the demo data's paths start with, replaced by the chosen files folder.
constexpr std::string_view kDataFolder = "/tmp/vorda-demo";

// The columns of the demo data that hold a path under kDataFolder; the first two are folders that
// the plug-ins write into and read from.
struct PathColumn {
    const char* table;
    const char* column;
    bool folder;
};
constexpr PathColumn kPathColumns[] = {
    {"VORDA_VEN.PARAMETROS", "CAMINHO_GRAVACAO_ARQUIVO_EXP", true},
    {"VORDA_VEN.PARAMETROS", "CAMINHO_IMP_PED_ROTEIRIZADOR", true},
    {"VORDA_NFE.PARAMETROS", "CAMINHO_CERTIFICADO", false},
};

void RelocateDemoPaths(sqlite3* db, const std::string& files)
{
    for (const PathColumn& path : kPathColumns) {
        const std::string column = db::QuoteIdentifier(path.column);
        db::Statement(db, "UPDATE " + db::QuoteIdentifier(path.table) + " SET " + column + " = ?1 || SUBSTR(" + column +
                              ", ?2) WHERE SUBSTR(" + column + ", 1, ?3) = ?4")
            .Bind(1, files)
            .Bind(2, static_cast<std::int64_t>(kDataFolder.size() + 1))
            .Bind(3, static_cast<std::int64_t>(kDataFolder.size() + 1))
            .Bind(4, std::string(kDataFolder) + "/")
            .Run();
    }
}

// The export and return folders the demo's companies name, made so that a send finds them.
void MakeDemoFolders(sqlite3* db, const std::string& files)
{
    std::vector<std::string> folders;
    for (const PathColumn& path : kPathColumns) {
        if (!path.folder) continue;
        db::Statement select(db, "SELECT " + db::QuoteIdentifier(path.column) + " FROM " +
                                     db::QuoteIdentifier(path.table) + " WHERE SUBSTR(" +
                                     db::QuoteIdentifier(path.column) + ", 1, ?1) = ?2");
        select.Bind(1, static_cast<std::int64_t>(files.size() + 1)).Bind(2, files + "/");
        while (select.Step()) folders.push_back(select.Text(0));
    }
    for (const std::string& folder : folders) std::filesystem::create_directories(folder);
}

// The files folder must be new or empty: what a demo lists there is then its own.
void RequireEmptyFolder(const std::filesystem::path& files)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(files))) return;
    if (!std::filesystem::is_directory(files))
        throw HostError(files.string() +
                        " is a file, not a folder for the demo's files; remove it or choose "
                        "another folder with --files DIR");
    if (!std::filesystem::is_empty(files, error))
        throw HostError(files.string() +
                        " already holds files (of an earlier demo database?); remove it or "
                        "choose another folder with --files DIR");
}

std::string PasswordOrDrawn(const std::optional<std::string>& given, std::size_t length, std::string_view alphabet,
                            bool& drawn)
{
    drawn = !given;
    return given ? *given : RandomPassword(length, alphabet);
}

void RequireUsableRolePassword(const std::string& password)
{
    if (const std::string fault = app::RolePasswordFault(password); !fault.empty()) throw HostError(fault);
}

// Creates the file, failing when it exists: from then on it is this run's to fill or delete.
void ClaimNewFile(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw HostError("cannot create " + path.string() + ": " + std::strerror(errno));
    ::close(fd);
}

}  // namespace

DemoOptions DemoOptionsFromEnvironment()
{
    DemoOptions options;
    options.password = EnvironmentSetting(kDemoPasswordVariable);
    options.rolePassword = EnvironmentSetting(kRolePasswordVariable);
    return options;
}

namespace {

constexpr std::string_view kDemoDataSetting = "DEMO_DATA";

// The demo data's statements, as a hash of their files' names and texts.
std::string DemoDataVersion()
{
    static const std::string version = std::to_string(HashOfEmbeddedFiles<std::uint64_t>(HostDemoSql()));
    return version;
}

}  // namespace

bool HoldsThisDemoData(sqlite3* db)
{
    return HostSetting(db, kDemoDataSetting) == DemoDataVersion();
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
    AddDemoOrders(db, options.orders, options.progress);
    if (!options.files.empty()) RelocateDemoPaths(db, options.files);
    DrawApiPasswords(db);
    CreateAccount(db, {kDemoUser,
                       credentials.password,
                       {},
                       false,
                       {std::begin(kDemoUserCompanies), std::end(kDemoUserCompanies)},
                       options.iterations});
    CreateAccount(db, {kDemoReadOnlyUser, credentials.password, {true, true, true}, false, {1}, options.iterations});
    CreateRole(db, kDemoRole, credentials.rolePassword, options.iterations);
    for (const char* user : {kDemoUser, kDemoReadOnlyUser}) GrantRole(db, kDemoRole, user);
    SetHostSetting(db, kHostUserSetting, kDemoUser);
    SetHostSetting(db, kDemoDataSetting, DemoDataVersion());
    savepoint.Release();
    return credentials;
}

std::string DefaultDemoFilesFolder(const std::string& path)
{
    const std::filesystem::path file(path);
    return (file.parent_path() / (file.stem().string() + "-files")).string();
}

DemoCredentials CreateDemoDatabaseFile(const std::string& path, const DemoOptions& given)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    // SQLite takes these names for a database in memory (or a temporary file), never this file.
    if (path.empty() || path == ":memory:" || path.starts_with("file:"))
        throw HostError("\"" + path + "\" names no database file; give the path of a file to create");
    // A link, even one that leads nowhere, is not replaced by the new file.
    if (fs::exists(fs::symlink_status(target)))
        throw HostError(path + " already exists; choose another name or remove it first");
    // A role password that the plug-ins' connection would refuse leaves a demo they cannot open.
    if (given.rolePassword) RequireUsableRolePassword(*given.rolePassword);
    const fs::path folder = fs::absolute(target).parent_path();
    if (!fs::is_directory(folder)) throw HostError("no folder " + folder.string() + " to create " + path + " in");
    DemoOptions options = given;
    // The plug-ins may run from another folder: the paths they are given are whole.
    fs::path files =
        fs::absolute(options.files.empty() ? DefaultDemoFilesFolder(path) : options.files).lexically_normal();
    if (!files.has_filename()) files = files.parent_path();
    options.files = files.string();
    RequireEmptyFolder(options.files);
    const fs::path building = target.string() + ".building";
    constexpr const char* kBuildingFiles[] = {"", "-wal", "-shm"};
    // A leftover of an earlier run (or somebody's file of that name) is not ours to delete.
    for (const char* suffix : kBuildingFiles)
        if (fs::exists(fs::symlink_status(building.string() + suffix)))
            throw HostError(building.string() + suffix + " already exists (left by an earlier init-demo?); remove it " +
                            "or choose another name");
    ClaimNewFile(building);
    DemoCredentials credentials;
    try {
        auto db = OpenHostDatabase(building.string(), OpenMode::Create);
        credentials = FillDemoDatabase(db.get(), options);
        credentials.files = options.files;
        MakeDemoFolders(db.get(), options.files);
        db::Execute(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (...) {
        std::error_code ignored;
        for (const char* suffix : kBuildingFiles) fs::remove(building.string() + suffix, ignored);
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

NewRolePassword SetRolePassword(const std::string& path, const std::optional<std::string>& given, int iterations)
{
    if (given) RequireUsableRolePassword(*given);
    NewRolePassword result;
    result.password = PasswordOrDrawn(given, kRolePasswordLength, kUpperAndDigits, result.drawn);
    const auto db = OpenHostDatabase(path);
    CreateRole(db.get(), kDemoRole, result.password, iterations);
    return result;
}

}  // namespace vorda::host
