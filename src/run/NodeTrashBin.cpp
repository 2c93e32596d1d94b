/*
 * Passes a swipe at the bin on to the lid and the waiter's throw, unless both hands are empty.
 */
#include "run/NodeTrashBin.h"

#include "platform/anim/Animator.h"
#include "run/PlayerController.h"

namespace Tamri {

void NodeTrashBin::Execute(Enum::SelectDirection direction) {
    PlayerController& waiter = *Player();
    if (!waiter.HasPlate()) return;
    if (Animator) Animator->SetTrigger("Filling");
    waiter.ThrowPlate(direction);
}

}  // namespace Tamri
