#pragma once
// Random texts for secrets and tokens: every character drawn uniformly from an
// alphabet with a cryptographically strong source.
#include <string>
#include <string_view>

namespace platform::crypto {

inline constexpr std::string_view kLowerHexDigits = "0123456789abcdef";
inline constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// No ':' (it ends a Basic user name), no quote, backslash or space, so the
// password survives a settings file and a command line unquoted.
inline constexpr std::string_view kLettersDigitsAndPunctuation =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,-./;<=>?@[]^_{|}~";

// Throws std::runtime_error when the random source fails.
std::string RandomText(std::size_t length, std::string_view alphabet);

}  // namespace platform::crypto
