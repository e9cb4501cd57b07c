/*
 * Carries a SOAP call over HTTP: finds the address, posts the request and hands back the reply
 * text, raising an error for a failed status. Invoke takes the call's description from CallInfoOf
 * and passes the built request to Exchange, which asks Endpoint for the address. That address is
 * the plain URL or one read from the WSDL, kept in resolved_ until a WSDL setter clears it.
 */
#include "platform/soap/HttpRio.h"

#include "platform/net/Secrets.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlCodec.h"
#include "platform/text/Utf8.h"

#include <string_view>

namespace vorda::soap {
namespace {

bool Succeeded(int status)
{
    return status >= 200 && status < 300;
}

bool IsHttps(std::string_view url)
{
    return text::StartsWithIgnoringAsciiCase(url, "https://");
}

// A WSDL read over https names where the calls go: a plain http endpoint would send them, with
// their tokens, in clear.
std::string CheckedEndpoint(const std::string& wsdlLocation, std::string endpoint)
{
    if (IsHttps(wsdlLocation) && !IsHttps(endpoint))
        throw SoapError("the WSDL read over https gives an endpoint that is not https: " + net::MaskUrl(endpoint) +
                        " [" + net::MaskUrl(wsdlLocation) + "]");
    return endpoint;
}

// A failed status: the fault that the body carries, else the status itself.
[[noreturn]] void ThrowHttpFailure(const net::HttpResponse& response, const CallInfo& call, const std::string& url)
{
    try {
        // Parsed only for the exception it may raise: a fault goes on to the caller, while an
        // unreadable body, or an envelope without a fault, ends in the status error below.
        static_cast<void>(ParseReply(response.body, call));
    } catch (const SoapFault&) {
        throw;
    } catch (const SoapError&) {}
    throw SoapError("SOAP call " + call.operation + " failed with HTTP status " + std::to_string(response.status) +
                    " [" + net::MaskUrl(url) + "]");
}

}  // namespace

CallInfo HttpRio::CallInfoOf(std::type_index intf, std::string_view operation)
{
    // Only an unknown interface fails here; an operation that was not registered still gets a
    // description, under the name given.
    auto call = InvRegistry().CallInfoFor(intf, operation);
    if (!call) throw SoapError(std::string("interface not registered with the SOAP runtime: ") + intf.name());
    return std::move(*call);
}

std::string HttpRio::Endpoint()
{
    if (wsdlLocation_.empty()) return url_;
    // A failed resolution throws before the assignment, so the next call tries the WSDL again.
    if (resolved_.empty()) resolved_ = ResolveFromWsdl();
    return resolved_;
}

std::string HttpRio::ResolveFromWsdl()
{
    net::HttpRequest request;
    request.url = wsdlLocation_;
    request.connectTimeout = connectTimeout_;
    request.readTimeout = receiveTimeout_;
    // The fetch has its own time budget, apart from that of the call it serves: with the default
    // of 60 s, a first call may spend up to 60 s here and another 60 s on its exchange.
    request.totalTimeout = receiveTimeout_;
    request.caFile = caFile_;
    const auto response = http_.Send(request);
    if (!Succeeded(response.status))
        throw SoapError("WSDL not available (HTTP status " + std::to_string(response.status) + ") [" +
                        net::MaskUrl(wsdlLocation_) + "]");
    pugi::xml_document wsdl;
    if (!wsdl.load_buffer(response.body.data(), response.body.size()))
        throw SoapError("WSDL is not XML [" + net::MaskUrl(wsdlLocation_) + "]");
    for (auto service : wsdl.document_element().children()) {
        if (XmlReader::LocalName(service) != "service" || service.attribute("name").value() != service_) continue;
        for (auto port : service.children()) {
            if (XmlReader::LocalName(port) != "port" || port.attribute("name").value() != port_) continue;
            // A port without an address, or with an empty location, is passed over and the search
            // goes on.
            if (const auto address = XmlReader::FindChild(port, "address"))
                if (std::string location = address.attribute("location").value(); !location.empty())
                    return CheckedEndpoint(wsdlLocation_, std::move(location));
        }
    }
    throw SoapError("WSDL gives no address for service " + service_ + ", port " + port_);
}

std::string HttpRio::Exchange(const CallInfo& call, std::string request)
{
    // Runs before the text is moved into the body, so that changes made by the hook are sent.
    if (OnBeforeExecute) OnBeforeExecute(call.operation, request);
    net::HttpRequest http;
    http.method = net::Method::Post;
    http.url = Endpoint();
    if (http.url.empty()) throw SoapError("SOAP call " + call.operation + " without an endpoint address");
    http.headers.Set("Content-Type", "text/xml; charset=\"utf-8\"");
    http.headers.Set("SOAPAction", "\"" + call.soapAction + "\"");
    http.body = std::move(request);
    http.connectTimeout = connectTimeout_;
    http.readTimeout = receiveTimeout_;
    http.totalTimeout = receiveTimeout_;
    http.caFile = caFile_;
    auto response = http_.Send(http);
    // Runs before the status check, so the hook sees the body of a failed reply too.
    if (OnAfterExecute) OnAfterExecute(call.operation, response.body);
    if (!Succeeded(response.status)) ThrowHttpFailure(response, call, http.url);
    return std::move(response.body);
}

ProxyRio PrepareProxyRio(HttpRio* given, bool useWsdl, const std::string& address, std::string_view service,
                         std::string_view port)
{
    std::unique_ptr<HttpRio> owned;
    if (!given) {
        owned = std::make_unique<HttpRio>();
        given = owned.get();
    }
    if (useWsdl) {
        given->SetWSDLLocation(address);
        given->SetService(std::string(service));
        given->SetPort(std::string(port));
    } else {
        given->SetURL(address);
    }
    // The pointer stays good after the move, since only the ownership changes hands. With a caller
    // passed in, owned is null and the proxy merely refers to it.
    return {std::move(owned), *given};
}

}  // namespace vorda::soap
