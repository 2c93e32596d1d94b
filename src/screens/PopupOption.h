#pragma once
// The options popup of the main menu: the music and effect volumes (applied
// as they move, saved when the popup closes), the language, the Play Games
// sign-in, and the pages behind it: the credits, the privacy policy and the
// data-sharing consent. The back key goes back from a page to the options
// page first and only then closes the popup.
#include "app/PopupBase.h"
#include "screens/VolumeSlider.h"

#include <array>

namespace platform::ui {
class Text;
}

namespace Tamri {

class ConsentSetting;
class FocusGroup;
class LocalizedText;
class PolicyUI;

class PopupOption : public PopupBase {
public:
    VolumeSlider SlidingBarBGM;
    VolumeSlider SlidingBarSFX;
    // The sign-in button, and the one that takes its place once signed in.
    std::array<platform::ui::Button*, 2> Buttons{};
    platform::GameObject* OptionObject = nullptr;
    platform::GameObject* CreditObject = nullptr;
    Tamri::PolicyUI* PolicyUI = nullptr;
    // Each page's entry on the options page and its own back button: the
    // remote's focus goes to the one shown.
    platform::ui::Button* CreditsButton = nullptr;
    platform::ui::Button* CreditBackButton = nullptr;
    platform::ui::Button* PrivacyButton = nullptr;
    platform::ui::Button* PolicyBackButton = nullptr;
    // The entry of the consent page, the page and the panel on it.
    platform::ui::Button* ConsentButton = nullptr;
    platform::GameObject* ConsentObject = nullptr;
    ConsentSetting* ConsentPanel = nullptr;
    platform::ui::Button* LanguageButton = nullptr;
    platform::ui::Text* LanguageName = nullptr;
    // Shown only with the developer setting: opens the tuning panel.
    platform::ui::Button* TuningButton = nullptr;
    FocusGroup* DefaultSelector = nullptr;
    // The card's heading, which names the page shown.
    LocalizedText* Title = nullptr;

    void Show();
    void Close();
    void Login();
    void SynchronizeLoginButton();
    void SetActiveCredit(bool isActive);
    void SetActivePolicyUI(bool isActive);
    void SetActiveConsentSetting(bool isActive);
    void OnSliderBGMChange(float value);
    void OnSliderSFXChange(float value);
    // English and Indonesian in turn, kept in the device record.
    void SwitchLanguage();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool HandleBackKey();
    void ShowLanguageName();
    void ShowTitle(const char* key);
    void FocusOn(platform::ui::Button* button);
};

}  // namespace Tamri
