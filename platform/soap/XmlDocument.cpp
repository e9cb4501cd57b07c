/*
 * Builds free-standing XML documents, either from text or from an element inside a message. CopyOf
 * copies the subtree first, collects the prefixes its names use, and then adds to the copied root
 * the declarations it would lose by leaving its ancestors. The result is held by a shared pointer,
 * so copies of an XmlDocument refer to one tree. Root and Text accept an empty reference.
 */
#include "platform/soap/XmlDocument.h"

#include <set>
#include <sstream>
#include <string>

#include "platform/soap/SoapError.h"

namespace vorda::soap {
namespace {

bool IsNamespaceDeclaration(std::string_view name)
{
    return name == "xmlns" || name.starts_with("xmlns:");
}

// The declaration attribute ("xmlns" or "xmlns:p") of a qualified name's prefix.
std::string DeclarationOf(std::string_view qualifiedName)
{
    // "a:item" needs "xmlns:a"; "item" needs "xmlns", the default namespace.
    const auto colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(qualifiedName.substr(0, colon));
}

// The declarations that the names of a subtree need: of its elements, and of its prefixed attributes.
std::set<std::string> UsedPrefixes(pugi::xml_node root)
{
    std::set<std::string> used;
    struct Walker : pugi::xml_tree_walker {
        std::set<std::string>& used;
        explicit Walker(std::set<std::string>& u) : used(u) {}
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() != pugi::node_element) return true;
            used.insert(DeclarationOf(node.name()));
            for (const auto& attribute : node.attributes()) {
                const std::string_view name = attribute.name();
                // An attribute without a prefix has no namespace, so the default declaration is
                // not needed on its account.
                if (!IsNamespaceDeclaration(name) && name.find(':') != std::string_view::npos)
                    used.insert(DeclarationOf(name));
            }
            return true;
        }
    } walker(used);
    // The traversal visits descendants only, so the root's own name and attributes are collected
    // here.
    used.insert(DeclarationOf(root.name()));
    for (const auto& attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (!IsNamespaceDeclaration(name) && name.find(':') != std::string_view::npos) used.insert(DeclarationOf(name));
    }
    root.traverse(walker);
    return used;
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
    // Each prefix that the subtree uses and does not declare itself takes the declaration in
    // scope at the element (the nearest one); the message's other declarations stay behind.
    for (const auto& declaration : UsedPrefixes(root)) {
        // A declaration made on the root itself hides any outer one and came along with the copy.
        if (root.attribute(declaration.c_str())) continue;
        // The search runs through the original element's ancestors, because the copy has none. A
        // prefix declared nowhere is left alone; xml:lang, for instance, asks for "xmlns:xml",
        // which is built in and normally not declared.
        for (auto node = element.parent(); node && node.type() == pugi::node_element; node = node.parent())
            if (const auto found = node.attribute(declaration.c_str())) {
                root.append_attribute(declaration.c_str()).set_value(found.value());
                break;
            }
    }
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
    // Raw format adds no indentation or line breaks, which matters because the codec's Equal
    // compares two documents by this text.
    document_->document_element().print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace vorda::soap
