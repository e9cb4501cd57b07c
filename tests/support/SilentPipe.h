#pragma once
// A pipe that nobody writes to: a read of it waits for ever, using no CPU, as a read of
// /proc/kmsg does. For tests of what stops a test that hangs.
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace vorda::test {

class SilentPipe {
public:
    SilentPipe()
    {
        if (::pipe(ends_.data()) != 0) throw std::runtime_error("no pipe");
    }
    ~SilentPipe()
    {
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    SilentPipe(const SilentPipe&) = delete;
    SilentPipe& operator=(const SilentPipe&) = delete;

    void ReadForEver() const
    {
        char c = 0;
        (void)!::read(ends_[0], &c, 1);
    }

private:
    std::array<int, 2> ends_{-1, -1};
};

}  // namespace vorda::test
