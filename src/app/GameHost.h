#pragma once
// What the player's records ask of the game around them, answered by the
// managers: whether Play Games is signed in, the information popups by key,
// the connection popup, and the language. Handed to DataSelf when the root
// manager is built.
#include "player/PlayerHost.h"

namespace Tamri {

class LoginManager;
class PopupManager;
class RequestManager;

class GameHost : public PlayerHost {
public:
    GameHost(LoginManager& login, PopupManager& popups, RequestManager& request)
        : login_(login), popups_(popups), request_(request) {}

    bool IsPlatformLogin() const override;
    void ShowInfoPopup(std::string_view key) override;
    // "SomeFeatureDisable" while the server answers, "NoConnection" when it does not.
    void ShowConnectionPopup() override;
    void SetLanguage(std::string_view language) override;

private:
    LoginManager& login_;
    PopupManager& popups_;
    RequestManager& request_;
};

}  // namespace Tamri
