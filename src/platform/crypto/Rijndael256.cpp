/*
 * Encrypts and decrypts single 32-byte blocks. The S-box and its inverse are computed at compile
 * time, and the constructor expands the key into 15 round keys that both block functions only
 * read. Encryption substitutes, shifts rows, mixes columns and adds a round key; decryption undoes
 * these steps in reverse, taking the round keys from last to first. Each call works on a local
 * state and wipes it before returning.
 */
#include "platform/crypto/Rijndael256.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/crypto.h>

#include <cstring>

namespace platform::crypto {
namespace {

constexpr int kColumns = 8;
// How far each of the four state rows rotates left; fixed by the 256-bit block.
constexpr std::array<int, 4> kRowShift{0, 1, 3, 4};

// The shift works in int, so the cast drops the bits pushed past the eighth; the right shift
// brings them back in at the bottom. 0x81 rotated by 1 is 0x03.
constexpr std::uint8_t RotateLeft(std::uint8_t value, int bits) {
    return static_cast<std::uint8_t>((value << bits) | (value >> (8 - bits)));
}

// Multiplication by x in GF(2^8) modulo the Rijndael polynomial.
constexpr std::uint8_t Times2(std::uint8_t value) {
    // When the top bit is set, the doubled value no longer fits a byte and is reduced with 0x1B:
    // 0x40 becomes 0x80, and 0x80 becomes 0x1B.
    return static_cast<std::uint8_t>((value << 1) ^ ((value & 0x80) ? 0x1B : 0x00));
}

// Adds up, by XOR, the doublings of a that belong to the set bits of b: for b = 3 the product is a
// ^ Times2(a).
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1, a = Times2(a)) {
        if (b & 1) product ^= a;
    }
    return product;
}

// Built rather than typed in: walks the field by powers of 3 and its inverse
// together, then applies the affine map, so no table entry can be mistyped.
constexpr std::array<std::uint8_t, 256> MakeSBox() {
    std::array<std::uint8_t, 256> box{};
    std::uint8_t power = 1;
    std::uint8_t inverse = 1;
    do {
        // Multiplies by 3, which generates all 255 non-zero field elements, so power is back at 1
        // only when each has had its entry.
        power = static_cast<std::uint8_t>(power ^ Times2(power));
        // These four steps divide by 3, so power times inverse stays 1. The first pass gives power
        // 3 and inverse 0xF6.
        inverse = static_cast<std::uint8_t>(inverse ^ (inverse << 1));
        inverse = static_cast<std::uint8_t>(inverse ^ (inverse << 2));
        inverse = static_cast<std::uint8_t>(inverse ^ (inverse << 4));
        if (inverse & 0x80) inverse ^= 0x09;
        box[power] = static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                               RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
    } while (power != 1);
    // Zero has no inverse and the walk never reaches it, so its entry is the affine constant
    // alone.
    box[0] = 0x63;
    return box;
}

constexpr std::array<std::uint8_t, 256> MakeInverse(const std::array<std::uint8_t, 256>& box) {
    std::array<std::uint8_t, 256> inverse{};
    // Every entry gets filled because the S-box holds each value once: box[0] is 0x63, so
    // inverse[0x63] is 0.
    for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

constexpr std::array<std::uint8_t, 256> kSBox = MakeSBox();
constexpr std::array<std::uint8_t, 256> kInverseSBox = MakeInverse(kSBox);
static_assert(kSBox[0x00] == 0x63 && kSBox[0x01] == 0x7C && kSBox[0x53] == 0xED && kSBox[0xFF] == 0x16);

// The state is 4 rows by 8 columns, stored column after column as the block's bytes.
using State = std::array<std::uint8_t, Rijndael256::kBlockSize>;

void AddRoundKey(State& state, const std::uint8_t* key) {
    for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= key[i];
}

void Substitute(State& state, const std::array<std::uint8_t, 256>& box) {
    for (auto& byte : state) byte = box[byte];
}

void ShiftRows(State& state, bool inverse) {
    for (int row = 1; row < 4; ++row) {
        std::array<std::uint8_t, kColumns> line{};
        for (int column = 0; column < kColumns; ++column) {
            // In row 2, which shifts by 3, column 6 reads column (6 + 3) % 8 = 1; on the way back
            // column 1 reads (1 - 3 + 8) % 8 = 6. Adding kColumns keeps the left side of % from
            // going negative.
            const int from =
                inverse ? (column - kRowShift[row] + kColumns) % kColumns : (column + kRowShift[row]) % kColumns;
            line[column] = state[4 * from + row];
        }
        for (int column = 0; column < kColumns; ++column) state[4 * column + row] = line[column];
    }
}

void MixColumns(State& state, const std::array<std::uint8_t, 4>& factors) {
    for (int column = 0; column < kColumns; ++column) {
        std::uint8_t* a = &state[4 * column];
        // Each new byte needs all four old ones, so they are copied before the column is
        // overwritten.
        const std::array<std::uint8_t, 4> in{a[0], a[1], a[2], a[3]};
        for (int row = 0; row < 4; ++row) {
            a[row] = static_cast<std::uint8_t>(Multiply(in[row], factors[0]) ^ Multiply(in[(row + 1) % 4], factors[1]) ^
                                               Multiply(in[(row + 2) % 4], factors[2]) ^
                                               Multiply(in[(row + 3) % 4], factors[3]));
        }
    }
}

constexpr std::array<std::uint8_t, 4> kMix{2, 3, 1, 1};
constexpr std::array<std::uint8_t, 4> kInverseMix{14, 11, 13, 9};

}  // namespace

Rijndael256::Rijndael256(const Bytes& key) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        throw CryptoError("Rijndael needs a key of 16, 24 or 32 bytes");
    }
    // The key schedule works on 4-byte words: the key's words first, then each
    // word from the one a key length back and the one just before it.
    const std::size_t keyWords = key.size() / 4;
    // The 480 bytes make 120 words, eight for each round key.
    const std::size_t totalWords = roundKeys_.size() / 4;
    std::memcpy(roundKeys_.data(), key.data(), key.size());
    std::uint8_t roundConstant = 1;
    for (std::size_t i = keyWords; i < totalWords; ++i) {
        std::array<std::uint8_t, 4> word{};
        std::memcpy(word.data(), &roundKeys_[4 * (i - 1)], 4);
        if (i % keyWords == 0) {
            // Rotates the word by one byte while substituting it; the round constant touches the
            // first byte only.
            word = {static_cast<std::uint8_t>(kSBox[word[1]] ^ roundConstant), kSBox[word[2]], kSBox[word[3]],
                    kSBox[word[0]]};
            // A 16-byte key comes here 29 times, so the constant runs past 0x80 and goes on with
            // 0x1B and 0x36.
            roundConstant = Times2(roundConstant);
        } else if (keyWords > 6 && i % keyWords == 4) {
            // Only a 32-byte key, with eight words, gets this extra substitution, halfway through
            // each group of eight.
            for (auto& byte : word) byte = kSBox[byte];
        }
        for (std::size_t b = 0; b < 4; ++b) roundKeys_[4 * i + b] = roundKeys_[4 * (i - keyWords) + b] ^ word[b];
    }
}

Rijndael256::~Rijndael256() { OPENSSL_cleanse(roundKeys_.data(), roundKeys_.size()); }

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    State state{};
    std::memcpy(state.data(), in, kBlockSize);
    AddRoundKey(state, &roundKeys_[0]);
    for (int round = 1; round <= kRounds; ++round) {
        Substitute(state, kSBox);
        ShiftRows(state, false);
        // The last round has no mixing, which is why DecryptBlock can start with a key addition
        // and a row shift.
        if (round != kRounds) MixColumns(state, kMix);
        AddRoundKey(state, &roundKeys_[kBlockSize * round]);
    }
    std::memcpy(out, state.data(), kBlockSize);
    OPENSSL_cleanse(state.data(), state.size());
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    State state{};
    std::memcpy(state.data(), in, kBlockSize);
    AddRoundKey(state, &roundKeys_[kBlockSize * kRounds]);
    // Each pass undoes the shift and substitution of round + 1, then the key addition and mixing
    // of round. Round 0 only added a key, so there is nothing to unmix.
    for (int round = kRounds - 1; round >= 0; --round) {
        ShiftRows(state, true);
        Substitute(state, kInverseSBox);
        AddRoundKey(state, &roundKeys_[kBlockSize * round]);
        if (round != 0) MixColumns(state, kInverseMix);
    }
    std::memcpy(out, state.data(), kBlockSize);
    OPENSSL_cleanse(state.data(), state.size());
}

}  // namespace platform::crypto
