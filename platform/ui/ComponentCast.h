#pragma once
#include "platform/ui/ClassInfo.h"
#include "platform/ui/Component.h"

namespace vorda::ui {

// `component` as T, one of the model's classes, or nullptr: found by the class tree that the
// classes' infos declare (each names its base's), a few pointers walked, where a cast down a deep
// class tree compares the names of its classes. Asked of every child a resource places in a
// page control, a grid or a menu, and of every control of a form that is shown.
template <class T>
T* ComponentAs(Component* component)
{
    return component && component->Info().InheritsFrom(T::StaticInfo()) ? static_cast<T*>(component) : nullptr;
}

}  // namespace vorda::ui
