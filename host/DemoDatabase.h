#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "host/DemoVolume.h"
#include "host/Passwords.h"

struct sqlite3;

namespace vorda::host {

// Names of the demo database's accounts and role.
inline constexpr const char* kDemoUser = "DEMO";              // every right; the companies below
inline constexpr const char* kDemoReadOnlyUser = "CONSULTA";  // no insert, update or delete; company 1 only
inline constexpr const char* kDemoRole = "VORDA_USER";
// The companies DEMO may work with, those of every monitoring provider's demo load among them:
// not 9, so that the company lists show the permission at work.
inline constexpr std::int64_t kDemoUserCompanies[] = {1, 2, 3, 4, 5, 6, 7};

struct DemoOptions {
    // The accounts' password and the role's password; a random one is drawn when absent.
    std::optional<std::string> password;
    std::optional<std::string> rolePassword;
    int iterations = kPasswordIterations;
    // Generated orders added to the demo's own (init-demo --orders N).
    int orders = 0;
    // The folder under which the companies' export and return folders are (init-demo --files DIR);
    // empty: the folders the demo data names. CreateDemoDatabaseFile makes one beside its file.
    std::string files{};
    // Hears how far the generated orders are.
    DemoProgress progress{};
};

// The folder of a demo database's files when none is chosen: beside FILE, named after it
// ("demo.db" -> "demo-files").
std::string DefaultDemoFilesFolder(const std::string& path);

// The settings VORDA_DEMO_PASSWORD and VORDA_ROLE_PASSWORD of the environment.
DemoOptions DemoOptionsFromEnvironment();

// What a caller needs to know once: the passwords (drawn or given). The database keeps only
// their hashes, so a drawn password is told here and nowhere else.
struct DemoCredentials {
    std::string user;
    std::string password;
    bool passwordDrawn = false;
    std::string role;
    std::string rolePassword;
    bool rolePasswordDrawn = false;
    std::string files{};  // the folder of the companies' export and return folders
};

// Applies the schema and fills the demo data, accounts and role into an open host database,
// in one transaction. The host's user (setting HOST_USER) becomes the demo account, and the
// setting DEMO_DATA records which demo data filled it.
DemoCredentials FillDemoDatabase(sqlite3* db, const DemoOptions& options);

// Creates a demo database file. An existing file is refused, never overwritten; the file is
// built under a temporary name beside it and appears only when complete. The companies' export
// and return folders are made under options.files (by default DefaultDemoFilesFolder), which must
// be new or empty, so that what a demo writes there is its own.
DemoCredentials CreateDemoDatabaseFile(const std::string& path, const DemoOptions& options);

// Whether an open host database was filled with this program's demo data. The host brings an
// older database's tables up to date when it opens it, never its rows: one filled by an earlier
// init-demo (or before the setting existed) may lack rows that this program's example scripts use.
bool HoldsThisDemoData(sqlite3* db);

// A role password set anew: the one given, else one drawn (told once by the caller).
struct NewRolePassword {
    std::string password;
    bool drawn = false;
};

// Gives the role kDemoRole of an existing host database a new password, for an installer who no
// longer has the one init-demo told: the database keeps only hashes, so it cannot be read back.
// A password the plug-ins' connection would refuse is refused before anything changes.
NewRolePassword SetRolePassword(const std::string& path, const std::optional<std::string>& given,
                                int iterations = kPasswordIterations);

}  // namespace vorda::host
