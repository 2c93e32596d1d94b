/*
 * Answers the player records' sign-in and popup requests from Play Games and the popup manager,
 * and leaves a request to the base class while a pointer it needs is unset.
 */
#include "app/GamePlayerHost.h"

#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "platform/services/PlayGames.h"
#include "server/RequestManager.h"

#include <string>

namespace Tamri {

bool GamePlayerHost::IsPlatformLogin() const { return platform::PlayGames::Current().IsAuthenticated(); }

void GamePlayerHost::ShowInfoPopup(std::string_view key) {
    if (!Popups) return PlayerHost::ShowInfoPopup(key);
    Popups->Info().SetKeyText(std::string(key)).Show();
}

void GamePlayerHost::ShowConnectionPopup() {
    if (!Popups || !Request) return PlayerHost::ShowConnectionPopup();
    // Copied so that the answer needs the popup manager, not this host.
    PopupManager* popups = Popups;
    Request->CanConnectToServer([popups](bool reachable) {
        popups->Info().SetKeyText(reachable ? "SomeFeatureDisable" : "NoConnection").Show();
    });
}

}  // namespace Tamri
