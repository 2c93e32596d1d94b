/*
 * Runs the opening story as a chain of fades. Show resets everything and starts the first part;
 * ShowStory advances the index and starts its pictures, FadeInFrom brings them in one by one and
 * then unlocks the button, and NextStory fades the part out and returns to ShowStory. The button's
 * interactable flag doubles as the state "part complete", and index_ tells late fades whether
 * their part is still current.
 */
#include "tutorial/TutorialStory.h"

#include "data/Extension.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialBox.h"
#include "tutorial/TutorialManager.h"

namespace Tamri {

void TutorialStory::Show() {
    // ShowStory adds one before it reads the index, so -1 starts at part 0.
    index_ = -1;
    SetClickable(false);
    for (PartStory& part : Stories) {
        for (platform::ui::Image* image : part.Images) Extension::SetAlpha(*image, 0.0f);
        if (part.Caption) Extension::SetAlpha(*part.Caption, 0.0f);
    }
    GetGameObject().SetActive(true);
    if (ContinueText) {
        ContinueText->SetText(TutorialBox::ContinuePrompt());
        Extension::SetAlpha(*ContinueText, 0.0f);
    }
    ShowStory();
}

void TutorialStory::ShowStory() {
    index_ += 1;
    // Past the last part the driver decides what follows; with no parts at all this happens at
    // once.
    if (index_ >= static_cast<int>(Stories.size())) {
        if (Driver) Driver->CheckNextStep();
        return;
    }
    ShowPage(index_);
    const PartStory& part = Stories[static_cast<size_t>(index_)];
    if (part.Caption) Extension::FadeAlpha(Driver ? static_cast<platform::Component&>(*Driver) : *this, *part.Caption, 1.0f, FadeSeconds, nullptr);
    FadeInFrom(0);
}

// Only the page being read is shown.
void TutorialStory::ShowPage(int index) {
    for (size_t i = 0; i < Stories.size(); ++i) {
        const PartStory& part = Stories[i];
        platform::GameObject* page = part.Caption ? part.Caption->GetGameObject().Parent() : nullptr;
        if (page) page->SetActive(static_cast<int>(i) == index);
    }
}

// On the driver's object, so that a fade goes on while the story is hidden.
void TutorialStory::FadeInFrom(size_t image) {
    // The part is remembered so that a fade ending after the index has changed stops its chain.
    // With two pictures the calls run 0, 1, 2, and the last finds no picture and fades in the
    // prompt.
    const int part = index_;
    platform::Component& host = Driver ? static_cast<platform::Component&>(*Driver) : *this;
    const auto& images = Stories[static_cast<size_t>(part)].Images;
    if (image >= images.size()) {
        if (!ContinueText) {
            SetClickable(true);
            return;
        }
        Extension::FadeAlpha(host, *ContinueText, 1.0f, FadeSeconds, [this, part] {
            if (index_ == part) SetClickable(true);
        });
        return;
    }
    Extension::FadeAlpha(host, *images[image], 1.0f, FadeSeconds, [this, part, image] {
        if (index_ == part) FadeInFrom(image + 1);
    });
}

void TutorialStory::NextStory() {
    if (!IsWaitingForTap()) return;
    // Locked before the fades start, so a second tap during them is turned away by
    // IsWaitingForTap.
    SetClickable(false);
    if (ContinueText) Extension::FadeAlpha(*this, *ContinueText, 0.0f, FadeSeconds, nullptr);
    const PartStory& part = Stories[static_cast<size_t>(index_)];
    if (part.Caption) Extension::FadeAlpha(*this, *part.Caption, 0.0f, FadeSeconds, nullptr);
    const auto& images = part.Images;
    for (size_t i = 0; i < images.size(); ++i) {
        // Only the first picture's fade turns the page: with three pictures, a callback on each
        // would advance three parts.
        Extension::FadeAlpha(*this, *images[i], 0.0f, FadeSeconds, i == 0 ? std::function<void()>([this] { ShowStory(); }) : nullptr);
    }
    if (images.empty()) ShowStory();
}

void TutorialStory::Hide() { GetGameObject().SetActive(false); }

bool TutorialStory::IsWaitingForTap() const {
    return GetGameObject().ActiveInHierarchy() && NextStoryButton && NextStoryButton->IsInteractable();
}

void TutorialStory::SetClickable(bool isClickable) {
    if (NextStoryButton) NextStoryButton->SetInteractable(isClickable);
}

// The remote's OK turns the page, as a tap does.
void TutorialStory::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::JoystickButton0)) NextStory();
}

}  // namespace Tamri
