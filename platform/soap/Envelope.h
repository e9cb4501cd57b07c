#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/soap/Codecs.h"
#include "platform/soap/InvokeRegistry.h"

namespace vorda::soap {

// One argument of a call: its name and the value it is written from. The value is read while
// the call runs, so an argument lives no longer than the expression that makes the call.
class Argument {
public:
    template <class V>
    requires requires { Codec<V>::kOwnership; }
    Argument(std::string_view name, const V& value)
        : name_(name), value_(&value), isArray_(kIsArray<V>), valueType_(&typeid(V))
    {
        isNil_ = [](const Argument& a) { return Codec<V>::IsNil(*static_cast<const V*>(a.value_)); };
        write_ = [](const Argument& a, XmlWriter& w, pugi::xml_node e, const ItemSpec& items) {
            Codec<V>::Write(w, e, *static_cast<const V*>(a.value_), items);
        };
    }
    // A contract object passed by reference.
    template <class T>
    requires std::derived_from<T, TRemotable> Argument(std::string_view name, const T& object)
        : name_(name), value_(&object), valueType_(&typeid(T))
    {
        isNil_ = [](const Argument&) { return false; };
        write_ = [](const Argument& a, XmlWriter& w, pugi::xml_node e, const ItemSpec&) {
            w.WriteObject(e, *static_cast<const T*>(a.value_), T::StaticClass());
        };
    }
    // A text given as a literal.
    Argument(std::string_view name, const char* text);

    std::string_view Name() const { return name_; }
    bool IsNil() const { return isNil_(*this); }
    bool IsArray() const { return isArray_; }
    const std::type_info& ValueType() const { return *valueType_; }
    void Write(XmlWriter& w, pugi::xml_node element, const ItemSpec& items) const { write_(*this, w, element, items); }

private:
    std::string_view name_;
    const void* value_ = nullptr;
    std::string text_;
    bool isArray_ = false;
    const std::type_info* valueType_;
    bool (*isNil_)(const Argument&) = nullptr;
    void (*write_)(const Argument&, XmlWriter&, pugi::xml_node, const ItemSpec&) = nullptr;
};

// The request envelope of a call, as UTF-8 text.
std::string BuildRequest(const CallInfo& call, std::span<const Argument> args, const RemotableRegistry& types);

// A reply envelope, parsed: the body and the result element of the operation (empty when the
// reply has none).
struct Reply {
    std::unique_ptr<pugi::xml_document> document;
    pugi::xml_node envelope;
    pugi::xml_node result;
};

// Parses a reply; SoapFault when it carries a fault, SoapError when it is not XML or not a SOAP
// envelope with a body.
Reply ParseReply(std::string_view text, const CallInfo& call);

// The operation's result as an R; R's empty value when the reply has no result or a nil one.
template <class R>
R ReadResult(const Reply& reply, const RemotableRegistry& types)
{
    R value{};
    if (!reply.result) return value;
    XmlReader reader(types, reply.envelope);
    const auto element = reader.Resolve(reply.result);
    if (reader.IsNil(element)) return value;
    Codec<R>::Read(reader, element, value, ItemSpec{});
    return value;
}

}  // namespace vorda::soap
