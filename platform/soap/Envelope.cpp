/*
 * Turns a call and its arguments into the text of a SOAP request, and the text of a reply into a
 * parsed document with its result element located. BuildRequest nests envelope, body and
 * operation, then adds one element per argument. ParseReply goes the other way and leaves decoding
 * to ReadResult; a fault in the body leaves it as an exception. The nodes of a Reply point into
 * its document and are good only while that lives.
 */
#include "platform/soap/Envelope.h"

#include <sstream>

#include "platform/soap/SoapError.h"

namespace vorda::soap {
namespace {

std::string Describe(const pugi::xml_parse_result& result)
{
    return std::string(result.description()) + " at offset " + std::to_string(result.offset);
}

std::string ChildText(pugi::xml_node parent, std::string_view name)
{
    const auto child = XmlReader::FindChild(parent, name);
    std::string text;
    // Only direct text and CDATA nodes count, joined in order: the text ab followed by a CDATA
    // section c gives abc. A missing child has no nodes to walk and gives an empty string.
    for (auto node : child.children())
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    return text;
}

std::string InnerXml(pugi::xml_node element)
{
    std::ostringstream out;
    for (auto child : element.children()) child.print(out, "", pugi::format_raw);
    return out.str();
}

[[noreturn]] void ThrowFault(pugi::xml_node fault)
{
    // The shape of the fault decides the version: 1.2 nests its texts (Code/Value, Reason/Text),
    // while 1.1 keeps them in flat lower-case children.
    if (const auto code = XmlReader::FindChild(fault, "Code")) {  // SOAP 1.2
        throw SoapFault(ChildText(code, "Value"), ChildText(XmlReader::FindChild(fault, "Reason"), "Text"),
                        ChildText(fault, "Role"), InnerXml(XmlReader::FindChild(fault, "Detail")));
    }
    throw SoapFault(ChildText(fault, "faultcode"), ChildText(fault, "faultstring"), ChildText(fault, "faultactor"),
                    InnerXml(XmlReader::FindChild(fault, "detail")));
}

pugi::xml_node FirstElement(pugi::xml_node parent)
{
    for (auto child : parent.children())
        if (child.type() == pugi::node_element) return child;
    return {};
}

}  // namespace

Argument::Argument(std::string_view name, const char* text)
    : name_(name), text_(text ? text : ""), valueType_(&typeid(std::string))
{
    // The lambdas capture nothing and read the Argument passed to them, so a copied Argument
    // writes its own text_. A null pointer has become an empty text above and is written as such,
    // not as nil.
    isNil_ = [](const Argument&) { return false; };
    write_ = [](const Argument& a, XmlWriter& w, pugi::xml_node e, const ItemSpec& items) {
        Codec<std::string>::Write(w, e, a.text_, items);
    };
}

std::string BuildRequest(const CallInfo& call, std::span<const Argument> args, const RemotableRegistry& types)
{
    pugi::xml_document document;
    auto envelope = document.append_child("Envelope");
    XmlWriter writer(call.document ? MessageStyle::DocumentLiteral : MessageStyle::RpcEncoded, types, envelope);
    // The writer needs the root element before it can hand out a prefix, so the root is created
    // under a bare name and renamed here.
    envelope.set_name(writer.QualifiedName(kSoapEnvelopeNamespace, "Envelope").c_str());
    auto body = writer.AddElement(envelope, kSoapEnvelopeNamespace, "Body");
    if (!call.document)
        body.append_attribute(writer.QualifiedName(kSoapEnvelopeNamespace, "encodingStyle").c_str())
            .set_value(std::string(kSoapEncodingNamespace).c_str());
    auto operation = writer.AddElement(body, call.ns, call.operation);
    const std::string_view partNs = call.document ? std::string_view(call.ns) : std::string_view();

    for (const Argument& arg : args) {
        const ParamInfo* info = call.Param(arg.Name());
        const bool unqualified = info && (info->xmlOptions & xoUnqualified) != 0;
        auto element = writer.AddElement(operation, unqualified ? std::string_view() : partNs,
                                         info ? std::string_view(info->WireName()) : arg.Name());
        if (arg.IsNil()) {
            writer.SetNil(element);
            continue;
        }
        ItemSpec items;
        if (arg.IsArray()) {
            const OptionList none;
            const auto& options = info ? info->options : none;
            items.name = FindOption(options, kArrayItemName).value_or("");
            const auto arrayIdentity = types.IdentityOf(arg.ValueType());
            // The item namespace falls back in order: the parameter's own option, the namespace
            // known for the array type, the call's.
            items.ns = unqualified
                           ? std::string()
                           : FindOption(options, kNamespace).value_or(arrayIdentity ? arrayIdentity->ns : call.ns);
        }
        arg.Write(writer, element, items);
    }

    std::ostringstream out;
    out << R"(<?xml version="1.0" encoding="utf-8"?>)";
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

Reply ParseReply(std::string_view text, const CallInfo& call)
{
    Reply reply;
    // Held on the heap, so that moving the Reply leaves the document in place under its nodes.
    reply.document = std::make_unique<pugi::xml_document>();
    const auto parsed = reply.document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) throw SoapError("malformed SOAP reply: " + Describe(parsed));
    reply.envelope = reply.document->document_element();
    if (XmlReader::LocalName(reply.envelope) != "Envelope") throw SoapError("reply is not a SOAP envelope");
    const auto body = XmlReader::FindChild(reply.envelope, "Body");
    if (!body) throw SoapError("SOAP reply without a body");
    const auto response = FirstElement(body);
    if (response && XmlReader::LocalName(response) == "Fault") ThrowFault(response);
    if (!response) {
        if (call.document) return reply;  // an operation without result
        throw SoapError("SOAP reply without a response element");
    }
    // For an operation Consultar without a registered return name, the document style looks for
    // ConsultarResult and RPC for return; RPC alone then falls back to the first child element.
    const std::string resultName = !call.returnName.empty() ? call.returnName
                                   : call.document          ? call.operation + "Result"
                                                            : std::string("return");
    reply.result = XmlReader::FindChild(response, resultName);
    if (!reply.result && !call.document) reply.result = FirstElement(response);
    return reply;
}

}  // namespace vorda::soap
