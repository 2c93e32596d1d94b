#pragma once
// Base64 in the standard alphabet with padding and no line breaks (RFC 4648),
// the text form of the stored records. Decoding is strict: anything that an
// encoder of this form could not have written is refused, so a damaged entry
// is noticed here rather than as a puzzling cipher error.
#include "platform/crypto/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

class Base64 {
public:
    static std::string Encode(const Bytes& bytes);
    // Nothing for a length that is not a multiple of 4, a character outside
    // the alphabet, misplaced padding or non-zero bits left in the padding.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace platform::crypto
