#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/NetError.h"
#include "platform/net/Secrets.h"

namespace vorda::net {

enum class Method { Get, Post, Put, Delete };
std::string_view MethodName(Method method);

// HTTP header fields in their order; names compare without regard to case.
class Headers {
public:
    using Field = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    void Set(std::string name, std::string value);  // replaces every field of that name
    void Remove(std::string_view name);
    std::optional<std::string> Get(std::string_view name) const;  // the first field of the name
    bool Has(std::string_view name) const { return Get(name).has_value(); }

    std::vector<Field>::const_iterator begin() const { return fields_.begin(); }
    std::vector<Field>::const_iterator end() const { return fields_.end(); }
    std::size_t Size() const { return fields_.size(); }

private:
    std::vector<Field> fields_;
};

struct BasicCredentials {
    std::string user;
    std::string password;
};

// A TLS client certificate with its private key, in a PKCS#12 file opened with the password.
struct ClientCertificate {
    std::string file;
    std::string password;
};

struct HttpRequest {
    Method method = Method::Get;
    std::string url;
    Headers headers;
    std::string body;  // sent when not empty (also with GET and DELETE)
    std::optional<BasicCredentials> basicAuth;

    std::chrono::milliseconds connectTimeout{30000};
    std::chrono::milliseconds readTimeout{30000};  // longest wait without data from the server
    std::chrono::milliseconds totalTimeout{0};     // whole exchange from its start; 0 = no limit
    // An https request follows redirects to https addresses only: its body and credentials are
    // never sent again in clear.
    bool followRedirects = true;
    long maxRedirects = 10;
    // The longest reply body taken (after decoding); a longer one fails with NetError.
    std::size_t maxResponseBytes = 64u << 20;
    // Extra trust anchors (PEM file) for a private CA; certificate and host name are verified
    // whatever is set here.
    std::string caFile;
    // Presented when the server asks for a client certificate (https only); its password is
    // masked in every error like the basic-authentication one.
    std::optional<ClientCertificate> clientCertificate;
    // Values to mask in error messages besides the basic-authentication password (tokens).
    SecretMask secrets;
};

struct HttpResponse {
    int status = 0;
    Headers headers;  // of the last response when redirects were followed
    std::string body;
    std::string url;  // the address that answered, after redirects
};

// An HTTP/HTTPS client on libcurl. It keeps one connection cache for the requests it sends, so
// a client is used by one thread at a time. Transport failures raise NetError; any HTTP status
// is a response.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(HttpClient&&) noexcept;
    HttpClient& operator=(HttpClient&&) noexcept;

    // An https request follows redirects to https addresses only, and one that carries a body or
    // credentials (basic authentication, an Authorization header, a client certificate, secrets
    // to mask) only to the same host and port: any other redirect fails with NetError
    // (InsecureRedirect) naming both hosts, and nothing is sent to the second. A redirect is
    // followed by the same request, method and body unchanged, or not at all: a POST or PUT
    // answered 301 or 302, and any request but a GET answered 303, fail with RedirectError naming
    // the address, nothing sent again.
    HttpResponse Send(const HttpRequest& request);

private:
    HttpResponse FollowGuarded(const HttpRequest& request, const std::string& location, int status,
                               const SecretMask& mask);
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace vorda::net
