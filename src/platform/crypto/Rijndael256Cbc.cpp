/*
 * Chains single-block encryption over a whole message. Each plain block is XORed with the cipher
 * block before it, the first one with the initialisation vector, so equal plain blocks do not show
 * as equal cipher blocks. Padding goes on before the chain runs and comes off after it is undone.
 */
#include "platform/crypto/Rijndael256Cbc.h"

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pkcs7.h"
#include "platform/crypto/Rijndael256.h"

#include <openssl/crypto.h>

namespace platform::crypto {
namespace {

constexpr std::size_t kBlock = Rijndael256::kBlockSize;

void CheckIv(const Bytes& iv) {
    if (iv.size() != kBlock) throw CryptoError("Rijndael-256 CBC needs a 32-byte initialisation vector");
}

}  // namespace

Bytes Rijndael256Cbc::Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    CheckIv(iv);
    const Rijndael256 cipher(key);
    Bytes data = Pkcs7::Pad(plain, kBlock);
    const std::uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < data.size(); offset += kBlock) {
        std::uint8_t* block = &data[offset];
        for (std::size_t i = 0; i < kBlock; ++i) block[i] ^= previous[i];
        cipher.EncryptBlock(block, block);
        // The data is encrypted in place, so the finished block already lies where the next one
        // needs it.
        previous = block;
    }
    return data;
}

Bytes Rijndael256Cbc::Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    CheckIv(iv);
    // The loop reads 32 bytes at each offset, so a partial last block would take it past the end.
    if (cipher.empty() || cipher.size() % kBlock != 0) {
        throw CryptoError("Rijndael-256 cipher text is not a whole number of blocks");
    }
    const Rijndael256 rijndael(key);
    Bytes plain(cipher.size());
    const std::uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < cipher.size(); offset += kBlock) {
        rijndael.DecryptBlock(&cipher[offset], &plain[offset]);
        for (std::size_t i = 0; i < kBlock; ++i) plain[offset + i] ^= previous[i];
        // The chain needs the cipher block, not the decrypted one, hence the separate buffer for
        // plain.
        previous = &cipher[offset];
    }
    Bytes text = Pkcs7::Unpad(plain, kBlock);
    OPENSSL_cleanse(plain.data(), plain.size());
    return text;
}

}  // namespace platform::crypto
