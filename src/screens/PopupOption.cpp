#include "screens/PopupOption.h"

#include "app/ConsentSetting.h"
#include "app/Manager.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "data/Helper.h"
#include "data/Localization.h"
#include "data/SoundPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "player/PlayerHost.h"
#include "screens/PolicyUI.h"
#include "server/LoginManager.h"
#include "ui/FocusGroup.h"
#include "ui/LocalizedText.h"

namespace Tamri {
namespace {

using platform::SystemLanguage;

void PlayClose() {
    if (SoundPlayer* player = SoundPlayer::Current()) player->PlayOneShot(Enum::Sound::CloseButton);
}

bool IsShown(const platform::GameObject* object) { return object && object->ActiveSelf(); }

}  // namespace

void PopupOption::Show() {
    const DeviceData& device = *DataSelf::Instance()->Device;
    SlidingBarBGM.Slider->SetValueWithoutNotify(device.BGM);
    SlidingBarSFX.Slider->SetValueWithoutNotify(device.SFX);
    SynchronizeLoginButton();
    SetActiveCredit(false);
    if (ConsentObject) ConsentObject->SetActive(false);
    if (PolicyUI) PolicyUI->Close();
    if (OptionObject) OptionObject->SetActive(true);
    ShowLanguageName();
    ActivatePopup();
    if (DefaultSelector) DefaultSelector->Focus(SlidingBarBGM.Selector);
}

void PopupOption::SynchronizeLoginButton() {
    const bool signedIn = Manager::Instance()->Login->IsPlatformLogin();
    Buttons[0]->GetGameObject().SetActive(!signedIn);
    Buttons[1]->GetGameObject().SetActive(signedIn);
}

void PopupOption::Login() {
    Manager& manager = *Manager::Instance();
    if (!Helper::IsPlayServicesAvailable()) {
        manager.Popup->Info().SetKeyText("NoPlayServices").Show();
        return;
    }
    if (manager.Login->IsPlatformLogin()) return;
    platform::Ref<PopupOption> self(this);
    manager.Login->DoLoginSequence([self, &manager] {
        if (!self) return;
        self->SynchronizeLoginButton();
        if (manager.Login->IsPlatformLogin() && self->DefaultSelector) self->DefaultSelector->SetActiveRoutine();
    });
}

// The focus moves before the pages change, while the button that holds it is
// still shown: a hidden focus is no focus, and the group would keep it there.
void PopupOption::SetActiveCredit(bool isActive) {
    FocusOn(isActive ? CreditBackButton : CreditsButton);
    if (OptionObject) OptionObject->SetActive(!isActive);
    if (CreditObject) CreditObject->SetActive(isActive);
    ShowTitle(isActive ? "Options/Credits" : "Options/Title");
}

// The page shows once the policy has come; the remote's focus waits on its
// back button meanwhile, and returns to the entry if the fetch fails.
void PopupOption::SetActivePolicyUI(bool isActive) {
    FocusOn(isActive ? PolicyBackButton : PrivacyButton);
    if (OptionObject) OptionObject->SetActive(!isActive);
    ShowTitle(isActive ? "Options/Privacy" : "Options/Title");
    if (!PolicyUI) return;
    if (isActive)
        PolicyUI->Show();
    else
        PolicyUI->Close();
}

// The consent panel: the decision shown and changed (withdrawing asks
// first), and the way to the data the analytics service holds.
void PopupOption::SetActiveConsentSetting(bool isActive) {
    if (ConsentPanel) FocusOn(isActive ? ConsentPanel->ConsentToggle : ConsentButton);
    if (OptionObject) OptionObject->SetActive(!isActive);
    if (ConsentObject) ConsentObject->SetActive(isActive);
    ShowTitle(isActive ? "Options/Consent" : "Options/Title");
    if (!ConsentPanel) return;
    if (isActive)
        ConsentPanel->Show();
    else
        ConsentPanel->Close();
}

void PopupOption::OnSliderBGMChange(float value) {
    DataSelf::Instance()->Device->BGM = value;
    DataSelf::Instance()->GetHost().SyncVolume();
}

void PopupOption::OnSliderSFXChange(float value) {
    DataSelf::Instance()->Device->SFX = value;
    DataSelf::Instance()->GetHost().SyncVolume();
}

void PopupOption::SwitchLanguage() {
    DataSelf& data = *DataSelf::Instance();
    const bool english = data.Device->Language != static_cast<std::int32_t>(SystemLanguage::Indonesian);
    data.Device->Language = static_cast<std::int32_t>(english ? SystemLanguage::Indonesian : SystemLanguage::English);
    data.Save<DeviceData>();
    // The player's own choice, even over a language the run was started with.
    if (Localization* localization = Localization::Current()) {
        localization->SetCurrentLanguage(platform::SystemLanguageName(data.Device->Language));
    }
    ShowLanguageName();
}

// Each language by its own name, so that a player who cannot read the
// current one still finds theirs.
void PopupOption::ShowLanguageName() {
    if (!LanguageName) return;
    const bool indonesian =
        DataSelf::Instance()->Device->Language == static_cast<std::int32_t>(SystemLanguage::Indonesian);
    LanguageName->SetText(indonesian ? "Bahasa Indonesia" : "English");
}

void PopupOption::FocusOn(platform::ui::Button* button) {
    if (DefaultSelector && button) DefaultSelector->Focus(button);
}

void PopupOption::ShowTitle(const char* key) {
    if (Title && Title->Key() != key) Title->SetKey(key);
}

void PopupOption::Close() {
    DataSelf::Instance()->Save<DeviceData>();
    DeactivatePopup();
}

bool PopupOption::HandleBackKey() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape) || AlredyTriggerClose) return false;
    if (PopupStack().size() != 1) return false;
    if (IsShown(CreditObject)) {
        PlayClose();
        SetActiveCredit(false);
        return true;
    }
    if (IsShown(ConsentObject)) {
        PlayClose();
        SetActiveConsentSetting(false);
        return true;
    }
    if (PolicyUI && PolicyUI->IsShown()) {
        PlayClose();
        SetActivePolicyUI(false);
        return true;
    }
    return false;
}

void PopupOption::Update() {
    if (!IsPopupActive()) return;
    if (HandleBackKey()) return;
    PopupBase::Update();
}

// The remote's left and right keys slide a focused volume (its caption has
// no sideways neighbours in the focus graph, so the focus stays).
void PopupOption::LateUpdate() {
    if (!IsPopupActive() || !IsShown(OptionObject)) return;
    if (SlidingBarSFX.IsFocused()) SlidingBarSFX.Slide(platform::Time::DeltaTime());
    if (SlidingBarBGM.IsFocused()) SlidingBarBGM.Slide(platform::Time::DeltaTime());
}

}  // namespace Tamri
