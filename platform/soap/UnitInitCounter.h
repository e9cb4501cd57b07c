#pragma once
#include <cstdint>
#include <utility>

namespace vorda::soap {

// What the registries note of the unit whose initialisation made a registration (0: none), so
// that the unit's finalisation withdraws every interface and type it registered: a library that
// is unloaded leaves no type or factory of its own behind in the process-wide registries.
using UnitMark = std::uint64_t;

// The unit whose initialisation runs on this thread.
UnitMark RegisteringUnit();

// Marks what the registries take in on this thread while it lives.
class RegisteringScope {
public:
    explicit RegisteringScope(UnitMark unit);
    ~RegisteringScope();
    RegisteringScope(const RegisteringScope&) = delete;
    RegisteringScope& operator=(const RegisteringScope&) = delete;

private:
    UnitMark previous_;
};

UnitMark NewUnitMark();
// Removes every interface and type the unit registered.
void WithdrawUnit(UnitMark unit);

// The once-only guard of a unit's registration: the body runs when the counter was 0 before
// Initialize decremented it; the Finalize that brings the counter back to 0 withdraws what the
// body registered.
class UnitInitCounter {
public:
    template <class Body>
    void Initialize(Body&& body)
    {
        if (counter_-- != 0) return;
        mark_ = NewUnitMark();
        const RegisteringScope scope(mark_);
        body();
    }
    void Finalize()
    {
        if (++counter_ == 0 && mark_ != 0) WithdrawUnit(std::exchange(mark_, 0));
    }

private:
    int counter_ = 0;
    UnitMark mark_ = 0;
};

}  // namespace vorda::soap
