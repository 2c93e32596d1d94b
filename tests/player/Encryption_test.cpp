// The storage and request ciphers: their layouts, a storage text built by hand
// from the primitives, and every way a text fails to decrypt.
#include "player/Encryption.h"
#include "platform/core/Settings.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Rijndael256Cbc.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace {

using namespace platform::crypto;
using Tamri::Encryption;

constexpr const char* kPassPhrase = "0123456789abcdef0123456789abcdef";
constexpr const char* kServerKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";

class EncryptionTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Settings::Default().Set("storage_pass_phrase", kPassPhrase); }
};

TEST_F(EncryptionTest, StorageTextIsSaltIvAndWholeRijndaelBlocks) {
    for (const std::string& plain :
         std::vector<std::string>{"", "null", std::string(31, 'a'), std::string(32, 'b'), R"({"BGM":1.0})"}) {
        const auto bytes = Base64::Decode(Encryption::Encrypt(plain));
        ASSERT_TRUE(bytes);
        const std::size_t blocks = (bytes->size() - 64) / 32;
        EXPECT_EQ(bytes->size(), 64 + 32 * blocks);
        EXPECT_EQ(blocks, plain.size() / 32 + 1) << plain;  // full padding block for aligned text
        EXPECT_EQ(Encryption::Decrypt(Encryption::Encrypt(plain)), plain);
    }
    const std::string first = Encryption::Encrypt(R"({"UserId":"p1"})");
    const std::string second = Encryption::Encrypt(R"({"UserId":"p1"})");
    EXPECT_NE(first, second);  // a new salt and vector every time
    EXPECT_EQ(Encryption::Decrypt(first), Encryption::Decrypt(second));
}

TEST_F(EncryptionTest, ReadsATextBuiltFromThePublishedPrimitives) {
    const Bytes salt(32, 0x11);
    const Bytes iv(32, 0x22);
    const std::string json = R"({"Progress":{"Combo":2}})";
    const Bytes key = Pbkdf2::HmacSha1(kPassPhrase, salt, 1000, 32);
    Bytes stored = salt;
    stored.insert(stored.end(), iv.begin(), iv.end());
    const Bytes cipher = Rijndael256Cbc::Encrypt(key, iv, ToBytes(json));
    stored.insert(stored.end(), cipher.begin(), cipher.end());
    EXPECT_EQ(Encryption::Decrypt(Base64::Encode(stored)), json);
}

// The storage format carries no authentication: a damaged block or another
// device's key decrypts to noise that passes the padding check about once in
// 256 tries. So what is certain is checked for certain (broken layout, broken
// padding), and for the rest: the record never comes back, whatever comes out.
TEST_F(EncryptionTest, RefusesTextsThatAreNotThisDevicesRecords) {
    const std::string record = R"({"TamriCoin":120})";
    const std::string good = Encryption::Encrypt(record);
    const auto bytes = *Base64::Decode(good);
    const auto flipped = [&](std::size_t at) {
        Bytes changed = bytes;
        changed[at] ^= 0x01;
        return Base64::Encode(changed);
    };
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"not Base64", "%%%not base64%%%"},
        {"empty", ""},
        {"salt and vector only", Base64::Encode(Bytes(bytes.begin(), bytes.begin() + 64))},
        {"cut inside a block", Base64::Encode(Bytes(bytes.begin(), bytes.end() - 7))},
        {"cut inside the Base64", good.substr(0, good.size() - 5)},
        // In CBC the vector's last byte lands exactly on the one block's padding byte.
        {"a flipped padding byte", flipped(63)},
    };
    for (const auto& [name, text] : bad) EXPECT_THROW(Encryption::Decrypt(text), CryptoError) << name;

    const auto decryptsTo = [](const std::string& text) -> std::optional<std::string> {
        try {
            return Encryption::Decrypt(text);
        } catch (const CryptoError&) {
            return std::nullopt;
        }
    };
    EXPECT_NE(decryptsTo(flipped(bytes.size() - 1)), record) << "a flipped byte in the last block";
    platform::Settings::Default().Set("storage_pass_phrase", "ffffffffffffffffffffffffffffffff");
    EXPECT_NE(decryptsTo(good), record) << "another device's pass phrase";
    platform::Settings::Default().Set("storage_pass_phrase", "");
    EXPECT_THROW(Encryption::Encrypt("{}"), CryptoError) << "no pass phrase";
}

TEST_F(EncryptionTest, RequestTextIsLowerCaseHexIvColonCipher) {
    const std::regex form("^[0-9a-f]{32}:([0-9a-f]{32})+$");
    for (const std::string& plain :
         std::vector<std::string>{"", R"({"req_type":"utility.get_time"})", std::string(16, 'x')}) {
        const auto text = Encryption::EncryptAES(plain, kServerKey);
        ASSERT_TRUE(text);
        EXPECT_TRUE(std::regex_match(*text, form)) << *text;
        EXPECT_EQ(Encryption::DecryptAES(*text, kServerKey), plain);
    }
    EXPECT_NE(Encryption::EncryptAES("same", kServerKey), Encryption::EncryptAES("same", kServerKey));
    // What the server writes with any AES-256-CBC, upper-case digits included.
    const Bytes iv = *Hex::Decode("000102030405060708090a0b0c0d0e0f");
    const Bytes cipher = AesCbc::Encrypt(*Hex::Decode(kServerKey), iv, ToBytes(R"({"Error":0})"));
    std::string upper = Hex::Encode(cipher);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(Encryption::DecryptAES("000102030405060708090a0b0c0d0e0f:" + upper, kServerKey), R"({"Error":0})");
}

TEST_F(EncryptionTest, RequestCipherFailuresGiveNothingAndLogNoKey) {
    const std::string good = *Encryption::EncryptAES(R"({"a":1})", kServerKey);
    testsupport::LogCapture log;
    const std::string otherKey(64, 'e');
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"no colon", good.substr(0, 32) + good.substr(33)},
        {"bad digit", "zz" + good.substr(2)},
        {"cut cipher", good.substr(0, good.size() - 2)},
        {"short iv", good.substr(2)},
    };
    for (const auto& [name, text] : bad) EXPECT_FALSE(Encryption::DecryptAES(text, kServerKey)) << name;
    // Another key passes the padding check about once in 256 tries; it never gives the text back.
    EXPECT_NE(Encryption::DecryptAES(good, otherKey), std::optional<std::string>(R"({"a":1})"));
    EXPECT_FALSE(Encryption::EncryptAES("{}", "abcd"));            // not an AES key size
    EXPECT_FALSE(Encryption::EncryptAES("{}", "not hex at all"));  // not hexadecimal
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kServerKey), std::string::npos);
        EXPECT_EQ(line.text.find("not hex at all"), std::string::npos);
    }
    EXPECT_TRUE(log.Contains(R"({"Message":)"));  // the encryption failure, as JSON text
}

}  // namespace
