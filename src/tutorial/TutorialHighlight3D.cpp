/*
 * Shows an object through the guide's camera by changing the layer of its whole subtree, one frame
 * after a listed step begins.
 */
#include "tutorial/TutorialHighlight3D.h"

#include "data/Extension.h"
#include "platform/core/GameObject.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace Tamri {

void TutorialHighlight3D::CheckStep() {
    if (!Driver) return;
    // Read once, since a later check may find the object already on the highlight layer.
    if (!remembered_) {
        remembered_ = true;
        prevLayer_ = GetGameObject().Layer();
    }
    if (std::ranges::find(Steps, Driver->CurrentStep()) != Steps.end()) {
        StartRoutine(Raise());
    } else {
        Restore();
    }
}

platform::Routine TutorialHighlight3D::Raise() {
    co_await platform::NextFrame{};
    if (!Driver || std::ranges::find(Steps, Driver->CurrentStep()) == Steps.end()) co_return;
    Extension::SetLayerInChildren(GetGameObject(), LAYER);
    isChange_ = true;
}

void TutorialHighlight3D::OnDriverHide() { Restore(); }

void TutorialHighlight3D::Restore() {
    if (!isChange_) return;
    // The children get the root's old layer as well; layers of their own are not remembered.
    Extension::SetLayerInChildren(GetGameObject(), prevLayer_);
    isChange_ = false;
}

}  // namespace Tamri
