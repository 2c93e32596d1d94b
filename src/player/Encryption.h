#pragma once
// The two ciphers of the game's own formats.
//
// Storage (Encrypt, Decrypt): the player's stored records. Base64 of a
// 32-byte salt, a 32-byte initialisation vector and the cipher text of
// Rijndael with a 256-bit block and key in CBC mode with PKCS#7 padding; the
// key is PBKDF2-HMAC-SHA1 of the storage pass phrase with that salt over 1000
// rounds. Salt and vector are new for every save.
//
// Requests (EncryptAES, DecryptAES): the server's request and answer bodies.
// AES-CBC with PKCS#7 padding under a key given as hexadecimal text (the
// server key, 64 digits: AES-256), written as the lower-case hexadecimal IV,
// ":", and the lower-case hexadecimal cipher text.
//
// The storage pass phrase is the setting "storage_pass_phrase", used as text
// (its UTF-8 bytes), never a constant of the source.
#include "platform/crypto/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tamri {

class Encryption {
public:
    static constexpr int Keysize = 256;  // bits of the derived storage key
    static constexpr int DerivationIterations = 1000;
    static constexpr std::string_view kPassPhraseSetting = "storage_pass_phrase";

    // Both throw platform::crypto::CryptoError: when no pass phrase is set,
    // and on decryption for text that is not Base64 of this layout or does not
    // decrypt under the pass phrase (damaged, truncated, another device's key).
    static std::string Encrypt(std::string_view plainText);
    static std::string Decrypt(std::string_view cipherText);

    static platform::crypto::Bytes Generate256BitsOfRandomEntropy();

    // Nothing on any failure (a bad key, a damaged text, the wrong key); the
    // failure is logged without the key or the text.
    static std::optional<std::string> EncryptAES(std::string_view plainText, std::string_view hexKey);
    static std::optional<std::string> DecryptAES(std::string_view cypherText, std::string_view hexKey);
};

}  // namespace Tamri
