#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorda::net {

// Percent-encoding of RFC 3986: every byte but the unreserved letters, digits and "-._~".
std::string PercentEncode(std::string_view value);
// The form encoding of HTML (application/x-www-form-urlencoded): as above, blank as "+".
std::string FormEncode(std::string_view value);

using FormFields = std::vector<std::pair<std::string, std::string>>;
// "name=value&name=value" with names and values form-encoded, in the order given.
std::string FormBody(const FormFields& fields);

// Builds a request address from a trusted base (a setting, kept as it stands) and values from
// anywhere else, each of which is percent-encoded where it is placed.
class UrlBuilder {
public:
    explicit UrlBuilder(std::string_view base);

    // Appends "/" and the encoded segment to the path (one "/" between base and segment).
    UrlBuilder& Path(std::string_view segment);
    // Appends name=value to the query.
    UrlBuilder& Query(std::string_view name, std::string_view value);
    // Replaces every occurrence of the placeholder (as "{id}") by the encoded value.
    UrlBuilder& Replace(std::string_view placeholder, std::string_view value);

    std::string Str() const;

private:
    std::string path_;      // scheme, authority and path
    std::string query_;     // without the "?"
    std::string fragment_;  // with the "#"
};

}  // namespace vorda::net
