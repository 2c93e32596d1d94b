/*
 * Turns text into "iv:cipher" and back, with both directions checking the key through KeyOf first
 * and turning a CryptoError into an empty result.
 */
#include "server/records/RequestCipher.h"

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"

namespace Tamri {
namespace {

namespace crypto = platform::crypto;

// One AES block.
constexpr std::size_t kIvBytes = 16;

std::optional<crypto::Bytes> KeyOf(std::string_view hexKey) {
    // Hexadecimal of another length could still decode: 32 digits would give a 16-byte key, the
    // size for AES-128.
    if (hexKey.size() != 64) return std::nullopt;
    return crypto::Hex::Decode(hexKey);
}

}  // namespace

std::optional<std::string> RequestCipher::EncryptAES(std::string_view plainText, std::string_view hexKey) {
    const auto key = KeyOf(hexKey);
    if (!key) return std::nullopt;
    try {
        const crypto::Bytes iv = crypto::SecureRandom::Generate(kIvBytes);
        const crypto::Bytes cipher = crypto::AesCbc::Encrypt(*key, iv, crypto::ToBytes(plainText));
        // The IV travels with the cipher because decryption needs the same one. A 5-byte text pads
        // to one 16-byte block, giving 32 digits, the colon and 32 more: 65 characters.
        return crypto::Hex::Encode(iv) + ":" + crypto::Hex::Encode(cipher);
    } catch (const crypto::CryptoError&) {
        return std::nullopt;
    }
}

std::optional<std::string> RequestCipher::DecryptAES(std::string_view cipherText, std::string_view hexKey) {
    const auto key = KeyOf(hexKey);
    const auto colon = cipherText.find(':');
    if (!key || colon == std::string_view::npos) return std::nullopt;
    // Hexadecimal digits never include a colon, so the first one ends the IV.
    const auto iv = crypto::Hex::Decode(cipherText.substr(0, colon));
    const auto cipher = crypto::Hex::Decode(cipherText.substr(colon + 1));
    if (!iv || !cipher) return std::nullopt;
    try {
        return crypto::ToText(crypto::AesCbc::Decrypt(*key, *iv, *cipher));
    } catch (const crypto::CryptoError&) {
        return std::nullopt;
    }
}

}  // namespace Tamri
