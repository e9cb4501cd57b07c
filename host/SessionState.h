#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"
#include "platform/text/TextHash.h"

struct sqlite3;

namespace vorda::host {

// The database user's rights as the host's package reports them: true = withheld.
struct Rights {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

// What the server keeps for one connection (one session): who is logged on, the company the
// session works for, the roles it enabled and the sequences it drew from. It lives exactly as
// long as its connection.
struct SessionState {
    // Tells this session's rows of session-private tables from those of other sessions (also
    // of other processes on the same file): made when the connection opens, with the process's
    // id in it (ProcessOfSession).
    std::int64_t sessionId = 0;
    // Whether a statement that inserts into a session-private table was prepared on the
    // connection: only then can it have rows there for its end to remove.
    bool mayHoldRows = false;
    std::optional<std::string> user;  // account name; empty before a logon
    std::int64_t userId = 0;
    Rights rights;
    bool allCompanies = false;
    std::int64_t company = 0;  // PKG_VORDA.SET_EMPRESA / Get_Empresa
    std::set<std::string> roles;
    std::map<std::string, std::int64_t, std::less<>> currentValues;  // sequence name -> its CURRVAL
    // The statements that the host's routines run again and again (a sequence's next value, a
    // procedure's steps), each prepared once, by its text; freed before the connection closes.
    text::TextMap<db::Statement> statements;
};

// A session id: random bits, the id of the process that made it (kSessionBits of it, as many as
// Linux gives a process id), and a counter of that process's sessions (kSessionBits).
inline constexpr int kSessionBits = 22;
inline constexpr long ProcessOfSession(std::int64_t sessionId)
{
    return static_cast<long>((sessionId >> kSessionBits) & ((std::int64_t{1} << kSessionBits) - 1));
}

// Creates the state of a new connection and keeps it findable while the connection is open.
// The connection's host functions hold the returned pointer; the state goes with the last of them.
std::shared_ptr<SessionState> CreateSession(sqlite3* db);

// The session of a connection that the host extension initialised; throws HostError otherwise.
SessionState& SessionOf(sqlite3* db);
bool HasSession(sqlite3* db);

// Notes that the connection's session may hold rows of a session-private table (the host's
// authorizer calls it for each statement prepared that inserts into one).
void NoteSessionRows(sqlite3* db) noexcept;

// A statement of the session's own, prepared on its first use (inside the caller's host scope)
// and kept; reset, its rows given up, when the handle goes out of scope. Bound values are those
// of its last run until bound again. A statement is not asked for while it is still running.
class SessionStatement {
public:
    SessionStatement(sqlite3* db, std::string_view sql);
    // The same, for a caller that holds the connection's session already.
    SessionStatement(SessionState& session, sqlite3* db, std::string_view sql);
    ~SessionStatement();
    SessionStatement(const SessionStatement&) = delete;
    SessionStatement& operator=(const SessionStatement&) = delete;
    db::Statement* operator->() { return &statement_; }
    db::Statement& operator*() { return statement_; }

private:
    db::Statement& statement_;
};

// Finalizes the session's statements: before its connection closes (every Connection and the
// host's own closer call it).
void ReleaseSessionStatements(sqlite3* db);

}  // namespace vorda::host
