#include "platform/db/JournalMode.h"

#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

namespace vorda::db {

namespace {

bool IsBusy(int rc)
{
    return (rc & 0xFF) == SQLITE_BUSY;
}

// Runs a pragma that answers one row and returns its text.
int PragmaValue(sqlite3* db, const char* pragma, std::string& value)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        value = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    }
    const int finalRc = sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? finalRc : rc;
}

// The busy handler of WaitForLocks; `timeout` carries the milliseconds. SQLite calls it with
// count 0 at the first refusal of a wait, so the wait's start is kept per thread from there.
int WaitBriefly(void* timeout, int count)
{
    using Clock = std::chrono::steady_clock;
    thread_local Clock::time_point start;
    thread_local std::minstd_rand jitter{std::random_device{}()};
    const auto now = Clock::now();
    if (count == 0) start = now;
    if (now - start >= std::chrono::milliseconds(reinterpret_cast<std::intptr_t>(timeout))) return 0;
    if (!LockWaitListener::HearWait()) return 0;
    const int ceilingUs = std::min(2000, 100 << std::min(count, 4));
    std::this_thread::sleep_for(
        std::chrono::microseconds(ceilingUs / 2 + static_cast<int>(jitter() % (ceilingUs / 2))));
    return 1;
}

}  // namespace

void WaitForLocks(sqlite3* db, int timeoutMs)
{
    sqlite3_busy_handler(db, WaitBriefly, reinterpret_cast<void*>(static_cast<std::intptr_t>(timeoutMs)));
}

int RetryWhileBusy(int patienceMs, const std::function<int()>& step)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(patienceMs);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const int rc = step();
        if (!IsBusy(rc) || Clock::now() >= deadline) return rc;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

std::string EnsureWalJournal(sqlite3* db, int patienceMs)
{
    std::string mode;
    int rc = RetryWhileBusy(patienceMs, [&] { return PragmaValue(db, "PRAGMA journal_mode", mode); });
    if (rc == SQLITE_OK && mode != "wal" && mode != "memory")
        rc = RetryWhileBusy(patienceMs, [&] { return PragmaValue(db, "PRAGMA journal_mode = WAL", mode); });
    if (rc != SQLITE_OK) ThrowSqliteError(db, rc);
    return mode;
}

}  // namespace vorda::db
