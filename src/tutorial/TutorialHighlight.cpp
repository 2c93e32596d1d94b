/*
 * Moves a control to the driver's highlight canvas for its listed steps and back home afterwards.
 * CheckStep records the home, then starts a delayed raise or undoes an earlier one, with isChange_
 * telling whether the control is away. A press travels the other way, from the child button
 * through CheckNextStep to the driver.
 */
#include "tutorial/TutorialHighlight.h"

#include "data/Extension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialOverlay.h"
#include "ui/TransitionAnimation.h"

#include <algorithm>

namespace Tamri {

void TutorialHighlight::Awake() {
    if (auto* button = GetGameObject().GetComponentInChildren<platform::ui::Button>(true)) {
        button->OnClick().AddPersistentListener([this] { CheckNextStep(); });
    }
}

void TutorialHighlight::Remember() {
    // Recorded once: after a raise the parent, index and layer would be those of the highlight
    // canvas.
    if (remembered_) return;
    remembered_ = true;
    if (!Parent) Parent = GetGameObject().Parent();
    childIndex_ = GetGameObject().GetSiblingIndex();
    originLayer_ = GetGameObject().Layer();
}

bool TutorialHighlight::Lists(int step) const { return std::ranges::find(Steps, step) != Steps.end(); }

void TutorialHighlight::CheckStep() {
    if (!Driver) return;
    Remember();
    if (Lists(Driver->CurrentStep())) {
        StartRoutine(Raise());
    } else if (isChange_) {
        SetOriginParent();
    }
}

platform::Routine TutorialHighlight::Raise() {
    co_await platform::NextFrame{};
    // A control sliding in is lifted where it comes to rest.
    if (auto* slide = GetGameObject().GetComponent<TransitionAnimation>()) {
        co_await platform::WaitUntil{[slide] { return !slide->IsPlaying(); }};
    }
    // The guide may have moved on during the waits, and a control raised now would then belong to
    // no current step.
    if (!Driver || !Driver->HighlightCanvas || !Lists(Driver->CurrentStep())) co_return;
    platform::GameObject& canvas = *Driver->HighlightCanvas;
    GetGameObject().SetParent(&canvas, true);
    const size_t count = canvas.ChildCount();
    // The count already includes the control. With 6 children a priority control goes to index 5,
    // on top of all, and another to index 2, under three siblings; with fewer than 4 it goes to
    // the bottom.
    GetGameObject().SetSiblingIndex(IsPriority ? count - 1 : (count >= 4 ? count - 4 : 0));
    Extension::SetLayerInChildren(GetGameObject(), LAYER);
    isChange_ = true;
}

void TutorialHighlight::SetOriginParent() {
    if (!isChange_) return;
    GetGameObject().SetParent(Parent, true);
    // The index counts among the home's children, so it is set after the parent.
    GetGameObject().SetSiblingIndex(childIndex_);
    Extension::SetLayerInChildren(GetGameObject(), originLayer_);
    isChange_ = false;
}

void TutorialHighlight::NextStep() {
    if (Driver && Driver->IsInitialize() && Lists(Driver->CurrentStep())) Driver->NextStep();
}

void TutorialHighlight::CheckNextStep() {
    if (!Driver || !Driver->IsInitialize() || !Lists(Driver->CurrentStep()) || !Driver->CheckStep()) return;
    Driver->Hide();
    // Home before the driver advances; if the next step lists the control too, its check starts a
    // new raise.
    SetOriginParent();
    Driver->CheckNextStep();
}

bool TutorialHighlight::IsPressable(int step) const {
    if (!isChange_ || !Lists(step)) return false;
    const auto* button = GetGameObject().GetComponentInChildren<platform::ui::Button>();
    const bool covered = Driver && Driver->Overlay().IsShown();
    return button && button->IsInteractable() && !covered;
}

}  // namespace Tamri
