/*
 * Fires the user's chosen power-up into the restaurant, from the button or from joystick button 0.
 * Each frame Update gathers a RemoteState, ShouldFireByRemote decides from that state alone, and
 * ActivePowerUp picks the restaurant call by the user's current PowerUp.
 */
#include "run/PlayerSinglePowerUp.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/DataSelf.h"
#include "run/Restaurant.h"
#include "run/RunOverlays.h"

namespace Tamri {
namespace {

UserData& User() { return *DataSelf::Instance()->User; }

}  // namespace

bool PlayerSinglePowerUp::ShouldFireByRemote(const RemoteState& state) {
    if (!state.Pressed || !state.Interactable) return false;
    // In the first tutorial the step alone decides and the popup flags are not looked at.
    if (state.NeverPlayedTutorial) return state.AtFreezeTutorialStep;
    return !state.PopupOpen && !state.PopupClosing;
}

// The tutorial's step and the popups come from the layers above the run.
PlayerSinglePowerUp::RemoteState PlayerSinglePowerUp::GatherRemoteState() const {
    RemoteState state;
    state.Pressed = platform::Input::GetKeyDown(platform::KeyCode::JoystickButton0);
    state.Interactable = Button && Button->IsInteractable();
    state.NeverPlayedTutorial = User().HasNeverPlayedTutorial();
    if (!state.Pressed || !Restaurant) return state;
    const RunOverlays& overlays = Restaurant->GetOverlays();
    state.AtFreezeTutorialStep = overlays.TutorialStep() == static_cast<int>(Enum::TutorialTrigger::FreezeObstacle);
    state.PopupOpen = overlays.IsPopupOpen();
    state.PopupClosing = overlays.IsPopupClosing();
    return state;
}

void PlayerSinglePowerUp::Update() {
    if (ShouldFireByRemote(GatherRemoteState())) ActivePowerUp();
}

void PlayerSinglePowerUp::ActivePowerUp() {
    if (!Restaurant) return;
    switch (User().PowerUp) {
        case BlueprintType::Freeze:
            Restaurant->PowerUpFreeze();
            return;
        case BlueprintType::LuckyDay:
            Restaurant->PowerUpLuckyDay();
            return;
        case BlueprintType::PatientCustomer:
            Restaurant->PowerUpPatientCustomer();
            return;
        // User().PowerUp is a general BlueprintType, so it can hold kinds that cannot be fired;
        // those are logged.
        default:
            platform::Log::Error("PowerUp [" + EnumName(User().PowerUp) + "] is not a power-up.");
    }
}

void PlayerSinglePowerUp::Synchronize() {
    if (Image) Image->SetSprite("Upgrade_" + EnumName(User().PowerUp));
}

void PlayerSinglePowerUp::SetInteractible(bool isInteractible) {
    if (Button) Button->SetInteractable(isInteractible);
}

}  // namespace Tamri
