#pragma once
// An XML subtree that a contract carries as it came (a service's schema of a data set): a shared,
// counted reference to a document whose root is the subtree. The contract does not own the
// document: destroying the contract drops its reference, and the document lives on while
// anyone else still holds one.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/soap/Codecs.h"

namespace vorda::soap {

class XmlDocument {
public:
    XmlDocument() = default;
    // SoapError when the text is not one well-formed element.
    static XmlDocument Parse(std::string_view text);
    // A copy of element with the namespace declarations that are in scope at it, so that the
    // subtree reads the same outside its message.
    static XmlDocument CopyOf(pugi::xml_node element);

    bool Empty() const { return !document_; }
    pugi::xml_node Root() const;
    std::string Text() const;
    // How many holders share the document (0 for an empty reference).
    long References() const { return document_.use_count(); }

private:
    std::shared_ptr<const pugi::xml_document> document_;
};

// The subtree is written in place of the property's element, under its own name; an empty
// reference is nil.
template <>
struct Codec<XmlDocument> {
    static constexpr Ownership kOwnership = Ownership::Value;
    static std::optional<XmlName> TypeName(const XmlWriter&) { return std::nullopt; }
    static bool IsNil(const XmlDocument& v) { return v.Empty(); }
    static void Write(XmlWriter&, pugi::xml_node e, const XmlDocument& v, const ItemSpec&)
    {
        auto parent = e.parent();
        parent.insert_copy_after(v.Root(), e);
        parent.remove_child(e);
    }
    static void Read(XmlReader&, pugi::xml_node e, XmlDocument& v, const ItemSpec&) { v = XmlDocument::CopyOf(e); }
    static bool Equal(const XmlDocument& a, const XmlDocument& b) { return a.Text() == b.Text(); }
    static void Release(XmlDocument& v) { v = XmlDocument(); }
};

}  // namespace vorda::soap
