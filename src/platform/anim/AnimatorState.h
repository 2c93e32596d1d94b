#pragma once
// One state of an animator's state machine: procedural tracks over a duration
// played at a speed, once (holding the last pose) or looping, and named events
// raised at a time of the state or at its end (each loop's end when looping).
#include "platform/anim/AnimationTrack.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::anim {

struct AnimationEvent {
    std::string name;
    std::optional<float> time;  // seconds into the state; none: at its end
};

struct AnimatorState {
    std::string name;
    float duration = 1;  // seconds at speed 1; normalized time 1 is the end
    float speed = 1;
    std::string speedParameter;  // a float parameter that multiplies the speed, if named
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace platform::anim
