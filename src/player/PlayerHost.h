#pragma once
// What the player's records ask of the game above them: whether the player
// is signed in, the popups a purchase shows, and the audio and localisation
// that follow the device record. The application implements it and hands it
// to DataSelf when it builds the game; until then this base answers as a
// device that is offline and has no screens: not signed in, popups only
// logged.
#include <string_view>

namespace Tamri {

class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    // Google Play Games sign-in succeeded; server operations need it.
    virtual bool IsPlatformLogin() const { return false; }
    // The information popup with the localised text of key ("Shop/NotEnoughMoney").
    virtual void ShowInfoPopup(std::string_view key);
    // The popup that says the server cannot be reached or the feature is off.
    virtual void ShowConnectionPopup();
    // The audio takes the device record's volumes.
    virtual void SyncVolume() {}
    // The localisation switches to the language of that name ("English").
    virtual void SetLanguage(std::string_view) {}
};

}  // namespace Tamri
