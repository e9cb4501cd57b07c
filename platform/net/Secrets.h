#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vorda::net {

// The values that must never reach a message or a log line (passwords, tokens). A text passed
// through Apply has every occurrence of each value, and of each process secret, as given or
// URL-encoded, replaced by a mask.
class SecretMask {
public:
    static constexpr std::string_view kMask = "****";

    void Add(std::string_view secret);
    void Merge(const SecretMask& other);
    std::string Apply(std::string_view text) const;
    bool Empty() const { return values_.empty(); }

private:
    std::vector<std::string> values_;
};

// Registers a value that every mask hides besides its own, for as long as the process runs: the
// secret settings, whichever request or message they end up in.
void RegisterProcessSecret(std::string_view secret);

// A request or reply body fit for a log or a message: the value of every member that carries a
// credential (password, senha, uuid, access_token, token; names without regard to case) replaced
// by the mask, in JSON text (also JSON inside a longer text) and in a form-encoded body, and the
// credential after a "Bearer" or "Basic" scheme word wherever the text quotes an authorization;
// the rest of the text is left as it stands.
std::string MaskSecretMembers(std::string_view body);

// A URL fit for a message: the password of its user information and the values of query
// parameters with a secret's name (password, token, key...) masked, then the mask applied.
std::string MaskUrl(std::string_view url, const SecretMask& mask = {});

}  // namespace vorda::net
