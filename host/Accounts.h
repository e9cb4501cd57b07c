#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/Passwords.h"
#include "host/SessionState.h"

struct sqlite3;

namespace vorda::host {

// A database account of the host ("VORDA.HOST_ACCOUNT"). Names are kept upper-case, as the
// server folds unquoted user names.
struct AccountSpec {
    std::string user;
    std::string password;
    Rights rights;
    bool allCompanies = true;
    std::vector<std::int64_t> companies;  // the companies it may work with when not all
    int iterations = kPasswordIterations;
};

// Adds the account and returns its id (the session's UID); refuses a name already taken.
std::int64_t CreateAccount(sqlite3* db, const AccountSpec& account);

// Adds or replaces a password-protected role ("VORDA.HOST_ROLE").
void CreateRole(sqlite3* db, std::string_view role, std::string_view password, int iterations = kPasswordIterations);
// Records in the database's dictionary that the account holds the role.
void GrantRole(sqlite3* db, std::string_view role, std::string_view user);

// The logon of a connection opened from its own parameters (vorda_logon): proves the password
// against the account, or against a password issued by IssueSessionPassword, and makes the
// account the session's user. Fails with "ORA-01017: invalid username/password; logon denied",
// after a pause that doubles with each denial of that user in a row in this process.
void Logon(sqlite3* db, std::string_view user, std::string_view password);

// The server's own logon of the host's connection: the host process owns the database file, so
// it logs its connection on by account name, as the server trusts its operating-system account.
void LogonTrusted(sqlite3* db, std::string_view user);

// A random password, valid in this process only, with which a plug-in's own connection can log
// on as the user of the host's session (the host hands it over instead of the account's
// password, which it never holds). Kept only as a hash, in memory.
std::string IssueSessionPassword(sqlite3* hostDb);

// SET ROLE role IDENTIFIED BY password (vorda_set_role).
void SetRole(sqlite3* db, std::string_view role, std::string_view password);

}  // namespace vorda::host
