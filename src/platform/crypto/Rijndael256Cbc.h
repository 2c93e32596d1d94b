#pragma once
// Rijndael with a 256-bit block in CBC mode with PKCS#7 padding to 32-byte
// blocks: the layout of the stored player records' cipher text.
#include "platform/crypto/Bytes.h"

namespace platform::crypto {

class Rijndael256Cbc {
public:
    // Both throw CryptoError for a key that is not 16, 24 or 32 bytes, an
    // initialisation vector that is not 32 bytes or, on decryption, a cipher
    // text whose length or padding is wrong (usually the wrong key).
    static Bytes Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
    static Bytes Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);
};

}  // namespace platform::crypto
