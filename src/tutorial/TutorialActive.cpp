/*
 * Shows or hides its object by looking for the driver's current step in its list; an empty list
 * keeps it hidden.
 */
#include "tutorial/TutorialActive.h"

#include "platform/core/GameObject.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace Tamri {

void TutorialActive::CheckActive() {
    if (!Driver) return;
    GetGameObject().SetActive(std::ranges::find(Steps, Driver->CurrentStep()) != Steps.end());
}

}  // namespace Tamri
