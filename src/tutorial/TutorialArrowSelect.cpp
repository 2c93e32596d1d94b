/*
 * Sets the driver's one arrow on a control some frames after a step begins, in a routine that
 * outlasts the step change that started it.
 */
#include "tutorial/TutorialArrowSelect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialManager.h"
#include "ui/TransitionAnimation.h"

namespace Tamri {

void TutorialArrowSelect::CheckStep() {
    if (Driver && Driver->CurrentStep() == Step) StartRoutine(ShowArrow());
}

platform::Routine TutorialArrowSelect::ShowArrow() {
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    // A control sliding in is pointed at where it comes to rest.
    if (auto* slide = GetGameObject().GetComponent<TransitionAnimation>()) {
        co_await platform::WaitUntil{[slide] { return !slide->IsPlaying(); }};
        co_await platform::NextFrame{};
    }
    // The step may have changed during the waits, so it is read again; a late routine must not
    // pull the arrow away from the new step's target.
    if (!Driver || Driver->CurrentStep() != Step || !Driver->Arrow) co_return;
    platform::ui::RectTransform* target = Rect ? Rect : GetGameObject().GetComponent<platform::ui::RectTransform>();
    if (target) Driver->Arrow->Show(*target, Direction);
}

}  // namespace Tamri
