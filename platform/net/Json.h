#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace vorda::net {

// Replies keep the member order in which the service wrote them.
using Json = nlohmann::ordered_json;

class JsonReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON value of a reply text; nothing when the text is not JSON (or nests deeper than any
// reply of a service does).
std::optional<Json> ParseJsonReply(std::string_view text);
// A reply that must be a JSON object; JsonReplyError otherwise.
Json ParseJsonObjectReply(std::string_view text);

}  // namespace vorda::net
