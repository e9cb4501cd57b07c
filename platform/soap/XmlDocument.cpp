#include "platform/soap/XmlDocument.h"

#include <sstream>

#include "platform/soap/SoapError.h"

namespace vorda::soap {
namespace {

bool IsNamespaceDeclaration(std::string_view name)
{
    return name == "xmlns" || name.starts_with("xmlns:");
}

}  // namespace

XmlDocument XmlDocument::Parse(std::string_view text)
{
    auto document = std::make_shared<pugi::xml_document>();
    const auto parsed = document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed || !document->document_element())
        throw SoapError("malformed XML subtree: " + std::string(parsed.description()));
    XmlDocument result;
    result.document_ = std::move(document);
    return result;
}

XmlDocument XmlDocument::CopyOf(pugi::xml_node element)
{
    auto document = std::make_shared<pugi::xml_document>();
    auto root = document->append_copy(element);
    // The nearest declaration of a prefix is the one in scope; the subtree's own come first.
    for (auto node = element.parent(); node && node.type() == pugi::node_element; node = node.parent())
        for (const auto& attribute : node.attributes())
            if (IsNamespaceDeclaration(attribute.name()) && !root.attribute(attribute.name()))
                root.append_attribute(attribute.name()).set_value(attribute.value());
    XmlDocument result;
    result.document_ = std::move(document);
    return result;
}

pugi::xml_node XmlDocument::Root() const
{
    return document_ ? document_->document_element() : pugi::xml_node();
}

std::string XmlDocument::Text() const
{
    if (!document_) return {};
    std::ostringstream out;
    document_->document_element().print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace vorda::soap
