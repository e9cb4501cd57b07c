#pragma once
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/soap/Remotable.h"
#include "platform/soap/TypeRegistry.h"

namespace vorda::soap {

inline constexpr std::string_view kSoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kSoap12EnvelopeNamespace = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr std::string_view kSoapEncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr std::string_view kXsdNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

enum class MessageStyle {
    RpcEncoded,       // SOAP encoding: unqualified parts, xsi:type on every value, SOAP arrays
    DocumentLiteral,  // literal XML: elements qualified by their contract's namespace
};

// Writes values into a message. Namespace prefixes are declared on the holder element (the
// envelope) as they are first used.
class XmlWriter {
public:
    XmlWriter(MessageStyle style, const RemotableRegistry& types, pugi::xml_node prefixHolder);

    MessageStyle Style() const { return style_; }
    bool Encoded() const { return style_ == MessageStyle::RpcEncoded; }
    const RemotableRegistry& Types() const { return types_; }

    // A child element named name, qualified by ns (none when ns is empty).
    pugi::xml_node AddElement(pugi::xml_node parent, std::string_view ns, std::string_view name);
    std::string QualifiedName(std::string_view ns, std::string_view name);
    void SetText(pugi::xml_node element, std::string_view text);
    void SetNil(pugi::xml_node element);
    // xsi:type; TypeHint writes it in encoded messages only.
    void SetType(pugi::xml_node element, const XmlName& type);
    void TypeHint(pugi::xml_node element, const XmlName& type);
    // SOAP-encoded array attributes: xsi:type SOAP-ENC:Array and SOAP-ENC:arrayType.
    void ArrayHint(pugi::xml_node element, const std::optional<XmlName>& itemType, std::size_t count);

    // The registered identity of a type; SoapError when it is not registered.
    XmlName IdentityOf(std::type_index type) const;

    // The properties of an object, as child elements of element, base class first.
    void WriteObject(pugi::xml_node element, const TRemotable& object, const ClassInfo& declared);

private:
    MessageStyle style_;
    const RemotableRegistry& types_;
    pugi::xml_node prefixHolder_;
    std::map<std::string, std::string, std::less<>> prefixes_;
    int numberedPrefixes_ = 0;
};

// Reads values out of a received message: follows multi-reference links (href="#id"), knows the
// nil attribute and xsi:type, and bounds the nesting it follows.
class XmlReader {
public:
    static constexpr int kMaxDepth = 64;

    XmlReader(const RemotableRegistry& types, pugi::xml_node scope);

    const RemotableRegistry& Types() const { return types_; }

    pugi::xml_node Resolve(pugi::xml_node element);
    bool IsNil(pugi::xml_node element) const;
    std::string Text(pugi::xml_node element) const;
    std::optional<XmlName> TypeOf(pugi::xml_node element) const;

    // The object that an element holds: the class that xsi:type names when it is a T, else a T.
    template <class T>
    std::unique_ptr<T> Create(pugi::xml_node element)
    {
        if (auto type = TypeOf(element))
            if (auto made = types_.CreateByXml(*type))
                if (auto* typed = dynamic_cast<T*>(made.get())) {
                    static_cast<void>(made.release());
                    return std::unique_ptr<T>(typed);
                }
        return std::make_unique<T>();
    }
    // Reads the properties of an object from the children of element.
    void ReadObject(pugi::xml_node element, TRemotable& object);

    // Entered for every nested value; SoapError beyond kMaxDepth.
    class Nesting {
    public:
        explicit Nesting(XmlReader& reader);
        ~Nesting() { --reader_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        XmlReader& reader_;
    };

    static pugi::xml_node FindChild(pugi::xml_node parent, std::string_view localName);
    static std::string_view LocalName(pugi::xml_node element);
    // The namespace that a prefix (empty: the default namespace) stands for at element.
    static std::string NamespaceOf(pugi::xml_node element, std::string_view prefix);

private:
    void CollectIds();

    const RemotableRegistry& types_;
    pugi::xml_node scope_;
    std::optional<std::unordered_map<std::string, pugi::xml_node>> ids_;
    int depth_ = 0;
};

}  // namespace vorda::soap
