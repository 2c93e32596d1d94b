#pragma once
// Random bytes from the operating system's cryptographic source, for salts,
// initialisation vectors and secrets. Not the game's global generator: that
// one may be seeded for a replay, these bytes must never repeat.
#include "platform/crypto/Bytes.h"

#include <cstddef>

namespace platform::crypto {

class SecureRandom {
public:
    // Throws CryptoError when the source cannot deliver.
    static Bytes Generate(std::size_t count);
};

}  // namespace platform::crypto
