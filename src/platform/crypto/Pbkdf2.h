#pragma once
// PBKDF2 (RFC 2898) with HMAC-SHA1: turns a pass phrase and a salt into a key
// of any length. The stored records derive their key this way, so the
// function and its iteration count are part of the storage format.
#include "platform/crypto/Bytes.h"

#include <cstddef>
#include <string_view>

namespace platform::crypto {

class Pbkdf2 {
public:
    // Throws CryptoError for a non-positive iteration count or a failed derivation.
    static Bytes HmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length);
};

}  // namespace platform::crypto
