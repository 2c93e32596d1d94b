#include "platform/crypto/RandomText.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace platform::crypto {

std::string RandomText(std::size_t length, std::string_view alphabet) {
    // Bytes at or above the largest multiple of the alphabet's size are drawn
    // again, so that no character is more likely than another.
    const unsigned limit = 256 - 256 % static_cast<unsigned>(alphabet.size());
    std::string out;
    out.reserve(length);
    unsigned char buffer[64];
    while (out.size() < length) {
        if (RAND_bytes(buffer, sizeof buffer) != 1) throw std::runtime_error("the random source failed");
        for (unsigned char byte : buffer) {
            if (byte < limit && out.size() < length) out += alphabet[byte % alphabet.size()];
        }
    }
    return out;
}

}  // namespace platform::crypto
