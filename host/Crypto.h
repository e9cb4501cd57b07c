#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace vorda::host::crypto {

// What the host's accounts take from OpenSSL's libcrypto. The library is loaded the first time
// one of these is called (a password hashed or checked, a password issued), not at the host's
// start: most commands never need it. A machine without it fails there with LoaderError, naming
// the library.

using Sha256Digest = std::array<unsigned char, 32>;

Sha256Digest Sha256(std::string_view bytes);

// Bytes from OpenSSL's generator, fit for keys and salts.
void RandomBytes(std::span<unsigned char> bytes);

// PBKDF2-HMAC-SHA256 of the password and salt, as many bytes as `key` holds.
void Pbkdf2Sha256(std::string_view password, std::span<const unsigned char> salt, int iterations,
                  std::span<unsigned char> key);

// Whether two runs of bytes of one size are equal, in a time that does not depend on where they differ.
bool EqualInConstantTime(std::span<const unsigned char> a, std::span<const unsigned char> b);

}  // namespace vorda::host::crypto
