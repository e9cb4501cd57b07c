#pragma once
#include <cstddef>
#include <exception>
#include <functional>

struct sqlite3;

namespace vorda::db {

class Database;

// While it lives, `onWork` hears of the work that the database's statements do, in even units:
// one every few thousand instructions of SQLite's engine (also inside a single step, such as
// the sort of a large list before its first row) and one every few rows a query fetches. A
// long search can so move a bar and repaint its window while it runs.
//
// `onWork` runs inside SQLite's progress callback: it must not use the database (no statement
// may be prepared or stepped on the connection from there), nor let the user's input through.
// An exception that it throws stops the statement, which then fails with SQLite's "interrupted";
// Rethrow gives the exception itself back to the caller.
class WorkProgress {
public:
    using Listener = std::function<void()>;
    WorkProgress(Database& database, Listener onWork);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // The units heard so far.
    std::size_t Units() const { return units_; }
    // Throws the exception that `onWork` threw, if it threw one.
    void Rethrow() const;

    // From a query's fetch: `rows` more rows read on the connection.
    static void RowsFetched(sqlite3* db, std::size_t rows);

private:
    static int OnInstructions(void* self);
    void Unit();
    sqlite3* db_;
    Listener onWork_;
    WorkProgress* previous_;
    std::size_t units_ = 0;
    std::size_t rows_ = 0;
    std::exception_ptr failure_;
};

}  // namespace vorda::db
