#include "platform/db/LockWait.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <utility>

namespace vorda::db {
namespace {

struct LockWait {
    std::mutex mutex;
    int timeoutMs = kLockWaitMs;
    std::string setting;
};

LockWait& ProcessLockWait()
{
    static LockWait wait;
    return wait;
}

thread_local LockWaitListener* tListener = nullptr;

// The last wait of this thread that ran out, and when: the statement that failed by it reports it
// at once, so that a record older than a moment belongs to no failure reported now.
struct RanOut {
    std::chrono::steady_clock::duration waited{};
    std::chrono::steady_clock::time_point at{};
    bool pending = false;
};
thread_local RanOut tRanOut;
constexpr auto kRanOutIsFresh = std::chrono::milliseconds(500);

constexpr std::string_view kLocked = "database is locked: ";

std::string Seconds(int ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g s", ms / 1000.0);
    return text;
}

std::string Waited(std::chrono::steady_clock::duration waited)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(waited).count());
    return text;
}

// How long the statement that failed just now waited: the wait that ran out a moment ago, or none.
std::chrono::steady_clock::duration TakeWaitThatRanOut()
{
    const RanOut ranOut = std::exchange(tRanOut, RanOut{});
    if (!ranOut.pending || std::chrono::steady_clock::now() - ranOut.at > kRanOutIsFresh) return {};
    return ranOut.waited;
}

}  // namespace

void SetLockWait(int timeoutMs, std::string setting)
{
    LockWait& wait = ProcessLockWait();
    std::lock_guard lock(wait.mutex);
    wait.timeoutMs = timeoutMs;
    wait.setting = std::move(setting);
}

LockWaitListener::LockWaitListener(std::function<void()> onWait) : onWait_(std::move(onWait)), previous_(tListener)
{
    tListener = this;
}

LockWaitListener::~LockWaitListener()
{
    tListener = previous_;
}

bool LockWaitListener::HearWait()
{
    LockWaitListener* listener = tListener;
    if (!listener) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - listener->lastHeard_ < std::chrono::milliseconds(100)) return true;
    listener->lastHeard_ = now;
    try {
        listener->onWait_();
        return true;
    } catch (...) {
        return false;
    }
}

void NoteWaitRanOut(std::chrono::steady_clock::duration waited)
{
    tRanOut = {waited, std::chrono::steady_clock::now(), true};
}

int LockWaitMs()
{
    LockWait& wait = ProcessLockWait();
    std::lock_guard lock(wait.mutex);
    return wait.timeoutMs;
}

std::string LockedMessage(sqlite3* db, int rc)
{
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const std::string name = file && *file ? file : "the database";
    const auto waited = TakeWaitThatRanOut();
    // A transaction that read before another session wrote cannot write on what it read: waiting
    // would not help. Another user changed the data meanwhile; the file was not held.
    if (rc == SQLITE_BUSY_SNAPSHOT)
        return "another session changed " + name +
               " after this transaction began to read it, and it may not write on what it read: run it again";
    LockWait& wait = ProcessLockWait();
    std::lock_guard lock(wait.mutex);
    std::string setting = wait.setting.empty() ? std::string() : " (" + wait.setting + ", in milliseconds)";
    // SQLite gives a transaction that has read no wait for the write lock: it could not write on
    // what it read after another session's write.
    if (waited == std::chrono::steady_clock::duration{})
        return std::string(kLocked) + "another session kept " + name +
               " locked, and this statement was given no wait for it (a transaction that has read may not wait "
               "for the write lock); a session waits up to " +
               Seconds(wait.timeoutMs) + setting;
    return std::string(kLocked) + "another session kept " + name + " locked; this statement waited " + Waited(waited) +
           " of the " + Seconds(wait.timeoutMs) + " a session waits for it" + setting;
}

bool TellsOfALock(std::string_view message)
{
    return message.find(kLocked) != std::string_view::npos;
}

}  // namespace vorda::db
