#pragma once
// The consent panel the options popup embeds: a switch showing whether the
// player lets the game collect usage data, and a button to the analytics
// service's page for the data it holds. Switching on applies at once;
// switching off asks first ("Consent/OptOutQuestion", the safe answer
// focused) and only a yes stores it. A decision is stored in the device
// record and reaches analytics, advertising and Facebook through the
// sign-in's SetConsent. Build it into a panel with BuildConsentSetting; its
// two buttons are named "ConsentToggle" and "DeleteDataButton" for scripts
// and join the embedding popup's focus order through Buttons().
#include "platform/core/Component.h"

#include <functional>
#include <vector>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace Tamri {

class ConsentSetting : public platform::Component {
public:
    platform::ui::Button* ConsentToggle = nullptr;
    platform::ui::Image* ToggleKnob = nullptr;
    platform::ui::Text* ToggleText = nullptr;
    platform::ui::Button* DeleteDataButton = nullptr;

    // Shows the stored decision (off when none is stored) and the panel.
    void Show();
    void Close();
    // The switch's handler: the player asks for isOn.
    void ChangeConsent(bool isOn);
    void SetConsent(bool isConsent);
    void DeleteData();

    bool IsOn() const { return isOn_; }
    std::vector<platform::ui::Button*> Buttons() const { return {ConsentToggle, DeleteDataButton}; }

private:
    void ShowSwitch(bool isOn);

    bool isOn_ = false;
};

// Builds the panel under parent (centred, 520 x 160), hidden until Show.
ConsentSetting& BuildConsentSetting(platform::GameObject& parent);

}  // namespace Tamri
