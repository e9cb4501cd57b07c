/*
 * Turns a RestRequest into an HttpRequest, sends it, and returns the reply as a RestResponse or
 * raises HttpStatusError. RestClient::Execute gathers the parts in a fixed order: client defaults,
 * then parameters and body, then the authenticator, so a header set later replaces an earlier one
 * of the same name. Secret parameters and the authenticator's credentials collect in the
 * HttpRequest on the way, ready for masking if an error is raised.
 */
#include "platform/net/Rest.h"

#include "platform/net/Url.h"

namespace vorda::net {

BasicAuthenticator::BasicAuthenticator(std::string user, std::string password)
    : user_(std::move(user)), password_(std::move(password))
{}

void BasicAuthenticator::Authenticate(HttpRequest& request) const
{
    request.basicAuth = BasicCredentials{user_, password_};
    request.secrets.Add(password_);
}

BearerAuthenticator::BearerAuthenticator(std::string accessToken, std::string tokenType)
    : accessToken_(std::move(accessToken)), tokenType_(std::move(tokenType))
{}

void BearerAuthenticator::Authenticate(HttpRequest& request) const
{
    // Set rather than Add, so an Authorization field from the default headers or a parameter is
    // replaced and not sent twice. The token is registered without its type word, so it is masked
    // wherever it stands alone.
    request.headers.Set("Authorization", tokenType_ + " " + accessToken_);
    request.secrets.Add(accessToken_);
}

RestRequest::RestRequest(Method method, std::string resource) : method_(method), resource_(std::move(resource)) {}

RestRequest& RestRequest::AddParameter(std::string name, std::string value, ParameterKind kind, bool secret)
{
    parameters_.push_back({std::move(name), std::move(value), kind, secret});
    return *this;
}

RestRequest& RestRequest::SetBody(std::string text, std::string contentType)
{
    body_ = std::move(text);
    contentType_ = std::move(contentType);
    return *this;
}

RestRequest& RestRequest::SetJsonBody(const Json& value)
{
    return SetBody(value.dump(), "application/json");
}

RestClient::RestClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

void RestClient::Reset()
{
    baseUrl_.clear();
    timeout_ = kDefaultTimeout;
    followRedirects_ = true;
    raiseServerErrors_ = true;
    defaultHeaders_ = Headers();
}

std::string RestClient::BuildUrl(const RestRequest& request) const
{
    std::string address = baseUrl_;
    if (!request.Resource().empty()) {
        // A slash is dropped or added where the two parts meet: "api/" with "/pedidos" and "api"
        // with "pedidos" both give "api/pedidos". An empty base still gets a slash before a
        // resource that lacks one.
        const bool baseSlash = !address.empty() && address.back() == '/';
        const bool resourceSlash = request.Resource().front() == '/';
        if (baseSlash && resourceSlash)
            address.pop_back();
        else if (!baseSlash && !resourceSlash)
            address.push_back('/');
        address += request.Resource();
    }
    UrlBuilder url(address);
    // Header and form parameters leave the address alone; Execute places those.
    for (const auto& p : request.Parameters()) {
        if (p.kind == ParameterKind::UrlSegment)
            url.Replace("{" + p.name + "}", p.value);
        else if (p.kind == ParameterKind::Query)
            url.Query(p.name, p.value);
    }
    return url.Str();
}

RestResponse RestClient::Execute(const RestRequest& request)
{
    HttpRequest http;
    http.method = request.GetMethod();
    http.url = BuildUrl(request);
    http.connectTimeout = timeout_;
    http.readTimeout = timeout_;
    http.totalTimeout = timeout_;
    http.followRedirects = followRedirects_;
    http.caFile = caFile_;
    http.headers = defaultHeaders_;
    if (!http.headers.Has("Accept")) http.headers.Set("Accept", "application/json, text/plain; q=0.9, */*; q=0.8");

    FormFields form;
    for (const auto& p : request.Parameters()) {
        if (p.secret) http.secrets.Add(p.value);
        if (p.kind == ParameterKind::Header)
            http.headers.Set(p.name, p.value);
        else if (p.kind == ParameterKind::Form)
            form.emplace_back(p.name, p.value);
    }
    // A non-empty body wins over form fields, which are then not sent. The form is encoded only
    // when it has fields and the body is empty. A body without a content type of its own keeps any
    // Content-Type already among the headers.
    if (form.empty() || !request.Body().empty()) {
        http.body = request.Body();
        if (!request.ContentType().empty()) http.headers.Set("Content-Type", request.ContentType());
    } else {
        http.body = FormBody(form);
        http.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    }
    // Runs after the headers are complete, so the credentials have the last word, and before Send,
    // so their secrets are already in http.secrets when the status check below builds its error.
    if (authenticator_) authenticator_->Authenticate(http);

    HttpResponse reply = http_.Send(http);
    if (raiseServerErrors_ && reply.status >= 500)
        throw HttpStatusError(reply.status, std::move(reply.body), http.url, http.secrets);
    return RestResponse{reply.status, std::move(reply.headers), std::move(reply.body)};
}

}  // namespace vorda::net
