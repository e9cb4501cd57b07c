/*
 * Masks messages and addresses while the exception is being built, so what(), Url(), Cause() and
 * Location() hand out text that has already been through the mask. The subclasses word their cause
 * and leave the rest to the NetError constructor.
 */
#include "platform/net/NetError.h"

namespace vorda::net {

NetError::NetError(NetErrorKind kind, const std::string& url, const std::string& cause, const SecretMask& mask,
                   std::chrono::milliseconds elapsed)
    : std::runtime_error(mask.Apply(cause) + " [" + MaskUrl(url, mask) + "]"),
      kind_(kind),
      url_(MaskUrl(url, mask)),
      cause_(mask.Apply(cause)),
      elapsed_(elapsed)
{}

HttpStatusError::HttpStatusError(int status, std::string body, const std::string& url, const SecretMask& mask)
    : NetError(NetErrorKind::HttpStatus, url, "HTTP status " + std::to_string(status), mask),
      status_(status),
      body_(std::move(body))
{}

// The location passes through MaskUrl before it joins the cause: the base constructor only
// replaces known secret values in a cause, and would leave a password parameter in the query
// readable.
RedirectError::RedirectError(int status, const std::string& location, std::string_view method, const std::string& url,
                             const SecretMask& mask)
    : NetError(NetErrorKind::RedirectNotFollowed, url,
               "HTTP " + std::to_string(status) + " moved the " + std::string(method) + " to " +
                   MaskUrl(location, mask) + "; it was not sent again, since following would change the request",
               mask),
      status_(status),
      location_(MaskUrl(location, mask))
{}

}  // namespace vorda::net
