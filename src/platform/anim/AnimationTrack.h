#pragma once
// One animated property of one part of the object: keys in seconds of the
// state's own time, each with the ease of the way to the next key. Values:
//   Position  local position (x, y, z)
//   Rotation  local Euler angles in degrees (x, y, z), so a key may turn past 360
//   Scale     local scale (x, y, z)
//   Color     RGBA given to every ColorTarget of the part (a tint)
//   Alpha     only the alpha of those ColorTargets, in x (a fade)
// A relative track starts from the part's rest pose, its transform as the
// animator first found it: the value is added to the position, turns after the
// rotation, or multiplies the scale.
#include "platform/anim/Easing.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace platform::anim {

enum class TrackProperty { Position, Rotation, Scale, Color, Alpha };

struct Keyframe {
    float time = 0;  // seconds
    glm::vec4 value{0.0f};
    Ease ease = Ease::Linear;  // towards the next key
};

struct AnimationTrack {
    std::string path;  // a child path from the animator's object ("Body/Head"); empty for the object itself
    TrackProperty property = TrackProperty::Position;
    bool relative = false;
    std::vector<Keyframe> keys;  // at least one, in time order

    // Held at the first key before it and at the last key after it.
    glm::vec4 Sample(float time) const;
};

}  // namespace platform::anim
