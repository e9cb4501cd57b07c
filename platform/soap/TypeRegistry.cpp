/*
 * Keeps type registrations in one vector, in registration order, with two maps that hold positions
 * in it: one by C++ type, one by XML identity. Registering appends a record and then indexes it;
 * lookups go from a map to the vector. Withdrawing a unit moves positions, so both maps are
 * rebuilt. One mutex guards all three containers: the public operations take it, while the private
 * helpers expect it to be held already.
 */
#include "platform/soap/TypeRegistry.h"

namespace vorda::soap {
namespace {

// The line feed keeps the two parts apart: without it, namespace "ab" with name "c" and namespace
// "a" with name "bc" would share a key.
std::string XmlKey(std::string_view ns, std::string_view name)
{
    std::string key(ns);
    key.push_back('\n');
    key.append(name);
    return key;
}

}  // namespace

void RemotableRegistry::Register(std::string_view unit, std::type_index type, ClassInfo::Factory create,
                                 std::string_view ns, std::string_view name, std::string_view externalName, bool scalar,
                                 ObjectMultiRef multiRef)
{
    const std::lock_guard lock(mutex_);
    const auto [first, last] = byType_.equal_range(type);
    // The namespace and external name take no part in this test, so a repeat that differs only in
    // those is dropped as well.
    for (auto it = first; it != last; ++it)
        if (records_[it->second].unit == unit && records_[it->second].name == name) return;  // the first stays
    TypeRecord record{std::string(unit),
                      type,
                      create,
                      std::string(ns),
                      std::string(name),
                      std::string(externalName),
                      scalar,
                      multiRef,
                      {},
                      RegisteringUnit()};
    records_.push_back(std::move(record));
    // Index reads the record back from the vector, so it must already be appended.
    Index(records_.size() - 1);
}

void RemotableRegistry::Index(std::size_t index)
{
    const TypeRecord& record = records_[index];
    // try_emplace leaves an existing key alone, so the earliest record keeps the XML identity.
    // This holds only if positions are indexed in ascending order. The type map takes every
    // record.
    byXml_.try_emplace(XmlKey(record.ns, record.XmlTypeName()), index);
    byType_.emplace(record.type, index);
}

void RemotableRegistry::Withdraw(UnitMark unit)
{
    const std::lock_guard lock(mutex_);
    // Erasing shifts the later records down, which makes the stored positions stale. After the
    // rebuild, an identity that belonged to a withdrawn record passes to the next remaining record
    // that has it.
    if (std::erase_if(records_, [unit](const TypeRecord& record) { return record.owner == unit; }) == 0) return;
    byType_.clear();
    byXml_.clear();
    for (std::size_t index = 0; index < records_.size(); ++index) Index(index);
}

void RemotableRegistry::RegisterExternalPropName(std::string_view unit, std::type_index type, std::string_view property,
                                                 std::string_view options)
{
    const std::lock_guard lock(mutex_);
    auto index = FirstIndexOf(unit, type);
    // A named unit without a record of the type gets no fallback, so it can't change another
    // unit's record.
    if (!index && unit.empty()) index = FirstIndexOf(type);
    if (!index) return;
    records_[*index].propertyOptions.emplace_back(std::string(property), ParseOptions(options));
}

std::optional<std::size_t> RemotableRegistry::FirstIndexOf(std::type_index type) const
{
    std::optional<std::size_t> found;
    const auto [first, last] = byType_.equal_range(type);
    // The multimap promises no registration order among equal keys, so the smallest position is
    // searched for.
    for (auto it = first; it != last; ++it)
        if (!found || it->second < *found) found = it->second;
    return found;
}

std::optional<std::size_t> RemotableRegistry::FirstIndexOf(std::string_view unit, std::type_index type) const
{
    std::optional<std::size_t> found;
    const auto [first, last] = byType_.equal_range(type);
    for (auto it = first; it != last; ++it)
        if (records_[it->second].unit == unit && (!found || it->second < *found)) found = it->second;
    return found;
}

// The pointer refers into the vector, so it may be used only while the lock is held; a later
// append or erase can invalidate it.
const TypeRecord* RemotableRegistry::FirstOf(std::type_index type) const
{
    const auto index = FirstIndexOf(type);
    return index ? &records_[*index] : nullptr;
}

std::optional<XmlName> RemotableRegistry::IdentityOf(std::type_index type) const
{
    const std::lock_guard lock(mutex_);
    const auto* record = FirstOf(type);
    if (!record) return std::nullopt;
    return XmlName{record->ns, record->XmlTypeName()};
}

std::optional<std::type_index> RemotableRegistry::TypeByXml(const XmlName& identity) const
{
    const std::lock_guard lock(mutex_);
    const auto it = byXml_.find(XmlKey(identity.ns, identity.name));
    if (it == byXml_.end()) return std::nullopt;
    return records_[it->second].type;
}

std::unique_ptr<TRemotable> RemotableRegistry::CreateByXml(const XmlName& identity) const
{
    // The factory is copied out and called after the lock is released, so a constructor that uses
    // this registry doesn't block on the non-recursive mutex. It stays null for an unknown
    // identity or a record registered without a factory.
    ClassInfo::Factory create = nullptr;
    {
        const std::lock_guard lock(mutex_);
        const auto it = byXml_.find(XmlKey(identity.ns, identity.name));
        if (it != byXml_.end()) create = records_[it->second].create;
    }
    return create ? create() : nullptr;
}

std::optional<std::string> RemotableRegistry::PropertyOption(std::initializer_list<std::type_index> types,
                                                             std::string_view property, std::string_view key) const
{
    const std::lock_guard lock(mutex_);
    for (const auto type : types) {
        const auto* record = FirstOf(type);
        if (!record) continue;
        // Property names must match exactly, while the key ignores case. If this type's record has
        // no such key, the search goes on with the next type.
        for (const auto& [name, options] : record->propertyOptions)
            if (name == property)
                if (auto value = FindOption(options, key)) return value;
    }
    return std::nullopt;
}

std::size_t RemotableRegistry::Count() const
{
    const std::lock_guard lock(mutex_);
    return records_.size();
}

std::vector<TypeRecord> RemotableRegistry::Records() const
{
    const std::lock_guard lock(mutex_);
    return records_;
}

RemotableRegistry& RemClassRegistry()
{
    static RemotableRegistry registry;
    return registry;
}

}  // namespace vorda::soap
