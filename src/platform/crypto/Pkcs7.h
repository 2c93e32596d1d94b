#pragma once
// PKCS#7 padding: n bytes of value n fill the last block, and a text that
// already ends on a block boundary gets a whole block of padding, so the
// padding can always be taken off again without knowing the text's length.
#include "platform/crypto/Bytes.h"

#include <cstddef>

namespace platform::crypto {

class Pkcs7 {
public:
    static Bytes Pad(const Bytes& text, std::size_t blockSize);
    // Throws CryptoError when the length is not a whole number of blocks or
    // the padding bytes do not all hold the padding's length.
    static Bytes Unpad(const Bytes& padded, std::size_t blockSize);
};

}  // namespace platform::crypto
