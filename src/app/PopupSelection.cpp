#include "app/PopupSelection.h"

#include "app/Translate.h"
#include "data/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/FocusGroup.h"

namespace Tamri {
namespace {

void Write(platform::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Place(platform::ui::Button* button, glm::vec2 position) {
    if (button) platform::ui::RectTransformOf(button->GetGameObject()).SetAnchoredPosition(position);
}

}  // namespace

PopupSelection& PopupSelection::SetDefault() {
    SetQuestionText("");
    SetQuestionFont(Enum::Font::RifficFree);
    SetQuestionSize(kDefaultQuestionSize);
    SetConfirmText("Popup/Yes");
    SetRejectText("Popup/No");
    confirm_.Clear();
    reject_.Clear();
    SetBackgroundSize(kDefaultBackground.x, kDefaultBackground.y);
    return SetReverse(false);
}

PopupSelection& PopupSelection::SetQuestionText(const std::string& key) {
    questionKey_ = key;
    Write(QuestionText, key.empty() ? key : Translate(key));
    return *this;
}

PopupSelection& PopupSelection::SetConfirmText(const std::string& key) {
    Write(ConfirmText, Translate(key));
    return *this;
}

PopupSelection& PopupSelection::SetRejectText(const std::string& key) {
    Write(RejectText, Translate(key));
    return *this;
}

PopupSelection& PopupSelection::SetQuestionFont(Enum::Font font) {
    if (QuestionText) QuestionText->SetFont(EnumName(font));
    return *this;
}

PopupSelection& PopupSelection::SetQuestionSize(float size) {
    if (QuestionText) QuestionText->SetBestFitRange(std::min(14.0f, size), size);
    return *this;
}

PopupSelection& PopupSelection::SetConfirmListener(std::function<void()> action) {
    confirm_.Add(std::move(action));
    return *this;
}

PopupSelection& PopupSelection::SetRejectListener(std::function<void()> action) {
    reject_.Add(std::move(action));
    return *this;
}

PopupSelection& PopupSelection::SetBackgroundSize(float horizontal, float vertical) {
    if (Background) Background->SetSizeDelta({horizontal, vertical});
    return *this;
}

// Reversed, the confirm button comes first. The focus order follows the
// places, and the focus starts on the button that does no harm: confirm
// normally, reject when reversed (the exit question must not end the game on
// a stray OK or Enter). A desktop's keyboard is a remote too, so this holds
// on every device, not only on a TV.
PopupSelection& PopupSelection::SetReverse(bool isReverse) {
    reverse_ = isReverse;
    Place(ConfirmButton, Positions[isReverse ? 0 : 1]);
    Place(RejectButton, Positions[isReverse ? 1 : 0]);
    if (Selectors) {
        Selectors->Buttons = isReverse ? std::vector{ConfirmButton, RejectButton}
                                       : std::vector{RejectButton, ConfirmButton};
        Selectors->Focus(isReverse ? RejectButton : ConfirmButton);
    }
    return *this;
}

void PopupSelection::Close() { DeactivatePopup(); }

void PopupSelection::PressConfirm() {
    confirm_.PressThen([this] { Close(); });
}

void PopupSelection::PressReject() {
    reject_.PressThen([this] { Close(); });
}

}  // namespace Tamri
