#include "host/SessionState.h"

#include <unistd.h>
#include <exception>
#include <mutex>
#include <random>
#include <unordered_map>

#include "host/HostError.h"

namespace vorda::host {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<sqlite3*, std::weak_ptr<SessionState>> sessions;
};

Registry& Sessions()
{
    static Registry registry;
    return registry;
}

std::shared_ptr<SessionState> Find(sqlite3* db)
{
    auto& registry = Sessions();
    std::lock_guard lock(registry.mutex);
    auto found = registry.sessions.find(db);
    return found == registry.sessions.end() ? nullptr : found->second.lock();
}

// Random high bits tell the sessions of different processes apart (a process id comes again),
// the process's id in the middle bits tells a sweep whether the session's process still runs, a
// counter in the low bits keeps those of one process distinct. A forked child draws its own high
// and middle bits: with its parent's, its sessions would take the ids of the parent's next ones
// (the two reading each other's rows), and a sweep would keep their rows for as long as the
// parent runs.
std::int64_t NewSessionId()
{
    constexpr std::int64_t kMask = (std::int64_t{1} << kSessionBits) - 1;
    static std::mutex mutex;
    static pid_t owner = 0;
    static std::int64_t processPart = 0;
    static std::int64_t counter = 0;
    std::lock_guard lock(mutex);
    if (const pid_t pid = ::getpid(); pid != owner) {
        std::random_device random;
        const std::int64_t drawn = random() & ((1 << (62 - 2 * kSessionBits)) - 1);
        processPart = drawn << (2 * kSessionBits) | (static_cast<std::int64_t>(pid) & kMask) << kSessionBits;
        owner = pid;
    }
    return processPart | (++counter & kMask);
}

}  // namespace

std::shared_ptr<SessionState> CreateSession(sqlite3* db)
{
    // The deleter forgets the connection when its last function is dropped, that is when SQLite
    // closes the connection; a later connection may reuse the same address.
    auto state = std::shared_ptr<SessionState>(new SessionState, [db](SessionState* gone) {
        auto& registry = Sessions();
        {
            std::lock_guard lock(registry.mutex);
            auto found = registry.sessions.find(db);
            if (found != registry.sessions.end() && found->second.expired()) registry.sessions.erase(found);
        }
        delete gone;
    });
    state->sessionId = NewSessionId();
    auto& registry = Sessions();
    std::lock_guard lock(registry.mutex);
    registry.sessions[db] = state;
    return state;
}

SessionState& SessionOf(sqlite3* db)
{
    auto state = Find(db);
    if (!state) throw HostError("the connection was not opened with the host extension");
    // The connection's functions keep the state alive for as long as the connection is open.
    return *state;
}

bool HasSession(sqlite3* db)
{
    return Find(db) != nullptr;
}

void NoteSessionRows(sqlite3* db) noexcept
{
    try {
        if (auto state = Find(db)) state->mayHoldRows = true;
    } catch (const std::exception&) {
        // The registry's lock failed: the rows are left to the sweep of a later open.
    }
}

namespace {

db::Statement& Prepared(SessionState& session, sqlite3* db, std::string_view sql)
{
    auto& statements = session.statements;
    auto found = statements.find(sql);
    if (found == statements.end()) found = statements.emplace(std::string(sql), db::Statement(db, sql)).first;
    return found->second;
}

}  // namespace

SessionStatement::SessionStatement(sqlite3* db, std::string_view sql) : SessionStatement(SessionOf(db), db, sql) {}

SessionStatement::SessionStatement(SessionState& session, sqlite3* db, std::string_view sql)
    : statement_(Prepared(session, db, sql))
{}

SessionStatement::~SessionStatement()
{
    statement_.Reset();
}

void ReleaseSessionStatements(sqlite3* db)
{
    if (auto state = Find(db)) state->statements.clear();
}

}  // namespace vorda::host
