#pragma once
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/net/HttpClient.h"
#include "platform/soap/Envelope.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

namespace vorda::soap {

// The HTTP SOAP caller: sends an operation of a registered interface to its endpoint and reads
// the reply. The endpoint is the URL, or, with a WSDL location, the address that the WSDL gives
// for the service and port (an https endpoint when the WSDL was read over https; an https call
// follows redirects to https only). Transport failures raise net::NetError, a fault SoapFault, any other
// failed or unreadable reply SoapError. A caller makes one call at a time.
class HttpRio {
public:
    // Sees (and may change) the request text just before it is sent.
    using BeforeExecute = std::function<void(std::string_view operation, std::string& request)>;
    // Sees the reply text as it arrived.
    using AfterExecute = std::function<void(std::string_view operation, const std::string& reply)>;

    void SetURL(std::string url) { url_ = std::move(url); }
    const std::string& URL() const { return url_; }
    void SetWSDLLocation(std::string location)
    {
        wsdlLocation_ = std::move(location);
        resolved_.clear();
    }
    void SetService(std::string service)
    {
        service_ = std::move(service);
        resolved_.clear();
    }
    void SetPort(std::string port)
    {
        port_ = std::move(port);
        resolved_.clear();
    }
    const std::string& WSDLLocation() const { return wsdlLocation_; }
    const std::string& Service() const { return service_; }
    const std::string& Port() const { return port_; }
    void SetConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    // A call's whole exchange, counted from the start of its request, ends within the receive
    // time-out; the connect time-out bounds the connection alone.
    void SetReceiveTimeout(std::chrono::milliseconds timeout) { receiveTimeout_ = timeout; }
    void SetCaFile(std::string path) { caFile_ = std::move(path); }

    BeforeExecute OnBeforeExecute;
    AfterExecute OnAfterExecute;

    template <class R>
    R Invoke(std::type_index intf, std::string_view operation, std::initializer_list<Argument> args)
    {
        const CallInfo call = CallInfoOf(intf, operation);
        const Reply reply = ParseReply(Exchange(call, BuildRequest(call, args, RemClassRegistry())), call);
        if constexpr (!std::is_void_v<R>) return ReadResult<R>(reply, RemClassRegistry());
    }

    // The address a call goes to (resolving the WSDL once).
    std::string Endpoint();
    // Sends a request text and answers the reply text of a successful exchange.
    std::string Exchange(const CallInfo& call, std::string request);

private:
    static CallInfo CallInfoOf(std::type_index intf, std::string_view operation);
    std::string ResolveFromWsdl();

    net::HttpClient http_;
    std::string url_;
    std::string wsdlLocation_;
    std::string service_;
    std::string port_;
    std::string resolved_;
    std::chrono::milliseconds connectTimeout_{30000};
    std::chrono::milliseconds receiveTimeout_{60000};
    std::string caFile_;
};

// The caller a Get<Interface> routine works over: the one it was handed, or a new one that the
// returned proxy owns; pointed at the WSDL with its service and port, or straight at the address.
struct ProxyRio {
    std::unique_ptr<HttpRio> owned;
    HttpRio& rio;
};
ProxyRio PrepareProxyRio(HttpRio* given, bool useWsdl, const std::string& address, std::string_view service,
                         std::string_view port);

}  // namespace vorda::soap
