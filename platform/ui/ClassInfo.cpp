/*
 * Answers questions about component classes from their ClassInfo records, which are linked by
 * parent pointers. Lookups climb from the class towards its root and stop at the first match,
 * while the full listings collect the same chain and read it backwards. Classes added at run time
 * sit in one mutex-guarded map that FindClass consults after the built-in ones. Two helpers turn
 * C++ type names and property values into readable text.
 */
#include "platform/ui/ClassInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "platform/text/Utf8.h"

namespace vorda::ui {

const PropertyInfo* ClassInfo::FindProperty(std::string_view propertyName) const
{
    // The nearest class wins: a property that a class declares again hides its ancestor's entry.
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const auto& p : c->properties)
            if (text::EqualsIgnoringAsciiCase(p.name, propertyName)) return &p;
    return nullptr;
}

const EventInfo* ClassInfo::FindEvent(std::string_view eventName) const
{
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const auto& e : c->events)
            if (text::EqualsIgnoringAsciiCase(e.name, eventName)) return &e;
    return nullptr;
}

bool ClassInfo::InheritsFrom(const ClassInfo& other) const
{
    for (const ClassInfo* c = this; c; c = c->parent)
        if (c == &other) return true;
    return false;
}

std::vector<const PropertyInfo*> ClassInfo::AllProperties() const
{
    // Nothing is merged, so a redeclared property appears once for each class that declares it.
    // The pointers lead into the classes' own vectors and hold only while those stay unchanged.
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->parent) chain.push_back(c);
    std::vector<const PropertyInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& p : (*it)->properties) out.push_back(&p);
    return out;
}

std::vector<const EventInfo*> ClassInfo::AllEvents() const
{
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->parent) chain.push_back(c);
    std::vector<const EventInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& e : (*it)->events) out.push_back(&e);
    return out;
}

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, const ClassInfo*> classes;  // upper-cased names
    std::atomic<std::uint64_t> generation{0};
};
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}
}  // namespace

// The built-in classes, listed in one place (defined with the controls).
const ClassInfo* FindBuiltinClass(std::string_view name);

void RegisterClass(const ClassInfo& info)
{
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Registering a name again, in whatever case, replaces the earlier entry. Only the address is
    // kept, so the info must outlive its use through FindClass.
    r.classes[text::AsciiUpper(info.name)] = &info;
    ++r.generation;
}

std::uint64_t ClassesGeneration()
{
    return TheRegistry().generation;
}

const ClassInfo* FindClass(std::string_view name)
{
    // A registered class cannot replace a built-in one of the same name.
    if (const ClassInfo* builtin = FindBuiltinClass(name)) return builtin;
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(text::AsciiUpper(name));
    return it == r.classes.end() ? nullptr : it->second;
}

std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string out = status == 0 && name ? name.get() : type.name();
    // Longer prefixes go first: removing vorda:: first would leave ui::Button of
    // vorda::ui::Button.
    for (std::string_view prefix : {"vorda::ui::", "vorda::db::", "vorda::"}) {
        for (auto pos = out.find(prefix); pos != std::string::npos; pos = out.find(prefix))
            out.erase(pos, prefix.size());
    }
    return out;
}

std::string PropertyValue::Describe() const
{
    switch (kind) {
        case Kind::Text: {
            std::string out = "'";
            // A quote inside the text is doubled, so a'b gives 'a''b'.
            for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
            return out + "'";
        }
        case Kind::Number:
        case Kind::Identifier:
            return text;
        case Kind::List: {
            std::string out = "(";
            // Text beyond the opening bracket means an item came before, so numbers 1 and 2 give
            // (1 2).
            for (const auto& item : items) out += (out.size() > 1 ? " " : "") + item.Describe();
            return out + ")";
        }
        case Kind::Set: {
            std::string out = "[";
            for (const auto& item : items) out += (out.size() > 1 ? ", " : "") + item.text;
            return out + "]";
        }
    }
    return text;
}

}  // namespace vorda::ui
