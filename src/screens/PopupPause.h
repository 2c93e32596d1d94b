#pragma once
// The pause of a shift: the run's time stands still from the moment the
// popup has finished opening (swipes are cut at once), the volumes can be
// changed, and the player resumes (the close button, or the back key) or
// leaves the shift for the main menu without a game over.
#include "app/PopupBase.h"
#include "screens/VolumeSlider.h"

namespace Tamri {

class FocusGroup;
class GameScreen;

class PopupPause : public PopupBase {
public:
    VolumeSlider SlidingBarBGM;
    VolumeSlider SlidingBarSFX;
    FocusGroup* Selectors = nullptr;
    GameScreen* Screen = nullptr;

    void Show();
    // Resumes the shift.
    void Close();
    void GoToMainMenu();
    void SetPause(bool isPause);
    void OnSliderBGMChange(float value);
    void OnSliderSFXChange(float value);

protected:
    void LateUpdate() override;

private:
    bool _isSwipeDetected = false;
};

}  // namespace Tamri
