#pragma once
// The fire button of the power-up chosen in the upgrade room, on the panel
// the game screen shows exactly while the power-up bar is full. The remote's
// OK key fires it too, while the panel is shown, outside popups, and during
// the first tutorial only at its freeze step.
#include "platform/core/Component.h"

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace Tamri {

class Restaurant;

class PlayerSinglePowerUp : public platform::Component {
public:
    // What firing by the remote looks at besides the key itself, gathered
    // each frame from the tutorial and the popup layer.
    struct RemoteState {
        bool Pressed = false;
        bool Interactable = false;
        bool NeverPlayedTutorial = false;
        bool AtFreezeTutorialStep = false;
        bool PopupOpen = false;
        bool PopupClosing = false;  // the popup layer's AlredyTriggerClose
    };

    platform::ui::Image* Image = nullptr;
    platform::ui::Button* Button = nullptr;
    // The shift the button fires into; handed over when the HUD is built.
    Tamri::Restaurant* Restaurant = nullptr;

    static bool ShouldFireByRemote(const RemoteState& state);

    // Fires the chosen power-up through the run.
    void ActivePowerUp();
    // The icon of the chosen power-up.
    void Synchronize();
    void SetInteractible(bool isInteractible);

protected:
    void Update() override;

private:
    RemoteState GatherRemoteState() const;
};

}  // namespace Tamri
