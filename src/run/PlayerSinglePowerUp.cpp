#include "run/PlayerSinglePowerUp.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/DataSelf.h"
#include "run/Restaurant.h"

namespace Tamri {
namespace {

UserData& User() { return *DataSelf::Instance()->User; }

}  // namespace

bool PlayerSinglePowerUp::ShouldFireByRemote(const RemoteState& state) {
    if (!state.Pressed || !state.Interactable) return false;
    if (state.NeverPlayedTutorial) return state.AtFreezeTutorialStep;
    return !state.PopupOpen && !state.PopupClosing;
}

// The tutorial's driver and the popup layer are not part of the game yet:
// until they are, no freeze step is reached and no popup is open.
PlayerSinglePowerUp::RemoteState PlayerSinglePowerUp::GatherRemoteState() const {
    RemoteState state;
    state.Pressed = platform::Input::GetKeyDown(platform::KeyCode::JoystickButton0);
    state.Interactable = Button && Button->IsInteractable();
    state.NeverPlayedTutorial = User().HasNeverPlayedTutorial();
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
