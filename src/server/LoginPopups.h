#pragma once
// The dialogues the sign-in needs. The sign-in sits below the popups, so it
// names only these; the popup manager implements them and is handed to the
// sign-in when the managers are built. Each answer arrives when the player
// presses a button.
#include <functional>
#include <string_view>

namespace Tamri {

class LoginPopups {
public:
    virtual ~LoginPopups() = default;

    // The information popup of a key ("NoPlayServices"); done runs on its button.
    virtual void ShowInformation(std::string_view key, std::function<void()> done) = 0;
    // The consent question; answer gets the player's choice.
    virtual void AskConsent(std::function<void(bool)> answer) = 0;
};

}  // namespace Tamri
