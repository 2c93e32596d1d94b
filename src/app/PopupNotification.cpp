/*
 * Fills the reward notification and runs its button. The title and button texts are localisation
 * keys, while the reward text is displayed exactly as given. Call SetDefault before the other
 * setters, since it overwrites those texts and drops the listeners.
 */
#include "app/PopupNotification.h"

#include "app/Translate.h"
#include "data/EnumNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tamri {

// The icon is not reset here: without a SetIcon call the popup keeps the picture it already had.
PopupNotification& PopupNotification::SetDefault() {
    SetTitleText("Popup/YouGet");
    SetRewardText("");
    SetCloseButtonText("Popup/Ok");
    listeners_.Clear();
    return *this;
}

PopupNotification& PopupNotification::SetTitleText(const std::string& key) {
    if (TitleText) TitleText->SetText(Translate(key));
    return *this;
}

PopupNotification& PopupNotification::SetCloseButtonText(const std::string& key) {
    if (CloseButtonText) CloseButtonText->SetText(Translate(key));
    return *this;
}

PopupNotification& PopupNotification::SetRewardText(const std::string& text) {
    if (RewardText) RewardText->SetText(text);
    return *this;
}

// The icon pictures are the sprites named after the icon ("Icon_TamriCoin").
PopupNotification& PopupNotification::SetIcon(Enum::Icon icon) {
    if (Icon) Icon->SetSprite("Icon_" + EnumName(icon));
    return *this;
}

PopupNotification& PopupNotification::SetButtonListener(std::function<void()> action) {
    listeners_.Add(std::move(action));
    return *this;
}

// Listeners survive closing; SetDefault is what clears them.
void PopupNotification::Close() { DeactivatePopup(); }

void PopupNotification::PressClose() {
    listeners_.PressThen([this] { Close(); });
}

}  // namespace Tamri
