/*
 * Makes salted password hashes, checks passwords against stored ones and draws random passwords.
 * Hashing and checking share one derivation; the check repeats it with the salt and count kept
 * beside the hash, then compares the raw bytes.
 */
#include "host/Passwords.h"

#include <vector>

#include "host/Crypto.h"
#include "host/HostError.h"

namespace vorda::host {

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

std::vector<unsigned char> RandomBytes(std::size_t count)
{
    std::vector<unsigned char> bytes(count);
    crypto::RandomBytes(bytes);
    return bytes;
}

std::string ToHex(const std::vector<unsigned char>& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        // High half first, so 0x3f becomes "3f", the order in which FromHex reads it back.
        hex += digits[b >> 4];
        hex += digits[b & 0x0f];
    }
    return hex;
}

std::vector<unsigned char> FromHex(std::string_view hex)
{
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw HostError("stored password hash is not hexadecimal");
    };
    // Checked before the loop, which reads two digits at a time.
    if (hex.size() % 2 != 0) throw HostError("stored password hash is not hexadecimal");
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    return bytes;
}

std::vector<unsigned char> Derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations)
{
    if (iterations < 1) throw HostError("invalid password iteration count");
    std::vector<unsigned char> out(kHashBytes);
    crypto::Pbkdf2Sha256(password, salt, iterations, out);
    return out;
}

}  // namespace

PasswordHash HashPassword(std::string_view password, int iterations)
{
    auto salt = RandomBytes(kSaltBytes);
    return {ToHex(salt), ToHex(Derive(password, salt, iterations)), iterations};
}

bool VerifyPassword(std::string_view password, const PasswordHash& stored)
{
    // A malformed stored hash or salt throws HostError; false means only that the password does
    // not match.
    auto expected = FromHex(stored.hash);
    auto actual = Derive(password, FromHex(stored.salt), stored.iterations);
    return crypto::EqualInConstantTime(expected, actual);
}

// The alphabet must hold 1 to 256 characters: an empty one divides by zero, and a longer one makes
// the limit 0, so that the loop never ends.
std::string RandomPassword(std::size_t length, std::string_view alphabet)
{
    std::string password;
    // Rejection sampling keeps every character equally likely.
    const unsigned limit = 256 - 256 % static_cast<unsigned>(alphabet.size());
    while (password.size() < length) {
        for (unsigned char b : RandomBytes(length)) {
            // With 36 characters the limit is 252. Bytes 252 to 255 would map to the first four
            // characters again, giving those 8 chances against 7, so they are dropped and a
            // further round fills the gap.
            if (b < limit && password.size() < length) password += alphabet[b % alphabet.size()];
        }
    }
    return password;
}

}  // namespace vorda::host
