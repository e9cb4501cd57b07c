#pragma once

namespace vorda::soap {

// The once-only guard of a unit's registration: the body runs when the counter was 0 before
// Initialize decremented it; Finalize steps it back and withdraws nothing.
class UnitInitCounter {
public:
    template <class Body>
    void Initialize(Body&& body)
    {
        if (counter_-- != 0) return;
        body();
    }
    void Finalize() { ++counter_; }

private:
    int counter_ = 0;
};

}  // namespace vorda::soap
