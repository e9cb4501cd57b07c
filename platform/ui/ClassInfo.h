#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/ui/PropertyValue.h"

namespace vorda::ui {

class Component;

// A resource's value of a property, converted once, as it sets the property on any component of
// the property's class.
using PreparedSetter = std::function<void(Component&)>;

// What the component model knows of a property: how a form resource sets it, and how a
// renderer or a test lists it without knowing the class.
struct PropertyInfo {
    std::string name;
    std::function<void(Component&, const PropertyValue&)> set;
    std::function<std::string(const Component&)> get;  // may be empty (write-only)
    // `set` in two halves, for a class's compiled resources: the conversion (which throws as
    // `set` does on a wrong value) runs once, its result then sets the value on every form made
    // from them. Empty where only `set` knows the conversion (Custom) and on references.
    std::function<PreparedSetter(const PropertyValue&)> prepare;
    // Reference properties (PopupMenu = PopupMenu3) are set after the whole tree exists.
    bool isReference = false;
    std::function<void(Component&, Component*)> setReference;
};

// An event slot (OnClick) and the exact handler signature it takes.
struct EventInfo {
    std::string name;
    std::type_index handlerType = typeid(void);
    std::string handlerTypeName;
    // The component's slot for the event: an any that holds a pointer to its std::function of
    // handlerType (a pointer, so the any needs no storage of its own), for a handler to fill.
    std::function<std::any(Component&)> slot;
    std::function<void(Component&)> clear;
    std::function<bool(const Component&)> assigned;
};

struct ClassInfo {
    std::string name;
    const ClassInfo* parent = nullptr;
    std::function<Component*(Component* owner)> create;  // empty for abstract classes
    std::vector<PropertyInfo> properties;
    std::vector<EventInfo> events;

    const PropertyInfo* FindProperty(std::string_view propertyName) const;  // searches ancestors
    const EventInfo* FindEvent(std::string_view eventName) const;
    bool InheritsFrom(const ClassInfo& other) const;
    // Properties and events of this class and its ancestors, ancestors first.
    std::vector<const PropertyInfo*> AllProperties() const;
    std::vector<const EventInfo*> AllEvents() const;
};

// Component classes that form resources can name. The built-in controls are always known;
// other platform parts add theirs; a form adds its library's own with Publisher::UsesClass.
void RegisterClass(const ClassInfo& info);
const ClassInfo* FindClass(std::string_view name);
// Counts the registrations, so that what was resolved against the classes can tell it is stale.
std::uint64_t ClassesGeneration();

std::string DemangledName(const std::type_info& type);

}  // namespace vorda::ui
