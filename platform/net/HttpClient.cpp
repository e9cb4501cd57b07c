#include "platform/net/HttpClient.h"
#include "platform/text/Utf8.h"

#include <curl/curl.h>

#include <algorithm>

namespace vorda::net {
namespace {

// libcurl's process-wide state, set up before the first handle and torn down at exit.
void EnsureCurlGlobal()
{
    struct Global {
        Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Global() { curl_global_cleanup(); }
        Global(const Global&) = delete;
        Global& operator=(const Global&) = delete;
    };
    static const Global global;
}

struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistFree>;

// What the callbacks of one exchange fill.
struct Transfer {
    CURL* curl = nullptr;
    HttpResponse response;
    std::chrono::milliseconds readTimeout{0};
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t lastBytes = -1;
    bool connected = false;
    bool replied = false;  // a byte of the reply (its status line, a header, the body) came back
    bool readTimedOut = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.replied = true;
    if (size * count > transfer.maxBodyBytes - transfer.response.body.size()) {
        transfer.bodyTooLarge = true;
        return 0;  // libcurl ends the exchange
    }
    transfer.response.body.append(data, size * count);
    return size * count;
}

bool IsHttps(std::string_view url)
{
    return url.size() >= 8 && text::EqualsIgnoringAsciiCase(url.substr(0, 8), "https://");
}

// The host and port of an address, as a redirect is judged: "localhost:8443"; empty when it
// does not parse.
std::string OriginOf(const std::string& url)
{
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    char* host = nullptr;
    char* port = nullptr;
    std::string origin;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
        origin = text::AsciiLower(host) + ":" + port;
    curl_free(host);
    curl_free(port);
    return origin;
}

// Whether the redirect can only be followed by another request than the one made. A 303 says the
// server took the request and points to a page to fetch: its GET is no answer to a POST, a PUT or
// a DELETE. A 301 or 302 lets a client turn a POST into a GET, as browsers do, and servers that
// took a POST answer it so too: repeating the POST could do its step twice. An integration call
// is repeated only unchanged (a 307 or 308, a GET, a DELETE moved), or fails naming the address.
bool FollowingChangesTheRequest(Method method, int status)
{
    if (status == 303) return method != Method::Get;
    return (status == 301 || status == 302) && (method == Method::Post || method == Method::Put);
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.replied = true;
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.substr(0, 5) == "HTTP/") {
        transfer.response.headers = Headers();  // a new response of a redirect chain
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        auto value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        transfer.response.headers.Add(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

// The read time-out: once connected, the exchange ends when no byte moved for that long.
int OnProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const auto now = std::chrono::steady_clock::now();
    if (!transfer.connected) {
        // A connection kept from an earlier request reports no connect time of its own: the
        // request is under way once its transfer is about to start.
        curl_off_t connectTime = 0, preTransferTime = 0;
        curl_easy_getinfo(transfer.curl, CURLINFO_CONNECT_TIME_T, &connectTime);
        curl_easy_getinfo(transfer.curl, CURLINFO_PRETRANSFER_TIME_T, &preTransferTime);
        if (connectTime <= 0 && preTransferTime <= 0) return 0;
        transfer.connected = true;
        transfer.lastActivity = now;
    }
    if (downloaded + uploaded != transfer.lastBytes) {
        transfer.lastBytes = downloaded + uploaded;
        transfer.lastActivity = now;
        return 0;
    }
    if (transfer.readTimeout.count() > 0 && now - transfer.lastActivity > transfer.readTimeout) {
        transfer.readTimedOut = true;
        return 1;
    }
    return 0;
}

NetErrorKind KindOf(CURLcode code)
{
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return NetErrorKind::InvalidUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return NetErrorKind::Resolve;
        case CURLE_COULDNT_CONNECT:
            return NetErrorKind::Connect;
        case CURLE_OPERATION_TIMEDOUT:
            return NetErrorKind::Timeout;
        case CURLE_SSL_CERTPROBLEM:
            return NetErrorKind::ClientCertificate;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return NetErrorKind::Tls;
        case CURLE_TOO_MANY_REDIRECTS:
            return NetErrorKind::TooManyRedirects;
        default:
            return NetErrorKind::Transfer;
    }
}

long Millis(std::chrono::milliseconds value)
{
    return static_cast<long>(value.count());
}

}  // namespace

std::string_view MethodName(Method method)
{
    switch (method) {
        case Method::Get:
            return "GET";
        case Method::Post:
            return "POST";
        case Method::Put:
            return "PUT";
        case Method::Delete:
            return "DELETE";
    }
    return "GET";
}

void Headers::Add(std::string name, std::string value)
{
    fields_.emplace_back(std::move(name), std::move(value));
}

void Headers::Set(std::string name, std::string value)
{
    Remove(name);
    Add(std::move(name), std::move(value));
}

void Headers::Remove(std::string_view name)
{
    std::erase_if(fields_, [&](const Field& f) { return text::EqualsIgnoringAsciiCase(f.first, name); });
}

std::optional<std::string> Headers::Get(std::string_view name) const
{
    for (const auto& [n, v] : fields_)
        if (text::EqualsIgnoringAsciiCase(n, name)) return v;
    return std::nullopt;
}

struct HttpClient::Handle {
    struct Cleanup {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    };
    std::unique_ptr<CURL, Cleanup> curl;
};

HttpClient::HttpClient() : handle_(std::make_unique<Handle>())
{
    EnsureCurlGlobal();
    handle_->curl.reset(curl_easy_init());
    if (!handle_->curl) throw std::runtime_error("libcurl could not create a handle");
}

HttpClient::~HttpClient() = default;
HttpClient::HttpClient(HttpClient&&) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&&) noexcept = default;

HttpResponse HttpClient::Send(const HttpRequest& request)
{
    CURL* curl = handle_->curl.get();
    curl_easy_reset(curl);

    SecretMask mask = request.secrets;
    if (request.basicAuth) mask.Add(request.basicAuth->password);
    if (request.clientCertificate) mask.Add(request.clientCertificate->password);

    Transfer transfer;
    transfer.curl = curl;
    transfer.readTimeout = request.readTimeout;
    transfer.maxBodyBytes = request.maxResponseBytes;
    const bool https = IsHttps(request.url);
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // A body or credentials go on only to the host they were meant for, and a request other than
    // a GET only as it was made: such a request follows its redirects itself (FollowGuarded), each
    // checked before anything is sent again.
    const bool withBody = !request.body.empty() || request.method == Method::Post || request.method == Method::Put;
    const bool guarded = withBody || request.method != Method::Get || request.basicAuth || request.clientCertificate ||
                         request.headers.Has("Authorization") || !request.secrets.Empty();
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects && !guarded ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, request.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Millis(request.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(request.totalTimeout));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    if (request.clientCertificate) {
        curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(curl, CURLOPT_SSLCERT, request.clientCertificate->file.c_str());
        curl_easy_setopt(curl, CURLOPT_KEYPASSWD, request.clientCertificate->password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // A declared length over the limit fails before any of the body is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));

    Slist headers;
    const auto addHeader = [&headers](const std::string& line) {
        if (line.find_first_of("\r\n") != std::string::npos)
            throw std::invalid_argument("HTTP header with a line break refused");
        // libcurl takes C strings: the field would be cut at the NUL unseen.
        if (line.find('\0') != std::string::npos)
            throw std::invalid_argument("HTTP header with a NUL character refused");
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (!grown) throw std::bad_alloc();
        static_cast<void>(headers.release());
        headers.reset(grown);
    };
    for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
    if (!request.headers.Has("Expect")) addHeader("Expect:");  // no 100-continue round trip
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

    if (request.method == Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
    } else if (request.method != Method::Get || withBody) {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, std::string(MethodName(request.method)).c_str());
    }
    if (withBody) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
    }
    if (request.basicAuth) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.basicAuth->user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.basicAuth->password.c_str());
    }

    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const auto start = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        // With the two limits equal, a silent server meets both at once: whichever of libcurl's
        // timer and the progress check wins, a silence is reported as one. The whole-request
        // timer counts from the start and the silence from the request's last byte sent, so a
        // server that never answered is silent by the first even when the second is a few
        // milliseconds short of the read limit.
        const bool neverAnswered =
            !transfer.replied && request.totalTimeout.count() > 0 && request.readTimeout <= request.totalTimeout;
        const bool silence =
            transfer.readTimedOut ||
            (code == CURLE_OPERATION_TIMEDOUT && transfer.connected && transfer.readTimeout.count() > 0 &&
             (neverAnswered || std::chrono::steady_clock::now() - transfer.lastActivity >= transfer.readTimeout));
        if (silence)
            throw NetError(NetErrorKind::Timeout, request.url,
                           "no data received for " + std::to_string(request.readTimeout.count()) + " ms", mask,
                           elapsed);
        if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED)
            throw NetError(NetErrorKind::Transfer, request.url,
                           "the reply is larger than " + std::to_string(request.maxResponseBytes) + " bytes", mask);
        if (https && code == CURLE_UNSUPPORTED_PROTOCOL)
            throw NetError(NetErrorKind::InsecureRedirect, request.url,
                           "a redirect from https to an address that is not https was refused", mask);
        const std::string cause = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
        throw NetError(KindOf(code), request.url, cause, mask, elapsed);
    }

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
    const char* effective = nullptr;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
    transfer.response.url = effective ? effective : request.url;
    const char* location = nullptr;
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
    if (guarded && request.followRedirects && location && status >= 300 && status < 400)
        return FollowGuarded(request, location, transfer.response.status, mask);
    return std::move(transfer.response);
}

HttpResponse HttpClient::FollowGuarded(const HttpRequest& request, const std::string& location, int status,
                                       const SecretMask& mask)
{
    if (IsHttps(request.url) && !IsHttps(location))
        throw NetError(NetErrorKind::InsecureRedirect, request.url,
                       "a redirect from https to an address that is not https was refused", mask);
    const std::string from = OriginOf(request.url), to = OriginOf(location);
    if (from.empty() || from != to)
        throw NetError(NetErrorKind::InsecureRedirect, request.url,
                       "a redirect from " + from + " to " + (to.empty() ? location : to) +
                           " was not followed: the request carries a body or credentials for " + from,
                       mask);
    if (request.maxRedirects <= 0)
        throw NetError(NetErrorKind::TooManyRedirects, request.url, "too many redirects", mask);
    if (FollowingChangesTheRequest(request.method, status))
        throw RedirectError(status, location, MethodName(request.method), request.url, mask);
    HttpRequest next = request;
    next.url = location;
    --next.maxRedirects;
    return Send(next);
}

}  // namespace vorda::net
