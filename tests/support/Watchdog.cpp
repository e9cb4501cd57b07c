/*
 * Waits on a thread of its own for a guarded piece of work to end and, when the limit passes
 * first, prints where each thread stands. The stacks are gathered one thread at a time: a signal
 * makes the thread record its own return addresses in a shared array, and the watchdog's thread
 * turns them into names. After the report the work gets a last chance to end within the grace;
 * otherwise the process exits with status 1.
 */
#include "support/Watchdog.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "support/Command.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

// The thread that a stack is asked of takes it in this handler, on its own stack; the
// watchdog then names its frames.
const int kStackSignal = SIGRTMIN + 4;
// Shared by the handler and PrintStackOf, so it serves one thread at a time; deeper stacks are cut
// at 64 frames.
std::array<void*, 64> stackFrames;
std::atomic<int> stackDepth{-1};

void TakeOwnStack(int)
{
    // Stored after the frames are written: a depth of 0 or more tells the waiting PrintStackOf
    // that the array is filled.
    stackDepth = ::backtrace(stackFrames.data(), static_cast<int>(stackFrames.size()));
}

void InstallStackHandler()
{
    static const bool installed = [] {
        // backtrace() loads its unwinder on first use: done here, outside any signal handler.
        void* frame[1];
        ::backtrace(frame, 1);
        struct sigaction action = {};
        action.sa_handler = TakeOwnStack;
        // Lets a read blocked in the kernel resume after the handler, so that asking for a stack
        // does not make it fail with EINTR.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        return ::sigaction(kStackSignal, &action, nullptr) == 0;
    }();
    (void)installed;
}

std::string Demangled(const char* name)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. A plain C name such as
    // "main" gives a non-zero status and is returned as it came.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : name;
}

// A frame: its function's name when its file exports one, else where its file's line tables
// place it (the test executable's own functions), and its file.
struct Frame {
    std::string name;
    std::string file;
    std::uintptr_t offset = 0;
};

Frame Described(void* address)
{
    Dl_info info = {};
    if (!::dladdr(address, &info) || !info.dli_fname) return {"?", "?", 0};
    // A return address: the call is the byte before it.
    const auto offset =
        reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
    // An empty name leaves the frame to NameFromLineTables. The offset counts from where the file
    // is loaded: base 0x5000 and return address 0x5124 give 0x123.
    return {info.dli_sname ? Demangled(info.dli_sname) : std::string(), info.dli_fname, offset};
}

// Names the frames without one from their files' line tables, one addr2line run a file.
void NameFromLineTables(std::vector<Frame>& frames)
{
    // Holds pointers into `frames`, which must not grow while they are in use.
    std::map<std::string, std::vector<Frame*>> unnamed;
    for (Frame& frame : frames)
        if (frame.name.empty()) unnamed[frame.file].push_back(&frame);
    for (const auto& [file, those] : unnamed) {
        std::ostringstream command;
        // One line comes back for each address, in the order asked, so the loop below can pair
        // them by position; without output, each of these frames is named "?".
        command << "addr2line -C -f -p -e '" << file << "'" << std::hex;
        for (const Frame* frame : those) command << " 0x" << frame->offset;
        std::istringstream lines(RunShellCommand(command.str() + " 2>/dev/null").output);
        for (Frame* frame : those)
            if (!std::getline(lines, frame->name) || frame->name.empty()) frame->name = "?";
    }
}

void PrintStackOf(pid_t tid)
{
    // Cleared before the signal goes out, or the depth left by the previous thread would pass for
    // this one's answer.
    stackDepth = -1;
    if (::syscall(SYS_tgkill, ::getpid(), tid, kStackSignal) != 0) return;
    // Waits at most about a second (200 times 5 ms), as a thread that blocks the signal never
    // answers.
    for (int i = 0; i < 200 && stackDepth < 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (stackDepth < 0) {
        std::cerr << "    (its stack did not come)" << std::endl;
        return;
    }
    // The first frames are the handler's and the signal's.
    std::vector<Frame> frames;
    for (int i = 2; i < stackDepth; ++i) frames.push_back(Described(stackFrames[i]));
    NameFromLineTables(frames);
    for (std::size_t i = 0; i < frames.size(); ++i)
        std::cerr << "    #" << i << " " << frames[i].name << " [" << fs::path(frames[i].file).filename().string()
                  << "]\n";
    std::cerr.flush();
}

std::string FirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// "read(fd 23: /proc/kmsg)" for a thread blocked in a read or write, else the kernel's own line
// (the call's number and arguments) and the kernel function it sleeps in.
std::string BlockedIn(const fs::path& task)
{
    std::istringstream call(FirstLine(task / "syscall"));
    long number = -1;
    std::string fd;
    // A thread on the CPU has the word "running" here in place of a number, so the parse fails.
    if (!(call >> number >> fd)) return "running";
    const char* name = number == SYS_read      ? "read"
                       : number == SYS_write   ? "write"
                       : number == SYS_pread64 ? "pread"
                                               : nullptr;
    if (!name) return "system call " + FirstLine(task / "syscall") + " (" + FirstLine(task / "wchan") + ")";
    // The arguments are in hexadecimal: on x86-64 "0 0x17 ..." is a read of descriptor 23.
    const long descriptor = std::strtol(fd.c_str(), nullptr, 16);
    std::error_code error;
    // Threads share one descriptor table, so the watchdog's own /proc/self/fd shows the other
    // thread's file.
    const fs::path target = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    return std::string(name) + "(fd " + std::to_string(descriptor) + ": " + (error ? "?" : target.string()) + ")";
}

std::string CurrentTest()
{
    // Null between tests, for instance while a global environment is torn down.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : "no test";
}

}  // namespace

void PrintThreadStacks()
{
    // Must precede the first signal: the default action of a real-time signal ends the process.
    InstallStackHandler();
    const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
    std::error_code error;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task", error)) {
        const pid_t tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
        std::cerr << "--- thread " << tid << " (" << FirstLine(task.path() / "comm") << "), "
                  << (tid == self ? "the watchdog" : "in " + BlockedIn(task.path())) << std::endl;
        if (tid != self) PrintStackOf(tid);
    }
}

Watchdog::Watchdog(std::string what, Duration limit, std::function<void()> stop, Duration grace)
    : what_(std::move(what)),
      stop_(std::move(stop)),
      deadline_(std::chrono::steady_clock::now() + limit),
      grace_(grace),
      thread_([this, limit] {
          std::unique_lock lock(mutex_);
          // Returns at once if the work has ended already; the predicate also sends spurious
          // wake-ups back to waiting.
          if (ended_.wait_until(lock, deadline_, [this] { return done_; })) return;
          // Report takes mutex_ itself, and the destructor needs it to set done_ while the report
          // or `stop_` runs.
          lock.unlock();
          Report(limit);
          if (stop_) stop_();
          lock.lock();
          // With a grace of zero this only looks at done_ once, so the process goes on only if the
          // work ended during the report or `stop_`.
          if (ended_.wait_for(lock, grace_, [this] { return done_; })) return;
          std::cerr << "the wait did not end after the time-out: the test " << CurrentTest() << " fails" << std::endl;
          // Skips destructors and exit handlers, which could wait for the stuck thread.
          std::_Exit(1);
      })
{}

Watchdog::~Watchdog()
{
    {
        // Setting done_ under the lock keeps the notification from falling between the watchdog's
        // test of done_ and its sleep.
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    ended_.notify_all();
    // Waits out a report in progress, so the members outlive their use by the thread.
    thread_.join();
}

void Watchdog::Awaiting(std::string awaited)
{
    std::lock_guard lock(mutex_);
    awaited_ = std::move(awaited);
}

void Watchdog::AwaitingFrom(std::function<std::string()> awaited)
{
    std::lock_guard lock(mutex_);
    ask_ = std::move(awaited);
}

void Watchdog::Report(Duration limit)
{
    std::string awaited;
    {
        std::lock_guard lock(mutex_);
        // Text given to Awaiting wins over the callback. The callback runs with mutex_ held, so it
        // must not call Awaiting or AwaitingFrom on this watchdog.
        awaited = awaited_.empty() && ask_ ? ask_() : awaited_;
    }
    // The cast drops fractions: a limit of 1500 ms is reported as 1 s.
    std::cerr << "\nout of time: " << what_ << " of the test " << CurrentTest() << " took more than "
              << std::chrono::duration_cast<std::chrono::seconds>(limit).count() << " s, waiting for "
              << (awaited.empty() ? "(nothing named)" : awaited) << "; every thread's stack follows" << std::endl;
    PrintThreadStacks();
}

}  // namespace vorda::test
