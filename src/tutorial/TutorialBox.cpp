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

namespace Tamri {
namespace {

// The length of text's first letters, ending on a whole UTF-8 character.
size_t LettersEnd(const std::string& text, size_t letters) {
    size_t at = 0;
    for (size_t count = 0; at < text.size() && count < letters; ++count) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

}  // namespace

std::string TutorialBox::ContinuePrompt() { return Helper::IsAndroidTv() ? "Press Ok to Continue" : "Tap to Continue..."; }

std::string TutorialBox::StepText(int step) {
    return Translate("Tutorial/" + std::string(Helper::IsAndroidTv() ? "TV" : "Mobile") + "/" + std::to_string(step));
}

void TutorialBox::Awake() {
    PopupBase::Awake();
    if (Overlay) overlayImage_ = Overlay->GetComponent<platform::ui::Image>();
}

std::string TutorialBox::Detail() const { return Driver ? std::to_string(Driver->CurrentStep()) : std::string(); }

void TutorialBox::Show(Position position) {
    if (auto* location = Location[static_cast<size_t>(position)]) Helper::SetAnchoredPosition(*BoxRect, *location);
    if (Animator) Animator->SetEnabled(true);
    if (overlayImage_) Extension::SetAlpha(*overlayImage_, 0.45f);
    fullText_ = StepText(Driver ? Driver->CurrentStep() : 0);
    StopRoutine(typing_);
    typing_ = StartRoutine(TypeRoutine(fullText_));
    onClickAction_ = nullptr;
    SetInteractibleButton(true);
    if (!IsPopupActive()) ActivatePopup();
}

void TutorialBox::ShowWithoutOverlay(Position position) {
    Show(position);
    if (Animator) Animator->SetEnabled(false);
    if (overlayImage_) Extension::SetAlpha(*overlayImage_, 0.0f);
    // Without its animation the box is at once what the show would have made it.
    if (Content) Content->GetTransform().SetLocalScale(glm::vec3(1.0f));
    Sync();
}

platform::Routine TutorialBox::TypeRoutine(std::string text) {
    for (size_t letters = 0;; ++letters) {
        const size_t end = LettersEnd(text, letters);
        Text->SetText(text.substr(0, end));
        if (end >= text.size()) break;
        co_await platform::WaitRealtime{LETTER_SECONDS};
    }
    typing_ = {};
    ShowNextText();
}

bool TutorialBox::IsTyping() const { return GetWorld().Routines().IsRunning(typing_); }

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
        StopRoutine(typing_);
        typing_ = {};
        Text->SetText(fullText_);
        ShowNextText();
        return;
    }
    auto action = std::exchange(onClickAction_, nullptr);
    if (Driver && Driver->CheckNextStep()) RunSounds::PlayOneShot(Enum::Sound::ClickButton);
    if (action) action();
}

void TutorialBox::Hide() {
    StopRoutine(typing_);
    typing_ = {};
    onClickAction_ = nullptr;
    interactible_ = false;
    if (IsPopupActive()) DeactivatePopup();
}

// The remote's OK presses the box, as a tap does.
void TutorialBox::Update() {
    PopupBase::Update();
    if (platform::Input::GetKeyDown(platform::KeyCode::JoystickButton0)) OnClickBox();
}

}  // namespace Tamri
