// The desktop Play Games account's identity: its e-mail from the settings and
// the ID token the game trades for a server token. The reference server
// checks the token with the same key (docs/server.md).
#include "platform/core/Settings.h"
#include "platform/crypto/CompactJwt.h"
#include "platform/services/PlayGames.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr const char* kGameId = "plate_sprint";
constexpr std::int64_t kLifetimeSeconds = 3600;

}  // namespace

std::string DesktopPlayGames::LocalAccountEmail() { return Settings::Default().GetOr("play_games_email", "player@localhost"); }

std::string DesktopPlayGames::SignIdToken(std::int64_t nowSeconds) {
    const std::string key = Settings::Default().GetOr("play_games_key", "");
    if (key.empty()) return {};
    const std::string email = LocalAccountEmail();
    const nlohmann::json claims = {{"iss", crypto::kPlayGamesIssuer}, {"sub", "desktop:" + email}, {"email", email},
                                   {"aud", kGameId}, {"iat", nowSeconds}, {"exp", nowSeconds + kLifetimeSeconds}};
    return crypto::SignCompactJwt(claims.dump(), key);
}

}  // namespace platform
