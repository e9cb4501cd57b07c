#pragma once

namespace vorda {

// Gives a variable a value for a scope and gives it back its earlier one on leaving, also by an
// exception: a flag that says what is going on (a form being read, a button's action running).
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& target, T value) : target_(target), saved_(target) { target_ = value; }
    ~ScopedValue() { target_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& target_;
    T saved_;
};

}  // namespace vorda
