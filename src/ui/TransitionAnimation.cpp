/*
 * Slides a rectangle from a remembered origin to an offset from it. Play restarts the routine,
 * which moves the element once a frame and counts the elapsed time that Progress reads.
 * ResetAnimation stops it and puts the element back.
 */
#include "ui/TransitionAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Tamri {
namespace {

// Up is positive y: a distance of 50 gives {0, 50} for Up and {0, -50} for Down.
glm::vec2 Offset(TransitionAnimation::Direction direction, float distance) {
    switch (direction) {
        case TransitionAnimation::Direction::Up:
            return {0, distance};
        case TransitionAnimation::Direction::Down:
            return {0, -distance};
        case TransitionAnimation::Direction::Right:
            return {distance, 0};
        case TransitionAnimation::Direction::Left:
            return {-distance, 0};
    }
    return {0, 0};
}

}  // namespace

platform::ui::RectTransform& TransitionAnimation::Target() {
    return Rect ? *Rect : platform::ui::RectTransformOf(GetGameObject());
}

glm::vec2 TransitionAnimation::Origin() {
    // Read once and kept, so a play that interrupts another does not take a half-way position for
    // the origin.
    if (!origin_) origin_ = Target().AnchoredPosition();
    return *origin_;
}

void TransitionAnimation::Play() {
    const glm::vec2 origin = Origin();
    // Two slides at once would both advance elapsed_ and both write the position.
    StopRoutine(routine_);
    elapsed_ = 0;
    played_ = true;
    routine_ = StartRoutine(Slide(origin, origin + Offset(Type, Distance)));
}

void TransitionAnimation::ResetAnimation() {
    StopRoutine(routine_);
    played_ = false;
    Target().SetAnchoredPosition(Origin());
}

bool TransitionAnimation::IsPlaying() const { return GetWorld().Routines().IsRunning(routine_); }

float TransitionAnimation::Progress() const {
    if (!played_) return 0;
    // A Duration of 0 counts as arrived as soon as it is played, which also avoids the division.
    return Duration > 0 ? std::min(1.0f, elapsed_ / Duration) : 1.0f;
}

platform::Routine TransitionAnimation::Slide(glm::vec2 origin, glm::vec2 target) {
    platform::ui::RectTransform& rect = Target();
    while (elapsed_ < Duration) {
        rect.SetAnchoredPosition(origin + (target - origin) * (elapsed_ / Duration));
        co_await platform::NextFrame{};
        elapsed_ += platform::Time::DeltaTime();
    }
    // The loop ends without drawing the last fraction, so the exact target is set here; with a
    // Duration of 0 this is the only step.
    rect.SetAnchoredPosition(target);
}

}  // namespace Tamri
