#pragma once
// What the player's records ask of the game around them, answered by the
// managers: whether Play Games is signed in, the information popups by key,
// the connection popup, the volumes and the language. Handed to DataSelf when the root
// manager is built.
#include "player/PlayerHost.h"

namespace Tamri {

class AudioManager;
class LoginManager;
class PopupManager;
class RequestManager;

class GameHost : public PlayerHost {
public:
    GameHost(LoginManager& login, PopupManager& popups, RequestManager& request, AudioManager& audio)
        : login_(login), popups_(popups), request_(request), audio_(audio) {}

    bool IsPlatformLogin() const override;
    void ShowInfoPopup(std::string_view key) override;
    // "SomeFeatureDisable" while the server answers, "NoConnection" when it does not.
    void ShowConnectionPopup() override;
    void SyncVolume() override;
    void SetLanguage(std::string_view language) override;

private:
    LoginManager& login_;
    PopupManager& popups_;
    RequestManager& request_;
    AudioManager& audio_;
};

}  // namespace Tamri
