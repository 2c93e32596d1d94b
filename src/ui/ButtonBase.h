#pragma once
// The sound of a button: every click of the button it is bound to plays
// Sound (the click, or the close sound for buttons that close a view) through
// the game's SoundPlayer. Without one installed the button is silent.
#include "data/Enum.h"
#include "platform/core/Component.h"

namespace platform::ui {
class Button;
}

namespace Tamri {

class ButtonBase : public platform::Component {
public:
    Enum::Sound Sound = Enum::Sound::ClickButton;

    static void PlayButtonClick();
    static void PlayButtonClose();

    // Plays Sound on every click of button from now on.
    void Bind(platform::ui::Button& button);
};

}  // namespace Tamri
