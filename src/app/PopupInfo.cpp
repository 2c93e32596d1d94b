/*
 * Fills the information popup from localisation keys or ready text and runs its button. Setters
 * return the popup so that calls chain, and SetDefault comes first in a chain because it drops the
 * actions added before it.
 */
#include "app/PopupInfo.h"

#include "app/Translate.h"
#include "platform/ui/Text.h"

namespace Tamri {
namespace {

void Write(platform::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

PopupInfo& PopupInfo::SetDefault() {
    // A fresh fill never inherits an earlier caller's actions.
    listeners_.Clear();
    SetTitleText("");
    SetInfoText("");
    SetButtonText("Popup/Ok");
    return *this;
}

PopupInfo& PopupInfo::SetTitleText(const std::string& key) {
    Write(TitleText, key.empty() ? key : Translate(key));
    return *this;
}

PopupInfo& PopupInfo::SetInfoText(const std::string& key) {
    infoKey_ = key;
    Write(InfoText, key.empty() ? key : Translate(key));
    return *this;
}

PopupInfo& PopupInfo::SetButtonText(const std::string& key) {
    Write(CloseButtonText, Translate(key));
    return *this;
}

// The bare key is stored last because SetInfoText has just put the prefixed one in infoKey_. For
// "Offline" the texts come from "PopupTitle/Offline" and "Popup/Offline", while InfoKey() returns
// "Offline".
PopupInfo& PopupInfo::SetKeyText(const std::string& key) {
    SetTitleText("PopupTitle/" + key);
    SetInfoText("Popup/" + key);
    infoKey_ = key;
    return *this;
}

PopupInfo& PopupInfo::SetCustomInfoText(const std::string& text) {
    infoKey_.clear();
    Write(InfoText, text);
    return *this;
}

PopupInfo& PopupInfo::SetButtonListener(std::function<void()> action) {
    listeners_.Add(std::move(action));
    return *this;
}

void PopupInfo::Close() {
    listeners_.Clear();
    DeactivatePopup();
}

void PopupInfo::PressClose() {
    listeners_.PressThen([this] { Close(); });
}

}  // namespace Tamri
