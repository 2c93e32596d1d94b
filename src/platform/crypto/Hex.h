#pragma once
// Lower-case hexadecimal text of bytes, the form of the request cipher's
// initialisation vector and cipher text and of the server key.
#include "platform/crypto/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

class Hex {
public:
    static std::string Encode(const Bytes& bytes);
    // Either case is read. Nothing for an odd length or a character that is
    // not a hexadecimal digit.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace platform::crypto
