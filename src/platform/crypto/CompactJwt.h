#pragma once
// Compact JSON Web Tokens signed with HMAC-SHA256 (RFC 7519, "HS256"): the
// desktop Play Games account signs its ID tokens this way and the reference
// server checks them. Only the envelope is handled here; what the claims must
// say is the reader's business.
#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

std::string HmacSha256(std::string_view key, std::string_view data);

// Compares without leaking where the texts first differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

// header.payload.signature with the header {"alg":"HS256","typ":"JWT"}.
std::string SignCompactJwt(std::string_view payloadJson, std::string_view key);

// The payload's JSON text when the token is three parts, its header names
// HS256 and its signature matches; nothing otherwise.
std::optional<std::string> VerifyCompactJwt(std::string_view token, std::string_view key);

}  // namespace platform::crypto

namespace platform::crypto {

// The "iss" of the desktop Play Games account's ID tokens.
inline constexpr std::string_view kPlayGamesIssuer = "plate-sprint-desktop-play-games";

}  // namespace platform::crypto
