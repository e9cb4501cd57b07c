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
    std::type_index type;
    ClassInfo::Factory create = nullptr;  // classes only
    std::string ns;
    std::string name;          // the class-side name
    std::string externalName;  // the XML name where it differs from name
    bool scalar = false;
    ObjectMultiRef multiRef = ocDefault;
    std::vector<std::pair<std::string, OptionList>> propertyOptions;  // property name, options

    const std::string& XmlTypeName() const { return externalName.empty() ? name : externalName; }
};

// The remotable-type registry: each data type (class, array, enumeration) with its XML identity.
// Records are kept in registration order. A type registered again under the same class-side
// name keeps its first record; records of different types (another unit's class) are kept side
// by side even with one XML identity. None of the operations reports an error.
class RemotableRegistry {
public:
    template <class C>
    void RegisterXSClass(std::string_view ns, std::string_view name, std::string_view externalName = {},
                         bool scalar = false, ObjectMultiRef multiRef = ocDefault) {
        Register(typeid(C), &Create<C>, ns, name, externalName, scalar, multiRef);
    }
    template <class T>
    void RegisterXSInfo(std::string_view ns, std::string_view name, std::string_view externalName = {}) {
        Register(typeid(T), nullptr, ns, name, externalName, false, ocDefault);
    }
    // Appends a property's options to the class's record; dropped when the class is not registered.
    template <class C>
    void RegisterExternalPropName(std::string_view property, std::string_view options) {
        RegisterExternalPropName(typeid(C), property, options);
    }

    void Register(std::type_index type, ClassInfo::Factory create, std::string_view ns, std::string_view name,
                  std::string_view externalName, bool scalar, ObjectMultiRef multiRef);
    void RegisterExternalPropName(std::type_index type, std::string_view property, std::string_view options);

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

private:
    template <class C>
    static std::unique_ptr<TRemotable> Create() {
        return std::make_unique<C>();
    }
    std::optional<std::size_t> FirstIndexOf(std::type_index type) const;
    const TypeRecord* FirstOf(std::type_index type) const;

    mutable std::mutex mutex_;
    std::vector<TypeRecord> records_;
    std::unordered_multimap<std::type_index, std::size_t> byType_;
    std::unordered_map<std::string, std::size_t> byXml_;  // namespace + '\n' + XML name, first record
};

// The process-wide registry, created at its first use.
RemotableRegistry& RemClassRegistry();

}  // namespace vorda::soap
