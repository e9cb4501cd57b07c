#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/soap/OptionsText.h"
#include "platform/soap/UnitInitCounter.h"

namespace vorda::soap {

// The identity of an invokable interface: its type and what its declaration names.
struct InterfaceRef {
    std::type_index type;
    std::string_view name;
    std::string_view guid;
};
// An interface class declares kInterfaceName and kGuid.
template <class I>
InterfaceRef InterfaceOf()
{
    return {typeid(I), I::kInterfaceName, I::kGuid};
}

enum class InvokeOption : unsigned { Document = 1, Literal = 2 };
inline constexpr InvokeOption ioDocument = InvokeOption::Document;
inline constexpr InvokeOption ioLiteral = InvokeOption::Literal;

struct ParamInfo {
    std::string name;
    std::string externalName;
    std::string optionsText;
    OptionList options;
    XmlOptions xmlOptions = 0;

    const std::string& WireName() const { return externalName.empty() ? name : externalName; }
};

struct MethodInfo {
    std::string name;
    std::string externalName;
    std::string optionsText;
    OptionList options;
    XmlOptions xmlOptions = 0;
    std::vector<ParamInfo> params;  // the result as the parameter named after the operation + "Result"

    const std::string& WireName() const { return externalName.empty() ? name : externalName; }
};

struct InterfaceInfo {
    std::type_index type;
    std::string name;
    std::string guid;
    std::string ns;
    std::string encoding;
    std::string documentation;
    std::string externalName;
    bool hasNamespace = false;
    std::string defaultSoapAction;
    bool hasDefaultSoapAction = false;
    unsigned invokeOptions = 0;
    std::vector<MethodInfo> methods;
    UnitMark unit = 0;  // the unit whose initialisation registered it

    bool Has(InvokeOption option) const { return (invokeOptions & static_cast<unsigned>(option)) != 0; }
};

// What one call of an operation needs of the registry, copied out of it.
struct CallInfo {
    std::string interfaceName;
    std::string ns;
    std::string encoding;
    bool document = false;  // document/literal; otherwise RPC/encoded
    std::string operation;  // the wire name of the operation element
    std::string soapAction;
    std::string returnName;  // the result element's name; empty where none was registered
    std::vector<ParamInfo> params;

    const ParamInfo* Param(std::string_view name) const;
};

// The invokable-interface registry. Operations and parameters are found without regard to case.
// None of the operations reports an error: a repeated interface is ignored, an option for an
// interface that is not registered is dropped.
class InvokableRegistry {
public:
    void RegisterInterface(const InterfaceRef& intf, std::string_view ns, std::string_view encoding,
                           std::string_view documentation = {}, std::string_view externalName = {});
    void RegisterDefaultSOAPAction(std::type_index intf, std::string_view actionTemplate);
    void RegisterInvokeOptions(std::type_index intf, InvokeOption option);
    void RegisterMethodInfo(std::type_index intf, std::string_view method, std::string_view externalName,
                            std::string_view options, XmlOptions xmlOptions);
    void RegisterParamInfo(std::type_index intf, std::string_view method, std::string_view param,
                           std::string_view externalName, std::string_view options, XmlOptions xmlOptions);

    std::optional<InterfaceInfo> Find(std::type_index intf) const;
    // Nothing when the interface is not registered; an operation without registration of its
    // own is called by its name with the runtime's defaults.
    std::optional<CallInfo> CallInfoFor(std::type_index intf, std::string_view operation) const;
    std::vector<std::string> InterfaceNames() const;
    // Removes the interfaces the unit registered (its finalisation).
    void Withdraw(UnitMark unit);

private:
    InterfaceInfo* FindLocked(std::type_index intf);
    static MethodInfo& MethodOf(InterfaceInfo& info, std::string_view method);

    mutable std::mutex mutex_;
    std::vector<InterfaceInfo> interfaces_;
};

InvokableRegistry& InvRegistry();

}  // namespace vorda::soap
