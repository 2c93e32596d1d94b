#pragma once
// The game's answers to what the player's records ask of it: sign-in through
// Google Play Games, the information popup by key, and the connection popup,
// which says "NoConnection" when the server cannot be reached and
// "SomeFeatureDisable" when it can but the player is not signed in.
#include "player/PlayerHost.h"

namespace Tamri {

class PopupManager;
class RequestManager;

class GamePlayerHost : public PlayerHost {
public:
    PopupManager* Popups = nullptr;
    RequestManager* Request = nullptr;

    bool IsPlatformLogin() const override;
    void ShowInfoPopup(std::string_view key) override;
    void ShowConnectionPopup() override;
};

}  // namespace Tamri
