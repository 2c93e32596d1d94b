/*
 * Fills a new buffer from OpenSSL's random generator and returns it only if that call succeeds.
 */
#include "platform/crypto/SecureRandom.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/rand.h>

#include <climits>

namespace platform::crypto {

Bytes SecureRandom::Generate(std::size_t count) {
    Bytes bytes(count);
    if (count > static_cast<std::size_t>(INT_MAX)) throw CryptoError("too many random bytes asked for at once");
    // A count of zero skips the generator and gives an empty buffer.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw CryptoError("the cryptographic random source failed");
    }
    return bytes;
}

}  // namespace platform::crypto
