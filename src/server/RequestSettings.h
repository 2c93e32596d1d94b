#pragma once
// Where the request channel sends and with which credentials: the settings
// supplied with the build (docs/settings.md). Secrets: never log them.
#include <string>

namespace platform {
class Settings;
}

namespace Tamri {

struct RequestSettings {
    std::string serverUrl;   // the game-manager's base address, ending in "/"
    std::string contentUrl;  // the content server's base address, ending in "/"
    std::string authUsername;
    std::string authPassword;
    std::string contentUsername;
    std::string contentPassword;
    std::string serverKey;  // 64 hexadecimal digits
    std::string appId;      // the web domain sent in forms
    double timeoutSeconds = 10;

    std::string UrlRequest() const { return serverUrl + "api/v2/request"; }
    std::string UrlStatus() const { return serverUrl + "app-status"; }
    std::string UrlGetContent() const { return contentUrl + "api/v1/request"; }

    // Missing settings stay empty: requests then fail as a lost connection.
    static RequestSettings From(const platform::Settings& settings);
};

}  // namespace Tamri
