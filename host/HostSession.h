#pragma once
#include <string>

#include "host/HostDatabase.h"

namespace vorda::host {

// The host's own session: its connection to the host database, logged on as the host's user.
// The handle is what the host hands to a plug-in (DBSync): the plug-in then works in this
// session and its transaction.
class HostSession {
public:
    // Opens an existing host database and logs on as the given user; an empty user means the
    // host's user setting (HostUserOf).
    explicit HostSession(const std::string& path, const std::string& user = {});
    // Takes an open connection (for example an in-memory database) and logs it on.
    HostSession(Connection connection, const std::string& user);

    sqlite3* Handle() const { return db_.get(); }
    const std::string& User() const { return user_; }

    // A password with which a plug-in's own connection logs on as this session's user
    // (see IssueSessionPassword).
    std::string IssuePluginPassword() const;

private:
    Connection db_;
    std::string user_;
};

// The host's user: the setting VORDA_HOST_USER of the environment, else the database's host
// setting HOST_USER (written by the demo), else an error naming both.
std::string HostUserOf(sqlite3* db);

}  // namespace vorda::host
