#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/soap/OptionsText.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/UnitInitCounter.h"

namespace vorda::soap {

// An XML identity: namespace and local name.
struct XmlName {
    std::string ns;
    std::string name;
    bool operator==(const XmlName&) const = default;
};

enum class ObjectMultiRef { ocDefault, ocMultiRef, ocNoMultiRef };
inline constexpr ObjectMultiRef ocDefault = ObjectMultiRef::ocDefault;

// One registration of the remotable-type registry.
struct TypeRecord {
    std::string unit;  // the module that registered it (empty: not said)
    std::type_index type;
    ClassInfo::Factory create = nullptr;  // classes only
    std::string ns;
    std::string name;          // the class-side name
    std::string externalName;  // the XML name where it differs from name
    bool scalar = false;
    ObjectMultiRef multiRef = ocDefault;
    std::vector<std::pair<std::string, OptionList>> propertyOptions;  // property name, options
    UnitMark owner = 0;                                               // the unit initialisation that made it

    const std::string& XmlTypeName() const { return externalName.empty() ? name : externalName; }
};

class RemotableRegistry;

// The registrations of one module: every record it makes carries the module's name, so that
// modules that share a contract each keep their own record of it (and their own counts).
class UnitRegistrar {
public:
    UnitRegistrar(RemotableRegistry& registry, std::string_view unit) : registry_(registry), unit_(unit) {}

    template <class C>
    void RegisterXSClass(std::string_view ns, std::string_view name, std::string_view externalName = {},
                         bool scalar = false, ObjectMultiRef multiRef = ocDefault);
    template <class T>
    void RegisterXSInfo(std::string_view ns, std::string_view name, std::string_view externalName = {});
    template <class C>
    void RegisterExternalPropName(std::string_view property, std::string_view options);

private:
    RemotableRegistry& registry_;
    std::string unit_;
};

// The remotable-type registry: each data type (class, array, enumeration) with its XML identity.
// Records are kept in registration order and keyed by (registering module, type, class-side
// name): a module that registers a type again under the same name keeps its first record; another
// module's registration of the same type, or of another type with the same XML identity, is kept
// beside it. None of the operations reports an error.
class RemotableRegistry {
public:
    UnitRegistrar ForUnit(std::string_view unit) { return UnitRegistrar(*this, unit); }

    template <class C>
    void RegisterXSClass(std::string_view ns, std::string_view name, std::string_view externalName = {},
                         bool scalar = false, ObjectMultiRef multiRef = ocDefault)
    {
        Register({}, typeid(C), &Create<C>, ns, name, externalName, scalar, multiRef);
    }
    template <class T>
    void RegisterXSInfo(std::string_view ns, std::string_view name, std::string_view externalName = {})
    {
        Register({}, typeid(T), nullptr, ns, name, externalName, false, ocDefault);
    }
    // Appends a property's options to the class's record; dropped when the class is not registered.
    template <class C>
    void RegisterExternalPropName(std::string_view property, std::string_view options)
    {
        RegisterExternalPropName({}, typeid(C), property, options);
    }

    void Register(std::string_view unit, std::type_index type, ClassInfo::Factory create, std::string_view ns,
                  std::string_view name, std::string_view externalName, bool scalar, ObjectMultiRef multiRef);
    // Appends to the unit's first record of the type (the first record of any unit when unit is
    // empty and the type has none of its own).
    void RegisterExternalPropName(std::string_view unit, std::type_index type, std::string_view property,
                                  std::string_view options);

    // From a type to its XML identity: the first record of that very type.
    std::optional<XmlName> IdentityOf(std::type_index type) const;
    // From an XML identity to a new object: the class of the first record, in registration
    // order, whose namespace and XML name match; nothing when no class record matches.
    std::unique_ptr<TRemotable> CreateByXml(const XmlName& identity) const;
    std::optional<std::type_index> TypeByXml(const XmlName& identity) const;
    // A property option of a class's record (the first of the types given that has one).
    std::optional<std::string> PropertyOption(std::initializer_list<std::type_index> types, std::string_view property,
                                              std::string_view key) const;

    std::size_t Count() const;
    std::vector<TypeRecord> Records() const;
    // Removes the records the unit's initialisation made (its finalisation).
    void Withdraw(UnitMark unit);

    // Owned at once by the unique_ptr of the base: registering hundreds of classes then builds no
    // unique_ptr of each class.
    template <class C>
    static std::unique_ptr<TRemotable> Create()
    {
        return std::unique_ptr<TRemotable>(new C());
    }

private:
    std::optional<std::size_t> FirstIndexOf(std::type_index type) const;
    std::optional<std::size_t> FirstIndexOf(std::string_view unit, std::type_index type) const;
    const TypeRecord* FirstOf(std::type_index type) const;
    void Index(std::size_t index);

    mutable std::mutex mutex_;
    std::vector<TypeRecord> records_;
    std::unordered_multimap<std::type_index, std::size_t> byType_;
    std::unordered_map<std::string, std::size_t> byXml_;  // namespace + '\n' + XML name, first record
};

template <class C>
void UnitRegistrar::RegisterXSClass(std::string_view ns, std::string_view name, std::string_view externalName,
                                    bool scalar, ObjectMultiRef multiRef)
{
    registry_.Register(unit_, typeid(C), &RemotableRegistry::Create<C>, ns, name, externalName, scalar, multiRef);
}
template <class T>
void UnitRegistrar::RegisterXSInfo(std::string_view ns, std::string_view name, std::string_view externalName)
{
    registry_.Register(unit_, typeid(T), nullptr, ns, name, externalName, false, ocDefault);
}
template <class C>
void UnitRegistrar::RegisterExternalPropName(std::string_view property, std::string_view options)
{
    registry_.RegisterExternalPropName(unit_, typeid(C), property, options);
}

// The process-wide registry, created at its first use.
RemotableRegistry& RemClassRegistry();

}  // namespace vorda::soap
