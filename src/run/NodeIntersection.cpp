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
    platform::Ref<Tamri::Restaurant> restaurant = Restaurant;
    waiter->Crash([] { RunTutorial::CheckTriggerStep({Trigger::PlayerCrash}); },
                  [restaurant] {
                      if (restaurant) restaurant->CheckCrashIntersection();
                  },
                  false);
}

}  // namespace Tamri
