#pragma once
// The cipher of request and answer bodies, shared by the game and the
// reference server: AES-256-CBC with PKCS#7 padding under the server key (64
// hexadecimal digits), a fresh initialisation vector per call, written as
// lowercase hexadecimal "iv:cipher".
#include <optional>
#include <string>
#include <string_view>

namespace Tamri {

struct RequestCipher {
    // Nothing for a key that is not 64 hexadecimal digits or a failing cipher.
    static std::optional<std::string> EncryptAES(std::string_view plainText, std::string_view hexKey);
    // Nothing for a text without ':', bad hexadecimal, a wrong key or bad padding.
    static std::optional<std::string> DecryptAES(std::string_view cipherText, std::string_view hexKey);
};

}  // namespace Tamri
