#pragma once
// The byte buffers the ciphers read and write, and the step between text and
// bytes: texts are taken as their UTF-8 bytes, unchanged.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace platform::crypto
