/*
 * Encrypts and decrypts text under two schemes. The storage pair derives a key from the pass
 * phrase for each text and reports failure by throwing; the request pair takes a ready hexadecimal
 * key and turns an exception into a log line and an empty result. Both put their random values
 * unencrypted in front of the cipher text, since decryption needs them before it can start.
 */
#include "player/Encryption.h"

#include "data/Helper.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Rijndael256Cbc.h"
#include "platform/crypto/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <stdexcept>

namespace Tamri {
namespace {

using platform::crypto::Bytes;
using platform::crypto::CryptoError;

constexpr std::size_t kSaltSize = 32;
constexpr std::size_t kIvSize = 32;
constexpr std::size_t kKeyBytes = Encryption::Keysize / 8;

// Throws rather than derive a key from an empty phrase. The key depends on the salt, so Decrypt
// must pass the salt stored with the text to arrive at the key Encrypt used.
Bytes StorageKey(const Bytes& salt) {
    const auto passPhrase = platform::Settings::Default().Get(Encryption::kPassPhraseSetting);
    if (!passPhrase || passPhrase->empty()) throw CryptoError("no storage pass phrase is set");
    return platform::crypto::Pbkdf2::HmacSha1(*passPhrase, salt, Encryption::DerivationIterations, kKeyBytes);
}

Bytes HexBytes(std::string_view text) {
    const std::vector<std::uint8_t> bytes = Helper::FromHexString(text);
    return Bytes(bytes.begin(), bytes.end());
}

// The key's own digits never reach a message.
Bytes KeyBytes(std::string_view hexKey) {
    try {
        return HexBytes(hexKey);
    } catch (const std::invalid_argument&) {
        throw CryptoError("the key is not hexadecimal");
    }
}

std::string LowerHex(const Bytes& bytes) {
    std::string text = Helper::ToHexString(bytes);
    // std::tolower is undefined for negative char values, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Bytes Encryption::Generate256BitsOfRandomEntropy() { return platform::crypto::SecureRandom::Generate(32); }

std::string Encryption::Encrypt(std::string_view plainText) {
    const Bytes salt = Generate256BitsOfRandomEntropy();
    const Bytes iv = Generate256BitsOfRandomEntropy();
    const Bytes cipher =
        platform::crypto::Rijndael256Cbc::Encrypt(StorageKey(salt), iv, platform::crypto::ToBytes(plainText));
    // The salt fills bytes 0 to 31, the vector 32 to 63, and the cipher text the rest. A 5-byte
    // text pads to one 32-byte block, so 96 bytes are stored as 128 Base64 characters.
    Bytes stored = salt;
    stored.insert(stored.end(), iv.begin(), iv.end());
    stored.insert(stored.end(), cipher.begin(), cipher.end());
    return platform::crypto::Base64::Encode(stored);
}

std::string Encryption::Decrypt(std::string_view cipherText) {
    const auto stored = platform::crypto::Base64::Decode(cipherText);
    if (!stored) throw CryptoError("the stored text is not Base64");
    // Padding adds at least one byte, so even an empty text makes a whole block: 32 + 32 + 32 = 96
    // bytes at the least. The slices below rely on this check to stay in range.
    if (stored->size() < kSaltSize + kIvSize + 32) throw CryptoError("the stored text is too short");
    const Bytes salt(stored->begin(), stored->begin() + kSaltSize);
    const Bytes iv(stored->begin() + kSaltSize, stored->begin() + kSaltSize + kIvSize);
    const Bytes cipher(stored->begin() + kSaltSize + kIvSize, stored->end());
    return platform::crypto::ToText(platform::crypto::Rijndael256Cbc::Decrypt(StorageKey(salt), iv, cipher));
}

std::optional<std::string> Encryption::EncryptAES(std::string_view plainText, std::string_view hexKey) {
    try {
        const Bytes iv = platform::crypto::SecureRandom::Generate(platform::crypto::AesCbc::kBlockSize);
        const Bytes cipher =
            platform::crypto::AesCbc::Encrypt(KeyBytes(hexKey), iv, platform::crypto::ToBytes(plainText));
        // A 5-byte text gives 32 digits for the 16-byte vector, the colon, and 32 digits for one
        // padded block: 65 characters.
        return LowerHex(iv) + ":" + LowerHex(cipher);
    } catch (const std::exception& e) {
        platform::Log::Warning(nlohmann::json{{"Message", e.what()}}.dump());
        return std::nullopt;
    }
}

std::optional<std::string> Encryption::DecryptAES(std::string_view cypherText, std::string_view hexKey) {
    try {
        // Hexadecimal digits include no colon, so the first one marks the end of the vector.
        const auto colon = cypherText.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("the cipher text has no ':'");
        const Bytes iv = HexBytes(cypherText.substr(0, colon));
        const Bytes cipher = HexBytes(cypherText.substr(colon + 1));
        return platform::crypto::ToText(platform::crypto::AesCbc::Decrypt(KeyBytes(hexKey), iv, cipher));
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[DECRYPT] ") + e.what());
        return std::nullopt;
    }
}

}  // namespace Tamri
