/*
 * Turns objects into message elements and back, driven by the property lists of their classes.
 * WriteObject and ReadObject walk the class levels and hand each property to its own write or read
 * function, passing the writer or reader along. The writer gathers namespace declarations on one
 * holder element, which has to enclose whatever is written so that the prefixes are in scope. The
 * reader matches elements by local name, follows href links through an index built at the first
 * link, and counts nesting depth across calls.
 */
#include "platform/soap/XmlCodec.h"

#include "platform/soap/SoapError.h"

namespace vorda::soap {
namespace {

// Conventional prefixes of the namespaces every message uses.
std::string_view WellKnownPrefix(std::string_view ns)
{
    // A namespace not listed yields an empty view, which makes QualifiedName number a prefix for
    // it.
    if (ns == kSoapEnvelopeNamespace) return "SOAP-ENV";
    if (ns == kSoapEncodingNamespace) return "SOAP-ENC";
    if (ns == kXsdNamespace) return "xsd";
    if (ns == kXsiNamespace) return "xsi";
    return {};
}

// "xsd:int" gives {"xsd", "int"} and "int" gives {"", "int"}. Both parts are views into the
// argument, so its text must outlive them.
std::pair<std::string_view, std::string_view> SplitQName(std::string_view qname)
{
    const auto colon = qname.find(':');
    if (colon == std::string_view::npos) return {{}, qname};
    return {qname.substr(0, colon), qname.substr(colon + 1)};
}

constexpr int kMaxReferenceHops = 8;

}  // namespace

XmlWriter::XmlWriter(MessageStyle style, const RemotableRegistry& types, pugi::xml_node prefixHolder)
    : style_(style), types_(types), prefixHolder_(prefixHolder)
{}

// Declares a namespace on first use and reuses its prefix afterwards: the first two unlisted
// namespaces become NS1 and NS2. An empty namespace gives the bare name and declares nothing.
std::string XmlWriter::QualifiedName(std::string_view ns, std::string_view name)
{
    if (ns.empty()) return std::string(name);
    auto it = prefixes_.find(ns);
    if (it == prefixes_.end()) {
        std::string prefix(WellKnownPrefix(ns));
        if (prefix.empty()) prefix = "NS" + std::to_string(++numberedPrefixes_);
        prefixHolder_.append_attribute(("xmlns:" + prefix).c_str()).set_value(std::string(ns).c_str());
        it = prefixes_.emplace(std::string(ns), prefix).first;
    }
    return it->second + ":" + std::string(name);
}

pugi::xml_node XmlWriter::AddElement(pugi::xml_node parent, std::string_view ns, std::string_view name)
{
    return parent.append_child(QualifiedName(ns, name).c_str());
}

void XmlWriter::SetText(pugi::xml_node element, std::string_view text)
{
    // Empty text adds no node, so the element stays empty.
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

void XmlWriter::SetNil(pugi::xml_node element)
{
    element.append_attribute(QualifiedName(kXsiNamespace, "nil").c_str()).set_value("true");
}

void XmlWriter::SetType(pugi::xml_node element, const XmlName& type)
{
    element.append_attribute(QualifiedName(kXsiNamespace, "type").c_str())
        .set_value(QualifiedName(type.ns, type.name).c_str());
}

void XmlWriter::TypeHint(pugi::xml_node element, const XmlName& type)
{
    if (Encoded()) SetType(element, type);
}

void XmlWriter::ArrayHint(pugi::xml_node element, const std::optional<XmlName>& itemType, std::size_t count)
{
    if (!Encoded()) return;
    SetType(element, {std::string(kSoapEncodingNamespace), "Array"});
    // Three items of xsd:int give the arrayType "xsd:int[3]"; items whose type is unknown are
    // announced as xsd:anyType.
    const auto item = itemType.value_or(XmlName{std::string(kXsdNamespace), "anyType"});
    element.append_attribute(QualifiedName(kSoapEncodingNamespace, "arrayType").c_str())
        .set_value((QualifiedName(item.ns, item.name) + "[" + std::to_string(count) + "]").c_str());
}

XmlName XmlWriter::IdentityOf(std::type_index type) const
{
    if (auto identity = types_.IdentityOf(type)) return *identity;
    throw SoapError(std::string("type not registered with the SOAP runtime: ") + type.name());
}

void XmlWriter::WriteObject(pugi::xml_node element, const TRemotable& object, const ClassInfo& declared)
{
    const std::type_index actual = typeid(object);
    // This lookup may come back empty: in literal style an object of exactly the declared class
    // can be written unregistered. Where xsi:type is needed, IdentityOf throws instead.
    const auto identity = types_.IdentityOf(actual);
    if (Encoded())
        SetType(element, IdentityOf(actual));
    else if (&object.Class() != &declared)
        SetType(element, IdentityOf(actual));  // a derived contract

    for (const ClassInfo* level : object.Class().Levels()) {
        std::string memberNs;
        if (!Encoded()) {
            const auto levelIdentity = types_.IdentityOf(level->Type());
            // Members inherited from a base take the namespace the base was registered with, then
            // that of the object's own class, then none. Encoded messages leave it empty, which
            // makes the member elements unqualified.
            memberNs = levelIdentity ? levelIdentity->ns : identity ? identity->ns : std::string();
        }
        for (const PropInfo& prop : level->Properties()) {
            // An optional property that is not stored leaves no element at all, whereas a nil one
            // further down leaves an element marked xsi:nil.
            if (prop.Optional() && !prop.stored(object)) continue;
            const std::string_view ns = prop.Unqualified() ? std::string_view() : std::string_view(memberNs);
            ItemSpec items;
            if (prop.isArray) {
                items.name = types_.PropertyOption({actual, level->Type()}, prop.name, kArrayItemName).value_or("");
                const auto arrayIdentity = types_.IdentityOf(*prop.valueType);
                // Items follow the namespace of the registered array type, which can differ from
                // that of the class holding the property; an unregistered array type falls back to
                // the members' namespace.
                items.ns = prop.Unqualified() ? std::string() : arrayIdentity ? arrayIdentity->ns : memberNs;
            }
            if (prop.Inline()) {  // the items are the property's own elements
                if (items.name.empty()) items.name = prop.name;
                items.ns = ns;
                items.inlineItems = true;
                // The parent element itself is passed, not a new child, because the items sit
                // directly among the other properties.
                prop.write(*this, element, object, items);
                continue;
            }
            auto child = AddElement(element, ns, prop.name);
            if (prop.isNil(object)) {
                SetNil(child);
                continue;
            }
            // A codec may replace the element it is given, as Codec<XmlDocument> does by removing
            // it, so child must not be used after this call.
            prop.write(*this, child, object, items);
        }
    }
}

XmlReader::XmlReader(const RemotableRegistry& types, pugi::xml_node scope) : types_(types), scope_(scope) {}

XmlReader::Nesting::Nesting(XmlReader& reader) : reader_(reader)
{
    // The check comes before the increment: when the constructor throws, the destructor does not
    // run, and the count stays balanced. 64 levels may be open at once; the next one throws.
    if (reader_.depth_ >= kMaxDepth)
        throw SoapError("reply nests deeper than " + std::to_string(kMaxDepth) + " levels");
    ++reader_.depth_;
}

// Follows links until an element without a local href turns up. The loop looks at eight elements
// at most, so a chain of seven links still resolves and an eighth link throws, circular or not.
pugi::xml_node XmlReader::Resolve(pugi::xml_node element)
{
    for (int hop = 0; hop < kMaxReferenceHops; ++hop) {
        const std::string_view href = element.attribute("href").value();
        if (href.empty() || href.front() != '#') return element;
        // The index is built once, at the first link, so messages without links never pay for the
        // walk.
        if (!ids_) CollectIds();
        const auto it = ids_->find(std::string(href.substr(1)));
        if (it == ids_->end()) throw SoapError("reply refers to a missing element " + std::string(href));
        element = it->second;
    }
    throw SoapError("reply refers in a circle");
}

void XmlReader::CollectIds()
{
    // Engaging the optional first marks the index as built even if no id is found.
    ids_.emplace();
    // Depth-first without recursion: a reply may nest as deep as it likes.
    for (auto node = scope_; node;) {
        // With duplicate ids the first element in document order wins, since try_emplace leaves an
        // existing entry alone.
        if (node.type() == pugi::node_element)
            if (auto id = node.attribute("id")) ids_->try_emplace(id.value(), node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != scope_ && !node.next_sibling()) node = node.parent();
        // The climb stops at the scope, so siblings of the scope element are not visited.
        if (!node || node == scope_) break;
        node = node.next_sibling();
    }
}

std::string XmlReader::NamespaceOf(pugi::xml_node element, std::string_view prefix)
{
    if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
    const std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    // The nearest declaration wins, as inner ones hide outer ones. An undeclared prefix gives an
    // empty string, just like no namespace.
    for (auto node = element; node && node.type() == pugi::node_element; node = node.parent())
        if (auto a = node.attribute(attribute.c_str())) return a.value();
    return {};
}

bool XmlReader::IsNil(pugi::xml_node element) const
{
    for (const auto& a : element.attributes()) {
        const auto [prefix, local] = SplitQName(a.name());
        // The attribute is recognised by its namespace, because a sender may bind any prefix to
        // it.
        if (local == "nil" && NamespaceOf(element, prefix) == kXsiNamespace)
            return std::string_view(a.value()) == "true" || std::string_view(a.value()) == "1";
    }
    return false;
}

std::optional<XmlName> XmlReader::TypeOf(pugi::xml_node element) const
{
    for (const auto& a : element.attributes()) {
        const auto [prefix, local] = SplitQName(a.name());
        if (local != "type" || NamespaceOf(element, prefix) != kXsiNamespace) continue;
        const auto [typePrefix, typeName] = SplitQName(a.value());
        // The prefix inside the value is resolved too: "xsd:int" becomes the pair of the XML
        // Schema namespace and "int". A value without a prefix takes the default namespace in
        // scope.
        return XmlName{NamespaceOf(element, typePrefix), std::string(typeName)};
    }
    return std::nullopt;
}

std::string XmlReader::Text(pugi::xml_node element) const
{
    std::string text;
    // Text may be split over several nodes: a, a CDATA section b, then c reads as "abc". Text
    // inside child elements is not included.
    for (auto child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

std::string_view XmlReader::LocalName(pugi::xml_node element)
{
    return SplitQName(element.name()).second;
}

pugi::xml_node XmlReader::FindChild(pugi::xml_node parent, std::string_view localName)
{
    // Namespaces are ignored and the first match is taken, so qualified and unqualified replies
    // are read alike.
    for (auto child : parent.children())
        if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
    return {};
}

void XmlReader::ReadObject(pugi::xml_node element, TRemotable& object)
{
    // A link can lead back to an enclosing element, a cycle that Resolve cannot notice because
    // each of its calls ends normally. The depth count is what ends such a recursion.
    const Nesting nesting(*this);
    for (const ClassInfo* level : object.Class().Levels()) {
        for (const PropInfo& prop : level->Properties()) {
            if (prop.Inline()) {
                ItemSpec items{.name = types_.PropertyOption({typeid(object), level->Type()}, prop.name, kArrayItemName)
                                           .value_or(std::string(prop.name)),
                               .ns = {},
                               .inlineItems = true};
                // The parent is passed since the items are its direct children. With no item
                // present the property is not touched.
                if (FindChild(element, items.name)) prop.read(*this, element, object, items);
                continue;
            }
            auto child = FindChild(element, prop.name);
            // A missing element leaves the property as the object already had it; only an explicit
            // nil resets it through readNil.
            if (!child) continue;
            // Links are followed before the nil test, because the nil mark and the content belong
            // to the target, not to the element that refers to it.
            child = Resolve(child);
            if (IsNil(child))
                prop.readNil(object);
            else
                prop.read(*this, child, object, ItemSpec{});
        }
    }
}

}  // namespace vorda::soap
