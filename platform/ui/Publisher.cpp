/*
 * Stores what a form class publishes and answers lookups by name while its resources are read.
 * Build lends a new table to a Publisher, the publish function fills it, and afterwards only the
 * compiled resources change, under a lock.
 */
#include "platform/ui/Publisher.h"

#include <mutex>

#include "platform/text/Utf8.h"
#include "platform/ui/ClassInfo.h"
#include "platform/ui/Component.h"

namespace vorda::ui {

HandlerTable HandlerTable::Build(void (*publish)(Publisher&))
{
    HandlerTable table;
    Publisher p(table);
    publish(p);
    return table;
}

const HandlerTable::Handler* HandlerTable::FindHandler(std::string_view name) const
{
    auto it = handlers_.find(text::AsciiUpper(name));
    return it == handlers_.end() ? nullptr : &it->second;
}

const ClassInfo* HandlerTable::FindClass(std::string_view name) const
{
    for (const ClassInfo* c : classes_)
        if (text::EqualsIgnoringAsciiCase(c->name, name)) return c;
    return nullptr;
}

// These are the map's keys, so they come sorted and upper-cased, not as published.
std::vector<std::string> HandlerTable::HandlerNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, handler] : handlers_) names.push_back(name);
    return names;
}

namespace {
// Forms of one class may be created on several threads.
std::mutex& CompiledMutex()
{
    static std::mutex mutex;
    return mutex;
}
}  // namespace

std::shared_ptr<const CompiledResources> HandlerTable::Compiled() const
{
    std::lock_guard lock(CompiledMutex());
    // The caller gets its own share, which keeps the compiled resources alive if another thread
    // replaces them meanwhile.
    return compiled_;
}

void HandlerTable::KeepCompiled(std::shared_ptr<const CompiledResources> compiled) const
{
    std::lock_guard lock(CompiledMutex());
    compiled_ = std::move(compiled);
}

void Publisher::Resource(std::string_view name, std::string_view text)
{
    // The name is copied but the text is only viewed, so its storage must outlive the table. Order
    // matters too: the reader wants the first resource to start with 'object' and later ones with
    // 'inherited'.
    table_.resources_.push_back({std::string(name), text});
}

void Publisher::UsesClass(const ClassInfo& info)
{
    if (!table_.FindClass(info.name)) table_.classes_.push_back(&info);
}

void Publisher::AddHandler(std::string_view name, HandlerTable::Handler entry)
{
    entry.name = std::string(name);
    // Assignment replaces an earlier entry whose name differs at most in ASCII case, which lets a
    // descendant override its ancestor's handler.
    table_.handlers_[text::AsciiUpper(name)] = std::move(entry);
}

void Publisher::AddField(std::string_view name, HandlerTable::Field entry)
{
    table_.fields_[std::string(name)] = std::move(entry);
}

void HandlerTable::Handler::RefuseRoot(const Component& root) const
{
    throw EComponentError("published handler '" + name + "' belongs to a " + takesName + ", not to the " +
                          root.ClassName() + " '" + root.Name() + "'");
}

void Publisher::FieldTypeMismatch(const std::string& name, Component* target, const std::string& expected)
{
    throw EComponentError("published field '" + name + "' expects " + expected + ", but the resource made it a " +
                          (target ? target->ClassName() : std::string("nothing")));
}

}  // namespace vorda::ui
