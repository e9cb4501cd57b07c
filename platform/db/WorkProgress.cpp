/*
 * Turns SQLite's progress callbacks and fetched rows into even units of work reported to a
 * listener. A process-wide list holds the newest guard of each connection; a new guard takes the
 * entry over and its destructor puts the previous one back, so nested guards must end in reverse
 * order. An exception from the listener is kept, stops the statement and leaves through Rethrow.
 */
#include "platform/db/WorkProgress.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace vorda::db {

namespace {

// About a tenth of a millisecond of the engine's work, and about as long a fetch.
constexpr int kProgressInstructionsPerUnit = 10000;
constexpr std::size_t kProgressRowsPerUnit = 16;

// The guard listening on each connection (the newest when they nest). Any thread's fetch asks;
// while no guard listens anywhere, it asks nothing more than one atomic count.
struct ProgressEntry {
    sqlite3* db;
    WorkProgress* progress;
};
std::mutex& ProgressMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::vector<ProgressEntry>& ProgressListeners()
{
    static std::vector<ProgressEntry> listeners;
    return listeners;
}
std::atomic<int> progressListening{0};

WorkProgress* ProgressListenerOf(sqlite3* db)
{
    // The count is only a quick hint, so relaxed order is enough; the list itself is read under
    // the mutex.
    if (progressListening.load(std::memory_order_relaxed) == 0) return nullptr;
    const std::lock_guard lock(ProgressMutex());
    for (const ProgressEntry& e : ProgressListeners())
        if (e.db == db) return e.progress;
    return nullptr;
}

void ListenForProgress(sqlite3* db, WorkProgress* progress, int (*callback)(void*))
{
    {
        const std::lock_guard lock(ProgressMutex());
        auto& listeners = ProgressListeners();
        // Removing first keeps one entry per connection. A null `progress` just removes, and below
        // it switches SQLite's handler off.
        std::erase_if(listeners, [db](const ProgressEntry& e) { return e.db == db; });
        if (progress) listeners.push_back({db, progress});
        progressListening.store(static_cast<int>(listeners.size()), std::memory_order_relaxed);
    }
    sqlite3_progress_handler(db, progress ? kProgressInstructionsPerUnit : 0, progress ? callback : nullptr, progress);
}

}  // namespace

WorkProgress::WorkProgress(Database& database, Listener onWork)
    : db_(database.Handle()), onWork_(std::move(onWork)), previous_(ProgressListenerOf(db_))
{
    if (db_) ListenForProgress(db_, this, &WorkProgress::OnInstructions);
}

WorkProgress::~WorkProgress()
{
    if (db_) ListenForProgress(db_, previous_, &WorkProgress::OnInstructions);
}

void WorkProgress::Rethrow() const
{
    if (failure_) std::rethrow_exception(failure_);
}

void WorkProgress::RowsFetched(sqlite3* db, std::size_t rows)
{
    WorkProgress* progress = ProgressListenerOf(db);
    if (!progress) return;
    progress->Rethrow();
    progress->rows_ += rows;
    // Rows short of a unit carry over: 40 rows make 2 units and leave 8.
    for (; progress->rows_ >= kProgressRowsPerUnit; progress->rows_ -= kProgressRowsPerUnit) progress->Unit();
    progress->Rethrow();
}

int WorkProgress::OnInstructions(void* self)
{
    auto& progress = *static_cast<WorkProgress*>(self);
    // A nonzero result makes SQLite interrupt the statement.
    if (progress.failure_) return 1;
    progress.Unit();
    return progress.failure_ ? 1 : 0;
}

void WorkProgress::Unit()
{
    ++units_;
    try {
        if (onWork_) onWork_();
    } catch (...) {
        // The exception must not travel through SQLite's C frames, so it is stored here.
        failure_ = std::current_exception();
    }
}

}  // namespace vorda::db
