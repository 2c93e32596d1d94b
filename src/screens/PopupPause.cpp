#include "screens/PopupPause.h"

#include "app/GameScreen.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "player/DataSelf.h"
#include "player/PlayerHost.h"
#include "run/Restaurant.h"
#include "ui/FocusGroup.h"

namespace Tamri {

void PopupPause::Show() {
    const DeviceData& device = *DataSelf::Instance()->Device;
    SlidingBarBGM.Slider->SetValueWithoutNotify(device.BGM);
    SlidingBarSFX.Slider->SetValueWithoutNotify(device.SFX);
    Restaurant& restaurant = *Screen->Restaurant;
    _isSwipeDetected = restaurant.IsSwipe;
    restaurant.SetSwipeDetected(false);
    // The shift runs on under the opening popup, then stands still.
    platform::Ref<PopupPause> self(this);
    OnSync = [self] {
        if (self) self->SetPause(true);
    };
    ActivatePopup();
    if (Selectors) Selectors->Focus(CloseButton);
}

void PopupPause::Close() {
    // A resume before the popup had finished opening must not freeze the shift afterwards.
    OnSync = nullptr;
    SetPause(false);
    DataSelf::Instance()->Save<DeviceData>();
    Screen->Restaurant->SetSwipeDetected(_isSwipeDetected);
    DeactivatePopup();
}

void PopupPause::GoToMainMenu() {
    Close();
    Screen->Restaurant->ExitRestaurant();
    Screen->GoToMainMenu();
}

void PopupPause::SetPause(bool isPause) { platform::Time::SetTimeScale(isPause ? 0.0f : 1.0f); }

void PopupPause::OnSliderBGMChange(float value) {
    DataSelf::Instance()->Device->BGM = value;
    DataSelf::Instance()->GetHost().SyncVolume();
}

void PopupPause::OnSliderSFXChange(float value) {
    DataSelf::Instance()->Device->SFX = value;
    DataSelf::Instance()->GetHost().SyncVolume();
}

// As in the options popup, the remote's left and right keys slide a focused
// volume; the game's clock stands still, so the real frame time moves it.
void PopupPause::LateUpdate() {
    if (!IsPopupActive()) return;
    if (SlidingBarSFX.IsFocused()) SlidingBarSFX.Slide(platform::Time::UnscaledDeltaTime());
    if (SlidingBarBGM.IsFocused()) SlidingBarBGM.Slide(platform::Time::UnscaledDeltaTime());
}

}  // namespace Tamri
