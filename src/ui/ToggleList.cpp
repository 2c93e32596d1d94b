/*
 * Turns a count into a state for each position: 2 activates toggles 0 and 1, and 0 or less none.
 */
#include "ui/ToggleList.h"

#include "platform/core/GameObject.h"
#include "ui/ToggleObject.h"

namespace Tamri {

void ToggleList::SetActiveToggle(int count) {
    for (size_t i = 0; i < Toggles.size(); ++i) Toggles[i]->SetActive(static_cast<int>(i) < count);
}

void ToggleList::SetActiveObject(bool isActive) {
    for (ToggleObject* toggle : Toggles) toggle->GetGameObject().SetActive(isActive);
}

}  // namespace Tamri
