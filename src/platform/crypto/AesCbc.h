#pragma once
// AES in CBC mode with PKCS#7 padding, the cipher of the server's request and
// answer bodies. The key size picks AES-128, -192 or -256; the server key is
// 32 bytes, so the protocol runs on AES-256.
#include "platform/crypto/Bytes.h"

#include <cstddef>

namespace platform::crypto {

class AesCbc {
public:
    static constexpr std::size_t kBlockSize = 16;

    // Both throw CryptoError for a key that is not 16, 24 or 32 bytes, an
    // initialisation vector that is not 16 bytes or, on decryption, a cipher
    // text whose length or padding is wrong (usually the wrong key).
    static Bytes Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
    static Bytes Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);
};

}  // namespace platform::crypto
