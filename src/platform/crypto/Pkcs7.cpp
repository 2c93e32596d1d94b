/*
 * Adds and strips block padding, refusing on removal whatever does not have the form that Pad
 * writes.
 */
#include "platform/crypto/Pkcs7.h"

#include "platform/crypto/CryptoError.h"

namespace platform::crypto {

Bytes Pkcs7::Pad(const Bytes& text, std::size_t blockSize) {
    // The remainder is below blockSize, so fill runs from 1 to blockSize: with 32-byte blocks, 30
    // bytes get 2 more and 32 bytes get 32.
    const std::size_t fill = blockSize - text.size() % blockSize;
    Bytes padded = text;
    padded.insert(padded.end(), fill, static_cast<std::uint8_t>(fill));
    return padded;
}

Bytes Pkcs7::Unpad(const Bytes& padded, std::size_t blockSize) {
    if (padded.empty() || padded.size() % blockSize != 0) {
        throw CryptoError("cipher text is not a whole number of blocks");
    }
    const std::size_t fill = padded.back();
    // The upper bound also keeps the loop's start index from dropping below zero, as padded holds
    // at least one block.
    if (fill == 0 || fill > blockSize) throw CryptoError("bad padding");
    // Every padding byte is looked at, so a wrong key is caught as often as possible.
    std::uint8_t mismatch = 0;
    for (std::size_t i = padded.size() - fill; i < padded.size(); ++i) {
        mismatch |= static_cast<std::uint8_t>(padded[i] ^ fill);
    }
    if (mismatch != 0) throw CryptoError("bad padding");
    return Bytes(padded.begin(), padded.end() - static_cast<std::ptrdiff_t>(fill));
}

}  // namespace platform::crypto
