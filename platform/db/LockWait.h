#pragma once
// How long a connection to a database file waits for another connection's lock. The process sets
// it once (the host from its setting), so that every connection it opens waits alike: the host's
// own, a plug-in's second connection, their opens.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;

namespace vorda::db {

// A minute unless the program sets another wait: a second writer then waits out the longest
// write of a site's day (a route import of a large return, a send of many orders) instead of
// failing with "database is locked".
inline constexpr int kLockWaitMs = 60000;

// The process's wait, and the setting where a site changes it (named by the message of a wait
// that runs out); kLockWaitMs and no setting until set.
void SetLockWait(int timeoutMs, std::string setting);
int LockWaitMs();

// While it lives, a statement of this thread that waits for another connection's lock calls
// `onWait` every tenth of a second of the wait, so that a window repaints instead of freezing for
// as long as another program writes (up to the whole wait, a minute by default).
//
// `onWait` runs inside SQLite's busy handler: it must not use the database, nor let the user's
// input through. When it throws, the statement stops waiting and fails as locked.
class LockWaitListener {
public:
    explicit LockWaitListener(std::function<void()> onWait);
    ~LockWaitListener();
    LockWaitListener(const LockWaitListener&) = delete;
    LockWaitListener& operator=(const LockWaitListener&) = delete;

    // From the busy handler: this thread's listener hears the wait (at most every tenth of a
    // second); false when it threw, and the wait is to end.
    static bool HearWait();

private:
    std::function<void()> onWait_;
    LockWaitListener* previous_;
    std::chrono::steady_clock::time_point lastHeard_{};
};

// From the busy handler, when this thread's wait for a lock ends unanswered after `waited`: the
// message of the statement that then fails tells that wait, not the setting's.
void NoteWaitRanOut(std::chrono::steady_clock::duration waited);

// The message of a statement that found the database locked (result code `rc`, SQLITE_BUSY or one
// of its extended codes): "database is locked", the file, how long this statement really waited
// (none when SQLite gave it no wait: a transaction that has read may not wait for the write lock)
// and the wait of the setting.
std::string LockedMessage(sqlite3* db, int rc);

// Whether a message tells of a lock as LockedMessage does, as it stands or inside another message
// (a host function's failure carries its statement's).
bool TellsOfALock(std::string_view message);

}  // namespace vorda::db
