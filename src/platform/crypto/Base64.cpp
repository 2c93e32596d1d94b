/*
 * Converts between bytes and padded Base64 text, taking three bytes or four characters at a time
 * through a 24-bit group. Decoding looks characters up in a table built at compile time and gives
 * up at the first irregularity.
 */
#include "platform/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace platform::crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;

// Inverts the alphabet: 'A' gives 0, '/' gives 63, and other characters, '=' included, give
// kInvalid.
constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    for (auto& value : values) value = kInvalid;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return values;
}

constexpr std::array<int, 256> kValues = MakeValues();

}  // namespace

std::string Base64::Encode(const Bytes& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Absent bytes count as zero bits: the single byte 0x4D makes the group 0x4D0000, whose
        // first two digits are 19 and 16, giving "TQ==".
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    // Empty text passes and decodes to no bytes, which differs from the empty optional returned on
    // failure.
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // A '=' in third place counts only if the fourth is one too; otherwise it reaches the
        // table below and is refused as invalid.
        const int padding = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
        if (padding > 0 && !last) return std::nullopt;
        std::uint32_t group = 0;
        // "TQ==" gives 0x4D0000 and so the byte 0x4D, while "TR==" gives 0x4D1000 and fails the
        // check below.
        for (int k = 0; k < 4 - padding; ++k) {
            const int value = kValues[static_cast<unsigned char>(text[i + k])];
            if (value == kInvalid) return std::nullopt;
            group |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
        }
        // An encoder leaves the bits below the last whole byte at zero.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace platform::crypto
