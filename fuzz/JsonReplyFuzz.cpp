// The JSON reply path on arbitrary text: whatever a provider answers is either a JSON value that
// the callers walk and print, or refused; it never crashes, leaks or raises anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/Json.h"
#include "platform/net/Rest.h"

namespace {

using vorda::net::Json;

// What the callers do with a reply: read members, compare, copy, print.
void Walk(const Json& value) {
    std::string printed = value.dump();
    Json copy = value;
    static_cast<void>(copy == value);
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (member.is_string()) printed += member.get<std::string>();
            if (member.is_number_integer()) printed += std::to_string(member.get<std::int64_t>());
            static_cast<void>(key);
        }
        static_cast<void>(value.value("token", std::string()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vorda::net::RestResponse response;
    response.content = std::string(text);
    if (const auto value = response.JsonValue()) Walk(*value);
    try {
        Walk(vorda::net::ParseJsonObjectReply(text));
    } catch (const vorda::net::JsonReplyError&) {
    }
    return 0;
}
