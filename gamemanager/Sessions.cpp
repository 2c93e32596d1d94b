/*
 * Turns a Play Games ID token into a player's e-mail, and issues, checks and renews the server
 * tokens that follow. The class holds nothing but the settings: token rows live in the caller's
 * StorageTransaction, so issuing or renewing takes effect only when that transaction commits.
 * Callers pass the time in milliseconds. Storing and finding a token both go through the same
 * keyed digest, so a changed serverKey leaves earlier tokens unfindable.
 */
#include "Sessions.h"

#include "data/Error.h"
#include "platform/crypto/CompactJwt.h"
#include "platform/crypto/RandomText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace gamemanager {
namespace {

using Tamri::Error;

constexpr std::int32_t Code(Error::Type type) { return static_cast<std::int32_t>(type); }
// Clocks of the game's machine and the server's may disagree by this much.
constexpr std::int64_t kClockSkewSeconds = 60;

// The bytes are read as unsigned, since a negative char would index outside the digits. Byte 0xAF
// gives "af", so a 32-byte HMAC becomes 64 digits.
std::string HexOf(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace

std::optional<std::string> Sessions::VerifyIdToken(const std::string& idToken, std::int64_t nowMs) const {
    const auto payload = platform::crypto::VerifyCompactJwt(idToken, settings_.playGamesKey);
    if (!payload) return std::nullopt;
    // With exceptions off, malformed JSON yields a discarded value, which the object test below
    // turns away.
    const auto claims = nlohmann::json::parse(*payload, nullptr, false);
    if (!claims.is_object()) return std::nullopt;
    auto text = [&](const char* name) {
        auto it = claims.find(name);
        return it != claims.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto number = [&](const char* name) -> std::optional<std::int64_t> {
        auto it = claims.find(name);
        if (it == claims.end() || !it->is_number()) return std::nullopt;
        return static_cast<std::int64_t>(it->get<double>());
    };
    const std::int64_t now = nowMs / 1000;
    const auto issuedAt = number("iat");
    const auto expires = number("exp");
    if (text("iss") != platform::crypto::kPlayGamesIssuer || text("aud") != settings_.gameId) return std::nullopt;
    if (text("sub").empty() || text("email").empty()) return std::nullopt;
    // Only the issue time gets the clock allowance. At now = 1000 a token needs exp of 1001 or
    // more and iat of 1060 or less.
    if (!issuedAt || !expires || *expires <= now || *issuedAt > now + kClockSkewSeconds) return std::nullopt;
    return text("email");
}

std::string Sessions::Digest(const std::string& token) const {
    return HexOf(platform::crypto::HmacSha256(settings_.serverKey, token));
}

std::string Sessions::Issue(StorageTransaction& tx, const std::string& userId, std::int64_t nowMs) const {
    const std::string token = platform::crypto::RandomText(48, platform::crypto::kLettersAndDigits);
    TokenRow row;
    row.userId = userId;
    row.accessExpiresMs = nowMs + std::llround(settings_.serverTokenSeconds * 1000);
    // 30 days become 2,592,000,000 ms, beyond 32 bits, hence the 64-bit rounding.
    row.refreshExpiresMs = nowMs + std::llround(settings_.refreshTokenDays * 86'400'000.0);
    tx.PutToken(Digest(token), row);
    return token;
}

SessionCheck Sessions::Check(StorageTransaction& tx, const std::string& token, std::int64_t nowMs) const {
    if (token.empty()) return {Code(Error::Type::AuthError), {}};
    const auto row = tx.FindToken(Digest(token));
    if (!row) return {Code(Error::Type::AuthError), {}};
    // A token a refresh has replaced is as good as expired: a request that was
    // on its way with it gets 3002, and the game goes again with the new one.
    if (row->revoked || nowMs >= row->accessExpiresMs) return {Code(Error::Type::TokenExpired), row->userId};
    return {0, row->userId};
}

SessionCheck Sessions::Refresh(StorageTransaction& tx, const std::string& token, std::int64_t nowMs,
                               std::string* fresh) const {
    const std::string digest = Digest(token);
    const auto row = token.empty() ? std::nullopt : tx.FindToken(digest);
    // Access expiry is not tested here, because renewing an expired token is the normal case.
    if (!row || row->revoked || nowMs >= row->refreshExpiresMs) return {Code(Error::Type::AuthError), {}};
    // Retiring and issuing share one transaction, so the player never ends up with neither token.
    tx.RevokeToken(digest);
    *fresh = Issue(tx, row->userId, nowMs);
    return {0, row->userId};
}

}  // namespace gamemanager
