/*
 * Combines keys and a stick into a raw and a smoothed value, advanced by one Update per frame with
 * the elapsed seconds.
 */
#include "platform/input/VirtualAxis.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float MoveTowards(float value, float target, float maxStep) {
    // Landing on the target when it is within one step prevents overshoot and jitter around it.
    if (std::fabs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

}  // namespace

float VirtualAxis::ApplyDeadZone(float stick) {
    const float magnitude = std::fabs(stick);
    if (magnitude < kDeadZone) return 0;
    // A stick at 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, so the output rises from 0 without a
    // jump.
    const float stretched = std::min(1.0f, (magnitude - kDeadZone) / (1.0f - kDeadZone));
    return stick < 0 ? -stretched : stretched;
}

void VirtualAxis::Update(float keys, float stick, float deltaTime) {
    const float pushed = ApplyDeadZone(stick);
    if (pushed != 0 && std::fabs(pushed) >= std::fabs(keys)) {
        // The stick also sets the smoothed value, so after release it falls from there: 0.6 takes
        // 0.2 seconds to reach 0.
        raw_ = smoothed_ = pushed;
        return;
    }
    raw_ = keys;
    if (keys == 0) {
        smoothed_ = MoveTowards(smoothed_, 0, kGravity * deltaTime);
        return;
    }
    if (smoothed_ != 0 && (smoothed_ > 0) != (keys > 0)) smoothed_ = 0;
    smoothed_ = MoveTowards(smoothed_, keys, kSensitivity * deltaTime);
}

}  // namespace platform
