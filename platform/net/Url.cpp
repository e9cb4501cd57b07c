/*
 * Turns values into URL text and puts request addresses together. One encoder serves both percent
 * and form encoding, which differ in how a blank is written. The builder cuts its base into path,
 * query and fragment once, its calls then append to or substitute in the first two, and Str joins
 * the three again, so path and query calls may come in either order.
 */
#include "platform/net/Url.h"

namespace vorda::net {
namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string Encode(std::string_view value, bool blankAsPlus)
{
    // Works byte by byte, so a two-byte UTF-8 letter such as C3 A9 becomes "%C3%A9". Three
    // characters per byte is the largest result, hence the reserve.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (const char ch : value) {
        // Without the cast a byte above 7F could be negative where char is signed, and c >> 4
        // would index before kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else if (c == ' ' && blankAsPlus) {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

void ReplaceEvery(std::string& text, std::string_view what, const std::string& with)
{
    // An empty text is found at every position, so the loop below would never end.
    if (what.empty()) return;
    // The search resumes behind the inserted text, so a value that itself contains the placeholder
    // is not replaced again.
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
}

}  // namespace

std::string PercentEncode(std::string_view value)
{
    return Encode(value, false);
}

std::string FormEncode(std::string_view value)
{
    return Encode(value, true);
}

std::string FormBody(const FormFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body.push_back('&');
        body.append(FormEncode(name)).append("=").append(FormEncode(value));
    }
    return body;
}

UrlBuilder::UrlBuilder(std::string_view base)
{
    // The fragment goes first: a "?" behind the "#" belongs to the fragment and must not start a
    // query.
    const auto hash = base.find('#');
    if (hash != std::string_view::npos) {
        fragment_ = base.substr(hash);
        base = base.substr(0, hash);
    }
    const auto question = base.find('?');
    path_ = base.substr(0, question);
    if (question != std::string_view::npos) query_ = base.substr(question + 1);
}

UrlBuilder& UrlBuilder::Path(std::string_view segment)
{
    if (path_.empty() || path_.back() != '/') path_.push_back('/');
    path_.append(PercentEncode(segment));
    return *this;
}

UrlBuilder& UrlBuilder::Query(std::string_view name, std::string_view value)
{
    // A base ending in "?" leaves the query empty, so the first pair gets no "&" before it.
    if (!query_.empty()) query_.push_back('&');
    query_.append(PercentEncode(name)).append("=").append(PercentEncode(value));
    return *this;
}

UrlBuilder& UrlBuilder::Replace(std::string_view placeholder, std::string_view value)
{
    // Encoding turns "/", "&", "=" and "#" into escapes, so the value cannot add a path segment or
    // a parameter. The placeholder is matched as given, and the fragment is left alone.
    const auto encoded = PercentEncode(value);
    ReplaceEvery(path_, placeholder, encoded);
    ReplaceEvery(query_, placeholder, encoded);
    return *this;
}

std::string UrlBuilder::Str() const
{
    std::string url = path_;
    if (!query_.empty()) url.append("?").append(query_);
    return url.append(fragment_);
}

}  // namespace vorda::net
