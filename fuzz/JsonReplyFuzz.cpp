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

// What the callers do with a reply: copy, compare, print, read members.
void Walk(const Json& value)
{
    std::string printed = value.dump();
    const Json copy = value;
    if (copy != value) __builtin_trap();  // a copy equals its original
    if (!value.is_object()) return;
    for (auto it = value.begin(); it != value.end(); ++it) {
        printed += it.key();
        if (it->is_string()) printed += it->get<std::string>();
        if (it->is_number_integer()) printed += std::to_string(it->get<std::int64_t>());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vorda::net::RestResponse response;
    response.content = std::string(text);
    if (const auto value = response.JsonValue()) Walk(*value);
    try {
        Walk(vorda::net::ParseJsonObjectReply(text));
    } catch (const vorda::net::JsonReplyError&) {}
    return 0;
}
