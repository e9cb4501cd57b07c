#include "platform/net/Json.h"

namespace vorda::net {
namespace {

// Far beyond any service reply, well within the stack of the recursive walks over a value
// (printing, comparing, copying).
constexpr int kMaxDepth = 200;

// Depth of the brackets outside strings; the parser itself decides whether the text is JSON.
bool WithinDepth(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<Json> ParseJsonReply(std::string_view text)
{
    if (!WithinDepth(text)) return std::nullopt;
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

Json ParseJsonObjectReply(std::string_view text)
{
    auto value = ParseJsonReply(text);
    if (!value) throw JsonReplyError("reply is not JSON");
    if (!value->is_object()) throw JsonReplyError("reply is JSON but not an object");
    return std::move(*value);
}

}  // namespace vorda::net
