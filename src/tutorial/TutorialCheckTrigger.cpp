/*
 * Advances the guide when a collider with the right tag enters.
 */
#include "tutorial/TutorialCheckTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "tutorial/TutorialManager.h"

namespace Tamri {

void TutorialCheckTrigger::CheckTutorialTrigger() {
    for (Enum::TutorialTrigger trigger : Triggers) {
        // Order counts: if NextStep moves the step at once, {7, 8} passes both from step 7, {8, 7}
        // just one.
        if (Driver && Driver->IsInitialize() && static_cast<int>(trigger) == Driver->CurrentStep()) Driver->NextStep();
    }
}

void TutorialCheckTrigger::OnTriggerEnter(platform::Collider& other) {
    if (other.GetGameObject().CompareTag(Tag)) CheckTutorialTrigger();
}

}  // namespace Tamri
