#pragma once
// Who is asking. A sign-in trades a desktop Play Games ID token (a compact
// JWT signed with HS256) for a server token; a server token opens requests
// until it expires (then 3002) and, once expired, still buys one new token
// through a refresh until its long refresh life ends. Refreshing retires the
// old token. Tokens are stored by a keyed digest, never as text.
#include "ServerSettings.h"
#include "Storage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamemanager {

// The outcome of checking a token: the player's id or a protocol code.
struct SessionCheck {
    std::int32_t code = 0;
    std::string userId;
};

class Sessions {
public:
    explicit Sessions(const ServerSettings& settings) : settings_(settings) {}

    // The e-mail of a valid ID token for this game, or nothing: a wrong
    // signature, issuer, audience, a missing subject or e-mail, an expired or
    // future token.
    std::optional<std::string> VerifyIdToken(const std::string& idToken, std::int64_t nowMs) const;

    std::string Issue(StorageTransaction& tx, const std::string& userId, std::int64_t nowMs) const;
    SessionCheck Check(StorageTransaction& tx, const std::string& token, std::int64_t nowMs) const;
    // A new token for a stored one still within its refresh life; the old one is retired.
    SessionCheck Refresh(StorageTransaction& tx, const std::string& token, std::int64_t nowMs,
                         std::string* fresh) const;

private:
    std::string Digest(const std::string& token) const;

    const ServerSettings& settings_;
};

}  // namespace gamemanager
