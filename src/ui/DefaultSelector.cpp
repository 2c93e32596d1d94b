/*
 * Hands out a view's focus on a TV: a restartable routine waits a frame, then Apply refreshes the
 * selectors through Prepare and selects Default after deselecting the others.
 */
#include "ui/DefaultSelector.h"

#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "ui/MenuSelector.h"

#include <utility>

namespace Tamri {

void DefaultSelector::OnEnable() {
    if (FocusOnEnable) SetActiveRoutine();
}

void DefaultSelector::SetActiveRoutine() {
    StopRoutine(routine_);
    if (GetGameObject().ActiveInHierarchy()) routine_ = StartRoutine(Activate());
    else Apply();
}

void DefaultSelector::SetDefault(MenuSelector* defaultSelector, std::vector<MenuSelector*> others) {
    Default = defaultSelector;
    Others = std::move(others);
}

platform::Routine DefaultSelector::Activate() {
    co_await platform::NextFrame{};
    Apply();
}

void DefaultSelector::Apply() {
    if (!Helper::IsAndroidTv()) return;
    Prepare();
    // Default may also stand in Others, as FocusGroup lists it, and must not be told it lost the
    // focus.
    for (MenuSelector* other : Others) {
        if (other && other != Default) other->SetSelect(false, true);
    }
    if (Default) Default->SetSelect(true, true);
}

}  // namespace Tamri
