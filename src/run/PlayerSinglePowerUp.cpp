#include "run/PlayerSinglePowerUp.h"

#include "app/GameScreen.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/DataSelf.h"
#include "run/Restaurant.h"
#include "run/RunOverlays.h"

namespace Tamri {
namespace {

UserData& User() { return DataSelf::Instance()->User; }

}  // namespace

bool PlayerSinglePowerUp::ShouldFireByRemote(const RemoteState& state) {
    if (!state.Pressed || !state.Interactable) return false;
    if (state.NeverPlayedTutorial) return state.AtFreezeTutorialStep;
    return !state.PopupOpen && !state.PopupClosing;
}

// The tutorial's step and the popups come from the layers above the run.
PlayerSinglePowerUp::RemoteState PlayerSinglePowerUp::GatherRemoteState() const {
    RemoteState state;
    state.Pressed = platform::Input::GetKeyDown(platform::KeyCode::JoystickButton0);
    state.Interactable = Button && Button->IsInteractable();
    state.NeverPlayedTutorial = User().HasNeverPlayedTutorial();
    GameScreen* screen = GameScreen::GetInstance();
    if (!state.Pressed || !screen || !screen->Restaurant) return state;
    const RunOverlays& overlays = screen->Restaurant->GetOverlays();
    state.AtFreezeTutorialStep = overlays.TutorialStep() == static_cast<int>(Enum::TutorialTrigger::FreezeObstacle);
    state.PopupOpen = overlays.IsPopupOpen();
    state.PopupClosing = overlays.IsPopupClosing();
    return state;
}

void PlayerSinglePowerUp::Update() {
    if (ShouldFireByRemote(GatherRemoteState())) ActivePowerUp();
}

void PlayerSinglePowerUp::ActivePowerUp() {
    GameScreen* screen = GameScreen::GetInstance();
    Restaurant* restaurant = screen ? screen->Restaurant : nullptr;
    if (!restaurant) return;
    switch (User().PowerUp) {
        case BlueprintType::Freeze:
            restaurant->PowerUpFreeze();
            return;
        case BlueprintType::LuckyDay:
            restaurant->PowerUpLuckyDay();
            return;
        case BlueprintType::PatientCustomer:
            restaurant->PowerUpPatientCustomer();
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
