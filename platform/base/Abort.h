#pragma once
#include <stdexcept>

namespace vorda::app {

// The silent abort: a form that has already told the user what went wrong abandons the
// operation with it; no exception hook or error box reports it. It is the application's, but
// lives below the UI model, whose modal loops recognise it.
class EAbort : public std::runtime_error {
public:
    EAbort() : std::runtime_error("Operation aborted") {}
};

[[noreturn]] inline void Abort()
{
    throw EAbort();
}

}  // namespace vorda::app
