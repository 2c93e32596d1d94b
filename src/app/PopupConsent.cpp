/*
 * Puts the game's name into the translated question and passes the answer to a callback that is
 * used once.
 */
#include "app/PopupConsent.h"

#include "app/Translate.h"
#include "platform/ui/Text.h"

namespace Tamri {

PopupConsent& PopupConsent::SetDefault() {
    std::string question = Translate("Consent/AskConsent");
    const std::string placeholder = "{name}";
    for (auto at = question.find(placeholder); at != std::string::npos; at = question.find(placeholder, at)) {
        question.replace(at, placeholder.size(), GAME_NAME);
        // The search resumes after the inserted name, so inserted text is never searched again.
        at += std::string(GAME_NAME).size();
    }
    if (QuestionText) QuestionText->SetText(question);
    return *this;
}

void PopupConsent::Show(std::function<void(bool)> callback) {
    callback_ = std::move(callback);
    ActivatePopup();
}

void PopupConsent::SetConsent(bool isConsent) {
    // Taken out before closing, so the callback can call Show with a new one without it being
    // cleared afterwards.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    Close();
    if (callback) callback(isConsent);
}

}  // namespace Tamri
