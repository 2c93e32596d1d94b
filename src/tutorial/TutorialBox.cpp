/*
 * Presents the driver's current line in a popup and turns taps into progress. Show resets the box
 * for a step, so a button state or click action meant for that step has to be set after it. The
 * prompt is worked out anew whenever the button state, the action or the typing changes, from the
 * same conditions that IsWaitingForTap reports.
 */
#include "tutorial/TutorialBox.h"

#include "app/Translate.h"
#include "data/Extension.h"
#include "data/Helper.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/RunSounds.h"
#include "tutorial/TutorialManager.h"
#include "ui/TypingText.h"

namespace Tamri {

std::string TutorialBox::ContinuePrompt() { return Helper::IsAndroidTv() ? "Press Ok to Continue" : "Tap to Continue..."; }

std::string TutorialBox::StepText(int step) {
    return Translate("Tutorial/" + std::string(Helper::IsAndroidTv() ? "TV" : "Mobile") + "/" + std::to_string(step));
}


std::string TutorialBox::Detail() const { return Driver ? std::to_string(Driver->CurrentStep()) : std::string(); }

void TutorialBox::Show(Position position) {
    if (auto* location = Location[static_cast<size_t>(position)]) Helper::SetAnchoredPosition(*BoxRect, *location);
    if (Animator) Animator->SetEnabled(true);
    // The template sets Overlay after the box was made.
    if (!overlayImage_ && Overlay) overlayImage_ = Overlay->GetComponent<platform::ui::Image>();
    // An action belongs to one step, so one left over from an untapped step is dropped here.
    onClickAction_ = nullptr;
    // The prompt is held back while letters are still coming, so the end of the typing has to work
    // it out again.
    Typing->Progress(StepText(Driver ? Driver->CurrentStep() : 0), [this] { ShowNextText(); });
    SetInteractibleButton(true);
    // A box that is already open keeps standing and just changes its line.
    if (!IsPopupActive()) ActivatePopup();
}

void TutorialBox::ShowWithoutOverlay(Position position) {
    Show(position);
    // Has to follow Show, which switches the animator on.
    if (Animator) Animator->SetEnabled(false);
    if (overlayImage_) Extension::SetAlpha(*overlayImage_, 0.0f);
    // Without its animation the box is at once what the show would have made it.
    if (Content) Content->GetTransform().SetLocalScale(glm::vec3(1.0f));
    Sync();
}

bool TutorialBox::IsTyping() const { return Typing && Typing->IsProgress(); }

void TutorialBox::SetInteractibleButton(bool isInteractible) {
    interactible_ = isInteractible;
    if (Button) Button->SetInteractable(isInteractible);
    ShowNextText();
}

void TutorialBox::SetOnClickAction(std::function<void()> action) {
    onClickAction_ = std::move(action);
    ShowNextText();
}

// Only a tap that does something is offered.
void TutorialBox::ShowNextText() {
    const bool advances = Driver && Driver->CheckStep();
    const bool shown = interactible_ && !IsTyping() && (advances || onClickAction_);
    if (!NextText) return;
    NextText->GetGameObject().SetActive(shown);
    NextText->SetText(ContinuePrompt());
}

bool TutorialBox::IsWaitingForTap() const {
    return IsPopupActive() && interactible_ && !IsTyping() && !AlredyTriggerClose &&
           ((Driver && Driver->CheckStep()) || onClickAction_);
}

void TutorialBox::OnClickBox() {
    if (!interactible_ || !IsPopupActive()) return;
    if (IsTyping()) {
        Typing->Finish();
        return;
    }
    // Taken out of the field before the driver is asked: if the next step begins inside
    // CheckNextStep, its Show clears the field and its script may store a new action. The old one
    // still runs once, and the new one stays for the next tap.
    auto action = std::exchange(onClickAction_, nullptr);
    if (Driver && Driver->CheckNextStep()) RunSounds::PlayOneShot(Enum::Sound::ClickButton);
    if (action) action();
}

void TutorialBox::Hide() {
    onClickAction_ = nullptr;
    // Makes OnClickBox ignore a tap that arrives while the popup is still closing.
    interactible_ = false;
    if (IsPopupActive()) DeactivatePopup();
}

// The remote's OK presses the box, as a tap does.
void TutorialBox::Update() {
    PopupBase::Update();
    if (platform::Input::GetKeyDown(platform::KeyCode::JoystickButton0)) OnClickBox();
}

}  // namespace Tamri
