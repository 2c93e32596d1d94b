// AES-256-CBC against NIST SP 800-38A (F.2.5 and F.2.6), with the PKCS#7
// block that padding adds after the four aligned blocks.
#include "platform/crypto/AesCbc.h"
#include "CryptoTestBytes.h"
#include "platform/crypto/CryptoError.h"

#include <gtest/gtest.h>

using namespace platform::crypto;

namespace {

const char* kKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const char* kIv = "000102030405060708090a0b0c0d0e0f";
const char* kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char* kCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(AesCbc, MatchesSp800_38aAes256Cbc) {
    const Bytes cipher = AesCbc::Encrypt(FromHex(kKey), FromHex(kIv), FromHex(kPlain));
    // The plain text is 64 bytes, already a multiple of 16, so padding adds a whole block: 64 + 16
    // = 80.
    ASSERT_EQ(cipher.size(), 80u);  // four blocks and one of padding
    // The published vector has no padding, so only the first 64 bytes can be compared with it.
    EXPECT_EQ(Hex::Encode(Bytes(cipher.begin(), cipher.begin() + 64)), kCipher);
    EXPECT_EQ(Hex::Encode(AesCbc::Decrypt(FromHex(kKey), FromHex(kIv), cipher)), kPlain);
}

TEST(AesCbc, RefusesBadSizesAndDamagedCipherText) {
    const Bytes key = FromHex(kKey);
    const Bytes iv = FromHex(kIv);
    const Bytes cipher = AesCbc::Encrypt(key, iv, ToBytes("{\"req_type\":\"utility.get_time\"}"));
    // The key is one byte short of the 32 that AES-256 needs.
    EXPECT_THROW(AesCbc::Encrypt(Bytes(31, 0), iv, Bytes()), CryptoError);
    // AES has a 16-byte block whatever the key size, so an IV as long as the key is refused.
    EXPECT_THROW(AesCbc::Encrypt(key, Bytes(32, 0), Bytes()), CryptoError);
    // The 31-byte text pads to 32 bytes, and cutting 3 leaves 29, which is no whole number of
    // blocks.
    EXPECT_THROW(AesCbc::Decrypt(key, iv, Bytes(cipher.begin(), cipher.end() - 3)), CryptoError);
    // Even an empty text encrypts to one padding block, so empty cipher text can't be genuine.
    EXPECT_THROW(AesCbc::Decrypt(key, iv, Bytes()), CryptoError);
    // About one wrong key in 256 would leave valid padding by chance; key, IV and text are fixed
    // here, so the outcome is the same on each run.
    Bytes wrongKey = key;
    wrongKey[0] ^= 1;
    EXPECT_THROW(AesCbc::Decrypt(wrongKey, iv, cipher), CryptoError);  // padding breaks with this key
}

}  // namespace
