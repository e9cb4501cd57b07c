#include "platform/db/oracle/StatementSecrets.h"

#include "platform/db/DbError.h"
#include "platform/db/oracle/OracleSql.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

namespace vorda::db {
namespace {

using namespace oracle_sql;

struct SecretArgument {
    std::string function;  // upper-case
    int argument;
};

struct Registry {
    std::mutex mutex;
    std::vector<SecretArgument> arguments;
};

Registry& SecretArguments()
{
    static Registry registry;
    return registry;
}

// Whether the upper-cased statement may name a secret at all: most statements are told so
// without being read token by token.
bool MayHoldSecret(const std::string& upper, const std::vector<SecretArgument>& arguments)
{
    if (upper.find("IDENTIFIED") != std::string::npos) return true;
    return std::any_of(arguments.begin(), arguments.end(),
                       [&](const SecretArgument& s) { return upper.find(s.function) != std::string::npos; });
}

void AddSecret(std::vector<std::string>& secrets, std::string secret)
{
    if (!secret.empty() && std::find(secrets.begin(), secrets.end(), secret) == secrets.end())
        secrets.push_back(std::move(secret));
}

// The tokens [from, to) of a secret argument: its texts, their literals as written too, and its
// bare words and numbers (a password typed without quotes); a function called in it is no secret.
void AddArgument(std::vector<std::string>& secrets, const Tokens& t, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        const Token& token = t[i];
        if (token.kind == TokenKind::String && token.text.size() >= 2 && token.text.front() == '\'') {
            const std::string written = token.text.substr(1, token.text.size() - 2);
            std::string value;
            for (std::size_t c = 0; c < written.size(); ++c) {
                value += written[c];
                if (written[c] == '\'' && c + 1 < written.size() && written[c + 1] == '\'') ++c;
            }
            AddSecret(secrets, written);
            AddSecret(secrets, value);
        } else if (token.kind == TokenKind::Quoted) {
            AddSecret(secrets, StoredName(token));
        } else if ((token.kind == TokenKind::Word || token.kind == TokenKind::Number) && !t[i + 1].Is("(")) {
            AddSecret(secrets, token.text);
        }
    }
}

// The call's arguments, each [from, to).
std::vector<std::pair<std::size_t, std::size_t>> Arguments(const Tokens& t, std::size_t open)
{
    const std::size_t close = MatchingParen(t, open);
    std::vector<std::pair<std::size_t, std::size_t>> arguments;
    std::size_t from = open + 1;
    int depth = 0;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (t[i].Is("(")) ++depth;
        if (t[i].Is(")")) --depth;
        if (depth == 0 && t[i].Is(",")) {
            arguments.emplace_back(from, i);
            from = i + 1;
        }
    }
    arguments.emplace_back(from, close);
    return arguments;
}

bool Secret(const std::vector<SecretArgument>& secret, const Token& function, int argument)
{
    const std::string name = text::AsciiUpper(
        function.kind == TokenKind::Quoted ? function.text.substr(1, function.text.size() - 2) : function.text);
    return std::any_of(secret.begin(), secret.end(),
                       [&](const SecretArgument& s) { return s.function == name && s.argument == argument; });
}

std::vector<std::string> SecretsOfTokens(const Tokens& t, const std::vector<SecretArgument>& secret)
{
    std::vector<std::string> secrets;
    for (std::size_t i = 0; t[i].kind != TokenKind::End; ++i) {
        if (t[i].IsWord("IDENTIFIED") && t[i + 1].IsWord("BY")) {
            std::size_t end = i + 2;
            if (std::string password = RolePassword(t, i + 2, end); !password.empty())
                AddSecret(secrets, std::move(password));
            else
                AddArgument(secrets, t, i + 2, i + 3);  // a text literal given for it
        } else if (IsName(t[i]) && t[i + 1].Is("(")) {
            const auto arguments = Arguments(t, i + 1);
            for (std::size_t k = 0; k < arguments.size(); ++k)
                if (Secret(secret, t[i], static_cast<int>(k)))
                    AddArgument(secrets, t, arguments[k].first, arguments[k].second);
        }
    }
    return secrets;
}

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the secret found at `at` is part of a longer word: a password X is no letter of
// "exist". A statement echoes a secret between quotes, blanks or punctuation.
bool InsideAWord(const std::string& text, std::size_t at, std::size_t size)
{
    const bool before = at > 0 && IsWordCharacter(text[at - 1]) && IsWordCharacter(text[at]);
    const std::size_t end = at + size;
    const bool after = end < text.size() && IsWordCharacter(text[end]) && IsWordCharacter(text[end - 1]);
    return before || after;
}

}  // namespace

void RegisterSecretArgument(std::string_view function, int argument)
{
    Registry& registry = SecretArguments();
    const std::lock_guard lock(registry.mutex);
    SecretArgument entry{text::AsciiUpper(std::string(function)), argument};
    const auto same = [&](const SecretArgument& s) { return s.function == entry.function && s.argument == argument; };
    if (std::none_of(registry.arguments.begin(), registry.arguments.end(), same))
        registry.arguments.push_back(std::move(entry));
}

std::vector<std::string> StatementSecrets(std::string_view statement)
{
    std::vector<SecretArgument> arguments;
    {
        Registry& registry = SecretArguments();
        const std::lock_guard lock(registry.mutex);
        arguments = registry.arguments;
    }
    if (!MayHoldSecret(text::AsciiUpper(std::string(statement)), arguments)) return {};
    try {
        return SecretsOfTokens(Tokenize(statement), arguments);
    } catch (const DbError&) {
        return {};  // an unterminated text: nothing of it is read as a call
    }
}

std::string MaskStatementSecrets(std::string_view text, std::string_view statement)
{
    return MaskSecrets(text, StatementSecrets(statement));
}

std::string MaskSecrets(std::string_view text, const std::vector<std::string>& given)
{
    if (given.empty()) return std::string(text);
    std::vector<std::string> secrets = given;
    // The longest first, so that a secret inside another leaves none of the longer one.
    std::sort(secrets.begin(), secrets.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::string masked(text);
    for (const std::string& secret : secrets) {
        const std::string upperSecret = text::AsciiUpper(secret);
        std::string upper = text::AsciiUpper(masked);
        for (std::size_t at = upper.find(upperSecret); at != std::string::npos; at = upper.find(upperSecret, at + 1)) {
            if (InsideAWord(upper, at, upperSecret.size())) continue;
            masked.replace(at, secret.size(), kSecretMask);
            upper.replace(at, secret.size(), kSecretMask);
        }
    }
    return masked;
}

}  // namespace vorda::db
