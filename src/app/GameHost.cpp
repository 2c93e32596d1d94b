/*
 * Passes what the player's records ask for on to the manager that can do it. The host holds
 * references only, so the managers must outlive it.
 */
#include "app/GameHost.h"

#include "app/AudioManager.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "data/Localization.h"
#include "platform/core/Settings.h"
#include "server/LoginManager.h"
#include "server/RequestManager.h"

#include <string>

namespace Tamri {

bool GameHost::IsPlatformLogin() const { return login_.IsPlatformLogin(); }

void GameHost::ShowInfoPopup(std::string_view key) { popups_.Info().SetKeyText(std::string(key)).Show(); }

void GameHost::ShowConnectionPopup() {
    // The popup is opened inside the callback, since its text depends on the answer.
    request_.CanConnectToServer([this](bool reachable) {
        popups_.Info().SetKeyText(reachable ? "SomeFeatureDisable" : "NoConnection").Show();
    });
}

void GameHost::SyncVolume() { audio_.SyncVolume(); }

// A language given for this run (--language) stands over the device record's.
void GameHost::SetLanguage(std::string_view language) {
    Localization* localization = Localization::Current();
    if (!localization) return;
    // The setting holds a code where Localization takes a name: "id" becomes "Indonesian" and any
    // other value "English".
    if (const auto chosen = platform::Settings::Default().Get("language")) {
        localization->SetCurrentLanguage(*chosen == "id" ? "Indonesian" : "English");
        return;
    }
    localization->SetCurrentLanguage(language);
}

}  // namespace Tamri
