/*
 * Opens or takes over a database connection, logs it on and keeps the user that the session state
 * then reports. The path form only opens the file and delegates, so both constructors share one
 * logon.
 */
#include "host/HostSession.h"

#include "host/Accounts.h"
#include "host/HostError.h"
#include "host/HostSettings.h"
#include "host/SessionState.h"

namespace vorda::host {

HostSession::HostSession(const std::string& path, const std::string& user)
    : HostSession(OpenHostDatabase(path, OpenMode::Existing), user)
{}

HostSession::HostSession(Connection connection, const std::string& user) : db_(std::move(connection))
{
    // The settings are consulted only for an empty user.
    LogonTrusted(db_.get(), user.empty() ? HostUserOf(db_.get()) : user);
    // Read back after the logon, which must therefore come first.
    user_ = *SessionOf(db_.get()).user;
}

std::string HostSession::IssuePluginPassword() const
{
    return IssueSessionPassword(db_.get());
}

std::string HostUserOf(sqlite3* db)
{
    if (auto user = EnvironmentSetting(kHostUserVariable)) return *user;
    if (auto user = HostSetting(db, kHostUserSetting); user && !user->empty()) return *user;
    throw HostError(std::string("no host user: set ") + kHostUserVariable + " or the host setting " +
                    std::string(kHostUserSetting));
}

}  // namespace vorda::host
