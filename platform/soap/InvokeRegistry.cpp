/*
 * Keeps what units register about their interfaces, methods and parameters, and condenses it into
 * the CallInfo that a call is built from. RegisterInterface has to come first: the other Register
 * functions look the interface up and do nothing when it is absent. One mutex guards the table,
 * and Find, CallInfoFor and InterfaceNames answer copies made under it, so their results stay
 * valid while units register or withdraw.
 */
#include "platform/soap/InvokeRegistry.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace vorda::soap {
namespace {

constexpr std::string_view kOperationPlaceholder = "%operationName%";

std::string ActionFor(const InterfaceInfo& info, const std::string& operation)
{
    // The flag decides, not the text: a registered empty template gives an empty action. Without a
    // template, namespace urn:x and operation Consultar give urn:x#Consultar.
    if (!info.hasDefaultSoapAction) return info.ns + "#" + operation;
    std::string action = info.defaultSoapAction;
    // The search resumes behind the inserted name, so a name that holds the placeholder itself is
    // not expanded again and the loop ends.
    for (auto pos = action.find(kOperationPlaceholder); pos != std::string::npos;
         pos = action.find(kOperationPlaceholder, pos + operation.size()))
        action.replace(pos, kOperationPlaceholder.size(), operation);
    return action;
}

}  // namespace

const ParamInfo* CallInfo::Param(std::string_view name) const
{
    // The pointer leads into params and is good only while this CallInfo lives unchanged.
    for (const auto& p : params)
        if (text::EqualsIgnoringAsciiCase(p.name, name)) return &p;
    return nullptr;
}

// The caller must hold mutex_, also for as long as it uses the pointer, which leads into
// interfaces_.
InterfaceInfo* InvokableRegistry::FindLocked(std::type_index intf)
{
    for (auto& info : interfaces_)
        if (info.type == intf) return &info;
    return nullptr;
}

MethodInfo& InvokableRegistry::MethodOf(InterfaceInfo& info, std::string_view method)
{
    for (auto& m : info.methods)
        if (text::EqualsIgnoringAsciiCase(m.name, method)) return m;
    // The first mention creates the method, so its parameters may be registered before its own
    // names and options.
    info.methods.push_back(MethodInfo{std::string(method), {}, {}, {}, 0, {}});
    return info.methods.back();
}

void InvokableRegistry::RegisterInterface(const InterfaceRef& intf, std::string_view ns, std::string_view encoding,
                                          std::string_view documentation, std::string_view externalName)
{
    const std::lock_guard lock(mutex_);
    // The first registration of an interface stands; a later one changes nothing, not even the
    // unit mark that Withdraw matches.
    if (FindLocked(intf.type)) return;
    InterfaceInfo info{intf.type,
                       std::string(intf.name),
                       std::string(intf.guid),
                       std::string(ns),
                       std::string(encoding),
                       std::string(documentation),
                       std::string(externalName),
                       !ns.empty(),
                       {},
                       false,
                       0,
                       {},
                       RegisteringUnit()};
    interfaces_.push_back(std::move(info));
}

void InvokableRegistry::RegisterDefaultSOAPAction(std::type_index intf, std::string_view actionTemplate)
{
    const std::lock_guard lock(mutex_);
    if (auto* info = FindLocked(intf)) {
        info->defaultSoapAction = actionTemplate;
        info->hasDefaultSoapAction = true;
    }
}

void InvokableRegistry::RegisterInvokeOptions(std::type_index intf, InvokeOption option)
{
    const std::lock_guard lock(mutex_);
    if (auto* info = FindLocked(intf)) info->invokeOptions |= static_cast<unsigned>(option);
}

void InvokableRegistry::RegisterMethodInfo(std::type_index intf, std::string_view method, std::string_view externalName,
                                           std::string_view options, XmlOptions xmlOptions)
{
    const std::lock_guard lock(mutex_);
    auto* info = FindLocked(intf);
    if (!info) return;
    auto& m = MethodOf(*info, method);
    m.externalName = externalName;
    m.optionsText = options;
    m.options = ParseOptions(options);
    // Replaces the earlier flags, unlike RegisterParamInfo, which adds to them.
    m.xmlOptions = xmlOptions;
}

void InvokableRegistry::RegisterParamInfo(std::type_index intf, std::string_view method, std::string_view param,
                                          std::string_view externalName, std::string_view options,
                                          XmlOptions xmlOptions)
{
    const std::lock_guard lock(mutex_);
    auto* info = FindLocked(intf);
    if (!info) return;
    auto& m = MethodOf(*info, method);
    auto it = std::find_if(m.params.begin(), m.params.end(),
                           [&](const ParamInfo& p) { return text::EqualsIgnoringAsciiCase(p.name, param); });
    if (it == m.params.end()) {
        m.params.push_back(ParamInfo{std::string(param), {}, {}, {}, 0});
        it = std::prev(m.params.end());
    }
    it->externalName = externalName;
    it->optionsText = options;
    it->options = ParseOptions(options);
    // Flags add up over repeated calls: 1 and then 2 leave 3, while the external name and options
    // above are replaced.
    it->xmlOptions |= xmlOptions;
}

std::optional<InterfaceInfo> InvokableRegistry::Find(std::type_index intf) const
{
    const std::lock_guard lock(mutex_);
    for (const auto& info : interfaces_)
        if (info.type == intf) return info;
    return std::nullopt;
}

std::optional<CallInfo> InvokableRegistry::CallInfoFor(std::type_index intf, std::string_view operation) const
{
    const std::lock_guard lock(mutex_);
    const auto found =
        std::find_if(interfaces_.begin(), interfaces_.end(), [&](const InterfaceInfo& i) { return i.type == intf; });
    if (found == interfaces_.end()) return std::nullopt;
    const InterfaceInfo& info = *found;
    CallInfo call;
    call.interfaceName = info.name;
    call.ns = info.ns;
    call.encoding = info.encoding.empty() ? "utf-8" : info.encoding;
    call.document = info.Has(ioDocument);
    call.operation = std::string(operation);
    // At most one entry matches, since MethodOf adds no second name that differs only in case.
    // With none, the caller's spelling stays and the return name and parameters are empty.
    for (const auto& m : info.methods) {
        if (!text::EqualsIgnoringAsciiCase(m.name, operation)) continue;
        call.operation = m.WireName();
        call.returnName = FindOption(m.options, kReturnName).value_or("");
        call.params = m.params;
    }
    // Has to follow the loop, which may have changed the operation to its wire name.
    call.soapAction = ActionFor(info, call.operation);
    return call;
}

std::vector<std::string> InvokableRegistry::InterfaceNames() const
{
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& info : interfaces_) names.push_back(info.name);
    return names;
}

void InvokableRegistry::Withdraw(UnitMark unit)
{
    const std::lock_guard lock(mutex_);
    // An interface goes with its methods and parameters, whichever unit added those.
    std::erase_if(interfaces_, [unit](const InterfaceInfo& info) { return info.unit == unit; });
}

InvokableRegistry& InvRegistry()
{
    // Built on first use, so units may register from static initializers in any order.
    static InvokableRegistry registry;
    return registry;
}

}  // namespace vorda::soap
