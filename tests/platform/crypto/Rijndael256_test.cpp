// Rijndael with a 256-bit block: the published known-answer vectors, and the
// CBC mode against libmcrypt's rijndael-256 on random keys and texts.
#include "platform/crypto/Rijndael256.h"
#include "CryptoTestBytes.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pkcs7.h"
#include "platform/crypto/Rijndael256Cbc.h"
#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <random>

using namespace platform::crypto;

namespace {

// All three fields are hexadecimal. The length of the key selects the key size: 32, 48 or 64
// digits for 16, 24 or 32 bytes, while plain and cipher are one 32-byte block each.
struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Brian Gladman's vectors for the 256-bit block at three key sizes.
const KnownAnswer kKnownAnswers[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da5",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
};

TEST(Rijndael256, MatchesThePublishedVectorsBothWays) {
    for (const auto& vector : kKnownAnswers) {
        SCOPED_TRACE(vector.key);
        const Rijndael256 cipher(FromHex(vector.key));
        Bytes block = FromHex(vector.plain);
        // Input and output are the same buffer, so this also requires the cipher to work in place.
        // The decryption below then starts from the result just checked.
        cipher.EncryptBlock(block.data(), block.data());
        EXPECT_EQ(Hex::Encode(block), vector.cipher);
        cipher.DecryptBlock(block.data(), block.data());
        EXPECT_EQ(Hex::Encode(block), vector.plain);
    }
}

TEST(Rijndael256, RefusesKeysOfOtherSizes) {
    // The vectors above use 16, 24 and 32 bytes. These sizes sit just beside them, between them or
    // well outside, and none may be rounded to a valid one.
    for (std::size_t size : {0u, 15u, 20u, 31u, 33u, 64u}) {
        EXPECT_THROW(Rijndael256(Bytes(size, 1)), CryptoError) << size;
    }
}

// The reference implementation, asked for CBC over text we have already
// padded (it pads nothing itself).
Bytes McryptCbc(const Bytes& key, const Bytes& iv, const Bytes& padded, bool encrypt) {
    // The C interface takes non-const names, hence the casts; the null directories leave the
    // library to its default lookup.
    MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    if (module == MCRYPT_FAILED) throw std::runtime_error("libmcrypt has no rijndael-256");
    // The library takes non-const pointers and transforms the data in place, so it works on copies
    // and the caller's buffers stay as they were.
    Bytes keyCopy = key;
    Bytes ivCopy = iv;
    Bytes data = padded;
    if (mcrypt_generic_init(module, keyCopy.data(), static_cast<int>(keyCopy.size()), ivCopy.data()) < 0) {
        // No destructor owns the module, so it has to be closed by hand before throwing.
        mcrypt_module_close(module);
        throw std::runtime_error("libmcrypt refused the key");
    }
    const int result = encrypt ? mcrypt_generic(module, data.data(), static_cast<int>(data.size()))
                               : mdecrypt_generic(module, data.data(), static_cast<int>(data.size()));
    // The cleanup comes before the result is looked at, so a failed run releases the module too.
    // The cipher state must be ended before the module is closed.
    mcrypt_generic_deinit(module);
    mcrypt_module_close(module);
    if (result != 0) throw std::runtime_error("libmcrypt failed");
    return data;
}

TEST(Rijndael256Cbc, AgreesWithLibmcryptOnRandomKeysAndTexts) {
    // The fixed seed makes the text lengths repeat from run to run; keys, IVs and texts are drawn
    // afresh each time.
    std::mt19937 lengths(20261225);
    for (int round = 0; round < 200; ++round) {
        const Bytes key = SecureRandom::Generate(32);
        const Bytes iv = SecureRandom::Generate(32);
        // Lengths run from 0 to 299, which is one to ten blocks once padded.
        const Bytes plain = SecureRandom::Generate(lengths() % 300);
        const Bytes cipher = Rijndael256Cbc::Encrypt(key, iv, plain);
        // Three checks per round: our cipher text equals the reference's, the reference can read
        // ours, and our own Decrypt restores the text. The first two keep a mistake shared by
        // Encrypt and Decrypt from passing as a good round trip.
        ASSERT_EQ(cipher, McryptCbc(key, iv, Pkcs7::Pad(plain, 32), true)) << "length " << plain.size();
        ASSERT_EQ(Pkcs7::Unpad(McryptCbc(key, iv, cipher, false), 32), plain);
        ASSERT_EQ(Rijndael256Cbc::Decrypt(key, iv, cipher), plain);
    }
}

TEST(Rijndael256Cbc, PadsToWholeBlocksWithAFullBlockForAlignedText) {
    const Bytes key(32, 7);
    const Bytes iv(32, 9);
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u}) {
        const Bytes cipher = Rijndael256Cbc::Encrypt(key, iv, Bytes(length, 'a'));
        // Whole blocks plus one: 31 gives 32, while 32 and 33 both give 64. Length 0 still gives
        // 32, so there is always padding to strip.
        EXPECT_EQ(cipher.size(), (length / 32 + 1) * 32) << length;
    }
}

TEST(Rijndael256Cbc, RefusesDamagedCipherTextAndBadParameters) {
    const Bytes key(32, 7);
    const Bytes iv(32, 9);
    // The 15-byte text becomes a single 32-byte block. Key, IV and text are fixed, so the wrong
    // key below behaves the same on each run.
    const Bytes cipher = Rijndael256Cbc::Encrypt(key, iv, ToBytes("{\"UserId\":\"p1\"}"));
    EXPECT_THROW(Rijndael256Cbc::Decrypt(key, iv, Bytes(cipher.begin(), cipher.end() - 1)), CryptoError);
    EXPECT_THROW(Rijndael256Cbc::Decrypt(key, iv, Bytes()), CryptoError);
    EXPECT_THROW(Rijndael256Cbc::Decrypt(Bytes(32, 8), iv, cipher), CryptoError);  // padding breaks with this key
    // The IV must match the 32-byte block; 16 bytes would suit AES but not this cipher.
    EXPECT_THROW(Rijndael256Cbc::Encrypt(key, Bytes(16, 0), Bytes()), CryptoError);
    EXPECT_THROW(Rijndael256Cbc::Encrypt(Bytes(12, 0), iv, Bytes()), CryptoError);
}

}  // namespace
