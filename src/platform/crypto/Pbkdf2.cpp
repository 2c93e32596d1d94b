/*
 * Derives a key through OpenSSL's PBKDF2 once the iteration count and the sizes have been checked.
 */
#include "platform/crypto/Pbkdf2.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/evp.h>

#include <climits>

namespace platform::crypto {

Bytes Pbkdf2::HmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    // OpenSSL takes these lengths as int, so without the test the casts below could change a
    // larger size before the derivation sees it.
    if (password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX) {
        throw CryptoError("PBKDF2 input too long");
    }
    Bytes key(length);
    const int ok =
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length), key.data());
    if (ok != 1) throw CryptoError("PBKDF2 key derivation failed");
    return key;
}

}  // namespace platform::crypto
