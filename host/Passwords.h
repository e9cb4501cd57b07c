#pragma once
#include <string>
#include <string_view>

namespace vorda::host {

// A password as the host stores it: PBKDF2-HMAC-SHA256 of the password with a random salt,
// both in hexadecimal. The password itself is never stored.
struct PasswordHash {
    std::string salt;
    std::string hash;
    int iterations = 0;
};

// The count of new hashes (current guidance for PBKDF2-HMAC-SHA256). Each row keeps its own count,
// so that a hash made with another count still verifies.
inline constexpr int kPasswordIterations = 600000;

PasswordHash HashPassword(std::string_view password, int iterations = kPasswordIterations);
// Compares in constant time.
bool VerifyPassword(std::string_view password, const PasswordHash& stored);

// A random password of the given length drawn from the alphabet (OpenSSL's generator).
std::string RandomPassword(std::size_t length, std::string_view alphabet);
inline constexpr std::string_view kUpperAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::string_view kLettersAndDigits = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";

}  // namespace vorda::host
