/*
 * Builds the pause popup, with two volume sliders, a main menu button and a resume button, and
 * returns the opener that shows it. The first call of the opener runs Build, which wires the
 * controls to PopupPause and stores them in its fields; later calls show the same popup while it
 * exists.
 */
#include "screens/PauseBuilder.h"

#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "screens/PopupParts.h"
#include "screens/PopupPause.h"
#include "ui/FocusGroup.h"

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Button;
using namespace PopupParts;

PopupPause& Build(GameScreen& screen) {
    GameObject& root = *GameObject::Create("PopupPause", Manager::Instance()->Popup->Canvas());
    auto& popup = *root.AddComponent<PopupPause>();
    popup.Screen = &screen;
    GameObject& card = PopupPrefabs::BuildFrame(root, popup, {640, 420});
    Heading(card, "Pause/Title");
    popup.SlidingBarBGM = VolumeSlider::Build(card, "Music", "Options/Music", {0, 90});
    popup.SlidingBarSFX = VolumeSlider::Build(card, "Sound", "Options/Sound", {0, 18});
    // The listeners hold the popup by reference; it sits on the root object above these controls.
    popup.SlidingBarBGM.Slider->OnValueChanged().AddPersistentListener(
        [&popup](float value) { popup.OnSliderBGMChange(value); });
    popup.SlidingBarSFX.Slider->OnValueChanged().AddPersistentListener(
        [&popup](float value) { popup.OnSliderSFXChange(value); });
    Button& menu = Captioned(card, "MainMenuButton", "UI_Button", "Pause/MainMenu", {-140, -120}, {240, 76});
    Button& resume = Captioned(card, "ResumeButton", "UI_ButtonGreen", "Pause/Resume", {140, -120}, {240, 76});
    CloseSound(resume);
    menu.OnClick().AddPersistentListener([&popup] { popup.GoToMainMenu(); });
    resume.OnClick().AddPersistentListener([&popup] { popup.Close(); });
    // The back key resumes.
    popup.CloseButton = &resume;
    // Holds the two buttons alone, while the focus group below also takes the sliders' selectors,
    // in order from top to bottom.
    popup.ButtonList = {&menu, &resume};
    auto* focus = root.AddComponent<FocusGroup>();
    focus->Buttons = {popup.SlidingBarBGM.Selector, popup.SlidingBarSFX.Selector, &menu, &resume};
    focus->Sideways = {popup.SlidingBarBGM.Selector, popup.SlidingBarSFX.Selector};
    // Starts disabled and is handed to the popup as Selectors.
    focus->SetEnabled(false);
    popup.Selectors = focus;
    return popup;
}

}  // namespace

MenuScreens::Opener BuildPause(platform::World&, GameScreen& screen) {
    // The screen is captured by reference and then kept by the popup as a pointer, so it must
    // outlive both.
    return [&screen, popup = platform::Ref<PopupPause>()]() mutable {
        if (!popup) popup = &Build(screen);
        popup->Show();
    };
}

}  // namespace Tamri
