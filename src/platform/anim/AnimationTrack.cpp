/*
 * Finds the two keys around a time and mixes their values by the eased fraction of the way between
 * them.
 */
#include "platform/anim/AnimationTrack.h"

#include <glm/common.hpp>

#include <algorithm>

namespace platform::anim {

glm::vec4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after time; keys at equal times make a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The end checks above put time between the first and last key, so next has a key on both
    // sides.
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    const float span = to.time - from.time;
    const float u = span > 0 ? (time - from.time) / span : 1.0f;
    return glm::mix(from.value, to.value, ApplyEase(from.ease, u));
}

}  // namespace platform::anim
