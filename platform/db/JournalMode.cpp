#include "platform/db/JournalMode.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/LockWait.h"

#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

namespace vorda::db {

namespace {

bool IsBusy(int rc)
{
    // The low byte is the primary code, so extended codes count too: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xFF is 5, SQLITE_BUSY.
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
    // Without a row, value stays as it was and the result of finalizing is returned; a failed step
    // keeps its own code.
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
    if (now - start >= std::chrono::milliseconds(reinterpret_cast<std::intptr_t>(timeout)) ||
        !LockWaitListener::HearWait()) {
        // Kept for this thread, so that LockedMessage can tell how long the failed statement
        // waited.
        NoteWaitRanOut(now - start);
        return 0;
    }
    // The ceiling doubles from 100 µs at count 0 to 1600 µs from count 4 on. The sleep lies
    // between half of it and just below it, so 800 to 1599 µs in the end.
    const int ceilingUs = std::min(2000, 100 << std::min(count, 4));
    std::this_thread::sleep_for(
        std::chrono::microseconds(ceilingUs / 2 + static_cast<int>(jitter() % (ceilingUs / 2))));
    return 1;
}

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

std::string UserName(uid_t uid)
{
    const passwd* user = ::getpwuid(uid);
    return user ? std::string(user->pw_name) : "de número " + std::to_string(uid);
}

}  // namespace

ReaderOpening HowAReaderOpens(const std::string& file)
{
    if (Exists(file + "-wal") && Exists(file + "-shm")) return ReaderOpening::ThroughTheLog;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) throw DbError("Cannot open the database " + file + ": it does not exist");
    // Tests the file's mode bits for everyone, not this user's own access: 0444 passes, 0644 does
    // not, since its owner may be writing.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return ReaderOpening::Immutable;
    throw DbError("Este usuário pode ler, mas não gravar, a base de dados " + file +
                  ", e nenhuma sessão de quem a grava está aberta nela agora: lê-la assim criaria os arquivos " + file +
                  "-wal e " + file + "-shm em nome deste usuário, e o dono da base não poderia mais gravá-la. O dono " +
                  "do arquivo (o usuário " + UserName(status.st_uid) +
                  ") deve manter uma sessão aberta na base enquanto outros a leem, dar a este usuário permissão para "
                  "gravar o arquivo, ou deixar para a leitura uma cópia que ninguém possa gravar.");
}

void WaitForLocks(sqlite3* db, int timeoutMs)
{
    // The number itself travels as the pointer, so nothing has to outlive this call.
    sqlite3_busy_handler(db, WaitBriefly, reinterpret_cast<void*>(static_cast<std::intptr_t>(timeoutMs)));
}

int RetryWhileBusy(int patienceMs, const std::function<int()>& step)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(patienceMs);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const int rc = step();
        // The deadline is checked after the step, so it runs at least once, even with no patience.
        if (!IsBusy(rc) || Clock::now() >= deadline) return rc;
        std::this_thread::sleep_for(pause);
        // Pauses run 1, 2, 4, 8, 16, 32 and then 50 ms.
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

std::string EnsureWalJournal(sqlite3* db, int patienceMs)
{
    std::string mode;
    int rc = RetryWhileBusy(patienceMs, [&] { return PragmaValue(db, "PRAGMA journal_mode", mode); });
    // An in-memory database cannot use WAL and is left alone. This step has its own patience, so
    // the two together may wait about twice patienceMs.
    if (rc == SQLITE_OK && mode != "wal" && mode != "memory")
        rc = RetryWhileBusy(patienceMs, [&] { return PragmaValue(db, "PRAGMA journal_mode = WAL", mode); });
    if (rc != SQLITE_OK) ThrowSqliteError(db, rc);
    return mode;
}

}  // namespace vorda::db
