/*
 * Fills the channel's settings record from the build's settings, giving each setting that is
 * missing a fallback instead of an error.
 */
#include "server/RequestSettings.h"

#include "platform/core/Settings.h"

namespace Tamri {
namespace {

// An empty address stays empty; "host/app" becomes "host/app/", so paths can be appended directly.
std::string Base(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

}  // namespace

RequestSettings RequestSettings::From(const platform::Settings& settings) {
    RequestSettings s;
    s.serverUrl = Base(settings.GetOr("server_url", ""));
    // Falls back to the game-manager address, so serverUrl must be filled first.
    s.contentUrl = Base(settings.GetOr("content_url", s.serverUrl));
    s.authUsername = settings.GetOr("auth_username", "");
    s.authPassword = settings.GetOr("auth_password", "");
    s.contentUsername = settings.GetOr("content_username", "");
    s.contentPassword = settings.GetOr("content_password", "");
    s.serverKey = settings.GetOr("server_key", "");
    s.appId = settings.GetOr("app_id", "");
    return s;
}

}  // namespace Tamri
