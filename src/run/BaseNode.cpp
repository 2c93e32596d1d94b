/*
 * Tracks whether the waiter stands in a trigger volume and turns a fitting swipe into the
 * subclass's Execute. Enter and exit events set and clear the reference that OnSwipeDetection
 * reads, so a swipe after the exit does nothing.
 */
#include "run/BaseNode.h"

#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "run/PlayerController.h"

#include <algorithm>

namespace Tamri {

void BaseNode::OnSwipeDetection(Swipe swipe, glm::vec2) {
    const Enum::SelectDirection direction = Helper::SwipeToDirection(swipe);
    PlayerController* waiter = Player();
    if (waiter && !waiter->IsBusy && Lists(direction)) Execute(direction);
}

void BaseNode::ResetPlayer() { player = nullptr; }

void BaseNode::NotePlayer(PlayerController& waiter) { player = &waiter; }

bool BaseNode::Lists(Enum::SelectDirection direction) const {
    return std::ranges::find(Directions, direction) != Directions.end();
}

bool BaseNode::IsPlayer(const platform::Collider& collider) {
    return collider.GetGameObject().CompareTag(PlayerController::kTag);
}

void BaseNode::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayer(other)) return;
    // The tagged collider may belong to a child of the waiter's object, so the controller is
    // searched for up the parents.
    if (auto* waiter = other.GetGameObject().GetComponentInParent<PlayerController>()) NotePlayer(*waiter);
}

void BaseNode::OnTriggerExit(platform::Collider& other) {
    if (IsPlayer(other)) ResetPlayer();
}

}  // namespace Tamri
