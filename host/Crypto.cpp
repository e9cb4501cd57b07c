#include "host/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>

#include "host/HostError.h"
#include "host/SharedLibrary.h"

namespace vorda::host::crypto {

namespace {

// The library by the name it was built as (libcrypto.so.3), so that the one the headers describe
// is the one loaded.
constexpr const char* kLibraryName = "libcrypto.so." OPENSSL_MSTR(OPENSSL_SHLIB_VERSION);

// The functions, typed by OpenSSL's own declarations; the program is not linked to them.
struct Library {
    SharedLibrary library{kLibraryName, std::string(kLibraryName) + " (OpenSSL, for the host's passwords)"};
    decltype(&EVP_Digest) digest = library.Resolve<decltype(digest)>("EVP_Digest");
    decltype(&EVP_sha256) sha256 = library.Resolve<decltype(sha256)>("EVP_sha256");
    decltype(&RAND_bytes) randomBytes = library.Resolve<decltype(randomBytes)>("RAND_bytes");
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = library.Resolve<decltype(pbkdf2)>("PKCS5_PBKDF2_HMAC");
    decltype(&CRYPTO_memcmp) memcmp = library.Resolve<decltype(memcmp)>("CRYPTO_memcmp");
};

// Loaded once for the process, at the first call (a failed load is tried again at the next).
const Library& Loaded()
{
    static const Library library;
    return library;
}

}  // namespace

Sha256Digest Sha256(std::string_view bytes)
{
    const Library& lib = Loaded();
    Sha256Digest digest{};
    unsigned int size = 0;
    if (lib.digest(bytes.data(), bytes.size(), digest.data(), &size, lib.sha256(), nullptr) != 1 ||
        size != digest.size())
        throw HostError("hashing failed");
    return digest;
}

void RandomBytes(std::span<unsigned char> bytes)
{
    if (Loaded().randomBytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw HostError("no random bytes available");
}

void Pbkdf2Sha256(std::string_view password, std::span<const unsigned char> salt, int iterations,
                  std::span<unsigned char> key)
{
    const Library& lib = Loaded();
    if (lib.pbkdf2(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                   iterations, lib.sha256(), static_cast<int>(key.size()), key.data()) != 1)
        throw HostError("password hashing failed");
}

bool EqualInConstantTime(std::span<const unsigned char> a, std::span<const unsigned char> b)
{
    return a.size() == b.size() && Loaded().memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace vorda::host::crypto
