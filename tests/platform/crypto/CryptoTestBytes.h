/*
 * Turns hexadecimal literals into bytes and throws on a malformed one, so a mistyped fixture fails
 * loudly.
 */
#pragma once
// Hexadecimal fixtures for the cipher tests.
#include "platform/crypto/Hex.h"

#include <stdexcept>
#include <string_view>

inline platform::crypto::Bytes FromHex(std::string_view text) {
    auto bytes = platform::crypto::Hex::Decode(text);
    if (!bytes) throw std::invalid_argument("bad hexadecimal fixture");
    return *bytes;
}
