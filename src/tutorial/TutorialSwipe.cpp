/*
 * Shows which way to swipe and waits for that swipe. Show places and aims the hint, stops the
 * waiter and subscribes to SwipeManager; the matching swipe ends the subscription, hides the
 * guide, frees the waiter and runs the action, in that order. Update only animates.
 */
#include "tutorial/TutorialSwipe.h"

#include "app/GameScreen.h"
#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "run/PlayerController.h"
#include "run/SwipeManager.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;

glm::vec2 Towards(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, 1};
        case Direction::Down:
            return {0, -1};
        case Direction::Left:
            return {-1, 0};
        case Direction::Right:
            return {1, 0};
    }
    return {0, 0};
}

// Null when any link is missing, and the callers then skip the waiter.
PlayerController* Waiter(const TutorialManager* driver) {
    return driver && driver->Screen ? driver->Screen->Player : nullptr;
}

}  // namespace

void TutorialSwipe::Show(Direction direction, float x, float y, OnSwipe onSwipe) {
    // A hint shown twice in a row would otherwise listen twice.
    Unsubscribe();
    const bool tv = Helper::IsAndroidTv();
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
    SwipeArmature->GetGameObject().SetActive(!tv);
    RemoteArmature->GetGameObject().SetActive(tv);
    animation_ = EnumName(direction);
    if (!tv && direction == Direction::Up) animation_ = "Top";
    origin_ = {x, y};
    stroke_ = Towards(direction) * STROKE_UNITS;
    clock_ = 0;
    (tv ? RemoteArmature : SwipeArmature)->SetAnchoredPosition(origin_);
    // The remote's key turns to the direction: the arrow's picture points right.
    const float angle = std::atan2(stroke_.y, stroke_.x) * 57.29578f;
    // Up gives a stroke of (0, 140) and an angle of 90 degrees, Left gives 180.
    if (RemoteKey) RemoteKey->GetTransform().SetLocalEulerAngles({0, 0, angle});
    if (PlayerController* waiter = Waiter(Driver)) waiter->SetStop(true);
    expected_ = Helper::DirectionToSwipe(direction);
    onSwipe_ = std::move(onSwipe);
    swipeAction_ = SwipeManager::OnSwipeDetected.Add([this](Swipe swipe, glm::vec2 velocity) {
        OnSwipeDetected(swipe, velocity);
    });
}

void TutorialSwipe::OnSwipeDetected(Swipe swipe, glm::vec2 velocity) {
    if (swipe != expected_) return;
    // Moved out first and run last, because the action may show the next hint, which sets
    // onSwipe_, subscribes and stops the waiter anew.
    auto action = std::move(onSwipe_);
    Unsubscribe();
    if (Driver) Driver->Hide();
    if (PlayerController* waiter = Waiter(Driver)) waiter->SetStop(false);
    if (action) action(swipe, velocity);
}

// A hint taken down by the driver no longer waits for its swipe: a swipe
// made later must not run a step that has passed.
void TutorialSwipe::Hide() {
    Unsubscribe();
    GetGameObject().SetActive(false);
}

bool TutorialSwipe::IsShown() const { return GetGameObject().ActiveSelf() && swipeAction_; }

void TutorialSwipe::Unsubscribe() {
    if (swipeAction_) SwipeManager::OnSwipeDetected.Remove(swipeAction_);
    swipeAction_ = {};
}

// The event outlives this component, and its listener holds this.
void TutorialSwipe::OnDestroy() { Unsubscribe(); }

// The hand strokes the way to swipe, rests and strokes again; on a TV the key pulses.
void TutorialSwipe::Update() {
    // One cycle lasts 1.3 seconds, and unscaled time keeps it going when game time is slowed or
    // stopped.
    clock_ = std::fmod(clock_ + static_cast<float>(platform::Time::UnscaledDeltaTime()), STROKE_SECONDS + REST_SECONDS);
    const float t = std::min(clock_ / STROKE_SECONDS, 1.0f);
    if (Helper::IsAndroidTv()) {
        const float pulse = 1.0f + 0.15f * std::sin(t * 3.14159f);
        RemoteArmature->GetTransform().SetLocalScale({pulse, pulse, 1.0f});
        return;
    }
    const float eased = t * t * (3.0f - 2.0f * t);
    // The stroke is centred on the origin: Right runs from 70 units left of it to 70 units right.
    SwipeArmature->SetAnchoredPosition(origin_ - stroke_ * 0.5f + stroke_ * eased);
}

}  // namespace Tamri
