#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"

namespace vorda::net {

// Puts a service's credentials on a request.
class Authenticator {
public:
    virtual ~Authenticator() = default;
    virtual void Authenticate(HttpRequest& request) const = 0;
};

// HTTP basic authentication.
class BasicAuthenticator final : public Authenticator {
public:
    BasicAuthenticator(std::string user, std::string password);
    void Authenticate(HttpRequest& request) const override;

private:
    std::string user_;
    std::string password_;
};

// An OAuth2 access token sent as "Authorization: <type> <token>" (token type bearer).
class BearerAuthenticator final : public Authenticator {
public:
    explicit BearerAuthenticator(std::string accessToken, std::string tokenType = "Bearer");
    void Authenticate(HttpRequest& request) const override;

private:
    std::string accessToken_;
    std::string tokenType_;
};

enum class ParameterKind {
    Query,       // name=value in the query
    Form,        // a field of a form-encoded body
    Header,      // a header field
    UrlSegment,  // replaces every "{name}" of the address
};

struct RestParameter {
    std::string name;
    std::string value;
    ParameterKind kind = ParameterKind::Query;
    bool secret = false;  // masked in error messages
};

class RestRequest {
public:
    explicit RestRequest(Method method = Method::Get, std::string resource = {});

    Method GetMethod() const { return method_; }
    // The path below the client's base address ("pedidos/{id}"); empty for the base itself.
    const std::string& Resource() const { return resource_; }
    const std::vector<RestParameter>& Parameters() const { return parameters_; }
    const std::string& Body() const { return body_; }
    const std::string& ContentType() const { return contentType_; }

    RestRequest& AddParameter(std::string name, std::string value, ParameterKind kind = ParameterKind::Query,
                              bool secret = false);
    RestRequest& SetBody(std::string text, std::string contentType);
    // The JSON text of the value with content type application/json; members keep their order.
    RestRequest& SetJsonBody(const Json& value);

private:
    Method method_;
    std::string resource_;
    std::vector<RestParameter> parameters_;
    std::string body_;
    std::string contentType_;
};

struct RestResponse {
    int status = 0;
    Headers headers;
    std::string content;

    std::string ContentType() const { return headers.Get("Content-Type").value_or(""); }
    // The content as JSON; nothing when it is not JSON.
    std::optional<Json> JsonValue() const { return ParseJsonReply(content); }
};

// A REST client: base address, authenticator and the request defaults (time-out, redirects,
// server errors raised). A transport failure raises NetError; with RaiseServerErrors a status
// of 500 or above raises HttpStatusError; any other status is a response.
class RestClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    explicit RestClient(std::string baseUrl = {});

    // Back to the defaults: no base address, no extra headers, 30-second time-out, redirects
    // followed, server errors raised. The authenticator stays.
    void Reset();

    void SetBaseUrl(std::string url) { baseUrl_ = std::move(url); }
    const std::string& BaseUrl() const { return baseUrl_; }
    void SetAuthenticator(std::shared_ptr<const Authenticator> authenticator)
    {
        authenticator_ = std::move(authenticator);
    }
    const std::shared_ptr<const Authenticator>& GetAuthenticator() const { return authenticator_; }
    // The request's time-out: the whole exchange, from its start to the reply's last byte.
    void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    void SetFollowRedirects(bool follow) { followRedirects_ = follow; }
    void SetRaiseServerErrors(bool raise) { raiseServerErrors_ = raise; }
    void SetCaFile(std::string path) { caFile_ = std::move(path); }
    Headers& DefaultHeaders() { return defaultHeaders_; }

    // The full address of a request: base address, resource, URL segments and query.
    std::string BuildUrl(const RestRequest& request) const;
    RestResponse Execute(const RestRequest& request);

private:
    HttpClient http_;
    std::string baseUrl_;
    std::shared_ptr<const Authenticator> authenticator_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    bool followRedirects_ = true;
    bool raiseServerErrors_ = true;
    std::string caFile_;
    Headers defaultHeaders_;
};

}  // namespace vorda::net
