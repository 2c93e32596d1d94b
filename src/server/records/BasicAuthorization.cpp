/*
 * Joins user and password with a colon, narrows the text from UTF-8 to one byte per character and
 * encodes those bytes as Base64 behind the scheme's name.
 */
#include "server/records/BasicAuthorization.h"

#include "platform/crypto/Base64.h"

namespace Tamri {
namespace {

// UTF-8 text to ISO-8859-1 bytes.
platform::crypto::Bytes Latin1(std::string_view text) {
    platform::crypto::Bytes out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        // A sequence cut off by the end of the text counts as a single byte, which keeps the read
        // of text[i + 1] in range.
        if (i + length > text.size()) length = 1;
        unsigned code = lead;
        // For "é", bytes C3 A9, this gives (3 << 6) | 0x29 = 0xE9.
        if (length == 2) code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        // A lone byte of 0x80 or more, and a longer sequence as a whole, each give one '?'.
        out.push_back(length == 1                   ? static_cast<std::uint8_t>(lead < 0x80 ? lead : '?')
                      : code <= 0xFF && length == 2 ? static_cast<std::uint8_t>(code)
                                                    : std::uint8_t{'?'});
        i += length;
    }
    return out;
}

}  // namespace

std::string BasicAuthorization(std::string_view user, std::string_view password) {
    std::string pair(user);
    pair += ':';
    pair += password;
    return "Basic " + platform::crypto::Base64::Encode(Latin1(pair));
}

}  // namespace Tamri
