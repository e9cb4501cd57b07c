#include "platform/db/LockWait.h"

#include <sqlite3.h>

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

std::string Seconds(int ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g s", ms / 1000.0);
    return text;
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
    // A transaction that read before another session wrote cannot write what it read: waiting
    // would not help.
    if (rc == SQLITE_BUSY_SNAPSHOT)
        return "database is locked: another session wrote to " + name +
               " after this transaction began to read it; run the transaction again";
    LockWait& wait = ProcessLockWait();
    std::lock_guard lock(wait.mutex);
    std::string message = "database is locked: another session kept " + name + " locked longer than the " +
                          Seconds(wait.timeoutMs) + " a session waits for it";
    if (!wait.setting.empty()) message += " (" + wait.setting + ", in milliseconds)";
    return message;
}

}  // namespace vorda::db
