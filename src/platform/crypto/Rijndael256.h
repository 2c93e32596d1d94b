#pragma once
// Rijndael with a 256-bit block: the cipher of the stored player records. AES
// is Rijndael fixed to a 128-bit block, so no AES library can read or write
// these records; the cipher is written out here from the Rijndael design
// (eight state columns, 14 rounds, row shifts 0, 1, 3, 4). Keys of 128, 192
// or 256 bits are accepted; the records use 256.
//
// The S-box is a table lookup, so the timing depends on the data. That is
// acceptable for records on the player's own device; do not use it where an
// attacker can time many encryptions under one key.
#include "platform/crypto/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::crypto {

class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;

    // Throws CryptoError for a key that is not 16, 24 or 32 bytes.
    explicit Rijndael256(const Bytes& key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    // One block of kBlockSize bytes; in and out may be the same buffer.
    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

private:
    static constexpr int kRounds = 14;  // max(key words, block words) + 6, with eight block words
    std::array<std::uint8_t, kBlockSize*(kRounds + 1)> roundKeys_{};
};

}  // namespace platform::crypto
