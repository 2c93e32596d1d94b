#pragma once
// What a cipher, a key derivation or the random source throws when it cannot
// do its work: a key of the wrong size, a damaged cipher text, padding that
// does not check out, a random source that failed. The message never holds
// key material or plain text, so it may be logged.
#include <stdexcept>
#include <string>

namespace platform::crypto {

class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::crypto
