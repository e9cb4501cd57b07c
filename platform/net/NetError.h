#pragma once
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/net/Secrets.h"

namespace vorda::net {

enum class NetErrorKind {
    InvalidUrl,         // malformed address or a scheme other than http/https
    Resolve,            // host name not found
    Connect,            // connection refused or unreachable
    Timeout,            // connect, read or total time-out
    Tls,                // handshake or certificate verification failed
    ClientCertificate,  // the client certificate could not be read (file or password wrong)
    TooManyRedirects,
    InsecureRedirect,  // an https request redirected to an address that is not https
    // A redirect that would send another request than the one made (RedirectError)
    RedirectNotFollowed,
    Transfer,    // connection broken, reply not HTTP
    HttpStatus,  // a status that the caller treats as a failure (HttpStatusError)
};

// A failed HTTP exchange. The message names the cause and the URL; both are masked, so no
// password or token of the request appears in it.
class NetError : public std::runtime_error {
public:
    NetError(NetErrorKind kind, const std::string& url, const std::string& cause, const SecretMask& mask,
             std::chrono::milliseconds elapsed = {});

    NetErrorKind Kind() const { return kind_; }
    const std::string& Url() const { return url_; }      // masked
    const std::string& Cause() const { return cause_; }  // masked
    // How long the exchange ran before it failed, counted from the start of the request.
    std::chrono::milliseconds Elapsed() const { return elapsed_; }

private:
    NetErrorKind kind_;
    std::string url_;
    std::string cause_;
    std::chrono::milliseconds elapsed_;
};

// A reply whose status the caller refuses (the REST client: 500 and above). Status and body stay
// readable for the caller's log; the message carries neither the body nor any secret.
class HttpStatusError : public NetError {
public:
    HttpStatusError(int status, std::string body, const std::string& url, const SecretMask& mask);

    int Status() const { return status_; }
    const std::string& Body() const { return body_; }

private:
    int status_;
    std::string body_;
};

// A redirect not followed because following it would change the request: a POST or PUT answered
// 301 or 302 (which clients may turn into a GET), or a request other than a GET answered 303 (the
// server took it and points to a page to fetch). Nothing was sent again; the status and the
// address it named stay readable.
class RedirectError : public NetError {
public:
    RedirectError(int status, const std::string& location, std::string_view method, const std::string& url,
                  const SecretMask& mask);

    int Status() const { return status_; }
    const std::string& Location() const { return location_; }  // masked

private:
    int status_;
    std::string location_;
};

}  // namespace vorda::net
