#pragma once
// A time-out that holds when the thread it guards is stuck (a dialog blocked in a read, a loop
// that never ends): a thread of its own waits out the limit, and if the guarded wait has not
// ended by then it reports, on standard error, the test, what was awaited and every thread's
// stack; it then asks `stop` (when given) to end the wait the gentle way, and ends the process
// with a failure if that has not happened within the grace.
//
//   Watchdog watchdog("the play", std::chrono::seconds(90), [] { /* post a stop to the loop */ });
//   watchdog.Awaiting("the step \"the dialog\"");   // from any thread, as the wait moves on
//   ...                                             // the wait; the watchdog ends with it
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vorda::test {

// Every thread of the process, what the kernel says it waits in (a blocked read names its
// file) and its stack, on standard error.
void PrintThreadStacks();

class Watchdog {
public:
    using Duration = std::chrono::steady_clock::duration;
    static constexpr Duration kGrace = std::chrono::seconds(10);

    Watchdog(std::string what, Duration limit, std::function<void()> stop = {}, Duration grace = kGrace);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // What the guarded wait waits for now (named in the report).
    void Awaiting(std::string awaited);
    // Asked for what is awaited when the limit passes, when no Awaiting was told.
    void AwaitingFrom(std::function<std::string()> awaited);

private:
    void Report(Duration limit);

    std::string what_;
    std::function<void()> stop_;
    std::chrono::steady_clock::time_point deadline_;
    Duration grace_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::string awaited_;
    std::function<std::string()> ask_;
    std::thread thread_;  // last: it starts once everything above is set
};

}  // namespace vorda::test
