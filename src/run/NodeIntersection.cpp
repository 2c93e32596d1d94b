#include "run/NodeIntersection.h"

#include "platform/core/GameObject.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"
#include "run/RunTutorial.h"

namespace Tamri {

using Trigger = Enum::TutorialTrigger;

void NodeIntersection::Execute(Enum::SelectDirection direction) {
    if (!CanIntersect) return;
    PlayerController& waiter = *Player();
    // Going on or turning back needs no snap; a turn starts from the crossing itself.
    const bool straight = waiter.IsValidDirection(direction);
    waiter.Move(direction, straight ? waiter.GetTransform().Position() : GetTransform().Position());
}

void NodeIntersection::OnTriggerEnter(platform::Collider& other) {
    BaseNode::OnTriggerEnter(other);
    if (!IsPlayer(other)) return;
    CheckCrash();
    RunTutorial::CheckTriggerStep({Trigger::PlayerMoveAuto, Trigger::PlayerMoveDown, Trigger::PlayerMoveLeft,
                                   Trigger::PlayerMoveUp, Trigger::PlayerMoveRight, Trigger::MoveAfterTakePlateCouple,
                                   Trigger::MoveLeftCouple});
}

void NodeIntersection::CheckCrash() {
    PlayerController* waiter = Player();
    if (CanIntersect || !waiter) return;
    // After his blink the room looks again. The node, like him, goes only with the run, so the
    // callback holds just the node and needs no allocation (it would for a Ref, which is not
    // trivially copied).
    waiter->Crash([] { RunTutorial::CheckTriggerStep({Trigger::PlayerCrash}); },
                  [this] {
                      if (Restaurant) Restaurant->CheckCrashIntersection();
                  },
                  false);
}

}  // namespace Tamri
