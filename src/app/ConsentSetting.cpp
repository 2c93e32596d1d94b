/*
 * Runs the consent switch and builds the panel around it. A press asks for the opposite of the
 * state last drawn: on goes straight to SetConsent, off gets there only through the confirmed
 * question. SetConsent stores the choice, redraws the switch and tells the sign-in. ShowSwitch
 * alone sets isOn_, so the state and its picture change together.
 */
#include "app/ConsentSetting.h"

#include "app/Manager.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/PopupSelection.h"
#include "app/Translate.h"
#include "app/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "server/LoginManager.h"

namespace Tamri {
namespace {

using namespace UiKit;
using platform::ui::TextAnchor;

constexpr glm::vec4 kOnColour{0.36f, 0.72f, 0.45f, 1.0f};
constexpr glm::vec4 kOffColour{0.62f, 0.58f, 0.55f, 1.0f};

}  // namespace

// Reads the record afresh at each opening; a missing device record shows as off, just as a missing
// decision does.
void ConsentSetting::Show() {
    const auto& device = DataSelf::Instance()->Device;
    ShowSwitch(device && device->IsConsentData.value_or(false));
    GetGameObject().SetActive(true);
}

void ConsentSetting::Close() { GetGameObject().SetActive(false); }

void ConsentSetting::ChangeConsent(bool isOn) {
    if (isOn) {
        SetConsent(true);
        return;
    }
    // The switch is not redrawn here, so it goes on showing the old state until the player
    // confirms. The listener holds this, so the panel has to outlive the question.
    Manager::Instance()
        ->Popup->Selection()
        .SetQuestionText("Consent/OptOutQuestion")
        .SetBackgroundSize(700, 400)
        .SetConfirmListener([this] { SetConsent(false); })
        .SetReverse(true)
        .Show();
}

void ConsentSetting::SetConsent(bool isConsent) {
    DataSelf& self = *DataSelf::Instance();
    // Without a device record nothing is saved, but the switch and the sign-in still get the
    // choice.
    if (self.Device) {
        self.Device->IsConsentData = isConsent;
        self.Save<DeviceData>();
    }
    ShowSwitch(isConsent);
    if (Manager* manager = Manager::Instance(); manager && manager->Login) manager->Login->SetConsent(isConsent);
}

// The address comes through a callback; when it has none, the player gets the no-connection
// message instead of a page.
void ConsentSetting::DeleteData() {
    platform::Analytics::FetchPrivacyUrl([](std::optional<std::string> url) {
        if (url) platform::AndroidBridge::OpenUrl(*url);
        else Manager::Instance()->Popup->Info().SetKeyText("NoConnection").Show();
    });
}

void ConsentSetting::ShowSwitch(bool isOn) {
    isOn_ = isOn;
    if (ToggleKnob) {
        ToggleKnob->SetColor(isOn ? kOnColour : kOffColour);
        platform::ui::RectTransformOf(ToggleKnob->GetGameObject()).SetAnchoredPosition({isOn ? 50.0f : -50.0f, 0});
    }
    if (ToggleText) ToggleText->SetText(Translate(isOn ? "Consent/On" : "Consent/Off"));
}

// The toggle's caption is built empty and its knob uncoloured, because Show fills in both before
// it makes the panel visible.
ConsentSetting& BuildConsentSetting(platform::GameObject& parent) {
    platform::ui::RectTransform& panel = Centred(parent, "ConsentSetting", {0, 0}, {520, 160});
    platform::GameObject& root = panel.GetGameObject();
    auto& setting = *root.AddComponent<ConsentSetting>();
    platform::ui::Text& caption = Label(Centred(root, "Caption", {-90, 40}, {320, 50}), "", 26, TextAnchor::MiddleLeft, kInk);
    // Some languages say it at more length.
    caption.SetBestFit(true);
    caption.SetBestFitRange(16, 26);
    Localize(caption, "Consent/Setting");
    platform::ui::Button& toggle = CaptionButton(root, "ConsentToggle", "UI_ButtonGrey", "", {150, 40}, {160, 56});
    // The caption is looked up by the child name "Label", here and for the delete button; the
    // result is used unchecked, so that name must stay.
    setting.ToggleText = toggle.GetGameObject().Find("Label")->GetComponent<platform::ui::Text>();
    setting.ToggleKnob = &Picture(Centred(toggle.GetGameObject(), "Knob", {-50, 0}, {40, 40}), "UI_Circle");
    toggle.OnClick().AddPersistentListener([&setting] { setting.ChangeConsent(!setting.IsOn()); });
    platform::ui::Button& erase = CaptionButton(root, "DeleteDataButton", "UI_Button", "", {0, -40}, {320, 60});
    Localize(*erase.GetGameObject().Find("Label")->GetComponent<platform::ui::Text>(), "Consent/DeleteData");
    erase.OnClick().AddPersistentListener([&setting] { setting.DeleteData(); });
    setting.ConsentToggle = &toggle;
    setting.DeleteDataButton = &erase;
    root.SetActive(false);
    return setting;
}

}  // namespace Tamri
