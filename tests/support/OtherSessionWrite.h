#pragma once
// Another session's write of a few seconds on a database file (a route import of a large return,
// another user's send), on a connection of its own in a thread:
//
//   OtherSessionWrite other(file, "UPDATE ...", std::chrono::milliseconds(2000));
//   // it holds the write lock now, and commits its statement after two seconds
//   other.End();  // waits for its commit and gives the time it committed
#include <sqlite3.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace vorda::test {

class OtherSessionWrite {
public:
    // Takes the write lock at once (waiting for nobody), runs `sql`, holds the lock for `hold` and
    // commits; the constructor returns once the lock is held.
    OtherSessionWrite(const std::string& file, std::string sql, std::chrono::milliseconds hold)
    {
        std::promise<void> holding;
        std::future<void> held = holding.get_future();
        thread_ = std::thread([this, file, sql = std::move(sql), hold, holding = std::move(holding)]() mutable {
            sqlite3* other = nullptr;
            sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
            locked_ = sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                      sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            holding.set_value();
            std::this_thread::sleep_for(hold);
            committed_ = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && locked_;
            end_ = std::chrono::steady_clock::now();
            sqlite3_close(other);
        });
        held.wait();
    }
    ~OtherSessionWrite() { End(); }
    OtherSessionWrite(const OtherSessionWrite&) = delete;
    OtherSessionWrite& operator=(const OtherSessionWrite&) = delete;

    // Whether it took the lock and ran its statement (false: someone held the lock already).
    bool Locked() const { return locked_; }
    // Waits for the commit; the time it committed.
    std::chrono::steady_clock::time_point End()
    {
        if (thread_.joinable()) thread_.join();
        return end_;
    }
    bool Committed()
    {
        End();
        return committed_;
    }

private:
    std::thread thread_;
    bool locked_ = false;
    bool committed_ = false;
    std::chrono::steady_clock::time_point end_{};
};

}  // namespace vorda::test
