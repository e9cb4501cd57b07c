/*
 * Hides credentials in text by two routes. By value, SecretMask::Apply replaces the secrets held
 * in the mask and those registered for the whole process; by name, the value beside a known
 * parameter or member name is replaced. MaskUrl combines both for addresses, while
 * MaskSecretMembers treats bodies by member name and authorization scheme, without a list of
 * values. The process-wide list is shared state behind a mutex and is read afresh by each Apply,
 * so a secret counts from its registration on, also for masks made earlier.
 */
#include "platform/net/Secrets.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "platform/net/Url.h"
#include "platform/text/Utf8.h"

namespace vorda::net {
namespace {

// Query parameters whose value is a credential whatever the service.
constexpr std::array kSecretParameterNames = {
    std::string_view("password"),     std::string_view("senha"),         std::string_view("token"),
    std::string_view("access_token"), std::string_view("apikey"),        std::string_view("api_key"),
    std::string_view("secret"),       std::string_view("client_secret"),
};

bool IsSecretParameter(std::string_view name)
{
    return std::any_of(kSecretParameterNames.begin(), kSecretParameterNames.end(),
                       [&](std::string_view secret) { return text::EqualsIgnoringAsciiCase(name, secret); });
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with)
{
    // An empty string is found at every position, so the loop would insert the replacement without
    // end. The search resumes behind the inserted text, so a mask is not searched again in the
    // same pass.
    if (what.empty()) return;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
}

std::string MaskUserInfo(std::string url)
{
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const auto authorityStart = scheme + 3;
    const auto authorityEnd = url.find_first_of("/?#", authorityStart);
    // The last '@' before the path, query or fragment ends the user info, so a password that
    // itself holds an '@' is covered whole: in "u:a@b@host" the part "a@b" is masked.
    const auto at = url.rfind('@', authorityEnd == std::string::npos ? url.size() : authorityEnd);
    if (at == std::string::npos || at < authorityStart) return url;
    const auto colon = url.find(':', authorityStart);
    // A first colon behind the '@' introduces the port, as in "u@host:8080"; there is no password
    // then, and the address stays as it is.
    if (colon == std::string::npos || colon > at) return url;
    url.replace(colon + 1, at - colon - 1, SecretMask::kMask);
    return url;
}

std::string MaskQuery(std::string url)
{
    const auto query = url.find('?');
    if (query == std::string::npos) return url;
    const auto fragment = url.find('#', query);
    std::string result = url.substr(0, query + 1);
    const std::string_view rest(url.data() + query + 1,
                                (fragment == std::string::npos ? url.size() : fragment) - query - 1);
    // Walks the pairs between '?' and '#', copying names, separators and other values unchanged.
    // With "a=1&token=x=y" the second pair splits at its first '=', so "token=" stays and all of
    // "x=y" becomes the mask.
    std::size_t start = 0;
    while (start <= rest.size()) {
        auto end = rest.find('&', start);
        if (end == std::string_view::npos) end = rest.size();
        const auto pair = rest.substr(start, end - start);
        const auto eq = pair.find('=');
        if (eq != std::string_view::npos && IsSecretParameter(pair.substr(0, eq)))
            result.append(pair.substr(0, eq + 1)).append(SecretMask::kMask);
        else
            result.append(pair);
        if (end == rest.size()) break;
        result.push_back('&');
        start = end + 1;
    }
    if (fragment != std::string::npos) result.append(url, fragment);
    return result;
}

// Members of a body whose value is a credential.
constexpr std::array kSecretMemberNames = {
    std::string_view("password"),     std::string_view("senha"), std::string_view("uuid"),
    std::string_view("access_token"), std::string_view("token"),
};

bool IsSecretMember(std::string_view name)
{
    return std::any_of(kSecretMemberNames.begin(), kSecretMemberNames.end(),
                       [&](std::string_view secret) { return text::EqualsIgnoringAsciiCase(name, secret); });
}

bool IsJsonBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of the JSON string that starts at `start` (its opening quote): the position after its
// closing quote, or the text's end when it is not closed.
std::size_t StringEnd(std::string_view text, std::size_t start)
{
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

std::size_t SkipBlanks(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsJsonBlank(text[i])) ++i;
    return i;
}

// Every string that is a member name of a credential, followed by ':' and a string or a scalar,
// has that value replaced by the mask in quotes. Objects and arrays are walked into, not masked.
std::string MaskJsonMembers(std::string_view text)
{
    // Text up to `copied` is already in the result. For {"token": "ab"} the name starts at 1 and
    // ends before 8, the colon is at 8 and the value spans 10 to 14; characters 0 to 9 are copied,
    // the quoted mask follows, and scanning goes on at 14.
    std::string result;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        const std::size_t end = StringEnd(text, i);
        // A lone quote at the very end of the text is its own last character. Without the length
        // test it would pass for a closing quote, and the name's length, 1 - 2, would wrap around.
        const bool closed = end > i + 1 && text[end - 1] == '"';
        const std::string_view name = text.substr(i + 1, end - i - (closed ? 2 : 1));
        const std::size_t colon = SkipBlanks(text, end);
        if (colon >= text.size() || text[colon] != ':' || !IsSecretMember(name)) {
            // Resumes behind the whole string, so braces, colons and escaped quotes inside it are
            // not read as structure.
            i = end;
            continue;
        }
        const std::size_t valueStart = SkipBlanks(text, colon + 1);
        if (valueStart >= text.size() || text[valueStart] == '{' || text[valueStart] == '[') {
            i = valueStart;
            continue;
        }
        std::size_t valueEnd = valueStart;
        if (text[valueStart] == '"') {
            valueEnd = StringEnd(text, valueStart);
        } else {
            while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}' && text[valueEnd] != ']' &&
                   !IsJsonBlank(text[valueEnd]))
                ++valueEnd;
        }
        // The mask is quoted even where the value was a number, true or null, so that a masked
        // JSON body remains JSON.
        result.append(text.substr(copied, valueStart - copied)).append("\"").append(SecretMask::kMask).append("\"");
        copied = valueEnd;
        i = valueEnd;
    }
    result.append(text.substr(copied));
    return result;
}

// A form-encoded body: name=value pairs joined by '&', nothing else.
bool LooksFormEncoded(std::string_view text)
{
    // JSON text can hold an '=' inside a string, but its quotes or braces rule it out here.
    // "user=a&senha=x" passes and goes to MaskFormMembers.
    if (text.find('=') == std::string_view::npos) return false;
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return c == '"' || c == '{' || c == ' ' || c == '\r' || c == '\n'; });
}

std::string MaskFormMembers(std::string_view text)
{
    std::string result;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        const auto pair = text.substr(start, end - start);
        const auto eq = pair.find('=');
        // Body fields are matched against kSecretMemberNames, not the query list, so a name meant
        // for both bodies and addresses must stand in both lists.
        if (eq != std::string_view::npos && IsSecretMember(pair.substr(0, eq)))
            result.append(pair.substr(0, eq + 1)).append(SecretMask::kMask);
        else
            result.append(pair);
        if (end == text.size()) break;
        result.push_back('&');
        start = end + 1;
    }
    return result;
}

struct ProcessSecrets {
    std::mutex lock;
    std::vector<std::string> values;
};

ProcessSecrets& TheProcessSecrets()
{
    // Created on first use, which the language makes thread-safe, so secrets can be registered
    // even while other static objects are still being initialized.
    static ProcessSecrets secrets;
    return secrets;
}

std::vector<std::string> ProcessSecretValues()
{
    auto& secrets = TheProcessSecrets();
    const std::lock_guard guard(secrets.lock);
    // Returns a copy made under the lock; the caller then masks without holding it, and a
    // registration in another thread cannot disturb its loop.
    return secrets.values;
}

}  // namespace

void RegisterProcessSecret(std::string_view secret)
{
    if (secret.empty()) return;
    auto& secrets = TheProcessSecrets();
    const std::lock_guard guard(secrets.lock);
    if (std::find(secrets.values.begin(), secrets.values.end(), secret) == secrets.values.end())
        secrets.values.emplace_back(secret);
}

void SecretMask::Add(std::string_view secret)
{
    if (secret.empty()) return;
    const std::string value(secret);
    if (std::find(values_.begin(), values_.end(), value) == values_.end()) values_.push_back(value);
}

void SecretMask::Merge(const SecretMask& other)
{
    for (const auto& v : other.values_) Add(v);
}

std::string SecretMask::Apply(std::string_view text) const
{
    std::string result(text);
    // Longer values first, so that a secret containing another is masked whole.
    std::vector<std::string> forms;
    std::vector<std::string> values = ProcessSecretValues();
    values.insert(values.end(), values_.begin(), values_.end());
    // A secret may appear as given or encoded for an address or a form body, so all three
    // spellings are searched. Where encoding changes nothing the spellings coincide, and the
    // repeats are harmless.
    for (const auto& v : values) {
        forms.push_back(v);
        forms.push_back(PercentEncode(v));
        forms.push_back(FormEncode(v));
    }
    // With the secrets "abc" and "abcdef", replacing "abc" first would leave "def" readable behind
    // the mask.
    std::sort(forms.begin(), forms.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const auto& f : forms) ReplaceAll(result, f, kMask);
    return result;
}

// The credentials of the authorization schemes that carry one ("Bearer x", "Basic x"), wherever a
// text quotes a header: the scheme word stays, its credential (token68 characters) is masked.
std::string MaskAuthorizationCredentials(std::string text)
{
    auto credencial = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("-._~+/=").find(c) != std::string_view::npos;
    };
    // Only the text is lowered for the comparison, so a scheme added here must be in lower case
    // and keep its trailing space.
    for (const std::string_view scheme : {"bearer ", "basic "}) {
        std::size_t from = 0;
        while (true) {
            auto it =
                std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), scheme.begin(), scheme.end(),
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
            if (it == text.end()) break;
            std::size_t start = static_cast<std::size_t>(it - text.begin()) + scheme.size();
            while (start < text.size() && text[start] == ' ') ++start;
            std::size_t end = start;
            while (end < text.size() && credencial(text[end])) ++end;
            if (end > start) text.replace(start, end - start, SecretMask::kMask);
            // Continues behind the mask, or behind the scheme word when no credential follows, so
            // each round moves forward and the loop ends.
            from = start + (end > start ? SecretMask::kMask.size() : 0);
        }
    }
    return text;
}

std::string MaskSecretMembers(std::string_view body)
{
    // The authorization pass runs on either result, so it also reaches a quoted header in plain
    // text, where no member name is found.
    return MaskAuthorizationCredentials(LooksFormEncoded(body) ? MaskFormMembers(body) : MaskJsonMembers(body));
}

std::string MaskUrl(std::string_view url, const SecretMask& mask)
{
    // The user info and query are masked by their position and name, even when the values are
    // unknown to the mask; Apply then finds known secrets anywhere else, such as in the path.
    return mask.Apply(MaskQuery(MaskUserInfo(std::string(url))));
}

}  // namespace vorda::net
